// A line segment: the coordinates of its start, then of its end.
#pragma once

#include "CCellule.h"

class CCelLigne : public CCellule {
public:
    CCelLigne() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
    void ScanMinMax(ValeursMinMax& bounds) const override;
};
