// The bounds of a sheet's solids: what each kind adds, starting from the origin.
#include "CTableau.h"
#include "SolidTestSupport.h"
#include "ValeursMinMax.h"

#include <QTest>

struct Bounds {
    double xMin, xMax, yMin, yMax, zMin, zMax;
    bool operator==(const Bounds&) const = default;
};
Q_DECLARE_METATYPE(Bounds)

struct PlacedSolid {
    int kind;
    QList<double> values;
};
using Solids = QList<PlacedSolid>;
Q_DECLARE_METATYPE(Solids)

namespace QTest {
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
};

void TestExtents::sheetBounds_data() {
    QTest::addColumn<Solids>("solids");
    QTest::addColumn<Bounds>("expected");

    QTest::newRow("point alone, the origin stays inside")
        << Solids{{10, {5, -2, 3, 3}}} << Bounds{0, 5, -2, 0, 0, 3};
    QTest::newRow("point, its dot size adds nothing")
        << Solids{{10, {1, 1, 1, 500}}} << Bounds{0, 1, 0, 1, 0, 1};
    QTest::newRow("line, both ends")
        << Solids{{11, {1, 2, 3, -4, 50, 6}}} << Bounds{-4, 1, 0, 50, 0, 6};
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
    QTest::newRow("box, width the greatest")
        << Solids{{30, {1, 2, 3, 0, 0, 0, 4, 12, 10}}} << Bounds{-5, 7, -4, 8, -3, 9};
    QTest::newRow("box, height the greatest")
        << Solids{{30, {0, 0, 0, 0, 0, 0, 4, 2, 10}}} << Bounds{-5, 5, -5, 5, -5, 5};
    QTest::newRow("box, length the greatest, turned 45 about Z")
        << Solids{{30, {0, 0, 0, 0, 0, 45, 10, 10, 10}}} << Bounds{-5, 5, -5, 5, -5, 5};
    QTest::newRow("cylinder, radius the greater")
        << Solids{{40, {1, 2, 3, 0, 0, 0, 4, 10, 12}}} << Bounds{-9, 11, -8, 12, -7, 13};
    QTest::newRow("cylinder, half length the greater")
        << Solids{{40, {1, 2, 3, 0, 0, 0, 10, 4, 12}}} << Bounds{-4, 6, -3, 7, -2, 8};
    QTest::newRow("cylinder, facet count plays no part")
        << Solids{{40, {0, 0, 0, 0, 0, 0, 2, 1, 1e9}}} << Bounds{-1, 1, -1, 1, -1, 1};
    QTest::newRow("wider bounds are kept") << Solids{{30, {0, 0, 0, 0, 0, 0, 100, 1, 1}},
                                                     {10, {3, -3, 3, 3}},
                                                     {40, {1, 2, 3, 0, 0, 0, 4, 10, 12}}}
                                           << Bounds{-50, 50, -50, 50, -50, 50};
    QTest::newRow("several solids widen in turn")
        << Solids{{10, {-7, 0, 0, 3}}, {11, {0, 0, 0, 0, 9, 0}}, {22, {0, 0, 20, 0, 0, 0, 2, 2}}}
        << Bounds{-7, 1, -1, 9, 0, 21};
}

void TestExtents::sheetBounds() {
    QFETCH(Solids, solids);
    QFETCH(Bounds, expected);

    CTableau sheet;
    sheet.InitTableau(200, 50, 15, 60);
    std::int64_t column = 1;
    for (const PlacedSolid& solid : solids) {
        auto cell = makeCell(solid.kind);
        for (qsizetype i = 0; i < solid.values.size(); ++i)
            cell->SetValNum(solid.values[i], i);
        QVERIFY(sheet.setCell(3, column++, cell));
    }
    const ValeursMinMax b = sheet.ScanMinMax();
    QCOMPARE((Bounds{b.xMin, b.xMax, b.yMin, b.yMax, b.zMin, b.zMax}), expected);
}

// Texts and numbers have no extent, whatever their values.
void TestExtents::valueCellsAddNothing() {
    ValeursMinMax bounds{-1, 1, -2, 2, -3, 3};
    for (int code : {1, 2}) {
        auto cell = makeCell(code);
        cell->SetValNum(1000, 0);
        cell->ScanMinMax(bounds);
    }
    QCOMPARE((Bounds{bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax, bounds.zMin, bounds.zMax}),
             (Bounds{-1, 1, -2, 2, -3, 3}));
}

QTEST_APPLESS_MAIN(TestExtents)
#include "tst_extents.moc"
