// A text cell: its content is its name; it has no parameters and is born calculated.
#pragma once

#include "CCellule.h"

class CCelText : public CCellule {
public:
    CCelText() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};
