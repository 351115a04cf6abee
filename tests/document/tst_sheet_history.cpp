// Undo and redo of every document operation: undo puts back exactly the sheet before the
// step, redo exactly the sheet after it, field by field, without recalculating; an
// operation that changes nothing adds no step; Modif follows the history's clean state.
#include "CCelNum.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "DocumentOperations.h"
#include "SheetHistory.h"
#include "TextTables.h"

#include <QTest>
#include <functional>

using docops::Outcome;
using Operation = std::function<void(CTableau&)>;
// Lets QTest data rows carry an operation on the sheet that returns nothing.
Q_DECLARE_METATYPE(Operation)

namespace {

// Every field of every position and of the sheet that a document holds or shows, as text,
// values by their bits (a NaN stays comparable).
QStringList dump(const CTableau& sheet) {
    QStringList lines;
    // The sheet line includes bCalcul, so an undo or redo that recalculated the sheet, or left it
    // marked otherwise than before, shows up as a difference.
    lines << QStringLiteral("sheet %1 %2 %3 %4 %5 %6")
                 .arg(sheet.bCalcul)
                 .arg(sheet.LargColonnes)
                 .arg(sheet.HautRangees)
                 .arg(sheet.AffContour)
                 .arg(sheet.AffSurface)
                 .arg(sheet.AffSurfGris);
    // Positions are 1-based, with both bounds inclusive. Empty positions write no line, so a cell
    // that appears or vanishes changes the list's length.
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            const auto cell = sheet.cell(row, column);
            if (!cell)
                continue;
            QStringList values;
            for (double value : cell->ValNum)
                values << QString::number(std::bit_cast<quint64>(value), 16);
            // Each cell line also holds the cell's own bCalcul and bError, so undo must restore a
            // formula's calculated and error state, not only its text.
            lines << QStringLiteral("%1,%2 kind %3 nom [%4] texts [%5] values [%6] n %7 %8 %9")
                         .arg(row)
                         .arg(column)
                         .arg(cell->GetType())
                         .arg(cell->Nom)
                         .arg(cell->Text.join('|'))
                         .arg(values.join(' '))
                         .arg(cell->NbVal)
                         .arg(cell->bCalcul)
                         .arg(cell->bError);
        }
    }
    return lines;
}

// A 4 x 3 sheet, calculated: A1 = 2, A2 = A1*3, A3 = A2+1, a box in B1 whose length is
// =A3, a text in C1; A1 current.
std::shared_ptr<CTableau> chainedSheet() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(4, 3, 20, 80);
    const auto number = [&](std::int64_t row, const char* formula) {
        auto cell = std::make_shared<CCelNum>();
        cell->SetTEXT(QString::fromLatin1(formula), 0);
        sheet->setCell(row, 1, cell);
    };
    number(1, "2");
    number(2, "=A1*3");
    number(3, "=A2+1");
    auto box = makeCell(kind::Box);
    box->SetTEXT(QStringLiteral("=A3"), 6);
    sheet->setCell(1, 2, box);
    sheet->setCell(1, 3, makeCell(kind::Text));
    // After Calcul, A1 = 2, A2 = 2*3 = 6 and A3 = 6+1 = 7, so the box's parameter 6 evaluates to
    // 7. An entry in A1 moves all three.
    sheet->Calcul();
    sheet->Modif = false;
    return sheet;
}

// yCell takes the row and xCell the column, so at(4, 2, …) makes the wrapped operation act on B4.
Operation at(std::int64_t row, std::int64_t column, Operation operation) {
    return [row, column, operation](CTableau& sheet) {
        sheet.yCell = row;
        sheet.xCell = column;
        operation(sheet);
    };
}

} // namespace

class TestSheetHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { texttables::clear(); }
    void undoThenRedo_data();
    void undoThenRedo();
    void nothingChangedAddsNoStep_data();
    void nothingChangedAddsNoStep();
    void modifFollowsTheCleanState();
    void stepsAreNamedAfterTheirCell();
};

void TestSheetHistory::undoThenRedo_data() {
    QTest::addColumn<Operation>("operation");
    const auto entry = [](const char* text) {
        return Operation([text](CTableau& s) { docops::setEntry(s, QString::fromLatin1(text)); });
    };
    // Each row must change the dump, which undoThenRedo checks. The rows cover a recalculated
    // chain, a failing formula, a change of kind, a new cell in empty B4, a solid's name, an
    // insert over a number, a paste into empty C4, a cut, a clear, a parameter edit and the
    // options.
    QTest::newRow("entry that moves a chain") << at(1, 1, entry("5"));
    QTest::newRow("entry of a formula that fails") << at(1, 1, entry("=2)"));
    QTest::newRow("entry that turns a number into a text") << at(2, 1, entry("hello"));
    QTest::newRow("entry in an empty position") << at(4, 2, entry("=A3*2"));
    QTest::newRow("entry renaming a solid") << at(1, 2, entry("named"));
    QTest::newRow("insert a cylinder over a number")
        << at(2, 1, [](CTableau& s) { docops::insertSolid(s, kind::Cylinder); });
    QTest::newRow("paste a point") << at(4, 3, [](CTableau& s) {
        docops::pasteCell(s, cellclipboard::textOf(*makeCell(kind::Point)));
    });
    QTest::newRow("cut the box") << at(1, 2, [](CTableau& s) { docops::cutCell(s); });
    QTest::newRow("clear the head of the chain")
        << at(1, 1, [](CTableau& s) { docops::clearCell(s); });
    // setParameter is given the box in B1 directly, so this row needs no current position.
    QTest::newRow("palette edit: stored, not recalculated") << Operation(
        [](CTableau& s) { docops::setParameter(s, *s.cell(1, 2), 7, QStringLiteral("=A1+A2")); });
    QTest::newRow("options") << Operation([](CTableau& s) {
        docops::setOptions(s, {150, 30, 0, 0, 0});
    });
}

