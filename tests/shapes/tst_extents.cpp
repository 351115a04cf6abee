// The bounds of a sheet's solids: what each kind adds, starting from the origin; the box of
// the solids alone; solids with a bound that is not finite left out of both.
#include "CTableau.h"
#include "SolidTestSupport.h"
#include "ValeursMinMax.h"

#include <QTest>
#include <limits>

// Plain value mirror of the six extents, so QCOMPARE can compare results member by member through
// the defaulted ==; since NaN never equals NaN, a NaN bound can never match an expected row.
struct Bounds {
    double xMin, xMax, yMin, yMax, zMin, zMax;
    bool operator==(const Bounds&) const = default;
};
// Needed so that QTest::addColumn<Bounds> and QFETCH can carry Bounds through the data table.
Q_DECLARE_METATYPE(Bounds)

struct PlacedSolid {
    // Code handed to makeCell; the row names show 10 as a point, 11 a line, 20 to 22 planes, 30 a
    // box, 40 a cylinder, and 1 and 2 as text and number cells.
    int kind;
    // Stored in order with SetValNum, so index 0 goes to position 0 and so on.
    QList<double> values;
};
using Solids = QList<PlacedSolid>;
Q_DECLARE_METATYPE(Solids)

namespace QTest {
// Lets a failing QCOMPARE print both sides; QTest deletes the returned string with delete[], hence
// the copy made by qstrdup.
template <> char* toString(const Bounds& b) {
    return qstrdup(qPrintable(QStringLiteral("X %1..%2, Y %3..%4, Z %5..%6")
                                  .arg(b.xMin)
                                  .arg(b.xMax)
                                  .arg(b.yMin)
                                  .arg(b.yMax)
                                  .arg(b.zMin)
                                  .arg(b.zMax)));
}
} // namespace QTest

class TestExtents : public QObject {
    Q_OBJECT
private slots:
    void sheetBounds_data();
    void sheetBounds();
    void valueCellsAddNothing();
    void boxOfTheSolidsAlone_data();
    void boxOfTheSolidsAlone();
};

namespace {
// kInf and kNaN feed the rows where a solid's position, size or turn is not finite.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts every solid on row 3, one column each from 1 upwards, so list order is scan order; the
// sheet is returned by value.
CTableau sheetOf(const Solids& solids) {
    CTableau sheet;
    sheet.InitTableau(200, 50, 15, 60);
    std::int64_t column = 1;
    for (const PlacedSolid& solid : solids) {
        auto cell = makeCell(solid.kind);
        for (qsizetype i = 0; i < solid.values.size(); ++i)
            cell->SetValNum(solid.values[i], i);
        sheet.setCell(3, column++, cell);
    }
    return sheet;
}

// Field order matches Bounds, which the aggregate initialisation relies on.
Bounds asBounds(const ValeursMinMax& b) {
    return {b.xMin, b.xMax, b.yMin, b.yMax, b.zMin, b.zMax};
}
} // namespace

