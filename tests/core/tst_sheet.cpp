// The sheet: set-up, storage limited to the sheet, wrap-around moves, bounds gathering.
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "FreshSheet.h"
#include "ValeursMinMax.h"

#include <QTest>

namespace {
// A cell that widens the bounds to one fixed point, to watch the sheet's gathering.
class PointLike : public CCelNum {
public:
    // Folds its one fixed point into each min and max, so it can only widen the bounds. Since the
    // sheet's bounds start at the origin, a point at (5,-2,3) gives x from 0 to 5, y from -2 to 0,
    // and z from 0 to 3.
    PointLike(double x, double y, double z) : x(x), y(y), z(z) {}
    void ScanMinMax(ValeursMinMax& b) const override {
        b.xMin = std::min(b.xMin, x);
        b.xMax = std::max(b.xMax, x);
        b.yMin = std::min(b.yMin, y);
        b.yMax = std::max(b.yMax, y);
        b.zMin = std::min(b.zMin, z);
        b.zMax = std::max(b.zMax, z);
    }
    double x, y, z;
};

// 200 rows by 50 columns; the move and bounds tests use row 200 and column 50 as the last row and
// column.
CTableau defaultSheet() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    return sheet;
}
} // namespace

class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void initTableauGivesAnEmptySheetWithA1Current();
    void initTableauDropsEveryCell();
    void moves_data();
    void moves();
    void storageRefusesPositionsOutsideTheSheet_data();
    void storageRefusesPositionsOutsideTheSheet();
    void sheetWithoutPositionsHasNoCurrentCell();
    void boundsStartAtTheOrigin();
};

void TestSheet::initTableauGivesAnEmptySheetWithA1Current() {
    CTableau sheet;
    // Fields are set to non-default values first, so the checks show InitTableau resetting them,
    // except bCalcul.
    sheet.Modif = true;
    sheet.Xpos = 40;
    sheet.AffContour = 0;
    sheet.SensLectHori = -1;
    sheet.bCalcul = true;
    sheet.InitTableau(200, 50, 20, 80);

    QVERIFY(freshsheet::verify(sheet, {200, 50, 20, 80}));
    QVERIFY(sheet.bCalcul); // left as it was
    const ValeursMinMax bounds = sheet.ScanMinMax();
    // With no cell stored, every bound is 0.
    for (double bound :
         {bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax, bounds.zMin, bounds.zMax})
        QCOMPARE(bound, 0.0);
    for (auto option : {sheet.SensLectHori, sheet.SensLectVerti, sheet.AffContour, sheet.AffSurface,
                        sheet.AffSurfGris})
        QCOMPARE(option, 1);
    // Every position of the 200 by 50 sheet is empty after set-up.
    for (std::int64_t row = 1; row <= 200; ++row)
        for (std::int64_t column = 1; column <= 50; ++column)
            QVERIFY(!sheet.cell(row, column));
}

void TestSheet::initTableauDropsEveryCell() {
    CTableau sheet = defaultSheet();
    auto kept = std::make_shared<CCelText>();
    QVERIFY(sheet.setCell(200, 50, kept));
    QVERIFY(sheet.setCell(1, 1, std::make_shared<CCelNum>()));
    sheet.InitTableau(3, 2, 20, 80);
    // The cell is held by the test and by the sheet. After shrinking to 3 by 2, a use count of 1
    // shows the sheet has released it; (200,50) no longer exists anyway.
    QCOMPARE(kept.use_count(), 1);
    QVERIFY(!sheet.cell(1, 1));
    // (3,2) is the last position of the new sheet; storing there works, and cell() returns the
    // same object.
    QVERIFY(sheet.setCell(3, 2, kept));
    QCOMPARE(sheet.cell(3, 2), std::shared_ptr<CCellule>(kept));
}

// Data columns give the column before the row, both counted from 1. NextRangee and PrecRangee wrap
// the row only and keep the column. The column moves wrap into the next or previous row, and from
// the last cell to A1 and back.
void TestSheet::moves_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    QTest::newRow("NextColonne, inside") << "NextColonne" << 3 << 7 << 4 << 7;
    QTest::newRow("NextColonne, last column wraps to next row")
        << "NextColonne" << 50 << 7 << 1 << 8;
    QTest::newRow("NextColonne, last cell wraps to A1") << "NextColonne" << 50 << 200 << 1 << 1;
    QTest::newRow("NextRangee, inside") << "NextRangee" << 3 << 7 << 3 << 8;
    QTest::newRow("NextRangee, last row wraps to row 1") << "NextRangee" << 3 << 200 << 3 << 1;
    QTest::newRow("PrecColonne, inside") << "PrecColonne" << 3 << 7 << 2 << 7;
    QTest::newRow("PrecColonne, column A wraps to row above") << "PrecColonne" << 1 << 7 << 50 << 6;
    QTest::newRow("PrecColonne, A1 wraps to last cell") << "PrecColonne" << 1 << 1 << 50 << 200;
    QTest::newRow("PrecRangee, inside") << "PrecRangee" << 3 << 7 << 3 << 6;
    QTest::newRow("PrecRangee, row 1 wraps to last row") << "PrecRangee" << 3 << 1 << 3 << 200;
}

