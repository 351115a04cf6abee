// The OpenGL 1.x calls a solid uses to draw itself, as an interface. The 3D view passes
// an implementation that forwards to OpenGL; tests pass one that records the calls.
// No OpenGL header here: the constants a solid needs are given by value below.
#pragma once

#include <cstdint>

namespace gl {
using Enum = std::uint32_t;

// Primitive modes.
inline constexpr Enum POINTS = 0x0000;
inline constexpr Enum LINES = 0x0001;
inline constexpr Enum LINE_LOOP = 0x0002;
inline constexpr Enum LINE_STRIP = 0x0003;
inline constexpr Enum TRIANGLES = 0x0004;
inline constexpr Enum QUADS = 0x0007;
inline constexpr Enum QUAD_STRIP = 0x0008;
inline constexpr Enum POLYGON = 0x0009;

// Capabilities.
inline constexpr Enum POINT_SMOOTH = 0x0B10;

// The modes that draw faces, and those that draw lines.
constexpr bool isFace(Enum mode) {
    return mode == TRIANGLES || mode == QUADS || mode == QUAD_STRIP || mode == POLYGON;
}
constexpr bool isLine(Enum mode) {
    return mode == LINES || mode == LINE_STRIP || mode == LINE_LOOP;
}
} // namespace gl

class GlSink {
public:
    virtual ~GlSink() = default;

    virtual void glBegin(gl::Enum mode) = 0;
    virtual void glEnd() = 0;
    virtual void glColor4d(double red, double green, double blue, double alpha) = 0;
    virtual void glNormal3d(double x, double y, double z) = 0;
    virtual void glVertex3d(double x, double y, double z) = 0;
    virtual void glVertex3f(float x, float y, float z) = 0;
    virtual void glPointSize(float size) = 0;
    virtual void glEnable(gl::Enum capability) = 0;
};
