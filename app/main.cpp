// Kubrane: parametric solids drawn in 3D from a small spreadsheet.
#include "CApp.h"
#include "TextTables.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt's own dialogs (file dialogs, message boxes) speak the language of the interface:
// English for an English user, French otherwise.
void installQtTranslations(QApplication& app) {
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en"))
        return;
    auto* qtTable = new QTranslator(&app);
    if (qtTable->load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTable);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kubrane"));
    QApplication::setApplicationVersion(QStringLiteral(KUBRANE_VERSION));
    texttables::installForUserLanguage();
    installQtTranslations(app);

    CApp application;
    // Documents handed over by the desktop arrive as paths on the command line.
    application.start(QApplication::arguments().mid(1));
    return QApplication::exec();
}
