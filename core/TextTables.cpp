/*
 * Two kinds of translation table stacks are kept. The global one grows by install and is searched
 * from the last table pushed down. The others are built per explicit language code at its first
 * lookup, from the French base plus that language's table, and are kept until clear. lookup picks
 * the stack by whether a language is given, then falls back to the French default.
 */
#include "TextTables.h"

#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <vector>

namespace texttables {
namespace {

using Stack = std::vector<std::unique_ptr<QTranslator>>;

Stack& installed() {
    static Stack tables;
    return tables;
}

// Tables asked for by an explicit language code, each its own stack on the French base.
QHash<QString, std::shared_ptr<Stack>>& byLanguage() {
    static QHash<QString, std::shared_ptr<Stack>> stacks;
    return stacks;
}

// A table that does not load gives null, and every caller then pushes nothing.
std::unique_ptr<QTranslator> loadTable(const QString& language) {
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral(":/i18n/kubrane_%1.qm").arg(language)))
        return nullptr;
    return table;
}

// A code is cached even when neither table loaded, so a missing language is tried once and then
// searches the same stack.
std::shared_ptr<Stack> stackFor(const QString& language) {
    auto& stacks = byLanguage();
    auto found = stacks.find(language);
    if (found != stacks.end())
        return found.value();
    auto stack = std::make_shared<Stack>();
    if (auto base = loadTable(QStringLiteral("fr")))
        stack->push_back(std::move(base));
    if (language != QLatin1String("fr")) {
        if (auto own = loadTable(language))
            stack->push_back(std::move(own));
    }
    stacks.insert(language, stack);
    return stack;
}

QString findIn(const Stack& tables, const char* module, const char* name) {
    // Searched from the top down, so a language's table overrides the French base under it.
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        // QTranslator gives a null string when it has no entry, unlike
        // QCoreApplication::translate, which gives back the source text.
        QString text = (*table)->translate(module, name);
        if (!text.isNull())
            return text;
    }
    return QString();
}

} // namespace

bool installBase() {
    auto base = loadTable(QStringLiteral("fr"));
    if (!base)
        return false;
    install(std::move(base));
    return true;
}

bool installLanguage(const QString& language) {
    auto table = loadTable(language);
    if (!table)
        return false;
    install(std::move(table));
    return true;
}

void installForUserLanguage() {
    installBase();
    // The language part of the locale name: "de_DE" gives "de". "C" and "fr" add nothing over the
    // base.
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    if (!language.isEmpty() && language != QLatin1String("fr") && language != QLatin1String("C"))
        installLanguage(language);
}

void install(std::unique_ptr<QTranslator> table) {
    if (table)
        installed().push_back(std::move(table));
}

void clear() {
    installed().clear();
    // The cached per-language stacks go too, so their tables load again at the next lookup for
    // that code.
    byLanguage().clear();
}

QString lookup(const QString& language, const char* module, const char* name,
               const QString& frenchDefault) {
    const QString text = language.isEmpty() ? findIn(installed(), module, name)
                                            : findIn(*stackFor(language), module, name);
    return text.isNull() ? frenchDefault : text;
}

} // namespace texttables
