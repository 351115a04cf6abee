// Placement of the solids: the matrices that turn a solid by its three angles (degrees)
// and carry it to its centre, and the routines that apply them to points and normals.
// Every routine returns or writes plain values; a solid builds its own matrices for the
// duration of its drawing, so no drawing depends on what another one left behind.
#pragma once

#include "Cpt3d.h"
#include "MatrixRoutines.h"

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

// P = the local point (x, y, z) placed by posiBloc.
void CalPosiBloc(const Matrix4& posiBloc, Cpt3d& P, double x, double y, double z);
// P = the local direction V turned by rotVecteur (not normalised).
void CalOrientVecteur(const Matrix4& rotVecteur, Cpt3d& P, const Cpt3d& V);
// Scales P to unit length; a zero vector is left unchanged.
void Normalize(Cpt3d& P);
// N = the unit normal of the triangle A, B, C, on the side from which A, B, C turn
// counter-clockwise. Three points on one line (or coinciding) give the zero vector.
void CalculNormal(Cpt3d& N, const Cpt3d& A, const Cpt3d& B, const Cpt3d& C);
