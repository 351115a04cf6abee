// The view's arithmetic: the quaternion turns of the buttons (object axes) and of the mouse
// (screen axes), the angle and axis handed to glRotated, and the blocks given to glLightfv.
#include "X3Core.h"

#include <QTest>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

using Matrix3 = std::array<double, 9>;
// Registering X3Quaternion as a metatype lets it be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(X3Quaternion)

namespace {
// Degrees are turned into radians with this factor wherever a result must match the quaternion
// code to 1e-15. Tests that use the exact M_PI / 180 allow 1e-12 instead.
constexpr double kShortDegree = 0.017453292519943;

// Rotation matrices built directly from angles, independently of the quaternion code.
Matrix3 turnX(double degrees) {
    // Row-major and acting on column vectors, so a positive angle turns Y toward Z. For 90
    // degrees, (0, 1, 0) goes to (0, 0, 1).
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    return {1, 0, 0, 0, c, -s, 0, s, c};
}
// A positive angle turns Z toward X. For 90 degrees, (1, 0, 0) goes to (0, 0, -1).
Matrix3 turnY(double degrees) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    return {c, 0, s, 0, 1, 0, -s, 0, c};
}
Matrix3 product(const Matrix3& a, const Matrix3& b) {
    // The sum below accumulates with +=, so m must start as all zeros, which the {} gives.
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                m[3 * i + j] += a[3 * i + k] * b[3 * k + j];
    return m;
}
// The rotation a unit quaternion applies to column vectors.
Matrix3 matrixOf(const X3Quaternion& q) {
    // The result is a rotation only when q has unit length, so every quaternion passed here is
    // built of unit length.
    const double w = q.W, x = q.X, y = q.Y, z = q.Z;
    return {1 - 2 * (y * y + z * z), 2 * (x * y - z * w),     2 * (x * z + y * w),
            2 * (x * y + z * w),     1 - 2 * (x * x + z * z), 2 * (y * z - x * w),
            2 * (x * z - y * w),     2 * (y * z + x * w),     1 - 2 * (x * x + y * y)};
}
bool near(const Matrix3& a, const Matrix3& b, double tolerance) {
    for (int i = 0; i < 9; ++i)
        if (!(std::abs(a[i] - b[i]) <= tolerance))
            return false;
    return true;
}
// A tolerance of 0 asks for exact equality, and any NaN component fails.
bool near(const X3Quaternion& a, const X3Quaternion& b, double tolerance) {
    return std::abs(a.W - b.W) <= tolerance && std::abs(a.X - b.X) <= tolerance &&
           std::abs(a.Y - b.Y) <= tolerance && std::abs(a.Z - b.Z) <= tolerance;
}
// Used as the failure message of QVERIFY2, so a failing check prints the quaternion it got.
QString describe(const X3Quaternion& q) {
    return QStringLiteral("W %1 X %2 Y %3 Z %4").arg(q.W).arg(q.X).arg(q.Y).arg(q.Z);
}
} // namespace

// QTest runs the private slots in the order declared. Each slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row.
class TestX3Core : public QObject {
    Q_OBJECT
private slots:
    void freshQuaternionIsTheIdentity();
    void objectTurns_data();
    void objectTurns();
    void fromEulerRotationUsesTheShortDegree();
    void buttonsTurnAboutObjectAxes();
    void dragTurnsAboutScreenAxes_data();
    void dragTurnsAboutScreenAxes();
    void multiplyReadsTheOldValuesFirst();
    void normalizeLeavesZeroAlone();
    void angleAndAxisForGlRotated_data();
    void angleAndAxisForGlRotated();
    void turningAPoint_data();
    void turningAPoint();
    void memoryBlocksAreFourFloats();
    void lightIsWhiteWithoutAmbient();
};

