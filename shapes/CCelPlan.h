// The three planes perpendicular to X, Y and Z: a rectangle of a length and a width
// around its centre, turned by three angles. CCelPlan itself is never created.
#pragma once

#include "CCellule.h"

class CCelPlan : public CCellule {
protected:
    CCelPlan() = default;
    // The steps every plane shares; only the kind code differs.
    void constructPlane(std::int32_t kindCode);
};

class CCelPlanX : public CCelPlan {
public:
    CCelPlanX() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};

class CCelPlanY : public CCelPlan {
public:
    CCelPlanY() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};

class CCelPlanZ : public CCelPlan {
public:
    CCelPlanZ() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};
