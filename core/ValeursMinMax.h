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

// What a sheet's solids span, gathered in one pass over the sheet. Only solids whose every
// bound is finite count: one typed 1/0 or 0/0 would otherwise make every bound meaningless.
struct SceneExtents {
    // Widened from the origin, solid after solid, as ScanMinMax gives them: the steps of
    // the 3D view's buttons and wheel are fractions of these.
    ValeursMinMax fromOrigin;
    // The box the solids themselves fill, the origin left out, each minimum at most its
    // maximum; all 0 when no solid counts. The 3D view frames this box.
    ValeursMinMax solids;
    bool anySolid = false;
};