void TestX3Core::freshQuaternionIsTheIdentity() {
    const X3Quaternion q;
    QCOMPARE(q.W, 1.0);
    QCOMPARE(q.X, 0.0);
    QCOMPARE(q.Y, 0.0);
    QCOMPARE(q.Z, 0.0);
    const X3Quaternion given(0.5, 0.1, 0.2, 0.3); // the scalar part first
    QCOMPARE(given.W, 0.5);
    QCOMPARE(given.Z, 0.3);
    // The identity is expected to give angle 0 with an all-zero axis, not some arbitrary unit
    // axis.
    const X3AngleAxis turn = rotationForGl(q);
    QCOMPARE(turn.angle, 0.0);
    QCOMPARE(turn.x, 0.0);
    QCOMPARE(turn.y, 0.0);
    QCOMPARE(turn.z, 0.0);
}

void TestX3Core::objectTurns_data() {
    // The axis column selects Pitch, Yaw or Roll as 0, 1 or 2, and the same number picks which of
    // X, Y, Z should hold the sine.
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("angle");
    QTest::newRow("Pitch 20") << 0 << 20.0;
    QTest::newRow("Yaw -10") << 1 << -10.0;
    QTest::newRow("Roll 90") << 2 << 90.0;
}

// On the identity each turn is the plain half-angle quaternion about its axis.
void TestX3Core::objectTurns() {
    QFETCH(int, axis);
    QFETCH(double, angle);
    X3Quaternion q;
    if (axis == 0)
        q.Pitch(angle);
    else if (axis == 1)
        q.Yaw(angle);
    else
        q.Roll(angle);
    // For "Roll 90", half is just under pi/4, so W and Z both come out near 0.7071 and X and Y
    // stay 0.
    const double half = angle * kShortDegree / 2;
    const std::array<double, 3> vector{q.X, q.Y, q.Z};
    QVERIFY(std::abs(q.W - std::cos(half)) < 1e-15);
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::abs(vector[i] - (i == axis ? std::sin(half) : 0.0)) < 1e-15);
    // Against the exact half angle only 1e-12 is asked, since the two degree factors differ
    // slightly.
    QVERIFY(std::abs(q.W - std::cos(angle * M_PI / 360)) < 1e-12);
}

// 0.017453292519943 is a little less than pi/180: half a turn leaves W at about 2.6e-14.
void TestX3Core::fromEulerRotationUsesTheShortDegree() {
    X3Quaternion q;
    q.FromEulerRotation(1, 0, 0, 180);
    QVERIFY2(q.W > 2.5e-14 && q.W < 2.8e-14, qPrintable(QString::number(q.W)));
    // QCOMPARE on doubles is a fuzzy comparison, so this checks the sine of the short half angle.
    QCOMPARE(q.X, std::sin(90 * kShortDegree));
    // The axis is used as given.
    q.FromEulerRotation(0, 2, 0, 60);
    // The axis (0, 2, 0) is not normalised, so Y is about 1.0 while W is about 0.866. The
    // quaternion's squared length is then about 1.75.
    QCOMPARE(q.Y, 2 * std::sin(30 * kShortDegree));
}

// Pitch then Yaw: the yaw turns about the already pitched object axis, so a vector is
// yawed first, then pitched.
void TestX3Core::buttonsTurnAboutObjectAxes() {
    X3Quaternion q;
    q.Pitch(20);
    q.Yaw(30);
    // The matrix is Rx(20) times Ry(30), with the new turn on the right. The drag test puts its
    // turns on the left of the current one.
    QVERIFY(near(matrixOf(q), product(turnX(20), turnY(30)), 1e-12));
    // Composing two unit turns keeps the length at 1 to within 1e-15.
    QVERIFY(std::abs(q.W * q.W + q.X * q.X + q.Y * q.Y + q.Z * q.Z - 1) < 1e-15);
}