void TestSheetHistory::undoThenRedo() {
    QFETCH(Operation, operation);
    const auto sheet = chainedSheet();
    const QStringList before = dump(*sheet);
    operation(*sheet);
    const QStringList after = dump(*sheet);
    // Guards the row itself: an operation that changed nothing would let the undo and redo
    // comparisons pass trivially.
    QVERIFY(before != after);
    QVERIFY(sheethistory::canUndo(*sheet));
    QVERIFY(sheet->Modif);

    int told = 0;
    // The listener is added only after the operation, so told counts just the undo and the redo,
    // one notification each.
    sheet->addChangeListener([&told] { ++told; });
    sheethistory::undo(*sheet);
    QCOMPARE(dump(*sheet), before);
    QVERIFY(!sheet->Modif); // back to the state the document was in
    QCOMPARE(told, 1);
    sheethistory::redo(*sheet);
    QCOMPARE(dump(*sheet), after);
    QVERIFY(sheet->Modif);
    QCOMPARE(told, 2);
    // And once more, each way: records are applied again, never recomputed.
    sheethistory::undo(*sheet);
    QCOMPARE(dump(*sheet), before);
    sheethistory::redo(*sheet);
    QCOMPARE(dump(*sheet), after);
}

void TestSheetHistory::nothingChangedAddsNoStep_data() {
    QTest::addColumn<Operation>("operation");
    // A1 already holds 2 from chainedSheet, so Return on it enters an unchanged entry.
    QTest::newRow("Return on an unchanged entry")
        << at(1, 1, [](CTableau& s) { docops::setEntry(s, QStringLiteral("2")); });
    QTest::newRow("the same options")
        << Operation([](CTableau& s) { docops::setOptions(s, docops::optionsOf(s)); });
    QTest::newRow("cutting an empty position") << at(4, 3, [](CTableau& s) { docops::cutCell(s); });
    QTest::newRow("an entry the document cannot hold")
        << at(1, 1, [](CTableau& s) { docops::setEntry(s, QString(300, 'x')); });
    // The sheet is already calculated, so this checks that calling Calcul itself records nothing.
    QTest::newRow("recalculation is not a step") << Operation([](CTableau& s) { s.Calcul(); });
}

void TestSheetHistory::nothingChangedAddsNoStep() {
    QFETCH(Operation, operation);
    const auto sheet = chainedSheet();
    operation(*sheet);
    QVERIFY(!sheethistory::canUndo(*sheet));
}

void TestSheetHistory::modifFollowsTheCleanState() {
    const auto sheet = chainedSheet();
    // Trace: entry 7 in A1 is step one, the save marks that state, and entry 8 is step two. One
    // undo returns to the marked state (clean), a second goes before it (modified), and redo
    // returns to it (clean).
    docops::setEntry(*sheet, QStringLiteral("7"));
    sheet->Modif = false; // as a successful save leaves it
    sheethistory::markSaved(*sheet);
    docops::setEntry(*sheet, QStringLiteral("8"));
    QVERIFY(sheet->Modif);
    sheethistory::undo(*sheet);
    QVERIFY(!sheet->Modif); // the saved state
    sheethistory::undo(*sheet);
    QVERIFY(sheet->Modif); // before the save
    sheethistory::redo(*sheet);
    QVERIFY(!sheet->Modif);
    // A new step from the saved state leaves it behind: nothing is clean until the next save.
    docops::setEntry(*sheet, QStringLiteral("9"));
    QVERIFY(!sheethistory::canRedo(*sheet));
    sheethistory::undo(*sheet);
    QVERIFY(!sheet->Modif);
}

void TestSheetHistory::stepsAreNamedAfterTheirCell() {
    const auto sheet = chainedSheet();
    // Column 2 gives the letter B and row 3 the number, so the step is named after B3.
    sheet->yCell = 3;
    sheet->xCell = 2;
    docops::setEntry(*sheet, QStringLiteral("1"));
    QCOMPARE(sheethistory::undoName(*sheet), QStringLiteral("la saisie en B3"));
    // The parameter step is named after the cell it edits, B1, not after the current position B3.
    docops::setParameter(*sheet, *sheet->cell(1, 2), 0, QStringLiteral("4"));
    QCOMPARE(sheethistory::undoName(*sheet), QStringLiteral("le paramètre en B1"));
    sheethistory::undo(*sheet);
    // Undo moves the same name from the undo side to the redo side.
    QCOMPARE(sheethistory::redoName(*sheet), QStringLiteral("le paramètre en B1"));
}

QTEST_GUILESS_MAIN(TestSheetHistory)
#include "tst_sheet_history.moc"
