#include "CellFactory.h"

#include "CCelCube.h"
#include "CCelCyl.h"
#include "CCelLigne.h"
#include "CCelNum.h"
#include "CCelPlan.h"
#include "CCelPt.h"
#include "CCelText.h"

std::int32_t parameterCount(std::int64_t kindCode) {
    switch (kindCode) {
    case kind::Text:
        return 0;
    case kind::Number:
        return 1;
    case kind::Point:
        return 4;
    case kind::Line:
        return 6;
    case kind::PlaneX:
    case kind::PlaneY:
    case kind::PlaneZ:
        return 8;
    case kind::Box:
    case kind::Cylinder:
        return 9;
    default:
        return -1;
    }
}

std::shared_ptr<CCellule> makeCell(std::int64_t kindCode) {
    switch (kindCode) {
    case kind::Text:
        return std::make_shared<CCelText>();
    case kind::Number:
        return std::make_shared<CCelNum>();
    case kind::Point:
        return std::make_shared<CCelPt>();
    case kind::Line:
        return std::make_shared<CCelLigne>();
    case kind::PlaneX:
        return std::make_shared<CCelPlanX>();
    case kind::PlaneY:
        return std::make_shared<CCelPlanY>();
    case kind::PlaneZ:
        return std::make_shared<CCelPlanZ>();
    case kind::Box:
        return std::make_shared<CCelCube>();
    case kind::Cylinder:
        return std::make_shared<CCelCyl>();
    default:
        return nullptr;
    }
}
