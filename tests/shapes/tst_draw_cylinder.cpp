// The cylinder as it is sent to OpenGL: two caps and a band of side quads in the cell's
// colour, each wound counter-clockwise from outside with an outward normal, then two white
// rims; the rim points spread over 6.28232 radians; the limits of the facet count.
#include "CCelCyl.h"
#include "SolidTestSupport.h"

#include <QTest>
#include <limits>

using Points = QList<Point3>;
Q_DECLARE_METATYPE(Points)

namespace {
const std::array<double, 4> kWhite{1, 1, 1, 1};
const std::array<double, 4> kCellColour{0.98, 0.97, 0.72, 1.0};

Point3 scaled(const Point3& a, double f) {
    return {a[0] * f, a[1] * f, a[2] * f};
}
Point3 average(const std::vector<Point3>& points) {
    Point3 sum{0, 0, 0};
    for (const Point3& p : points)
        sum = {sum[0] + p[0], sum[1] + p[1], sum[2] + p[2]};
    return scaled(sum, 1.0 / double(points.size()));
}
} // namespace

class TestDrawCylinder : public QObject {
    Q_OBJECT
private slots:
    void rimPointsUseTheShortTurn();
    void primitivesInOrder_data();
    void primitivesInOrder();
    void facesAreCounterClockwiseFromOutside_data();
    void facesAreCounterClockwiseFromOutside();
    void turnedCapNormal();
    void facetCountLimits_data();
    void facetCountLimits();
};

// Length 10, radius 5, 4 facets: the points are 6.28232 / 4 apart, not a quarter turn.
void TestDrawCylinder::rimPointsUseTheShortTurn() {
    const auto cylinder = solid(40, {0, 0, 0, 0, 0, 0, 10, 5, 4});
    const GlRecorder recorder = drawn(*cylinder, 1, 0);
    QCOMPARE(recorder.modes(), (std::vector<gl::Enum>{gl::LINE_STRIP, gl::LINE_STRIP}));
    const Points top{{5, 5, 0}, {1.08163e-3, 5, 5}, {-5, 5, 2.16327e-3}, {-3.24490e-3, 5, -5}};
    for (int d = 0; d < 4; ++d) {
        COMPARE_POINT(recorder.primitives[0].position(d), top[d], 1e-6);
        const Point3 bottom{top[d][0], -5, top[d][2]};
        COMPARE_POINT(recorder.primitives[1].position(d), bottom, 1e-6);
    }
}

void TestDrawCylinder::primitivesInOrder_data() {
    QTest::addColumn<int>("facets");
    for (int n : {1, 2, 3, 4, 12})
        QTest::addRow("%d facets", n) << n;
}

// Top cap T(n-1)..T0, bottom cap B0..B(n-1), then the band T0, B0, T(n-1), B(n-1), …, T0,
// B0 with each quad's normal between its top and bottom vertex, then the white rims.
void TestDrawCylinder::primitivesInOrder() {
    QFETCH(int, facets);
    const auto cylinder = solid(40, {1, -2, 3, 0, 0, 0, 10, 5, double(facets)});
    const GlRecorder recorder = drawn(*cylinder, 1, 1);
    QCOMPARE(recorder.errors, QStringList());
    QCOMPARE(recorder.modes(), (std::vector<gl::Enum>{gl::POLYGON, gl::POLYGON, gl::QUAD_STRIP,
                                                      gl::LINE_STRIP, gl::LINE_STRIP}));
    const RecordedPrimitive& topRim = recorder.primitives[3];
    const RecordedPrimitive& bottomRim = recorder.primitives[4];
    const QString n(facets, u'f');
    QCOMPARE(topRim.calls, "C" + n + "f");
    QCOMPARE(bottomRim.calls, "C" + n + "f");
    auto T = [&](int d) { return topRim.position(d); };
    auto B = [&](int d) { return bottomRim.position(d); };
    QCOMPARE(T(facets), T(0));
    QCOMPARE(B(facets), B(0));
    for (int d = 0; d < facets; ++d) {
        QCOMPARE(T(d)[1], 3.0);
        QCOMPARE(B(d)[1], -7.0);
        QCOMPARE(topRim.vertices[d].colour, kWhite);
    }

    const RecordedPrimitive& topCap = recorder.primitives[0];
    const RecordedPrimitive& bottomCap = recorder.primitives[1];
    QCOMPARE(topCap.calls, "CN" + n);
    QCOMPARE(bottomCap.calls, "CN" + n);
    for (int d = 0; d < facets; ++d) {
        QCOMPARE(topCap.position(d), T(facets - 1 - d));
        QCOMPARE(bottomCap.position(d), B(d));
        QCOMPARE(topCap.vertices[d].normal, (Point3{0, 1, 0}));
        QCOMPARE(bottomCap.vertices[d].normal, (Point3{0, -1, 0}));
        QCOMPARE(topCap.vertices[d].colour, kCellColour);
    }

    const RecordedPrimitive& band = recorder.primitives[2];
    QCOMPARE(band.calls, "Cff" + QString("fNf").repeated(facets));
    QCOMPARE(band.vertices.size(), std::size_t(2 * facets + 2));
    QCOMPARE(band.position(0), T(0));
    QCOMPARE(band.position(1), B(0));
    // The first pair sends no normal: it keeps the bottom cap's.
    QVERIFY(!band.vertices[0].normalSentInPrimitive);
    QCOMPARE(band.vertices[1].normal, (Point3{0, -1, 0}));
    for (int k = 1; k <= facets; ++k) {
        const int g = facets - k; // n-1, n-2, …, 0
        QCOMPARE(band.position(2 * k), T(g));
        QCOMPARE(band.position(2 * k + 1), B(g));
        QCOMPARE(band.vertices[2 * k].colour, kCellColour);
    }
}

