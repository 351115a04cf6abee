#include "SceneFrame.h"

#include "CCellule.h"
#include "CTableau.h"
#include "ForwardingSink.h"
#include "GlSink.h"
#include "SceneCache.h"
#include "X3Gl.h"

#include <GL/gl.h>

namespace sceneframe {

namespace {
constexpr double kOpeningTilt = 20;
// Faces go back by one unit of depth resolution plus as much as their slope takes, so that
// an outline drawn along a face's edge wins the depth test against it however steeply the
// face is seen. Lines are not offset: they stay where the solid put them.
constexpr float kFaceOffsetFactor = 1.0f;
constexpr float kFaceOffsetUnits = 1.0f;

// Switches lighting off for lines and points and back on for faces as each primitive
// begins: an outline keeps the colour its solid gives it rather than a shade of whatever
// normal happened to be current. Leaves lighting on.
class LightFacesOnly final : public ForwardingSink {
public:
    explicit LightFacesOnly(GlSink& to) : ForwardingSink(to) {}
    ~LightFacesOnly() override {
        if (!lit)
            ::glEnable(GL_LIGHTING);
    }

    void glBegin(gl::Enum mode) override {
        const bool face = gl::isFace(mode);
        if (face != lit) {
            if (face)
                ::glEnable(GL_LIGHTING);
            else
                ::glDisable(GL_LIGHTING);
            lit = face;
        }
        to.glBegin(mode);
    }

private:
    bool lit = true;
};

struct Viewport {
    int width = 0;
    int height = 0;
};

Viewport currentViewport() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

// Clears, sets the projection for the framing and leaves the model-view matrix turned and
// shifted, pushed twice, for the solids.
void beginFrame(const SceneExtents& extents, const X3Quaternion& rotation, const PanZoom& pan) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Viewport viewport = currentViewport();
    const SceneFraming framing = framingFor(extents, viewport.width, viewport.height);
    // The far plane reaches a fitted scene however large; everything else keeps the
    // projection every view has.
    X3_SetPerspective(viewport.width, viewport.height, camera::fieldOfView, camera::nearPlane,
                      framing.farPlane);
    // The pan and zoom translation is held by the caller rather than left in the
    // model-view matrix between frames, so nothing else that touches the context can lose
    // it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(pan.x, pan.y, pan.z);
    glPushMatrix();
    glTranslatef(toFloat(framing.f), toFloat(framing.g), toFloat(framing.h));
    glPushMatrix();
    X3_SetRotation(rotation);
}

void endFrame() {
    glPopMatrix();
    glPopMatrix();
}
} // namespace

void openContext() {
    X3_Initialize();
    const X3Light light(0, 0, 1);
    X3_EnableLight(GL_LIGHT0, light);
    glPolygonOffset(kFaceOffsetFactor, kFaceOffsetUnits);
    glEnable(GL_POLYGON_OFFSET_FILL);
}

void setViewport(int pixelWidth, int pixelHeight) {
    X3_SetPerspective(pixelWidth, pixelHeight, camera::fieldOfView, camera::nearPlane,
                      camera::farPlane);
}

X3Quaternion openingRotation() {
    X3Quaternion rotation;
    rotation.Pitch(kOpeningTilt);
    return rotation;
}

SceneFraming framingFor(const SceneExtents& extents, int pixelWidth, int pixelHeight) {
    // As the projection takes it: a surface of no height is given the aspect 1.
    const double aspect = pixelHeight > 0 ? double(pixelWidth) / double(pixelHeight) : 1.0;
    return frameScene(extents, openingRotation(), aspect);
}

void drawFrame(const CTableau* sheet, const X3Quaternion& rotation, const PanZoom& pan,
               GlSink& sink) {
    beginFrame(sheet ? sheet->ScanExtents() : SceneExtents(), rotation, pan);
    if (sheet) {
        LightFacesOnly lighting(sink);
        for (std::int64_t r = 1; r <= sheet->NbRangees; ++r) {
            for (std::int64_t c = 1; c <= sheet->NbColonnes; ++c) {
                if (const CCellule* cell = sheet->borrowCell(r, c))
                    cell->Draw3D(lighting, sheet->AffContour, sheet->AffSurface);
            }
        }
    }
    endFrame();
}

void drawFrame(SceneCache& cache, const X3Quaternion& rotation, const PanZoom& pan) {
    beginFrame(cache.extents(), rotation, pan);
    cache.draw();
    endFrame();
}

} // namespace sceneframe
