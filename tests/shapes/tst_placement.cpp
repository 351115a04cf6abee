// Placement of the solids: matrix conventions, the turns and their order, the ten-digit pi
// of the angle conversion, and the normal routines.
#include "Routines3D.h"
#include "SolidTestSupport.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Copies a Cpt3d's xx, yy and zz into a Point3 for COMPARE_POINT.
Point3 asPoint(const Cpt3d& p) {
    return {p.xx, p.yy, p.zz};
}
// Applies a full placement matrix to a local point through CalPosiBloc.
Point3 place(const Matrix4& m, const Point3& local) {
    Cpt3d placed;
    CalPosiBloc(m, placed, local[0], local[1], local[2]);
    return asPoint(placed);
}
} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void matricesAreRowMajorOnColumnVectors();
    void turnsFollowTheRightHandRule_data();
    void turnsFollowTheRightHandRule();
    void ninetyDegreesKeepTheTenDigitPi();
    void placeTurnsAboutZThenYThenXThenMoves_data();
    void placeTurnsAboutZThenYThenXThenMoves();
    void orientationIgnoresTheCentre();
    void solidPlacementMatchesTheTwoRoutines_data();
    void solidPlacementMatchesTheTwoRoutines();
    void normalizeScalesToUnitLength_data();
    void normalizeScalesToUnitLength();
    void calculNormal_data();
    void calculNormal();
};

