// A point: its three coordinates and the size of its dot on screen, in pixels.
#pragma once

#include "CCellule.h"

class CCelPt : public CCellule {
public:
    CCelPt() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
    void ScanMinMax(ValeursMinMax& bounds) const override;
};
