// Speed of the formula evaluator and of whole-sheet recalculation, the heap allocations of
// an evaluation (none, whether it succeeds or fails and keeps why), and the memory a full
// sheet of number cells takes.
#include "CCelNum.h"
#include "CTableau.h"
#include "FormulaEvaluator.h"

#include <QString>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <malloc.h>

// Every heap allocation of the process (Qt's included) is counted by wrapping glibc's
// allocator. Sanitizers bring their own allocator, so counting is off in those builds.
#if defined(__SANITIZE_ADDRESS__)
#define KUBRANE_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature rather than __SANITIZE_ADDRESS__, so this
// branch turns counting off for builds that only report it that way.
#define KUBRANE_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef KUBRANE_COUNTS_ALLOCATIONS
// The flag ends up defined as 0 or 1 in every build, which lets the checks below use it as an
// ordinary condition instead of another preprocessor branch.
#define KUBRANE_COUNTS_ALLOCATIONS 1
#endif

namespace {
// Only differences matter: each benchmark reads the count before and after its loop and subtracts.
// When counting is off nothing increments it, which is why every check and counter on allocations
// is also gated on the flag.
std::atomic<long long> allocationCount{0};
}

#if KUBRANE_COUNTS_ALLOCATIONS
extern "C" {
// glibc's own entry points, declared so the replacements below can reach the real allocator
// without calling themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

// Defining malloc in the executable replaces glibc's symbol for the whole process. Free is not
// replaced, so acquisitions are counted and releases never are.
void* malloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// Every realloc counts as one allocation, even one that shrinks a block or keeps it in place.
void* realloc(void* pointer, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}
#endif

namespace {
// 200 x 50 gives 10,000 cells. The last column, 50, is AX.
constexpr std::int64_t kRows = 200;
constexpr std::int64_t kColumns = 50;

// The heading of a column: A … Z, AA … AX.
QString columnName(std::int64_t column) {
    QString name;
    // Bijective base 26: subtracting 1 before the remainder and the division makes 26 give Z with
    // no zero digit. Column 28: (27 % 26) gives B, then 27 / 26 = 1 gives A, so "AB". Column 50
    // gives "AX". Zero or less gives an empty name.
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(static_cast<char16_t>(u'A' + (column - 1) % 26)));
    return name;
}

// reference(3, 2) is "B3".
QString reference(std::int64_t row, std::int64_t column) {
    return columnName(column) + QString::number(row);
}

// Text, value and calculated flag are all set, so a formula referring to the cell reads its value
// without a recalculation first.
void putCalculated(CTableau& sheet, std::int64_t row, std::int64_t column, double value) {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(QString::number(value), 0);
    cell->SetValNum(value, 0);
    cell->bCalcul = true;
    sheet.setCell(row, column, cell);
}

// The first seven rows are those of the corpus before the functions other than sin existed:
// BM_EvalExpNum_Corpus/7 compares with the figures of that time.
const std::array<QString, 8>& corpus() {
    // Built once on the first call, outside the timed loops. Every later call returns the same
    // array.
    static const std::array<QString, 8> formulas = {
        QStringLiteral("2+3*4"),
        QStringLiteral("(1+2)*3"),
        QStringLiteral("A1*2+B3/4"),
        QStringLiteral("-(1+2)"),
        QStringLiteral("1.5*(2.25-0.5)/3"),
        QStringLiteral("AA10*(A1-B3)+2"),
        QStringLiteral("-(A1+B1)*sin(30)"),
        QStringLiteral("sqrt(A1*A1+B3*B3)*cos(60)+round(B1/2)"),
    };
    return formulas;
}

// Only the four cells the corpus refers to are filled. Every other position stays empty.
CTableau corpusSheet() {
    CTableau sheet;
    sheet.InitTableau(kRows, kColumns, 20, 80);
    putCalculated(sheet, 1, 1, 2.0);    // A1
    putCalculated(sheet, 1, 2, 3.0);    // B1
    putCalculated(sheet, 3, 2, 8.0);    // B3
    putCalculated(sheet, 10, 27, 27.5); // AA10
    return sheet;
}

// Reported only when counting is on. Otherwise the count would read as zero allocations it never
// measured.
void reportAllocations(benchmark::State& state, long long allocations, double formulas) {
    if (KUBRANE_COUNTS_ALLOCATIONS)
        state.counters["allocs_per_formula"] = static_cast<double>(allocations) / formulas;
}

void BM_EvalExpNum_Corpus(benchmark::State& state) {
    const CTableau sheet = corpusSheet();
    // 7 or 8, from the Args below: how many corpus formulas, taken from the front, each iteration
    // evaluates.
    const auto rows = static_cast<std::size_t>(state.range(0));
    const auto& formulas = corpus();
    bool error = false;
    // The count brackets the whole loop. Any allocation made while it runs, by the evaluator or
    // elsewhere in the process, fails the run.
    const long long before = allocationCount.load();
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows; ++i) {
            double value = sheet.EvalExpNum(formulas[i], error);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(error);
        }
    }
    const long long allocations = allocationCount.load() - before;
    if (KUBRANE_COUNTS_ALLOCATIONS && allocations != 0)
        state.SkipWithError("an evaluation allocated");
    const double evaluated = static_cast<double>(state.iterations()) * rows;
    // kIsRate divides the count by the elapsed seconds and kInvert turns that rate back into
    // seconds per formula.
    state.counters["per_formula"] =
        benchmark::Counter(evaluated, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    reportAllocations(state, allocations, evaluated);
}
BENCHMARK(BM_EvalExpNum_Corpus)->Arg(7)->Arg(8);

