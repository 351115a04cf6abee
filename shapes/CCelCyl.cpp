#include "CCelCyl.h"

#include "SolidDefaults.h"
#include "TextConstants.h"

void CCelCyl::Constructor() {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment19},
        {"5", &Module1::Comment20},
        {"12", &Module1::Comment21},
    };
    constructSolid(*this, kind::Cylinder, placedSolidParameters(), dimensions);
    bAffTrait = true;
}
