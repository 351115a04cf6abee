// The point, the line and the three planes as they are sent to OpenGL: primitives, call
// order, vertex order and precision, normals, colours, and the lifted plane outlines.
#include "SolidTestSupport.h"

#include <QTest>

using Points = QList<Point3>;
Q_DECLARE_METATYPE(Points)

namespace {
const std::array<double, 4> kBlack{0, 0, 0, 1};
const std::array<double, 4> kCellColour{0.98, 0.97, 0.72, 1.0};
const double kLift = double(float(1e-6)); // the outline lift as a float vertex carries it
} // namespace

class TestDrawSimple : public QObject {
    Q_OBJECT
private slots:
    void pointIsABlackDotOfItsSize_data();
    void pointIsABlackDotOfItsSize();
    void lineJoinsItsWorldEnds();
    void newPlanes_data();
    void newPlanes();
    void turnedPlaneKeepsTheTenDigitPi();
    void planeFaceIsCounterClockwiseFromItsNormal_data();
    void planeFaceIsCounterClockwiseFromItsNormal();
};

// The size is passed through as given, with no rounding or clamping of fractions, zero or
// negatives; "@0" means the call comes before any primitive.
void TestDrawSimple::pointIsABlackDotOfItsSize_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("sizeCall");
    QTest::newRow("default 3") << 3.0 << "glPointSize(3) @0";
    QTest::newRow("fraction kept") << 2.5 << "glPointSize(2.5) @0";
    QTest::newRow("zero unchanged") << 0.0 << "glPointSize(0) @0";
    QTest::newRow("negative unchanged") << -4.0 << "glPointSize(-4) @0";
}

void TestDrawSimple::pointIsABlackDotOfItsSize() {
    QFETCH(double, size);
    QFETCH(QString, sizeCall);
    // Parameters 0-2 are the position and 3 the size; the vertex goes as glVertex3f, so the
    // expected position is narrowed to float (0.1, for one, changes in doing so).
    const auto point = solid(10, {0.1, -2, 1e10, size});
    const GlRecorder recorder = drawn(*point, 0, 0);
    // The size call first, then the enable call with its capability code, both before the dot
    // itself.
    QCOMPARE(recorder.stateCalls, (QStringList{sizeCall, "glEnable(0x0b10) @0"}));
    QCOMPARE(recorder.modes(), std::vector<gl::Enum>{gl::POINTS});
    const RecordedPrimitive& dot = recorder.primitives[0];
    QCOMPARE(dot.calls, QStringLiteral("Cf"));
    QCOMPARE(dot.vertices[0].colour, kBlack);
    QCOMPARE(dot.vertices[0].position, narrowed({0.1, -2, 1e10}));
    QCOMPARE(recorder.errors, QStringList());
}

void TestDrawSimple::lineJoinsItsWorldEnds() {
    // Parameters 0-2 and 3-5 are the two ends; with both options on, the line still sends a single
    // black segment and no state calls.
    const auto line = solid(11, {1.1, 2, 3, -4, 50.3, 6});
    const GlRecorder recorder = drawn(*line, 1, 1);
    QCOMPARE(recorder.modes(), std::vector<gl::Enum>{gl::LINES});
    const RecordedPrimitive& segment = recorder.primitives[0];
    QCOMPARE(segment.calls, QStringLiteral("Cff"));
    QCOMPARE(segment.vertices[0].colour, kBlack);
    QCOMPARE(segment.position(0), narrowed({1.1, 2, 3}));
    QCOMPARE(segment.position(1), narrowed({-4, 50.3, 6}));
    QVERIFY(recorder.stateCalls.isEmpty());
}

