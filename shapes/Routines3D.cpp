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

namespace {
struct Turns {
    Matrix4 aboutX, aboutY, aboutZ;
};
Turns makeTurns(double rx, double ry, double rz) {
    return {MakeRotX(rx), MakeRotY(ry), MakeRotZ(rz)};
}

// The products are formed in the documented order, starting from the identity times T,
// so that the rounding (and what an infinite or NaN parameter spreads to) is always the same.
Matrix4 posiBlocOf(const Matrix4& trans, const Turns& turns) {
    Matrix4 posiBloc;
    Matrix4 partial;
    SetMatUn(posiBloc);
    MatMult(posiBloc, trans, partial);
    MatMult(partial, turns.aboutX, posiBloc);
    MatMult(posiBloc, turns.aboutY, partial);
    MatMult(partial, turns.aboutZ, posiBloc);
    return posiBloc;
}

Matrix4 rotVecteurOf(const Turns& turns) {
    Matrix4 partial;
    Matrix4 rotVecteur;
    MatMult(turns.aboutX, turns.aboutY, partial);
    MatMult(partial, turns.aboutZ, rotVecteur);
    return rotVecteur;
}

} // namespace

Matrix4 MakePosiBloc(double rx, double ry, double rz, double tx, double ty, double tz) {
    return posiBlocOf(MakeTrans(tx, ty, tz), makeTurns(rx, ry, rz));
}

Matrix4 MakeRotVecteur(double rx, double ry, double rz) {
    return rotVecteurOf(makeTurns(rx, ry, rz));
}

void MakeSolidPlacement(double rx, double ry, double rz, double tx, double ty, double tz,
                        Matrix4& posiBloc, Matrix4& rotVecteur) {
    const Turns turns = makeTurns(rx, ry, rz);
    posiBloc = posiBlocOf(MakeTrans(tx, ty, tz), turns);
    rotVecteur = rotVecteurOf(turns);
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
