// Recalculation: one cell's parameters and flags, the passes over the sheet, the stale
// read it allows, the change notification at the end, and the reason each failure keeps.
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "FaultText.h"
#include "Recalculation.h"

#include <QTest>

namespace {
// Each test builds its own sheet here, so no cell, flag or listener carries over from one test to
// the next; the sheet is returned by value.
CTableau emptySheet(std::int64_t rows = 10, std::int64_t columns = 10) {
    CTableau sheet;
    sheet.InitTableau(rows, columns, 20, 80);
    return sheet;
}

// A number cell as just typed: not calculated.
std::shared_ptr<CCellule> typed(CTableau& sheet, std::int64_t row, std::int64_t column,
                                const QString& formula) {
    // The returned pointer and the sheet share the same cell, so a test can read its flags and
    // values after the sheet has calculated it.
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(formula, 0);
    sheet.setCell(row, column, cell);
    return cell;
}

// "B12" as (12, 2).
std::pair<std::int64_t, std::int64_t> position(QStringView name) {
    // Leading letters are read in base 26 with A as 1, so "B12" gives column 2 and "AA3" gives
    // column 1*26+1 = 27. The digits that follow become the row through toLongLong, which gives 0
    // when no digits follow.
    std::int64_t column = 0;
    qsizetype p = 0;
    for (; p < name.size() && name[p].isLetter(); ++p)
        column = column * 26 + (name[p].toUpper().unicode() - u'A' + 1);
    return {name.sliced(p).toLongLong(), column};
}

// Language code passed to the faulttext calls, so the expected reasons can be written as English
// text.
const QString english = QStringLiteral("en");

// Snapshot of parameter 0 and both flags of one cell, so the pass-by-pass tests can check each
// property in one line.
struct CellState {
    double value;
    bool calculated;
    bool inError;
};

// Reads parameter 0 only and dereferences the cell directly, so it is called only on positions
// that hold a cell.
CellState state(const CTableau& sheet, std::int64_t row, std::int64_t column) {
    const auto cell = sheet.cell(row, column);
    return {cell->GetValNum(0), cell->bCalcul, cell->bError};
}
} // namespace

class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void numberCell_data();
    void numberCell();
    void textCellAndEmptyPositionAreLeftAlone();
    void solidWithOneFailingParameter();
    void solidDefaultsCalculate_data();
    void solidDefaultsCalculate();
    void chainOfThreeTakesThreePasses();
    void chainLongerThanSixStaysInErrorThenCarriesOn();
    void selfReferenceIsAlwaysInError();
    void cycleStaysInError();
    void staleReadIsKept();
    void sheetWithoutFailureTakesOnePass();
    void calculMarksTheSheetCalculatedAndTellsListeners();
    void listenersCanBeRemovedWhileBeingTold();
    void reasons_data();
    void reasons();
    void solidKeepsTheReasonOfEachParameter();
    void cellCalculatedAloneNamesTheCellNotCalculated();
    void reasonGoesWithTheFailure();
};

// "==5" failing shows that only the first equal sign is stripped before evaluation, and "=" alone
// gives 0 without failing. The last row reads A1, which numberCell calculates to 7 first, so 7*2
// gives 14.
void TestRecalculation::numberCell_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "12" << false << 12.0;
    QTest::newRow("formula") << "=2*3" << false << 6.0;
    QTest::newRow("equal sign alone") << "=" << false << 0.0;
    QTest::newRow("only one equal sign stripped") << "==5" << true << 0.0;
    QTest::newRow("minus after the equal sign") << "=-5" << false << -5.0;
    QTest::newRow("invalid entry") << "12abc" << true << 0.0;
    QTest::newRow("closing parenthesis") << "=2)" << true << 0.0;
    QTest::newRow("reference to a calculated cell") << "=A1*2" << false << 14.0;
}

void TestRecalculation::numberCell() {
    QFETCH(QString, formula);
    QFETCH(bool, fails);
    QFETCH(double, value);
    CTableau sheet = emptySheet();
    // A1 is calculated alone before the examined cell, so the reference row finds it calculated;
    // CalculCell returns false when nothing failed.
    auto a1 = typed(sheet, 1, 1, "7");
    QVERIFY(!sheet.CalculCell(1, 1));
    auto cell = typed(sheet, 2, 2, formula);
    cell->SetValNum(99.0, 0); // a stale value, replaced in any case
    // CalculCell returns true exactly when the cell ends in error. A failure leaves value 0,
    // bCalcul false and bError true. A success sets bCalcul and clears bError.
    QCOMPARE(sheet.CalculCell(2, 2), fails);
    QCOMPARE(cell->GetValNum(0), value);
    QCOMPARE(cell->bCalcul, !fails);
    QCOMPARE(cell->bError, fails);
    QCOMPARE(cell->GetText(0), formula); // the stored formula keeps its "="
}

