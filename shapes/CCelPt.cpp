#include "CCelPt.h"

#include "Extents.h"
#include "SolidDefaults.h"
#include "SolidDrawing.h"
#include "TextConstants.h"

void CCelPt::Constructor() {
    static const ParameterDefault parameters[] = {
        {"0", &Module1::Comment01},
        {"0", &Module1::Comment02},
        {"0", &Module1::Comment03},
        {"3", &Module1::Comment04},
    };
    constructSolid(*this, kind::Point, parameters);
}

// The dot's size is handed over unchanged, and smoothing stays on once a point has been
// drawn; the point ignores both display options and is always black.
void CCelPt::Draw3D(GlSink& gl, std::int64_t, std::int64_t) const {
    const auto p = readParameters<4>(*this);
    gl.glPointSize(static_cast<float>(p[3]));
    gl.glEnable(gl::POINT_SMOOTH);
    gl.glBegin(gl::POINTS);
    sendBlack(gl);
    sendVertex3f(gl, {p[0], p[1], p[2]});
    gl.glEnd();
}

void CCelPt::ScanMinMax(ValeursMinMax& bounds) const {
    const auto p = readParameters<3>(*this);
    widenByPoint(bounds, p[0], p[1], p[2]);
}
