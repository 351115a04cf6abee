// A GlSink for tests: keeps every primitive a solid emits with the colour and normal
// current at each vertex, the precision each vertex was sent with, and the order of calls.
// Calls that OpenGL would refuse (nested glBegin, a vertex outside glBegin/glEnd …) are
// collected in `errors`.
#pragma once

#include "GlSink.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct RecordedVertex {
    std::array<double, 3> position{};
    bool singlePrecision = false; // sent with glVertex3f, so narrowed to float
    std::array<double, 4> colour{};
    std::array<double, 3> normal{};
    bool normalSentInPrimitive = false; // false: the normal was inherited from earlier calls
};

struct RecordedPrimitive {
    gl::Enum mode = 0;
    std::vector<RecordedVertex> vertices;
    // One letter per call inside glBegin/glEnd: C colour, N normal, d glVertex3d,
    // f glVertex3f.
    QString calls;

    std::array<double, 3> position(std::size_t i) const { return vertices.at(i).position; }
};

class GlRecorder : public GlSink {
public:
    std::vector<RecordedPrimitive> primitives;
    // Calls made outside any primitive, in order, each with the number of primitives begun
    // before it: "glPointSize(3) @0", "glEnable(0x0b10) @0".
    QStringList stateCalls;
    QStringList errors;

    // OpenGL's state as the calls leave it (its initial colour and normal to begin with).
    std::array<double, 4> colour{1.0, 1.0, 1.0, 1.0};
    std::array<double, 3> normal{0.0, 0.0, 1.0};
    bool insidePrimitive = false;

    // The primitive modes in order.
    std::vector<gl::Enum> modes() const;
    // Forgets everything recorded; the current colour and normal stay, as in OpenGL.
    void clearRecording();

    void glBegin(gl::Enum mode) override;
    void glEnd() override;
    void glColor4d(double red, double green, double blue, double alpha) override;
    void glNormal3d(double x, double y, double z) override;
    void glVertex3d(double x, double y, double z) override;
    void glVertex3f(float x, float y, float z) override;
    void glPointSize(float size) override;
    void glEnable(gl::Enum capability) override;

private:
    void addVertex(double x, double y, double z, bool singlePrecision);
    bool normalSentInPrimitive = false;
};
