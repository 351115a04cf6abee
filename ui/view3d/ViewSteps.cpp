#include "ViewSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Half the 60-degree field of view, in radians, as the view has always written it.
constexpr double kHalfFieldOfView = 0.5235987756666667;
constexpr double kButtonFraction = 0.1;
constexpr double kWheelFraction = 0.01;
// A fitted scene fills at most this share of the picture's half-width and half-height.
constexpr double kFittedShare = 0.9;
// The nearest corner of a fitted scene is at least this far in front of the eye.
constexpr double kNearestDepth = 2 * camera::nearPlane;
// A bound met exactly counts as inside, whatever the last bit of rounding did.
constexpr double kEdgeTolerance = 1e-9;

PanStep narrowed(double dx, double dy, double dz) {
    return {toFloat(dx), toFloat(dy), toFloat(dz)};
}

using Corners = std::array<X3Vector, 8>;

Corners turnedCorners(const ValeursMinMax& box, const X3Quaternion& turn) {
    Corners corners;
    int i = 0;
    for (double x : {box.xMin, box.xMax})
        for (double y : {box.yMin, box.yMax})
            for (double z : {box.zMin, box.zMax})
                corners[i++] = X3_Turn(turn, X3Vector(x, y, z));
    return corners;
}

SceneFraming firstFraming(const ValeursMinMax& b) {
    SceneFraming framing;
    framing.f = -(b.xMin + b.xMax) / 2;
    framing.g = -(b.yMin + b.yMax) / 2;
    const double extent = framing.f > framing.g ? b.xMax - b.xMin : b.yMax - b.yMin;
    framing.h = -extent / std::tan(kHalfFieldOfView);
    return framing;
}

bool showsWhole(const SceneFraming& framing, const Corners& corners, double tanAcross,
                double tanUp) {
    for (const X3Vector& corner : corners) {
        const double depth = -(corner.Z + framing.h);
        const double across = corner.X + framing.f;
        const double up = corner.Y + framing.g;
        const double slack = kEdgeTolerance * std::max(1.0, depth);
        if (!(depth > camera::nearPlane && depth < camera::farPlane))
            return false;
        if (std::abs(across) > depth * tanAcross + slack || std::abs(up) > depth * tanUp + slack)
            return false;
    }
    return true;
}

SceneFraming fittedFraming(const ValeursMinMax& box, const Corners& corners,
                           const X3Quaternion& turn, double tanAcross, double tanUp) {
    const X3Vector middle =
        X3_Turn(turn, X3Vector((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2,
                               (box.zMin + box.zMax) / 2));
    // The distance from the eye to the middle, along the view axis, that puts each corner
    // inside the field and far enough in front; the largest of them holds them all.
    double distance = 0.0;
    for (const X3Vector& corner : corners) {
        const double ax = std::abs(corner.X - middle.X);
        const double ay = std::abs(corner.Y - middle.Y);
        const double towardsEye = corner.Z - middle.Z;
        const double depthNeeded =
            std::max({ax / (kFittedShare * tanAcross), ay / (kFittedShare * tanUp), kNearestDepth});
        distance = std::max(distance, towardsEye + depthNeeded);
    }
    SceneFraming framing;
    framing.f = -middle.X;
    framing.g = -middle.Y;
    framing.h = -middle.Z - distance;
    double farthest = 0.0;
    for (const X3Vector& corner : corners)
        farthest = std::max(farthest, -(corner.Z + framing.h));
    // A little room behind the farthest corner, so that it is not clipped by rounding.
    framing.farPlane = std::max(camera::farPlane, farthest * 1.01);
    return framing;
}

bool fitsSinglePrecision(const SceneFraming& framing) {
    return std::isfinite(toFloat(framing.f)) && std::isfinite(toFloat(framing.g)) &&
           std::isfinite(toFloat(framing.h)) && std::isfinite(toFloat(framing.farPlane));
}
} // namespace

SceneFraming frameScene(const SceneExtents& extents, const X3Quaternion& turn, double aspect) {
    if (!extents.anySolid)
        return {};
    const double tanUp = std::tan(kHalfFieldOfView);
    const double tanAcross = tanUp * (aspect > 0 && std::isfinite(aspect) ? aspect : 1.0);
    const Corners corners = turnedCorners(extents.solids, turn);
    SceneFraming framing = firstFraming(extents.fromOrigin);
    if (!showsWhole(framing, corners, tanAcross, tanUp))
        framing = fittedFraming(extents.solids, corners, turn, tanAcross, tanUp);
    return fitsSinglePrecision(framing) ? framing : SceneFraming();
}

PanStep buttonStep(PanButton button, const ValeursMinMax& b) {
    const double width = b.xMax - b.xMin;
    const double height = b.yMax - b.yMin;
    const double depth = b.zMax - b.zMin;
    switch (button) {
    case PanButton::gauche:
        return narrowed(-kButtonFraction * width, 0, 0);
    case PanButton::droite:
        return narrowed(kButtonFraction * width, 0, 0);
    case PanButton::haut:
        return narrowed(0, kButtonFraction * height, 0);
    case PanButton::bas:
        return narrowed(0, -kButtonFraction * height, 0);
    case PanButton::loupeplus:
        return narrowed(0, 0, kButtonFraction * depth);
    case PanButton::loupemoins:
        return narrowed(0, 0, -kButtonFraction * depth);
    }
    return {};
}

PanStep wheelStep(std::int64_t notchesX, std::int64_t notchesY, bool alt, const ValeursMinMax& b) {
    if (alt) {
        const std::int64_t notches = notchesY != 0 ? notchesY : notchesX;
        return narrowed(0, 0, -kWheelFraction * static_cast<double>(notches) * (b.zMax - b.zMin));
    }
    return narrowed(-kWheelFraction * static_cast<double>(notchesX) * (b.xMax - b.xMin),
                    kWheelFraction * static_cast<double>(notchesY) * (b.yMax - b.yMin), 0);
}