// CalculCell returns false and changes nothing for a text cell, for a position holding no cell,
// and for positions outside the 10 by 10 sheet such as row 0 or row 11.
void TestRecalculation::textCellAndEmptyPositionAreLeftAlone() {
    CTableau sheet = emptySheet();
    auto text = std::make_shared<CCelText>();
    text->SetNom("=1+1");
    text->bCalcul = false; // as read from a file: no calculation touches it
    sheet.setCell(1, 1, text);
    QVERIFY(!sheet.CalculCell(1, 1));
    QVERIFY(!text->bCalcul);
    QVERIFY(!text->bError);
    // (1,2) is inside the sheet but empty, while (0,0) and (11,1) lie outside it.
    QVERIFY(!sheet.CalculCell(1, 2));
    QVERIFY(!sheet.CalculCell(0, 0));
    QVERIFY(!sheet.CalculCell(11, 1));
}

// With A1 at 4, parameter i of the box evaluates =A1+i to 4+i. Only parameter 4 is replaced with a
// failing formula. The whole cell goes to error and not calculated, yet the eight other parameters
// keep their computed values, and the failing one becomes 0.
void TestRecalculation::solidWithOneFailingParameter() {
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "4");
    QVERIFY(!sheet.CalculCell(1, 1));
    auto box = makeCell(kind::Box);
    // The loops below depend on a box having exactly nine parameters.
    QCOMPARE(box->NbVal, 9);
    for (int i = 0; i < box->NbVal; ++i)
        box->SetTEXT(QStringLiteral("=A1+%1").arg(i), i);
    // Written after the loop, so exactly one parameter fails.
    box->SetTEXT("=1.2.3", 4);
    // Every parameter is preset to -1, which shows that calculation rewrites each value, including
    // the failing one, which ends at 0 rather than -1.
    for (int i = 0; i < box->NbVal; ++i)
        box->SetValNum(-1.0, i);
    sheet.setCell(2, 1, box);

    // One failing parameter is enough for CalculCell to report the whole cell as failing.
    QVERIFY(sheet.CalculCell(2, 1));
    QVERIFY(box->bError);
    QVERIFY(!box->bCalcul);
    for (int i = 0; i < box->NbVal; ++i)
        QCOMPARE(box->GetValNum(i), i == 4 ? 0.0 : 4.0 + i);
}

// Every kind from makeCell, left with its default entries, must calculate without error to the
// listed values. Planes, box and cylinder start with six zeros and then values of their own, so
// the list length also fixes NbVal: for the box, 6+3 = 9, matching solidWithOneFailingParameter.
void TestRecalculation::solidDefaultsCalculate_data() {
    QTest::addColumn<qint64>("kindCode");
    QTest::addColumn<QList<double>>("values");
    // Six leading zeros shared by the plane, box and cylinder rows.
    const QList<double> placed{0, 0, 0, 0, 0, 0};
    QTest::newRow("point") << qint64(kind::Point) << QList<double>{0, 0, 0, 3};
    QTest::newRow("line") << qint64(kind::Line) << QList<double>{0, 0, 0, 0, 0, 0};
    QTest::newRow("plane in X") << qint64(kind::PlaneX) << placed + QList<double>{10, 5};
    QTest::newRow("plane in Y") << qint64(kind::PlaneY) << placed + QList<double>{10, 5};
    QTest::newRow("plane in Z") << qint64(kind::PlaneZ) << placed + QList<double>{10, 5};
    QTest::newRow("box") << qint64(kind::Box) << placed + QList<double>{10, 7, 4};
    QTest::newRow("cylinder") << qint64(kind::Cylinder) << placed + QList<double>{10, 5, 12};
}

void TestRecalculation::solidDefaultsCalculate() {
    QFETCH(qint64, kindCode);
    CTableau sheet = emptySheet();
    auto solid = makeCell(kindCode);
    sheet.setCell(1, 1, solid);
    // No text is set, so the values come only from what makeCell gives each kind.
    QVERIFY(!sheet.CalculCell(1, 1));
    QVERIFY(solid->bCalcul);
    QVERIFY(!solid->bError);
    QFETCH(QList<double>, values);
    // The parameter count is compared first, so a changed count fails here rather than inside the
    // value loop.
    QCOMPARE(solid->NbVal, values.size());
    for (int i = 0; i < solid->NbVal; ++i)
        QCOMPARE(solid->GetValNum(i), values[i]);
}