void BM_EvalExpNum_Each(benchmark::State& state) {
    const CTableau sheet = corpusSheet();
    const QString& formula = corpus()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(formula.toStdString());
    bool error = false;
    const long long before = allocationCount.load();
    for (auto _ : state) {
        double value = sheet.EvalExpNum(formula, error);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(error);
    }
    const long long allocations = allocationCount.load() - before;
    // Checked after the loop, so it reflects the last evaluation. The same formula ran every time,
    // so that one stands for all.
    if (error)
        state.SkipWithError("the formula failed");
    if (KUBRANE_COUNTS_ALLOCATIONS && allocations != 0)
        state.SkipWithError("the formula allocated");
    reportAllocations(state, allocations, static_cast<double>(state.iterations()));
}
// One run for each corpus index, 0 to 7.
BENCHMARK(BM_EvalExpNum_Each)->DenseRange(0, 7);

// Failing formulas, each reason kept as recalculation keeps it: still nothing allocated.
void BM_EvaluateKeepingTheFault(benchmark::State& state) {
    CTableau sheet = corpusSheet();
    sheet.setCell(2, 1, std::make_shared<CCelNum>()); // A2, never calculated
    // The check below needs all six to fail. For example, AY1 lies in column 51, beyond the
    // sheet's 50 columns.
    static const std::array<QString, 6> failing = {
        QStringLiteral("A1+AY1*2"), QStringLiteral("A1+A2"), QStringLiteral("2*(1+$5)"),
        QStringLiteral("(1+2))"),   QStringLiteral("(2)3"),  QStringLiteral("sqrt(4)+sinx(3)"),
    };
    // Built once and reused, so constructing the evaluator is not timed and its allocations are
    // not counted.
    const FormulaEvaluator evaluator(sheet);
    FormulaFault fault;
    long long failed = 0;
    const long long before = allocationCount.load();
    for (auto _ : state) {
        for (const QString& formula : failing) {
            double value = evaluator.evaluate(formula, fault);
            benchmark::DoNotOptimize(value);
            // Each call leaves its code in fault, so one failure is added per formula that did not
            // end with None.
            failed += fault.code != FaultCode::None;
        }
    }
    const long long allocations = allocationCount.load() - before;
    // Every formula must have failed on every iteration: iterations x 6.
    if (failed != static_cast<long long>(state.iterations() * failing.size()))
        state.SkipWithError("a formula meant to fail did not");
    if (KUBRANE_COUNTS_ALLOCATIONS && allocations != 0)
        state.SkipWithError("an evaluation that failed allocated");
    reportAllocations(state, allocations, static_cast<double>(state.iterations()) * failing.size());
}
BENCHMARK(BM_EvaluateKeepingTheFault);

