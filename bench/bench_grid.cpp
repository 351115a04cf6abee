// Painting a full 1600 x 1000 grid, every visible cell filled with numbers, texts and each
// solid glyph, into an image; and start-up to the first sheet window shown.
#include "CApp.h"
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DialAbout.h"
#include "Fenetre1.h"
#include "SheetPainting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {
std::shared_ptr<CTableau> filledSheet() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    // Cycled in reading order. Since 50 is a multiple of 10, each column keeps one code down every
    // row: column c gets the code at index (c-1) % 10.
    const int kinds[] = {1, 2, 2, 10, 11, 20, 21, 22, 30, 40};
    int next = 0;
    for (std::int64_t row = 1; row <= 200; ++row) {
        for (std::int64_t column = 1; column <= 50; ++column) {
            const int code = kinds[next++ % std::size(kinds)];
            auto cell = makeCell(code);
            if (code == 1)
                cell->SetNom(QStringLiteral("texte %1").arg(row));
            if (code == 2)
                cell->SetValNum(row * 1000.0 + column / 8.0, 0);
            // About one cell in seventeen is marked in error, such as row 16, column 1.
            cell->bError = (row + column) % 17 == 0;
            sheet->setCell(row, column, cell);
        }
    }
    sheet->xCell = 3;
    sheet->yCell = 4;
    return sheet;
}

void BM_PaintFullGrid(benchmark::State& state) {
    const auto sheet = filledSheet();
    const QSize canvas(1600, 1000);
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The image is made once. Filling it each iteration gives every paint a blank canvas.
        image.fill(Qt::white);
        QPainter g(&image);
        paintSheet(g, *sheet, canvas);
        // Painting is finished before the bits are read.
        g.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("1600 x 1000, 20 x 50 cells visible");
}
BENCHMARK(BM_PaintFullGrid)->Unit(benchmark::kMillisecond);

// From the application object's creation to the first sheet window on screen, the About
// box dismissed as soon as it shows.
void BM_StartUpToFirstSheetWindow(benchmark::State& state) {
    for (auto _ : state) {
        CApp application;
        QTimer dismiss;
        // A zero-interval timer fires from whichever event loop is running, the modal About box's
        // included, and accepts the box as soon as it is active.
        QObject::connect(&dismiss, &QTimer::timeout, [] {
            if (auto* about = qobject_cast<DialAbout*>(QApplication::activeModalWidget()))
                about->accept();
        });
        dismiss.start(0);
        application.start({});
        // The loop keeps the last sheet window among the top-level widgets. The wait below assumes
        // start created one.
        Fenetre1* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<Fenetre1*>(widget))
                window = sheet;
        // Visible alone is not enough: the native window must also be exposed, that is actually on
        // screen.
        while (!window->isVisible() || !window->windowHandle() ||
               !window->windowHandle()->isExposed())
            QApplication::processEvents();
        state.PauseTiming();
        dismiss.stop();
        // Closing everything, untimed, leaves nothing behind for the next iteration.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstSheetWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The iterations close every window, which must not quit the application before the remaining
    // benchmarks run.
    QApplication::setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true); // leave the user's preferences alone
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