// Each reference points to the right, against the order in which a pass reaches the cells. So each
// pass completes one more cell: C1 in the first pass, B1 in the second, A1 in the third. Calcul
// returns how many passes it used.
void TestRecalculation::chainOfThreeTakesThreePasses() {
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "=B1");
    typed(sheet, 1, 2, "=C1");
    typed(sheet, 1, 3, "5");
    QCOMPARE(sheet.Calcul(), 3);
    for (std::int64_t column = 1; column <= 3; ++column) {
        const CellState s = state(sheet, 1, column);
        QCOMPARE(s.value, 5.0);
        QVERIFY(s.calculated);
        QVERIFY(!s.inError);
    }
}

void TestRecalculation::chainLongerThanSixStaysInErrorThenCarriesOn() {
    // A1 = B1 + 1, B1 = C1 + 1, … H1 = 1: each pass calculates one more cell from the right.
    CTableau sheet = emptySheet();
    const int length = 8;
    for (int column = 1; column < length; ++column)
        typed(sheet, 1, column, QStringLiteral("=") + QChar(u'A' + column) + QStringLiteral("1+1"));
    typed(sheet, 1, length, "1");

    // Calcul stops after six passes. Only the six rightmost cells, C1 to H1, are calculated by
    // then, and A1 and B1 stay in error with value 0.
    QCOMPARE(sheet.Calcul(), 6);
    for (int column = 1; column <= length; ++column) {
        const CellState s = state(sheet, 1, column);
        // With length 8, the cells reached are columns 3 to 8, that is C1 to H1.
        const bool reached = column > length - 6;
        QCOMPARE(s.inError, !reached);
        QCOMPARE(s.calculated, reached);
        // H1 is 1 and each cell to its left adds 1, so column c holds 8-c+1; for example C1 =
        // 8-3+1 = 6.
        QCOMPARE(s.value, reached ? double(length - column + 1) : 0.0);
    }

    // The second call starts from the flags left by the first. B1 finds C1 already calculated in
    // the first pass, A1 follows in the second pass, and nothing is left failing.
    QCOMPARE(sheet.Calcul(), 2);
    for (int column = 1; column <= length; ++column) {
        const CellState s = state(sheet, 1, column);
        QVERIFY(s.calculated);
        QCOMPARE(s.value, double(length - column + 1));
    }
}

// A1 first calculates to 5 and is then retyped to read itself. The earlier 5 is never used: A1
// ends in error with value 0 rather than 6. A second Calcul gives the same result, so the state
// does not drift between calls.
void TestRecalculation::selfReferenceIsAlwaysInError() {
    CTableau sheet = emptySheet();
    auto a1 = typed(sheet, 1, 1, "5");
    sheet.Calcul();
    QCOMPARE(a1->GetValNum(0), 5.0);
    a1->SetTEXT("=A1+1", 0);
    // A cell that never succeeds keeps the passes going until the limit of six.
    QCOMPARE(sheet.Calcul(), 6);
    QVERIFY(a1->bError);
    QCOMPARE(a1->GetValNum(0), 0.0);
    QCOMPARE(sheet.Calcul(), 6);
    QVERIFY(a1->bError);
}

// A1 and B1 read each other, so neither ever calculates and all six passes are used. A2, whose
// formula is =3, still gets its value, so a failing cell does not stop the others.
void TestRecalculation::cycleStaysInError() {
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "=B1+1");
    typed(sheet, 1, 2, "=A1+1");
    typed(sheet, 2, 1, "=3");
    QCOMPARE(sheet.Calcul(), 6);
    QVERIFY(state(sheet, 1, 1).inError);
    QVERIFY(state(sheet, 1, 2).inError);
    QCOMPARE(state(sheet, 2, 1).value, 3.0); // the rest of the sheet still calculates
}

