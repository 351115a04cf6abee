// The scene cache without a context: how a recorded drawing is arranged into triangles,
// segments and runs of points, and when the cache records the sheet again.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "GlRecording.h"
#include "SceneBatches.h"
#include "SceneCache.h"

#include <QTest>
#include <vector>

namespace {
using Indices = std::vector<std::uint32_t>;

// Vertices at x = 0, 1, 2 ... so that an index can be read back from a position.
void vertices(GlRecording& r, int count, int first = 0) {
    for (int i = 0; i < count; ++i)
        r.glVertex3f(float(first + i), 0.0f, 0.0f);
}

// Joins indices with spaces for failure messages, e.g. {0, 1, 3} gives "0 1 3".
QString describe(const Indices& indices) {
    QStringList list;
    for (const std::uint32_t i : indices)
        list << QString::number(i);
    return list.join(u' ');
}
} // namespace

// Lets Indices be a QTest data column through addColumn<Indices> and QFETCH.
Q_DECLARE_METATYPE(Indices)

class TestSceneBatches : public QObject {
    Q_OBJECT
private slots:
    void facesAreCutAsOpenGlCutsThem_data();
    void facesAreCutAsOpenGlCutsThem();
    void linesBecomeSegments_data();
    void linesBecomeSegments();
    void eachVertexKeepsItsColourAndNormal();
    void pointsInRunsOfOneSize();
    void orderAndKindsOfAWholeScene();
    void recordsOnlyWhenTold();
    void aSceneTooLargeIsNotKept();
};

void TestSceneBatches::facesAreCutAsOpenGlCutsThem_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<Indices>("triangles");
    // Only whole triples count: of 7 vertices, vertex 6 is dropped.
    QTest::newRow("triangles") << int(gl::TRIANGLES) << 7 << Indices{0, 1, 2, 3, 4, 5};
    // The quad's last vertex closes both triangles.
    QTest::newRow("quads") << int(gl::QUADS) << 9 << Indices{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7};
    // With 7 vertices the pairs (0, 1), (2, 3), (4, 5) make two quads; vertex 6 is left over.
    QTest::newRow("quad strip") << int(gl::QUAD_STRIP) << 7
                                << Indices{2, 0, 3, 0, 1, 3, 4, 2, 5, 2, 3, 5};
    // A fan about the first vertex, which comes last in each triangle.
    QTest::newRow("polygon") << int(gl::POLYGON) << 5 << Indices{1, 2, 0, 2, 3, 0, 3, 4, 0};
    // Too few vertices for one face: no triangles, and the vertices themselves are not kept.
    QTest::newRow("a quad of three vertices: nothing") << int(gl::QUADS) << 3 << Indices{};
    QTest::newRow("a polygon of two vertices: nothing") << int(gl::POLYGON) << 2 << Indices{};
}

void TestSceneBatches::facesAreCutAsOpenGlCutsThem() {
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(Indices, triangles);
    GlRecording recording;
    recording.glBegin(gl::POINTS); // a primitive before, so that indices start past it
    recording.glVertex3f(-1, -1, -1);
    recording.glEnd();
    // A quad at x = 100..103 gives triangles 0 1 3 1 2 3 and shifts the tested primitive's indices
    // by 4; the point before adds no face vertex.
    recording.glBegin(gl::QUADS);
    vertices(recording, 4, 100);
    recording.glEnd();
    recording.glBegin(gl::Enum(mode));
    vertices(recording, count);
    recording.glEnd();

    const SceneBatches batches = batchesOf(recording);
    Indices expected{0, 1, 3, 1, 2, 3};
    for (const std::uint32_t i : triangles)
        expected.push_back(i + 4);
    QVERIFY2(batches.triangles == expected, qPrintable(describe(batches.triangles)));
    // Four from the leading quad, plus all count vertices only when the primitive yields a
    // triangle.
    QCOMPARE(batches.faceVertices.size(), std::size_t(triangles.empty() ? 4 : 4 + count));
    // The tested vertices were sent at x = 0, 1, 2 ..., so face vertex i sits at x = i - 4.
    for (std::size_t i = 4; i < batches.faceVertices.size(); ++i)
        QCOMPARE(batches.faceVertices[i].position[0], float(i - 4));
    QVERIFY(batches.segments.empty());
}

void TestSceneBatches::linesBecomeSegments_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<Indices>("segments");
    // Vertices pair up (0, 1), (2, 3); vertex 4 has no partner.
    QTest::newRow("lines, the odd vertex left") << int(gl::LINES) << 5 << Indices{0, 1, 2, 3};
    QTest::newRow("strip") << int(gl::LINE_STRIP) << 4 << Indices{0, 1, 1, 2, 2, 3};
    QTest::newRow("loop, closed") << int(gl::LINE_LOOP) << 4 << Indices{0, 1, 1, 2, 2, 3, 3, 0};
    QTest::newRow("loop of two: there and back") << int(gl::LINE_LOOP) << 2 << Indices{0, 1, 1, 0};
    QTest::newRow("a strip of one vertex: nothing") << int(gl::LINE_STRIP) << 1 << Indices{};
}

