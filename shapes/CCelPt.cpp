#include "CCelPt.h"

#include "SolidDefaults.h"
#include "TextConstants.h"

void CCelPt::Constructor() {
    static const ParameterDefault parameters[] = {
        {"0", &Module1::Comment01},
        {"0", &Module1::Comment02},
        {"0", &Module1::Comment03},
        {"3", &Module1::Comment04},
    };
    constructSolid(*this, kind::Point, parameters);
}
