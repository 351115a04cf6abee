// A recorded drawing rearranged for drawing in a few calls: every face as triangles in one
// indexed array, every outline and line as segments in another, the points in runs of one
// size. Plain data, no OpenGL: the scene cache sends it to the context.
//
// Each vertex keeps what it was recorded with: its position as OpenGL would hold it (single
// precision), and the colour and normal current when it was sent. Faces are cut into
// triangles the way Mesa cuts the primitive itself (a quad's last vertex closes both of its
// triangles, a polygon fans from its first vertex), so that colours and shading spread over
// a face as they do when it is drawn directly. Primitives keep their recorded order within
// each array.
#pragma once

#include "GlSink.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GlRecording;

struct SceneBatches {
    struct FaceVertex {
        float position[3];
        float normal[3];
        float colour[4];
    };
    struct PlainVertex {
        float position[3];
        float colour[4];
    };
    // Consecutive points drawn with the same size; before any size was set, OpenGL's
    // initial size, 1.
    struct PointRun {
        std::uint32_t first;
        std::uint32_t count;
        float size;
    };

    std::vector<FaceVertex> faceVertices;
    std::vector<std::uint32_t> triangles; // three indices into faceVertices per triangle
    std::vector<PlainVertex> lineVertices;
    std::vector<std::uint32_t> segments; // two indices into lineVertices per segment
    std::vector<PlainVertex> points;
    std::vector<PointRun> pointRuns;
    // What the drawing switched on (points' smoothing): on for the whole scene.
    std::vector<gl::Enum> capabilities;

    bool empty() const { return triangles.empty() && segments.empty() && points.empty(); }
};

// The batches of a recording. Primitives OpenGL would draw nothing for (a quad of three
// vertices, a line of one) add nothing; modes the solids never use are left out.
SceneBatches batchesOf(const GlRecording& recording);
