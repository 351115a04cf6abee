#include "CCelPlan.h"

#include "SolidDefaults.h"
#include "TextConstants.h"

void CCelPlan::constructPlane(std::int32_t kindCode) {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment14},
        {"5", &Module1::Comment15},
    };
    constructSolid(*this, kindCode, placedSolidParameters(), dimensions);
    bAffTrait = true;
}

void CCelPlanX::Constructor() {
    constructPlane(kind::PlaneX);
}
void CCelPlanY::Constructor() {
    constructPlane(kind::PlaneY);
}
void CCelPlanZ::Constructor() {
    constructPlane(kind::PlaneZ);
}
