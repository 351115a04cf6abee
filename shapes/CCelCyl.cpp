#include "CCelCyl.h"

#include "Extents.h"
#include "Routines3D.h"
#include "SolidDefaults.h"
#include "SolidDrawing.h"
#include "TextConstants.h"

#include <cmath>
#include <span>
#include <vector>

void CCelCyl::Constructor() {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment19},
        {"5", &Module1::Comment20},
        {"12", &Module1::Comment21},
    };
    constructSolid(*this, kind::Cylinder, placedSolidParameters(), dimensions);
    bAffTrait = true;
}

void CCelCyl::ScanMinMax(ValeursMinMax& bounds) const {
    const auto p = readParameters<9>(*this);
    const double e = p[7] > p[6] / 2 ? p[7] : p[6] / 2;
    widenByCube(bounds, p[0], p[1], p[2], e);
}

namespace {
// The rim points are spread over this angle, a little less than a full turn: the facet
// that closes the band back to point 0 is wider than the others by about 8.65e-4 radian.
constexpr double kRimTurn = 6.28232;

// The facet count truncated toward zero; 0 when nothing is to be drawn. The tests come
// before the conversion, so no infinite or NaN value reaches it.
std::int64_t facetCount(double count) {
    if (!std::isfinite(count) || count < 1.0)
        return 0;
    if (count >= static_cast<double>(CCelCyl::kMaxFacets))
        return CCelCyl::kMaxFacets;
    return static_cast<std::int64_t>(count);
}

// Trivial, so that a buffer of them costs nothing to set up. The placed points are kept as
// the single-precision vertices they go out as.
struct RimPoint {
    float top[3];
    float bottom[3];
    double cosine;
    double sine;
};
// Rim points of the usual facet counts stay on the stack.
constexpr std::int64_t kRimPointsOnStack = 64;

void store(float (&to)[3], const Cpt3d& p) {
    to[0] = static_cast<float>(p.xx);
    to[1] = static_cast<float>(p.yy);
    to[2] = static_cast<float>(p.zz);
}
void sendVertex(GlSink& gl, const float (&p)[3]) {
    gl.glVertex3f(p[0], p[1], p[2]);
}

// The outward direction of the side quad between rim points a and b (b one step further
// round): perpendicular to the chord from a to b and to the axis, away from the axis. Taken
// on the unit circle so that a negative length does not turn it inwards; a negative radius
// puts the facet across the axis, so it is reversed. Not of unit length: it is normalised
// once turned. With a single facet the quad has no width and the direction is zero.
Cpt3d sideDirection(const RimPoint& a, const RimPoint& b, double radius) {
    const Cpt3d outward{b.sine - a.sine, 0.0, a.cosine - b.cosine};
    if (radius < 0.0)
        return {-outward.xx, -outward.yy, -outward.zz};
    return outward;
}

void sendRim(GlSink& gl, std::span<const RimPoint> rim, float (RimPoint::*end)[3]) {
    gl.glBegin(gl::LINE_STRIP);
    gl.glColor4d(1.0, 1.0, 1.0, 1.0);
    for (const RimPoint& point : rim)
        sendVertex(gl, point.*end);
    sendVertex(gl, rim.front().*end);
    gl.glEnd();
}
} // namespace

// Caps and side band in the cell's colour, then the two rims in white. Every vertex goes
// out in single precision.
void CCelCyl::Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const {
    const auto p = readParameters<9>(*this);
    const std::int64_t n = facetCount(p[8]);
    if (n == 0 || !(isShown(surface) || isShown(contour)))
        return;
    const double L = p[6];
    const double R = p[7];
    const SolidPlacement placement(p[3], p[4], p[5], p[0], p[1], p[2]);

    RimPoint onStack[kRimPointsOnStack];
    std::vector<RimPoint> onHeap;
    if (n > kRimPointsOnStack)
        onHeap.resize(static_cast<std::size_t>(n));
    const std::span<RimPoint> rim(n > kRimPointsOnStack ? onHeap.data() : onStack,
                                  static_cast<std::size_t>(n));
    for (std::int64_t d = 0; d < n; ++d) {
        RimPoint& point = rim[static_cast<std::size_t>(d)];
        const double theta = kRimTurn * static_cast<double>(d) / static_cast<double>(n);
        point.cosine = std::cos(theta);
        point.sine = std::sin(theta);
        store(point.top, placement.place(R * point.cosine, L / 2, R * point.sine));
        store(point.bottom, placement.place(R * point.cosine, -L / 2, R * point.sine));
    }

    if (isShown(surface)) {
        gl.glBegin(gl::POLYGON);
        sendCellColour(gl, *this);
        sendNormal(gl, placement.turnNormal({0.0, 1.0, 0.0}));
        for (auto point = rim.rbegin(); point != rim.rend(); ++point)
            sendVertex(gl, point->top);
        gl.glEnd();

        gl.glBegin(gl::POLYGON);
        sendCellColour(gl, *this);
        sendNormal(gl, placement.turnNormal({0.0, -1.0, 0.0}));
        for (const RimPoint& point : rim)
            sendVertex(gl, point.bottom);
        gl.glEnd();

        // T0, B0, then each pair from n-1 down to 0: every pair closes one quad with the
        // pair before it, the last quad ending back on point 0. The first pair carries
        // whatever normal was current.
        gl.glBegin(gl::QUAD_STRIP);
        sendCellColour(gl, *this);
        sendVertex(gl, rim.front().top);
        sendVertex(gl, rim.front().bottom);
        const RimPoint* previous = &rim.front();
        for (auto point = rim.rbegin(); point != rim.rend(); ++point) {
            sendVertex(gl, point->top);
            sendNormal(gl, placement.turnNormal(sideDirection(*point, *previous, R)));
            sendVertex(gl, point->bottom);
            previous = &*point;
        }
        gl.glEnd();
    }
    if (isShown(contour)) {
        sendRim(gl, rim, &RimPoint::top);
        sendRim(gl, rim, &RimPoint::bottom);
    }
}
