// A cylinder centred on its own origin, its axis along local Y: length, radius and the
// number of facets around the axis.
#pragma once

#include "CCellule.h"

class CCelCyl : public CCellule {
public:
    CCelCyl() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
};