// (a) column A holds 1 and every other cell its left neighbour + 1: one pass.
// (b) column AX holds 1 and every other cell its right neighbour + 1: six passes, the
// leftmost cells still in error.
CTableau fullSheet(bool fromTheRight) {
    CTableau sheet;
    sheet.InitTableau(kRows, kColumns, 20, 80);
    const std::int64_t constantColumn = fromTheRight ? kColumns : 1;
    // Left-to-right case: column 1 is the constant and step -1 gives B1 "=A1+1". Right-to-left
    // case: column 50 is the constant and step +1 gives A1 "=B1+1".
    const std::int64_t step = fromTheRight ? 1 : -1;
    for (std::int64_t row = 1; row <= kRows; ++row) {
        for (std::int64_t column = 1; column <= kColumns; ++column) {
            auto cell = std::make_shared<CCelNum>();
            cell->SetTEXT(column == constantColumn
                              ? QStringLiteral("1")
                              : QStringLiteral("=") + reference(row, column + step) +
                                    QStringLiteral("+1"),
                          0);
            sheet.setCell(row, column, cell);
        }
    }
    return sheet;
}

// Back to the state just after typing: every cell not calculated.
void retype(CTableau& sheet) {
    for (std::int64_t row = 1; row <= kRows; ++row)
        for (std::int64_t column = 1; column <= kColumns; ++column) {
            // fullSheet fills every position, so the cell is never null here.
            auto cell = sheet.cell(row, column);
            cell->SetTEXT(cell->GetText(0), 0);
        }
}

void BM_Calcul(benchmark::State& state) {
    const bool fromTheRight = state.range(0) != 0;
    CTableau sheet = fullSheet(fromTheRight);
    long long passes = 0;
    int lastPasses = 0;
    long long allocations = 0;
    for (auto _ : state) {
        // retype and the counter bookkeeping run with timing paused. Only Calcul is timed, and
        // only its allocations are added.
        state.PauseTiming();
        retype(sheet);
        const long long before = allocationCount.load();
        state.ResumeTiming();
        // Calcul returns the number of passes it made. The checks after the loop use the last
        // run's count.
        lastPasses = sheet.Calcul();
        state.PauseTiming();
        allocations += allocationCount.load() - before;
        passes += lastPasses;
        state.ResumeTiming();
    }
    const int expectedPasses = fromTheRight ? 6 : 1;
    if (lastPasses != expectedPasses)
        state.SkipWithError("unexpected number of passes");
    if (fromTheRight && !sheet.cell(1, 1)->bError)
        state.SkipWithError("the leftmost cells should still be in error");
    // Along a left-neighbour chain, column c holds c, so AX200 must hold 50.
    if (!fromTheRight && sheet.cell(kRows, kColumns)->GetValNum(0) != double(kColumns))
        state.SkipWithError("wrong value in AX200");
    state.SetLabel(fromTheRight ? "right neighbour + 1, six passes"
                                : "left neighbour + 1, one pass");
    state.counters["passes"] = lastPasses;
    // Inverted rate: seconds per recalculation pass, over every pass of every iteration.
    state.counters["per_pass"] = benchmark::Counter(
        static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (KUBRANE_COUNTS_ALLOCATIONS)
        state.counters["allocs"] = static_cast<double>(allocations) / state.iterations();
}
BENCHMARK(BM_Calcul)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// glibc's mallinfo2: uordblks is the total size of the allocated chunks, malloc's own overhead
// included.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Heap bytes in use, malloc's own overhead included, for a full sheet of number cells
// (the one-pass sheet above, calculated) beyond the same sheet empty.
void BM_FullSheetMemory(benchmark::State& state) {
    double beyondEmpty = 0.0;
    double emptySheet = 0.0;
    for (auto _ : state) {
        const std::size_t start = heapInUse();
        CTableau sheet;
        sheet.InitTableau(kRows, kColumns, 20, 80);
        const std::size_t empty = heapInUse();
        {
            CTableau full = fullSheet(false);
            full.Calcul();
            const std::size_t filled = heapInUse();
            // The two differences from start reduce to filled minus empty. It is taken inside the
            // block, before full's destructor frees its cells.
            beyondEmpty = static_cast<double>(filled - start) - static_cast<double>(empty - start);
        }
        emptySheet = static_cast<double>(empty - start);
        // Keeps the empty sheet alive until here, so its grid stays in the heap figure taken
        // above.
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["empty_sheet_bytes"] = emptySheet;
    state.counters["full_beyond_empty_bytes"] = beyondEmpty;
    // Spread over the 10,000 cells.
    state.counters["bytes_per_cell"] = beyondEmpty / static_cast<double>(kRows * kColumns);
}
// A single iteration: the figures are heap snapshots, not timings.
BENCHMARK(BM_FullSheetMemory)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