void TestDrawCylinder::facesAreCounterClockwiseFromOutside_data() {
    QTest::addColumn<int>("facets");
    QTest::addColumn<Point3>("angles");
    QTest::addColumn<double>("cylinderLength");
    QTest::addColumn<double>("radius");
    const Point3 turns[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 90}, {30, -45, 160}};
    for (int n : {3, 4, 12, 24}) {
        for (const Point3& angles : turns) {
            const QByteArray name = QStringLiteral("%1 facets, turned %2 %3 %4")
                                        .arg(n)
                                        .arg(angles[0])
                                        .arg(angles[1])
                                        .arg(angles[2])
                                        .toLatin1();
            QTest::newRow(name) << n << angles << 10.0 << 5.0;
            QTest::newRow(name + ", negative length") << n << angles << -10.0 << 5.0;
            QTest::newRow(name + ", negative radius") << n << angles << 10.0 << -5.0;
        }
    }
}

// Every side quad carries the unit normal of its own plane, pointing away from the axis
// whatever the signs of length and radius; with a positive length the caps and every quad
// turn counter-clockwise seen from outside. A negative length mirrors the points, not the
// normals, so its faces show their inner sides.
void TestDrawCylinder::facesAreCounterClockwiseFromOutside() {
    QFETCH(int, facets);
    QFETCH(Point3, angles);
    QFETCH(double, cylinderLength);
    QFETCH(double, radius);

    const Point3 centre{1, 2, 3};
    const auto cylinder = solid(40, {centre[0], centre[1], centre[2], angles[0], angles[1],
                                     angles[2], cylinderLength, radius, double(facets)});
    const GlRecorder recorder = drawn(*cylinder, 0, 1);
    QCOMPARE(recorder.primitives.size(), std::size_t(3));
    const RecordedPrimitive& topCap = recorder.primitives[0];
    const RecordedPrimitive& bottomCap = recorder.primitives[1];
    const RecordedPrimitive& band = recorder.primitives[2];
    const bool outerSidesShow = cylinderLength > 0;

    // The local +Y axis, turned.
    const Point3 axis = topCap.vertices[0].normal;
    QVERIFY(std::abs(length(axis) - 1) < 1e-12);
    COMPARE_POINT(bottomCap.vertices[0].normal, scaled(axis, -1), 1e-15);
    const Point3 topOutward = average(positions(topCap)) - centre;
    QCOMPARE(dot(topOutward, axis) > 0, outerSidesShow);
    QCOMPARE(dot(facing(positions(topCap)), topOutward) > 0, outerSidesShow);
    const Point3 bottomOutward = average(positions(bottomCap)) - centre;
    QCOMPARE(dot(facing(positions(bottomCap)), bottomOutward) > 0, outerSidesShow);

    for (int k = 0; k < facets; ++k) {
        const auto& v = band.vertices;
        const std::vector<Point3> quad{v[2 * k].position, v[2 * k + 1].position,
                                       v[2 * k + 3].position, v[2 * k + 2].position};
        const Point3 normal = v[2 * k + 3].normal;
        QVERIFY(v[2 * k + 3].normalSentInPrimitive);
        QVERIFY(std::abs(length(normal) - 1) < 1e-12);
        // Perpendicular to the quad's rim edge and to the axis: the normal of its plane.
        const Point3 rimEdge = quad[3] - quad[0];
        QVERIFY2(std::abs(dot(normal, rimEdge)) < 1e-5 * length(rimEdge),
                 qPrintable(QString::number(k)));
        QVERIFY(std::abs(dot(normal, axis)) < 1e-9);
        // Away from the axis: the quad's middle, less its part along the axis.
        const Point3 fromCentre = average(quad) - centre;
        const Point3 outward = fromCentre - scaled(axis, dot(fromCentre, axis));
        QVERIFY2(dot(normal, outward) > 0, qPrintable(QString::number(k)));
        QCOMPARE(dot(facing(quad), outward) > 0, outerSidesShow);
    }
}

