// Emitting a full 200 x 50 sheet of solids, as one 3D frame does, into a sink that only
// counts: the cost of the solids' own geometry without OpenGL. Also counts the heap
// allocations made while emitting.
#include "CCelCube.h"
#include "CCelCyl.h"
#include "CTableau.h"
#include "GlSink.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
constexpr std::int64_t kRows = 200;
constexpr std::int64_t kColumns = 50;
constexpr double kSolids = double(kRows * kColumns);

// Counts the calls and keeps the last values it was given: nothing a solid computes can be
// optimised away (the calls are virtual, across libraries), and the sink itself adds as
// little as possible to the figures.
class CountingSink final : public GlSink {
public:
    long long primitives = 0;
    long long vertices = 0;
    long long others = 0;
    double last[4] = {};

    void glBegin(gl::Enum) override { ++primitives; }
    void glEnd() override { ++others; }
    void glColor4d(double r, double g, double b, double a) override { keep(r, g, b, a); }
    void glNormal3d(double x, double y, double z) override { keep(x, y, z, 0); }
    void glVertex3d(double x, double y, double z) override {
        ++vertices;
        keep(x, y, z, 0);
    }
    void glVertex3f(float x, float y, float z) override {
        ++vertices;
        keep(x, y, z, 0);
    }
    void glPointSize(float size) override { keep(size, 0, 0, 0); }
    void glEnable(gl::Enum) override { ++others; }

private:
    void keep(double a, double b, double c, double d) {
        ++others;
        last[0] = a;
        last[1] = b;
        last[2] = c;
        last[3] = d;
    }
};

// A sheet full of one kind, every solid placed and turned differently, as calculated.
template <class Solid> std::unique_ptr<CTableau> sheetOf(double lastParameter) {
    auto sheet = std::make_unique<CTableau>();
    sheet->InitTableau(kRows, kColumns, 15, 60);
    for (std::int64_t r = 1; r <= kRows; ++r) {
        for (std::int64_t c = 1; c <= kColumns; ++c) {
            auto solid = std::make_shared<Solid>();
            const double values[9] = {double(c) * 12,
                                      double(r) * 12,
                                      double(r + c),
                                      double(r % 90),
                                      double(c % 45),
                                      double((r * c) % 360),
                                      10,
                                      7,
                                      lastParameter};
            for (int i = 0; i < 9; ++i)
                solid->SetValNum(values[i], i);
            sheet->setCell(r, c, std::move(solid));
        }
    }
    return sheet;
}

// One frame's walk: every position in reading order, empty ones included.
void drawSheet(const CTableau& sheet, GlSink& sink) {
    for (std::int64_t r = 1; r <= sheet.NbRangees; ++r) {
        for (std::int64_t c = 1; c <= sheet.NbColonnes; ++c) {
            if (const auto cell = sheet.cell(r, c))
                cell->Draw3D(sink, sheet.AffContour, sheet.AffSurface);
        }
    }
}

void reportPerSolid(benchmark::State& state, const CountingSink& sink, long long allocated) {
    const double drawn = double(state.iterations()) * kSolids;
    state.counters["per_solid"] =
        benchmark::Counter(drawn, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_solid"] = double(allocated) / drawn;
    state.counters["vertices_per_solid"] = double(sink.vertices) / drawn;
    state.counters["primitives_per_solid"] = double(sink.primitives) / drawn;
}

template <class Solid> void emitSheet(benchmark::State& state, double lastParameter) {
    const auto sheet = sheetOf<Solid>(lastParameter);
    CountingSink sink;
    const long long before = allocations.load();
    for (auto _ : state) {
        drawSheet(*sheet, sink);
        benchmark::DoNotOptimize(sink.last);
    }
    reportPerSolid(state, sink, allocations.load() - before);
}

void BM_SheetOfBoxes(benchmark::State& state) {
    emitSheet<CCelCube>(state, 4);
}
BENCHMARK(BM_SheetOfBoxes)->Unit(benchmark::kMillisecond);

void BM_SheetOfCylinders24(benchmark::State& state) {
    emitSheet<CCelCyl>(state, 24);
}
BENCHMARK(BM_SheetOfCylinders24)->Unit(benchmark::kMillisecond);

// The bounds every frame starts with.
void BM_SheetBoundsOfBoxes(benchmark::State& state) {
    const auto sheet = sheetOf<CCelCube>(4);
    const long long before = allocations.load();
    for (auto _ : state) {
        const ValeursMinMax bounds = sheet->ScanMinMax();
        benchmark::DoNotOptimize(bounds.xMax);
    }
    const double scanned = double(state.iterations()) * kSolids;
    state.counters["per_solid"] =
        benchmark::Counter(scanned, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_solid"] = double(allocations.load() - before) / scanned;
}
BENCHMARK(BM_SheetBoundsOfBoxes)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
