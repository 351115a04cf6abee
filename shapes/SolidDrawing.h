// What the solids share when they emit themselves: their parameters, their placement,
// the display-option test and the colours and vertices they send.
#pragma once

#include "CCellule.h"
#include "GlSink.h"
#include "Routines3D.h"

#include <algorithm>
#include <array>
#include <cstddef>

// Parameters 0 .. N-1 of a cell; a position the cell does not hold reads as 0.
template <std::size_t N> std::array<double, N> readParameters(const CCellule& cell) {
    std::array<double, N> p{};
    const std::size_t held = std::min(N, cell.ValNum.size());
    for (std::size_t i = 0; i < held; ++i)
        p[i] = cell.ValNum[i];
    return p;
}

// A display option switches its part of the drawing on only when it is exactly 1.
inline bool isShown(std::int64_t option) {
    return option == 1;
}

// The turn and centre of one solid, made afresh for each drawing.
class SolidPlacement {
public:
    // Angles in degrees about X, Y, Z, then the centre.
    SolidPlacement(double rx, double ry, double rz, double tx, double ty, double tz)
        : mPosiBloc(MakePosiBloc(rx, ry, rz, tx, ty, tz)), mRotVecteur(MakeRotVecteur(rx, ry, rz)) {
    }

    Cpt3d place(double x, double y, double z) const {
        Cpt3d placed;
        CalPosiBloc(mPosiBloc, placed, x, y, z);
        return placed;
    }
    // A local direction turned with the solid and brought to unit length.
    Cpt3d turnNormal(const Cpt3d& local) const {
        Cpt3d turned;
        CalOrientVecteur(mRotVecteur, turned, local);
        Normalize(turned);
        return turned;
    }

private:
    Matrix4 mPosiBloc;
    Matrix4 mRotVecteur;
};

inline void sendCellColour(GlSink& gl, const CCellule& cell) {
    gl.glColor4d(cell.kRed, cell.kGreen, cell.kBlue, cell.kAlpha);
}
// Outlines, points and lines are opaque black.
inline void sendBlack(GlSink& gl) {
    gl.glColor4d(0.0, 0.0, 0.0, 1.0);
}
inline void sendNormal(GlSink& gl, const Cpt3d& n) {
    gl.glNormal3d(n.xx, n.yy, n.zz);
}
inline void sendVertex3d(GlSink& gl, const Cpt3d& p) {
    gl.glVertex3d(p.xx, p.yy, p.zz);
}
// Narrowed to single precision, as most solids send their vertices.
inline void sendVertex3f(GlSink& gl, const Cpt3d& p) {
    gl.glVertex3f(static_cast<float>(p.xx), static_cast<float>(p.yy), static_cast<float>(p.zz));
}
