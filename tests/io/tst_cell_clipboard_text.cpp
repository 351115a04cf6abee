// A cell as clipboard text and back: the exact text of each kind, the kind read from the
// first two characters, and the odd texts another program may leave on the clipboard.
#include "CCelNum.h"
#include "CCelText.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "TextTables.h"

#include <QTest>

using cellclipboard::PasteOutcome;

// Tests of cellclipboard: textOf turns a cell into clipboard text, kindOf reads the kind code, and
// cellFrom builds a cell from clipboard text.
class TestCellClipboardText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { texttables::clear(); }
    void textOfEachKind_data();
    void textOfEachKind();
    void kindFromTheFirstTwoCharacters_data();
    void kindFromTheFirstTwoCharacters();
    void pastedTexts_data();
    void pastedTexts();
    void everyKindComesBack_data();
    void everyKindComesBack();
};

void TestCellClipboardText::textOfEachKind_data() {
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<QString>("expected");
    // Each text is the two-digit kind code and a return. A text cell then has its name with no
    // final return; every other kind has each formula followed by a return, so a number with
    // formula 3 gives "02\r3\r".
    QTest::newRow("text: 01, its name, no final return") << 1 << "01\rBonjour";
    QTest::newRow("number: 02, its formula") << 2 << "02\r3\r";
    QTest::newRow("point") << 10 << "10\r0\r0\r0\r3\r";
    QTest::newRow("plane in Y") << 21 << "21\r0\r0\r0\r0\r0\r0\r10\r5\r";
    // An empty second parameter shows as two returns in a row, with nothing between them.
    QTest::newRow("cylinder, an empty parameter") << 40 << "40\r0\r\r0\r0\r0\r0\r10\r5\r12\r";
}

void TestCellClipboardText::textOfEachKind() {
    QFETCH(int, kindCode);
    const auto cell = makeCell(kindCode);
    cell->SetNom(QStringLiteral("Bonjour"));
    if (kindCode == 2)
        cell->SetTEXT(QStringLiteral("3"), 0);
    if (kindCode == 40)
        cell->SetTEXT(QString(), 1);
    // 99 is set but appears in no expected text.
    cell->SetValNum(99.0, 0); // values are never carried
    QTEST(cellclipboard::textOf(*cell), "expected");
}

void TestCellClipboardText::kindFromTheFirstTwoCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("kindCode");
    QTest::newRow("02") << "02\r3\r" << qint64(2);
    QTest::newRow("40") << "40\r" << qint64(40);
    // Only the first two characters are read as a number: " 2" gives 2, "1." gives 1, "30" is
    // taken from "301", and text that is not a number gives 0.
    QTest::newRow("leading space") << " 2\r" << qint64(2);
    QTest::newRow("fraction dropped") << "1.5" << qint64(1);
    QTest::newRow("one digit then return") << "2\r3\r" << qint64(2);
    QTest::newRow("only the first two characters") << "301\r" << qint64(30);
    QTest::newRow("letters") << "ab\r1\r" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("one character") << "4" << qint64(4);
}

void TestCellClipboardText::kindFromTheFirstTwoCharacters() {
    QFETCH(QString, text);
    QTEST(qint64(cellclipboard::kindOf(text)), "kindCode");
}

