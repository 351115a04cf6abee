// Solids as meshes: boxes and cylinders become closed shells facing outward whatever the
// sign of their sizes and however they are turned, with the volume of what the view draws;
// planes, points and lines keep their faces, dots and segments; what cannot be exported is
// counted by cause; the sheet is recalculated first without becoming modified.
#include "ExportTestSupport.h"
#include "SceneMesh.h"
#include "SolidTestSupport.h"

#include <QTest>

using namespace exporttest;
using exporting::MeshedSolid;
using exporting::SceneMesh;
using exporting::SkipCounts;

// Registers SkipCounts with Qt's meta-type system so skippedByCause_data can use it as a column
// type and skippedByCause can QFETCH it.
Q_DECLARE_METATYPE(SkipCounts)

namespace {

// Expected colour of every solid that has faces. flatSolids also checks that it equals the colour
// of the first vertex the view draws.
const std::array<double, 4> kCellColour{0.98, 0.97, 0.72, 1.0};
// Expected colour of points and lines. flatSolids picks it whenever a solid has no triangles.
const std::array<double, 4> kBlack{0, 0, 0, 1};

// The volume of the prism over a cylinder's drawn rim: the area of its bottom outline, as
// the view draws it, times the length.
double prismOverDrawnRim(const CCellule& cylinder) {
    // The second recorded primitive is taken as the bottom rim. This depends on the order in which
    // the cylinder draws its outlines.
    const GlRecorder outlines = drawn(cylinder, 1, 0);
    std::vector<Point3> rim = positions(outlines.primitives.at(1));
    // Without this, the repeated closing point would be counted twice in the outline's facing
    // vector.
    rim.pop_back(); // the outline ends on its first point again
    // Half the length of the facing vector gives the outline's area. The length is taken as an
    // absolute value because rows with a negative length must still give a positive volume. For a
    // rim drawn as a regular 24-gon of radius 5 and length 10, this is 0.5·24·25·sin 15°·10 ≈
    // 776.5. That is less than πr²L ≈ 785.4, which is why the mesh is compared with this value and
    // not with the true cylinder.
    return length(facing(rim)) / 2 * std::abs(cylinder.GetValNum(6));
}

// Widens a float triple to a Point3 so a mesh normal can be printed with describe.
QString describeFloats(const std::array<float, 3>& v) {
    return describe(Point3{v[0], v[1], v[2]});
}

// Empty when every triangle's normal is of unit length, agrees with its winding and points
// away from the solid's centre.
QString normalDefect(const SceneMesh& scene, const MeshedSolid& solid, const Point3& centre) {
    // Triangle corners index into this slice of the solid's own vertices, not into the scene's
    // whole vertex list.
    const auto vertices = scene.verticesOf(solid);
    for (const exporting::Triangle& t : scene.trianglesOf(solid)) {
        std::vector<Point3> corners;
        Point3 middle{0, 0, 0};
        // middle accumulates the triangle's centroid, adding a third of each corner.
        for (std::uint32_t c : t.corners) {
            const Point3 p{vertices[c][0], vertices[c][1], vertices[c][2]};
            corners.push_back(p);
            for (int axis = 0; axis < 3; ++axis)
                middle[axis] += p[axis] / 3;
        }
        const Point3 n{t.normal[0], t.normal[1], t.normal[2]};
        // The tolerance allows for the normal being stored as a float.
        if (std::abs(length(n) - 1) > 1e-6)
            return QStringLiteral("normal %1 not of unit length").arg(describeFloats(t.normal));
        // Written as a negated "greater than" so that a NaN dot product also counts as a defect.
        if (!(dot(n, facing(corners)) > 0))
            return QStringLiteral("normal %1 against the winding").arg(describeFloats(t.normal));
        // Testing against the centre only works because boxes and cylinders are convex and contain
        // the point the rows give as their centre.
        if (!(dot(n, middle - centre) > 0))
            return QStringLiteral("normal %1 of the triangle at %2 points inward")
                .arg(describeFloats(t.normal), describe(middle));
    }
    // An empty string means no defect, so comparing it with QString() prints the message when the
    // check fails.
    return {};
}

// A cylinder drawn again from a real one's faces, with its caps changed: they are what a
// mesh must not rely on.
class RedrawnCylinder : public CCellule {
public:
    // None leaves out the cap polygons. OffTheRim pulls each cap vertex 1% of the way towards the
    // cap's middle. WoundInward reverses the order of the cap vertices.
    enum class Caps { None, OffTheRim, WoundInward };
    // Copies the real cell, so its values and the rest of its state carry over to the redrawn one.
    RedrawnCylinder(const CCellule& real, Caps caps) : CCellule(real), caps(caps) {}

