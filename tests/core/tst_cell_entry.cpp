// Cell entry: what a typed text becomes on each kind of position, and when the document
// counts as changed.
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellEntry.h"
#include "CellFactory.h"

#include <QTest>

namespace {
// The five contents the current position can hold before an entry; every row of entry_data starts
// from one of them.
enum class Before { Empty, Text, Number, NumberInError, Box };

// Returns a newly made cell for each case, so entry() can compare pointers with what ValidEdit
// leaves and tell a reused cell from a replaced one; Empty gives null, which leaves the position
// vacant.
std::shared_ptr<CCellule> contentFor(Before before) {
    switch (before) {
    case Before::Empty:
        return nullptr;
    case Before::Text: {
        auto text = std::make_shared<CCelText>();
        text->SetNom("old");
        return text;
    }
    case Before::Number: {
        auto number = std::make_shared<CCelNum>();
        number->SetTEXT("=1", 0);
        return number;
    }
    case Before::NumberInError: {
        auto number = std::make_shared<CCelNum>();
        // A formula that cannot be read, flagged with bError, so the row "number in error,
        // formula" can show that a new formula reuses this cell and clears the flag.
        number->SetTEXT("=1.2.3", 0);
        number->bError = true;
        return number;
    }
    case Before::Box: {
        // Built through makeCell with both a name and a formula, so the solid rows can check which
        // of the two an entry changes and that "=42" survives a rename.
        auto box = makeCell(kind::Box);
        box->SetNom("old");
        box->SetTEXT("=42", 0);
        return box;
    }
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}
} // namespace
// Lets QTest::addColumn and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Before)

class TestCellEntry : public QObject {
    Q_OBJECT
private slots:
    void entry_data();
    void entry();
    void valueAfterRecalculation_data();
    void valueAfterRecalculation();
    void nothingWithoutCurrentCell_data();
    void nothingWithoutCurrentCell();
    void textTooLongForADocumentIsRefused_data();
    void textTooLongForADocumentIsRefused();
    void numericEntries_data();
    void numericEntries();
};

void TestCellEntry::entry_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qint64>("kindAfter"); // 0: the position is empty
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("formulaAfter");
    QTest::addColumn<bool>("sameCell");
    QTest::addColumn<bool>("modified");

    // Zero stands for a vacant position and matches the kindAfter == 0 branch in entry(); the
    // other three are the type codes GetType returns.
    const qint64 none = 0;
    const qint64 text = kind::Text;
    const qint64 number = kind::Number;
    const qint64 box = kind::Box;
    // The arguments follow the order of the addColumn calls above, which is the order entry()
    // fetches them in.
    const auto row = [](const char* name, Before before, const QString& entry, qint64 kindAfter,
                        const QString& nameAfter, const QString& formulaAfter, bool sameCell,
                        bool modified) {
        QTest::newRow(name) << before << entry << kindAfter << nameAfter << formulaAfter << sameCell
                            << modified;
    };

    // Trace: "12" on a vacant position starts with a digit, so a new number cell holds "12" as its
    // formula with no name; there was no cell before, so sameCell is false.
    row("empty position, digits", Before::Empty, "12", number, "", "12", false, true);
    row("empty position, formula", Before::Empty, "=A1*2", number, "", "=A1*2", false, true);
    row("empty position, word", Before::Empty, "hello", text, "hello", "", false, true);
    // A leading minus, point or space makes the entry text, while "=-5" and "0.5" become numbers;
    // the first character decides, as numericEntries shows.
    row("empty position, minus first", Before::Empty, "-5", text, "-5", "", false, true);
    row("empty position, equal then minus", Before::Empty, "=-5", number, "", "=-5", false, true);
    row("empty position, point first", Before::Empty, ".5", text, ".5", "", false, true);
    row("empty position, zero point five", Before::Empty, "0.5", number, "", "0.5", false, true);
    row("empty position, space first", Before::Empty, " 5", text, " 5", "", false, true);
    // Anything after a leading digit is kept verbatim as the formula, with bError still false, so
    // a bad formula is not caught at entry time.
    row("empty position, invalid formula kept as typed", Before::Empty, "12abc", number, "",
        "12abc", false, true);
    row("empty position, equal alone", Before::Empty, "=", number, "", "=", false, true);
    // Even an empty entry on a vacant position creates a text cell with an empty name and marks
    // the document changed.
    row("empty position, empty entry", Before::Empty, "", text, "", "", false, true);