void TestX3Core::dragTurnsAboutScreenAxes_data() {
    QTest::addColumn<X3Quaternion>("start");
    QTest::addColumn<double>("aboutX");
    QTest::addColumn<double>("aboutY");
    X3Quaternion pitched;
    pitched.Pitch(20);
    X3Quaternion turned;
    // The axis (0.6, 0, 0.8) already has unit length, so the start stays a unit quaternion, as
    // matrixOf needs.
    turned.FromEulerRotation(0.6, 0, 0.8, 75);
    QTest::newRow("identity, 10 right") << X3Quaternion() << 0.0 << 10.0;
    QTest::newRow("identity, 10 down") << X3Quaternion() << 10.0 << 0.0;
    QTest::newRow("pitched 20, 10 right") << pitched << 0.0 << 10.0;
    QTest::newRow("pitched 20, diagonal") << pitched << -7.0 << 3.0;
    QTest::newRow("turned, diagonal") << turned << 12.0 << -40.0;
    QTest::newRow("turned, no motion") << turned << 0.0 << 0.0;
}

// The new turns act after the current one: Rx(a) x Ry(b) x q, not q x Rx(a) x Ry(b).
void TestX3Core::dragTurnsAboutScreenAxes() {
    QFETCH(X3Quaternion, start);
    QFETCH(double, aboutX);
    QFETCH(double, aboutY);
    X3Quaternion q = start;
    X3_RotateWithXY(q, aboutX, aboutY);
    // Rx(aboutX) times Ry(aboutY), then times the starting matrix.
    const Matrix3 expected = product(product(turnX(aboutX), turnY(aboutY)), matrixOf(start));
    QVERIFY(near(matrixOf(q), expected, 1e-12));
    QVERIFY(std::abs(q.W * q.W + q.X * q.X + q.Y * q.Y + q.Z * q.Z - 1) < 1e-15);
    if (aboutX == 0 && aboutY == 0)
        QVERIFY2(near(q, start, 1e-15), qPrintable(describe(q)));

    // A quaternion that has drifted off unit length comes back to it.
    X3Quaternion drifted(2, 0, 0, 0);
    X3_RotateWithXY(drifted, 0, 0);
    QVERIFY(near(drifted, X3Quaternion(), 0));
}

void TestX3Core::multiplyReadsTheOldValuesFirst() {
    // The square of (w, v) is (w^2 - |v|^2, 2w v).
    X3Quaternion q(0.6, 0.1, -0.2, 0.3);
    q.Multiply(q);
    // Here w = 0.6 and |v|^2 = 0.01 + 0.04 + 0.09 = 0.14. So W is 0.36 - 0.14 = 0.22, and the
    // vector is 1.2 times v, giving (0.12, -0.24, 0.36). Overwriting W before reading it would
    // spoil the other three components.
    QVERIFY2(near(q, X3Quaternion(0.36 - 0.14, 0.12, -0.24, 0.36), 1e-15), qPrintable(describe(q)));

    X3Quaternion ij(0, 1, 0, 0);
    ij.Multiply(X3Quaternion(0, 0, 1, 0));
    // i times j equals k, while j times i gives -k below. So q.Multiply(r) leaves q times r, with
    // q on the left.
    QVERIFY2(near(ij, X3Quaternion(0, 0, 0, 1), 0), qPrintable(describe(ij)));
    X3Quaternion ji(0, 0, 1, 0);
    ji.Multiply(X3Quaternion(0, 1, 0, 0));
    QVERIFY2(near(ji, X3Quaternion(0, 0, 0, -1), 0), qPrintable(describe(ji)));
    // Not normalised.
    X3Quaternion twice(2, 0, 0, 0);
    twice.Multiply(X3Quaternion(3, 0, 0, 0));
    // 2 times 3 stays 6, so the product is not rescaled to unit length.
    QCOMPARE(twice.W, 6.0);
}

