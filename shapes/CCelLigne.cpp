#include "CCelLigne.h"

#include "SolidDefaults.h"
#include "TextConstants.h"

void CCelLigne::Constructor() {
    static const ParameterDefault parameters[] = {
        {"0", &Module1::Comment05}, {"0", &Module1::Comment06}, {"0", &Module1::Comment07},
        {"0", &Module1::Comment08}, {"0", &Module1::Comment09}, {"0", &Module1::Comment10},
    };
    constructSolid(*this, kind::Line, parameters);
}
