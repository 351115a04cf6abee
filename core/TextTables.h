// The tables of localised texts and the lookup every text constant goes through.
// A constant is found by its module (the table's context) and its own name (the source
// text); a missing entry gives the constant's French default. Nothing is cached: a table
// installed later changes what the next call returns.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace texttables {

// The French base table, then the table of the user's language on top when there is one.
void installForUserLanguage();
// The French base table alone: the menu texts that have no default in the program, and the
// reasons a formula fails, so that they have an entry in both tables.
bool installBase();
// The table of a language ("en") on top of those installed; false when there is none.
bool installLanguage(const QString& language);
// Any table on top of those installed (tests, or a table loaded from a file).
void install(std::unique_ptr<QTranslator> table);
// Removes every installed table: every constant gives its default.
void clear();

// The text of module.name for a language: empty means the installed tables; another code
// means the French base with that language's table on top. The default when none has it.
QString lookup(const QString& language, const char* module, const char* name,
               const QString& frenchDefault);

} // namespace texttables