void TestX3Core::normalizeLeavesZeroAlone() {
    X3Quaternion zero(0, 0, 0, 0);
    zero.Normalize();
    // Exact comparison with 0 tolerance, so a zero quaternion must stay zero rather than turn into
    // NaN.
    QVERIFY(near(zero, X3Quaternion(0, 0, 0, 0), 0));
    X3Quaternion q(1, 1, 1, 1);
    q.Normalize();
    // The length of (1, 1, 1, 1) is 2, so each component becomes 0.5.
    QVERIFY(near(q, X3Quaternion(0.5, 0.5, 0.5, 0.5), 1e-16));

    X3Vector v(3, 0, 4);
    v.Normalize();
    QCOMPARE(v.X, 0.6);
    QCOMPARE(v.Z, 0.8);
    X3Vector none;
    none.Normalize();
    // The sum is compared with 0, so any NaN left by normalising a zero vector fails the check.
    QCOMPARE(none.X + none.Y + none.Z, 0.0);
}

void TestX3Core::angleAndAxisForGlRotated_data() {
    QTest::addColumn<X3Quaternion>("q");
    QTest::addColumn<double>("angle");
    QTest::addColumn<std::array<double, 3>>("axis");
    auto about = [](double x, double y, double z, double degrees) {
        X3Quaternion q;
        q.FromEulerRotation(x, y, z, degrees);
        return q;
    };
    // The angle is compared to 1e-9 but the axis to 1e-12, which leaves room for the degree factor
    // used in building each row.
    QTest::newRow("20 about X") << about(1, 0, 0, 20) << 20.0 << std::array<double, 3>{1, 0, 0};
    QTest::newRow("-30 about Y is 30 about -Y")
        << about(0, 1, 0, -30) << 30.0 << std::array<double, 3>{0, -1, 0};
    QTest::newRow("135 about a tilted axis")
        << about(0.6, 0, 0.8, 135) << 135.0 << std::array<double, 3>{0.6, 0, 0.8};
    // std::acos of a value past 1 is NaN. This row expects 0 and a zero axis instead.
    QTest::newRow("W rounded past 1 gives 0, not NaN")
        << X3Quaternion(1.0000000000000002, 0, 0, 0) << 0.0 << std::array<double, 3>{0, 0, 0};
    // W just below -1 is expected to give a full turn. The tiny X of 1e-9 comes back scaled to the
    // unit axis (1, 0, 0).
    QTest::newRow("W rounded past -1 gives a full turn")
        << X3Quaternion(-1.0000000000000002, 1e-9, 0, 0) << 360.0 << std::array<double, 3>{1, 0, 0};
}

void TestX3Core::angleAndAxisForGlRotated() {
    QFETCH(X3Quaternion, q);
    QFETCH(double, angle);
    using Axis = std::array<double, 3>;
    QFETCH(Axis, axis);
    const X3AngleAxis turn = rotationForGl(q);
    // On failure the angle is printed with 17 significant digits, enough to show the last bit.
    QVERIFY2(std::abs(turn.angle - angle) < 1e-9, qPrintable(QString::number(turn.angle, 'g', 17)));
    QVERIFY(std::abs(turn.x - axis[0]) < 1e-12);
    QVERIFY(std::abs(turn.y - axis[1]) < 1e-12);
    QVERIFY(std::abs(turn.z - axis[2]) < 1e-12);
}

