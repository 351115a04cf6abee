// Where the 3D view puts the scene and how far each control moves it, worked out from the
// bounds of the sheet's solids. Plain arithmetic: the window makes the OpenGL calls.
#pragma once

#include "ValeursMinMax.h"
#include "X3Core.h"

#include <cmath>
#include <cstdint>
#include <limits>

// A double as the single precision OpenGL is given: a value beyond the float range (a
// solid typed 1e300 long) becomes an infinity on purpose, not by an undefined conversion.
inline float toFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The view's camera: the projection's vertical field and its two clipping planes. The
// framing fits the scene into this field; the frame code gives it to OpenGL.
namespace camera {
inline constexpr double fieldOfView = 60; // degrees, from the bottom edge to the top
inline constexpr double nearPlane = 1;
inline constexpr double farPlane = 1000000;
} // namespace camera

// The shift that puts the scene in front of the viewer, applied after the scene's turn: f
// across, g up, h along the view axis (negative: away from the eye). farPlane is how far
// the projection must reach: camera::farPlane, unless the framed scene lies beyond it.
struct SceneFraming {
    double f = 0.0;
    double g = 0.0;
    double h = 0.0;
    double farPlane = camera::farPlane;
};

// The framing of a new view of the scene, whose projection is `aspect` times wider than
// high, for a scene turned by `turn` (the opening turn of a new view).
//
// The framing views have always opened with comes first: centred on the middle of the X
// and Y bounds taken from the origin, pushed back by one extent over tan(30 degrees), the X
// extent when the X centring shift is larger than the Y one, the Y extent otherwise. It is
// kept whenever it shows the whole scene: every corner of the box of the solids, turned,
// in front of the near plane, before the far plane and inside the picture.
//
// Otherwise the scene is fitted: the middle of its box, turned, goes to the centre of the
// picture, and the eye backs away along the view axis until every turned corner lies inside
// nine tenths of the picture's half-width and half-height and at least twice the near
// plane in front of the eye. Z counts like X and Y, so nothing lies behind the eye, and a
// lone point or a line of length 0 is seen from twice the near plane.
//
// No solid (or none whose bounds are finite) gives a zero shift. A shift too large for the
// single precision OpenGL is given would reach it as an infinity: the zero shift is given
// instead.
SceneFraming frameScene(const SceneExtents& extents, const X3Quaternion& turn, double aspect);

// One shift or zoom step, as glTranslatef receives it: narrowed to single precision.
struct PanStep {
    float dx = 0.0f;
    float dy = 0.0f;
    float dz = 0.0f;
};

// The six arrow and magnifier buttons, named as on the panel.
enum class PanButton { gauche, droite, haut, bas, loupeplus, loupemoins };

// A tenth of the scene's extent along the button's axis; the magnifiers use the Z extent,
// so a flat scene cannot be zoomed.
PanStep buttonStep(PanButton button, const ValeursMinMax& bounds);

// A wheel turn of (notchesX, notchesY) notches, down and right positive. Without Alt it
// shifts the scene by a hundredth of its X and Y extents per notch; with Alt it moves the
// scene along the view axis by a hundredth of its Z extent per notch, taking the notches
// from whichever axis moved (X11 reports an Alt+wheel turn on the horizontal axis).
PanStep wheelStep(std::int64_t notchesX, std::int64_t notchesY, bool alt,
                  const ValeursMinMax& bounds);

// The pan and zoom translation of one window, in eye coordinates. Steps add up in single
// precision, as successive glTranslatef calls on the model-view matrix would.
struct PanZoom {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // A step that would leave a value infinite or not a number is not taken, whole: the
    // scene could not be seen again until the next resize. False when it was not taken.
    bool add(const PanStep& step) {
        const float nx = x + step.dx;
        const float ny = y + step.dy;
        const float nz = z + step.dz;
        if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nz))
            return false;
        x = nx;
        y = ny;
        z = nz;
        return true;
    }
    // A resize of the surface puts the scene back at its fitted position.
    void reset() { *this = PanZoom(); }
};
