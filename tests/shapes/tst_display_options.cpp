// Which primitives every kind of cell emits for each value of the two display options:
// a part is drawn only when its option is exactly 1; points and lines ignore both.
#include "SolidTestSupport.h"

#include <QTest>
#include <limits>

namespace {
QString modeName(gl::Enum mode) {
    switch (mode) {
    case gl::POINTS:
        return QStringLiteral("POINTS");
    case gl::LINES:
        return QStringLiteral("LINES");
    case gl::LINE_LOOP:
        return QStringLiteral("LINE_LOOP");
    case gl::LINE_STRIP:
        return QStringLiteral("LINE_STRIP");
    case gl::QUADS:
        return QStringLiteral("QUADS");
    case gl::QUAD_STRIP:
        return QStringLiteral("QUAD_STRIP");
    case gl::POLYGON:
        return QStringLiteral("POLYGON");
    default:
        return QStringLiteral("mode %1").arg(mode);
    }
}

struct KindDrawing {
    const char* name;
    int code;
    QStringList faces;
    QStringList outline;
};
} // namespace

class TestDisplayOptions : public QObject {
    Q_OBJECT
private slots:
    void primitivesFollowTheOptions_data();
    void primitivesFollowTheOptions();
    void extremeParametersKeepTheSamePrimitives_data();
    void extremeParametersKeepTheSamePrimitives();
};

// Each kind is crossed with every option pair; the expected list keeps the faces only when surface
// is exactly 1 and the outline only when contour is exactly 1, faces first.
void TestDisplayOptions::primitivesFollowTheOptions_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("contour");
    QTest::addColumn<qint64>("surface");
    QTest::addColumn<QStringList>("expected");

    // A box sends one QUADS primitive per face, six in all.
    const QStringList boxFaces(6, QStringLiteral("QUADS"));
    const KindDrawing kinds[] = {
        {"text", 1, {}, {}},
        {"number", 2, {}, {}},
        {"plane X", 20, {"QUADS"}, {"LINE_LOOP"}},
        {"plane Y", 21, {"QUADS"}, {"LINE_LOOP"}},
        {"plane Z", 22, {"QUADS"}, {"LINE_LOOP"}},
        {"box", 30, boxFaces, {"LINE_LOOP", "LINE_LOOP", "LINES", "LINES"}},
        {"cylinder", 40, {"POLYGON", "POLYGON", "QUAD_STRIP"}, {"LINE_STRIP", "LINE_STRIP"}},
    };
    // Besides 0 and 1, the values 2, -1 and (1 << 32) | 1 require a comparison with exactly 1 over
    // all 64 bits: (1 << 32) | 1 has its low 32 bits equal to 1, yet it must draw no faces.
    const struct {
        const char* name;
        qint64 contour;
        qint64 surface;
    } options[] = {
        {"both on", 1, 1},  {"outline alone", 1, 0}, {"faces alone", 0, 1},
        {"both off", 0, 0}, {"outline 2", 2, 1},     {"faces 2", 1, 2},
        {"both 2", 2, 2},   {"outline -1", -1, 1},   {"faces 1 << 32 | 1", 1, (1LL << 32) | 1},
    };
    for (const KindDrawing& kind : kinds) {
        for (const auto& option : options) {
            QStringList expected;
            // The order matters because the modes are compared as a list: faces before outline.
            if (option.surface == 1)
                expected += kind.faces;
            if (option.contour == 1)
                expected += kind.outline;
            QTest::addRow("%s, %s", kind.name, option.name)
                << kind.code << option.contour << option.surface << expected;
        }
    }
    // Points (10) and lines (11) give one and the same primitive whatever the options, so they are
    // listed apart from the kinds table.
    for (const auto& option : options) {
        QTest::addRow("point, %s", option.name)
            << 10 << option.contour << option.surface << QStringList{"POINTS"};
        QTest::addRow("line, %s", option.name)
            << 11 << option.contour << option.surface << QStringList{"LINES"};
    }
}

void TestDisplayOptions::primitivesFollowTheOptions() {
    QFETCH(int, code);
    QFETCH(qint64, contour);
    QFETCH(qint64, surface);
    QFETCH(QStringList, expected);

    // As a new solid is once calculated: its default formulas are plain numbers.
    const auto cell = makeCell(code);
    for (qsizetype i = 0; i < cell->NbVal; ++i)
        cell->SetValNum(cell->Text[i].toDouble(), i);

    const GlRecorder recorder = drawn(*cell, contour, surface);
    QStringList modes;
    for (gl::Enum mode : recorder.modes())
        modes << modeName(mode);
    QCOMPARE(modes, expected);
    // No call OpenGL would refuse, and no glBegin left open once the drawing returns.
    QCOMPARE(recorder.errors, QStringList());
    QVERIFY(!recorder.insidePrimitive);
}

void TestDisplayOptions::extremeParametersKeepTheSamePrimitives_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("value");
    const struct {
        const char* name;
        double value;
    } values[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"+infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"1e300", 1e300},
        {"-1e300", -1e300},
    };
    // Text and number (codes 1 and 2) draw nothing, so there is nothing for an extreme value to
    // change.
    for (int code : {10, 11, 20, 21, 22, 30, 40}) {
        for (const auto& v : values)
            QTest::addRow("kind %d, every parameter %s", code, v.name) << code << v.value;
    }
}

// Centres, turns and sizes far out of range or not numbers at all still give the same
// primitives (with infinite or NaN vertices), never a crash or an undefined conversion.
// The cylinder keeps 12 facets here; its count has its own limits.
void TestDisplayOptions::extremeParametersKeepTheSamePrimitives() {
    QFETCH(int, code);
    QFETCH(double, value);
    const auto plain = makeCell(code);
    const auto extreme = makeCell(code);
    for (qsizetype i = 0; i < plain->NbVal; ++i) {
        plain->SetValNum(plain->Text[i].toDouble(), i);
        extreme->SetValNum(value, i);
    }
    // Parameter 8 is the cylinder's facet count, which an extreme value would change or reduce to
    // nothing; setting it to 12 keeps the primitives comparable with the plain cylinder's.
    if (code == 40)
        extreme->SetValNum(12, 8);
    const GlRecorder expected = drawn(*plain, 1, 1);
    const GlRecorder recorder = drawn(*extreme, 1, 1);
    QCOMPARE(recorder.modes(), expected.modes());
    // Equal call letters mean the same colour, normal and vertex calls in the same order and
    // precision; positions are not compared, since they may be infinite or NaN.
    for (std::size_t i = 0; i < expected.primitives.size(); ++i)
        QCOMPARE(recorder.primitives[i].calls, expected.primitives[i].calls);
    QCOMPARE(recorder.errors, QStringList());
}

QTEST_APPLESS_MAIN(TestDisplayOptions)
#include "tst_display_options.moc"
