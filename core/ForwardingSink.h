// A GlSink that passes every call on to another sink: the base of the sinks that add one
// thing of their own around a drawing (lighting per primitive, flushing), which override
// only the calls they act on.
#pragma once

#include "GlSink.h"

class ForwardingSink : public GlSink {
public:
    explicit ForwardingSink(GlSink& to) : to(to) {}
    ForwardingSink(const ForwardingSink&) = delete;
    ForwardingSink& operator=(const ForwardingSink&) = delete;

    void glBegin(gl::Enum mode) override { to.glBegin(mode); }
    void glEnd() override { to.glEnd(); }
    void glColor4d(double r, double g, double b, double a) override { to.glColor4d(r, g, b, a); }
    void glNormal3d(double x, double y, double z) override { to.glNormal3d(x, y, z); }
    void glVertex3d(double x, double y, double z) override { to.glVertex3d(x, y, z); }
    void glVertex3f(float x, float y, float z) override { to.glVertex3f(x, y, z); }
    void glPointSize(float size) override { to.glPointSize(size); }
    void glEnable(gl::Enum capability) override { to.glEnable(capability); }

protected:
    GlSink& to;
};
