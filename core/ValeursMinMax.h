// Bounds record of the solids of a sheet: six running extremes that each solid widens.
// Starts at 0 on every axis, so the bounds always contain the origin.
#pragma once

struct ValeursMinMax {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
};
