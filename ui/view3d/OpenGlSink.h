// The drawing interface of the solids, forwarded to the OpenGL context that is current on
// the calling thread. The 3D view hands one to every cell's Draw3D while it renders.
#pragma once

#include "GlSink.h"

class OpenGlSink final : public GlSink {
public:
    void glBegin(gl::Enum mode) override;
    void glEnd() override;
    void glColor4d(double red, double green, double blue, double alpha) override;
    void glNormal3d(double x, double y, double z) override;
    void glVertex3d(double x, double y, double z) override;
    void glVertex3f(float x, float y, float z) override;
    void glPointSize(float size) override;
    void glEnable(gl::Enum capability) override;
};
