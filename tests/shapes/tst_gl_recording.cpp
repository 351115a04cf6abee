// The recording sink: what it keeps of a drawing, and that sending it again gives another
// sink exactly what the solid itself sends (each vertex's position and precision, colour
// and normal, the primitives and the state calls in order).
#include "GlRecording.h"
#include "SolidTestSupport.h"

#include <QTest>

namespace {

QString differenceBetween(const GlRecorder& direct, const GlRecorder& replayed) {
    if (direct.modes() != replayed.modes())
        return QStringLiteral("primitive modes differ");
    if (direct.stateCalls != replayed.stateCalls)
        return QStringLiteral("state calls differ: ") + replayed.stateCalls.join(u' ');
    for (std::size_t p = 0; p < direct.primitives.size(); ++p) {
        const auto& a = direct.primitives[p].vertices;
        const auto& b = replayed.primitives[p].vertices;
        if (a.size() != b.size())
            return QStringLiteral("primitive %1: vertex count").arg(p);
        for (std::size_t v = 0; v < a.size(); ++v) {
            const QString where = QStringLiteral("primitive %1, vertex %2: ").arg(p).arg(v);
            if (a[v].position != b[v].position)
                return where + describe(b[v].position) + " instead of " + describe(a[v].position);
            if (a[v].singlePrecision != b[v].singlePrecision)
                return where + "precision";
            if (a[v].colour != b[v].colour)
                return where + "colour";
            if (a[v].normal != b[v].normal)
                return where + "normal";
        }
    }
    return {};
}

} // namespace

class TestGlRecording : public QObject {
    Q_OBJECT
private slots:
    void replayGivesWhatTheSolidSends_data();
    void replayGivesWhatTheSolidSends();
    void keepsTheStateEachVertexUses();
    void refusesWhatOpenGlRefuses();
    void clearStartsAfresh();
};

void TestGlRecording::replayGivesWhatTheSolidSends_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("contour");
    QTest::addColumn<int>("surface");
    const QList<double> placed{1, -2, 3, 30, 45, 60};
    QTest::newRow("point") << 10 << QList<double>{1, 2, 3, 5} << 1 << 1;
    QTest::newRow("line") << 11 << QList<double>{1, 2, 3, -4, 5, 6} << 1 << 1;
    QTest::newRow("plane X, both") << 20 << placed + QList<double>{10, 5} << 1 << 1;
    QTest::newRow("plane Y, outline") << 21 << placed + QList<double>{10, 5} << 1 << 0;
    QTest::newRow("plane Z, face") << 22 << placed + QList<double>{10, 5} << 0 << 1;
    QTest::newRow("box, both") << 30 << placed + QList<double>{10, 7, 4} << 1 << 1;
    QTest::newRow("box, mirrored") << 30 << placed + QList<double>{-10, 7, 4} << 1 << 1;
    QTest::newRow("cylinder, both") << 40 << placed + QList<double>{10, 5, 24} << 1 << 1;
    QTest::newRow("cylinder, faces") << 40 << placed + QList<double>{10, 5, 5} << 0 << 1;
    QTest::newRow("cylinder, nothing") << 40 << placed + QList<double>{10, 5, 5} << 0 << 0;
}

void TestGlRecording::replayGivesWhatTheSolidSends() {
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    QFETCH(int, contour);
    QFETCH(int, surface);
    auto cell = makeCell(kind);
    for (qsizetype i = 0; i < values.size(); ++i)
        cell->SetValNum(values[i], i);

    GlRecorder direct;
    // Two solids in a row, so that the second one starts from the state the first left.
    cell->Draw3D(direct, contour, surface);
    cell->Draw3D(direct, contour, surface);

    GlRecording recording;
    cell->Draw3D(recording, contour, surface);
    cell->Draw3D(recording, contour, surface);
    QCOMPARE(recording.refusedCalls(), std::size_t(0));
    GlRecorder replayed;
    recording.replay(replayed);

    QCOMPARE(replayed.errors, QStringList());
    QVERIFY(!direct.primitives.empty() || contour == 0);
    QCOMPARE(differenceBetween(direct, replayed), QString());
}

