/*
 * Implements GlSink by forwarding each call unchanged to the global OpenGL function of the same
 * name. The static_assert makes the build fail unless the gl constants equal OpenGL's own, so they
 * pass through without conversion.
 */
#include "OpenGlSink.h"

#include <GL/gl.h>

// The constants the solids send are OpenGL's own values.
static_assert(gl::POINTS == GL_POINTS && gl::LINES == GL_LINES && gl::LINE_LOOP == GL_LINE_LOOP &&
              gl::LINE_STRIP == GL_LINE_STRIP && gl::TRIANGLES == GL_TRIANGLES &&
              gl::QUADS == GL_QUADS && gl::QUAD_STRIP == GL_QUAD_STRIP &&
              gl::POLYGON == GL_POLYGON && gl::POINT_SMOOTH == GL_POINT_SMOOTH);

// The leading :: selects OpenGL's function rather than this member of the same name.
void OpenGlSink::glBegin(gl::Enum mode) {
    ::glBegin(mode);
}

void OpenGlSink::glEnd() {
    ::glEnd();
}

void OpenGlSink::glColor4d(double red, double green, double blue, double alpha) {
    ::glColor4d(red, green, blue, alpha);
}

void OpenGlSink::glNormal3d(double x, double y, double z) {
    ::glNormal3d(x, y, z);
}

void OpenGlSink::glVertex3d(double x, double y, double z) {
    ::glVertex3d(x, y, z);
}

void OpenGlSink::glVertex3f(float x, float y, float z) {
    ::glVertex3f(x, y, z);
}

void OpenGlSink::glPointSize(float size) {
    ::glPointSize(size);
}

void OpenGlSink::glEnable(gl::Enum capability) {
    ::glEnable(capability);
}
