/*
 * Converts a GlRecording into SceneBatches by walking the primitives in recorded order: faces
 * become triangle indices, lines become segment indices, and points are grouped into runs of one
 * size. Each primitive's indices are offset by base, the vertex count before it, and its vertices
 * are appended afterwards, so the indices refer to its own vertices. State calls are replayed by
 * their beforePrimitive index, so a point size applies to the primitives it preceded. Capabilities
 * enabled after the last primitive are still kept, while a point size set after it affects
 * nothing.
 */
#include "SceneBatches.h"

#include "GlRecording.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

SceneBatches::FaceVertex faceVertex(const GlRecording& recording, const GlRecording::Vertex& v) {
    const auto& n = recording.normal(v);
    const auto& c = recording.colour(v);
    // The recorded doubles are narrowed to float, the precision OpenGL holds. Colour keeps its
    // alpha.
    return {{static_cast<float>(v.position[0]), static_cast<float>(v.position[1]),
             static_cast<float>(v.position[2])},
            {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])},
            {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
             static_cast<float>(c[3])}};
}

SceneBatches::PlainVertex plainVertex(const GlRecording& recording, const GlRecording::Vertex& v) {
    const auto& c = recording.colour(v);
    return {{static_cast<float>(v.position[0]), static_cast<float>(v.position[1]),
             static_cast<float>(v.position[2])},
            {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
             static_cast<float>(c[3])}};
}

// Offsets count from the primitive's first vertex, and base turns them into indices into the whole
// array.
void addIndices(std::vector<std::uint32_t>& to, std::uint32_t base,
                std::initializer_list<std::size_t> offsets) {
    for (const std::size_t offset : offsets)
        to.push_back(base + static_cast<std::uint32_t>(offset));
}

void addFace(SceneBatches& batches, const GlRecording& recording, const GlRecording::Primitive& p) {
    const auto vertices = recording.vertices(p);
    const std::size_t n = vertices.size();
    // The vertex count before this face, so that index 0 of the face maps to its first vertex once
    // appended.
    const auto base = static_cast<std::uint32_t>(batches.faceVertices.size());
    const std::size_t before = batches.triangles.size();
    auto& t = batches.triangles;
    switch (p.mode) {
    case gl::TRIANGLES:
        // Vertices past a multiple of three are dropped: 7 vertices give 2 triangles.
        for (std::size_t i = 0; i + 2 < n; i += 3)
            addIndices(t, base, {i, i + 1, i + 2});
        break;
    case gl::QUADS:
        for (std::size_t i = 0; i + 3 < n; i += 4)
            addIndices(t, base, {i, i + 1, i + 3, i + 1, i + 2, i + 3});
        break;
    case gl::QUAD_STRIP:
        // Each step of two vertices adds one quad. Example: 6 vertices give (2,0,3), (0,1,3),
        // (4,2,5) and (2,3,5).
        for (std::size_t i = 0; i + 3 < n; i += 2)
            addIndices(t, base, {i + 2, i, i + 3, i, i + 1, i + 3});
        break;
    case gl::POLYGON:
        // A fan from vertex 0. Example: 5 vertices give (1,2,0), (2,3,0) and (3,4,0).
        for (std::size_t i = 0; i + 2 < n; ++i)
            addIndices(t, base, {i + 1, i + 2, 0});
        break;
    // Any other mode adds no indices and, by the check below, no vertices.
    default:
        break;
    }
    // A face too short to draw keeps no vertices either.
    if (t.size() == before)
        return;
    for (const GlRecording::Vertex& v : vertices)
        batches.faceVertices.push_back(faceVertex(recording, v));
}

void addLine(SceneBatches& batches, const GlRecording& recording, const GlRecording::Primitive& p) {
    const auto vertices = recording.vertices(p);
    const std::size_t n = vertices.size();
    // A line of a single vertex draws nothing and adds nothing.
    if (n < 2)
        return;
    const auto base = static_cast<std::uint32_t>(batches.lineVertices.size());
    auto& s = batches.segments;
    if (p.mode == gl::LINES) {
        // With an odd count, the last vertex of LINES pairs with none and is left out.
        for (std::size_t i = 0; i + 1 < n; i += 2)
            addIndices(s, base, {i, i + 1});
    } else {
        // Strips and loops join each vertex to the next, giving n - 1 segments, and a loop adds a
        // closing segment back to vertex 0.
        for (std::size_t i = 0; i + 1 < n; ++i)
            addIndices(s, base, {i, i + 1});
        if (p.mode == gl::LINE_LOOP)
            addIndices(s, base, {n - 1, 0});
    }
    for (const GlRecording::Vertex& v : vertices)
        batches.lineVertices.push_back(plainVertex(recording, v));
}

} // namespace

SceneBatches batchesOf(const GlRecording& recording) {
    SceneBatches batches;
    const auto primitives = recording.primitives();
    const auto stateCalls = recording.stateCalls();
    auto stateCall = stateCalls.begin();
    // OpenGL's initial point size, used by points drawn before any size is set.
    float pointSize = 1.0f;
    // Each capability enabled once, whenever the drawing enables it.
    const auto enable = [&batches](gl::Enum capability) {
        auto& capabilities = batches.capabilities;
        if (std::find(capabilities.begin(), capabilities.end(), capability) == capabilities.end())
            capabilities.push_back(capability);
    };
    for (std::size_t index = 0; index < primitives.size(); ++index) {
        // Every state call recorded before this primitive is applied before it is batched.
        for (; stateCall != stateCalls.end() && stateCall->beforePrimitive <= index; ++stateCall) {
            if (stateCall->kind == GlRecording::StateCall::Kind::PointSize)
                pointSize = stateCall->pointSize;
            else
                enable(stateCall->capability);
        }
        const GlRecording::Primitive& p = primitives[index];
        if (gl::isFace(p.mode)) {
            addFace(batches, recording, p);
        } else if (gl::isLine(p.mode)) {
            addLine(batches, recording, p);
        } else if (p.mode == gl::POINTS) {
            for (const GlRecording::Vertex& v : recording.vertices(p)) {
                auto& runs = batches.pointRuns;
                // Sizes compared bit for bit: a NaN size is a run of its own, as it is a call
                // of its own when drawn directly.
                if (runs.empty() ||
                    std::memcmp(&runs.back().size, &pointSize, sizeof pointSize) != 0)
                    runs.push_back(
                        {static_cast<std::uint32_t>(batches.points.size()), 0, pointSize});
                // Counts the point in the run just opened or continued.
                ++runs.back().count;
                batches.points.push_back(plainVertex(recording, v));
            }
        }
    }
    // Only enables matter after the last primitive, since no point remains for a size to apply to.
    for (; stateCall != stateCalls.end(); ++stateCall) {
        if (stateCall->kind == GlRecording::StateCall::Kind::Enable)
            enable(stateCall->capability);
    }
    return batches;
}
