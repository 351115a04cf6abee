// A 3D point or direction in double precision: what the placement routines read and write.
#pragma once

struct Cpt3d {
    double xx = 0.0;
    double yy = 0.0;
    double zz = 0.0;
};