    // A numeric entry on a number cell reuses that cell, and a word replaces it with a new text
    // cell; for a text cell it is the other way round.
    row("number, digits", Before::Number, "3", number, "", "3", true, true);
    row("number in error, formula", Before::NumberInError, "=2", number, "", "=2", true, true);
    row("number, word", Before::Number, "word", text, "word", "", false, true);
    // An empty entry on a number or text cell leaves the position vacant, and these rows expect
    // Modif to stay false and bCalcul to stay set.
    row("number, empty entry", Before::Number, "", none, "", "", false, false);

    row("text, digits", Before::Text, "3", number, "", "3", false, true);
    row("text, word", Before::Text, "new", text, "new", "", true, true);
    row("text, empty entry", Before::Text, "", none, "", "", false, false);

    // A word renames a solid in place and keeps its formula; digits or a reference replace it with
    // a new number cell; an empty entry keeps the solid but clears its name, which counts as a
    // change.
    row("solid, word renames it", Before::Box, "name", box, "name", "=42", true, true);
    row("solid, digits replace it", Before::Box, "3", number, "", "3", false, true);
    row("solid, reference replaces it", Before::Box, "=B2", number, "", "=B2", false, true);
    row("solid, empty entry clears its name", Before::Box, "", box, "", "=42", true, true);
}

void TestCellEntry::entry() {
    QFETCH(Before, before);
    QFETCH(QString, entry);
    QFETCH(qint64, kindAfter);
    QFETCH(QString, nameAfter);
    QFETCH(QString, formulaAfter);
    QFETCH(bool, sameCell);
    QFETCH(bool, modified);

    CTableau sheet;
    // The first two arguments give 20 rows and 10 columns, as the out-of-range positions in
    // nothingWithoutCurrentCell show; the final scan walks these bounds.
    sheet.InitTableau(20, 10, 20, 80);
    // xCell is the column and yCell the row, so the current position is row 5, column 3, read back
    // below as cell(5, 3) with the row first.
    sheet.xCell = 3;
    sheet.yCell = 5;
    const auto original = contentFor(before);
    sheet.setCurrentCell(original);
    // Starting from true lets the check below tell a change, which clears bCalcul so a
    // recalculation follows, from a no-op, which leaves it set.
    sheet.bCalcul = true;

    sheet.ValidEdit(entry);

    const auto after = sheet.cell(5, 3);
    QCOMPARE(sheet.Modif, modified);
    QCOMPARE(sheet.bCalcul, !modified);
    QCOMPARE(sheet.xCell, 3); // the caller moves the current cell, not the entry
    QCOMPARE(sheet.yCell, 5);
    if (kindAfter == 0) {
        QVERIFY(!after);
        return;
    }
    QVERIFY(after);
    QCOMPARE(after->GetType(), kindAfter);
    QCOMPARE(after->GetNom(), nameAfter);
    // Pointer identity, not equal content: true only when ValidEdit changed the existing cell
    // instead of installing a new one.
    QCOMPARE(after == original, sameCell);
    if (kindAfter == kind::Text)
        QVERIFY(after->bCalcul); // a text cell is born calculated
    if (kindAfter == kind::Number) {
        QCOMPARE(after->GetText(0), formulaAfter);
        QVERIFY(!after->bCalcul); // waits for the recalculation that follows
        QVERIFY(!after->bError);
    }
    if (kindAfter == kind::Box)
        QCOMPARE(after->GetText(0), formulaAfter); // a renamed solid keeps its parameters
    // Nothing else on the sheet changes.
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row)
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column)
            if (row != 5 || column != 3)
                QVERIFY(!sheet.cell(row, column));
}

void TestCellEntry::valueAfterRecalculation_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("value");
    // "12" has no equal sign yet still evaluates to its number, and "=.5" is numeric even though
    // ".5" alone would be text.
    QTest::newRow("12") << "12" << 12.0;
    QTest::newRow("=-5") << "=-5" << -5.0;
    QTest::newRow("=.5") << "=.5" << 0.5;
    QTest::newRow("0.5") << "0.5" << 0.5;
    QTest::newRow("=A1*2") << "=A1*2" << 14.0;
}

