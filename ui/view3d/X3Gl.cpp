/*
 * Issues the fixed-function OpenGL calls: rendering state that stays in the context until changed,
 * a viewport and projection, one light and the scene rotation. X3_SetPerspective resets the
 * model-view matrix, so the light and the rotation are loaded after it.
 */
#include "X3Gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

void X3_Initialize() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    // With this blend, a colour of alpha 0.25 adds a quarter of itself to three quarters of what
    // is already drawn.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
}

void X3_SetPerspective(int pixelWidth, int pixelHeight, double fovy, double zNear, double zFar) {
    glViewport(0, 0, pixelWidth, pixelHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A surface of no height (a window shrunk to its title) gives no finite aspect: keep 1
    // rather than hand GLU an infinite one.
    const double aspect =
        pixelHeight > 0 ? static_cast<double>(pixelWidth) / static_cast<double>(pixelHeight) : 1.0;
    gluPerspective(fovy, aspect, zNear, zFar);
    // Back to model-view, so that later glRotated and glLightfv calls act on it and not on the
    // projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void X3_EnableLight(std::int64_t light, const X3Light& x3light) {
    // `light` holds an OpenGL light name such as GL_LIGHT0, narrowed back to the enum type.
    const auto name = static_cast<GLenum>(light);
    const X3MemoryBlock position = x3light.Position.GetMemoryBlock();
    const X3MemoryBlock ambient = x3light.Ambient.GetMemoryBlock();
    const X3MemoryBlock diffuse = x3light.Diffuse.GetMemoryBlock();
    const X3MemoryBlock specular = x3light.Specular.GetMemoryBlock();
    // The fourth float is 0, so the light is directional. Loaded before X3_SetRotation, it stays
    // fixed to the eye; loaded after, it turns with the scene.
    glLightfv(name, GL_POSITION, position.data());
    glLightfv(name, GL_AMBIENT, ambient.data());
    glLightfv(name, GL_DIFFUSE, diffuse.data());
    glLightfv(name, GL_SPECULAR, specular.data());
    glEnable(name);
}

void X3_SetRotation(const X3Quaternion& rotation) {
    const X3AngleAxis turn = rotationForGl(rotation);
    glRotated(turn.angle, turn.x, turn.y, turn.z);
}
