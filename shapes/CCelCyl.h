// A cylinder centred on its own origin, its axis along local Y: length, radius and the
// number of facets around the axis.
#pragma once

#include "CCellule.h"

class CCelCyl : public CCellule {
public:
    // The most facets drawn: a larger count draws this many, so that a mistyped count
    // cannot exhaust memory.
    static constexpr std::int64_t kMaxFacets = 10000;

    CCelCyl() { Constructor(); }
    void Constructor();

    void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) const override;
    // A count below 1, or not finite, draws nothing at all.
    void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const override;
    void ScanMinMax(ValeursMinMax& bounds) const override;
};
