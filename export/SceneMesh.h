// The solids of a sheet as meshes, for the file exports. Each mesh comes from the solid's
// own Draw3D, recorded with faces on and outlines off, so an exported solid is exactly what
// the 3D view draws: same placement, same turns, same facets, the same single-precision
// vertices. Nothing here places or facets a solid itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CTableau;

namespace exporting {

using Vertex = std::array<float, 3>;

struct Triangle {
    // Indices into the solid's own vertices, counter-clockwise seen from the side the
    // normal points to.
    std::array<std::uint32_t, 3> corners;
    // Of unit length, from the corners' positions; outward for a closed shell. Zero for a
    // triangle whose corners are in line.
    std::array<float, 3> normal;
};

// A run of entries in one of SceneMesh's arrays.
struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct MeshedSolid {
    std::int64_t row = 0;
    std::int64_t column = 0;
    std::int32_t kind = 0;
    // A box or a cylinder: its triangles form one closed shell, every edge shared by
    // exactly two triangles that run through it in opposite directions, all facing out.
    // The other kinds have no inside: a plane's triangles face the way the normal it is
    // drawn with points.
    bool closedShell = false;
    // The colour the solid sends with its faces (with its dots or segments for a point or
    // a line), red, green, blue, alpha.
    std::array<double, 4> colour{};
    Range vertices;
    Range triangles;
    Range points;   // a point's dot
    Range segments; // a line's segment
};

// Why a solid was left out of an export, counted by cause.
struct SkipCounts {
    // The solid's own calculation failed (bError).
    std::int64_t inError = 0;
    // A value is infinite or NaN, or a vertex is once narrowed to the float the view draws.
    std::int64_t notFinite = 0;
    // A size of 0, a cylinder of fewer than three facets, or a shell whose drawn vertices
    // enclose nothing.
    std::int64_t noVolume = 0;

    std::int64_t total() const { return inError + notFinite + noVolume; }
    bool operator==(const SkipCounts&) const = default;
};

struct SceneMesh {
    // In reading order, each solid's entries contiguous in the arrays below.
    std::vector<MeshedSolid> solids;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    // Indices into the solid's own vertices.
    std::vector<std::uint32_t> points;
    std::vector<std::array<std::uint32_t, 2>> segments;
    SkipCounts skipped;

    std::span<const Vertex> verticesOf(const MeshedSolid& solid) const {
        return std::span(vertices).subspan(solid.vertices.first, solid.vertices.count);
    }
    std::span<const Triangle> trianglesOf(const MeshedSolid& solid) const {
        return std::span(triangles).subspan(solid.triangles.first, solid.triangles.count);
    }
    std::span<const std::uint32_t> pointsOf(const MeshedSolid& solid) const {
        return std::span(points).subspan(solid.points.first, solid.points.count);
    }
    std::span<const std::array<std::uint32_t, 2>> segmentsOf(const MeshedSolid& solid) const {
        return std::span(segments).subspan(solid.segments.first, solid.segments.count);
    }
};

// Every solid of the sheet as it stands, in reading order; the solids that cannot be
// exported are counted in `skipped`. The sheet is not recalculated.
SceneMesh meshCalculatedSheet(const CTableau& sheet);

// recalculateForExport (ExportRecalculation.h), then meshCalculatedSheet.
SceneMesh meshSheet(CTableau& sheet);

} // namespace exporting
