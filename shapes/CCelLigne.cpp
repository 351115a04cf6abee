#include "CCelLigne.h"

#include "Extents.h"
#include "SolidDefaults.h"
#include "SolidDrawing.h"
#include "TextConstants.h"

void CCelLigne::Constructor() {
    static const ParameterDefault parameters[] = {
        {"0", &Module1::Comment05}, {"0", &Module1::Comment06}, {"0", &Module1::Comment07},
        {"0", &Module1::Comment08}, {"0", &Module1::Comment09}, {"0", &Module1::Comment10},
    };
    constructSolid(*this, kind::Line, parameters);
}

// The two ends are world coordinates: a line is never turned or moved, ignores both display
// options and is always black.
void CCelLigne::Draw3D(GlSink& gl, std::int64_t, std::int64_t) const {
    const auto p = readParameters<6>(*this);
    gl.glBegin(gl::LINES);
    sendBlack(gl);
    sendVertex3f(gl, {p[0], p[1], p[2]});
    sendVertex3f(gl, {p[3], p[4], p[5]});
    gl.glEnd();
}

void CCelLigne::ScanMinMax(ValeursMinMax& bounds) const {
    const auto p = readParameters<6>(*this);
    widenByPoint(bounds, p[0], p[1], p[2]);
    widenByPoint(bounds, p[3], p[4], p[5]);
}