    void Draw3D(GlSink& gl, std::int64_t, std::int64_t) const override {
        // A fresh cylinder with the same values is drawn. Calling drawn on this object would run
        // this override again.
        const auto real = makeCell(kind::Cylinder);
        real->ValNum = ValNum;
        const GlRecorder faces = drawn(*real, 0, 1);
        for (const RecordedPrimitive& primitive : faces.primitives) {
            // Cap polygons are recognised by their primitive mode; every other primitive belongs
            // to the band and passes through unchanged.
            const bool cap = primitive.mode == gl::POLYGON;
            if (cap && caps == Caps::None)
                continue;
            std::vector<Point3> points = positions(primitive);
            // Reversing the vertices flips the winding, so the cap now faces into the solid.
            if (cap && caps == Caps::WoundInward)
                std::reverse(points.begin(), points.end());
            // The middle is computed for every primitive but only used to pull in cap vertices.
            Point3 middle{0, 0, 0};
            for (const Point3& p : points) {
                for (int axis = 0; axis < 3; ++axis)
                    middle[axis] += p[axis] / double(points.size());
            }
            gl.glBegin(primitive.mode);
            gl.glColor4d(kRed, kGreen, kBlue, kAlpha);
            for (const Point3& p : points) {
                Point3 q = p;
                // A hundredth of the way to the cap's middle: near the rim, not on it.
                if (cap && caps == Caps::OffTheRim) {
                    for (int axis = 0; axis < 3; ++axis)
                        q[axis] += (middle[axis] - p[axis]) / 100;
                }
                // Narrowed to float, just as the view sends its vertices.
                gl.glVertex3f(float(q[0]), float(q[1]), float(q[2]));
            }
            gl.glEnd();
        }
    }

private:
    Caps caps;
};

} // namespace

// Lets Caps be a QTest column type.
Q_DECLARE_METATYPE(RedrawnCylinder::Caps)

class TestSolidMeshes : public QObject {
    Q_OBJECT
private slots:
    void closedShellsWithTheDrawnVolume_data();
    void closedShellsWithTheDrawnVolume();
    void capsAreBuiltOverTheDrawnRim_data();
    void capsAreBuiltOverTheDrawnRim();
    void flatSolids_data();
    void flatSolids();
    void facesWhateverTheDisplayOptions_data();
    void facesWhateverTheDisplayOptions();
    void skippedByCause_data();
    void skippedByCause();
    void everyCauseInOneSheet();
    void recalculatesWithoutModifying_data();
    void recalculatesWithoutModifying();
};

void TestSolidMeshes::closedShellsWithTheDrawnVolume_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("values");
    using V = QList<double>;
    QTest::newRow("box") << 30 << V{0, 0, 0, 0, 0, 0, 10, 7, 4};
    QTest::newRow("box, placed and turned") << 30 << V{3, -2, 5, 30, 45, 60, 10, 7, 4};
    QTest::newRow("box, turned a quarter on each axis")
        << 30 << V{0, 0, 0, 90, 90, 90, 2.5, 3.5, 1.25};
    QTest::newRow("box, negative length") << 30 << V{1, 2, 3, 0, 0, 0, -10, 7, 4};
    QTest::newRow("box, negative width, turned") << 30 << V{1, 2, 3, 10, 20, 30, 10, -7, 4};
    QTest::newRow("box, two negative sizes") << 30 << V{1, 2, 3, 20, 0, 0, -10, -7, 4};
    QTest::newRow("box, three negative sizes, turned")
        << 30 << V{-4, 1, 2, 15, -25, 35, -10, -7, -4};
    QTest::newRow("cylinder, 24 facets") << 40 << V{0, 0, 0, 0, 0, 0, 10, 5, 24};
    QTest::newRow("cylinder, placed and turned") << 40 << V{3, -2, 5, 30, 45, 60, 10, 5, 24};
    QTest::newRow("cylinder, negative length") << 40 << V{1, 2, 3, 0, 0, 0, -10, 5, 24};
    QTest::newRow("cylinder, negative radius") << 40 << V{1, 2, 3, 0, 0, 0, 10, -5, 24};
    QTest::newRow("cylinder, both negative, turned") << 40 << V{1, 2, 3, 70, 10, -40, -10, -5, 7};
    QTest::newRow("cylinder, 3 facets") << 40 << V{0, 1, 0, 0, 0, 45, 6, 2, 3};
    // The facet count is truncated, so 7.9 gives 14 vertices and 24 triangles.
    QTest::newRow("cylinder, 7.9 facets draw 7") << 40 << V{0, 0, 0, 0, 0, 0, 6, 2, 7.9};
    QTest::newRow("cylinder, 200 facets") << 40 << V{-1, 0, 2, 0, 30, 0, 3, 8, 200};
}

