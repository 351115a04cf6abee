/*
 * Records the immediate-mode GL calls that drawing code makes, for tests to inspect: each glBegin
 * opens a RecordedPrimitive with its mode, a string of call letters and its vertices, and each
 * vertex copies the current colour and normal. State calls are logged as text, and misuse is
 * collected in errors rather than stopped.
 */
#include "GlRecorder.h"

std::vector<gl::Enum> GlRecorder::modes() const {
    std::vector<gl::Enum> result;
    for (const RecordedPrimitive& primitive : primitives)
        result.push_back(primitive.mode);
    return result;
}

void GlRecorder::clearRecording() {
    primitives.clear();
    stateCalls.clear();
    errors.clear();
}

// A nested glBegin still opens a new primitive; the flag is reset so a vertex only notes a normal
// given since this glBegin.
void GlRecorder::glBegin(gl::Enum mode) {
    if (insidePrimitive)
        errors << QStringLiteral("glBegin inside glBegin/glEnd");
    insidePrimitive = true;
    normalSentInPrimitive = false;
    primitives.push_back({mode, {}, {}});
}

void GlRecorder::glEnd() {
    if (!insidePrimitive)
        errors << QStringLiteral("glEnd without glBegin");
    insidePrimitive = false;
}

void GlRecorder::glColor4d(double red, double green, double blue, double alpha) {
    colour = {red, green, blue, alpha};
    if (insidePrimitive)
        primitives.back().calls += u'C';
}

void GlRecorder::glNormal3d(double x, double y, double z) {
    normal = {x, y, z};
    if (insidePrimitive) {
        primitives.back().calls += u'N';
        normalSentInPrimitive = true;
    }
}

void GlRecorder::glVertex3d(double x, double y, double z) {
    addVertex(x, y, z, false);
}

void GlRecorder::glVertex3f(float x, float y, float z) {
    addVertex(x, y, z, true);
}

// Letters keep call order: a colour, a normal, then glVertex3f and glVertex3d give CNfd.
void GlRecorder::addVertex(double x, double y, double z, bool singlePrecision) {
    if (!insidePrimitive) {
        errors << QStringLiteral("vertex outside glBegin/glEnd");
        return;
    }
    RecordedPrimitive& primitive = primitives.back();
    primitive.calls += singlePrecision ? u'f' : u'd';
    primitive.vertices.push_back(
        {{x, y, z}, singlePrecision, colour, normal, normalSentInPrimitive});
}

void GlRecorder::glPointSize(float size) {
    if (insidePrimitive)
        errors << QStringLiteral("glPointSize inside glBegin/glEnd");
    // The @ tag is the count of primitives begun so far, so glPointSize(2) after two glBegin calls
    // logs glPointSize(2) @2.
    stateCalls << QStringLiteral("glPointSize(%1) @%2").arg(double(size)).arg(primitives.size());
}

void GlRecorder::glEnable(gl::Enum capability) {
    if (insidePrimitive)
        errors << QStringLiteral("glEnable inside glBegin/glEnd");
    stateCalls << QStringLiteral("glEnable(0x%1) @%2")
                      .arg(capability, 4, 16, QLatin1Char('0'))
                      .arg(primitives.size());
}
