// The forwarding sink inside a real OpenGL context (Mesa under Xvfb): the solids' calls
// reach OpenGL's state, and a face drawn through it shows from its front side only.
#include "CCelPlan.h"
#include "CCelPt.h"
#include "OpenGlSink.h"
#include "ViewSurface.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTest>
#include <memory>

namespace {
// Side in pixels of the square framebuffer; with the orthographic box set in renderPlaneZ, each
// pixel spans 20 / 64 units, and pixel (32, 32) is the middle read back.
constexpr int kSide = 64;
} // namespace

class TestOpenGlSink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pointStateReachesOpenGl();
    void faceShowsFromItsFrontOnly_data();
    void faceShowsFromItsFrontOnly();

private:
    QRgb renderPlaneZ(double turnAboutX);

    // The surface and context live for the whole test case; initTestCase makes the context current
    // on the surface once, and every slot draws in it.
    QOffscreenSurface surface;
    QOpenGLContext context;
    // Framebuffer that all drawing goes to, bound once, so the surface itself is never drawn on.
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

// The order matters: the surface takes the format the context actually got, makeCurrent needs both
// created, and the framebuffer object can only be made with a context current.
void TestOpenGlSink::initTestCase() {
    // The context the 3D view asks for.
    context.setFormat(ViewSurface::requestedFormat());
    QVERIFY2(context.create(), "no OpenGL context: run under an X server (xvfb-run)");
    surface.setFormat(context.format());
    surface.create();
    QVERIFY(context.makeCurrent(&surface));
    target = std::make_unique<QOpenGLFramebufferObject>(kSide, kSide);
    QVERIFY(target->bind());
}

void TestOpenGlSink::cleanupTestCase() {
    // The framebuffer object is released while the context is still current, since its OpenGL
    // objects belong to that context.
    target.reset();
    context.doneCurrent();
}

void TestOpenGlSink::pointStateReachesOpenGl() {
    CCelPt point;
    point.SetValNum(7, 3);
    OpenGlSink sink;
    // Smoothing starts off, so that finding it enabled afterwards shows the point's drawing turned
    // it on.
    glDisable(GL_POINT_SMOOTH);
    point.Draw3D(sink, 1, 1);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    QCOMPARE(size, 7.0f);
    QVERIFY(glIsEnabled(GL_POINT_SMOOTH));
    GLdouble colour[4] = {};
    glGetDoublev(GL_CURRENT_COLOR, colour);
    // Black with full alpha: the red, green and blue parts sum to 0.
    QCOMPARE(colour[0] + colour[1] + colour[2], 0.0);
    QCOMPARE(colour[3], 1.0);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

// Draws a new plane in Z (10 x 5) seen from +Z, with back faces culled, and returns the
// colour at the middle of the picture.
QRgb TestOpenGlSink::renderPlaneZ(double turnAboutX) {
    glViewport(0, 0, kSide, kSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    // With lighting and depth tests off, only culling decides whether the face shows, and its
    // colour reaches the pixel unshaded.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Cleared to pure blue, so a culled face leaves exactly qRgb(0, 0, 255) at the middle.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    CCelPlanZ plane;
    // Each value takes its default text first; value 3 is then the turn about X.
    for (int i = 0; i < 8; ++i)
        plane.SetValNum(plane.Text[i].toDouble(), i);
    plane.SetValNum(turnAboutX, 3);
    OpenGlSink sink;
    plane.Draw3D(sink, 0, 1);
    // Drawing must finish before the framebuffer is read back into an image.
    glFinish();
    return target->toImage().pixel(kSide / 2, kSide / 2);
}

void TestOpenGlSink::faceShowsFromItsFrontOnly_data() {
    QTest::addColumn<double>("turnAboutX");
    QTest::addColumn<bool>("faceShows");
    QTest::newRow("front towards the viewer") << 0.0 << true;
    QTest::newRow("turned away") << 180.0 << false;
}

void TestOpenGlSink::faceShowsFromItsFrontOnly() {
    QFETCH(double, turnAboutX);
    QFETCH(bool, faceShows);
    const QRgb middle = renderPlaneZ(turnAboutX);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    // The yellow channels round to 0.98 * 255 = 249.9 -> 250, 0.97 * 255 = 247.35 -> 247 and 0.72
    // * 255 = 183.6 -> 184, each within one level.
    if (faceShows) {
        // The cell's pale yellow (0.98, 0.97, 0.72).
        QVERIFY2(qAbs(qRed(middle) - 250) <= 1 && qAbs(qGreen(middle) - 247) <= 1 &&
                     qAbs(qBlue(middle) - 184) <= 1,
                 qPrintable(QString::number(middle, 16)));
        GLdouble normal[3] = {};
        glGetDoublev(GL_CURRENT_NORMAL, normal);
        // Normal (0, 0, 1): the face's front points at the viewer on +Z.
        QCOMPARE(normal[2], 1.0);
    } else {
        QCOMPARE(middle, qRgb(0, 0, 255));
    }
}

QTEST_MAIN(TestOpenGlSink)
#include "tst_opengl_sink.moc"