void TestSolidMeshes::closedShellsWithTheDrawnVolume() {
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    auto sheet = newSheet();
    // A cell away from the corner, so the row and column reported on the solid are actually
    // checked.
    sheet->setCell(3, 2, solidOf(kind, formulasOf(values)));
    const SceneMesh scene = exporting::meshSheet(*sheet);

    QCOMPARE(scene.skipped, SkipCounts{});
    QCOMPARE(scene.solids.size(), std::size_t(1));
    const MeshedSolid& solid = scene.solids.front();
    QCOMPARE(solid.row, 3);
    QCOMPARE(solid.column, 2);
    QCOMPARE(solid.kind, kind);
    QVERIFY(solid.closedShell);
    QCOMPARE(solid.colour, kCellColour);
    // A box or cylinder carries no dots or segments.
    QCOMPARE(solid.points.count + solid.segments.count, std::size_t(0));

    const bool box = kind == kind::Box;
    const std::size_t facets = box ? 0 : std::size_t(values[8]);
    // Coincident corners are one vertex: a box has 8, a cylinder two per facet.
    QCOMPARE(solid.vertices.count, box ? std::size_t(8) : 2 * facets);
    // A box has 6 faces of 2 triangles each. A cylinder has 2 band triangles per facet plus two
    // caps, each a fan of facets − 2 triangles. With 24 facets this gives 48 vertices and 92
    // triangles.
    QCOMPARE(solid.triangles.count, box ? std::size_t(12) : 4 * facets - 4);
    QCOMPARE(shellDefect(scene, solid), QString());
    QCOMPARE(normalDefect(scene, solid, {values[0], values[1], values[2]}), QString());

    // The box's sizes may be negative, so its volume is the absolute product. For −10, −7, −4 the
    // product is −280, which gives 280.
    const double expected =
        box ? std::abs(values[6] * values[7] * values[8]) : prismOverDrawnRim(*sheet->cell(3, 2));
    const double volume = volumeOf(scene, solid);
    // Relative tolerance, because the volume is computed from float vertices.
    QVERIFY2(std::abs(volume - expected) <= 1e-6 * expected,
             qPrintable(QStringLiteral("volume %1 instead of %2")
                            .arg(volume, 0, 'g', 12)
                            .arg(expected, 0, 'g', 12)));
}

void TestSolidMeshes::capsAreBuiltOverTheDrawnRim_data() {
    QTest::addColumn<RedrawnCylinder::Caps>("caps");
    QTest::addColumn<QList<double>>("values");
    using V = QList<double>;
    const V turned{1, 2, 3, 30, 45, 60, 10, 5, 24};
    // A negative length mirrors the cylinder; the odd facet count of 9 makes the rim asymmetric.
    const V mirrored{1, 2, 3, 30, 45, 60, -10, 5, 9};
    QTest::newRow("no caps") << RedrawnCylinder::Caps::None << turned;
    QTest::newRow("caps off the rim") << RedrawnCylinder::Caps::OffTheRim << turned;
    QTest::newRow("caps wound inward") << RedrawnCylinder::Caps::WoundInward << turned;
    QTest::newRow("no caps, mirrored") << RedrawnCylinder::Caps::None << mirrored;
    QTest::newRow("caps off the rim, mirrored") << RedrawnCylinder::Caps::OffTheRim << mirrored;
}