// OpenGL's initial colour and normal until a call changes them; a normal sent in one
// primitive is current in the next; a colour sent again, or changed and changed back
// between two vertices, is stored once.
void TestGlRecording::keepsTheStateEachVertexUses() {
    GlRecording r;
    r.glBegin(gl::TRIANGLES);
    r.glVertex3f(1.5f, 2.5f, 3.5f);
    r.glColor4d(0.5, 0.25, 0.125, 1.0);
    r.glNormal3d(0, 1, 0);
    r.glVertex3d(0.1, 0.2, 0.3);
    r.glColor4d(0.5, 0.25, 0.125, 1.0);
    r.glVertex3d(0.4, 0.5, 0.6);
    r.glEnd();
    r.glBegin(gl::POINTS);
    r.glColor4d(1, 0, 0, 1);
    r.glColor4d(0.5, 0.25, 0.125, 1.0);
    r.glVertex3d(7, 8, 9);
    r.glEnd();

    QCOMPARE(r.primitives().size(), std::size_t(2));
    QCOMPARE(r.primitives()[0].mode, gl::TRIANGLES);
    QCOMPARE(r.primitives()[1].mode, gl::POINTS);
    const auto first = r.vertices(r.primitives()[0]);
    const auto second = r.vertices(r.primitives()[1]);
    QCOMPARE(first.size(), std::size_t(3));
    QCOMPARE(second.size(), std::size_t(1));

    QCOMPARE(first[0].position, (std::array<double, 3>{1.5, 2.5, 3.5}));
    QCOMPARE(first[0].singlePrecision, 1u);
    QCOMPARE(r.colour(first[0]), (std::array<double, 4>{1, 1, 1, 1}));
    QCOMPARE(r.normal(first[0]), (std::array<double, 3>{0, 0, 1}));

    QCOMPARE(first[1].position, (std::array<double, 3>{0.1, 0.2, 0.3}));
    QCOMPARE(first[1].singlePrecision, 0u);
    QCOMPARE(r.colour(first[1]), (std::array<double, 4>{0.5, 0.25, 0.125, 1.0}));
    QCOMPARE(r.normal(first[1]), (std::array<double, 3>{0, 1, 0}));

    QCOMPARE(first[2].colour, first[1].colour);
    QCOMPARE(second[0].colour, first[1].colour);
    QCOMPARE(second[0].normal, first[1].normal);
}

void TestGlRecording::refusesWhatOpenGlRefuses() {
    GlRecording r;
    r.glVertex3f(1, 1, 1); // outside any primitive
    r.glEnd();             // without glBegin
    r.glBegin(gl::LINES);
    r.glBegin(gl::POINTS); // nested
    r.glPointSize(4);      // state call inside a primitive
    r.glEnable(gl::POINT_SMOOTH);
    r.glVertex3f(1, 2, 3);
    r.glVertex3f(4, 5, 6);
    r.glEnd();
    r.glPointSize(2);

    QCOMPARE(r.refusedCalls(), std::size_t(5));
    QCOMPARE(r.primitives().size(), std::size_t(1));
    QCOMPARE(r.primitives()[0].mode, gl::LINES);
    QCOMPARE(r.vertices().size(), std::size_t(2));
    QCOMPARE(r.stateCalls().size(), std::size_t(1));
    QCOMPARE(r.stateCalls()[0].kind, GlRecording::StateCall::Kind::PointSize);
    QCOMPARE(r.stateCalls()[0].pointSize, 2.0f);
    QCOMPARE(r.stateCalls()[0].beforePrimitive, std::size_t(1));
}

// A recording begun after clear() is the same whatever was recorded before it, even when
// that drawing stopped inside a primitive or left another colour current.
void TestGlRecording::clearStartsAfresh() {
    GlRecording r;
    r.glPointSize(3);
    r.glBegin(gl::QUADS);
    r.glColor4d(0, 0, 0, 1);
    r.glNormal3d(1, 0, 0);
    r.glVertex3f(1, 1, 1);
    r.clear();
    QCOMPARE(r.primitives().size(), std::size_t(0));
    QCOMPARE(r.vertices().size(), std::size_t(0));
    QCOMPARE(r.stateCalls().size(), std::size_t(0));
    QCOMPARE(r.refusedCalls(), std::size_t(0));

    r.glBegin(gl::POINTS);
    r.glVertex3f(2, 2, 2);
    r.glEnd();
    QCOMPARE(r.refusedCalls(), std::size_t(0));
    QCOMPARE(r.colour(r.vertices()[0]), (std::array<double, 4>{1, 1, 1, 1}));
    QCOMPARE(r.normal(r.vertices()[0]), (std::array<double, 3>{0, 0, 1}));
}

QTEST_GUILESS_MAIN(TestGlRecording)
#include "tst_gl_recording.moc"