void TestX3Core::turningAPoint_data() {
    QTest::addColumn<X3Quaternion>("q");
    QTest::addColumn<std::array<double, 3>>("point");
    QTest::addColumn<std::array<double, 3>>("expected");
    X3Quaternion pitched;
    pitched.Pitch(90);
    X3Quaternion yawed;
    yawed.Yaw(90);
    X3Quaternion tilted;
    tilted.Pitch(20);
    // The sine and cosine use exact radians, while Pitch(20) uses the short degree. The difference
    // is far below the 1e-12 of the check.
    const double c = std::cos(20 * M_PI / 180), s = std::sin(20 * M_PI / 180);
    QTest::newRow("identity") << X3Quaternion() << std::array<double, 3>{1, 2, 3}
                              << std::array<double, 3>{1, 2, 3};
    QTest::newRow("90 about X: Z goes to -Y")
        << pitched << std::array<double, 3>{0, 0, 1} << std::array<double, 3>{0, -1, 0};
    QTest::newRow("90 about Y: X goes to -Z")
        << yawed << std::array<double, 3>{1, 0, 0} << std::array<double, 3>{0, 0, -1};
    QTest::newRow("the opening tilt") << tilted << std::array<double, 3>{1, 2, 3}
                                      << std::array<double, 3>{1, 2 * c - 3 * s, 2 * s + 3 * c};
    // Doubling W and X gives a quaternion of length 2. Turning by it unnormalised would scale the
    // point by 4, giving (0, -4, 0) instead of (0, -1, 0).
    QTest::newRow("not of unit length: normalised first")
        << X3Quaternion(2 * pitched.W, 2 * pitched.X, 0, 0) << std::array<double, 3>{0, 0, 1}
        << std::array<double, 3>{0, -1, 0};
}

void TestX3Core::turningAPoint() {
    using Point = std::array<double, 3>;
    QFETCH(X3Quaternion, q);
    QFETCH(Point, point);
    QFETCH(Point, expected);
    const X3Vector turned = X3_Turn(q, X3Vector(point[0], point[1], point[2]));
    QVERIFY2(std::abs(turned.X - expected[0]) < 1e-12 && std::abs(turned.Y - expected[1]) < 1e-12 &&
                 std::abs(turned.Z - expected[2]) < 1e-12,
             qPrintable(QStringLiteral("%1 %2 %3").arg(turned.X).arg(turned.Y).arg(turned.Z)));
}

void TestX3Core::memoryBlocksAreFourFloats() {
    // Sixteen bytes means four 4-byte floats, the size glLightfv reads for a position or a colour.
    static_assert(sizeof(X3MemoryBlock) == 16);
    const X3MemoryBlock vector = X3Vector(1.1, -2, 1e-3).GetMemoryBlock();
    unsigned char bytes[16];
    // The floats are read back from the raw bytes, which checks the in-memory layout and not just
    // indexing.
    std::memcpy(bytes, vector.data(), sizeof bytes);
    // 1.1 and 1e-3 are narrowed to float, so the check compares them with float literals, not
    // doubles.
    const float expected[4] = {1.1f, -2.0f, 1e-3f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        float f;
        std::memcpy(&f, bytes + 4 * i, sizeof f);
        QCOMPARE(f, expected[i]);
    }
    // Whatever the vector, its fourth float is 0: a light given by it is directional.
    QCOMPARE(X3Vector(5, 5, 5).GetMemoryBlock()[3], 0.0f);

    const X3MemoryBlock colour = X3Color(0.98, 0.97, 0.72, 0.5).GetMemoryBlock();
    // The extra parentheses keep the braced initializer's commas from splitting the macro's
    // arguments.
    QCOMPARE(colour, (X3MemoryBlock{0.98f, 0.97f, 0.72f, 0.5f}));
}

void TestX3Core::lightIsWhiteWithoutAmbient() {
    const X3Light light(0, 0, 1);
    // A position of (0, 0, 1) with fourth float 0 is a directional light along +Z. Ambient is
    // black with alpha 1, while diffuse and specular are full white.
    QCOMPARE(light.Position.GetMemoryBlock(), (X3MemoryBlock{0, 0, 1, 0}));
    QCOMPARE(light.Ambient.GetMemoryBlock(), (X3MemoryBlock{0, 0, 0, 1}));
    QCOMPARE(light.Diffuse.GetMemoryBlock(), (X3MemoryBlock{1, 1, 1, 1}));
    QCOMPARE(light.Specular.GetMemoryBlock(), (X3MemoryBlock{1, 1, 1, 1}));
}

// No QApplication is created, since these tests touch no widgets. The moc include is needed
// because Q_OBJECT sits in a .cpp file.
QTEST_APPLESS_MAIN(TestX3Core)
#include "tst_x3core.moc"