void TestSheet::moves() {
    QFETCH(QString, move);
    QFETCH(int, fromColumn);
    QFETCH(int, fromRow);
    CTableau sheet = defaultSheet();
    // xCell holds the column and yCell the row; they are set directly to place the current cell.
    sheet.xCell = fromColumn;
    sheet.yCell = fromRow;
    if (move == "NextColonne")
        sheet.NextColonne();
    else if (move == "NextRangee")
        sheet.NextRangee();
    else if (move == "PrecColonne")
        sheet.PrecColonne();
    else
        sheet.PrecRangee();
    QTEST(int(sheet.xCell), "toColumn");
    QTEST(int(sheet.yCell), "toRow");
    // Xpos and Ypos are 0 after every move, including moves that stay inside.
    QCOMPARE(sheet.Xpos, 0);
    QCOMPARE(sheet.Ypos, 0);
}

void TestSheet::storageRefusesPositionsOutsideTheSheet_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("column");
    QTest::newRow("row 0") << qint64(0) << qint64(1);
    QTest::newRow("column 0") << qint64(1) << qint64(0);
    // Row 201 and column 51 are the first positions past a 200 by 50 sheet.
    QTest::newRow("spare row just past the last") << qint64(201) << qint64(1);
    QTest::newRow("spare column just past the last") << qint64(1) << qint64(51);
    QTest::newRow("negative") << qint64(-3) << qint64(-3);
    QTest::newRow("huge") << std::numeric_limits<qint64>::max() << qint64(1);
}

void TestSheet::storageRefusesPositionsOutsideTheSheet() {
    QFETCH(qint64, row);
    QFETCH(qint64, column);
    CTableau sheet = defaultSheet();
    // contains, setCell and cell all refuse the position. Placed as the current cell, it makes
    // hasCurrentCell false, setCurrentCell fail and currentCell null.
    QVERIFY(!sheet.contains(row, column));
    QVERIFY(!sheet.setCell(row, column, std::make_shared<CCelNum>()));
    QVERIFY(!sheet.cell(row, column));
    sheet.xCell = column;
    sheet.yCell = row;
    QVERIFY(!sheet.hasCurrentCell());
    QVERIFY(!sheet.setCurrentCell(std::make_shared<CCelNum>()));
    QVERIFY(!sheet.currentCell());
    // Nothing landed anywhere inside the sheet either.
    for (std::int64_t r = 1; r <= 200; ++r)
        for (std::int64_t c = 1; c <= 50; ++c)
            QVERIFY(!sheet.cell(r, c));
}

void TestSheet::sheetWithoutPositionsHasNoCurrentCell() {
    CTableau sheet;
    // With zero rows, the current cell stays at column 1, row 1, even though no position exists
    // there.
    sheet.InitTableau(0, 50, 20, 80);
    QCOMPARE(sheet.xCell, 1);
    QCOMPARE(sheet.yCell, 1);
    QVERIFY(!sheet.hasCurrentCell());
    QVERIFY(!sheet.setCurrentCell(std::make_shared<CCelNum>()));
    QVERIFY(!sheet.currentCell());
    // Moving a current cell that is outside the sheet moves nothing.
    sheet.NextRangee();
    sheet.PrecColonne();
    sheet.PrecRangee();
    sheet.NextColonne();
    QCOMPARE(sheet.xCell, 1);
    QCOMPARE(sheet.yCell, 1);
    QCOMPARE(sheet.ScanMinMax().xMax, 0.0);

    // Negative sides also leave the sheet with no positions.
    sheet.InitTableau(-5, -5, 20, 80);
    QVERIFY(!sheet.hasCurrentCell());
    QVERIFY(!sheet.setCell(1, 1, std::make_shared<CCelNum>()));

    // Sides beyond the largest sheet: no positions, and no overflowing allocation.
    sheet.InitTableau(limits::MaxSide + 1, 3, 20, 80);
    QVERIFY(!sheet.hasCurrentCell());
    sheet.InitTableau(std::int64_t(1) << 40, std::int64_t(1) << 40, 20, 80);
    QVERIFY(!sheet.setCell(1, 1, std::make_shared<CCelNum>()));
    // MaxSide itself is accepted: a sheet of MaxSide rows by 1 column stores a cell at its last
    // row.
    sheet.InitTableau(limits::MaxSide, 1, 20, 80);
    QVERIFY(sheet.setCell(limits::MaxSide, 1, std::make_shared<CCelNum>()));
}

void TestSheet::boundsStartAtTheOrigin() {
    CTableau sheet = defaultSheet();
    // An empty sheet's bounds are all 0.
    ValeursMinMax bounds = sheet.ScanMinMax();
    QCOMPARE(bounds.xMin, 0.0);
    QCOMPARE(bounds.zMax, 0.0);

    sheet.setCell(4, 2, std::make_shared<PointLike>(5.0, -2.0, 3.0));
    sheet.setCell(1, 1, std::make_shared<CCelText>()); // adds nothing
    bounds = sheet.ScanMinMax();
    QCOMPARE(bounds.xMin, 0.0);
    QCOMPARE(bounds.xMax, 5.0);
    QCOMPARE(bounds.yMin, -2.0);
    QCOMPARE(bounds.yMax, 0.0);
    QCOMPARE(bounds.zMin, 0.0);
    QCOMPARE(bounds.zMax, 3.0);

    // A second point widens only the bounds it goes beyond: x down to -1, y up to 9, z down to -4.
    sheet.setCell(200, 50, std::make_shared<PointLike>(-1.0, 9.0, -4.0));
    bounds = sheet.ScanMinMax();
    QCOMPARE(bounds.xMin, -1.0);
    QCOMPARE(bounds.yMax, 9.0);
    QCOMPARE(bounds.zMin, -4.0);
}

// Builds main() with a non-GUI application object; the generated moc file included after it
// supplies the Q_OBJECT code.
QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sheet.moc"
