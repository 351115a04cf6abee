#include "SceneMesh.h"

#include "CCellule.h"
#include "CTableau.h"
#include "ExportRecalculation.h"
#include "GlRecording.h"
#include "MeshTopology.h"

#include <algorithm>
#include <cmath>

namespace exporting {

namespace {

// What an export needs to know of a kind before drawing it.
struct KindRule {
    std::int32_t kind;
    bool closedShell;
    // The parameters that give the solid its size: any of them at 0 leaves nothing to
    // export. -1 ends the list.
    std::array<int, 3> extents;
    // The parameter that gives a cylinder its facet count; -1 for the other kinds.
    int facetCount;
};

constexpr KindRule kRules[] = {
    {kind::Point, false, {-1, -1, -1}, -1}, {kind::Line, false, {-1, -1, -1}, -1},
    {kind::PlaneX, false, {6, 7, -1}, -1},  {kind::PlaneY, false, {6, 7, -1}, -1},
    {kind::PlaneZ, false, {6, 7, -1}, -1},  {kind::Box, true, {6, 7, 8}, -1},
    {kind::Cylinder, true, {6, 7, -1}, 8},
};

const KindRule* ruleOf(std::int64_t kindCode) {
    for (const KindRule& rule : kRules) {
        if (rule.kind == kindCode)
            return &rule;
    }
    return nullptr;
}

enum class Verdict { Kept, InError, NotFinite, NoVolume };

Verdict verdictBeforeDrawing(const CCellule& cell, const KindRule& rule) {
    if (cell.bError)
        return Verdict::InError;
    for (double value : cell.ValNum) {
        if (!std::isfinite(value))
            return Verdict::NotFinite;
    }
    for (int index : rule.extents) {
        if (index >= 0 && cell.GetValNum(index) == 0.0)
            return Verdict::NoVolume;
    }
    // The drawing truncates the count, so anything below 3 draws at most two facets, which
    // enclose nothing.
    if (rule.facetCount >= 0 && !(cell.GetValNum(rule.facetCount) >= 3.0))
        return Verdict::NoVolume;
    return Verdict::Kept;
}

// Each primitive into triangles wound as OpenGL winds them, so that the front of every
// triangle is the front the solid drew.
template <class AddTriangle>
void triangulate(gl::Enum mode, std::uint32_t first, std::uint32_t n, AddTriangle&& addTriangle) {
    switch (mode) {
    case gl::TRIANGLES:
        for (std::uint32_t i = 0; i + 2 < n; i += 3)
            addTriangle(first + i, first + i + 1, first + i + 2);
        break;
    case gl::QUADS:
        for (std::uint32_t i = 0; i + 3 < n; i += 4) {
            addTriangle(first + i, first + i + 1, first + i + 2);
            addTriangle(first + i, first + i + 2, first + i + 3);
        }
        break;
    case gl::QUAD_STRIP:
        // Quad k is vertices 2k, 2k+1, 2k+3, 2k+2 in that order.
        for (std::uint32_t i = 0; i + 3 < n; i += 2) {
            addTriangle(first + i, first + i + 1, first + i + 3);
            addTriangle(first + i, first + i + 3, first + i + 2);
        }
        break;
    case gl::POLYGON:
        // OpenGL draws convex polygons only, so a fan covers it.
        for (std::uint32_t i = 1; i + 1 < n; ++i)
            addTriangle(first, first + i, first + i + 1);
        break;
    default:
        break;
    }
}

double volumeOf(std::span<const Vertex> vertices, std::span<const LocalTriangle> triangles) {
    // Taken about the first vertex rather than the origin: far from the origin the
    // products would otherwise lose the digits that make up a small solid's volume.
    const Vertex& o = vertices.front();
    double sixfold = 0.0;
    for (const LocalTriangle& t : triangles) {
        double p[3][3];
        for (int k = 0; k < 3; ++k) {
            for (int axis = 0; axis < 3; ++axis)
                p[k][axis] = double(vertices[t[k]][axis]) - double(o[axis]);
        }
        sixfold += p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
                   p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
                   p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
    }
    return sixfold / 6.0;
}

std::array<float, 3> unitNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    double u[3], v[3];
    for (int axis = 0; axis < 3; ++axis) {
        u[axis] = double(b[axis]) - double(a[axis]);
        v[axis] = double(c[axis]) - double(a[axis]);
    }
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0) || !std::isfinite(length))
        return {0.0f, 0.0f, 0.0f};
    return {float(n[0] / length), float(n[1] / length), float(n[2] / length)};
}

} // namespace

