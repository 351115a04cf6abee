#include "Routines3D.h"

#include <algorithm>
#include <cmath>

namespace {
double toRadians(double degrees) {
    return degrees * kPlacementPi / 180.0;
}
} // namespace

Matrix4 MakeTrans(double tx, double ty, double tz) {
    Matrix4 m;
    SetMatUn(m);
    m[3] = tx;
    m[7] = ty;
    m[11] = tz;
    return m;
}

Matrix4 MakeRotX(double degrees) {
    const double r = toRadians(degrees);
    const double s = std::sin(r);
    const double c = std::cos(r);
    return {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
}

Matrix4 MakeRotY(double degrees) {
    const double r = toRadians(degrees);
    const double s = std::sin(r);
    const double c = std::cos(r);
    return {c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1};
}

Matrix4 MakeRotZ(double degrees) {
    const double r = toRadians(degrees);
    const double s = std::sin(r);
    const double c = std::cos(r);
    return {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The products are formed in the documented order, starting from the identity times T,
// so that the rounding (and what an infinite or NaN parameter spreads to) is always the same.
Matrix4 MakePosiBloc(double rx, double ry, double rz, double tx, double ty, double tz) {
    Matrix4 posiBloc;
    Matrix4 partial;
    SetMatUn(posiBloc);
    MatMult(posiBloc, MakeTrans(tx, ty, tz), partial);
    MatMult(partial, MakeRotX(rx), posiBloc);
    MatMult(posiBloc, MakeRotY(ry), partial);
    MatMult(partial, MakeRotZ(rz), posiBloc);
    return posiBloc;
}

Matrix4 MakeRotVecteur(double rx, double ry, double rz) {
    Matrix4 partial;
    Matrix4 rotVecteur;
    MatMult(MakeRotX(rx), MakeRotY(ry), partial);
    MatMult(partial, MakeRotZ(rz), rotVecteur);
    return rotVecteur;
}

void CalPosiBloc(const Matrix4& posiBloc, Cpt3d& P, double x, double y, double z) {
    Vector4 placed;
    MatMulV(posiBloc, Vector4{x, y, z, 1.0}, placed);
    P.xx = placed[0];
    P.yy = placed[1];
    P.zz = placed[2];
}

void CalOrientVecteur(const Matrix4& rotVecteur, Cpt3d& P, const Cpt3d& V) {
    Vector4 turned;
    MatMulV(rotVecteur, Vector4{V.xx, V.yy, V.zz, 1.0}, turned);
    P.xx = turned[0];
    P.yy = turned[1];
    P.zz = turned[2];
}

void Normalize(Cpt3d& P) {
    const double length = std::sqrt(P.xx * P.xx + P.yy * P.yy + P.zz * P.zz);
    if (length > 0.0) {
        P.xx /= length;
        P.yy /= length;
        P.zz /= length;
    }
}

namespace {
// (B - A) x (C - B).
Cpt3d crossOfEdges(const Cpt3d& A, const Cpt3d& B, const Cpt3d& C) {
    const double ux = B.xx - A.xx, uy = B.yy - A.yy, uz = B.zz - A.zz;
    const double vx = C.xx - B.xx, vy = C.yy - B.yy, vz = C.zz - B.zz;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}
double lengthOf(const Cpt3d& v) {
    return std::sqrt(v.xx * v.xx + v.yy * v.yy + v.zz * v.zz);
}
Cpt3d scaled(const Cpt3d& p, int exponent) {
    return {std::ldexp(p.xx, exponent), std::ldexp(p.yy, exponent), std::ldexp(p.zz, exponent)};
}
} // namespace

void CalculNormal(Cpt3d& N, const Cpt3d& A, const Cpt3d& B, const Cpt3d& C) {
    Cpt3d n = crossOfEdges(A, B, C);
    double length = lengthOf(n);
    if (!(length > 0.0) || std::isinf(length)) {
        // Far-off or tiny coordinates overflow or underflow the products: redo them with the
        // points scaled by a power of two near 1, which changes no direction.
        const double largest = std::max({std::abs(A.xx), std::abs(A.yy), std::abs(A.zz),
                                         std::abs(B.xx), std::abs(B.yy), std::abs(B.zz),
                                         std::abs(C.xx), std::abs(C.yy), std::abs(C.zz)});
        if (largest > 0.0 && std::isfinite(largest)) {
            const int exponent = -std::ilogb(largest);
            n = crossOfEdges(scaled(A, exponent), scaled(B, exponent), scaled(C, exponent));
            length = lengthOf(n);
        }
    }
    // Points on one line have no normal: the zero vector, never a division by zero.
    if (!(length > 0.0) || std::isinf(length)) {
        N = {0.0, 0.0, 0.0};
        return;
    }
    N = {n.xx / length, n.yy / length, n.zz / length};
}
