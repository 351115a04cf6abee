#include "ViewSteps.h"

#include <cmath>

namespace {
// Half the 60-degree field of view, in radians, as the view has always written it.
constexpr double kHalfFieldOfView = 0.5235987756666667;
constexpr double kButtonFraction = 0.1;
constexpr double kWheelFraction = 0.01;

PanStep narrowed(double dx, double dy, double dz) {
    return {toFloat(dx), toFloat(dy), toFloat(dz)};
}
} // namespace

SceneFraming frameScene(const ValeursMinMax& b) {
    SceneFraming framing;
    framing.f = -(b.xMin + b.xMax) / 2;
    framing.g = -(b.yMin + b.yMax) / 2;
    framing.D = framing.f > framing.g ? b.xMax - b.xMin : b.yMax - b.yMin;
    framing.h = -framing.D / std::tan(kHalfFieldOfView);
    return framing;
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
