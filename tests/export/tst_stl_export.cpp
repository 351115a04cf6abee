// Binary STL: its layout byte by byte, only boxes and cylinders in it, and a scene of
// disjoint solids that Debian's admesh finds closed, with no edge shared by more than two
// facets and no facet to reverse.
#include "AtomicWrite.h"
#include "ExportTestSupport.h"
#include "StlEncoder.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstring>

using namespace exporttest;
using exporting::SceneMesh;

namespace {

constexpr qsizetype kRecord = 50;

float floatAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<float>(bytes.constData() + offset);
}
std::uint32_t countOf(const QByteArray& stl) {
    return qFromLittleEndian<std::uint32_t>(stl.constData() + 80);
}

// Boxes and cylinders of every kind of placement, far enough apart not to touch.
std::unique_ptr<CTableau> disjointSolids() {
    auto sheet = newSheet();
    const QList<QList<double>> boxes{{0, 0, 0, 0, 0, 0, 10, 7, 4},
                                     {40, 0, 0, 30, 45, 60, 10, 7, 4},
                                     {80, 0, 0, 0, 0, 0, -10, 7, 4},
                                     {120, 0, 0, 10, -20, 30, -10, -7, -4}};
    const QList<QList<double>> cylinders{{0, 40, 0, 0, 0, 0, 10, 5, 24},
                                         {40, 40, 0, 30, 45, 60, 10, 5, 24},
                                         {80, 40, 0, 0, 0, 0, -10, 5, 7},
                                         {120, 40, 0, 70, 10, -40, 10, -5, 3},
                                         {160, 40, 0, 0, 90, 0, 12, 6, 200}};
    std::int64_t column = 1;
    for (const auto& values : boxes)
        sheet->setCell(1, column++, solidOf(kind::Box, formulasOf(values)));
    column = 1;
    for (const auto& values : cylinders)
        sheet->setCell(2, column++, solidOf(kind::Cylinder, formulasOf(values)));
    // Not in an STL file: no volume.
    sheet->setCell(3, 1, solidOf(kind::PlaneZ, {"0", "-40", "0", "0", "0", "0", "5", "5"}));
    sheet->setCell(3, 2, solidOf(kind::Point, {"40", "-40", "0"}));
    sheet->setCell(3, 3, solidOf(kind::Line, {"80", "-40", "0", "90", "-40", "0"}));
    return sheet;
}

struct AdmeshReport {
    QString output;
    // Each "label : number [number]" of the report, with its first number: for the facet
    // status, the file as read, before admesh repairs anything.
    QMap<QString, double> values;
};

AdmeshReport runAdmesh(const QString& path) {
    QProcess admesh;
    admesh.setProcessChannelMode(QProcess::MergedChannels);
    admesh.start(QStringLiteral("admesh"), {path});
    AdmeshReport report;
    if (!admesh.waitForStarted()) {
        report.output = QStringLiteral("admesh did not start (scripts/install-deps installs it)");
        return report;
    }
    admesh.waitForFinished(-1);
    report.output = QString::fromLocal8Bit(admesh.readAll());
    if (admesh.exitStatus() != QProcess::NormalExit || admesh.exitCode() != 0) {
        report.output.prepend(QStringLiteral("admesh failed:\n"));
        return report;
    }
    // Several fields may share a line: "Number of parts :  1   Volume :  1.000000".
    static const QRegularExpression field(
        QStringLiteral(R"(([A-Za-z][A-Za-z0-9 ]*[A-Za-z0-9])\s*:\s*(-?[0-9]+(?:\.[0-9]+)?)\b)"));
    for (const QString& line : report.output.split(u'\n')) {
        for (const QRegularExpressionMatch& m : field.globalMatch(line))
            report.values.insert(m.captured(1).trimmed(), m.captured(2).toDouble());
    }
    return report;
}

// What admesh must find nothing of in a good file.
const QStringList kDefects{
    QStringLiteral("Facets with 1 disconnected edge"),
    QStringLiteral("Facets with 2 disconnected edges"),
    QStringLiteral("Facets with 3 disconnected edges"),
    QStringLiteral("Total disconnected facets"),
    QStringLiteral("Degenerate facets"),
    QStringLiteral("Edges fixed"),
    QStringLiteral("Facets removed"),
    QStringLiteral("Facets added"),
    QStringLiteral("Facets reversed"),
    QStringLiteral("Backwards edges"),
    QStringLiteral("Normals fixed"),
};

// Empty when the report shows the facets and parts expected and none of the defects; each
// label must be there, so a report admesh words otherwise fails rather than passes.
QString admeshProblems(const AdmeshReport& report, double facets, double parts) {
    QStringList problems;
    const auto expect = [&](const QString& label, double value) {
        if (!report.values.contains(label))
            problems << QStringLiteral("no \"%1\" in the report").arg(label);
        else if (report.values.value(label) != value)
            problems << QStringLiteral("%1: %2").arg(label).arg(report.values.value(label));
    };
    expect(QStringLiteral("Number of facets"), facets);
    expect(QStringLiteral("Number of parts"), parts);
    for (const QString& defect : kDefects)
        expect(defect, 0);
    if (problems.isEmpty())
        return {};
    return problems.join(QStringLiteral("; ")) + QStringLiteral("\n") + report.output;
}

enum class Damage { None, DropLastFacet, ReverseOneFacet, TurnOneNormal, InsideOut };