// Draws one solid into a recording and turns what it drew into the scene's arrays. The
// buffers live as long as the mesher, so a scene of many solids allocates only as its
// arrays grow.
class SolidMesher {
public:
    Verdict add(const CCellule& cell, const KindRule& rule, std::int64_t row, std::int64_t column,
                SceneMesh& scene);

private:
    bool weld(SceneMesh& scene, std::size_t firstVertex);
    // Whether the triangle's winding faces away from the normal its first corner (recorded
    // vertex `recorded`) was drawn with.
    bool facesAway(const SceneMesh& scene, const MeshedSolid& solid, const LocalTriangle& t,
                   std::uint32_t recorded) const;
    Verdict buildShell(std::span<const Vertex> vertices);
    void dropUnusedVertices(SceneMesh& scene, MeshedSolid& solid);

    GlRecording mRecording;
    VertexWelder mWelder;
    ShellCloser mCloser;
    // The welded index of every recorded vertex.
    std::vector<std::uint32_t> mWelded;
    // Triangles of the solid's faces, and whether each comes from a POLYGON (a cap).
    std::vector<LocalTriangle> mTriangles;
    std::vector<bool> mFromPolygon;
};

bool SolidMesher::weld(SceneMesh& scene, std::size_t firstVertex) {
    const std::span<const GlRecording::Vertex> recorded = mRecording.vertices();
    mWelded.resize(recorded.size());
    mWelder.reset(recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // The view hands every position to OpenGL, which keeps it as a float.
        const auto& p = recorded[i].position;
        const Vertex v{float(p[0]), float(p[1]), float(p[2])};
        if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
            return false;
        mWelded[i] = mWelder.indexOf(v, scene.vertices, firstVertex);
    }
    return true;
}

bool SolidMesher::facesAway(const SceneMesh& scene, const MeshedSolid& solid,
                            const LocalTriangle& t, std::uint32_t recorded) const {
    const std::size_t first = solid.vertices.first;
    const std::array<float, 3> n = unitNormal(
        scene.vertices[first + t[0]], scene.vertices[first + t[1]], scene.vertices[first + t[2]]);
    const std::array<double, 3>& drawn = mRecording.normal(mRecording.vertices()[recorded]);
    return n[0] * drawn[0] + n[1] * drawn[1] + n[2] * drawn[2] < 0.0;
}

Verdict SolidMesher::add(const CCellule& cell, const KindRule& rule, std::int64_t row,
                         std::int64_t column, SceneMesh& scene) {
    if (const Verdict verdict = verdictBeforeDrawing(cell, rule); verdict != Verdict::Kept)
        return verdict;

    mRecording.clear();
    // Faces only, whatever the document's options: outlines are no part of a mesh.
    cell.Draw3D(mRecording, 0, 1);

    MeshedSolid solid;
    solid.row = row;
    solid.column = column;
    solid.kind = rule.kind;
    solid.closedShell = rule.closedShell;
    solid.vertices.first = scene.vertices.size();
    // Whatever this solid adds is taken back if it is skipped.
    const auto dropSolid = [&](Verdict verdict) {
        scene.vertices.resize(solid.vertices.first);
        scene.points.resize(solid.points.first);
        scene.segments.resize(solid.segments.first);
        scene.triangles.resize(solid.triangles.first);
        return verdict;
    };
    solid.points.first = scene.points.size();
    solid.segments.first = scene.segments.size();
    solid.triangles.first = scene.triangles.size();
    if (!weld(scene, solid.vertices.first))
        return dropSolid(Verdict::NotFinite);
    solid.vertices.count = scene.vertices.size() - solid.vertices.first;

    mTriangles.clear();
    mFromPolygon.clear();
    bool coloured = false;
    for (const GlRecording::Primitive& primitive : mRecording.primitives()) {
        if (primitive.vertexCount == 0)
            continue;
        const auto first = static_cast<std::uint32_t>(primitive.firstVertex);
        const std::uint32_t n = primitive.vertexCount;
        const bool faces = gl::isFace(primitive.mode);
        if (faces && !coloured) {
            solid.colour = mRecording.colour(mRecording.vertices(primitive).front());
            coloured = true;
        }
        if (faces) {
            triangulate(primitive.mode, first, n,
                        [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
                            LocalTriangle t{mWelded[a], mWelded[b], mWelded[c]};
                            // Corners welded together leave no triangle.
                            if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0])
                                return;
                            // A flat face has no outside: it faces where the normal it is
                            // drawn with points, whatever the signs of its sizes.
                            if (!rule.closedShell && facesAway(scene, solid, t, a))
                                std::swap(t[1], t[2]);
                            mTriangles.push_back(t);
                            mFromPolygon.push_back(primitive.mode == gl::POLYGON);
                        });
        } else if (primitive.mode == gl::POINTS) {
            for (std::uint32_t i = 0; i < n; ++i)
                scene.points.push_back(mWelded[first + i]);
        } else if (gl::isLine(primitive.mode)) {
            const bool strip = primitive.mode != gl::LINES;
            for (std::uint32_t i = 0; i + 1 < n; i += strip ? 1 : 2)
                scene.segments.push_back({mWelded[first + i], mWelded[first + i + 1]});
            if (primitive.mode == gl::LINE_LOOP && n > 2)
                scene.segments.push_back({mWelded[first + n - 1], mWelded[first]});
        }
        if (!coloured && (primitive.mode == gl::POINTS || gl::isLine(primitive.mode)))
            solid.colour = mRecording.colour(mRecording.vertices(primitive).front());
    }

    if (rule.closedShell) {
        if (const Verdict verdict = buildShell(scene.verticesOf(solid)); verdict != Verdict::Kept)
            return dropSolid(verdict);
        dropUnusedVertices(scene, solid);
    }
    const std::span<const Vertex> vertices = scene.verticesOf(solid);
    for (const LocalTriangle& t : mTriangles)
        scene.triangles.push_back({t, unitNormal(vertices[t[0]], vertices[t[1]], vertices[t[2]])});
    solid.triangles.count = scene.triangles.size() - solid.triangles.first;
    solid.points.count = scene.points.size() - solid.points.first;
    solid.segments.count = scene.segments.size() - solid.segments.first;
    if (solid.triangles.count == 0 && solid.points.count == 0 && solid.segments.count == 0)
        return dropSolid(Verdict::NoVolume);
    scene.solids.push_back(solid);
    return Verdict::Kept;
}

