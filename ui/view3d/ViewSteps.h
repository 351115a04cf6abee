// Where the 3D view puts the scene and how far each control moves it, worked out from the
// bounds of the sheet's solids. Plain arithmetic: the window makes the OpenGL calls.
#pragma once

#include "ValeursMinMax.h"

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

// The shift that puts the scene in front of the viewer: centred in X (f) and Y (g), and
// pushed back (h) by the chosen extent divided by the tangent of half the 60-degree field.
struct SceneFraming {
    double f = 0.0;
    double g = 0.0;
    double D = 0.0; // the extent the distance is taken from
    double h = 0.0;
};

// The X extent gives the distance when f > g, the Y extent otherwise: the two centring
// shifts are compared, not the two extents, so a scene centred at X = -5 is framed on its
// width even when it is taller than wide. Empty bounds give a zero shift and distance.
SceneFraming frameScene(const ValeursMinMax& bounds);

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

    void add(const PanStep& step) {
        x += step.dx;
        y += step.dy;
        z += step.dz;
    }
    // A resize of the surface puts the scene back at its fitted position.
    void reset() { *this = PanZoom(); }
};
