/*
 * Each plane subclass gives constructPlane its kind code and gives drawPlane a fixed Layout.
 * drawPlane reads eight parameters and builds the placement from p[3..5] and the centre p[0..2].
 * It then places each local corner through that placement. ScanMinMax ignores the turns and widens
 * the bounds by an upright cube.
 */
#include "CCelPlan.h"

#include "Extents.h"
#include "SolidDefaults.h"
#include "SolidDrawing.h"
#include "TextConstants.h"

void CCelPlan::constructPlane(std::int32_t kindCode) {
    static const ParameterDefault dimensions[] = {
        {"10", &Module1::Comment14},
        {"5", &Module1::Comment15},
    };
    constructSolid(*this, kindCode, placedSolidParameters(), dimensions);
    bAffTrait = true;
}

void CCelPlanX::Constructor() {
    constructPlane(kind::PlaneX);
}
void CCelPlanY::Constructor() {
    constructPlane(kind::PlaneY);
}
void CCelPlanZ::Constructor() {
    constructPlane(kind::PlaneZ);
}

void CCelPlan::ScanMinMax(ValeursMinMax& bounds) const {
    const auto p = readParameters<8>(*this);
    // Half the greater dimension: a length of 10 and a width of 5 give e = 5, so the cube spans 5
    // on either side of the centre on every axis.
    const double e = p[7] > p[6] ? p[7] / 2 : p[6] / 2;
    widenByCube(bounds, p[0], p[1], p[2], e);
}

namespace {
// The outline sits this far in front of the face, so depth testing does not hide it.
constexpr double kOutlineLift = 1e-6;

// Corners K1..K4 of each kind, counter-clockwise seen from the front side.
void cornersInX(Cpt3d (&k)[4], double L, double W, double lift) {
    // Width runs along local Y and length along local Z; the lift moves every corner along X, the
    // axis of the normal.
    k[0] = {lift, W / 2, L / 2};
    k[1] = {lift, -W / 2, L / 2};
    k[2] = {lift, -W / 2, -L / 2};
    k[3] = {lift, W / 2, -L / 2};
}
void cornersInY(Cpt3d (&k)[4], double L, double W, double lift) {
    // Length runs along X and width along Z; the lift is along Y.
    k[0] = {-L / 2, lift, -W / 2};
    k[1] = {-L / 2, lift, W / 2};
    k[2] = {L / 2, lift, W / 2};
    k[3] = {L / 2, lift, -W / 2};
}
void cornersInZ(Cpt3d (&k)[4], double L, double W, double lift) {
    // Length runs along X and width along Y; the lift is along Z.
    k[0] = {-L / 2, W / 2, lift};
    k[1] = {-L / 2, -W / 2, lift};
    k[2] = {L / 2, -W / 2, lift};
    k[3] = {L / 2, W / 2, lift};
}
} // namespace

void CCelPlan::drawPlane(GlSink& gl, std::int64_t contour, std::int64_t surface,
                         const Layout& layout) const {
    const auto p = readParameters<8>(*this);
    const double L = p[6];
    const double W = p[7];
    const SolidPlacement placement(p[3], p[4], p[5], p[0], p[1], p[2]);
    const Cpt3d localNormal{layout.normalX, layout.normalY, layout.normalZ};
    Cpt3d k[4];

    if (isShown(surface)) {
        // The face has no lift; its normal is turned by the same placement as its corners, so the
        // lighting follows the turned plane.
        layout.corners(k, L, W, 0.0);
        const Cpt3d N = placement.turnNormal(localNormal);
        gl.glBegin(gl::QUADS);
        sendCellColour(gl, *this);
        sendNormal(gl, N);
        for (const Cpt3d& corner : k) {
            const Cpt3d placed = placement.place(corner.xx, corner.yy, corner.zz);
            // Only the face can go out in double precision (X and Y do, Z does not); the outline
            // below always sends floats.
            if (layout.faceInDoublePrecision)
                sendVertex3d(gl, placed);
            else
                sendVertex3f(gl, placed);
        }
        gl.glEnd();
    }
    if (isShown(contour)) {
        // The corners are computed again so that the outline is right even when the face was
        // skipped; the lift is added in local space, so it turns with the plane.
        layout.corners(k, L, W, layout.liftOutline ? kOutlineLift : 0.0);
        gl.glBegin(gl::LINE_LOOP);
        sendBlack(gl);
        // Without this, the loop keeps whichever normal is current, which is the face's if the
        // face was just drawn.
        if (layout.normalBeforeOutline)
            sendNormal(gl, placement.turnNormal(localNormal));
        for (const Cpt3d& corner : k)
            sendVertex3f(gl, placement.place(corner.xx, corner.yy, corner.zz));
        gl.glEnd();
    }
}

void CCelPlanX::Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const {
    // Front towards +X, face in double precision, outline lifted and given the face's normal.
    static constexpr Layout layout{1, 0, 0, &cornersInX, true, true, true};
    drawPlane(gl, contour, surface, layout);
}

// Its outline carries no normal of its own: it keeps the last one sent.
void CCelPlanY::Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const {
    static constexpr Layout layout{0, 1, 0, &cornersInY, true, true, false};
    drawPlane(gl, contour, surface, layout);
}

// Face in single precision; the outline runs through the face's own corners and keeps the
// last normal sent.
void CCelPlanZ::Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const {
    static constexpr Layout layout{0, 0, 1, &cornersInZ, false, false, false};
    drawPlane(gl, contour, surface, layout);
}