void TestRecalculation::staleReadIsKept() {
    // A1 = C1 and C1 = B1 were calculated when B1 held 3; then 7 is typed into B1.
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "=C1");
    auto b1 = typed(sheet, 1, 2, "3");
    typed(sheet, 1, 3, "=B1");
    // The first Calcul leaves all three cells calculated, with A1 and C1 at 3.
    sheet.Calcul();
    QCOMPARE(state(sheet, 1, 1).value, 3.0);
    b1->SetTEXT("7", 0);

    // One pass only: when A1 is reached, C1 is still marked calculated and still holds 3, so A1
    // succeeds with that value. C1 then reads the new 7. Nothing failed, so no further pass runs.
    QCOMPARE(sheet.Calcul(), 1);
    QCOMPARE(state(sheet, 1, 1).value, 3.0); // read C1 before this pass reached it
    QVERIFY(!state(sheet, 1, 1).inError);
    QCOMPARE(state(sheet, 1, 3).value, 7.0);

    // Only a further Calcul carries the 7 from C1 into A1.
    QCOMPARE(sheet.Calcul(), 1);
    QCOMPARE(state(sheet, 1, 1).value, 7.0);
}

// Every reference here points to a cell reached earlier in the same pass. B1 reads A1, and A2
// reads B1 after row 1 is done, so 1, 2 and 20 are all ready in a single pass.
void TestRecalculation::sheetWithoutFailureTakesOnePass() {
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "1");
    typed(sheet, 1, 2, "=A1+1");
    typed(sheet, 2, 1, "=B1*10");
    QCOMPARE(sheet.Calcul(), 1);
    QCOMPARE(state(sheet, 2, 1).value, 20.0);
}

// A1 reads itself, so it stays in error, and bCalcul is cleared beforehand. The listener counts
// its calls and records bCalcul at the moment it is told. This shows one notification after all
// six passes, with the flag already set.
void TestRecalculation::calculMarksTheSheetCalculatedAndTellsListeners() {
    CTableau sheet = emptySheet();
    auto a1 = typed(sheet, 1, 1, "=A1");
    sheet.bCalcul = false;
    int told = 0;
    bool calculatedWhenTold = false;
    // The lambda captures the counters and the sheet by reference; it is removed with its id
    // before the test ends.
    const auto id = sheet.addChangeListener([&] {
        ++told;
        calculatedWhenTold = sheet.bCalcul;
    });
    sheet.Calcul();
    QCOMPARE(told, 1); // once at the end, not once per pass
    QVERIFY(calculatedWhenTold);
    QVERIFY(sheet.bCalcul); // also with a cell still in error
    QVERIFY(a1->bError);

    // The id returned by addChangeListener is the handle for removal; afterwards the lambda is no
    // longer called.
    sheet.removeChangeListener(id);
    sheet.Calcul();
    QCOMPARE(told, 1);
}

void TestRecalculation::listenersCanBeRemovedWhileBeingTold() {
    CTableau sheet = emptySheet();
    int first = 0;
    int second = 0;
    // Declared before the lambda so the lambda can capture it by reference and read the id stored
    // into it once addChangeListener returns.
    std::uint64_t firstId = 0;
    firstId = sheet.addChangeListener([&] {
        ++first;
        sheet.removeChangeListener(firstId);
    });
    sheet.addChangeListener([&] { ++second; });
    sheet.Calcul();
    sheet.Calcul();
    // The first listener removed itself during its own call, so it ran once. The second still ran
    // on both Calcul calls, so removing a listener during notification does not skip the next one.
    QCOMPARE(first, 1);
    QCOMPARE(second, 2);

    // A listener removed by an earlier one (a view closing another) is not told any more.
    int removed = 0;
    std::uint64_t laterId = 0;
    // The remover is registered before the listener it removes, and laterId is filled once both
    // exist. During the next Calcul the remover runs first, so the later listener is gone before
    // its turn.
    sheet.addChangeListener([&] { sheet.removeChangeListener(laterId); });
    laterId = sheet.addChangeListener([&] { ++removed; });
    sheet.Calcul();
    QCOMPARE(removed, 0);
    // The second listener is still told on the third Calcul, bringing its count to 3.
    QCOMPARE(second, 3);
}

