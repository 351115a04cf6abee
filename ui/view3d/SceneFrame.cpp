#include "SceneFrame.h"

#include "CCellule.h"
#include "CTableau.h"
#include "X3Gl.h"

#include <GL/gl.h>

namespace sceneframe {

namespace {
constexpr double kFieldOfView = 60;
constexpr double kNearPlane = 1;
constexpr double kFarPlane = 1000000;
constexpr double kOpeningTilt = 20;
} // namespace

void openContext() {
    X3_Initialize();
    const X3Light light(0, 0, 1);
    X3_EnableLight(GL_LIGHT0, light);
}

void setViewport(int pixelWidth, int pixelHeight) {
    X3_SetPerspective(pixelWidth, pixelHeight, kFieldOfView, kNearPlane, kFarPlane);
}

X3Quaternion openingRotation() {
    X3Quaternion rotation;
    rotation.Pitch(kOpeningTilt);
    return rotation;
}

void drawFrame(const CTableau* sheet, const X3Quaternion& rotation, const PanZoom& pan,
               GlSink& sink) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The pan and zoom translation is held by the caller rather than left in the
    // model-view matrix between frames, so nothing else that touches the context can lose
    // it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(pan.x, pan.y, pan.z);
    glPushMatrix();
    if (sheet) {
        const SceneFraming framing = frameScene(sheet->ScanMinMax());
        glTranslatef(toFloat(framing.f), toFloat(framing.g), toFloat(framing.h));
        glPushMatrix();
        X3_SetRotation(rotation);
        for (std::int64_t r = 1; r <= sheet->NbRangees; ++r) {
            for (std::int64_t c = 1; c <= sheet->NbColonnes; ++c) {
                if (const auto cell = sheet->cell(r, c))
                    cell->Draw3D(sink, sheet->AffContour, sheet->AffSurface);
            }
        }
        glPopMatrix();
    }
    glPopMatrix();
}

} // namespace sceneframe
