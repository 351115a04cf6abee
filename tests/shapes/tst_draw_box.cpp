// The box as it is sent to OpenGL: six quads in the cell's colour, each with its outward
// normal and wound counter-clockwise from outside, then its twelve edges in black.
#include "SolidTestSupport.h"

#include <QTest>
#include <set>
#include <utility>

using Points = QList<Point3>;
Q_DECLARE_METATYPE(Points)

namespace {
const std::array<double, 4> kBlack{0, 0, 0, 1};
const std::array<double, 4> kCellColour{0.98, 0.97, 0.72, 1.0};
} // namespace

class TestDrawBox : public QObject {
    Q_OBJECT
private slots:
    void newBoxFaces_data();
    void newBoxFaces();
    void newBoxEdgesAreBlackWithoutNormal();
    void everyEdgeOnce();
    void turnedBoxTopFace();
    void facesAreCounterClockwiseFromOutside_data();
    void facesAreCounterClockwiseFromOutside();
};

void TestDrawBox::newBoxFaces_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<Point3>("normal");
    QTest::addColumn<Points>("vertices");
    // A new box: 10 x 7 x 4 at the origin.
    const Point3 C1{-5, 3.5, 2}, C2{5, 3.5, 2}, C3{-5, -3.5, 2}, C4{5, -3.5, 2};
    const Point3 C5{-5, 3.5, -2}, C6{-5, -3.5, -2}, C7{5, 3.5, -2}, C8{5, -3.5, -2};
    // Each face runs counter-clockwise seen from its normal's side: the top goes (-5, 3.5) → (-5,
    // -3.5) → (5, -3.5) → (5, 3.5), anticlockwise seen from +z.
    QTest::newRow("1 top") << 0 << Point3{0, 0, 1} << Points{C1, C3, C4, C2};
    QTest::newRow("2 bottom") << 1 << Point3{0, 0, -1} << Points{C5, C7, C8, C6};
    QTest::newRow("3 left") << 2 << Point3{-1, 0, 0} << Points{C1, C5, C6, C3};
    QTest::newRow("4 right") << 3 << Point3{1, 0, 0} << Points{C2, C4, C8, C7};
    QTest::newRow("5 front") << 4 << Point3{0, -1, 0} << Points{C3, C6, C8, C4};
    QTest::newRow("6 back") << 5 << Point3{0, 1, 0} << Points{C1, C2, C7, C5};
}

void TestDrawBox::newBoxFaces() {
    QFETCH(int, face);
    QFETCH(Point3, normal);
    QFETCH(Points, vertices);
    // Parameters 0-2 are the centre, 3-5 the turn angles and 6-8 the extents.
    const auto box = solid(30, {0, 0, 0, 0, 0, 0, 10, 7, 4});
    const GlRecorder recorder = drawn(*box, 1, 1);
    // Six faces, then the two loops and two segment pairs of the outline: 10 primitives.
    QCOMPARE(recorder.primitives.size(), std::size_t(10));
    const RecordedPrimitive& quad = recorder.primitives.at(face);
    QCOMPARE(quad.mode, gl::QUADS);
    // Colour and normal go once, before four float vertices, so all four vertices inherit that
    // normal.
    QCOMPARE(quad.calls, QStringLiteral("CNffff"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(quad.position(i), vertices[i]);
        QCOMPARE(quad.vertices[i].colour, kCellColour);
        QCOMPARE(quad.vertices[i].normal, normal);
    }
}

void TestDrawBox::newBoxEdgesAreBlackWithoutNormal() {
    // With the centre x at 0.1 the top loop spans x = -4.9 to 5.1; those values change when
    // narrowed to float, so the expected corners are narrowed too.
    const auto box = solid(30, {0.1, 0, 0, 0, 0, 0, 10, 7, 4});
    GlRecorder recorder;
    // A preset normal that the box never uses: if every edge vertex still carries it, the edges
    // sent no glNormal.
    recorder.normal = {0.25, 0.5, 0.75};
    box->Draw3D(recorder, 1, 0);
    QCOMPARE(recorder.modes(),
             (std::vector<gl::Enum>{gl::LINE_LOOP, gl::LINE_LOOP, gl::LINES, gl::LINES}));
    const Points top{{-4.9, 3.5, 2}, {-4.9, -3.5, 2}, {5.1, -3.5, 2}, {5.1, 3.5, 2}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(recorder.primitives[0].position(i), narrowed(top[i]));
    for (const RecordedPrimitive& edges : recorder.primitives) {
        // One colour call, then four float vertices per primitive; each LINES primitive holds two
        // segments.
        QCOMPARE(edges.calls, QStringLiteral("Cffff"));
        for (const RecordedVertex& vertex : edges.vertices) {
            QCOMPARE(vertex.colour, kBlack);
            QCOMPARE(vertex.normal, (Point3{0.25, 0.5, 0.75}));
        }
    }
}

// The two loops and the two pairs of segments together trace each of the twelve edges of
// the box exactly once.
void TestDrawBox::everyEdgeOnce() {
    const auto box = solid(30, {0, 0, 0, 0, 0, 0, 10, 7, 4});
    const GlRecorder recorder = drawn(*box, 1, 0);
    // A multiset keeps duplicate edges so they can be counted, and minmax makes an edge the same
    // whichever end comes first.
    std::multiset<std::pair<Point3, Point3>> edges;
    auto add = [&](Point3 a, Point3 b) { edges.insert(std::minmax(a, b)); };
    for (const RecordedPrimitive& primitive : recorder.primitives) {
        const auto& v = primitive.vertices;
        // A loop also joins its last vertex back to its first; LINES takes the vertices in
        // separate pairs.
        if (primitive.mode == gl::LINE_LOOP) {
            for (std::size_t i = 0; i < v.size(); ++i)
                add(v[i].position, v[(i + 1) % v.size()].position);
        } else {
            for (std::size_t i = 0; i + 1 < v.size(); i += 2)
                add(v[i].position, v[i + 1].position);
        }
    }
    // Twelve entries, each counted once below, means twelve distinct edges with no repeat.
    QCOMPARE(edges.size(), std::size_t(12));
    for (const auto& [a, b] : edges) {
        QCOMPARE(edges.count({a, b}), std::size_t(1));
        // An unturned box has only axis-parallel edges, so the two ends differ in exactly one
        // coordinate; a face diagonal would differ in two.
        int differing = 0;
        for (int axis = 0; axis < 3; ++axis)
            differing += a[axis] != b[axis];
        QVERIFY2(differing == 1, qPrintable(describe(a) + " - " + describe(b)));
    }
}

// A box 10 x 6 x 4 at (1, 2, 3) turned 90 degrees about Z: its top face at z = 5.
void TestDrawBox::turnedBoxTopFace() {
    const auto box = solid(30, {1, 2, 3, 0, 0, 90, 10, 6, 4});
    // With contour 0 the first primitive is the top face.
    const RecordedPrimitive top = drawn(*box, 0, 1).primitives.at(0);
    // The 90-degree turn swaps the 10 and 6 extents: x = 1 ± 3 gives -2..4, y = 2 ± 5 gives -3..7,
    // and z = 3 + 4 / 2 = 5.
    const Points expected{{-2, -3, 5}, {4, -3, 5}, {4, 7, 5}, {-2, 7, 5}};
    for (int i = 0; i < 4; ++i)
        COMPARE_POINT(top.position(i), expected[i], 1e-6);
    QCOMPARE(top.vertices[0].normal, (Point3{0, 0, 1}));
}

void TestDrawBox::facesAreCounterClockwiseFromOutside_data() {
    QTest::addColumn<Point3>("angles");
    QTest::addColumn<Point3>("extents");
    QTest::addColumn<bool>("outerSidesShow");
    const Point3 turns[] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 0}, {0, 90, 0}, {30, -45, 160}};
    for (const Point3& angles : turns) {
        const QByteArray name = QStringLiteral("turned %1 %2 %3")
                                    .arg(angles[0])
                                    .arg(angles[1])
                                    .arg(angles[2])
                                    .toLatin1();
        QTest::newRow(name) << angles << Point3{10, 7, 4} << true;
        // Two negative extents make a half-turn, which keeps the winding; one or three make a true
        // mirror, which reverses it.
        QTest::newRow(name + ", one negative extent") << angles << Point3{10, -7, 4} << false;
        QTest::newRow(name + ", two negative extents") << angles << Point3{-10, -7, 4} << true;
        QTest::newRow(name + ", three negative extents") << angles << Point3{-10, -7, -4} << false;
    }
}

