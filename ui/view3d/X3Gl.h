// The OpenGL side of the view's support layer: the fixed rendering state, the projection,
// the single light and the scene rotation. Each routine acts on the OpenGL context current
// on the calling thread, the 3D view's surface inside one of its events.
#pragma once

#include "X3Core.h"

#include <cstdint>

// Depth test, back faces culled (front faces counter-clockwise), lighting with the current
// colour as material, alpha blending, 2D texturing.
void X3_Initialize();

// Viewport over the whole surface, given in device pixels, and a perspective of fovy
// degrees with the surface's own aspect; leaves an identity model-view matrix current,
// which discards whatever the caller had accumulated in it.
void X3_SetPerspective(int pixelWidth, int pixelHeight, double fovy, double zNear, double zFar);

// Loads the light into OpenGL light `light` (GL_LIGHT0 …) and switches it on. The position
// is taken through the model-view matrix current at the call.
void X3_EnableLight(std::int64_t light, const X3Light& x3light);

// Multiplies the current matrix by the rotation the quaternion describes.
void X3_SetRotation(const X3Quaternion& rotation);
