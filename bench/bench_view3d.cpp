// Frames per second of a real 3D view whose surface is 800 x 600: 1,000 boxes and 1,000
// cylinders of 24 facets, and a full sheet of 5,000 of each. Each scene is drawn three ways
// in the same run:
//  - Immediate: every cell asked for its drawing at every frame, sent to OpenGL call by
//    call (sceneframe::drawFrame from the sheet), as views drew before the scene cache;
//  - Replay: the scene recorded once through GlRecording and replayed call by call into
//    OpenGL at every frame, the first thing tried for the cache;
//  - Cached: the view's own frame (WindGraph3D::Surface_Render), from the scene cache's
//    buffers.
// A frame is timed from the start of the frame to glFinish(). The cached frame is also
// timed through the widget's own path (grabFramebuffer: paint, then read the picture back),
// and the cache's rebuild after a change the sheet tells of. Outlines and faces are on
// unless the row says otherwise (argument: the sheet's AffContour). Needs an X display:
// run it under xvfb-run; Qt's offscreen platform cannot give a widget an OpenGL context.
#include "CCelCube.h"
#include "CCelCyl.h"
#include "CTableau.h"
#include "GlRecording.h"
#include "OpenGlSink.h"
#include "SceneFrame.h"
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

// The document every sheet window starts with (200 x 50): its first rows of boxes and the
// next as many rows of 24-facet cylinders, each placed and turned differently, as
// calculated. 20 rows of each: 1,000 boxes and 1,000 cylinders; 100 rows: the full sheet.
std::shared_ptr<CTableau> scene(std::int64_t rowsOfEach) {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(200, kColumns, 20, 80);
    for (std::int64_t r = 1; r <= 2 * rowsOfEach; ++r) {
        for (std::int64_t c = 1; c <= kColumns; ++c) {
            const bool box = r <= rowsOfEach;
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
std::unique_ptr<WindGraph3D> viewOfScene(std::int64_t outlines, std::int64_t rowsOfEach) {
    auto sheet = scene(rowsOfEach);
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
    // The first frame sets up the context and the projection, and fills the cache.
    surface->grabFramebuffer();
    return view;
}

// The whole scene as one cell: its recording replayed at each frame, its bounds those of the
// sheet it was recorded from, so that the frame is framed as the sheet's is.
class RecordedScene final : public CCellule {
public:
    explicit RecordedScene(const CTableau& sheet) : extents(sheet.ScanExtents()) {
        for (std::int64_t r = 1; r <= sheet.NbRangees; ++r)
            for (std::int64_t c = 1; c <= sheet.NbColonnes; ++c)
                if (const auto cell = sheet.cell(r, c))
                    cell->Draw3D(recording, sheet.AffContour, sheet.AffSurface);
    }
    void Draw3D(GlSink& gl, std::int64_t, std::int64_t) const override { recording.replay(gl); }
    void ScanMinMax(ValeursMinMax& b) const override {
        const ValeursMinMax& s = extents.solids;
        b.xMin = std::min(b.xMin, s.xMin);
        b.xMax = std::max(b.xMax, s.xMax);
        b.yMin = std::min(b.yMin, s.yMin);
        b.yMax = std::max(b.yMax, s.yMax);
        b.zMin = std::min(b.zMin, s.zMin);
        b.zMax = std::max(b.zMax, s.zMax);
    }

private:
    SceneExtents extents;
    GlRecording recording;
};

void reportFrames(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

enum class Path { Immediate, Replay, Cached };

void frames(benchmark::State& state, Path path) {
    const auto view = viewOfScene(state.range(0), state.range(1));
    if (!view) {
        state.SkipWithError("no 800 x 600 OpenGL surface");
        return;
    }
    view->Surface()->makeCurrent();
    OpenGlSink sink;
    CTableau replayed;
    if (path == Path::Replay) {
        replayed.InitTableau(1, 1, 20, 80);
        replayed.setCell(1, 1, std::make_shared<RecordedScene>(*view->sheet));
    }
    for (auto _ : state) {
        switch (path) {
        case Path::Immediate:
            sceneframe::drawFrame(view->sheet.get(), view->Rotation, view->panZoom(), sink);
            break;
        case Path::Replay:
            sceneframe::drawFrame(&replayed, view->Rotation, view->panZoom(), sink);
            break;
        case Path::Cached:
            view->Surface_Render();
            break;
        }
        glFinish();
    }
    view->Surface()->doneCurrent();
    reportFrames(state);
}

void BM_Frame_Immediate(benchmark::State& state) {
    frames(state, Path::Immediate);
}
void BM_Frame_Replay(benchmark::State& state) {
    frames(state, Path::Replay);
}
void BM_Frame_Cached(benchmark::State& state) {
    frames(state, Path::Cached);
}

// 1,000 boxes and 1,000 cylinders with and without outlines; the full sheet with them.
void scenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"outlines", "rowsOfEach"})
        ->Args({1, 20})
        ->Args({0, 20})
        ->Args({1, 100})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
BENCHMARK(BM_Frame_Immediate)->Apply(scenes);
BENCHMARK(BM_Frame_Replay)->Apply(scenes);
BENCHMARK(BM_Frame_Cached)->Apply(scenes);

void BM_Frame_CachedGrabFramebuffer(benchmark::State& state) {
    const auto view = viewOfScene(state.range(0), state.range(1));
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
BENCHMARK(BM_Frame_CachedGrabFramebuffer)
    ->ArgNames({"outlines", "rowsOfEach"})
    ->Args({1, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What a recalculation costs the view: recording, arranging and sending the scene again,
// then the frame.
void BM_CacheRebuildAndFrame(benchmark::State& state) {
    const auto view = viewOfScene(state.range(0), state.range(1));
    if (!view) {
        state.SkipWithError("no 800 x 600 OpenGL surface");
        return;
    }
    view->Surface()->makeCurrent();
    for (auto _ : state) {
        view->sheet->notifyChanged();
        view->Surface_Render();
        glFinish();
    }
    view->Surface()->doneCurrent();
}
BENCHMARK(BM_CacheRebuildAndFrame)
    ->ArgNames({"outlines", "rowsOfEach"})
    ->Args({1, 20})
    ->Args({1, 100})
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
