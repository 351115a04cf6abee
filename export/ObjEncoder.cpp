/*
 * Writes a scene as OBJ text with its MTL library. materialsOf gives each distinct colour one
 * material, in order of first use, and mtlText writes them. encodeObj then writes each solid as an
 * object with its vertices, its material, and its faces, dots and segments. Solid-local indices
 * become file-wide ones through a running base that grows by each solid's vertex count.
 */
#include "ObjEncoder.h"

#include "CellName.h"
#include "ShortestNumbers.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace exporting {

namespace {

// "Scene.OBJ" matches the suffix regardless of case and gives "Scene.mtl". "scene.stl" keeps its
// whole name and gives "scene.stl.mtl". "my part.v2.obj" gives "my_part.v2.mtl". Any directory is
// dropped.
QString mtlNameFor(const QString& objFileName) {
    const QFileInfo info(objFileName);
    QString base = info.suffix().compare(QLatin1String("obj"), Qt::CaseInsensitive) == 0
                       ? info.completeBaseName()
                       : info.fileName();
    // An empty file name leaves no base, so the library becomes materials.mtl.
    if (base.isEmpty())
        base = QStringLiteral("materials");
    for (QChar& c : base) {
        if (c.isSpace())
            c = u'_';
    }
    return base + QLatin1String(".mtl");
}

// Materials are named colour1, colour2 and so on: the index from 0, plus 1.
void appendMaterialName(QByteArray& out, std::size_t index) {
    out.append("colour");
    appendInteger(out, index + 1);
}

// The distinct colours in order of first use, and each solid's index among them.
struct Materials {
    std::vector<std::array<double, 4>> colours;
    std::vector<std::size_t> ofSolid;
};

Materials materialsOf(const SceneMesh& scene) {
    Materials materials;
    materials.ofSolid.reserve(scene.solids.size());
    for (const MeshedSolid& solid : scene.solids) {
        // Scenes hold few colours (one per kind of drawing), so a search is enough.
        const auto found =
            std::find(materials.colours.begin(), materials.colours.end(), solid.colour);
        // When the colour is not found, the distance equals the current count, which is the index
        // the push below gives it.
        materials.ofSolid.push_back(std::size_t(found - materials.colours.begin()));
        if (found == materials.colours.end())
            materials.colours.push_back(solid.colour);
    }
    return materials;
}

QByteArray mtlText(const Materials& materials) {
    QByteArray out("# Kubrane\n");
    for (std::size_t i = 0; i < materials.colours.size(); ++i) {
        const auto& c = materials.colours[i];
        out.append("\nnewmtl ");
        appendMaterialName(out, i);
        out.append("\nKd ");
        // Kd takes the first three components as red, green and blue, and d takes the fourth as
        // opacity.
        appendShortest(out, c[0]);
        out.append(' ');
        appendShortest(out, c[1]);
        out.append(' ');
        appendShortest(out, c[2]);
        out.append("\nd ");
        appendShortest(out, c[3]);
        out.append('\n');
    }
    return out;
}

// OBJ counts vertices from 1 across the whole file.
void appendIndex(QByteArray& out, std::uint64_t base, std::uint32_t local) {
    out.append(' ');
    // With base 8 (earlier solids of 3 and 5 vertices), local corner 0 is written as 9.
    appendInteger(out, base + local + 1);
}

} // namespace

ObjFiles encodeObj(const SceneMesh& scene, const QString& objFileName) {
    ObjFiles files;
    files.mtlFileName = mtlNameFor(objFileName);
    const Materials materials = materialsOf(scene);
    files.mtl = mtlText(materials);

    QByteArray& out = files.obj;
    // About 30 bytes a vertex line, 24 a face line.
    out.reserve(qsizetype(64 + scene.vertices.size() * 30 + scene.triangles.size() * 24 +
                          scene.solids.size() * 40));
    out.append("# Kubrane\nmtllib ");
    out.append(files.mtlFileName.toUtf8());
    out.append('\n');
    std::uint64_t base = 0;
    for (std::size_t s = 0; s < scene.solids.size(); ++s) {
        const MeshedSolid& solid = scene.solids[s];
        out.append("o ");
        out.append(cellname::of(solid.row, solid.column));
        out.append('\n');
        for (const Vertex& v : scene.verticesOf(solid)) {
            out.append("v ");
            appendShortest(out, v[0]);
            out.append(' ');
            appendShortest(out, v[1]);
            out.append(' ');
            appendShortest(out, v[2]);
            out.append('\n');
        }
        out.append("usemtl ");
        appendMaterialName(out, materials.ofSolid[s]);
        out.append('\n');
        for (const Triangle& t : scene.trianglesOf(solid)) {
            out.append('f');
            for (std::uint32_t corner : t.corners)
                appendIndex(out, base, corner);
            out.append('\n');
        }
        for (std::uint32_t point : scene.pointsOf(solid)) {
            out.append('p');
            appendIndex(out, base, point);
            out.append('\n');
        }
        for (const auto& segment : scene.segmentsOf(solid)) {
            out.append('l');
            appendIndex(out, base, segment[0]);
            appendIndex(out, base, segment[1]);
            out.append('\n');
        }
        // The base advances only after this solid's indices are written. solid.vertices.count must
        // therefore equal the number of vertices verticesOf gave, or later solids point at the
        // wrong lines.
        base += solid.vertices.count;
    }
    return files;
}

} // namespace exporting