void TestExtents::sheetBounds_data() {
    QTest::addColumn<Solids>("solids");
    QTest::addColumn<Bounds>("expected");

    // Bounds start at the origin, so the point (5, -2, 3) gives X 0..5, Y -2..0, Z 0..3; the
    // fourth value (3 here, 500 below) does not count.
    QTest::newRow("point alone, the origin stays inside")
        << Solids{{10, {5, -2, 3, 3}}} << Bounds{0, 5, -2, 0, 0, 3};
    QTest::newRow("point, its dot size adds nothing")
        << Solids{{10, {1, 1, 1, 500}}} << Bounds{0, 1, 0, 1, 0, 1};
    // The ends (1, 2, 3) and (-4, 50, 6) together with the origin give X -4..1, Y 0..50, Z 0..6.
    QTest::newRow("line, both ends")
        << Solids{{11, {1, 2, 3, -4, 50, 6}}} << Bounds{-4, 1, 0, 50, 0, 6};
    // For each plane kind the extent is half the greater of length and width on every axis, turned
    // or not: centre (1, 2, 3), sizes 4 and 10, half of 10 is 5, giving -4..6, -3..7, -2..8.
    for (int plane : {20, 21, 22}) {
        QTest::addRow("plane %d, 4 long 10 wide", plane)
            << Solids{{plane, {1, 2, 3, 0, 0, 0, 4, 10}}} << Bounds{-4, 6, -3, 7, -2, 8};
        QTest::addRow("plane %d turned, the same", plane)
            << Solids{{plane, {1, 2, 3, 45, 30, 90, 4, 10}}} << Bounds{-4, 6, -3, 7, -2, 8};
        QTest::addRow("plane %d, length the greater", plane)
            << Solids{{plane, {0, 0, 0, 0, 0, 0, 8, 2}}} << Bounds{-4, 4, -4, 4, -4, 4};
    }
    QTest::newRow("plane with negative sizes")
        << Solids{{20, {1, 2, 3, 0, 0, 0, -4, -10}}} << Bounds{0, 0, 0, 0, 0, 1};
    // A box reaches half its greatest size on every axis: 12 / 2 = 6 about (1, 2, 3).
    QTest::newRow("box, width the greatest")
        << Solids{{30, {1, 2, 3, 0, 0, 0, 4, 12, 10}}} << Bounds{-5, 7, -4, 8, -3, 9};
    QTest::newRow("box, height the greatest")
        << Solids{{30, {0, 0, 0, 0, 0, 0, 4, 2, 10}}} << Bounds{-5, 5, -5, 5, -5, 5};
    QTest::newRow("box, length the greatest, turned 45 about Z")
        << Solids{{30, {0, 0, 0, 0, 0, 45, 10, 10, 10}}} << Bounds{-5, 5, -5, 5, -5, 5};
    // A cylinder reaches the greater of half its first size and its second: max(4 / 2, 10) = 10
    // here, max(10 / 2, 4) = 5 in the next row.
    QTest::newRow("cylinder, radius the greater")
        << Solids{{40, {1, 2, 3, 0, 0, 0, 4, 10, 12}}} << Bounds{-9, 11, -8, 12, -7, 13};
    QTest::newRow("cylinder, half length the greater")
        << Solids{{40, {1, 2, 3, 0, 0, 0, 10, 4, 12}}} << Bounds{-4, 6, -3, 7, -2, 8};
    QTest::newRow("cylinder, facet count plays no part")
        << Solids{{40, {0, 0, 0, 0, 0, 0, 2, 1, 1e9}}} << Bounds{-1, 1, -1, 1, -1, 1};
    // The box of length 100 reaches ±50; the point and the cylinder lie inside that, so nothing
    // shrinks or grows.
    QTest::newRow("wider bounds are kept") << Solids{{30, {0, 0, 0, 0, 0, 0, 100, 1, 1}},
                                                     {10, {3, -3, 3, 3}},
                                                     {40, {1, 2, 3, 0, 0, 0, 4, 10, 12}}}
                                           << Bounds{-50, 50, -50, 50, -50, 50};
    // The point gives X -7, the line Y 9, and the plane centred at Z = 20 with half size 1 gives X
    // 1, Y -1, Z 21.
    QTest::newRow("several solids widen in turn")
        << Solids{{10, {-7, 0, 0, 3}}, {11, {0, 0, 0, 0, 9, 0}}, {22, {0, 0, 20, 0, 0, 0, 2, 2}}}
        << Bounds{-7, 1, -1, 9, 0, 21};
    // A value that is not finite makes a solid's bounds meaningless: the solid adds nothing,
    // on any axis, and the others are gathered as if it were not there.
    const PlacedSolid box{30, {2, 3, 4, 0, 0, 0, 2, 2, 2}};
    // The finite box gives 1..3, 2..4, 3..5, with the origin 0..3, 0..4, 0..5; every row below
    // expects exactly that, with the bad solid placed either before or after it.
    QTest::newRow("box at X = 1/0 adds nothing")
        << Solids{box, {30, {kInf, 0, 0, 0, 0, 0, 10, 7, 4}}} << Bounds{0, 3, 0, 4, 0, 5};
    QTest::newRow("box at X = -1/0 adds nothing")
        << Solids{{30, {-kInf, 0, 0, 0, 0, 0, 10, 7, 4}}, box} << Bounds{0, 3, 0, 4, 0, 5};
    QTest::newRow("box of length 0/0 adds nothing")
        << Solids{box, {30, {-50, 0, 0, 0, 0, 0, kNaN, kNaN, kNaN}}} << Bounds{0, 3, 0, 4, 0, 5};
    QTest::newRow("cylinder of radius 1/0 adds nothing")
        << Solids{{40, {0, 0, 0, 0, 0, 0, 4, kInf, 12}}, box} << Bounds{0, 3, 0, 4, 0, 5};
    QTest::newRow("point with Z = 0/0 adds nothing, not even its X")
        << Solids{{10, {-9, 9, kNaN, 3}}, box} << Bounds{0, 3, 0, 4, 0, 5};
    QTest::newRow("line with one end at 1/0 adds nothing")
        << Solids{{11, {-9, 0, 0, kInf, 0, 0}}, box} << Bounds{0, 3, 0, 4, 0, 5};
    // With the only solid dropped, just the origin is left.
    QTest::newRow("plane at Y = 1/0 adds nothing")
        << Solids{{21, {0, kInf, 0, 0, 0, 0, 4, 4}}} << Bounds{0, 0, 0, 0, 0, 0};
    // The turn plays no part in the extent: a box of size 2 at the origin stays within ±1.
    QTest::newRow("a turn that is not finite leaves the bounds finite")
        << Solids{{30, {0, 0, 0, kNaN, kInf, 0, 2, 2, 2}}} << Bounds{-1, 1, -1, 1, -1, 1};
}