// However a drawing's caps come out, the shell is closed over the drawn band's own rim
// vertices and encloses the same volume as the real cylinder's.
void TestSolidMeshes::capsAreBuiltOverTheDrawnRim() {
    QFETCH(RedrawnCylinder::Caps, caps);
    QFETCH(QList<double>, values);
    const auto real = makeCell(kind::Cylinder);
    // The values are set directly on a bare cell, since RedrawnCylinder copies that cell and does
    // not evaluate formulas.
    for (qsizetype i = 0; i < values.size(); ++i)
        real->SetValNum(values[i], i);
    auto sheet = newSheet();
    sheet->setCell(1, 1, std::make_shared<RedrawnCylinder>(*real, caps));
    const SceneMesh scene = exporting::meshCalculatedSheet(*sheet);

    QCOMPARE(scene.skipped, SkipCounts{});
    QCOMPARE(scene.solids.size(), std::size_t(1));
    const MeshedSolid& solid = scene.solids.front();
    const std::size_t facets = std::size_t(values[8]);
    QCOMPARE(solid.vertices.count, 2 * facets); // the drawn caps' own vertices left out
    QCOMPARE(solid.triangles.count, 4 * facets - 4);
    QCOMPARE(shellDefect(scene, solid), QString());
    QCOMPARE(normalDefect(scene, solid, {values[0], values[1], values[2]}), QString());
    // The expected volume comes from the real cylinder, because the redrawn caps are missing,
    // moved or reversed.
    const double expected = prismOverDrawnRim(*real);
    const double volume = volumeOf(scene, solid);
    QVERIFY2(std::abs(volume - expected) <= 1e-6 * expected,
             qPrintable(QStringLiteral("volume %1 instead of %2")
                            .arg(volume, 0, 'g', 12)
                            .arg(expected, 0, 'g', 12)));
}

void TestSolidMeshes::flatSolids_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("triangles");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("segments");
    using V = QList<double>;
    // Centre, three turns, then two sizes at indices 6 and 7.
    const V placed{1, -2, 3, 30, 45, 60, 10, 5};
    QTest::newRow("point") << 10 << V{1, 2, 3, 5} << 1 << 0 << 1 << 0;
    QTest::newRow("line") << 11 << V{1, 2, 3, -4, 5, 6} << 2 << 0 << 0 << 1;
    // Both ends coincide and become one vertex. The single segment then runs from vertex 0 to
    // vertex 0.
    QTest::newRow("line of no length") << 11 << V{1, 2, 3, 1, 2, 3} << 1 << 0 << 0 << 1;
    QTest::newRow("plane X") << 20 << placed << 4 << 2 << 0 << 0;
    QTest::newRow("plane Y") << 21 << placed << 4 << 2 << 0 << 0;
    QTest::newRow("plane Z") << 22 << placed << 4 << 2 << 0 << 0;
    // A negative size puts the plane on the other side of its centre.
    QTest::newRow("plane Z, negative side")
        << 22 << V{0, 0, 0, 0, 0, 0, -10, 5} << 4 << 2 << 0 << 0;
}

