// The painted grid, read back pixel by pixel: the current-cell frame, glyphs, values,
// the error word and scrolling; and the tooltip that says why a cell is in error.
#include "CCelNum.h"
#include "CCelPt.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "SheetCanvas.h"
#include "SheetPainting.h"
#include "TextTables.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

namespace {
constexpr QSize canvasSize(400, 300);

QImage painted(const CTableau& sheet) {
    QImage image(canvasSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    paintSheet(g, sheet, canvasSize);
    return image;
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The dark pixels of a rectangle of the image.
QRect inkBounds(const QImage& image, QRect area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image, x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

std::shared_ptr<CTableau> newSheet() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    return sheet;
}
} // namespace

class TestGridPainting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { texttables::clear(); }
    void currentCellFrameIsThreePixelsWide();
    void noFrameWithoutCurrentCell();
    void gridLinesAndFrame();
    void numberRightAlignedOnItsBaseline();
    void errorWordInPlaceOfTheValue();
    void textAtTheLeft();
    void pointGlyphAndItsErrorWord();
    void scrollingMovesEverything();
    void errorCellSaysWhyInItsTooltip_data();
    void errorCellSaysWhyInItsTooltip();
};

void TestGridPainting::currentCellFrameIsThreePixelsWide() {
    auto sheet = newSheet();
    sheet->xCell = 2;
    sheet->yCell = 2; // B2: left 80, top 20
    const QImage image = painted(*sheet);
    // Across the left edge of B2, midway down: three dark pixels around x = 80.
    QVERIFY(dark(image, 79, 30));
    QVERIFY(dark(image, 80, 30));
    QVERIFY(dark(image, 81, 30));
    QVERIFY(!dark(image, 84, 30));
    // Across the top edge.
    QVERIFY(dark(image, 120, 19));
    QVERIFY(dark(image, 120, 21));
    // A plain grid line elsewhere is one pixel wide.
    QVERIFY(dark(image, 240, 30));
    QVERIFY(!dark(image, 239, 30));
    QVERIFY(!dark(image, 241, 30));
}

void TestGridPainting::noFrameWithoutCurrentCell() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    sheet->yCell = 2;
    const QImage image = painted(*sheet);
    QVERIFY(!dark(image, 79, 30));
    QVERIFY(!dark(image, 81, 30));
    QVERIFY(dark(image, 80, 30));
}

void TestGridPainting::gridLinesAndFrame() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    const QImage image = painted(*sheet);
    QVERIFY(dark(image, 0, 150));   // frame, left
    QVERIFY(dark(image, 399, 150)); // frame, right
    QVERIFY(dark(image, 200, 299)); // frame, bottom
    QVERIFY(dark(image, 160, 150)); // after column B
    QVERIFY(dark(image, 200, 40));  // after row 2
    QVERIFY(!dark(image, 200, 50));
}

void TestGridPainting::numberRightAlignedOnItsBaseline() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    auto number = std::make_shared<CCelNum>();
    number->SetValNum(-2.0, 0);
    sheet->setCell(2, 2, number); // B2: x 80..160, y 20..40
    const QImage image = painted(*sheet);
    const QRect ink = inkBounds(image, QRect(82, 22, 76, 17));
    QVERIFY(!ink.isNull());
    // Right-aligned: the text ends 3 pixels (give or take the glyph's side bearing) before
    // the cell's right edge, and starts well right of its left edge.
    QVERIFY2(ink.right() >= 150 && ink.right() <= 157, qPrintable(QString::number(ink.right())));
    QVERIFY(ink.left() > 100);
    // Baseline 15 pixels below the top: "-2.000" has no descender.
    QVERIFY2(ink.bottom() <= 20 + 15 && ink.bottom() >= 20 + 13,
             qPrintable(QString::number(ink.bottom())));
}

void TestGridPainting::errorWordInPlaceOfTheValue() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    auto number = std::make_shared<CCelNum>();
    number->SetValNum(7.0, 0);
    number->bError = true;
    sheet->setCell(1, 1, number);
    const QImage image = painted(*sheet);
    const QRect ink = inkBounds(image, QRect(1, 1, 78, 18));
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() <= 6, qPrintable(QString::number(ink.left()))); // at x + 3
}

