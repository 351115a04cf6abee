// The 3D view's framing and its shift and zoom steps as plain arithmetic: where a frame puts
// the scene and how far each button and wheel notch moves it.
#include "ViewSteps.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(ValeursMinMax)
Q_DECLARE_METATYPE(PanButton)
Q_DECLARE_METATYPE(PanStep)

namespace {
// 1 / tan(30 degrees): the distance that fits an extent into the 60-degree field.
const double kCotangent30 = 1.0 / std::tan(0.5235987756666667);
const double kTan30 = std::tan(M_PI / 6);

ValeursMinMax box(double x0, double x1, double y0, double y1, double z0, double z1) {
    return {x0, x1, y0, y1, z0, z1};
}

// What a sheet whose solids fill the box gives: the same box widened from the origin.
SceneExtents extentsOf(const ValeursMinMax& solids) {
    SceneExtents extents;
    extents.anySolid = true;
    extents.solids = solids;
    extents.fromOrigin = {std::min(0.0, solids.xMin), std::max(0.0, solids.xMax),
                          std::min(0.0, solids.yMin), std::max(0.0, solids.yMax),
                          std::min(0.0, solids.zMin), std::max(0.0, solids.zMax)};
    return extents;
}

X3Quaternion openingTilt() {
    X3Quaternion q;
    q.Pitch(20);
    return q;
}

// Where a framing puts the corners of the box in a picture of that aspect, worked out
// as OpenGL would: turned, shifted, then divided by the depth. Inside the picture is -1 .. 1
// on both axes; share is the largest of those over the corners, nearest the smallest depth.
struct Placement {
    double share = 0.0;
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = 0.0;
};
Placement place(const ValeursMinMax& b, const SceneFraming& framing, double aspect) {
    Placement placement;
    for (double x : {b.xMin, b.xMax})
        for (double y : {b.yMin, b.yMax})
            for (double z : {b.zMin, b.zMax}) {
                const X3Vector t = X3_Turn(openingTilt(), X3Vector(x, y, z));
                const double depth = -(t.Z + framing.h);
                placement.nearest = std::min(placement.nearest, depth);
                placement.farthest = std::max(placement.farthest, depth);
                placement.share = std::max({placement.share,
                                            std::abs(t.X + framing.f) / (depth * kTan30 * aspect),
                                            std::abs(t.Y + framing.g) / (depth * kTan30)});
            }
    return placement;
}

// The framing views first opened with, written out again here: centred on X and Y of the
// bounds from the origin, the X extent when the X shift is the larger, else the Y extent.
SceneFraming firstFraming(const ValeursMinMax& b) {
    SceneFraming framing;
    framing.f = -(b.xMin + b.xMax) / 2;
    framing.g = -(b.yMin + b.yMax) / 2;
    framing.h = -(framing.f > framing.g ? b.xMax - b.xMin : b.yMax - b.yMin) * kCotangent30;
    return framing;
}
} // namespace

class TestViewSteps : public QObject {
    Q_OBJECT
private slots:
    void noSolidIsNotShifted();
    void firstFramingKeptWhereItShowsEverything_data();
    void firstFramingKeptWhereItShowsEverything();
    void scenesTheFirstFramingLosesAreFitted_data();
    void scenesTheFirstFramingLosesAreFitted();
    void shiftsTooLargeForSinglePrecisionAreNotGiven();
    void buttonSteps_data();
    void buttonSteps();
    void wheelSteps_data();
    void wheelSteps();
    void panAddsUpInSinglePrecision();
    void stepsThatWouldNotBeFiniteAreNotTaken_data();
    void stepsThatWouldNotBeFiniteAreNotTaken();
};

void TestViewSteps::noSolidIsNotShifted() {
    const SceneFraming framing = frameScene(SceneExtents(), openingTilt(), 4.0 / 3.0);
    QCOMPARE(framing.f, 0.0);
    QCOMPARE(framing.g, 0.0);
    QCOMPARE(framing.h, 0.0);
    QCOMPARE(framing.farPlane, camera::farPlane);
}