// A plane keeps the face it draws, facing the way its drawing faces; a point its dot and a
// line its segment, in their own black.
void TestSolidMeshes::flatSolids() {
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    QFETCH(int, vertices);
    QFETCH(int, triangles);
    QFETCH(int, points);
    QFETCH(int, segments);
    auto sheet = newSheet();
    sheet->setCell(2, 2, solidOf(kind, formulasOf(values)));
    const SceneMesh scene = exporting::meshSheet(*sheet);

    QCOMPARE(scene.skipped, SkipCounts{});
    QCOMPARE(scene.solids.size(), std::size_t(1));
    const MeshedSolid& solid = scene.solids.front();
    // Flat solids are never closed shells, which is what keeps them out of an STL file.
    QVERIFY(!solid.closedShell);
    QCOMPARE(solid.vertices.count, std::size_t(vertices));
    QCOMPARE(solid.triangles.count, std::size_t(triangles));
    QCOMPARE(solid.points.count, std::size_t(points));
    QCOMPARE(solid.segments.count, std::size_t(segments));

    // The first vertex of the first drawn primitive is the reference for colour, position and
    // normal.
    const GlRecorder drawing = drawn(*sheet->cell(2, 2), 0, 1);
    const RecordedVertex& first = drawing.primitives.at(0).vertices.at(0);
    QCOMPARE(solid.colour, first.colour);
    QCOMPARE(solid.colour, triangles ? kCellColour : kBlack);
    const auto meshVertices = scene.verticesOf(solid);
    // The first vertex drawn, as the float the view draws.
    const Point3 expectedFirst = narrowed(first.position);
    COMPARE_POINT((Point3{meshVertices[0][0], meshVertices[0][1], meshVertices[0][2]}),
                  expectedFirst, 0.0);
    for (const exporting::Triangle& t : scene.trianglesOf(solid)) {
        const Point3 n{t.normal[0], t.normal[1], t.normal[2]};
        // For unit vectors, a dot product above 1 − 1e-6 means the two normals point the same way.
        QVERIFY2(dot(n, first.normal) > 1 - 1e-6, qPrintable(describe(n)));
    }
    if (segments) {
        const auto segment = scene.segmentsOf(solid)[0];
        QCOMPARE(segment[0], 0u);
        // The only segment joins the first vertex to the last one. For a line of no length that
        // last index is 0.
        QCOMPARE(segment[1], std::uint32_t(vertices - 1));
    }
}

void TestSolidMeshes::facesWhateverTheDisplayOptions_data() {
    QTest::addColumn<int>("contour");
    QTest::addColumn<int>("surface");
    QTest::newRow("outlines only") << 1 << 0;
    QTest::newRow("both") << 1 << 1;
    QTest::newRow("neither") << 0 << 0;
    // Surface option 2 and the "neither" row show that no display setting drops faces.
    QTest::newRow("surface option 2") << 0 << 2;
}

void TestSolidMeshes::facesWhateverTheDisplayOptions() {
    QFETCH(int, contour);
    QFETCH(int, surface);
    auto sheet = newSheet();
    // These display settings are set on the sheet; the mesh must not depend on them.
    sheet->AffContour = contour;
    sheet->AffSurface = surface;
    sheet->setCell(1, 1, solidOf(kind::Box, {"0", "0", "0", "0", "0", "0", "1", "2", "3"}));
    sheet->setCell(1, 2, solidOf(kind::Cylinder, {"9", "0", "0", "0", "0", "0", "1", "2", "5"}));
    sheet->setCell(1, 3, solidOf(kind::PlaneY, {"-9", "0", "0", "0", "0", "0", "1", "2"}));
    const SceneMesh scene = exporting::meshSheet(*sheet);
    QCOMPARE(scene.solids.size(), std::size_t(3));
    // 12 box triangles, 4·5 − 4 = 16 for the five-facet cylinder, and 2 for the plane.
    QCOMPARE(scene.triangles.size(), std::size_t(12 + 16 + 2));
    QCOMPARE(scene.segments.size(), std::size_t(0));
    QCOMPARE(scene.points.size(), std::size_t(0));
}

