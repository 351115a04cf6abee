// The evaluator over a grid that is not a sheet: it asks the grid for the positions its
// references name, in the order they come, takes the grid's size as the bounds of a
// reference, stops at the first position the grid cannot read, and says where and why a
// formula failed.
#include "CellValueSource.h"
#include "FormulaEvaluator.h"

#include <QTest>
#include <limits>

namespace {
// The largest qint64 as a row count, so the grid never bounds a reference and the last two rows of
// readsThroughTheSource reach the reference reader's own limit.
constexpr qint64 kAllRows = std::numeric_limits<qint64>::max();

// Every position holds row * 100 + column, except those listed as not ready. Every position
// asked for is noted, as "row:column".
class Grid final : public CellValueSource {
public:
    Grid(std::int64_t rows, std::int64_t columns, const QStringList& notReady)
        : rows(rows), columns(columns), notReady(notReady) {}

    std::int64_t rowCount() const override { return rows; }
    std::int64_t columnCount() const override { return columns; }
    // Notes every request before checking it, then fails positions outside 1..rows or 1..columns
    // or listed as not ready; otherwise returns row * 100 + column, so B2 reads 202.
    double LectureCellule(std::int64_t row, std::int64_t column, bool& error) const override {
        const QString position = QStringLiteral("%1:%2").arg(row).arg(column);
        asked.append(position);
        error =
            row < 1 || row > rows || column < 1 || column > columns || notReady.contains(position);
        return error ? -1.0 : static_cast<double>(row) * 100.0 + static_cast<double>(column);
    }

    // Mutable because LectureCellule is const yet must record each call.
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
    void faults_data();
    void faults();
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