void TestGridPainting::textAtTheLeft() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    auto text = std::make_shared<CCelText>();
    text->SetNom(QStringLiteral("hello"));
    sheet->setCell(1, 2, text);
    const QImage image = painted(*sheet);
    const QRect ink = inkBounds(image, QRect(81, 1, 78, 18));
    QVERIFY(!ink.isNull());
    QVERIFY(ink.left() <= 86);
    QVERIFY(ink.right() < 140);
}

void TestGridPainting::pointGlyphAndItsErrorWord() {
    auto sheet = newSheet();
    sheet->xCell = 0;
    auto point = std::make_shared<CCelPt>();
    sheet->setCell(2, 1, point); // A2: top 20
    QImage image = painted(*sheet);
    QVERIFY(dark(image, 10, 20 + 3));  // vertical stroke
    QVERIFY(dark(image, 17, 20 + 10)); // horizontal stroke
    QVERIFY(dark(image, 12, 20 + 12)); // inside the filled disc
    QVERIFY(inkBounds(image, QRect(21, 21, 58, 18)).isNull());

    point->bError = true;
    image = painted(*sheet);
    const QRect word = inkBounds(image, QRect(19, 21, 60, 18));
    QVERIFY(!word.isNull());
    QVERIFY(word.left() >= 20 && word.left() <= 23);
}

void TestGridPainting::scrollingMovesEverything() {
    auto sheet = newSheet();
    sheet->setCell(1, 2, std::make_shared<CCelPt>()); // B1
    sheet->xCell = 2;
    sheet->yCell = 1;
    sheet->Xpos = 80;
    const QImage image = painted(*sheet);
    QVERIFY(dark(image, 10, 3)); // B1's glyph now at the left edge
    QVERIFY(dark(image, 1, 10)); // its frame's left side, clipped at the canvas edge
}

void TestGridPainting::errorCellSaysWhyInItsTooltip_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("tooltip");
    // Columns 80 pixels wide, rows 20 high; the French texts, no table being installed.
    QTest::newRow("a number in error")
        << QPoint(40, 10) << QString::fromUtf8("La référence Z999 est en dehors de la feuille.");
    QTest::newRow("a number reading it")
        << QPoint(120, 10) << "Cette formule lit A1, qui est en erreur.";
    QTest::newRow("a box, by its parameter's label")
        << QPoint(200, 10)
        << QString::fromUtf8("Largeur / Y : Parenthèse fermante « ) » inattendue, "
                             "caractère 3.");
    QTest::newRow("a number that calculates") << QPoint(40, 30) << QString();
    QTest::newRow("an empty position") << QPoint(280, 10) << QString();
    QTest::newRow("past the last column") << QPoint(50 * 80 + 5, 10) << QString();
}

void TestGridPainting::errorCellSaysWhyInItsTooltip() {
    QFETCH(QPoint, point);
    QFETCH(QString, tooltip);
    auto sheet = newSheet();
    const auto number = [&](std::int64_t row, std::int64_t column, const QString& formula) {
        auto cell = std::make_shared<CCelNum>();
        cell->SetTEXT(formula, 0);
        sheet->setCell(row, column, cell);
    };
    number(1, 1, "=Z999+1");
    number(1, 2, "=A1*2");
    number(2, 1, "=2");
    auto box = makeCell(kind::Box);
    box->SetTEXT("=4)", 7);
    sheet->setCell(1, 3, box);
    sheet->Calcul();

    SheetCanvas canvas(sheet);
    canvas.resize(canvasSize.width() * 20, canvasSize.height());
    QCOMPARE(canvas.toolTipAt(point), tooltip);

    // As Qt asks for it: shown when there is a reason, hidden otherwise.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QHelpEvent help(QEvent::ToolTip, point, canvas.mapToGlobal(point));
    QVERIFY(QCoreApplication::sendEvent(&canvas, &help));
    if (tooltip.isEmpty()) {
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tooltip);
    }
    QToolTip::hideText();
}

QTEST_MAIN(TestGridPainting)
#include "tst_grid_painting.moc"
