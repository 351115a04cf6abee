// The document operations: what each one changes, the outcome it reports, and that each
// tells the sheet's listeners exactly once when it changed something, never when it did not.
#include "CCelCube.h"
#include "CCelNum.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "DocumentOperations.h"

#include <QTest>
#include <functional>

using docops::Outcome;
using Operation = std::function<Outcome(CTableau&)>;

// Registers both types with Qt's meta-type system so that QTest data columns can carry an
// operation and its expected outcome.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Outcome)

namespace {

// A 3 x 3 sheet, calculated and unmodified, A1 current and holding a box, B1 holding 4.
std::shared_ptr<CTableau> sheetWithABox() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(3, 3, 20, 80);
    sheet->setCell(1, 1, makeCell(kind::Box));
    auto four = std::make_shared<CCelNum>();
    four->SetTEXT(QStringLiteral("4"), 0);
    sheet->setCell(1, 2, four);
    // Calculates first and then clears Modif, so each row starts calculated and unmodified. A
    // row's calculated column is measured against this start, and a false changed means the
    // operation left Modif as it found it.
    sheet->Calcul();
    sheet->Modif = false;
    return sheet;
}

// 256 characters: long enough that entry, paste and parameter each refuse it with TooLong, as the
// rows below expect.
const QString tooLong(256, QLatin1Char('x'));

} // namespace

class TestDocumentOperations : public QObject {
    Q_OBJECT
private slots:
    void eachOperation_data();
    void eachOperation();
    void cutGivesTheClipboardTextAndEmpties();
    void optionsAreSetTogether();
    void documentFileTellsTheListeners();
};

void TestDocumentOperations::eachOperation_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("kindInA1");    // 0: empty
    QTest::addColumn<bool>("changed");    // Modif, and the listeners told once
    QTest::addColumn<bool>("calculated"); // the sheet's bCalcul afterwards

    // Each helper captures its arguments by value in the Operation, so the row still holds them
    // when it runs later against its own fresh sheet.
    const auto entry = [](QString text) {
        return Operation([text](CTableau& s) { return docops::setEntry(s, text); });
    };
    // A successful entry recalculates the whole sheet, so calculated stays true while A1 becomes a
    // number. A refused entry leaves the box in A1 and the start's calculated state.
    QTest::newRow("entry: recalculated as a whole")
        << entry("=B1*2") << Outcome::Done << int(kind::Number) << true << true;
    QTest::newRow("entry too long: refused, nothing recalculated")
        << entry(tooLong) << Outcome::TooLong << int(kind::Box) << false << true;

    const auto insert = [](std::int64_t code) {
        return Operation([code](CTableau& s) { return docops::insertSolid(s, code); });
    };
    // Insert and paste report Done but leave the sheet uncalculated. A text or an unknown kind
    // code is not refused as an error; it is reported as Nothing and changes nothing.
    QTest::newRow("insert a cylinder")
        << insert(kind::Cylinder) << Outcome::Done << int(kind::Cylinder) << true << false;
    QTest::newRow("insert a text is not an insertion")
        << insert(kind::Text) << Outcome::Nothing << int(kind::Box) << false << true;
    QTest::newRow("insert an unknown kind")
        << insert(99) << Outcome::Nothing << int(kind::Box) << false << true;

    const auto paste = [](QString text) {
        return Operation([text](CTableau& s) { return docops::pasteCell(s, text); });
    };
    QTest::newRow("paste a number")
        << paste("02\r=B1+1\r") << Outcome::Done << int(kind::Number) << true << false;
    // The failing formula still counts as a change: the number is placed, Modif is set and the
    // listeners are told once. Only the outcome reports CalculationFailed.
    QTest::newRow("paste a number whose formula fails")
        << paste("02\r=2)\r") << Outcome::CalculationFailed << int(kind::Number) << true << false;
    QTest::newRow("paste a text the document cannot hold")
        << paste("01\r" + tooLong) << Outcome::TooLong << int(kind::Box) << false << true;
    // Text that reads as no cell is not refused: the position is emptied and Done is reported, so
    // kindInA1 is 0.
    QTest::newRow("paste what is no cell empties")
        << paste("hello") << Outcome::Done << 0 << true << false;

    QTest::newRow("clear") << Operation(docops::clearCell) << Outcome::Done << 0 << true << false;

    const auto parameter = [](std::int64_t index, QString text) {
        return Operation([index, text](CTableau& s) {
            // The edit targets the cell object passed in, here the box in A1. Index 7 is stored;
            // index 9 lies past the box's last parameter and gets Nothing.
            return docops::setParameter(s, *s.cell(1, 1), index, text);
        });
    };
    QTest::newRow("parameter: stored, not recalculated")
        << parameter(7, "=B1") << Outcome::Done << int(kind::Box) << true << false;
    QTest::newRow("parameter too long for a document")
        << parameter(7, tooLong) << Outcome::TooLong << int(kind::Box) << false << true;
    QTest::newRow("parameter past the last")
        << parameter(9, "1") << Outcome::Nothing << int(kind::Box) << false << true;
}