void TestSolidMeshes::skippedByCause_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<SkipCounts>("skipped");
    // SkipCounts fields are in the order inError, notFinite, noVolume, as the comparisons below
    // read them.
    const SkipCounts inError{1, 0, 0};
    const SkipCounts notFinite{0, 1, 0};
    const SkipCounts noVolume{0, 0, 1};
    const SkipCounts kept{};
    const QStringList at{"0", "0", "0", "0", "0", "0"};
    // Exponent notation is not a number the evaluator reads: the calculation fails.
    QTest::newRow("box in error") << 30 << at + QStringList{"10", "7", "1e5"} << inError;
    QTest::newRow("point in error") << 10 << QStringList{"0", "A0", "0"} << inError;
    // Both an error and an infinity are present, yet only inError is counted: each solid is
    // counted once, and an error comes first.
    QTest::newRow("box in error, infinite length")
        << 30 << at + QStringList{"1/0", "7", "1e5"} << inError;
    QTest::newRow("box, NaN length") << 30 << at + QStringList{"0/0", "7", "4"} << notFinite;
    QTest::newRow("box, infinite centre")
        << 30 << QStringList{"-1/0", "0", "0", "0", "0", "0", "1", "1", "1"} << notFinite;
    // 1e39 is finite as a double but above the largest float, so the centre cannot be drawn as a
    // float.
    QTest::newRow("box, centre beyond float range")
        << 30 << QStringList{"1000000000000000000000000000000000000000",
                             "0",
                             "0",
                             "0",
                             "0",
                             "0",
                             "1",
                             "1",
                             "1"}
        << notFinite;
    QTest::newRow("cylinder, infinite facet count")
        << 40 << at + QStringList{"10", "5", "1/0"} << notFinite;
    QTest::newRow("line, NaN end")
        << 11 << QStringList{"0", "0", "0", "0/0", "1", "1"} << notFinite;
    QTest::newRow("plane X, infinite turn")
        << 20 << QStringList{"0", "0", "0", "1/0", "0", "0", "1", "1"} << notFinite;
    QTest::newRow("box, length 0") << 30 << at + QStringList{"0", "7", "4"} << noVolume;
    QTest::newRow("box, width 0") << 30 << at + QStringList{"10", "0", "4"} << noVolume;
    // Negative zero counts as no size, just like zero.
    QTest::newRow("box, height -0") << 30 << at + QStringList{"10", "7", "-0"} << noVolume;
    // Near 1e6, adjacent floats are 0.0625 apart. Corners at ±5e-9 from the centre therefore round
    // onto it, and the drawn box has no volume.
    QTest::newRow("box, too small to show beside its centre")
        << 30 << QStringList{"1000000", "1000000",    "1000000",    "0",         "0",
                             "0",       "0.00000001", "0.00000001", "0.00000001"}
        << noVolume;
    QTest::newRow("cylinder, length 0") << 40 << at + QStringList{"0", "5", "12"} << noVolume;
    QTest::newRow("cylinder, radius 0") << 40 << at + QStringList{"10", "0", "12"} << noVolume;
    QTest::newRow("cylinder, 2 facets") << 40 << at + QStringList{"10", "5", "2"} << noVolume;
    // 2.99 truncates to 2 facets, below the 3 that the "cylinder, 3 facets" row keeps.
    QTest::newRow("cylinder, 2.99 facets") << 40 << at + QStringList{"10", "5", "2.99"} << noVolume;
    QTest::newRow("cylinder, 0 facets") << 40 << at + QStringList{"10", "5", "0"} << noVolume;
    QTest::newRow("cylinder, -5 facets") << 40 << at + QStringList{"10", "5", "-5"} << noVolume;
    QTest::newRow("plane Z, width 0") << 22 << at + QStringList{"10", "0"} << noVolume;
    QTest::newRow("cylinder, 3 facets") << 40 << at + QStringList{"10", "5", "3"} << kept;
    QTest::newRow("point") << 10 << QStringList{"1", "2", "3"} << kept;
    QTest::newRow("line") << 11 << QStringList{"1", "2", "3", "4", "5", "6"} << kept;
    QTest::newRow("plane Y") << 21 << at + QStringList{"10", "5"} << kept;
}

void TestSolidMeshes::skippedByCause() {
    QFETCH(int, kind);
    QFETCH(QStringList, formulas);
    QFETCH(SkipCounts, skipped);
    auto sheet = newSheet();
    sheet->setCell(4, 4, solidOf(kind, formulas));
    const SceneMesh scene = exporting::meshSheet(*sheet);
    QCOMPARE(scene.skipped.inError, skipped.inError);
    QCOMPARE(scene.skipped.notFinite, skipped.notFinite);
    QCOMPARE(scene.skipped.noVolume, skipped.noVolume);
    // A solid is kept only when none of its counts is set.
    QCOMPARE(scene.solids.size(), std::size_t(skipped.total() == 0 ? 1 : 0));
    if (skipped.total() != 0) {
        // Nothing of a skipped solid stays behind.
        QCOMPARE(scene.vertices.size(), std::size_t(0));
        QCOMPARE(scene.triangles.size(), std::size_t(0));
    }
}

