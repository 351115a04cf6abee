// The OpenGL routines of the view's support layer in a real context (Mesa under Xvfb): the
// state X3_Initialize leaves, the projection and viewport of X3_SetPerspective, the light
// of X3_EnableLight and the matrix of X3_SetRotation.
#include "ViewSurface.h"
#include "X3Core.h"
#include "X3Gl.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <array>
#include <cmath>

using Matrix4 = std::array<double, 16>; // column-major, as OpenGL returns it
// Registers X3Quaternion with Qt's metatype system so rotation_data can put it in a data column
// and QFETCH can read it back out.
Q_DECLARE_METATYPE(X3Quaternion)

namespace {
// Reads a 4x4 matrix such as GL_MODELVIEW_MATRIX or GL_PROJECTION_MATRIX from the context made
// current in initTestCase.
Matrix4 current(GLenum which) {
    Matrix4 m{};
    glGetDoublev(which, m.data());
    return m;
}

Matrix4 identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The column-major matrix of a turn about X by a, then about Y by b, built from angles.
Matrix4 turnXThenY(double aboutX, double aboutY) {
    // cos and sin take radians, so degrees are converted first: 90 becomes pi/2.
    const double a = aboutX * M_PI / 180, b = aboutY * M_PI / 180;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // Rx(a) x Ry(b), rows: [cb, 0, sb], [sa sb, ca, -sa cb], [-ca sb, sa, ca cb].
    const double r[3][3] = {{cb, 0, sb}, {sa * sb, ca, -sa * cb}, {-ca * sb, sa, ca * cb}};
    // Starting from identity keeps the fourth row and column at 0 0 0 1, so only the 3x3 block is
    // written and the translation stays zero.
    Matrix4 m = identity();
    // In column-major storage, element (row, column) sits at 4*column+row. For example, r[0][2],
    // which is sin b, lands at index 8.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[4 * column + row] = r[row][column];
    return m;
}

// Written as !(difference <= tolerance) so that a NaN in either matrix fails the check; the row
// with W just past 1 depends on this. A tolerance of 0 demands exact equality.
bool near(const Matrix4& a, const Matrix4& b, double tolerance) {
    for (int i = 0; i < 16; ++i)
        if (!(std::abs(a[i] - b[i]) <= tolerance))
            return false;
    return true;
}

// Prints all 16 values in storage order with nine significant digits, for the QVERIFY2 failure
// messages.
QString describe(const Matrix4& m) {
    QStringList values;
    for (double v : m)
        values << QString::number(v, 'g', 9);
    return values.join(QLatin1Char(' '));
}

// Reads a four-component parameter of GL_LIGHT0. GL_POSITION comes back as it was stored, already
// in eye coordinates.
std::array<float, 4> lightValue(GLenum parameter) {
    std::array<float, 4> value{};
    glGetLightfv(GL_LIGHT0, parameter, value.data());
    return value;
}
} // namespace

// Every slot runs in the one context made current in initTestCase. init runs before each test
// function and before each of its data rows.
class TestX3Gl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void initializeSetsTheFixedState();
    void perspective_data();
    void perspective();
    void lightShinesFromWhereTheModelViewPutsIt_data();
    void lightShinesFromWhereTheModelViewPutsIt();
    void rotation_data();
    void rotation();

private:
    // The surface and context live for the whole test case; cleanupTestCase only releases the
    // context.
    QOffscreenSurface surface;
    QOpenGLContext context;
};

void TestX3Gl::initTestCase() {
    // The context the 3D view asks for.
    context.setFormat(ViewSurface::requestedFormat());
    // create fails when no display is reachable, and the message then points at xvfb-run.
    QVERIFY2(context.create(), "no OpenGL context: run under an X server (xvfb-run)");
    // The surface takes the format the context actually got, which can differ from the one
    // requested, so that makeCurrent can pair the two.
    surface.setFormat(context.format());
    surface.create();
    QVERIFY(context.makeCurrent(&surface));
}

void TestX3Gl::cleanupTestCase() {
    context.doneCurrent();
}