// Each row gets a fresh sheet with one counting listener, so told must be exactly 1 when changed
// is true and 0 otherwise.
void TestDocumentOperations::eachOperation() {
    QFETCH(Operation, operation);
    QFETCH(bool, changed);
    const auto sheet = sheetWithABox();
    // Read before the operation so that, when a refused operation left the box, the final check
    // proves that parameter 7 was not written partway.
    const QString boxParameter = sheet->cell(1, 1)->GetText(7);
    int told = 0;
    sheet->addChangeListener([&told] { ++told; });

    QTEST(operation(*sheet), "outcome");
    const auto a1 = sheet->cell(1, 1);
    // An empty position gives a null cell, which is compared as kind 0.
    QTEST(a1 ? int(a1->GetType()) : 0, "kindInA1");
    QCOMPARE(sheet->Modif, changed);
    QCOMPARE(told, changed ? 1 : 0);
    QTEST(sheet->bCalcul, "calculated");
    if (!changed && a1 && a1->GetType() == kind::Box)
        QCOMPARE(a1->GetText(7), boxParameter);
}

void TestDocumentOperations::cutGivesTheClipboardTextAndEmpties() {
    const auto sheet = sheetWithABox();
    // The clipboard text is taken before the cut, so the comparison checks that cutCell returns
    // exactly the text of the cell it removed.
    const QString boxText = cellclipboard::textOf(*sheet->cell(1, 1));
    QCOMPARE(docops::cutCell(*sheet), boxText);
    QVERIFY(!sheet->cell(1, 1));
    QVERIFY(sheet->Modif);

    // An empty position gives no text, and still counts as a change.
    sheet->Modif = false;
    QCOMPARE(docops::cutCell(*sheet), QString());
    QVERIFY(sheet->Modif);

    // Without a current cell nothing happens at all.
    CTableau none;
    // none never went through InitTableau. Each of the three calls must report nothing and leave
    // Modif false.
    QCOMPARE(docops::cutCell(none), QString());
    QCOMPARE(docops::clearCell(none), Outcome::Nothing);
    QCOMPARE(docops::pasteCell(none, boxText), Outcome::Nothing);
    QVERIFY(!none.Modif);
}

void TestDocumentOperations::optionsAreSetTogether() {
    const auto sheet = sheetWithABox();
    int told = 0;
    sheet->addChangeListener([&told] { ++told; });
    // The five values map in order to largColonnes, hautRangees, affContour, affSurface and
    // affSurfGris. The lone 1 at affSurface exposes a swapped field, and told being 1 shows that
    // all five are set in a single change.
    docops::setOptions(*sheet, {150, 30, 0, 1, 0});
    const docops::DocumentOptions read = docops::optionsOf(*sheet);
    QCOMPARE(read.largColonnes, 150);
    QCOMPARE(read.hautRangees, 30);
    QCOMPARE(read.affContour, 0);
    QCOMPARE(read.affSurface, 1);
    QCOMPARE(read.affSurfGris, 0);
    QVERIFY(sheet->Modif);
    QCOMPARE(told, 1);
}

// Every window names the document after its file: a Save As tells them, once, and a save
// to the same file tells nobody. Modif is the save's business.
void TestDocumentOperations::documentFileTellsTheListeners() {
    const auto sheet = sheetWithABox();
    QString nameWhenTold;
    int told = 0;
    // The listener reads displayName while being told, so setDocumentFile must store the path
    // before notifying. The name compared is the last path component, e.g. plan.sdx.
    sheet->addChangeListener([&] {
        ++told;
        nameWhenTold = sheet->displayName();
    });
    docops::setDocumentFile(*sheet, QStringLiteral("/tmp/plans/plan.sdx"));
    QCOMPARE(sheet->documentPath, QStringLiteral("/tmp/plans/plan.sdx"));
    QCOMPARE(told, 1);
    QCOMPARE(nameWhenTold, QStringLiteral("plan.sdx"));
    QVERIFY(!sheet->Modif);

    // Setting the same path again must not notify (told stays 1). A different path notifies once
    // more and renames the document.
    docops::setDocumentFile(*sheet, QStringLiteral("/tmp/plans/plan.sdx"));
    QCOMPARE(told, 1);
    docops::setDocumentFile(*sheet, QStringLiteral("/tmp/other.sdx"));
    QCOMPARE(told, 2);
    QCOMPARE(nameWhenTold, QStringLiteral("other.sdx"));
}

QTEST_GUILESS_MAIN(TestDocumentOperations)
#include "tst_document_operations.moc"
