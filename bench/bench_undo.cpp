// The undo history's cost: the memory a session of 10,000 entries keeps in the document's
// history, and the time an entry takes with its step recorded.
#include "CTableau.h"
#include "CellName.h"
#include "DocumentOperations.h"
#include "SheetHistory.h"

#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kEntries = 10000;

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Every position of a 200 x 50 sheet gets a number, then a formula reading its left
// neighbour, in reading order: 10,000 entries, each recalculating the whole sheet.
void typeSession(CTableau& sheet) {
    for (int i = 0; i < kEntries; ++i) {
        sheet.yCell = i / 50 + 1;
        sheet.xCell = i % 50 + 1;
        const QString entry = sheet.xCell == 1 ? QString::number(i)
                                               : QLatin1Char('=') +
                                                     cellname::text(sheet.yCell, sheet.xCell - 1) +
                                                     QStringLiteral("+1");
        docops::setEntry(sheet, entry);
    }
}

void BM_HistoryOfTenThousandEntries(benchmark::State& state) {
    for (auto _ : state) {
        CTableau sheet;
        sheet.InitTableau(200, 50, 20, 80);
        typeSession(sheet);
        const std::size_t withHistory = heapInUse();
        const int steps = sheet.undoStack().count();
        sheet.undoStack().clear();
        const std::size_t withoutHistory = heapInUse();
        state.counters["steps"] = steps;
        state.counters["history_bytes"] = double(withHistory - withoutHistory);
        state.counters["bytes_per_step"] = double(withHistory - withoutHistory) / steps;
    }
}
BENCHMARK(BM_HistoryOfTenThousandEntries)->Unit(benchmark::kSecond)->Iterations(1);

// One entry in a full sheet: its snapshot, the recalculation and the recorded step.
void BM_EntryInAFullSheet(benchmark::State& state) {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    typeSession(sheet);
    sheet.yCell = 100;
    sheet.xCell = 1;
    int value = 0;
    for (auto _ : state)
        docops::setEntry(sheet, QString::number(++value));
}
BENCHMARK(BM_EntryInAFullSheet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