// Turned 90 degrees about X, the axis lies along Z.
void TestDrawCylinder::turnedCapNormal() {
    const auto cylinder = solid(40, {0, 0, 0, 90, 0, 0, 10, 5, 12});
    const RecordedPrimitive top = drawn(*cylinder, 0, 1).primitives.at(0);
    COMPARE_POINT(top.vertices[0].normal, (Point3{0, 0, 1}), 1e-9);
    for (const RecordedVertex& v : top.vertices)
        QVERIFY(std::abs(v.position[2] - 5) < 1e-6);
}

void TestDrawCylinder::facetCountLimits_data() {
    QTest::addColumn<double>("count");
    QTest::addColumn<int>("facets");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("4.7 draws 4") << 4.7 << 4;
    QTest::newRow("2.0000001 draws 2") << 2.0000001 << 2;
    QTest::newRow("1 draws one facet") << 1.0 << 1;
    QTest::newRow("0.99 draws nothing") << 0.99 << 0;
    QTest::newRow("0 draws nothing") << 0.0 << 0;
    QTest::newRow("-0.5 draws nothing") << -0.5 << 0;
    QTest::newRow("-3 draws nothing") << -3.0 << 0;
    QTest::newRow("NaN draws nothing") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("+infinity draws nothing") << inf << 0;
    QTest::newRow("-infinity draws nothing") << -inf << 0;
    QTest::newRow("9999.9 draws 9999") << 9999.9 << 9999;
    QTest::newRow("10000 draws 10000") << 10000.0 << 10000;
    QTest::newRow("10000.5 draws 10000") << 10000.5 << 10000;
    QTest::newRow("1e12 draws 10000") << 1e12 << 10000;
    QTest::newRow("1e300 draws 10000") << 1e300 << 10000;
}

void TestDrawCylinder::facetCountLimits() {
    QFETCH(double, count);
    QFETCH(int, facets);
    QCOMPARE(CCelCyl::kMaxFacets, 10000);
    const auto cylinder = solid(40, {0, 0, 0, 0, 0, 0, 10, 5, count});
    const GlRecorder recorder = drawn(*cylinder, 1, 1);
    QCOMPARE(recorder.errors, QStringList());
    if (facets == 0) {
        QVERIFY(recorder.primitives.empty());
        QVERIFY(recorder.stateCalls.isEmpty());
        return;
    }
    QCOMPARE(recorder.primitives.size(), std::size_t(5));
    QCOMPARE(recorder.primitives[0].vertices.size(), std::size_t(facets));
    QCOMPARE(recorder.primitives[1].vertices.size(), std::size_t(facets));
    QCOMPARE(recorder.primitives[2].vertices.size(), std::size_t(2 * facets + 2));
    QCOMPARE(recorder.primitives[3].vertices.size(), std::size_t(facets + 1));
    QCOMPARE(recorder.primitives[4].vertices.size(), std::size_t(facets + 1));
}

QTEST_APPLESS_MAIN(TestDrawCylinder)
#include "tst_draw_cylinder.moc"