// Caps built over the band's rims leave the drawn caps' own vertices unused: a mesh lists
// only the vertices its triangles use.
void SolidMesher::dropUnusedVertices(SceneMesh& scene, MeshedSolid& solid) {
    constexpr std::uint32_t kUnused = UINT32_MAX;
    // Dots and segments would refer to the old indices; a shell drawn with outlines off
    // sends none.
    if (scene.points.size() != solid.points.first || scene.segments.size() != solid.segments.first)
        return;
    mWelded.assign(solid.vertices.count, kUnused);
    for (const LocalTriangle& t : mTriangles) {
        for (std::uint32_t corner : t)
            mWelded[corner] = 0;
    }
    if (std::find(mWelded.begin(), mWelded.end(), kUnused) == mWelded.end())
        return;
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < mWelded.size(); ++i) {
        if (mWelded[i] == kUnused)
            continue;
        mWelded[i] = kept;
        scene.vertices[solid.vertices.first + kept] = scene.vertices[solid.vertices.first + i];
        ++kept;
    }
    for (LocalTriangle& t : mTriangles) {
        for (std::uint32_t& corner : t)
            corner = mWelded[corner];
    }
    solid.vertices.count = kept;
    scene.vertices.resize(solid.vertices.first + kept);
}

// The drawn faces make the shell when they close it. Otherwise the caps (the polygons) are
// left out and the band's open rims are closed over their own vertices: a drawing whose
// caps do not share the band's vertices still gives one closed shell.
Verdict SolidMesher::buildShell(std::span<const Vertex> vertices) {
    if (!mCloser.isClosed(mTriangles)) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < mTriangles.size(); ++i) {
            if (!mFromPolygon[i])
                mTriangles[kept++] = mTriangles[i];
        }
        mTriangles.resize(kept);
        if (!mCloser.closeOpenRims(mTriangles) || !mCloser.isClosed(mTriangles))
            return Verdict::NoVolume;
    }
    if (mTriangles.empty())
        return Verdict::NoVolume;
    const double volume = volumeOf(vertices, mTriangles);
    if (!std::isfinite(volume))
        return Verdict::NotFinite;
    if (volume == 0.0)
        return Verdict::NoVolume;
    // A solid mirrored by a negative size is drawn inside out: turn every triangle over.
    if (volume < 0.0) {
        for (LocalTriangle& t : mTriangles)
            std::swap(t[1], t[2]);
    }
    return Verdict::Kept;
}

SceneMesh meshCalculatedSheet(const CTableau& sheet) {
    SceneMesh scene;
    SolidMesher mesher;
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            const CCellule* cell = sheet.borrowCell(row, column);
            if (!cell)
                continue;
            const KindRule* rule = ruleOf(cell->GetType());
            if (!rule)
                continue; // a number or a text
            switch (mesher.add(*cell, *rule, row, column, scene)) {
            case Verdict::Kept:
                break;
            case Verdict::InError:
                ++scene.skipped.inError;
                break;
            case Verdict::NotFinite:
                ++scene.skipped.notFinite;
                break;
            case Verdict::NoVolume:
                ++scene.skipped.noVolume;
                break;
            }
        }
    }
    return scene;
}

SceneMesh meshSheet(CTableau& sheet) {
    recalculateForExport(sheet);
    return meshCalculatedSheet(sheet);
}

} // namespace exporting