    // A1 is 101 and B2 is 202, so 101 + 202 * 2 = 505; the references are asked for left to right.
    QTest::newRow("references in a sum") << "A1+B2*2" << qint64(3) << qint64(3) << none
                                         << QStringList{"1:1", "2:2"} << false << 505.0;
    // (B1) * 2 is 102 * 2 = 204 and sin(C2 - C2) is sin(0) = 0; C2 is asked for twice, so each
    // read goes to the grid again.
    QTest::newRow("references in a group and a call, each read asked for")
        << "(B1)*2+sin(C2-C2)" << qint64(3) << qint64(3) << none << QStringList{"1:2", "2:3", "2:3"}
        << false << 204.0;
    // D1 lies past the third column and is refused without a call to the grid, after A1 has
    // already been read.
    QTest::newRow("past the grid's last column, not asked")
        << "A1+D1" << qint64(3) << qint64(3) << none << QStringList{"1:1"} << true << 0.0;
    QTest::newRow("past the grid's last row, not asked")
        << "A4" << qint64(3) << qint64(3) << none << QStringList{} << true << 0.0;
    QTest::newRow("a grid with no positions")
        << "A1" << qint64(0) << qint64(0) << none << QStringList{} << true << 0.0;
    QTest::newRow("a position not ready fails the formula")
        << "A1+C3" << qint64(3) << qint64(3) << QStringList{"3:3"} << QStringList{"1:1", "3:3"}
        << true << 0.0;
    // C3 fails first, so A1 is never asked for.
    QTest::newRow("nothing is asked after the first failure")
        << "C3+A1" << qint64(3) << qint64(3) << QStringList{"3:3"} << QStringList{"3:3"} << true
        << 0.0;
    QTest::newRow("the largest row a reference can name")
        << "A922337203685477579" << kAllRows << qint64(1) << none
        << QStringList{"922337203685477579:1"} << false << 922337203685477579.0 * 100.0 + 1.0;
    // The grid allows every row, so this refusal comes from reading the row digits, not from the
    // grid's bounds.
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
    // Starting at the opposite of the expected result proves evaluate writes the flag either way.
    bool error = !fails;
    const double value = FormulaEvaluator(grid).evaluate(formula, error);
    QCOMPARE(grid.asked, asked);
    QCOMPARE(error, fails);
    if (!fails)
        QCOMPARE(value, expected);
}

// position and length give the failing span as a zero-based character index and a count; row and
// column are set only for a position the grid cannot read.
void TestFormulaEvaluator::faults_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("column");
    const auto row = [](const char* name, const QString& formula, FaultCode code, int position,
                        int length, qint64 r = 0, qint64 c = 0) {
        QTest::newRow(name) << formula << int(code) << position << length << r << c;
    };
    const auto outside = FaultCode::ReferenceOutside;
    const auto operand = FaultCode::NotAnOperand;
    row("no failure", "A1+sqrt(4)", FaultCode::None, 0, 0);
    // Position 3, length 2 is the "D1" in "A1+D1".
    row("a column past the grid", "A1+D1", outside, 3, 2);
    row("a row past the grid, inside groups", "2*(1+(A4))", outside, 6, 2);
    row("row 0", "A0", outside, 0, 2);
    row("beyond a 64-bit column", "1+ZZZZZZZZZZZZZZZZZZZZZZZZZZ1", outside, 2, 27);
    // The span covers "D 1", space included.
    row("a reference with spaces, named whole", "1+D 1", outside, 2, 3);
    // "C3" starts at index 6 and is row 3, column 3, the position this grid reports as not ready.
    row("a cell the grid cannot read", "A1*(2+C3)", FaultCode::CellNotReady, 6, 2, 3, 3);
    row("a sign", "2*(1+$5)", operand, 5, 2);
    row("two separators", "1.2.3", operand, 0, 5);
    row("letters without a row", "1+cos", operand, 2, 3);
    row("a row then letters", "A1B", operand, 0, 3);
    row("a name that is no function", "2+sinx(30)", operand, 2, 4);
    row("a sine without its parenthesis", "sin30", operand, 0, 5);
    row("inside a call", "sqrt(1+$)", operand, 7, 1);
    row("a closing parenthesis after digits", "12)", FaultCode::UnexpectedClose, 2, 1);
    row("one closing parenthesis too many", "(1+2))", FaultCode::UnexpectedClose, 5, 1);
    row("digits after a group", "(2)3", FaultCode::MisplacedCharacter, 3, 1);
    row("digits after a call, past a space", "sqrt(4) 5", FaultCode::MisplacedCharacter, 8, 1);
    // 256 opening parentheses are accepted; the 257th, at index 256, is one too deep.
    row("257 groups", QString(257, u'(') + u'1', FaultCode::TooDeep, 256, 1);
    // Each "abs(" takes four characters, so the 257th call's parenthesis sits at 256 * 4 + 3 =
    // 1027 and is the span; for the sine and the arcsine the span is the name itself, at 256 * 4
    // and 256 * 5.
    row("257 calls", QStringLiteral("abs(").repeated(257) + u'1', FaultCode::TooDeep, 256 * 4 + 3,
        1);
    row("257 sines", QStringLiteral("sin(").repeated(257) + u'1', FaultCode::TooDeep, 256 * 4, 3);
    row("257 arcsines", QStringLiteral("asin(").repeated(257) + u'1', FaultCode::TooDeep, 256 * 5,
        4);
}

void TestFormulaEvaluator::faults() {
    QFETCH(QString, formula);
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(qint64, row);
    QFETCH(qint64, column);
    // One 3 by 3 grid with C3 not ready serves every row.
    const Grid grid(3, 3, QStringList{"3:3"});
    FormulaFault fault;
    // Starting from TooDeep shows evaluate replaces the code even when nothing fails.
    fault.code = FaultCode::TooDeep; // whatever it held is replaced
    FormulaEvaluator(grid).evaluate(formula, fault);
    QCOMPARE(int(fault.code), code);
    bool error = false;
    // The bool overload must fail exactly when the fault overload reports a code.
    FormulaEvaluator(grid).evaluate(formula, error);
    QCOMPARE(error, code != int(FaultCode::None)); // the same failure, with or without reason
    if (code == int(FaultCode::None))
        return;
    QCOMPARE(fault.position, position);
    QCOMPARE(fault.length, length);
    QCOMPARE(fault.row, row);
    QCOMPARE(fault.column, column);
}

QTEST_GUILESS_MAIN(TestFormulaEvaluator)
#include "tst_formula_evaluator.moc"
