// Frames per second of a real 3D view whose surface is 800 x 600, drawing 1,000 boxes and
// 1,000 cylinders of 24 facets. A frame is timed from the start of the view's render to
// glFinish(), and also through the widget's own path (grabFramebuffer: paint, then read
// the picture back). Outlines and faces are on unless the row says otherwise (argument:
// the sheet's AffContour). Needs an X display: run it under xvfb-run; Qt's offscreen
// platform cannot give a widget an OpenGL context.
#include "CCelCube.h"
#include "CCelCyl.h"
#include "CTableau.h"
#include "ViewSurface.h"
#include "WindGraph3D.h"

#include <GL/gl.h>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
constexpr int kSurfaceWidth = 800;
constexpr int kSurfaceHeight = 600;
constexpr std::int64_t kColumns = 50;
constexpr std::int64_t kRowsOfEach = 20; // 20 x 50 = 1,000 of each kind

// The document every sheet window starts with (200 x 50), its first 20 rows of boxes and
// the next 20 of 24-facet cylinders, each placed and turned differently, as calculated.
std::shared_ptr<CTableau> scene() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(200, kColumns, 20, 80);
    for (std::int64_t r = 1; r <= 2 * kRowsOfEach; ++r) {
        for (std::int64_t c = 1; c <= kColumns; ++c) {
            const bool box = r <= kRowsOfEach;
            std::shared_ptr<CCellule> solid;
            if (box)
                solid = std::make_shared<CCelCube>();
            else
                solid = std::make_shared<CCelCyl>();
            const double values[9] = {double(c) * 12,   double(r) * 12,  double((r + c) % 7),
                                      double(r % 90),   double(c % 45),  double((r * c) % 360),
                                      box ? 10.0 : 8.0, box ? 7.0 : 4.0, box ? 4.0 : 24.0};
            for (int i = 0; i < 9; ++i)
                solid->SetValNum(values[i], i);
            sheet->setCell(r, c, std::move(solid));
        }
    }
    return sheet;
}

// A shown view of the scene whose surface is exactly 800 x 600 device pixels.
std::unique_ptr<WindGraph3D> viewOfScene(std::int64_t outlines) {
    auto sheet = scene();
    sheet->AffContour = outlines;
    auto view = std::make_unique<WindGraph3D>(std::move(sheet));
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    ViewSurface* surface = view->Surface();
    const qreal ratio = surface->devicePixelRatioF();
    const QSize wanted(qRound(kSurfaceWidth / ratio), qRound(kSurfaceHeight / ratio));
    view->resize(view->size() + wanted - surface->size());
    for (int tries = 0; tries < 100 && surface->size() != wanted; ++tries)
        QTest::qWait(10);
    if (surface->size() != wanted)
        return nullptr;
    surface->grabFramebuffer(); // the first frame sets up the context and the projection
    return view;
}

void reportFrames(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ViewFrame_RenderToFinish(benchmark::State& state) {
    const auto view = viewOfScene(state.range(0));
    if (!view) {
        state.SkipWithError("no 800 x 600 OpenGL surface");
        return;
    }
    view->Surface()->makeCurrent();
    for (auto _ : state) {
        view->Surface_Render();
        glFinish();
    }
    view->Surface()->doneCurrent();
    reportFrames(state);
}
BENCHMARK(BM_ViewFrame_RenderToFinish)
    ->ArgName("outlines")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ViewFrame_GrabFramebuffer(benchmark::State& state) {
    const auto view = viewOfScene(state.range(0));
    if (!view) {
        state.SkipWithError("no 800 x 600 OpenGL surface");
        return;
    }
    for (auto _ : state) {
        const QImage frame = view->Surface()->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
    reportFrames(state);
}
BENCHMARK(BM_ViewFrame_GrabFramebuffer)
    ->ArgName("outlines")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    // The view needs a real window system; the offscreen platform (which the other
    // benchmarks are run with) cannot create a widget's OpenGL context.
    if (qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr, "bench_view3d: no X display; run it under xvfb-run\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