void TestCellEntry::valueAfterRecalculation() {
    QFETCH(QString, entry);
    QFETCH(double, value);
    CTableau sheet;
    sheet.InitTableau(20, 10, 20, 80);
    sheet.ValidEdit("7"); // A1
    // Column 2 on row 1 makes B1 current, so the entry under test sits beside A1 = 7 and "=A1*2"
    // gives 14.
    sheet.xCell = 2;
    sheet.ValidEdit(entry); // B1
    // Calcul computes the waiting cells, which must set bCalcul back on B1.
    sheet.Calcul();
    const auto b1 = sheet.cell(1, 2);
    QCOMPARE(b1->GetValNum(0), value);
    QVERIFY(b1->bCalcul);
}

void TestCellEntry::nothingWithoutCurrentCell_data() {
    QTest::addColumn<qint64>("column");
    QTest::addColumn<qint64>("row");
    // Each row puts the current position on row or column 0, or one past the 20 by 10 sheet, where
    // there is no cell to edit.
    QTest::newRow("column 0") << qint64(0) << qint64(1);
    QTest::newRow("row 0") << qint64(1) << qint64(0);
    QTest::newRow("past the last column") << qint64(11) << qint64(1);
    QTest::newRow("past the last row") << qint64(1) << qint64(21);
}

void TestCellEntry::nothingWithoutCurrentCell() {
    QFETCH(qint64, column);
    QFETCH(qint64, row);
    CTableau sheet;
    sheet.InitTableau(20, 10, 20, 80);
    auto a1 = std::make_shared<CCelNum>();
    sheet.setCell(1, 1, a1);
    sheet.bCalcul = true;
    sheet.xCell = column;
    sheet.yCell = row;
    // Numeric, word and empty entries each take a different path through ValidEdit; none may touch
    // A1, set Modif, clear bCalcul or move the current position.
    for (const QString& entry : {QString("5"), QString("word"), QString()}) {
        sheet.ValidEdit(entry);
        QVERIFY(!sheet.Modif);
        QVERIFY(sheet.bCalcul);
        QCOMPARE(sheet.cell(1, 1), std::shared_ptr<CCellule>(a1));
        QCOMPARE(sheet.xCell, column);
        QCOMPARE(sheet.yCell, row);
    }
}

void TestCellEntry::textTooLongForADocumentIsRefused_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    // The limit counts encoded bytes, not characters: 128 accented letters are 256 bytes of UTF-8
    // and are refused like 256 digits.
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('1')) << true;
    QTest::newRow("256 bytes, numeric") << QString(256, QLatin1Char('1')) << false;
    QTest::newRow("128 accented letters, 256 bytes") << QString(128, QChar(0x00E9)) << false;
}

void TestCellEntry::textTooLongForADocumentIsRefused() {
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    CTableau sheet;
    sheet.InitTableau(20, 10, 20, 80);
    auto a1 = std::make_shared<CCelNum>();
    sheet.setCell(1, 1, a1);
    // ValidEdit returns whether the entry was taken, and a refusal leaves the document unchanged.
    QCOMPARE(sheet.ValidEdit(entry), accepted);
    QCOMPARE(sheet.Modif, accepted);
    // A1 is a number cell and every entry here starts with a digit, so an accepted entry reuses
    // it; a refused one leaves its text empty.
    QCOMPARE(sheet.cell(1, 1), std::shared_ptr<CCellule>(a1));
    QCOMPARE(sheet.cell(1, 1)->GetText(0).isEmpty(), !accepted);
}

void TestCellEntry::numericEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("numeric");
    // Only the first character counts: an equal sign or a digit makes an entry numeric, so "9abc"
    // is numeric while signs, separators, spaces, letters and the empty string are not.
    QTest::newRow("equal sign") << "=x" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("9") << "9abc" << true;
    QTest::newRow("minus") << "-1" << false;
    QTest::newRow("plus") << "+1" << false;
    QTest::newRow("point") << ".5" << false;
    QTest::newRow("comma") << ",5" << false;
    QTest::newRow("space") << " 1" << false;
    QTest::newRow("letter") << "A1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCellEntry::numericEntries() {
    QFETCH(QString, entry);
    QFETCH(bool, numeric);
    QCOMPARE(isNumericEntry(entry), numeric);
}

QTEST_GUILESS_MAIN(TestCellEntry)
#include "tst_cell_entry.moc"