// Resets the model-view matrix so that translations and rotations from an earlier row never pile
// up.
void TestX3Gl::init() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void TestX3Gl::initializeSetsTheFixedState() {
    // Each capability and mode is first set to the opposite of what is expected, so every check
    // below can pass only if X3_Initialize set it.
    for (GLenum capability :
         {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_COLOR_MATERIAL, GL_BLEND, GL_TEXTURE_2D})
        glDisable(capability);
    glDepthMask(GL_FALSE);
    glCullFace(GL_FRONT);

    X3_Initialize();

    for (GLenum capability :
         {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_COLOR_MATERIAL, GL_BLEND, GL_TEXTURE_2D})
        QVERIFY2(glIsEnabled(capability), qPrintable(QString::number(capability, 16)));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    QCOMPARE(depthWrites, GLboolean(GL_TRUE));
    GLint value = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    QCOMPARE(value, GL_BACK);
    glGetIntegerv(GL_FRONT_FACE, &value);
    QCOMPARE(value, GL_CCW);
    glGetIntegerv(GL_BLEND_SRC, &value);
    QCOMPARE(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    QCOMPARE(value, GL_ONE_MINUS_SRC_ALPHA);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void TestX3Gl::perspective_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("aspect");
    // 439/374 is about 1.1738. An integer division would give 1, and expected[0] would then be off
    // by far more than 1e-6.
    QTest::newRow("439 x 374: the aspect in double precision, not 1")
        << 439 << 374 << 439.0 / 374.0;
    QTest::newRow("800 x 600") << 800 << 600 << 800.0 / 600.0;
    QTest::newRow("taller than wide") << 200 << 500 << 0.4;
    // With a height of 0, the expected aspect is 1, so expected[0] equals f.
    QTest::newRow("no height: aspect 1 rather than infinite") << 300 << 0 << 1.0;
}

void TestX3Gl::perspective() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, aspect);
    // Whatever was on the model-view matrix (a pan, a zoom) is discarded.
    glMatrixMode(GL_MODELVIEW);
    // A nonzero translation, so the identity check below shows that X3_SetPerspective reset the
    // model-view matrix.
    glTranslatef(3, 4, -5);

    X3_SetPerspective(width, height, 60, 1, 1000000);

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    QCOMPARE(mode, GL_MODELVIEW);
    QVERIFY(near(current(GL_MODELVIEW_MATRIX), identity(), 0));
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    QCOMPARE(viewport, (std::array<GLint, 4>{0, 0, width, height}));

    // gluPerspective's matrix, written out.
    const double f = 1 / std::tan(30 * M_PI / 180);
    const double zNear = 1, zFar = 1000000;
    Matrix4 expected{};
    expected[0] = f / aspect;
    expected[5] = f;
    // With near 1 and far 1000000, this gives about -1.000002, and expected[14] is
    // 2000000/-999999, about -2.000002.
    expected[10] = (zFar + zNear) / (zNear - zFar);
    // Index 11 is row 3, column 2: the -1 that copies -z into w.
    expected[11] = -1;
    expected[14] = 2 * zFar * zNear / (zNear - zFar);
    const Matrix4 projection = current(GL_PROJECTION_MATRIX);
    QVERIFY2(near(projection, expected, 1e-6), qPrintable(describe(projection)));
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void TestX3Gl::lightShinesFromWhereTheModelViewPutsIt_data() {
    QTest::addColumn<double>("turnAboutY");
    QTest::addColumn<std::array<float, 4>>("position");
    // Both expected positions have w 0, a direction. A turn of 90° about Y takes (0,0,1) to (sin
    // 90°, 0, cos 90°) = (1,0,0).
    QTest::newRow("identity: from the viewer's side") << 0.0 << std::array<float, 4>{0, 0, 1, 0};
    QTest::newRow("turned 90 about Y: from +X") << 90.0 << std::array<float, 4>{1, 0, 0, 0};
}

