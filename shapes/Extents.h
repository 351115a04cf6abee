// The two ways a solid widens the bounds of the sheet: by a point, or by a cube of one
// half-size around its centre (an estimate that ignores the solid's turns).
#pragma once

#include "ValeursMinMax.h"

// Each axis on its own: a coordinate below the minimum lowers it, one above the maximum
// raises it.
void widenByPoint(ValeursMinMax& bounds, double x, double y, double z);
// Centre +/- e on all three axes. A negative e is used as it is, so the two comparisons
// then test centre + |e| against the minimum and centre - |e| against the maximum.
void widenByCube(ValeursMinMax& bounds, double cx, double cy, double cz, double e);
