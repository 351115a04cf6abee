/*
 * Widens each axis on its own. A point passes its coordinate as both ends; a cube passes centre -
 * e and centre + e.
 */
#include "Extents.h"

namespace {
// Two independent tests, so one call can lower the minimum and raise the maximum; a NaN fails both
// and changes nothing.
void widenAxis(double& minimum, double& maximum, double low, double high) {
    if (low < minimum)
        minimum = low;
    if (high > maximum)
        maximum = high;
}
} // namespace

void widenByPoint(ValeursMinMax& bounds, double x, double y, double z) {
    widenAxis(bounds.xMin, bounds.xMax, x, x);
    widenAxis(bounds.yMin, bounds.yMax, y, y);
    widenAxis(bounds.zMin, bounds.zMax, z, z);
}

void widenByCube(ValeursMinMax& bounds, double cx, double cy, double cz, double e) {
    widenAxis(bounds.xMin, bounds.xMax, cx - e, cx + e);
    widenAxis(bounds.yMin, bounds.yMax, cy - e, cy + e);
    widenAxis(bounds.zMin, bounds.zMax, cz - e, cz + e);
}
