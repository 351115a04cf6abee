// Exporting a scene of 1,000 boxes and 1,000 cylinders of 24 facets (the document of
// bench/fixtures, read as the program reads it) to STL and OBJ in memory, and a full
// 200 x 50 sheet to CSV. Each export is timed along the whole road a user waits for
// (recalculation, meshing from the solids' own drawing, encoding) and, apart, the
// encoding of an already meshed scene.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "CsvEncoder.h"
#include "DocumentFile.h"
#include "ExportRecalculation.h"
#include "ObjEncoder.h"
#include "SceneMesh.h"
#include "StlEncoder.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kScene =
    QStringLiteral(KUBRANE_BENCH_FIXTURES "/scene-1000-boxes-1000-cylinders.sdx");

// The fixture, read and recalculated; null (with the reason) when it is not what the
// benchmarks expect.
std::unique_ptr<CTableau> loadScene(benchmark::State& state) {
    auto sheet = std::make_unique<CTableau>();
    if (document::openFromPath(*sheet, kScene) != document::ReadResult::Complete) {
        state.SkipWithError("cannot read the scene fixture (make_scene writes it)");
        return nullptr;
    }
    const exporting::SceneMesh scene = exporting::meshSheet(*sheet);
    std::int64_t boxes = 0;
    std::int64_t cylinders = 0;
    for (const exporting::MeshedSolid& solid : scene.solids) {
        boxes += solid.kind == kind::Box;
        cylinders += solid.kind == kind::Cylinder;
    }
    if (boxes != 1000 || cylinders != 1000 || scene.skipped.total() != 0) {
        state.SkipWithError("the scene fixture does not hold 1,000 boxes and 1,000 cylinders");
        return nullptr;
    }
    return sheet;
}

void report(benchmark::State& state, qsizetype bytes, const exporting::SceneMesh& scene) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["triangles"] = double(scene.triangles.size());
}

void BM_StlFromSheet(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray stl = exporting::encodeStl(exporting::meshSheet(*sheet));
        size = stl.size();
        benchmark::DoNotOptimize(stl.constData());
    }
    report(state, size, exporting::meshSheet(*sheet));
}
BENCHMARK(BM_StlFromSheet)->Unit(benchmark::kMillisecond);

void BM_ObjFromSheet(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    qsizetype size = 0;
    for (auto _ : state) {
        const exporting::ObjFiles files =
            exporting::encodeObj(exporting::meshSheet(*sheet), QStringLiteral("scene.obj"));
        size = files.obj.size() + files.mtl.size();
        benchmark::DoNotOptimize(files.obj.constData());
    }
    report(state, size, exporting::meshSheet(*sheet));
}
BENCHMARK(BM_ObjFromSheet)->Unit(benchmark::kMillisecond);

// The parts of the road: recalculation alone, meshing alone, each encoder alone.
void BM_RecalculateScene(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    for (auto _ : state)
        exporting::recalculateForExport(*sheet);
}
BENCHMARK(BM_RecalculateScene)->Unit(benchmark::kMillisecond);

void BM_MeshCalculatedScene(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    for (auto _ : state) {
        const exporting::SceneMesh scene = exporting::meshCalculatedSheet(*sheet);
        benchmark::DoNotOptimize(scene.vertices.data());
    }
}
BENCHMARK(BM_MeshCalculatedScene)->Unit(benchmark::kMillisecond);

void BM_StlEncode(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    const exporting::SceneMesh scene = exporting::meshSheet(*sheet);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray stl = exporting::encodeStl(scene);
        size = stl.size();
        benchmark::DoNotOptimize(stl.constData());
    }
    report(state, size, scene);
}
BENCHMARK(BM_StlEncode)->Unit(benchmark::kMillisecond);

void BM_ObjEncode(benchmark::State& state) {
    const auto sheet = loadScene(state);
    if (!sheet)
        return;
    const exporting::SceneMesh scene = exporting::meshSheet(*sheet);
    qsizetype size = 0;
    for (auto _ : state) {
        const exporting::ObjFiles files = exporting::encodeObj(scene, QStringLiteral("scene.obj"));
        size = files.obj.size() + files.mtl.size();
        benchmark::DoNotOptimize(files.obj.constData());
    }
    report(state, size, scene);
}
BENCHMARK(BM_ObjEncode)->Unit(benchmark::kMillisecond);

// Every position holds a cell: mostly numbers whose values need many digits, a text in
// every tenth column (one in three with a comma, so quoted), a solid in every seventh row.
std::unique_ptr<CTableau> fullSheet() {
    auto sheet = std::make_unique<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    for (int row = 1; row <= 200; ++row) {
        for (int column = 1; column <= 50; ++column) {
            std::shared_ptr<CCellule> cell;
            if (row % 7 == 0) {
                cell = makeCell(column % 2 ? kind::Box : kind::Cylinder);
            } else if (column % 10 == 0) {
                cell = makeCell(kind::Text);
                cell->SetNom(row % 3 ? QStringLiteral("label %1").arg(row)
                                     : QStringLiteral("x, y of %1").arg(row));
            } else {
                cell = makeCell(kind::Number);
                cell->SetTEXT(QStringLiteral("%1/%2").arg(row * 50 + column).arg(column + 6), 0);
            }
            sheet->setCell(row, column, cell);
        }
    }
    exporting::recalculateForExport(*sheet);
    return sheet;
}

void BM_CsvFullSheet(benchmark::State& state) {
    const auto sheet = fullSheet();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray csv = exporting::encodeCsv(*sheet);
        size = csv.size();
        benchmark::DoNotOptimize(csv.constData());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * size);
    state.counters["file_MB"] = double(size) / 1e6;
}
BENCHMARK(BM_CsvFullSheet)->Unit(benchmark::kMillisecond);

// With the recalculation an export runs first.
void BM_CsvFullSheetRecalculated(benchmark::State& state) {
    const auto sheet = fullSheet();
    for (auto _ : state) {
        exporting::recalculateForExport(*sheet);
        const QByteArray csv = exporting::encodeCsv(*sheet);
        benchmark::DoNotOptimize(csv.constData());
    }
}
BENCHMARK(BM_CsvFullSheetRecalculated)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
