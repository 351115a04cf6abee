// Every text the user reads, as one function per constant of the modules Module1, mMenu
// and TextFenetre. Each takes a language code (empty: the user's own) and looks its key
// ("mMenu.mFichier") up at every call, giving its French default when no table has it.
#pragma once

#include <QString>
#include <vector>

#define KUBRANE_TEXT(name, frenchDefault) QString name(const QString& language = QString());
namespace Module1 {
#include "Module1Texts.inc"
}
namespace mMenu {
#include "MenuTexts.inc"
}
namespace TextFenetre {
#include "WindowTexts.inc"
}
#undef KUBRANE_TEXT

struct TextConstant {
    const char* module;
    const char* name;
    QString frenchDefault;
    QString (*text)(const QString& language);
};

// Every constant of the three modules, in declaration order.
const std::vector<TextConstant>& allTextConstants();