void TestViewSteps::firstFramingKeptWhereItShowsEverything_data() {
    QTest::addColumn<ValeursMinMax>("solids");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("extent");

    QTest::newRow("new box at the origin: f = g, so the Y extent")
        << box(-5, 5, -5, 5, -5, 5) << 4.0 / 3.0 << 0.0 << 0.0 << 10.0;
    QTest::newRow("the same in a square picture")
        << box(-5, 5, -5, 5, -5, 5) << 1.0 << 0.0 << 0.0 << 10.0;
    // The X extent, although the Y extent is larger: still everything in view.
    QTest::newRow("centred at X = -5, f = 5 > g = 0: the X extent")
        << box(-10, 0, -6, 6, -1, 1) << 4.0 / 3.0 << 5.0 << 0.0 << 10.0;
    QTest::newRow("f equal to g: the Y extent")
        << box(-3, 1, -7, 5, 0, 0) << 4.0 / 3.0 << 1.0 << 1.0 << 12.0;
    // Solids that leave the origin out are still centred on the bounds from the origin.
    QTest::newRow("a box beside the origin, off-centre but whole")
        << box(15, 25, 15, 25, -5, 5) << 4.0 / 3.0 << -12.5 << -12.5 << 25.0;
    QTest::newRow("a lone point left of the origin, off-centre but in view")
        << box(-10, -10, 0, 0, 0, 0) << 4.0 / 3.0 << 5.0 << 0.0 << 10.0;
    QTest::newRow("a short line far out, small but in view")
        << box(1000, 1000.5, -2000, -2000, 500, 500) << 4.0 / 3.0 << -500.25 << 1000.0 << 2000.0;
    QTest::newRow("a plane far behind the origin, in view")
        << box(-300, -290, 45, 55, -900, -890) << 4.0 / 3.0 << 150.0 << -27.5 << 300.0;
}

void TestViewSteps::firstFramingKeptWhereItShowsEverything() {
    QFETCH(ValeursMinMax, solids);
    QFETCH(double, aspect);
    QFETCH(double, f);
    QFETCH(double, g);
    QFETCH(double, extent);
    const SceneFraming framing = frameScene(extentsOf(solids), openingTilt(), aspect);
    QCOMPARE(framing.f, f);
    QCOMPARE(framing.g, g);
    // Pushed back by 1.732... times the chosen extent.
    QVERIFY2(std::abs(framing.h - (-extent * kCotangent30)) <= 1e-12 * std::max(1.0, extent),
             qPrintable(QString::number(framing.h, 'g', 17)));
    QCOMPARE(framing.farPlane, camera::farPlane);
    QVERIFY(place(solids, framing, aspect).share <= 1.0);
}

void TestViewSteps::scenesTheFirstFramingLosesAreFitted_data() {
    QTest::addColumn<ValeursMinMax>("solids");
    QTest::addColumn<double>("aspect");

    // Framed by its Y extent, the smaller: cut off at both sides.
    QTest::newRow("a 20 x 10 x 5 box at the origin and a cylinder at X = 30")
        << box(-10, 35, -10, 10, -10, 10) << 4.0 / 3.0;
    QTest::newRow("centred at X = +5, f = -5 < g = 0: the Y extent crops X")
        << box(0, 10, -1, 1, 0, 0) << 4.0 / 3.0;
    QTest::newRow("a lone point at (1, 2, 3): behind the eye")
        << box(1, 1, 2, 2, 3, 3) << 4.0 / 3.0;
    QTest::newRow("a lone point at the origin: at the eye") << box(0, 0, 0, 0, 0, 0) << 4.0 / 3.0;
    QTest::newRow("a line of length 0 at (-4, 5, 6)") << box(-4, -4, 5, 5, 6, 6) << 4.0 / 3.0;
    QTest::newRow("a flat plane 40 in front of the origin")
        << box(-2, 2, -2, 2, 38, 42) << 4.0 / 3.0;
    QTest::newRow("the new box in a picture four times taller than wide")
        << box(-5, 5, -5, 5, -5, 5) << 0.25;
    QTest::newRow("a scene larger than the far plane reaches")
        << box(-2e6, 2e6, -2e6, 2e6, -2e6, 2e6) << 4.0 / 3.0;
    QTest::newRow("a wide, very flat scene") << box(-500, 500, -1, 1, 0, 0) << 2.0;
}