void TestCellClipboardText::pastedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<QStringList>("texts"); // the name for a text cell, else the formulas
    const auto none = int(PasteOutcome::NoCell);
    const auto cell = int(PasteOutcome::Cell);
    const auto tooLong = int(PasteOutcome::TooLong);
    QTest::newRow("number") << "02\r3\r" << cell << 2 << QStringList{"3"};
    QTest::newRow("text over several lines")
        << "01\rtwo\rlines" << cell << 1 << QStringList{"two\rlines"};
    QTest::newRow("box, all parameters")
        << "30\r1\r2\r3\r4\r5\r6\r7\r8\r9\r" << cell << 30
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Parameters the text does not reach keep the kind's defaults: here the box's last seven, 0,
    // 0, 0, 0, 10, 7 and 4.
    QTest::newRow("box, text ends early: the rest keeps its defaults")
        << "30\r1\r=A1" << cell << 30
        << QStringList{"1", "=A1", "0", "0", "0", "0", "10", "7", "4"};
    QTest::newRow("cylinder with no parameters")
        << "40" << cell << 40 << QStringList{"0", "0", "0", "0", "0", "0", "10", "5", "12"};
    QTest::newRow("empty line gives an empty parameter")
        << "10\r\r5\r" << cell << 10 << QStringList{"", "5", "0", "3"};
    QTest::newRow("line feeds are part of the text")
        << "02\r1\n2\r" << cell << 2 << QStringList{"1\n2"};
    const QString outsideTheBmp = QString::fromUcs4(U"\U0001F600", 1);
    // The third character is skipped as a separator whatever it is. The emoji counts as one
    // character although it takes two UTF-16 units, so no part of it ends up in the name or the
    // first parameter.
    QTest::newRow("text cell, a character outside the BMP third")
        << "01" + outsideTheBmp + "\rlines" << cell << 1 << QStringList{"\rlines"};
    QTest::newRow("point, a character outside the BMP third")
        << "10" + outsideTheBmp + "1\r2" << cell << 10 << QStringList{"1", "2", "0", "3"};
    QTest::newRow("two letters: no cell") << "ab\rtext" << none << 0 << QStringList{};
    QTest::newRow("unknown code: no cell") << "99\r1\r" << none << 0 << QStringList{};
    QTest::newRow("empty text: no cell") << "" << none << 0 << QStringList{};
    QTest::newRow("binary") << QString::fromLatin1("\x01\xff\x00\r", 4) << none << 0
                            << QStringList{};
    // 256 characters are already too long for a text cell's name; any outcome other than Cell must
    // come without a cell.
    QTest::newRow("text cell longer than a document holds")
        << "01\r" + QString(256, 'x') << tooLong << 0 << QStringList{};
    QTest::newRow("a megabyte of text")
        << "01\r" + QString(1 << 20, 'y') << tooLong << 0 << QStringList{};
    QTest::newRow("parameter longer than a document holds")
        << "10\r1\r" + QString(300, '9') + "\r" << tooLong << 0 << QStringList{};
}

void TestCellClipboardText::pastedTexts() {
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(int, kindCode);
    QFETCH(QStringList, texts);
    const cellclipboard::Pasted pasted = cellclipboard::cellFrom(text);
    QCOMPARE(int(pasted.outcome), outcome);
    if (outcome != int(PasteOutcome::Cell)) {
        QVERIFY(!pasted.cell);
        return;
    }
    QCOMPARE(pasted.cell->GetType(), kindCode);
    // For a text cell only the name matters; it has no formulas to compare.
    if (kindCode == 1) {
        QCOMPARE(pasted.cell->GetNom(), texts.value(0));
        return;
    }
    // Only the first NbVal entries of Text are compared with the expected formulas.
    QCOMPARE(pasted.cell->NbVal, texts.size());
    QCOMPARE(pasted.cell->Text.mid(0, pasted.cell->NbVal), texts);
    QVERIFY(pasted.cell->GetNom().isEmpty());
    // A pasted cell of any other kind gets an empty name, and bCalcul is false.
    QVERIFY(!pasted.cell->bCalcul);
}

void TestCellClipboardText::everyKindComesBack_data() {
    QTest::addColumn<int>("kindCode");
    for (int code : {1, 2, 10, 11, 20, 21, 22, 30, 40})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

// A round trip through textOf and cellFrom keeps the kind, every formula and Commentaire. The name
// comes back only for a text cell, since the text of the other kinds does not carry it.
void TestCellClipboardText::everyKindComesBack() {
    QFETCH(int, kindCode);
    const auto original = makeCell(kindCode);
    original->SetNom(QStringLiteral("nom"));
    for (std::int32_t i = 0; i < original->NbVal; ++i)
        original->SetTEXT(QStringLiteral("=A%1+%2").arg(i + 1).arg(i), i);
    const auto back = cellclipboard::cellFrom(cellclipboard::textOf(*original)).cell;
    QVERIFY(back);
    QCOMPARE(back->GetType(), kindCode);
    QCOMPARE(back->Text.mid(0, back->NbVal), original->Text.mid(0, original->NbVal));
    QCOMPARE(back->Commentaire, original->Commentaire);
    QCOMPARE(back->GetNom(), kindCode == 1 ? QStringLiteral("nom") : QString());
}

QTEST_GUILESS_MAIN(TestCellClipboardText)
#include "tst_cell_clipboard_text.moc"
