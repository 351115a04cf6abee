#include "CCelCube.h"

#include "SolidDefaults.h"
#include "TextConstants.h"

void CCelCube::Constructor() {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment16},
        {"7", &Module1::Comment17},
        {"4", &Module1::Comment18},
    };
    constructSolid(*this, kind::Box, placedSolidParameters(), dimensions);
    bAffTrait = true;
}
