/*
 * Colour and normal calls only update the current value and mark it pending. The next accepted
 * vertex stores that value if it differs from the last one stored, then refers to it by index.
 * Each accepted glBegin opens a primitive that counts the vertices added after it. Each state call
 * records how many primitives came before it. replay walks the primitives in order, sends state
 * calls between them and resends a colour or normal only when its index changes.
 */
#include "GlRecording.h"

namespace {
// OpenGL's current colour and normal before any call.
constexpr std::array<double, 4> kInitialColour{1.0, 1.0, 1.0, 1.0};
constexpr std::array<double, 3> kInitialNormal{0.0, 0.0, 1.0};
} // namespace

GlRecording::GlRecording() {
    // The members start at zero, so clear is what sets the initial white colour and the normal (0,
    // 0, 1).
    clear();
}

void GlRecording::clear() {
    mPrimitives.clear();
    mVertices.clear();
    mNormals.clear();
    mColours.clear();
    mStateCalls.clear();
    mRefused = 0;
    mInside = false;
    mNormal = kInitialNormal;
    mColour = kInitialColour;
    // Pending after clear, so the first vertex stores the current colour and normal and its index
    // size() - 1 is never taken on an empty list.
    mNormalPending = true;
    mColourPending = true;
}

void GlRecording::glBegin(gl::Enum mode) {
    if (mInside) {
        ++mRefused;
        return;
    }
    mInside = true;
    // firstVertex is the count so far, which is where vertices(primitive) starts its subspan.
    mPrimitives.push_back({mode, 0, mVertices.size()});
}

void GlRecording::glEnd() {
    if (!mInside) {
        ++mRefused;
        return;
    }
    mInside = false;
}

// Solids send the same colour again at every primitive: only a different one is stored.
void GlRecording::glColor4d(double red, double green, double blue, double alpha) {
    const std::array<double, 4> colour{red, green, blue, alpha};
    if (colour != mColour) {
        mColour = colour;
        mColourPending = true;
    }
}

void GlRecording::glNormal3d(double x, double y, double z) {
    const std::array<double, 3> normal{x, y, z};
    if (normal != mNormal) {
        mNormal = normal;
        mNormalPending = true;
    }
}

void GlRecording::glVertex3d(double x, double y, double z) {
    addVertex(x, y, z, false);
}

void GlRecording::glVertex3f(float x, float y, float z) {
    addVertex(x, y, z, true);
}

void GlRecording::addVertex(double x, double y, double z, bool singlePrecision) {
    if (!mInside) {
        ++mRefused;
        return;
    }
    // A value changed and changed back between two vertices is not stored twice.
    if (mNormalPending) {
        // The check is only against the last value stored: red, then blue, then red again, each
        // with a vertex, stores three entries.
        if (mNormals.empty() || mNormals.back() != mNormal)
            mNormals.push_back(mNormal);
        mNormalPending = false;
    }
    if (mColourPending) {
        if (mColours.empty() || mColours.back() != mColour)
            mColours.push_back(mColour);
        mColourPending = false;
    }
    // Indices stay far below 2^31: each stored colour or normal follows a vertex, and
    // 2^31 vertices would need 64 GiB.
    mVertices.push_back({{x, y, z},
                         static_cast<std::uint32_t>(mNormals.size() - 1),
                         static_cast<std::uint32_t>(mColours.size() - 1),
                         singlePrecision ? 1u : 0u});
    // back() always exists here, because mInside is set only by a glBegin that has pushed a
    // primitive.
    ++mPrimitives.back().vertexCount;
}

void GlRecording::glPointSize(float size) {
    if (mInside) {
        ++mRefused;
        return;
    }
    // Tagged with the number of primitives so far, so replay sends it just before the next
    // primitive, or at the end if none follows.
    mStateCalls.push_back({StateCall::Kind::PointSize, size, 0, mPrimitives.size()});
}

void GlRecording::glEnable(gl::Enum capability) {
    if (mInside) {
        ++mRefused;
        return;
    }
    mStateCalls.push_back({StateCall::Kind::Enable, 0.0f, capability, mPrimitives.size()});
}

void GlRecording::replay(GlSink& sink) const {
    // No colour or normal has been sent yet: the receiver's current ones are unknown.
    std::uint32_t sentColour = UINT32_MAX;
    // No real index reaches UINT32_MAX (colour is a 31-bit field), so the first vertex always
    // sends both.
    std::uint32_t sentNormal = UINT32_MAX;
    auto stateCall = mStateCalls.begin();
    // The iterator is shared across calls and the tags never decrease, so each state call is sent
    // once, in recorded order.
    const auto sendStateCallsBefore = [&](std::size_t primitive) {
        for (; stateCall != mStateCalls.end() && stateCall->beforePrimitive <= primitive;
             ++stateCall) {
            if (stateCall->kind == StateCall::Kind::PointSize)
                sink.glPointSize(stateCall->pointSize);
            else
                sink.glEnable(stateCall->capability);
        }
    };
    for (std::size_t p = 0; p < mPrimitives.size(); ++p) {
        sendStateCallsBefore(p);
        const Primitive& primitive = mPrimitives[p];
        sink.glBegin(primitive.mode);
        for (const Vertex& vertex : vertices(primitive)) {
            if (vertex.colour != sentColour) {
                const auto& c = mColours[vertex.colour];
                sink.glColor4d(c[0], c[1], c[2], c[3]);
                sentColour = vertex.colour;
            }
            if (vertex.normal != sentNormal) {
                const auto& n = mNormals[vertex.normal];
                sink.glNormal3d(n[0], n[1], n[2]);
                sentNormal = vertex.normal;
            }
            const auto& v = vertex.position;
            if (vertex.singlePrecision)
                sink.glVertex3f(static_cast<float>(v[0]), static_cast<float>(v[1]),
                                static_cast<float>(v[2]));
            else
                sink.glVertex3d(v[0], v[1], v[2]);
        }
        // A primitive whose glEnd never came is still closed here.
        sink.glEnd();
    }
    // Sends the state calls made after the last primitive.
    sendStateCallsBefore(mPrimitives.size());
}