void TestSceneBatches::linesBecomeSegments() {
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(Indices, segments);
    GlRecording recording;
    recording.glBegin(gl::Enum(mode));
    vertices(recording, count);
    recording.glEnd();
    const SceneBatches batches = batchesOf(recording);
    QVERIFY2(batches.segments == segments, qPrintable(describe(batches.segments)));
    QVERIFY(batches.triangles.empty());
    // The vertices of a primitive that yields no segment are not kept.
    QCOMPARE(batches.lineVertices.size(), std::size_t(segments.empty() ? 0 : count));
}

// What OpenGL would use at each vertex: the colour and normal current when it was sent,
// narrowed to single precision; a double-precision vertex narrowed as OpenGL narrows it.
void TestSceneBatches::eachVertexKeepsItsColourAndNormal() {
    GlRecording recording;
    recording.glBegin(gl::QUAD_STRIP);
    recording.glColor4d(0.98, 0.5, 0.25, 1.0);
    recording.glVertex3d(0.1, 0.2, 0.3);
    recording.glNormal3d(0, 1, 0);
    // The normal comes after the first vertex, so that vertex keeps the default one.
    recording.glVertex3f(1, 0, 0);
    recording.glVertex3f(0, 1, 0);
    recording.glColor4d(0, 0, 1, 0.5);
    recording.glVertex3f(1, 1, 0);
    recording.glEnd();
    recording.glBegin(gl::LINE_STRIP);
    recording.glVertex3f(5, 5, 5);
    recording.glColor4d(1, 1, 1, 1);
    recording.glVertex3f(6, 6, 6);
    recording.glEnd();

    const SceneBatches b = batchesOf(recording);
    QCOMPARE(b.faceVertices.size(), std::size_t(4));
    const auto& first = b.faceVertices[0];
    QCOMPARE(first.position[0], float(0.1));
    QCOMPARE(first.position[2], float(0.3));
    QCOMPARE(first.colour[0], float(0.98));
    QCOMPARE(first.colour[2], float(0.25));
    // OpenGL's first normal, (0, 0, 1), until one is sent.
    QCOMPARE(first.normal[2], 1.0f);
    QCOMPARE(b.faceVertices[1].normal[1], 1.0f);
    QCOMPARE(b.faceVertices[1].normal[2], 0.0f);
    QCOMPARE(b.faceVertices[3].colour[2], 1.0f);
    QCOMPARE(b.faceVertices[3].colour[3], 0.5f);
    // Current colour carries across glEnd and glBegin: the strip's first vertex takes the (0, 0,
    // 1, 0.5) left by the quad strip.
    QCOMPARE(b.lineVertices[0].colour[3], 0.5f);
    QCOMPARE(b.lineVertices[1].colour[0], 1.0f);
    QCOMPARE(b.lineVertices[1].position[1], 6.0f);
}

void TestSceneBatches::pointsInRunsOfOneSize() {
    GlRecording recording;
    const auto point = [&](float x) {
        recording.glBegin(gl::POINTS);
        recording.glVertex3f(x, 0, 0);
        recording.glEnd();
    };
    point(0); // before any size: OpenGL's 1
    recording.glPointSize(3);
    recording.glEnable(gl::POINT_SMOOTH);
    point(1);
    // Sending the same size and capability again does not split the run: points 1 and 2 share one
    // run of size 3.
    recording.glPointSize(3);
    recording.glEnable(gl::POINT_SMOOTH);
    point(2);
    recording.glPointSize(8);
    point(3);
    // Runs follow the order sent, not the size: returning to 3 after 8 opens a fourth run.
    recording.glPointSize(3);
    point(4);

    const SceneBatches b = batchesOf(recording);
    QCOMPARE(b.points.size(), std::size_t(5));
    QCOMPARE(b.pointRuns.size(), std::size_t(4));
    const float sizes[] = {1, 3, 8, 3};
    const std::uint32_t firsts[] = {0, 1, 3, 4};
    const std::uint32_t counts[] = {1, 2, 1, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(b.pointRuns[i].size, sizes[i]);
        QCOMPARE(b.pointRuns[i].first, firsts[i]);
        QCOMPARE(b.pointRuns[i].count, counts[i]);
    }
    // POINT_SMOOTH appears once although enabled twice.
    QCOMPARE(b.capabilities, std::vector<gl::Enum>{gl::POINT_SMOOTH});
}

