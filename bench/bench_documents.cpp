// Saving and reading a full 200 x 50 sheet of cylinders (10,000 cells, about 1 MB).
// Reading builds every cell with its constructor, labels included.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentFormat.h"
#include "TextTables.h"

#include <QBuffer>
#include <QDataStream>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

CTableau fullOfCylinders() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    for (int row = 1; row <= 200; ++row) {
        for (int column = 1; column <= 50; ++column) {
            // Cylinders as the insertion command makes them, with their values calculated.
            auto cylinder = makeCell(kind::Cylinder);
            for (int i = 0; i < cylinder->NbVal; ++i)
                cylinder->SetValNum(cylinder->GetText(i).toDouble(), i);
            sheet.setCell(row, column, cylinder);
        }
    }
    return sheet;
}

QByteArray saved(const CTableau& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    if (!SaveTableau(sheet, out))
        return QByteArray();
    return bytes;
}

// The argument says whether the French base table is loaded, as it always is in the program:
// every label a constructor looks up then goes through it.
void useTables(std::int64_t loaded) {
    texttables::clear();
    if (loaded)
        texttables::installBase();
}

void BM_SaveCylinders(benchmark::State& state) {
    useTables(state.range(0));
    const CTableau sheet = fullOfCylinders();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = saved(sheet);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    if (size == 0)
        state.SkipWithError("the save was refused");
    state.counters["file_bytes"] = double(size);
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_ReadCylinders(benchmark::State& state) {
    useTables(state.range(0));
    const QByteArray bytes = saved(fullOfCylinders());
    auto sheet = std::make_unique<CTableau>();
    for (auto _ : state) {
        // Dropping the previous sheet's cells is not part of reading.
        state.PauseTiming();
        sheet = std::make_unique<CTableau>();
        state.ResumeTiming();
        QDataStream in(bytes);
        if (ReadTableau(*sheet, in) != document::ReadResult::Complete)
            state.SkipWithError("the document did not read back");
        benchmark::DoNotOptimize(sheet->cell(200, 50).get());
    }
    sheet.reset();
    state.SetBytesProcessed(state.iterations() * bytes.size());

    // What the sheet read occupies on the heap, cells, texts and labels included.
    const std::size_t before = mallinfo2().uordblks;
    {
        auto sheet = std::make_unique<CTableau>();
        QDataStream in(bytes);
        (void)ReadTableau(*sheet, in);
        state.counters["sheet_heap_bytes"] = double(mallinfo2().uordblks - before);
    }
}

// The part of reading that is the kinds' constructors alone: 10,000 new cylinders, labels
// looked up, nothing read.
void BM_ConstructCylinders(benchmark::State& state) {
    useTables(state.range(0));
    std::vector<std::shared_ptr<CCellule>> cells;
    for (auto _ : state) {
        state.PauseTiming();
        cells.clear();
        cells.reserve(10000);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            cells.push_back(makeCell(kind::Cylinder));
        benchmark::DoNotOptimize(cells.back().get());
    }
}

} // namespace

BENCHMARK(BM_ConstructCylinders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCylinders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCylinders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