void TestDrawSimple::newPlanes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<Points>("face");
    QTest::addColumn<Point3>("normal");
    QTest::addColumn<QString>("faceCalls");
    QTest::addColumn<Points>("outline");
    QTest::addColumn<QString>("outlineCalls");

    // Each new 10 x 5 face lies in its own plane through the origin, but the sizes map to
    // different axes: plane X spans y ±2.5 and z ±5, plane Y spans x ±5 and z ±2.5, and plane Z
    // spans x ±5 and y ±2.5.
    QTest::newRow("plane X: face in double, outline lifted along X, normal again")
        << 20 << Points{{0, 2.5, 5}, {0, -2.5, 5}, {0, -2.5, -5}, {0, 2.5, -5}} << Point3{1, 0, 0}
        << "CNdddd"
        << Points{{kLift, 2.5, 5}, {kLift, -2.5, 5}, {kLift, -2.5, -5}, {kLift, 2.5, -5}}
        << "CNffff";
    QTest::newRow("plane Y: face in double, outline lifted along Y, no normal")
        << 21 << Points{{-5, 0, -2.5}, {-5, 0, 2.5}, {5, 0, 2.5}, {5, 0, -2.5}} << Point3{0, 1, 0}
        << "CNdddd"
        << Points{{-5, kLift, -2.5}, {-5, kLift, 2.5}, {5, kLift, 2.5}, {5, kLift, -2.5}}
        << "Cffff";
    QTest::newRow("plane Z: face in float, outline on the face, no normal")
        << 22 << Points{{-5, 2.5, 0}, {-5, -2.5, 0}, {5, -2.5, 0}, {5, 2.5, 0}} << Point3{0, 0, 1}
        << "CNffff" << Points{{-5, 2.5, 0}, {-5, -2.5, 0}, {5, -2.5, 0}, {5, 2.5, 0}} << "Cffff";
}

void TestDrawSimple::newPlanes() {
    QFETCH(int, code);
    QFETCH(Points, face);
    QFETCH(Point3, normal);
    QFETCH(QString, faceCalls);
    QFETCH(Points, outline);
    QFETCH(QString, outlineCalls);

    // Parameters 6 and 7 are the length and the width.
    const auto plane = solid(code, {0, 0, 0, 0, 0, 0, 10, 5});
    const GlRecorder recorder = drawn(*plane, 1, 1);
    QCOMPARE(recorder.modes(), (std::vector<gl::Enum>{gl::QUADS, gl::LINE_LOOP}));

    const RecordedPrimitive& quad = recorder.primitives[0];
    QCOMPARE(quad.calls, faceCalls);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(quad.position(i), face[i]);
        QCOMPARE(quad.vertices[i].colour, kCellColour);
        QCOMPARE(quad.vertices[i].normal, normal);
    }

    const RecordedPrimitive& loop = recorder.primitives[1];
    QCOMPARE(loop.calls, outlineCalls);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(loop.position(i), outline[i]);
        // Even where the face goes in double, the outline's corners go as floats.
        QVERIFY(loop.vertices[i].singlePrecision);
        QCOMPARE(loop.vertices[i].colour, kBlack);
        // Without a normal of its own the outline carries the face's.
        QCOMPARE(loop.vertices[i].normal, normal);
    }

    // The outline alone carries whatever normal came before it when it sends none.
    GlRecorder alone;
    // A fresh recorder preset to a normal no plane uses, to tell an outline that sends its own
    // normal from one that inherits what came before.
    alone.normal = {0.5, 0.5, 0.5};
    plane->Draw3D(alone, 1, 0);
    const bool sendsNormal = outlineCalls.contains(u'N');
    QCOMPARE(alone.primitives[0].vertices[0].normal,
             (sendsNormal ? normal : Point3{0.5, 0.5, 0.5}));
}

