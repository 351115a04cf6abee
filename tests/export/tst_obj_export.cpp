// OBJ and MTL: an object per solid named after its cell, its own vertices as the meshed
// floats shared by its faces, dots as `p` and segments as `l`, and each solid's colour in
// the material library that `mtllib` names.
#include "CellName.h"
#include "ExportTestSupport.h"
#include "ObjEncoder.h"

#include <QMap>
#include <QTest>

using namespace exporttest;
using exporting::SceneMesh;

namespace {

// One parsed o block: its name, the vertices that follow it, the name given by usemtl, and its f,
// p and l lines in file order.
struct ObjObject {
    QByteArray name;
    QList<std::array<float, 3>> vertices;
    QByteArray material;
    // Each element's keyword and its indices, counted from 1 across the file.
    QList<QPair<QByteArray, QList<int>>> elements;
};

// Objects keep the file's order. problems collects every line the reader did not expect, so a test
// can require an empty list.
struct ObjFile {
    QByteArray mtllib;
    QList<ObjObject> objects;
    QStringList problems;
};

// Reads what the encoder writes, and notes whatever else it finds.
ObjFile readObj(const QByteArray& text) {
    ObjFile file;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Lines are split on single spaces. A doubled space or a tab changes the word count, and
        // the line then lands in problems, so the reader also checks the encoder's separators.
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& keyword = words.front();
        if (keyword == "mtllib" && words.size() == 2) {
            file.mtllib = words[1];
        } else if (keyword == "o" && words.size() == 2) {
            file.objects.append({words[1], {}, {}, {}});
        } else if (file.objects.isEmpty()) {
            file.problems << QString::fromUtf8("before any object: " + line);
        } else if (keyword == "v" && words.size() == 4) {
            // toFloat reports each failure, so a decimal comma or any other unreadable coordinate
            // becomes a problem rather than a silent 0.
            bool ok[3];
            file.objects.back().vertices.append(
                {words[1].toFloat(&ok[0]), words[2].toFloat(&ok[1]), words[3].toFloat(&ok[2])});
            if (!ok[0] || !ok[1] || !ok[2])
                file.problems << QString::fromUtf8("bad vertex: " + line);
        } else if (keyword == "usemtl" && words.size() == 2) {
            file.objects.back().material = words[1];
        } else if (keyword == "f" || keyword == "p" || keyword == "l") {
            QList<int> indices;
            // toInt gives 0 for any index it cannot read, and 0 then fails the range check in
            // objectsAndElements.
            for (qsizetype i = 1; i < words.size(); ++i)
                indices << words[i].toInt();
            file.objects.back().elements.append({keyword, indices});
        } else {
            file.problems << QString::fromUtf8("unknown line: " + line);
        }
    }
    return file;
}

struct Material {
    QList<double> kd;
    // d starts at -1, so a material without a d line fails the comparison with 1.0.
    double d = -1;
};

// Kd and d lines attach to the most recent newmtl name; lines with any other keyword are ignored.
QMap<QByteArray, Material> readMtl(const QByteArray& text) {
    QMap<QByteArray, Material> materials;
    QByteArray current;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.front() == "newmtl")
            current = words.value(1);
        else if (words.front() == "Kd")
            materials[current].kd = {words.value(1).toDouble(), words.value(2).toDouble(),
                                     words.value(3).toDouble()};
        else if (words.front() == "d")
            materials[current].d = words.value(1).toDouble();
    }
    return materials;
}

std::unique_ptr<CTableau> oneOfEachSolid() {
    auto sheet = newSheet();
    const QStringList at{"1", "2", "3", "10", "20", "30"};
    // The solids are placed out of row order, so the order of the exported objects shows how the
    // encoder orders them. Columns 26, 27 and 50 give the names Z, AA and AX.
    sheet->setCell(7, 2, solidOf(kind::Box, at + QStringList{"4", "5", "6"}));
    sheet->setCell(1, 1, solidOf(kind::Point, {"1", "2", "3"}));
    sheet->setCell(3, 27, solidOf(kind::Line, {"1", "2", "3", "-4", "5", "6"}));
    sheet->setCell(10, 26, solidOf(kind::PlaneY, at + QStringList{"4", "5"}));
    sheet->setCell(12, 50, solidOf(kind::Cylinder, at + QStringList{"4", "5", "6"}));
    return sheet;
}

} // namespace

