// A number cell: one formula (parameter 0) and its value. Shows 0 until calculated.
#pragma once

#include "CCellule.h"

class CCelNum : public CCellule {
public:
    CCelNum() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};