void TestRecalculation::reasons_data() {
    QTest::addColumn<QStringList>("entries"); // "A1 =B1+1": a cell's name, a space, its entry
    QTest::addColumn<QString>("examined");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // Stores the code as an int, so rows and the comparison in reasons do not depend on the enum
    // type.
    const auto row = [](const char* name, const QStringList& entries, const char* examined,
                        FaultCode code, const QString& reason) {
        QTest::newRow(name) << entries << QString(examined) << int(code) << reason;
    };
    // Builds "A1 =B1+1" through "G1 =H1+1", then "H1 1": the same eight-cell chain as
    // chainLongerThanSixStaysInErrorThenCarriesOn.
    QStringList chain;
    for (int column = 1; column < 8; ++column)
        chain << QChar(u'A' + column - 1) + QStringLiteral("1 =") + QChar(u'A' + column) +
                     QStringLiteral("1+1");
    chain << QStringLiteral("H1 1");
    const QString notInTime = QStringLiteral(
        "Still not calculated after the last pass: %1, which this formula reads, was not "
        "calculated in time (a chain of references longer than the passes allow). Calculate "
        "again.");

    row("a reference outside the sheet", {"A1 =A1000+1"}, "A1", FaultCode::ReferenceOutside,
        "The reference A1000 is outside the sheet.");
    row("a reference to a cell in error", {"A1 =1.2.3", "B1 =A1*2"}, "B1", FaultCode::CellInError,
        "This formula reads A1, which is in error.");
    row("in error behind another", {"A1 =1.2.3", "B1 =A1", "C1 =B1"}, "C1", FaultCode::CellInError,
        "This formula reads B1, which is in error.");
    // After six passes A1 and B1 are the cells still not calculated. Each names the cell it reads,
    // B1 and C1, as not calculated in time rather than as being in error.
    row("a chain longer than six passes", chain, "A1", FaultCode::NotCalculated,
        notInTime.arg("B1"));
    row("the last cell of the chain still waiting", chain, "B1", FaultCode::NotCalculated,
        notInTime.arg("C1"));
    // The circle is listed starting from the examined cell and back to it. A2 lies outside the
    // circle.
    row("a circle of three cells", {"A1 =B1+1", "B1 =C1*2", "C1 =A1-3", "A2 =5"}, "B1",
        FaultCode::Circle,
        QString::fromUtf8("Circle of references: B1 \u2192 C1 \u2192 A1 \u2192 B1."));
    row("a cell that reads itself", {"A1 =A1+1"}, "A1", FaultCode::Circle,
        QString::fromUtf8("Circle of references: A1 \u2192 A1."));
    // A1 only reads into the circle between A2 and B2, so its reason is the cell it reads being in
    // error, not a circle.
    row("leading into a circle", {"A1 =A2+1", "A2 =B2", "B2 =A2"}, "A1", FaultCode::CellInError,
        "This formula reads A2, which is in error.");
    row("an operand neither number nor reference", {"A1 =2*abc"}, "A1", FaultCode::NotAnOperand,
        QString::fromUtf8("\u201cabc\u201d is neither a number nor a reference."));
    // Character positions count from 1 over the whole entry, the equal sign included. In "=(1+2))"
    // the second ")" is character 7, and in "12)" it is character 3.
    row("an unexpected closing parenthesis", {"A1 =(1+2))"}, "A1", FaultCode::UnexpectedClose,
        QString::fromUtf8("Unexpected \u201c)\u201d at character 7."));
    row("counted without an equal sign", {"A1 12)"}, "A1", FaultCode::UnexpectedClose,
        QString::fromUtf8("Unexpected \u201c)\u201d at character 3."));
    row("a character with no place", {"A1 =(2)3"}, "A1", FaultCode::MisplacedCharacter,
        QString::fromUtf8("The character \u201c3\u201d has no place here, at character 5."));
    // 257 opening parentheses follow "=", and the last of them, character 258, is the first beyond
    // 256 levels.
    row("nesting too deep", {"A1 =" + QString(257, u'(') + u'1'}, "A1", FaultCode::TooDeep,
        "Groups nested too deeply (more than 256 levels) at character 258.");
}

// Each entry is a cell name and a formula; the whole sheet is calculated, then one cell is checked
// three ways. The checks are its fault code from faultOf, the text for parameter 0, and the text
// for the whole cell. For these single-parameter cells the last two give the same line.
void TestRecalculation::reasons() {
    QFETCH(QStringList, entries);
    QFETCH(QString, examined);
    QFETCH(int, code);
    QFETCH(QString, reason);
    CTableau sheet = emptySheet();
    for (const QString& entry : entries) {
        // section(u' ', 1) keeps everything after the first space, so a formula may itself contain
        // spaces.
        const auto [row, column] = position(entry.section(u' ', 0, 0));
        typed(sheet, row, column, entry.section(u' ', 1));
    }
    sheet.Calcul();
    const auto [row, column] = position(examined);
    const auto cell = sheet.cell(row, column);
    QVERIFY(cell->bError);
    QCOMPARE(int(recalculation::faultOf(sheet, *cell, 0).code), code);
    QCOMPARE(faulttext::ofParameter(sheet, *cell, 0, english), reason);
    QCOMPARE(faulttext::ofCell(sheet, *cell, english), reason);
}