// A translation sits in the last column, and T x R applied to a point turns it first.
void TestPlacement::matricesAreRowMajorOnColumnVectors() {
    Matrix4 identity;
    // Filling with 7 first shows that SetMatUn writes every element, the zeros off the diagonal
    // included.
    identity.fill(7.0);
    SetMatUn(identity);
    const Matrix4 expectedIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QCOMPARE(identity, expectedIdentity);

    // Row-major storage puts the translation at elements 3, 7 and 11, the last column.
    const Matrix4 T = MakeTrans(10, 20, 30);
    QCOMPARE(T[3], 10.0);
    QCOMPARE(T[7], 20.0);
    QCOMPARE(T[11], 30.0);

    Vector4 moved;
    // With w = 1 the translation is added: (1, 2, 3) + (10, 20, 30).
    MatMulV(T, Vector4{1, 2, 3, 1}, moved);
    QCOMPARE(moved, (Vector4{11, 22, 33, 1}));

    // Rows of A against columns of B.
    const Matrix4 A{1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const Matrix4 B{1, 0, 0, 5, 0, 1, 0, 7, 0, 0, 1, 0, 0, 0, 0, 1};
    Matrix4 C;
    // C's first row is A's first row (1, 2, 0, 0) against each column of B; the last column gives
    // 1·5 + 2·7 = 19.
    MatMult(A, B, C);
    QCOMPARE(C, (Matrix4{1, 2, 0, 19, 0, 1, 0, 7, 0, 0, 1, 0, 0, 0, 0, 1}));

    Matrix4 TR;
    // The turn acts first: (1, 0, 0) goes to (0, 1, 0), then moves to (10, 21, 30); with the move
    // first it would end at (-20, 11, 30).
    MatMult(T, MakeRotZ(90), TR);
    COMPARE_POINT(place(TR, {1, 0, 0}), (Point3{10, 21, 30}), 1e-9);
}

void TestPlacement::turnsFollowTheRightHandRule_data() {
    // 0, 1 and 2 pick X, Y and Z, as in the choice of MakeRotX, MakeRotY or MakeRotZ below.
    QTest::addColumn<int>("axis");
    QTest::addColumn<Point3>("from");
    QTest::addColumn<Point3>("to");
    QTest::newRow("about Z, +X to +Y") << 2 << Point3{1, 0, 0} << Point3{0, 1, 0};
    QTest::newRow("about Z, +Y to -X") << 2 << Point3{0, 1, 0} << Point3{-1, 0, 0};
    QTest::newRow("about X, +Y to +Z") << 0 << Point3{0, 1, 0} << Point3{0, 0, 1};
    QTest::newRow("about X, +Z to -Y") << 0 << Point3{0, 0, 1} << Point3{0, -1, 0};
    QTest::newRow("about Y, +Z to +X") << 1 << Point3{0, 0, 1} << Point3{1, 0, 0};
    QTest::newRow("about Y, +X to -Z") << 1 << Point3{1, 0, 0} << Point3{0, 0, -1};
}

void TestPlacement::turnsFollowTheRightHandRule() {
    QFETCH(int, axis);
    QFETCH(Point3, from);
    QFETCH(Point3, to);
    const Matrix4 turn = axis == 0 ? MakeRotX(90) : axis == 1 ? MakeRotY(90) : MakeRotZ(90);
    COMPARE_POINT(place(turn, from), to, 1e-9);
    // The same turn through the placement of a solid, unmoved.
    const double rx = axis == 0 ? 90 : 0, ry = axis == 1 ? 90 : 0, rz = axis == 2 ? 90 : 0;
    COMPARE_POINT(place(MakePosiBloc(rx, ry, rz, 0, 0, 0), from), to, 1e-9);
}

// 90 x 3.141592654 / 180 is a little more than pi/2: the cosine is about -2.05e-10 and the
// sine rounds to exactly 1.
void TestPlacement::ninetyDegreesKeepTheTenDigitPi() {
    const Matrix4 turn = MakeRotZ(90);
    // Element 0 holds the cosine; elements 1 and 4 hold -sin and sin, both exactly ±1 here.
    const double c = turn[0];
    QCOMPARE(c, std::cos(90 * 3.141592654 / 180));
    QVERIFY2(c < -2.04e-10 && c > -2.06e-10, qPrintable(QString::number(c, 'g', 12)));
    QCOMPARE(turn[4], 1.0);
    QCOMPARE(turn[1], -1.0);
    QCOMPARE(turn[5], c);

    // Placing (1, 0, 0) keeps the tiny cosine in X rather than rounding it to zero.
    const Point3 placed = place(MakePosiBloc(0, 0, 90, 0, 0, 0), {1, 0, 0});
    QCOMPARE(placed[0], c);
    QCOMPARE(placed[1], 1.0);
    QCOMPARE(placed[2], 0.0);
}

void TestPlacement::placeTurnsAboutZThenYThenXThenMoves_data() {
    QTest::addColumn<Point3>("angles");
    QTest::addColumn<Point3>("centre");
    QTest::addColumn<Point3>("local");
    QTest::addColumn<Point3>("expected");
    // About X, +Y goes to +Z and +Z to -Y: (0, 2, 5) becomes (0, -5, 2), then (1, -3, 5) after the
    // move.
    QTest::newRow("90 about X, then moved")
        << Point3{90, 0, 0} << Point3{1, 2, 3} << Point3{0, 2, 5} << Point3{1, -3, 5};
    // Y acts before X: +X goes to -Z about Y, then -Z to +Y about X.
    QTest::newRow("X and Y: Y first")
        << Point3{90, 90, 0} << Point3{0, 0, 0} << Point3{1, 0, 0} << Point3{0, 1, 0};
    // Z acts before Y: +X goes to +Y about Z, which the turn about Y leaves alone.
    QTest::newRow("Y and Z: Z first")
        << Point3{0, 90, 90} << Point3{0, 0, 0} << Point3{1, 0, 0} << Point3{0, 1, 0};
    // Z first: +Y goes to -X, then about X nothing happens.
    QTest::newRow("X and Z: Z first")
        << Point3{90, 0, 90} << Point3{0, 0, 0} << Point3{0, 1, 0} << Point3{-1, 0, 0};
    // Z leaves +Z alone, Y takes +Z to +X, X leaves +X alone; (1, 0, 0) plus (-1, 5, 0.5) gives
    // (0, 5, 0.5).
    QTest::newRow("all three, then moved")
        << Point3{90, 90, 90} << Point3{-1, 5, 0.5} << Point3{0, 0, 1} << Point3{0, 5, 0.5};
    QTest::newRow("unturned: only moved")
        << Point3{0, 0, 0} << Point3{1e6, -2, 3} << Point3{4, 5, 6} << Point3{1e6 + 4, 3, 9};
    // A half turn about Z negates X and Y and keeps Z.
    QTest::newRow("a half turn about Z")
        << Point3{0, 0, 180} << Point3{0, 0, 0} << Point3{2, 3, 4} << Point3{-2, -3, 4};
}

void TestPlacement::placeTurnsAboutZThenYThenXThenMoves() {
    QFETCH(Point3, angles);
    QFETCH(Point3, centre);
    QFETCH(Point3, local);
    QFETCH(Point3, expected);
    const Matrix4 m =
        MakePosiBloc(angles[0], angles[1], angles[2], centre[0], centre[1], centre[2]);
    COMPARE_POINT(place(m, local), expected, 1e-8);
}

// The normals turn with the solid but never move with it.
void TestPlacement::orientationIgnoresTheCentre() {
    // Same turns as the row where Z acts before Y, but built without any centre.
    const Matrix4 turns = MakeRotVecteur(0, 90, 90);
    Cpt3d turned;
    CalOrientVecteur(turns, turned, {1, 0, 0});
    COMPARE_POINT(asPoint(turned), (Point3{0, 1, 0}), 1e-9);

    const Matrix4 placement = MakePosiBloc(30, -45, 60, 100, 200, 300);
    const Matrix4 orientation = MakeRotVecteur(30, -45, 60);
    // The placed origin is the centre alone, so subtracting it leaves only the turn applied to
    // each local vector.
    const Point3 origin = place(placement, {0, 0, 0});
    COMPARE_POINT(origin, (Point3{100, 200, 300}), 1e-12);
    for (const Cpt3d& local : {Cpt3d{1, 0, 0}, Cpt3d{0, 1, 0}, Cpt3d{0.3, -0.4, 2}}) {
        CalOrientVecteur(orientation, turned, local);
        const Point3 moved = place(placement, {local.xx, local.yy, local.zz});
        COMPARE_POINT(asPoint(turned), moved - origin, 1e-12);
    }
}

void TestPlacement::solidPlacementMatchesTheTwoRoutines_data() {
    QTest::addColumn<Point3>("angles");
    QTest::addColumn<Point3>("centre");
    // The inf and NaN rows show that both matrices match even when the results are not finite.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("turned and moved") << Point3{30, -45, 160} << Point3{1, 2, 3};
    QTest::newRow("right angles") << Point3{90, 180, 270} << Point3{0, 0, 0};
    QTest::newRow("infinite centre") << Point3{10, 20, 30} << Point3{inf, 0, -inf};
    QTest::newRow("NaN angle") << Point3{nan, 0, 45} << Point3{1, 1, 1};
}

// A solid makes both matrices at once; they must be bit for bit those of the two routines,
// and placing a point must give the first three elements of the full product.
void TestPlacement::solidPlacementMatchesTheTwoRoutines() {
    QFETCH(Point3, angles);
    QFETCH(Point3, centre);
    Matrix4 posiBloc, rotVecteur;
    MakeSolidPlacement(angles[0], angles[1], angles[2], centre[0], centre[1], centre[2], posiBloc,
                       rotVecteur);
    const Matrix4 expectedPosiBloc =
        MakePosiBloc(angles[0], angles[1], angles[2], centre[0], centre[1], centre[2]);
    const Matrix4 expectedRotVecteur = MakeRotVecteur(angles[0], angles[1], angles[2]);
    // memcmp compares bits, so NaN results that QCOMPARE would call unequal still match, and -0.0
    // is told apart from 0.0.
    QCOMPARE(std::memcmp(posiBloc.data(), expectedPosiBloc.data(), sizeof posiBloc), 0);
    QCOMPARE(std::memcmp(rotVecteur.data(), expectedRotVecteur.data(), sizeof rotVecteur), 0);

    Vector4 full;
    MatMulV(posiBloc, Vector4{0.5, -7, 3, 1}, full);
    Cpt3d placed;
    // CalPosiBloc must give the same bits as the first three elements of MatMulV with w = 1.
    CalPosiBloc(posiBloc, placed, 0.5, -7, 3);
    const double firstThree[3] = {placed.xx, placed.yy, placed.zz};
    QCOMPARE(std::memcmp(firstThree, full.data(), sizeof firstThree), 0);
}

void TestPlacement::normalizeScalesToUnitLength_data() {
    QTest::addColumn<Point3>("vector");
    QTest::addColumn<Point3>("expected");
    QTest::newRow("3 0 4") << Point3{3, 0, 4} << Point3{0.6, 0, 0.8};
    QTest::newRow("negative") << Point3{0, -2, 0} << Point3{0, -1, 0};
    QTest::newRow("already unit") << Point3{0, 0, 1} << Point3{0, 0, 1};
    // A zero vector must come back as zero and not as 0/0.
    QTest::newRow("zero stays zero") << Point3{0, 0, 0} << Point3{0, 0, 0};
}

void TestPlacement::normalizeScalesToUnitLength() {
    QFETCH(Point3, vector);
    QFETCH(Point3, expected);
    Cpt3d p{vector[0], vector[1], vector[2]};
    Normalize(p);
    COMPARE_POINT(asPoint(p), expected, 1e-15);
}

void TestPlacement::calculNormal_data() {
    QTest::addColumn<Point3>("a");
    QTest::addColumn<Point3>("b");
    QTest::addColumn<Point3>("c");
    QTest::addColumn<Point3>("expected");
    // The normal follows (b - a) × (c - a): (1, 0, 0) × (1, 1, 0) = (0, 0, 1), reversed when b and
    // c swap.
    QTest::newRow("counter-clockwise from +Z")
        << Point3{0, 0, 0} << Point3{1, 0, 0} << Point3{1, 1, 0} << Point3{0, 0, 1};
    QTest::newRow("clockwise from +Z")
        << Point3{0, 0, 0} << Point3{1, 1, 0} << Point3{1, 0, 0} << Point3{0, 0, -1};
    QTest::newRow("tilted, unit length")
        << Point3{1, 0, 0} << Point3{0, 1, 0} << Point3{0, 0, 1}
        << Point3{1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
    // Points in a line, or two that coincide, must give the zero vector.
    QTest::newRow("three points on one line")
        << Point3{0, 0, 0} << Point3{1, 1, 1} << Point3{3, 3, 3} << Point3{0, 0, 0};
    QTest::newRow("two points coincide")
        << Point3{1, 2, 3} << Point3{1, 2, 3} << Point3{4, 5, 6} << Point3{0, 0, 0};
    // A plain cross product would overflow: 1e200 · 1e200 is infinite in double; a unit normal is
    // still expected.
    QTest::newRow("far-off points, products overflow")
        << Point3{0, 0, 0} << Point3{1e200, 0, 0} << Point3{1e200, 1e200, 0} << Point3{0, 0, 1};
    // Here the difference itself overflows: 1.7e308 - (-1.7e308) is above the largest double.
    QTest::newRow("largest doubles, differences overflow")
        << Point3{-1.7e308, 0, 0} << Point3{1.7e308, 0, 0} << Point3{1.7e308, 1.7e308, 0}
        << Point3{0, 0, 1};
    // 1e-200 · 1e-200 underflows to zero, yet (0, 1e-200, 0) × (0, 1e-200, 1e-200) must still give
    // +X.
    QTest::newRow("tiny triangle, products underflow")
        << Point3{0, 0, 0} << Point3{0, 1e-200, 0} << Point3{0, 1e-200, 1e-200} << Point3{1, 0, 0};
    QTest::newRow("far-off points on one line")
        << Point3{1e300, 1e300, 0} << Point3{-1e300, -1e300, 0} << Point3{3e300, 3e300, 0}
        << Point3{0, 0, 0};
}

void TestPlacement::calculNormal() {
    QFETCH(Point3, a);
    QFETCH(Point3, b);
    QFETCH(Point3, c);
    QFETCH(Point3, expected);
    // Starting with NaN shows that CalculNormal writes every component, the zero results of
    // degenerate rows included.
    Cpt3d n{std::numeric_limits<double>::quiet_NaN(), 0, 0};
    CalculNormal(n, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}, {c[0], c[1], c[2]});
    COMPARE_POINT(asPoint(n), expected, 1e-15);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
