/*
 * Each module's list of constants is expanded twice through a macro. The first expansion defines
 * one function per constant, which looks its key up at every call. The second builds the catalogue
 * of all constants. Both take the module name from the kModule of the namespace around the list.
 */
#include "TextConstants.h"

#include "TextTables.h"

#define KUBRANE_TEXT(name, frenchDefault)                                                          \
    QString name(const QString& language) {                                                        \
        return texttables::lookup(language, kModule, #name, QStringLiteral(frenchDefault));        \
    }
namespace Module1 {
static constexpr char kModule[] = "Module1";
#include "Module1Texts.inc"
} // namespace Module1
namespace mMenu {
static constexpr char kModule[] = "mMenu";
#include "MenuTexts.inc"
} // namespace mMenu
namespace TextFenetre {
static constexpr char kModule[] = "TextFenetre";
#include "WindowTexts.inc"
} // namespace TextFenetre
#undef KUBRANE_TEXT

const std::vector<TextConstant>& allTextConstants() {
    // Built on the first call only. Inside each block the using-directive makes kModule and every
    // #name and &name resolve to that module's own.
    static const std::vector<TextConstant> constants = [] {
        std::vector<TextConstant> list;
#define KUBRANE_TEXT(name, frenchDefault)                                                          \
    list.push_back({kModule, #name, QStringLiteral(frenchDefault), &name});
        {
            using namespace Module1;
#include "Module1Texts.inc"
        }
        {
            using namespace mMenu;
#include "MenuTexts.inc"
        }
        {
            using namespace TextFenetre;
#include "WindowTexts.inc"
        }
#undef KUBRANE_TEXT
        return list;
    }();
    return constants;
}
