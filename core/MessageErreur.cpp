/*
 * Turns a message code into its text and hands both to one presenter, kept in a function-local
 * static that starts as a writer to the standard error stream and that SetMessagePresenter
 * replaces.
 */
#include "MessageErreur.h"

#include <QtGlobal>

namespace Module1 {
namespace {
void writeToStandardError(std::int64_t code, const QString& text) {
    qWarning("Kubrane message %lld: %s", static_cast<long long>(code), qUtf8Printable(text));
}

// Created on the first call, which SetMessagePresenter also makes, so an installed presenter is
// never overwritten by the default afterwards.
MessagePresenter& presenter() {
    static MessagePresenter current = writeToStandardError;
    return current;
}
} // namespace

QString MessageErreurText(std::int64_t code) {
    switch (code) {
    case 1:
        return QStringLiteral("Valeur numérique incorrecte.");
    case 2:
        return QStringLiteral("L'enregistrement du fichier n'a pu se réaliser.");
    case 3:
        return QStringLiteral("Lecture d'un object cellule non prévu par le programmeur");
    case 4:
        return QStringLiteral("Le document est endommagé : la lecture s'est arrêtée.");
    case 5:
        return QStringLiteral("Le document n'a pu être ouvert.");
    default:
        return QStringLiteral("Une erreur s'est produite.");
    }
}

void MessageErreur(std::int64_t code) {
    presenter()(code, MessageErreurText(code));
}

MessagePresenter SetMessagePresenter(MessagePresenter replacement) {
    // The current presenter is moved out first, then the replacement, or the default when it is
    // empty, takes its place.
    MessagePresenter previous = std::move(presenter());
    presenter() = replacement ? std::move(replacement) : MessagePresenter(writeToStandardError);
    return previous;
}

} // namespace Module1