// The solids' own drawing, arranged: every face vertex and every line vertex once, in the
// order the solids drew them.
void TestSceneBatches::orderAndKindsOfAWholeScene() {
    GlRecording recording;
    for (const int code : {kind::Box, kind::Cylinder, kind::Line, kind::Point, kind::PlaneZ}) {
        auto cell = makeCell(code);
        // Each value takes its default text, as a solid entered with no values.
        for (std::int64_t i = 0; i < cell->NbVal; ++i)
            cell->SetValNum(cell->GetText(i).toDouble(), i);
        cell->Draw3D(recording, 1, 1);
    }
    std::size_t faceVertices = 0, lineVertices = 0, points = 0, triangles = 0, segments = 0;
    // Expected counts per mode: 8 quad vertices give 4 triangles, a strip or polygon of n gives n
    // - 2, lines give n / 2 segments, a line strip n - 1 and a loop n.
    for (const auto& p : recording.primitives()) {
        const std::size_t n = p.vertexCount;
        if (p.mode == gl::QUADS) {
            faceVertices += n;
            triangles += n / 2;
        } else if (p.mode == gl::QUAD_STRIP) {
            faceVertices += n;
            triangles += n - 2;
        } else if (p.mode == gl::POLYGON) {
            faceVertices += n;
            triangles += n - 2;
        } else if (p.mode == gl::LINES) {
            lineVertices += n;
            segments += n / 2;
        } else if (p.mode == gl::LINE_STRIP) {
            lineVertices += n;
            segments += n - 1;
        } else if (p.mode == gl::LINE_LOOP) {
            lineVertices += n;
            segments += n;
        } else if (p.mode == gl::POINTS) {
            points += n;
        }
    }
    const SceneBatches b = batchesOf(recording);
    QCOMPARE(b.faceVertices.size(), faceVertices);
    // Three indices per triangle and two per segment.
    QCOMPARE(b.triangles.size(), 3 * triangles);
    QCOMPARE(b.lineVertices.size(), lineVertices);
    QCOMPARE(b.segments.size(), 2 * segments);
    QCOMPARE(b.points.size(), points);
    // Face vertices in the order sent: the box's first quad comes first.
    const auto first = recording.vertices(recording.primitives()[0]);
    QCOMPARE(b.faceVertices[0].position[0], float(first[0].position[0]));
    QCOMPARE(b.faceVertices[3].position[1], float(first[3].position[1]));
}

void TestSceneBatches::recordsOnlyWhenTold() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(5, 5, 20, 80);
    auto box = makeCell(kind::Box);
    sheet->setCell(1, 1, box);
    sheet->Calcul();
    SceneCache cache;
    // The first update records the sheet and reports that it did.
    QVERIFY(cache.update(sheet.get()));
    QCOMPARE(cache.recordings(), std::uint64_t(1));
    QVERIFY(cache.holdsScene());
    // One box: 36 indices are 12 triangles from 6 quads, and 24 indices are 12 edges.
    QCOMPARE(cache.batches().triangles.size(), std::size_t(36));
    QCOMPARE(cache.batches().segments.size(), std::size_t(24));
    QCOMPARE(cache.extents().fromOrigin.xMax, 5.0);
    // Nothing changed and nothing invalidated: no new recording.
    QVERIFY(!cache.update(sheet.get()));

    // A change nobody told of is not seen; once told, it is.
    box->SetValNum(40, 6);
    QVERIFY(!cache.update(sheet.get()));
    QCOMPARE(cache.extents().fromOrigin.xMax, 5.0);
    // After invalidate, the next update records again and sees the new value.
    cache.invalidate();
    QVERIFY(cache.update(sheet.get()));
    QCOMPARE(cache.extents().fromOrigin.xMax, 20.0);

    // The display options are compared at every update.
    sheet->AffContour = 0;
    QVERIFY(cache.update(sheet.get()));
    QVERIFY(cache.batches().segments.empty());
    sheet->AffSurface = 2; // not 1: off
    QVERIFY(cache.update(sheet.get()));
    QVERIFY(cache.batches().empty());
    // Options unchanged since the last update: nothing recorded.
    QVERIFY(!cache.update(sheet.get()));

    // No sheet: an empty scene with no extent.
    QVERIFY(cache.update(nullptr));
    QVERIFY(cache.batches().empty());
    QVERIFY(!cache.extents().anySolid);
    // Five recordings: the first, after invalidate, after each of the two option changes, and for
    // no sheet.
    QCOMPARE(cache.recordings(), std::uint64_t(5));
}

void TestSceneBatches::aSceneTooLargeIsNotKept() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(5, 5, 20, 80);
    for (std::int64_t column = 1; column <= 3; ++column)
        sheet->setCell(1, column, makeCell(kind::Box));
    sheet->Calcul();
    // Each box sends 24 face vertices and 16 outline vertices.
    SceneCache roomForTwo(80);
    roomForTwo.update(sheet.get());
    QVERIFY(!roomForTwo.holdsScene());
    QVERIFY(roomForTwo.batches().empty());
    // Its extents are still those of the sheet, for the framing of the frames drawn from it.
    QVERIFY(roomForTwo.extents().anySolid);

    // Removing a cell is not seen without invalidate, as the previous test shows.
    sheet->setCell(1, 3, nullptr);
    roomForTwo.invalidate();
    roomForTwo.update(sheet.get());
    QVERIFY(roomForTwo.holdsScene());
    // Two boxes of 24 face vertices each.
    QCOMPARE(roomForTwo.batches().faceVertices.size(), std::size_t(48));
}

QTEST_APPLESS_MAIN(TestSceneBatches)
#include "tst_scene_batches.moc"
