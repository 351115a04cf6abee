/*
 * Draws a sheet's scene into an offscreen pixel buffer and reads it back as an image. draw checks
 * the size, makes an OffscreenContext that stays current until it returns, sets the context and
 * projection through sceneframe, then draws one frame either from a SceneCache or cell by cell
 * through a FlushingSink over OpenGL. After glFinish the pixels are read and flipped so the top
 * row comes first. The cache's buffers are freed while the context is still current, before the
 * context is torn down on return.
 */
#include "ScenePicture.h"

#include "ForwardingSink.h"
#include "OpenGlSink.h"
#include "SceneCache.h"
#include "SceneFrame.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <vector>

namespace scenepicture {

namespace {

// One offscreen context with a pixel buffer of the picture's size, current for its life.
class OffscreenContext {
public:
    // On a failing step it sets problem and returns; initialised and current record how far it
    // got, and the handles stay at their "no" values until made, so the destructor undoes only
    // what exists.
    OffscreenContext(int width, int height) {
        // An extension entry point, looked up at run time: null when the EGL library does not
        // offer it.
        const auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!platformDisplay) {
            problem = QStringLiteral("EGL has no platform displays");
            return;
        }
        // The surfaceless platform needs no X server and no GPU: Mesa renders with llvmpipe.
        display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
            problem = QStringLiteral("no EGL display");
            return;
        }
        // Set before eglBindAPI, so the display is terminated even when a later step fails.
        initialised = true;
        if (!eglBindAPI(EGL_OPENGL_API)) {
            problem = QStringLiteral("EGL offers no desktop OpenGL");
            return;
        }
        // Key and value pairs ended by EGL_NONE: a pixel buffer usable by desktop OpenGL, 8 bits
        // per colour and a 24-bit depth buffer, as the view surface asks for.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_DEPTH_SIZE,
                                           24,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // Only the first match is taken; the call can succeed with found at 0, meaning nothing
        // matched.
        if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found < 1) {
            problem = QStringLiteral("no EGL configuration with a 24-bit depth buffer");
            return;
        }
        // No version asked: Mesa gives its compatibility profile, the fixed-function
        // pipeline the view draws with.
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
        // Context and surface are checked together; whichever of them was made is still destroyed
        // by the destructor.
        if (context == EGL_NO_CONTEXT || surface == EGL_NO_SURFACE ||
            !eglMakeCurrent(display, surface, surface, context)) {
            problem = QStringLiteral("no offscreen OpenGL context of %1 x %2 pixels")
                          .arg(width)
                          .arg(height);
            return;
        }
        current = true;
    }
    // Undoes in reverse order of making: released, then surface, context and display.
    ~OffscreenContext() {
        if (current)
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(display, context);
        if (initialised)
            eglTerminate(display);
    }
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool isCurrent() const { return current; }
    QString problem;

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    bool initialised = false;
    bool current = false;
};

// Forwards to OpenGL, handing the rasteriser its work every few primitives: Mesa's
// software rasteriser otherwise keeps a whole large scene's triangles binned at once,
// which costs a headless export tens of megabytes for nothing.
class FlushingSink final : public ForwardingSink {
public:
    using ForwardingSink::ForwardingSink;
    // Counts finished primitives; the 16th, 32nd and so on end with a flush.
    void glEnd() override {
        to.glEnd();
        if (++primitives % kPrimitivesPerFlush == 0)
            glFlush();
    }

private:
    static constexpr long kPrimitivesPerFlush = 16;
    long primitives = 0;
};

// The pixel buffer, top row first as an image has it (OpenGL reads from the bottom).
QImage readPicture(int width, int height) {
    // Four bytes per pixel; 800 x 600 takes 1,920,000 bytes, worked out in size_t.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows packed with no padding, so each is exactly rowBytes long.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    QImage picture(width, height, QImage::Format_RGBX8888);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Image row y comes from buffer row height - 1 - y: with height 600, row 0 from row 599.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - y), rowBytes,
                    picture.scanLine(y));
    return picture;
}

} // namespace

QImage draw(const CTableau& sheet, QSize size, QString& error, Drawing drawing) {
    // MaxSide bounds the pixel buffer before any context is made.
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxSide ||
        size.height() > MaxSide) {
        error = QStringLiteral("a picture is 1 to %1 pixels a side").arg(MaxSide);
        return QImage();
    }
    // Must be current before the first OpenGL call below, and outlives the cache declared after
    // it.
    OffscreenContext offscreen(size.width(), size.height());
    if (!offscreen.isCurrent()) {
        error = offscreen.problem;
        return QImage();
    }
    sceneframe::openContext();
    sceneframe::setViewport(size.width(), size.height());
    SceneCache cache;
    // Recording needs no context; the arrays are sent at the first draw.
    if (drawing == Drawing::FromTheCache)
        cache.update(&sheet);
    // A scene too large for the cache is drawn from the sheet, as an export would.
    if (drawing == Drawing::FromTheCache && cache.holdsScene()) {
        sceneframe::drawFrame(cache, sceneframe::openingRotation(), PanZoom());
    } else {
        OpenGlSink openGl;
        FlushingSink sink(openGl);
        sceneframe::drawFrame(&sheet, sceneframe::openingRotation(), PanZoom(), sink);
    }
    // Waits for all drawing, flushed or not, before the pixels are read.
    glFinish();
    QImage picture = readPicture(size.width(), size.height());
    // The buffers live in the offscreen context, which is destroyed when draw returns.
    cache.releaseGl();
    return picture;
}

} // namespace scenepicture