// Skipped solids leave nothing between the others, which keep their reading order and
// their own vertices.
void TestSolidMeshes::everyCauseInOneSheet() {
    // Cells are set out of order so that row-then-column reading order is actually tested.
    auto sheet = newSheet();
    const QStringList at{"0", "0", "0", "0", "0", "0"};
    sheet->setCell(2, 3, solidOf(kind::Box, at + QStringList{"1", "2", "3"}));
    // Kept: (1,1) a six-facet cylinder, (2,3) a box and (3,1) a point. Skipped: (1,5) in error;
    // (2,1) and (3,3) not finite; (1,2) and (2,2) with no volume.
    sheet->setCell(1, 5, solidOf(kind::Box, at + QStringList{"1", "2", "1e5"}));
    sheet->setCell(1, 2, solidOf(kind::Cylinder, at + QStringList{"1", "2", "2"}));
    sheet->setCell(3, 1, solidOf(kind::Point, {"1", "1", "1"}));
    sheet->setCell(2, 1, solidOf(kind::Box, at + QStringList{"0/0", "2", "3"}));
    sheet->setCell(2, 2, solidOf(kind::PlaneX, at + QStringList{"0", "2"}));
    sheet->setCell(1, 1, solidOf(kind::Cylinder, at + QStringList{"1", "2", "6"}));
    sheet->setCell(3, 3, solidOf(kind::Line, {"1", "1", "1", "1/0", "0", "0"}));
    const SceneMesh scene = exporting::meshSheet(*sheet);

    QCOMPARE(scene.skipped, (SkipCounts{1, 2, 2}));
    QCOMPARE(scene.solids.size(), std::size_t(3));
    const std::array<std::array<std::int64_t, 3>, 3> expected{
        {{1, 1, kind::Cylinder}, {2, 3, kind::Box}, {3, 1, kind::Point}}};
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const MeshedSolid& solid = scene.solids[i];
        QCOMPARE((std::array<std::int64_t, 3>{solid.row, solid.column, solid.kind}), expected[i]);
        // Each kept solid's vertices start right where the previous one's end, so skipped solids
        // leave no gap.
        QCOMPARE(solid.vertices.first, vertices);
        vertices += solid.vertices.count;
    }
    QCOMPARE(vertices, scene.vertices.size());
    // 2·6 cylinder vertices, 8 box vertices and 1 point.
    QCOMPARE(scene.vertices.size(), std::size_t(12 + 8 + 1));
}

void TestSolidMeshes::recalculatesWithoutModifying_data() {
    QTest::addColumn<bool>("modified");
    QTest::newRow("unmodified document") << false;
    // Run from both states, to show that Modif is restored rather than simply cleared or set.
    QTest::newRow("modified document") << true;
}

// The box's length comes from A1 only once the sheet is recalculated; the recalculation
// tells the sheet's listeners, as Ctrl+K does, and leaves Modif as it was.
void TestSolidMeshes::recalculatesWithoutModifying() {
    QFETCH(bool, modified);
    auto sheet = newSheet();
    // A1 holds 4, so the box's length A1*2 is 8. Untouched by any turn, it spans x from −4 to 4
    // about the origin.
    auto number = makeCell(kind::Number);
    number->SetTEXT(QStringLiteral("=4"), 0);
    sheet->setCell(1, 1, number);
    sheet->setCell(1, 2, solidOf(kind::Box, {"0", "0", "0", "0", "0", "0", "A1*2", "1", "1"}));
    // Set after the cells are placed, so the row's Modif value is the state the export starts
    // from.
    sheet->Modif = modified;
    int told = 0;
    // Counts change notifications; the recalculation must send exactly one.
    sheet->addChangeListener([&] { ++told; });

    const SceneMesh scene = exporting::meshSheet(*sheet);
    QCOMPARE(sheet->Modif, modified);
    QCOMPARE(told, 1);
    QCOMPARE(scene.solids.size(), std::size_t(1));
    // Starting from 0 is enough, because a box centred on the origin spans both signs of x.
    float smallest = 0;
    float largest = 0;
    for (const exporting::Vertex& v : scene.verticesOf(scene.solids[0])) {
        smallest = std::min(smallest, v[0]);
        largest = std::max(largest, v[0]);
    }
    // Only a recalculated A1 gives a half-length of 8 / 2 = 4.
    QCOMPARE(smallest, -4.0f);
    QCOMPARE(largest, 4.0f);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSolidMeshes)
#include "tst_solid_meshes.moc"
