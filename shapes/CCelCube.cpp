#include "CCelCube.h"

#include "Extents.h"
#include "SolidDefaults.h"
#include "SolidDrawing.h"
#include "TextConstants.h"

void CCelCube::Constructor() {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment16},
        {"7", &Module1::Comment17},
        {"4", &Module1::Comment18},
    };
    constructSolid(*this, kind::Box, placedSolidParameters(), dimensions);
    bAffTrait = true;
}

void CCelCube::ScanMinMax(ValeursMinMax& bounds) const {
    const auto p = readParameters<9>(*this);
    double e = p[7] > p[6] ? p[7] / 2 : p[6] / 2;
    if (p[8] / 2 > e)
        e = p[8] / 2;
    widenByCube(bounds, p[0], p[1], p[2], e);
}

namespace {
// Corners C1..C8 are indices 0..7.
struct BoxFace {
    double normalX, normalY, normalZ;
    int corners[4];
};
// Each face counter-clockwise seen from outside: top, bottom, left, right, front, back.
constexpr BoxFace kFaces[6] = {
    {0, 0, 1, {0, 2, 3, 1}}, {0, 0, -1, {4, 6, 7, 5}}, {-1, 0, 0, {0, 4, 5, 2}},
    {1, 0, 0, {1, 3, 7, 6}}, {0, -1, 0, {2, 5, 7, 3}}, {0, 1, 0, {0, 1, 6, 4}},
};
struct BoxEdges {
    gl::Enum mode;
    int corners[4];
};
// The twelve edges once each: the top and bottom rectangles, then the four uprights.
constexpr BoxEdges kEdges[4] = {
    {gl::LINE_LOOP, {0, 2, 3, 1}},
    {gl::LINE_LOOP, {4, 6, 7, 5}},
    {gl::LINES, {0, 4, 6, 1}},
    {gl::LINES, {7, 3, 5, 2}},
};

void placeCorners(Cpt3d (&c)[8], const SolidPlacement& placement, double L, double W, double H) {
    c[0] = placement.place(-L / 2, W / 2, H / 2);
    c[1] = placement.place(L / 2, W / 2, H / 2);
    c[2] = placement.place(-L / 2, -W / 2, H / 2);
    c[3] = placement.place(L / 2, -W / 2, H / 2);
    c[4] = placement.place(-L / 2, W / 2, -H / 2);
    c[5] = placement.place(-L / 2, -W / 2, -H / 2);
    c[6] = placement.place(L / 2, W / 2, -H / 2);
    c[7] = placement.place(L / 2, -W / 2, -H / 2);
}
} // namespace

// Six quads, each with its own colour and normal, then the edges in black with no normal
// of their own. Every vertex goes out in single precision.
void CCelCube::Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const {
    const auto p = readParameters<9>(*this);
    const SolidPlacement placement(p[3], p[4], p[5], p[0], p[1], p[2]);
    Cpt3d c[8];
    if (isShown(surface) || isShown(contour))
        placeCorners(c, placement, p[6], p[7], p[8]);

    if (isShown(surface)) {
        for (const BoxFace& face : kFaces) {
            const Cpt3d N = placement.turnNormal({face.normalX, face.normalY, face.normalZ});
            gl.glBegin(gl::QUADS);
            sendCellColour(gl, *this);
            sendNormal(gl, N);
            for (int corner : face.corners)
                sendVertex3f(gl, c[corner]);
            gl.glEnd();
        }
    }
    if (isShown(contour)) {
        for (const BoxEdges& edges : kEdges) {
            gl.glBegin(edges.mode);
            sendBlack(gl);
            for (int corner : edges.corners)
                sendVertex3f(gl, c[corner]);
            gl.glEnd();
        }
    }
}
