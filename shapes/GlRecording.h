// A GlSink that keeps what it is sent, so that a drawing can be read back (the exports turn
// it into meshes) or sent again to another sink (a view can replay it instead of asking
// every solid again). It keeps the calls' effect, not their text: each primitive with its
// mode, each vertex with its position as it was sent (float or double), and the colour and
// normal current at that vertex, as OpenGL would use them.
//
// Storage is a few flat arrays that grow as needed and keep their capacity across clear(),
// so recording the same scene again allocates nothing. A colour or normal is stored once,
// when a vertex first uses it, and vertices refer to it by index.
#pragma once

#include "GlSink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class GlRecording final : public GlSink {
public:
    struct Vertex {
        // A glVertex3f position is kept exactly: every float is a double.
        std::array<double, 3> position;
        std::uint32_t normal;      // index into normals()
        std::uint32_t colour : 31; // index into colours()
        // Sent with glVertex3f, so replayed with it: the receiver gets the same floats.
        std::uint32_t singlePrecision : 1;
    };
    struct Primitive {
        gl::Enum mode;
        std::uint32_t vertexCount;
        std::size_t firstVertex;
    };
    // glPointSize and glEnable, made between primitives: they take effect before the
    // primitive of index beforePrimitive.
    struct StateCall {
        enum class Kind : std::uint8_t { PointSize, Enable };
        Kind kind;
        float pointSize;
        gl::Enum capability;
        std::size_t beforePrimitive;
    };

    GlRecording();

    // Forgets the recording but keeps the memory, and goes back to OpenGL's initial colour
    // and normal, so that a new recording does not depend on the last one.
    void clear();

    std::span<const Primitive> primitives() const { return mPrimitives; }
    std::span<const Vertex> vertices() const { return mVertices; }
    std::span<const Vertex> vertices(const Primitive& primitive) const {
        return std::span<const Vertex>(mVertices).subspan(primitive.firstVertex,
                                                          primitive.vertexCount);
    }
    const std::array<double, 3>& normal(const Vertex& vertex) const {
        return mNormals[vertex.normal];
    }
    const std::array<double, 4>& colour(const Vertex& vertex) const {
        return mColours[vertex.colour];
    }
    std::span<const StateCall> stateCalls() const { return mStateCalls; }
    // Calls OpenGL would refuse (a vertex or state call where it is not allowed, a nested
    // glBegin, a glEnd without glBegin). They are not kept.
    std::size_t refusedCalls() const { return mRefused; }

    // Sends the recording to another sink: the same primitives, vertices in the same
    // precision, and each vertex's colour and normal current when it is sent (a colour or
    // normal is sent again only when it changes).
    void replay(GlSink& sink) const;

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

    std::vector<Primitive> mPrimitives;
    std::vector<Vertex> mVertices;
    std::vector<std::array<double, 3>> mNormals;
    std::vector<std::array<double, 4>> mColours;
    std::vector<StateCall> mStateCalls;
    std::size_t mRefused = 0;

    bool mInside = false;
    std::array<double, 3> mNormal{};
    std::array<double, 4> mColour{};
    // Whether the current normal and colour differ from the last ones stored.
    bool mNormalPending = true;
    bool mColourPending = true;
};
