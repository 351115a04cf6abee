#include "WheelSteps.h"

namespace {
constexpr int unitsPerNotch = 120;
}

QPoint WheelSteps::add(QPoint angleDelta) {
    // angleDelta is positive when the wheel turns away from the user (up) or left.
    remainder -= angleDelta;
    const QPoint steps(remainder.x() / unitsPerNotch, remainder.y() / unitsPerNotch);
    remainder -= steps * unitsPerNotch;
    return steps;
}