class TestObjExport : public QObject {
    Q_OBJECT
private slots:
    void cellNames_data();
    void cellNames();
    void objectsAndElements();
    void coloursInTheMaterialLibrary();
    void materialLibraryName_data();
    void materialLibraryName();
};

void TestObjExport::cellNames_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("column");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("A1") << 1LL << 1LL << QByteArray("A1");
    QTest::newRow("B7") << 7LL << 2LL << QByteArray("B7");
    QTest::newRow("last single letter") << 200LL << 26LL << QByteArray("Z200");
    // Column letters count in bijective base 26: 27 = 1*26+1 is AA, 52 = 1*26+26 is AZ, 53 =
    // 2*26+1 is BA, 702 = 26*26+26 is ZZ, and 703 needs three letters.
    QTest::newRow("first two letters") << 10LL << 27LL << QByteArray("AA10");
    QTest::newRow("AZ") << 3LL << 52LL << QByteArray("AZ3");
    QTest::newRow("BA") << 3LL << 53LL << QByteArray("BA3");
    QTest::newRow("ZZ") << 1LL << 702LL << QByteArray("ZZ1");
    QTest::newRow("first three letters") << 1LL << 703LL << QByteArray("AAA1");
    // 65536 works out as follows: 65535 % 26 = 15 gives P, then 2519 % 26 = 23 gives X, 95 % 26 =
    // 17 gives R and 2 % 26 = 2 gives C, hence CRXP.
    QTest::newRow("largest sheet") << 65536LL << 65536LL << QByteArray("CRXP65536");
    // Row 0 lies outside the sheet and gives an empty name.
    QTest::newRow("row 0") << 0LL << 1LL << QByteArray();
}

void TestObjExport::cellNames() {
    QFETCH(qint64, row);
    QFETCH(qint64, column);
    QFETCH(QByteArray, name);
    QCOMPARE(cellname::of(row, column), name);
}

void TestObjExport::objectsAndElements() {
    auto sheet = oneOfEachSolid();
    const SceneMesh scene = exporting::meshSheet(*sheet);
    const exporting::ObjFiles files = exporting::encodeObj(scene, QStringLiteral("scene.obj"));
    const ObjFile obj = readObj(files.obj);
    QCOMPARE(obj.problems, QStringList());
    QCOMPARE(obj.mtllib, QByteArray("scene.mtl"));

    QList<QByteArray> names;
    for (const ObjObject& object : obj.objects)
        names << object.name;
    // The objects follow row order (rows 1, 3, 7, 10, 12), not the order of the setCell calls. The
    // object count must also match the meshed solids.
    QCOMPARE(names, (QList<QByteArray>{"A1", "AA3", "B7", "Z10", "AX12"}));
    QCOMPARE(qsizetype(scene.solids.size()), obj.objects.size());

    // Indices stay inside the object's own vertices, which are the meshed floats.
    int before = 0;
    for (qsizetype o = 0; o < obj.objects.size(); ++o) {
        const ObjObject& object = obj.objects[o];
        const exporting::MeshedSolid& solid = scene.solids[std::size_t(o)];
        const auto vertices = scene.verticesOf(solid);
        QCOMPARE(object.vertices.size(), qsizetype(vertices.size()));
        for (qsizetype v = 0; v < object.vertices.size(); ++v)
            QCOMPARE(object.vertices[v], vertices[std::size_t(v)]);
        QMap<QByteArray, int> counts;
        for (const auto& [keyword, indices] : object.elements) {
            ++counts[keyword];
            for (int index : indices)
                QVERIFY2(index > before && index <= before + object.vertices.size(),
                         qPrintable(object.name + ": " + keyword));
        }
        // A point gives one p, a line one l, and any other solid one f per meshed triangle.
        const QMap<QByteArray, int> expected =
            solid.kind == kind::Point  ? QMap<QByteArray, int>{{"p", 1}}
            : solid.kind == kind::Line ? QMap<QByteArray, int>{{"l", 1}}
                                       : QMap<QByteArray, int>{{"f", int(solid.triangles.count)}};
        QCOMPARE(counts, expected);
        before += int(object.vertices.size());
    }

    // The faces run as meshed: counter-clockwise from outside for the box.
    const ObjObject& box = obj.objects[2];
    const auto triangles = scene.trianglesOf(scene.solids[2]);
    // The point has one vertex and the line two, as the last checks show. So firstOfBox is 3, and
    // the box's corner 0 is written as index 4.
    const int firstOfBox = int(obj.objects[0].vertices.size() + obj.objects[1].vertices.size());
    for (qsizetype f = 0; f < box.elements.size(); ++f) {
        const auto& corners = triangles[std::size_t(f)].corners;
        QCOMPARE(box.elements[f].second,
                 (QList<int>{firstOfBox + int(corners[0]) + 1, firstOfBox + int(corners[1]) + 1,
                             firstOfBox + int(corners[2]) + 1}));
    }
    // The point's dot and the line's segment.
    QCOMPARE(obj.objects[0].elements.front().second, QList<int>{1});
    // These are the first indices in the file: the point's vertex is 1 and the line's two vertices
    // are 2 and 3.
    QCOMPARE(obj.objects[1].elements.front().second, (QList<int>{2, 3}));
}