// Damages an encoded file as a faulty encoder would.
QByteArray damaged(QByteArray stl, Damage damage) {
    const std::uint32_t count = countOf(stl);
    const auto reverse = [&](std::uint32_t facet, bool corners, bool normal) {
        char* record = stl.data() + 84 + qsizetype(facet) * kRecord;
        if (corners) {
            char second[12];
            std::memcpy(second, record + 24, 12);
            std::memmove(record + 24, record + 36, 12);
            std::memcpy(record + 36, second, 12);
        }
        if (normal) {
            for (int axis = 0; axis < 3; ++axis)
                qToLittleEndian(-floatAt(stl, record - stl.data() + 4 * axis), record + 4 * axis);
        }
    };
    switch (damage) {
    case Damage::None:
        break;
    case Damage::DropLastFacet:
        stl.chop(kRecord);
        qToLittleEndian(count - 1, stl.data() + 80);
        break;
    case Damage::ReverseOneFacet:
        reverse(5, true, true);
        break;
    case Damage::TurnOneNormal:
        reverse(5, false, true);
        break;
    case Damage::InsideOut:
        for (std::uint32_t facet = 0; facet < count; ++facet)
            reverse(facet, true, true);
        break;
    }
    return stl;
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestStlExport : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void nothingButFlatSolids();
    void admeshFindsClosedShells_data();
    void admeshFindsClosedShells();
};

// Header, count, then for each triangle of each shell its normal and corners as meshed,
// little-endian, and a zero attribute.
void TestStlExport::layout() {
    auto sheet = disjointSolids();
    const SceneMesh scene = exporting::meshSheet(*sheet);
    const QByteArray stl = exporting::encodeStl(scene);

    std::size_t shellTriangles = 0;
    for (const auto& solid : scene.solids)
        shellTriangles += solid.closedShell ? solid.triangles.count : 0;
    QCOMPARE(exporting::stlSolidCount(scene), 9);
    QCOMPARE(scene.solids.size(), std::size_t(12));
    QCOMPARE(stl.size(), 84 + qsizetype(shellTriangles) * kRecord);
    QVERIFY(!stl.startsWith("solid"));
    QCOMPARE(std::size_t(countOf(stl)), shellTriangles);

    qsizetype at = 84;
    for (const auto& solid : scene.solids) {
        if (!solid.closedShell)
            continue;
        const auto vertices = scene.verticesOf(solid);
        for (const exporting::Triangle& t : scene.trianglesOf(solid)) {
            for (int axis = 0; axis < 3; ++axis)
                QCOMPARE(floatAt(stl, at + 4 * axis), t.normal[axis]);
            for (int k = 0; k < 3; ++k) {
                for (int axis = 0; axis < 3; ++axis)
                    QCOMPARE(floatAt(stl, at + 12 + 12 * k + 4 * axis),
                             vertices[t.corners[k]][axis]);
            }
            QCOMPARE(stl.mid(at + 48, 2), QByteArray(2, '\0'));
            at += kRecord;
        }
    }
}

void TestStlExport::nothingButFlatSolids() {
    auto sheet = newSheet();
    sheet->setCell(1, 1, solidOf(kind::PlaneX, {"0", "0", "0", "0", "0", "0", "5", "5"}));
    sheet->setCell(1, 2, solidOf(kind::Point, {"1", "2", "3"}));
    sheet->setCell(2, 1, solidOf(kind::Line, {"1", "2", "3", "4", "5", "6"}));
    const SceneMesh scene = exporting::meshSheet(*sheet);
    QCOMPARE(scene.solids.size(), std::size_t(3));
    QCOMPARE(scene.skipped, exporting::SkipCounts{}); // left out, not skipped
    QCOMPARE(exporting::stlSolidCount(scene), 0);
    const QByteArray stl = exporting::encodeStl(scene);
    QCOMPARE(stl.size(), 84);
    QCOMPARE(countOf(stl), 0u);
}

void TestStlExport::admeshFindsClosedShells_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("found"); // the defect admesh must report; empty for none
    QTest::newRow("the exported scene") << Damage::None << QString();
    // The same check on damaged copies: it does see what it is there to see.
    QTest::newRow("a facet left out") << Damage::DropLastFacet << "Total disconnected facets";
    QTest::newRow("a facet reversed") << Damage::ReverseOneFacet << "Facets reversed";
    QTest::newRow("a normal turned inward") << Damage::TurnOneNormal << "Normals fixed";
    QTest::newRow("every facet inside out") << Damage::InsideOut << "Facets reversed";
}

void TestStlExport::admeshFindsClosedShells() {
    QFETCH(Damage, damage);
    QFETCH(QString, found);
    auto sheet = disjointSolids();
    const SceneMesh scene = exporting::meshSheet(*sheet);
    const QByteArray stl = damaged(exporting::encodeStl(scene), damage);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scene.stl"));
    QVERIFY(fileio::writeAtomically(path, stl));

    const AdmeshReport report = runAdmesh(path);
    if (found.isEmpty()) {
        QCOMPARE(admeshProblems(report, countOf(stl), exporting::stlSolidCount(scene)), QString());
        // Its volume, to the six decimals it prints, is the shells' own.
        double volume = 0;
        for (const auto& solid : scene.solids)
            volume += solid.closedShell ? volumeOf(scene, solid) : 0;
        QVERIFY2(std::abs(report.values.value(QStringLiteral("Volume")) - volume) <= 1e-5 * volume,
                 qPrintable(report.output));
    } else {
        QVERIFY2(report.values.contains(found), qPrintable(report.output));
        QVERIFY2(report.values.value(found) > 0, qPrintable(report.output));
    }
}

QTEST_GUILESS_MAIN(TestStlExport)
#include "tst_stl_export.moc"