// A plane in X at (1, 2, 3) turned 90 degrees about X: exact figures within rounding, and
// the residue of the ten-digit pi where exact zeros would be.
void TestDrawSimple::turnedPlaneKeepsTheTenDigitPi() {
    // With centre (1, 2, 3), a 90-degree turn about X and a 10 x 4 size, the face spans y = 2 ± 5
    // and z = 3 ± 2.
    const auto plane = solid(20, {1, 2, 3, 90, 0, 0, 10, 4});
    const GlRecorder recorder = drawn(*plane, 0, 1);
    const RecordedPrimitive& quad = recorder.primitives.at(0);
    const Points expected{{1, -3, 5}, {1, -3, 1}, {1, 7, 1}, {1, 7, 5}};
    for (int i = 0; i < 4; ++i)
        COMPARE_POINT(quad.position(i), expected[i], 1e-8);
    QCOMPARE(quad.vertices[0].normal, (Point3{1, 0, 0}));
    // K1 = (0, 2, 5) turned: z = 2 + 5 cos(90 deg) with cos(90 deg) about -2.05e-10.
    const double residue = quad.position(0)[2] - 5;
    // The residue is 5 × -2.05e-10 ≈ -1.03e-9, which these bounds bracket.
    QVERIFY2(residue < -1.0e-9 && residue > -1.06e-9, qPrintable(QString::number(residue)));

    // A plane in Z turned the same way: its normal keeps the cosine residue.
    const auto planeZ = solid(22, {0, 0, 0, 90, 0, 0, 10, 5});
    // (0, 0, 1) turned 90 degrees about X becomes (0, -sin, cos); the sine rounds to exactly 1,
    // but the cosine keeps its residue.
    const Point3 n = drawn(*planeZ, 0, 1).primitives.at(0).vertices[0].normal;
    QCOMPARE(n[0], 0.0);
    QCOMPARE(n[1], -1.0);
    QVERIFY2(n[2] < -2.04e-10 && n[2] > -2.06e-10, qPrintable(QString::number(n[2])));
}

void TestDrawSimple::planeFaceIsCounterClockwiseFromItsNormal_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<Point3>("angles");
    QTest::addColumn<double>("planeLength");
    QTest::addColumn<double>("planeWidth");
    QTest::addColumn<bool>("frontOnNormalSide");
    const Point3 turns[] = {{0, 0, 0}, {90, 0, 0}, {0, 90, 0}, {0, 0, 90}, {30, -45, 160}};
    for (int code : {20, 21, 22}) {
        for (const Point3& angles : turns) {
            const QByteArray name = QStringLiteral("plane %1 turned %2 %3 %4")
                                        .arg(code)
                                        .arg(angles[0])
                                        .arg(angles[1])
                                        .arg(angles[2])
                                        .toLatin1();
            QTest::newRow(name) << code << angles << 10.0 << 5.0 << true;
            // One negative size mirrors the corners and reverses the winding; two negative sizes
            // make a half-turn, which keeps it.
            QTest::newRow(name + ", negative length") << code << angles << -10.0 << 5.0 << false;
            QTest::newRow(name + ", negative width") << code << angles << 10.0 << -5.0 << false;
            QTest::newRow(name + ", both negative") << code << angles << -10.0 << -5.0 << true;
        }
    }
}

// The face is seen from its normal's side, except with exactly one negative size, which
// mirrors the corners; the normal itself always follows the turned local axis.
void TestDrawSimple::planeFaceIsCounterClockwiseFromItsNormal() {
    QFETCH(int, code);
    QFETCH(Point3, angles);
    QFETCH(double, planeLength);
    QFETCH(double, planeWidth);
    QFETCH(bool, frontOnNormalSide);

    const auto plane =
        solid(code, {4, -5, 6, angles[0], angles[1], angles[2], planeLength, planeWidth});
    // The same turn with positive sizes, to show that the signs never reach the normal.
    const auto unmirrored = solid(code, {4, -5, 6, angles[0], angles[1], angles[2], 10, 5});
    const RecordedPrimitive quad = drawn(*plane, 0, 1).primitives.at(0);
    const Point3 normal = quad.vertices[0].normal;
    QCOMPARE(normal, drawn(*unmirrored, 0, 1).primitives.at(0).vertices[0].normal);
    QVERIFY(std::abs(length(normal) - 1) < 1e-12);

    const Point3 front = facing(positions(quad));
    // Newell's vector is twice the area long, so the area must equal |length × width|: 50 for 10 x
    // 5, whatever the signs.
    const double area = length(front) / 2;
    QVERIFY2(std::abs(area - std::abs(planeLength * planeWidth)) < 1e-4,
             qPrintable(QString::number(area)));
    // A positive dot product means the corners run counter-clockwise seen from the normal's side.
    QCOMPARE(dot(front, normal) > 0, frontOnNormalSide);
}

QTEST_APPLESS_MAIN(TestDrawSimple)
#include "tst_draw_simple.moc"