// The middle of the box, turned, at the centre of the picture; every corner inside nine
// tenths of it, at least twice the near plane in front of the eye and before the far plane;
// and no farther than that needs: one corner touches one of those limits.
void TestViewSteps::scenesTheFirstFramingLosesAreFitted() {
    QFETCH(ValeursMinMax, solids);
    QFETCH(double, aspect);
    const SceneExtents extents = extentsOf(solids);
    const Placement first = place(solids, firstFraming(extents.fromOrigin), aspect);
    QVERIFY(first.share > 1.0 || first.nearest <= camera::nearPlane ||
            first.farthest >= camera::farPlane);

    const SceneFraming framing = frameScene(extents, openingTilt(), aspect);
    const X3Vector middle = X3_Turn(openingTilt(), X3Vector((solids.xMin + solids.xMax) / 2,
                                                            (solids.yMin + solids.yMax) / 2,
                                                            (solids.zMin + solids.zMax) / 2));
    const double scale = std::max({1.0, std::abs(middle.X), std::abs(middle.Y)});
    QVERIFY(std::abs(framing.f + middle.X) <= 1e-12 * scale);
    QVERIFY(std::abs(framing.g + middle.Y) <= 1e-12 * scale);

    const Placement fitted = place(solids, framing, aspect);
    QVERIFY2(fitted.share <= 0.9 + 1e-9, qPrintable(QString::number(fitted.share, 'g', 17)));
    QVERIFY2(fitted.nearest >= 2 - 1e-9, qPrintable(QString::number(fitted.nearest, 'g', 17)));
    QVERIFY(fitted.farthest < framing.farPlane);
    QVERIFY(framing.farPlane >= camera::farPlane);
    QVERIFY2(
        std::abs(fitted.share - 0.9) < 1e-9 || std::abs(fitted.nearest - 2) < 1e-9,
        qPrintable(QStringLiteral("share %1, nearest %2").arg(fitted.share).arg(fitted.nearest)));
}

void TestViewSteps::shiftsTooLargeForSinglePrecisionAreNotGiven() {
    const SceneFraming framing =
        frameScene(extentsOf(box(1e300, 2e300, 0, 1, 0, 1)), openingTilt(), 4.0 / 3.0);
    QCOMPARE(framing.f, 0.0);
    QCOMPARE(framing.g, 0.0);
    QCOMPARE(framing.h, 0.0);
}

void TestViewSteps::buttonSteps_data() {
    QTest::addColumn<PanButton>("button");
    QTest::addColumn<ValeursMinMax>("bounds");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dz");

    const ValeursMinMax scene = box(-1, 3, -2, 6, -5, 15); // extents 4, 8, 20
    QTest::newRow("gauche: -0.1 of X") << PanButton::gauche << scene << -0.4f << 0.0f << 0.0f;
    QTest::newRow("droite: +0.1 of X") << PanButton::droite << scene << 0.4f << 0.0f << 0.0f;
    QTest::newRow("haut: +0.1 of Y") << PanButton::haut << scene << 0.0f << 0.8f << 0.0f;
    QTest::newRow("bas: -0.1 of Y") << PanButton::bas << scene << 0.0f << -0.8f << 0.0f;
    QTest::newRow("loupeplus: +0.1 of Z") << PanButton::loupeplus << scene << 0.0f << 0.0f << 2.0f;
    QTest::newRow("loupemoins: -0.1 of Z")
        << PanButton::loupemoins << scene << 0.0f << 0.0f << -2.0f;
    const ValeursMinMax flat = box(-10, 10, -10, 10, 3, 3);
    QTest::newRow("flat scene: loupeplus does nothing")
        << PanButton::loupeplus << flat << 0.0f << 0.0f << 0.0f;
    QTest::newRow("flat scene: loupemoins does nothing")
        << PanButton::loupemoins << flat << 0.0f << 0.0f << 0.0f;
    QTest::newRow("no solid: gauche does nothing")
        << PanButton::gauche << ValeursMinMax() << 0.0f << 0.0f << 0.0f;
}

void TestViewSteps::buttonSteps() {
    QFETCH(PanButton, button);
    QFETCH(ValeursMinMax, bounds);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, dz);
    const PanStep step = buttonStep(button, bounds);
    QCOMPARE(step.dx, dx);
    QCOMPARE(step.dy, dy);
    QCOMPARE(step.dz, dz);
}