// The box, the cylinder and the plane in the cell's colour, the point and the line in
// black: what each sends with its faces, dots or segments.
void TestObjExport::coloursInTheMaterialLibrary() {
    auto sheet = oneOfEachSolid();
    const exporting::ObjFiles files =
        exporting::encodeObj(exporting::meshSheet(*sheet), QStringLiteral("scene.obj"));
    const ObjFile obj = readObj(files.obj);
    const QMap<QByteArray, Material> materials = readMtl(files.mtl);
    // Five objects but two materials: the black of the point and line, and the single colour
    // shared by the box, plane and cylinder.
    QCOMPARE(materials.size(), 2);
    const QMap<QByteArray, QList<double>> colours{{"A1", {0, 0, 0}},
                                                  {"AA3", {0, 0, 0}},
                                                  {"B7", {0.98, 0.97, 0.72}},
                                                  {"Z10", {0.98, 0.97, 0.72}},
                                                  {"AX12", {0.98, 0.97, 0.72}}};
    for (const ObjObject& object : obj.objects) {
        QVERIFY2(materials.contains(object.material), object.name.constData());
        QCOMPARE(materials[object.material].kd, colours[object.name]);
        // Every material is written fully opaque, with d equal to 1.
        QCOMPARE(materials[object.material].d, 1.0);
    }
}

void TestObjExport::materialLibraryName_data() {
    QTest::addColumn<QString>("objFileName");
    QTest::addColumn<QString>("mtlFileName");
    // The cases expect this naming: the last suffix is replaced by mtl (plan.v2 keeps its inner
    // dot), the folder is dropped, spaces become underscores, and mtl is appended when there is no
    // suffix.
    QTest::newRow("plain") << "scene.obj"
                           << "scene.mtl";
    QTest::newRow("upper-case suffix, in a folder") << "/tmp/out/Scene.OBJ"
                                                    << "Scene.mtl";
    QTest::newRow("dots in the name") << "plan.v2.obj"
                                      << "plan.v2.mtl";
    QTest::newRow("spaces") << "my scene.obj"
                            << "my_scene.mtl";
    QTest::newRow("no suffix") << "scene"
                               << "scene.mtl";
    QTest::newRow("accents") << "pi\u00e8ce.obj"
                             << "pi\u00e8ce.mtl";
}

void TestObjExport::materialLibraryName() {
    QFETCH(QString, objFileName);
    QFETCH(QString, mtlFileName);
    // An empty scene still writes the mtllib line. Matching it between two newlines requires a
    // whole line of its own, and one that is not the file's first.
    const exporting::ObjFiles files = exporting::encodeObj(SceneMesh{}, objFileName);
    QCOMPARE(files.mtlFileName, mtlFileName);
    QVERIFY(files.obj.contains("\nmtllib " + mtlFileName.toUtf8() + "\n"));
}

QTEST_GUILESS_MAIN(TestObjExport)
#include "tst_obj_export.moc"