// Outside means away from the centre. With positive extents each face's normal points
// outward too; negative extents mirror the corners but never the normals, and an odd number
// of them turns every face inside out.
void TestDrawBox::facesAreCounterClockwiseFromOutside() {
    QFETCH(Point3, angles);
    QFETCH(Point3, extents);
    QFETCH(bool, outerSidesShow);

    // An off-origin centre keeps "away from the centre" distinct from "away from the origin".
    const Point3 centre{-3, 8, 2.5};
    auto boxOf = [&](const Point3& e) {
        return solid(30, {centre[0], centre[1], centre[2], angles[0], angles[1], angles[2], e[0],
                          e[1], e[2]});
    };
    const GlRecorder recorder = drawn(*boxOf(extents), 0, 1);
    // The same box with positive extents gives each face's true outward direction, since mirroring
    // can move a face to the opposite side.
    const GlRecorder unmirrored =
        drawn(*boxOf({std::abs(extents[0]), std::abs(extents[1]), std::abs(extents[2])}), 0, 1);
    QCOMPARE(recorder.primitives.size(), std::size_t(6));
    // The mean of the four corners less the centre; for an unturned 10 x 7 x 4 box the top face
    // gives (0, 0, 2).
    auto outwardOf = [&](const RecordedPrimitive& quad) {
        Point3 middle{0, 0, 0};
        for (const RecordedVertex& v : quad.vertices)
            middle = {middle[0] + v.position[0] / 4, middle[1] + v.position[1] / 4,
                      middle[2] + v.position[2] / 4};
        return middle - centre;
    };
    for (std::size_t face = 0; face < 6; ++face) {
        const RecordedPrimitive& quad = recorder.primitives[face];
        const RecordedPrimitive& plain = unmirrored.primitives[face];
        const Point3 normal = quad.vertices[0].normal;
        QVERIFY(std::abs(length(normal) - 1) < 1e-12);
        // The signs of the extents never reach the normals: they match the unmirrored box exactly.
        QCOMPARE(normal, plain.vertices[0].normal);
        QVERIFY2(dot(normal, outwardOf(plain)) > 0, qPrintable(describe(normal)));
        QVERIFY(dot(facing(positions(plain)), normal) > 0);
        // The mirrored box's winding against its own outward direction, which flips with an odd
        // count of negative extents.
        QCOMPARE(dot(facing(positions(quad)), outwardOf(quad)) > 0, outerSidesShow);
    }
}

QTEST_APPLESS_MAIN(TestDrawBox)
#include "tst_draw_box.moc"