void TestViewSteps::wheelSteps_data() {
    QTest::addColumn<qint64>("notchesX");
    QTest::addColumn<qint64>("notchesY");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dz");

    // Extents 20, 50, 300.
    QTest::newRow("down 1: the scene goes up by 0.01 of Y")
        << qint64(0) << qint64(1) << false << 0.0f << 0.5f << 0.0f;
    QTest::newRow("up 3") << qint64(0) << qint64(-3) << false << 0.0f << -1.5f << 0.0f;
    QTest::newRow("right 1: the scene goes left by 0.01 of X")
        << qint64(1) << qint64(0) << false << -0.2f << 0.0f << 0.0f;
    QTest::newRow("both axes") << qint64(-2) << qint64(2) << false << 0.4f << 1.0f << 0.0f;
    QTest::newRow("Alt, down 1: farther by 0.01 of Z")
        << qint64(0) << qint64(1) << true << 0.0f << 0.0f << -3.0f;
    QTest::newRow("Alt, up 2: nearer") << qint64(0) << qint64(-2) << true << 0.0f << 0.0f << 6.0f;
    QTest::newRow("Alt, turn reported on the horizontal axis (X11)")
        << qint64(1) << qint64(0) << true << 0.0f << 0.0f << -3.0f;
    QTest::newRow("Alt, both axes: the vertical one counts")
        << qint64(5) << qint64(-1) << true << 0.0f << 0.0f << 3.0f;
}

void TestViewSteps::wheelSteps() {
    QFETCH(qint64, notchesX);
    QFETCH(qint64, notchesY);
    QFETCH(bool, alt);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, dz);
    const PanStep step = wheelStep(notchesX, notchesY, alt, box(0, 20, -25, 25, -100, 200));
    QCOMPARE(step.dx, dx);
    QCOMPARE(step.dy, dy);
    QCOMPARE(step.dz, dz);
    // A flat, empty scene gives zero steps whatever the wheel does.
    const PanStep none = wheelStep(notchesX, notchesY, alt, ValeursMinMax());
    QCOMPARE(none.dx + none.dy + none.dz, 0.0f);
}

// Steps add up as successive glTranslatef calls would: in floats, so a small step on a
// large translation is lost, and a resize puts everything back to 0.
void TestViewSteps::panAddsUpInSinglePrecision() {
    PanZoom pan;
    const ValeursMinMax scene = box(0, 1, 0, 1, 0, 1);
    float expected = 0.0f;
    for (int i = 0; i < 10; ++i) {
        pan.add(buttonStep(PanButton::droite, scene));
        expected += 0.1f;
    }
    QVERIFY(pan.x == expected);
    QVERIFY(pan.x != 1.0f); // ten float tenths are not exactly one

    pan.add(buttonStep(PanButton::loupeplus, box(0, 0, 0, 0, 0, 2.0e8))); // +2e7
    pan.add(buttonStep(PanButton::loupeplus, scene));                     // +0.1: lost in a float
    QVERIFY(pan.z == 2.0e7f);
    pan.add(buttonStep(PanButton::bas, scene));
    QCOMPARE(pan.y, -0.1f);

    pan.reset();
    QCOMPARE(pan.x, 0.0f);
    QCOMPARE(pan.y, 0.0f);
    QCOMPARE(pan.z, 0.0f);
}

void TestViewSteps::stepsThatWouldNotBeFiniteAreNotTaken_data() {
    QTest::addColumn<PanStep>("step");
    const float inf = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    QTest::newRow("an infinite shift across") << PanStep{inf, 0, 0};
    QTest::newRow("an infinite zoom") << PanStep{0, 0, -inf};
    QTest::newRow("NaN up") << PanStep{0, std::numeric_limits<float>::quiet_NaN(), 0};
    QTest::newRow("finite, but the sum overflows") << PanStep{0, largest, 0};
}

// A step that would leave an infinite or NaN value is refused whole; the finite steps
// before and after are taken as usual.
void TestViewSteps::stepsThatWouldNotBeFiniteAreNotTaken() {
    QFETCH(PanStep, step);
    PanZoom pan;
    QVERIFY(pan.add({1.0f, std::numeric_limits<float>::max(), 3.0f}));
    QVERIFY(!pan.add(step));
    QCOMPARE(pan.x, 1.0f);
    QCOMPARE(pan.y, std::numeric_limits<float>::max());
    QCOMPARE(pan.z, 3.0f);
    QVERIFY(pan.add({-1.0f, -std::numeric_limits<float>::max(), -3.0f}));
    QCOMPARE(pan.x + pan.y + pan.z, 0.0f);

    // Steps of an infinite extent come from bounds the sheet never gives, but still: no.
    PanZoom other;
    QVERIFY(!other.add(buttonStep(PanButton::droite, box(-1e300, 1e300, 0, 0, 0, 0))));
    QCOMPARE(other.x, 0.0f);
}

QTEST_APPLESS_MAIN(TestViewSteps)
#include "tst_view_steps.moc"