// Three box parameters are edited. Parameter 4 reads outside the 10 by 10 sheet, parameter 7 has
// an unclosed group yet calculates to 2, and parameter 8 has a stray ")". Only parameters 4 and 8
// get a reason; the six unedited parameters keep the defaults that solidDefaultsCalculate shows
// calculating.
void TestRecalculation::solidKeepsTheReasonOfEachParameter() {
    CTableau sheet = emptySheet();
    auto box = makeCell(kind::Box);
    box->SetTEXT("=Z9999+1", 4);
    box->SetTEXT("=2*(1", 7); // an unclosed group calculates
    box->SetTEXT("=3)", 8);
    sheet.setCell(2, 2, box);
    QVERIFY(sheet.CalculCell(2, 2));
    for (int i = 0; i < box->NbVal; ++i) {
        const QString reason = faulttext::ofParameter(sheet, *box, i, english);
        QCOMPARE(reason.isEmpty(), i != 4 && i != 8);
    }
    QCOMPARE(faulttext::ofParameter(sheet, *box, 4, english),
             QStringLiteral("The reference Z9999 is outside the sheet."));
    QCOMPARE(box->GetValNum(7), 2.0);
    // The grid names each failing parameter by its label.
    const QStringList lines = faulttext::ofCell(sheet, *box, english).split(u'\n');
    QCOMPARE(lines.size(), 2);
    // The label is the text after the last comma of that parameter's Commentaire, followed by " :
    // ".
    QVERIFY(lines[0].startsWith(box->Commentaire[4].section(u',', -1) + " : "));
    // Character 3 counts the equal sign of "=3)".
    QVERIFY(lines[1].endsWith(QString::fromUtf8("Unexpected \u201c)\u201d at character 3.")));
}

void TestRecalculation::cellCalculatedAloneNamesTheCellNotCalculated() {
    // As a paste does: one cell calculated, the one it reads typed but never calculated.
    CTableau sheet = emptySheet();
    typed(sheet, 1, 1, "=2");
    auto b1 = typed(sheet, 1, 2, "=A1*3");
    // B1 fails because A1, though it holds a valid formula, was never calculated. faultOf reports
    // NotCalculated along with A1's position, row 1 and column 1.
    QVERIFY(sheet.CalculCell(1, 2));
    const FormulaFault fault = recalculation::faultOf(sheet, *b1, 0);
    QCOMPARE(int(fault.code), int(FaultCode::NotCalculated));
    QCOMPARE(fault.row, 1);
    QCOMPARE(fault.column, 1);
    // Once A1 is calculated, B1 succeeds, and success leaves GetFault(0) at None; the earlier
    // NotCalculated is not kept.
    QVERIFY(!sheet.CalculCell(1, 1));
    QVERIFY(!sheet.CalculCell(1, 2));
    QCOMPARE(int(b1->GetFault(0).code), int(FaultCode::None));
}

void TestRecalculation::reasonGoesWithTheFailure() {
    CTableau sheet = emptySheet();
    auto a1 = typed(sheet, 1, 1, "=1.2.3");
    sheet.Calcul();
    // "=1.2.3" is reported as an operand that is neither a number nor a reference.
    QCOMPARE(int(a1->GetFault(0).code), int(FaultCode::NotAnOperand));
    a1->SetTEXT("=1.5", 0); // retyping clears the reason with the error
    QCOMPARE(int(a1->GetFault(0).code), int(FaultCode::None));
    // After retyping, the fault list is empty, not just holding a None entry, and this happens
    // without any calculation.
    QVERIFY(a1->faults.empty());
    a1->SetTEXT("=)", 0);
    sheet.Calcul();
    QCOMPARE(int(a1->GetFault(0).code), int(FaultCode::UnexpectedClose));
    a1->Text[0] = QStringLiteral("=4"); // changed behind the cell's back: the next pass decides
    // The next Calcul succeeds on "=4", clearing both bError and the fault, so ofCell gives an
    // empty string.
    sheet.Calcul();
    QVERIFY(!a1->bError);
    QCOMPARE(int(a1->GetFault(0).code), int(FaultCode::None));
    QCOMPARE(faulttext::ofCell(sheet, *a1, english), QString());
}

// Builds main() with a non-GUI application object; the generated moc file included after it
// supplies the Q_OBJECT code for the class declared in this source file.
QTEST_GUILESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
