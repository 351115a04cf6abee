// Placement of the solids: the matrices that turn a solid by its three angles (degrees)
// and carry it to its centre, and the routines that apply them to points and normals.
// Every routine returns or writes plain values; a solid builds its own matrices for the
// duration of its drawing, so no drawing depends on what another one left behind.
#pragma once

#include "Cpt3d.h"
#include "MatrixRoutines.h"

#include <cmath>

// Degrees become radians as a x 3.141592654 / 180, product first: this ten-digit pi is
// why a 90 degree turn leaves cosines of about -2.05e-10 instead of 0.
inline constexpr double kPlacementPi = 3.141592654;

// The identity with (tx, ty, tz) in the last column.
Matrix4 MakeTrans(double tx, double ty, double tz);
// Right-handed turns about the fixed X, Y and Z axes, by an angle in degrees.
Matrix4 MakeRotX(double degrees);
Matrix4 MakeRotY(double degrees);
Matrix4 MakeRotZ(double degrees);
// T x Rx x Ry x Rz: a local point is turned about Z first, then Y, then X, then moved to
// the centre. Angles first, then the centre.
Matrix4 MakePosiBloc(double rx, double ry, double rz, double tx, double ty, double tz);
// Rx x Ry x Rz: the same turns without the move, for normal vectors.
Matrix4 MakeRotVecteur(double rx, double ry, double rz);
// Both matrices of one solid, the same values as the two routines above, the turns made once.
void MakeSolidPlacement(double rx, double ry, double rz, double tx, double ty, double tz,
                        Matrix4& posiBloc, Matrix4& rotVecteur);

namespace placement_detail {
// The first three elements of M x (x, y, z, w), summed as MatMulV does: the fourth is
// never read.
inline void placeRows(const Matrix4& M, Cpt3d& P, double x, double y, double z, double w) {
    double* out[3] = {&P.xx, &P.yy, &P.zz};
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        sum += M[4 * i] * x;
        sum += M[4 * i + 1] * y;
        sum += M[4 * i + 2] * z;
        sum += M[4 * i + 3] * w;
        *out[i] = sum;
    }
}
} // namespace placement_detail

// P = the local point (x, y, z) placed by posiBloc.
inline void CalPosiBloc(const Matrix4& posiBloc, Cpt3d& P, double x, double y, double z) {
    placement_detail::placeRows(posiBloc, P, x, y, z, 1.0);
}
// P = the local direction V turned by rotVecteur (not normalised). The 1 of the fourth
// element meets the zero translation of rotVecteur.
inline void CalOrientVecteur(const Matrix4& rotVecteur, Cpt3d& P, const Cpt3d& V) {
    placement_detail::placeRows(rotVecteur, P, V.xx, V.yy, V.zz, 1.0);
}
// Scales P to unit length; a zero vector is left unchanged.
inline void Normalize(Cpt3d& P) {
    const double length = std::sqrt(P.xx * P.xx + P.yy * P.yy + P.zz * P.zz);
    if (length > 0.0) {
        P.xx /= length;
        P.yy /= length;
        P.zz /= length;
    }
}
// N = the unit normal of the triangle A, B, C, on the side from which A, B, C turn
// counter-clockwise. Three points on one line (or coinciding) give the zero vector.
void CalculNormal(Cpt3d& N, const Cpt3d& A, const Cpt3d& B, const Cpt3d& C);
