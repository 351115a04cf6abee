// The 3D view's framing and its shift and zoom steps as plain arithmetic: where a frame puts
// the scene and how far each button and wheel notch moves it.
#include "ViewSteps.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(ValeursMinMax)
Q_DECLARE_METATYPE(PanButton)

namespace {
// 1 / tan(30 degrees): the distance that fits an extent into the 60-degree field.
const double kCotangent30 = 1.0 / std::tan(0.5235987756666667);

ValeursMinMax box(double x0, double x1, double y0, double y1, double z0, double z1) {
    return {x0, x1, y0, y1, z0, z1};
}
} // namespace

class TestViewSteps : public QObject {
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void buttonSteps_data();
    void buttonSteps();
    void wheelSteps_data();
    void wheelSteps();
    void panAddsUpInSinglePrecision();
};

void TestViewSteps::framing_data() {
    QTest::addColumn<ValeursMinMax>("bounds");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("D");

    QTest::newRow("no solid: everything 0") << ValeursMinMax() << 0.0 << 0.0 << 0.0;
    QTest::newRow("new box at the origin: f = g, so the Y extent")
        << box(-5, 5, -5, 5, -5, 5) << 0.0 << 0.0 << 10.0;
    // The X extent is used although the Y extent is four times larger.
    QTest::newRow("centred at X = -5, f = 5 > g = 0: the X extent")
        << box(-10, 0, -20, 20, 0, 0) << 5.0 << 0.0 << 10.0;
    QTest::newRow("centred at X = +5, f = -5 < g = 0: the Y extent")
        << box(0, 10, -1, 1, 0, 0) << -5.0 << 0.0 << 2.0;
    QTest::newRow("centred at Y = -5, g = 5 > f: the Y extent")
        << box(-2, 2, -10, 0, 0, 0) << 0.0 << 5.0 << 10.0;
    QTest::newRow("f equal to g: the Y extent") << box(-3, 1, -7, 5, 0, 0) << 1.0 << 1.0 << 12.0;
    QTest::newRow("no centring along Z") << box(-1, 1, -1, 1, 10, 30) << 0.0 << 0.0 << 2.0;
}

void TestViewSteps::framing() {
    QFETCH(ValeursMinMax, bounds);
    QFETCH(double, f);
    QFETCH(double, g);
    QFETCH(double, D);
    const SceneFraming framing = frameScene(bounds);
    QCOMPARE(framing.f, f);
    QCOMPARE(framing.g, g);
    QCOMPARE(framing.D, D);
    // Pushed back by 1.732... times the chosen extent.
    QVERIFY2(std::abs(framing.h - (-D * kCotangent30)) <= 1e-12 * std::max(1.0, D),
             qPrintable(QString::number(framing.h, 'g', 17)));
    QVERIFY(std::abs(framing.h + D * std::sqrt(3.0)) <= 1e-9 * std::max(1.0, D));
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

QTEST_APPLESS_MAIN(TestViewSteps)
#include "tst_view_steps.moc"
