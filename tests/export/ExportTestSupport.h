// Helpers of the export tests: sheets of solids given by their formulas, and checks of a
// meshed solid made without the export's own code (edges counted in a map, volumes summed
// in long double).
#pragma once

#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "SceneMesh.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace exporttest {

// A solid of the kind whose parameters 0, 1, … have these formulas (the rest as built).
inline std::shared_ptr<CCellule> solidOf(int kindCode, const QStringList& formulas) {
    auto cell = makeCell(kindCode);
    for (qsizetype i = 0; i < formulas.size(); ++i)
        cell->SetTEXT(formulas[i], i);
    return cell;
}

inline QStringList formulasOf(const QList<double>& values) {
    QStringList formulas;
    for (double value : values)
        formulas << QString::number(value, 'g', 17);
    return formulas;
}

// A new sheet of the usual size.
inline std::unique_ptr<CTableau> newSheet() {
    auto sheet = std::make_unique<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    return sheet;
}

// Empty when every directed edge of the solid's triangles appears once and the reverse
// edge once: a closed surface, every triangle wound the same way as its neighbours.
inline QString shellDefect(const exporting::SceneMesh& scene, const exporting::MeshedSolid& solid) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (const exporting::Triangle& t : scene.trianglesOf(solid)) {
        for (int k = 0; k < 3; ++k)
            ++edges[{t.corners[k], t.corners[(k + 1) % 3]}];
    }
    if (edges.empty())
        return QStringLiteral("no triangle");
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            return QStringLiteral("edge %1-%2 used %3 times, its reverse %4 times")
                .arg(edge.first)
                .arg(edge.second)
                .arg(count)
                .arg(reverse == edges.end() ? 0 : reverse->second);
    }
    return {};
}

inline std::array<long double, 3> at(const exporting::Vertex& v) {
    return {v[0], v[1], v[2]};
}

// The signed volume of the solid's triangles: positive when they face outward.
inline double volumeOf(const exporting::SceneMesh& scene, const exporting::MeshedSolid& solid) {
    const auto vertices = scene.verticesOf(solid);
    long double sixfold = 0;
    for (const exporting::Triangle& t : scene.trianglesOf(solid)) {
        const auto a = at(vertices[t.corners[0]]);
        const auto b = at(vertices[t.corners[1]]);
        const auto c = at(vertices[t.corners[2]]);
        sixfold += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return double(sixfold / 6);
}

} // namespace exporttest
