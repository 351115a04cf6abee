// The evaluator over a grid that is not a sheet: it asks the grid for the positions its
// references name, in the order they come, takes the grid's size as the bounds of a
// reference, and stops at the first position the grid cannot read.
#include "CellValueSource.h"
#include "FormulaEvaluator.h"

#include <QTest>
#include <limits>

namespace {
constexpr qint64 kAllRows = std::numeric_limits<qint64>::max();

// Every position holds row * 100 + column, except those listed as not ready. Every position
// asked for is noted, as "row:column".
class Grid final : public CellValueSource {
public:
    Grid(std::int64_t rows, std::int64_t columns, const QStringList& notReady)
        : rows(rows), columns(columns), notReady(notReady) {}

    std::int64_t rowCount() const override { return rows; }
    std::int64_t columnCount() const override { return columns; }
    double LectureCellule(std::int64_t row, std::int64_t column, bool& error) const override {
        const QString position = QStringLiteral("%1:%2").arg(row).arg(column);
        asked.append(position);
        error =
            row < 1 || row > rows || column < 1 || column > columns || notReady.contains(position);
        return error ? -1.0 : static_cast<double>(row) * 100.0 + static_cast<double>(column);
    }

    mutable QStringList asked;

private:
    std::int64_t rows;
    std::int64_t columns;
    QStringList notReady;
};
} // namespace

class TestFormulaEvaluator : public QObject {
    Q_OBJECT
private slots:
    void readsThroughTheSource_data();
    void readsThroughTheSource();
};

void TestFormulaEvaluator::readsThroughTheSource_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("columns");
    QTest::addColumn<QStringList>("notReady");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    const QStringList none;

    QTest::newRow("references in a sum") << "A1+B2*2" << qint64(3) << qint64(3) << none
                                         << QStringList{"1:1", "2:2"} << false << 505.0;
    QTest::newRow("references in a group and a call, each read asked for")
        << "(B1)*2+sin(C2-C2)" << qint64(3) << qint64(3) << none << QStringList{"1:2", "2:3", "2:3"}
        << false << 204.0;
    QTest::newRow("past the grid's last column, not asked")
        << "A1+D1" << qint64(3) << qint64(3) << none << QStringList{"1:1"} << true << 0.0;
    QTest::newRow("past the grid's last row, not asked")
        << "A4" << qint64(3) << qint64(3) << none << QStringList{} << true << 0.0;
    QTest::newRow("a grid with no positions")
        << "A1" << qint64(0) << qint64(0) << none << QStringList{} << true << 0.0;
    QTest::newRow("a position not ready fails the formula")
        << "A1+C3" << qint64(3) << qint64(3) << QStringList{"3:3"} << QStringList{"1:1", "3:3"}
        << true << 0.0;
    QTest::newRow("nothing is asked after the first failure")
        << "C3+A1" << qint64(3) << qint64(3) << QStringList{"3:3"} << QStringList{"3:3"} << true
        << 0.0;
    QTest::newRow("the largest row a reference can name")
        << "A922337203685477579" << kAllRows << qint64(1) << none
        << QStringList{"922337203685477579:1"} << false << 922337203685477579.0 * 100.0 + 1.0;
    QTest::newRow("one digit more than a row can take, not asked")
        << "A9223372036854775807" << kAllRows << qint64(1) << none << QStringList{} << true << 0.0;
}

void TestFormulaEvaluator::readsThroughTheSource() {
    QFETCH(QString, formula);
    QFETCH(qint64, rows);
    QFETCH(qint64, columns);
    QFETCH(QStringList, notReady);
    QFETCH(QStringList, asked);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    const Grid grid(rows, columns, notReady);
    bool error = !fails;
    const double value = FormulaEvaluator(grid).evaluate(formula, error);
    QCOMPARE(grid.asked, asked);
    QCOMPARE(error, fails);
    if (!fails)
        QCOMPARE(value, expected);
}

QTEST_GUILESS_MAIN(TestFormulaEvaluator)
#include "tst_formula_evaluator.moc"
