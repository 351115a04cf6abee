// Buffer objects are OpenGL 1.5: their prototypes come from glext.h, before any other
// header brings gl.h in without them.
#define GL_GLEXT_PROTOTYPES 1
#include "SceneCache.h"

#include "CCellule.h"
#include "CTableau.h"
#include "GlRecording.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cstddef>

namespace {
// Mesa's software rasteriser starts on what it was given only when told to flush: the scene
// is handed over a slice at a time, so that its threads fill one slice while the next is
// being set up, rather than all of it after the last.
constexpr std::size_t kTrianglesPerFlush = 4096;
constexpr std::size_t kSegmentsPerFlush = 8192;

const void* atOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Draws the indices of the bound element buffer a slice at a time, each slice `perSlice`
// primitives of `perPrimitive` indices, flushing between slices.
void drawInSlices(GLenum mode, std::size_t indices, std::size_t perPrimitive,
                  std::size_t perSlice) {
    const std::size_t slice = perSlice * perPrimitive;
    for (std::size_t first = 0; first < indices; first += slice) {
        if (first > 0)
            glFlush();
        const std::size_t count = std::min(slice, indices - first);
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       atOffset(first * sizeof(std::uint32_t)));
    }
}
} // namespace

bool SceneCache::update(const CTableau* sheet) {
    if (!stale && sheet == recordedSheet &&
        (!sheet || (sheet->AffContour == recordedContour && sheet->AffSurface == recordedSurface)))
        return false;
    stale = false;
    recordedSheet = sheet;
    ++recordCount;
    // The buffers in the context show the old scene: the next draw sends the new one.
    sent = false;
    pending = SceneBatches();
    held = true;
    sceneExtents = SceneExtents();
    if (!sheet)
        return true;
    recordedContour = sheet->AffContour;
    recordedSurface = sheet->AffSurface;
    sceneExtents = sheet->ScanExtents();

    // Each solid draws itself as it does for a frame; the recording is dropped as soon as
    // it has been arranged, so that a view holds one copy of its scene.
    GlRecording recording;
    for (std::int64_t r = 1; r <= sheet->NbRangees && held; ++r) {
        for (std::int64_t c = 1; c <= sheet->NbColonnes; ++c) {
            if (const CCellule* cell = sheet->borrowCell(r, c))
                cell->Draw3D(recording, recordedContour, recordedSurface);
            if (recording.vertices().size() > maxVertices) {
                held = false;
                break;
            }
        }
    }
    if (held)
        pending = batchesOf(recording);
    return true;
}

void SceneCache::send() {
    if (buffers[0] == 0)
        glGenBuffers(4, buffers);
    const auto fill = [](GLenum target, GLuint buffer, std::size_t bytes, const void* data) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(bytes), bytes ? data : nullptr,
                     GL_STATIC_DRAW);
    };
    fill(GL_ARRAY_BUFFER, buffers[0],
         pending.faceVertices.size() * sizeof(SceneBatches::FaceVertex),
         pending.faceVertices.data());
    fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], pending.triangles.size() * sizeof(std::uint32_t),
         pending.triangles.data());
    fill(GL_ARRAY_BUFFER, buffers[2],
         pending.lineVertices.size() * sizeof(SceneBatches::PlainVertex),
         pending.lineVertices.data());
    fill(GL_ELEMENT_ARRAY_BUFFER, buffers[3], pending.segments.size() * sizeof(std::uint32_t),
         pending.segments.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    triangleIndices = pending.triangles.size();
    segmentIndices = pending.segments.size();
    points = std::move(pending.points);
    pointRuns = std::move(pending.pointRuns);
    capabilities.assign(pending.capabilities.begin(), pending.capabilities.end());
    // The context holds its own copy now.
    pending = SceneBatches();
    sent = true;
}

void SceneCache::draw() {
    if (!held)
        return;
    if (!sent)
        send();
    for (const std::uint32_t capability : capabilities)
        glEnable(capability);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    if (triangleIndices > 0) {
        using V = SceneBatches::FaceVertex;
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(V), atOffset(offsetof(V, position)));
        glNormalPointer(GL_FLOAT, sizeof(V), atOffset(offsetof(V, normal)));
        glColorPointer(4, GL_FLOAT, sizeof(V), atOffset(offsetof(V, colour)));
        drawInSlices(GL_TRIANGLES, triangleIndices, 3, kTrianglesPerFlush);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    // Lines and points in the colours their solids give them.
    glDisable(GL_LIGHTING);
    using P = SceneBatches::PlainVertex;
    if (segmentIndices > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[3]);
        glVertexPointer(3, GL_FLOAT, sizeof(P), atOffset(offsetof(P, position)));
        glColorPointer(4, GL_FLOAT, sizeof(P), atOffset(offsetof(P, colour)));
        if (triangleIndices > 0)
            glFlush();
        drawInSlices(GL_LINES, segmentIndices, 2, kSegmentsPerFlush);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (!points.empty()) {
        glVertexPointer(3, GL_FLOAT, sizeof(P), &points.front().position);
        glColorPointer(4, GL_FLOAT, sizeof(P), &points.front().colour);
        for (const SceneBatches::PointRun& run : pointRuns) {
            glPointSize(run.size);
            glDrawArrays(GL_POINTS, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        }
    }
    glEnable(GL_LIGHTING);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void SceneCache::releaseGl() {
    if (buffers[0] != 0)
        glDeleteBuffers(4, buffers);
    forgetGl();
}

void SceneCache::forgetGl() {
    for (std::uint32_t& buffer : buffers)
        buffer = 0;
    // What was sent is gone with the buffers: record again to send it again.
    if (sent)
        stale = true;
    sent = false;
}
