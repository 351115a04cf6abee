// What a 3D view keeps of its sheet's scene between frames, so that a turn, a shift or a
// zoom draws without asking any cell again: each solid's own drawing, recorded through the
// shared recording sink (GlRecording) as the sheet's display options ask, the extents of
// the solids, and the drawing arranged in a few arrays (SceneBatches) that are sent once to
// the OpenGL context as vertex and index buffers.
//
// The cache is brought up to date only when told: after the sheet's listeners were told of
// a change (invalidate), or when the sheet's display options differ from those it was
// recorded with. A scene too large to keep is not kept: the view then draws it from the
// sheet at every frame, as it would without a cache.
#pragma once

#include "SceneBatches.h"
#include "ValeursMinMax.h"

#include <cstddef>
#include <cstdint>

class CTableau;

class SceneCache {
public:
    // The most vertices a drawing may have to be kept, about 300 MB while it is arranged: a
    // full sheet of 24-facet cylinders has under half of it.
    static constexpr std::size_t DefaultMaxVertices = 4'000'000;

    explicit SceneCache(std::size_t maxVertices = DefaultMaxVertices) : maxVertices(maxVertices) {}
    SceneCache(const SceneCache&) = delete;
    SceneCache& operator=(const SceneCache&) = delete;

    // The sheet changed: the next update records it again.
    void invalidate() { stale = true; }

    // Records the sheet's scene again when it was invalidated, when the sheet is another one
    // or when its display options changed since the last recording; nothing otherwise. No
    // sheet is an empty scene. True when it recorded. Needs no OpenGL context.
    bool update(const CTableau* sheet);

    // The extents of the solids when the scene was last recorded.
    const SceneExtents& extents() const { return sceneExtents; }
    // False when the last recording was too large to keep: draw from the sheet instead.
    bool holdsScene() const { return held; }
    // How many times the scene has been recorded.
    std::uint64_t recordings() const { return recordCount; }
    // The arrays waiting to be sent to the context; empty once they are there.
    const SceneBatches& batches() const { return pending; }

    // With the context current: sends the arrays if they are not there yet, then draws
    // them in the current matrices, faces lit, lines and points in their own colours.
    // Leaves lighting on, no buffer bound and no array enabled.
    void draw();
    // With the context that drew it current: frees its buffers there. The next draw sends
    // the scene again.
    void releaseGl();
    // The context has gone: its buffers went with it. The next draw sends the scene again.
    void forgetGl();

private:
    void send();

    std::size_t maxVertices;
    const CTableau* recordedSheet = nullptr;
    std::int64_t recordedContour = 0;
    std::int64_t recordedSurface = 0;
    bool stale = true;
    bool held = true;
    std::uint64_t recordCount = 0;
    SceneExtents sceneExtents;

    SceneBatches pending; // what the next send gives the context
    bool sent = false;
    std::uint32_t buffers[4] = {0, 0, 0, 0}; // faces, their indices, lines, their indices
    std::size_t triangleIndices = 0;
    std::size_t segmentIndices = 0;
    // Points are few: drawn from the arrays kept here.
    std::vector<SceneBatches::PlainVertex> points;
    std::vector<SceneBatches::PointRun> pointRuns;
    std::vector<std::uint32_t> capabilities;
};
