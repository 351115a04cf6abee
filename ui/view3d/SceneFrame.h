// How a 3D view draws its sheet, with no window around it: the fixed state of its context,
// its projection, the turn it opens with, and one frame. The 3D view's surface and the
// headless picture export both draw through these, so they show the same scene.
#pragma once

#include "ViewSteps.h"
#include "X3Core.h"

class CTableau;
class GlSink;
class SceneCache;

namespace sceneframe {

// Depth test, culling, lighting with one light from the viewer, blending, and faces pushed
// back a little in depth: what a new context gets once, before its first frame.
void openContext();

// The viewport over the whole surface, in device pixels, and the view's perspective.
void setViewport(int pixelWidth, int pixelHeight);

// The turn a new view shows its scene with: tilted 20 degrees about X.
X3Quaternion openingRotation();

// Where a frame of that surface puts a scene of those extents, before the pan and zoom
// vector: the framing of a new view, whatever the scene's turn now.
SceneFraming framingFor(const SceneExtents& extents, int pixelWidth, int pixelHeight);

// Clears to white and draws every solid of the sheet (none without a sheet), framed on the
// extents of the solids, turned by the rotation and shifted by the pan and zoom vector.
// Each cell is asked for its drawing, which goes to the sink; faces are lit, lines and
// points are drawn in the colour they are given.
void drawFrame(const CTableau* sheet, const X3Quaternion& rotation, const PanZoom& pan,
               GlSink& sink);

// The same frame drawn from what the cache kept of the sheet, asking no cell: the cache
// must have been brought up to date with the sheet (SceneCache::update) and is sent to
// OpenGL if it has not been yet.
void drawFrame(SceneCache& cache, const X3Quaternion& rotation, const PanZoom& pan);

} // namespace sceneframe