void TestX3Gl::lightShinesFromWhereTheModelViewPutsIt() {
    QFETCH(double, turnAboutY);
    using Position = std::array<float, 4>;
    QFETCH(Position, position);
    // Disabling the light first means the isEnabled check can pass only if X3_EnableLight turned
    // it on.
    glDisable(GL_LIGHT0);
    // Because init loaded identity, the model-view matrix holds only this turn when the light's
    // position is stored.
    glRotated(turnAboutY, 0, 1, 0);

    X3_EnableLight(GL_LIGHT0, X3Light(0, 0, 1));

    QVERIFY(glIsEnabled(GL_LIGHT0));
    const Position stored = lightValue(GL_POSITION); // in eye coordinates
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(stored[i] - position[i]) < 1e-6f, qPrintable(QString::number(stored[i])));
    QCOMPARE(lightValue(GL_AMBIENT), (std::array<float, 4>{0, 0, 0, 1}));
    QCOMPARE(lightValue(GL_DIFFUSE), (std::array<float, 4>{1, 1, 1, 1}));
    QCOMPARE(lightValue(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void TestX3Gl::rotation_data() {
    QTest::addColumn<X3Quaternion>("rotation");
    QTest::addColumn<double>("aboutX");
    QTest::addColumn<double>("aboutY");
    X3Quaternion pitched;
    // Each row pairs a quaternion with the angles the test expects it to match: Pitch(20) with 20
    // about X, and then Yaw(30) with a further 30 about Y.
    pitched.Pitch(20);
    X3Quaternion pitchedThenYawed = pitched;
    pitchedThenYawed.Yaw(30);
    QTest::newRow("identity leaves the matrix as it was") << X3Quaternion() << 0.0 << 0.0;
    QTest::newRow("the opening tilt: 20 about X") << pitched << 20.0 << 0.0;
    QTest::newRow("rotYplus after the tilt: about the tilted axis")
        << pitchedThenYawed << 20.0 << 30.0;
    // W is just above 1; the matrix must still come out as identity, and near rejects any NaN.
    QTest::newRow("W rounded past 1: no NaN")
        << X3Quaternion(1.0000000000000002, 0, 0, 0) << 0.0 << 0.0;
}

// The rotation multiplies what is on the matrix: a translation stays in front of it.
void TestX3Gl::rotation() {
    QFETCH(X3Quaternion, rotation);
    QFETCH(double, aboutX);
    QFETCH(double, aboutY);
    // glTranslated multiplies the current matrix on the right; the rotation then multiplies onto
    // that, so the 3x3 block is the rotation alone and indices 12 to 14 keep (1, 2, -3).
    glTranslated(1, 2, -3);
    X3_SetRotation(rotation);

    Matrix4 expected = turnXThenY(aboutX, aboutY);
    expected[12] = 1;
    expected[13] = 2;
    expected[14] = -3;
    const Matrix4 got = current(GL_MODELVIEW_MATRIX);
    QVERIFY2(near(got, expected, 1e-6), qPrintable(describe(got)));
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));

    // The framing turns points without OpenGL: the same place as the matrix takes them.
    for (const X3Vector& point :
         {X3Vector(1, 0, 0), X3Vector(0, 1, 0), X3Vector(0, 0, 1), X3Vector(-3.5, 20, 7)}) {
        const X3Vector turned = X3_Turn(rotation, point);
        for (int row = 0; row < 3; ++row) {
            // Row `row` of M times (x, y, z, 1), using column-major indices; the translation at
            // 12+row is included.
            const double byMatrix = got[row] * point.X + got[4 + row] * point.Y +
                                    got[8 + row] * point.Z + got[12 + row];
            // X3_Turn only turns the point, so the translation (1, 2, -3) is added to it before
            // comparing.
            const double byTurn = (row == 0   ? turned.X
                                   : row == 1 ? turned.Y
                                              : turned.Z) +
                                  expected[12 + row];
            QVERIFY2(
                std::abs(byMatrix - byTurn) < 1e-5,
                qPrintable(
                    QStringLiteral("%1 by the matrix, %2 by X3_Turn").arg(byMatrix).arg(byTurn)));
        }
    }
}

// Creates the application object that QOffscreenSurface needs and runs each private slot, feeding
// it the rows from its _data function.
QTEST_MAIN(TestX3Gl)
#include "tst_x3_gl.moc"