void TestExtents::sheetBounds() {
    QFETCH(Solids, solids);
    QFETCH(Bounds, expected);

    const CTableau sheet = sheetOf(solids);
    // The older ScanMinMax and the fromOrigin part of ScanExtents must agree on every row.
    QCOMPARE(asBounds(sheet.ScanMinMax()), expected);
    QCOMPARE(asBounds(sheet.ScanExtents().fromOrigin), expected);
}

// Texts and numbers have no extent, whatever their values.
void TestExtents::valueCellsAddNothing() {
    // Starting from bounds that are not zero makes any change by a value cell show, even one that
    // only shrinks them.
    ValeursMinMax bounds{-1, 1, -2, 2, -3, 3};
    for (int code : {1, 2}) {
        auto cell = makeCell(code);
        cell->SetValNum(1000, 0);
        cell->ScanMinMax(bounds);
    }
    QCOMPARE((Bounds{bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax, bounds.zMin, bounds.zMax}),
             (Bounds{-1, 1, -2, 2, -3, 3}));
}

// Here the box leaves out the origin; when no finite solid is found, anySolid is false and the box
// is all zeros.
void TestExtents::boxOfTheSolidsAlone_data() {
    QTest::addColumn<Solids>("solids");
    QTest::addColumn<bool>("anySolid");
    QTest::addColumn<Bounds>("box");

    QTest::newRow("empty sheet: no solid, all 0") << Solids{} << false << Bounds{0, 0, 0, 0, 0, 0};
    // The box shrinks to the point itself and does not reach back to the origin.
    QTest::newRow("a point away from the origin: the point alone")
        << Solids{{10, {1, 2, 3, 3}}} << true << Bounds{1, 1, 2, 2, 3, 3};
    QTest::newRow("a line of length 0")
        << Solids{{11, {-4, 5, 6, -4, 5, 6}}} << true << Bounds{-4, -4, 5, 5, 6, 6};
    // Box ±10 about the origin; cylinder at X = 30 with max(10 / 2, 5) = 5 reaches 25..35, so X
    // spans -10..35.
    QTest::newRow("box and cylinder side by side")
        << Solids{{30, {0, 0, 0, 0, 0, 0, 20, 10, 5}}, {40, {30, 0, 0, 0, 0, 0, 10, 5, 12}}} << true
        << Bounds{-10, 35, -10, 10, -10, 10};
    // A box of size 2 gives ±1 about (100, 200, -300), nowhere near zero.
    QTest::newRow("far from the origin on every axis")
        << Solids{{30, {100, 200, -300, 0, 0, 0, 2, 2, 2}}} << true
        << Bounds{99, 101, 199, 201, -301, -299};
    // Half of -4 and of -10 is -2 and -5; the expected box is 2 about the centre (1, 2, 3) on each
    // axis.
    QTest::newRow("negative sizes: the box between the two ends")
        << Solids{{20, {1, 2, 3, 0, 0, 0, -4, -10}}} << true << Bounds{-1, 3, 0, 4, 1, 5};
    QTest::newRow("only solids that are not finite: none")
        << Solids{{10, {kInf, 0, 0, 3}}, {30, {0, kNaN, 0, 0, 0, 0, 1, 1, 1}}} << false
        << Bounds{0, 0, 0, 0, 0, 0};
    QTest::newRow("a number cell is no solid")
        << Solids{{2, {7}}} << false << Bounds{0, 0, 0, 0, 0, 0};
}

void TestExtents::boxOfTheSolidsAlone() {
    QFETCH(Solids, solids);
    QFETCH(bool, anySolid);
    QFETCH(Bounds, box);
    // anySolid and solids are checked on the same ScanExtents result.
    const SceneExtents extents = sheetOf(solids).ScanExtents();
    QCOMPARE(extents.anySolid, anySolid);
    QCOMPARE(asBounds(extents.solids), box);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestExtents)
#include "tst_extents.moc"
