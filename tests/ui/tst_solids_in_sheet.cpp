// Solids in a document window: insertion of each kind, the palette's editing keys,
// recalculation from the palette, and the cell clipboard through the real commands.
#include "Beep.h"
#include "CCelNum.h"
#include "CTableau.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SheetCanvas.h"
#include "SheetWindowInTest.h"
#include "TextTables.h"
#include "caracteristics.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {
// Scans the rectangle with both edges included and returns at the first pixel darker than mid
// grey; a 1 x 1 rectangle tests a single pixel.
bool inkIn(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// The palette's row that edits a parameter.
int rowOfParameter(const caracteristics* palette, int parameter) {
    // The first row whose parameter index matches, or -1 when none does; headings carry -1, so
    // asking for -1 would return the first heading.
    for (int row = 0; row < palette->ListeCaract()->rowCount(); ++row)
        if (palette->parameterIndexOf(row) == parameter)
            return row;
    return -1;
}

// As a menu does before it shows: enable for the front window, then choose the item.
void choose(const char* item) {
    // Enables the items for the front window before triggering, since a disabled QAction ignores
    // trigger().
    Menu::instance().updateEnabling();
    Menu::instance().item(QString::fromLatin1(item))->trigger();
}
} // namespace

class TestSolidsInSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertEachKind_data();
    void insertEachKind();
    void insertionWithoutCurrentCellStoresNothing();
    void paletteKeysMoveBetweenParameters_data();
    void paletteKeysMoveBetweenParameters();
    void editingAParameterThenRecalculating();
    void editInProgressIsStoredWhenAnotherCellIsShown();
    void copyPasteCutClear();
    void pasteOfOtherTexts_data();
    void pasteOfOtherTexts();
    void pasteWhoseFormulaFailsShowsMessageOne();

private:
    QPointer<Fenetre1> window;
    QList<qint64> messages;
    int beeps = 0;
};

// Message codes and beeps are only recorded here; init clears them before each test.
void TestSolidsInSheet::initTestCase() {
    texttables::clear();
    Module1::SetMessagePresenter([this](std::int64_t code, const QString&) { messages << code; });
    SetBeeper([this] { ++beeps; });
}

void TestSolidsInSheet::init() {
    Module1::Prefs = preferences::defaults();
    messages.clear();
    beeps = 0;
    QVERIFY(sheetwindowintest::openInFront(window));
}

void TestSolidsInSheet::cleanup() {
    QVERIFY(sheetwindowintest::closeUnchanged(window));
    // The palette is deleted after each test, so every test builds a new one when a solid is
    // selected.
    delete caracteristics::existing();
}

void TestSolidsInSheet::insertEachKind_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("rows");
    // A pixel of the kind's own glyph, and one that its glyph leaves blank, from the top left
    // of the cell.
    QTest::addColumn<QPoint>("ink");
    QTest::addColumn<QPoint>("blank");
    const QStringList placed{"Coordonnee du centre de gravite", "Orientation", "Dimensions"};
    QTest::newRow("point") << "CellulesNouveauPoint" << 10
                           << QStringList{"Coordonnee du centre de gravite"} << 5 << QPoint(10, 3)
                           << QPoint(3, 3);
    QTest::newRow("line") << "CellulesNouvelleLigne" << 11
                          << QStringList{"Coordonnees du debut de la ligne",
                                         "Coordonnees de la fin de la ligne"}
                          << 8 << QPoint(10, 10) << QPoint(10, 3);
    QTest::newRow("plane in X") << "NouveauPlanenX" << 20 << placed << 11 << QPoint(2, 12)
                                << QPoint(16, 3);
    QTest::newRow("plane in Y") << "NouveauPlanenY" << 21 << placed << 11 << QPoint(10, 4)
                                << QPoint(2, 3);
    QTest::newRow("plane in Z") << "NouveauPlanenZ" << 22 << placed << 11 << QPoint(2, 8)
                                << QPoint(16, 17);
    QTest::newRow("box") << "CellulesNouveauCube" << 30 << placed << 12 << QPoint(18, 6)
                         << QPoint(8, 13);
    QTest::newRow("cylinder") << "CellulesNouveauCylindre" << 40 << placed << 12 << QPoint(3, 10)
                              << QPoint(9, 12);
}

void TestSolidsInSheet::insertEachKind() {
    QFETCH(QString, item);
    QFETCH(int, kindCode);
    QFETCH(QStringList, headings);
    QFETCH(int, rows);
    const auto& sheet = window->sheet;
    sheet->xCell = 2;
    sheet->yCell = 3;
    auto number = std::make_shared<CCelNum>();
    // setCell takes row then column, so this fills B3, the current cell set above.
    sheet->setCell(3, 2, number); // replaced by the solid
    window->Saisie()->setText("leftover");

    Menu::instance().updateEnabling(window);
    QVERIFY(Menu::instance().item(item)->isEnabled());
    // The solid replaces the number in B3, is calculated at once, marks the sheet modified, and
    // empties the entry field.
    choose(qPrintable(item));

    const auto solid = sheet->cell(3, 2);
    QCOMPARE(solid->GetType(), kindCode);
    QVERIFY(solid->bCalcul); // calculated at once
    // Defaults are plain numbers, so the last parameter's value equals its text read as a double.
    QCOMPARE(solid->GetValNum(solid->NbVal - 1),
             solid->GetText(solid->NbVal - 1).toDouble()); // the defaults are plain numbers
    QVERIFY(sheet->Modif);
    QVERIFY(window->Saisie()->text().isEmpty());
    Menu::instance().updateEnabling(window);
    QVERIFY(Menu::instance().item("FichierEnregistrer")->isEnabled());

    caracteristics* palette = caracteristics::existing();
    QVERIFY(palette);
    QCOMPARE(palette->ListeCaract()->rowCount(), rows);
    QStringList bold;
    for (int row = 0; row < rows; ++row)
        if (palette->ListeCaract()->item(row, 0)->font().bold())
            bold << palette->ListeCaract()->item(row, 0)->text();
    QCOMPARE(bold, headings);

    // Its own glyph is drawn in B3 (left 80, top 40).
    QFETCH(QPoint, ink);
    QFETCH(QPoint, blank);
    const QImage image = window->Tableau()->grab().toImage();
    QVERIFY(inkIn(image, QRect(QPoint(80, 40) + ink, QSize(1, 1))));
    QVERIFY(!inkIn(image, QRect(QPoint(80, 40) + blank, QSize(1, 1))));
    QVERIFY(!inkIn(image, QRect(102, 42, 50, 16))); // no error word
}

void TestSolidsInSheet::insertionWithoutCurrentCellStoresNothing() {
    const auto& sheet = window->sheet;
    // Column 0 means no current cell: the insertion stores nothing anywhere in the 200 x 50 grid
    // and leaves the sheet unmodified.
    sheet->xCell = 0;
    choose("CellulesNouveauCube");
    QVERIFY(!sheet->Modif);
    for (std::int64_t row = 1; row <= 200; ++row)
        for (std::int64_t column = 1; column <= 50; ++column)
            QVERIFY(!sheet->cell(row, column));
}

void TestSolidsInSheet::paletteKeysMoveBetweenParameters_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("to");
    // A box: heading 0, rows 1-3, heading 4, rows 5-7, heading 8, rows 9-11.
    QTest::newRow("Return to the next row") << 1 << int(Qt::Key_Return) << false << 2;
    QTest::newRow("Enter skips a heading") << 3 << int(Qt::Key_Enter) << false << 5;
    QTest::newRow("Tab skips a heading") << 7 << int(Qt::Key_Tab) << false << 9;
    QTest::newRow("Return on the last row wraps to row 1")
        << 11 << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Shift-Tab back") << 6 << int(Qt::Key_Tab) << true << 5;
    QTest::newRow("Shift-Tab skips a heading") << 9 << int(Qt::Key_Backtab) << true << 7;
    QTest::newRow("Shift-Tab on row 1 wraps to the last row")
        << 1 << int(Qt::Key_Backtab) << true << 11;
}

void TestSolidsInSheet::paletteKeysMoveBetweenParameters() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, to);
    choose("CellulesNouveauCube");
    const auto& sheet = window->sheet;
    // Modif is cleared so the check below shows that refilling the palette for A1 is not counted
    // as a change.
    sheet->Modif = false;
    window->SelCellule(1, 1); // the palette is filled again: that is not an edit
    QVERIFY(!sheet->Modif);
    caracteristics* palette = caracteristics::existing();
    QTableWidget* list = palette->ListeCaract();

    list->setCurrentCell(from, 1);
    list->editItem(list->item(from, 1));
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = list->findChild<QLineEdit*>()) && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "=A1");
    // The key commits the text into the parameter of the row being left, marks the sheet modified,
    // then opens an editor on the value column of the target row.
    QTest::keyClick(editor, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);

    const int parameter = palette->parameterIndexOf(from);
    QCOMPARE(sheet->cell(1, 1)->GetText(parameter), QStringLiteral("=A1"));
    QVERIFY(sheet->Modif);
    QTRY_COMPARE(list->currentRow(), to);
    QTRY_VERIFY(list->isPersistentEditorOpen(list->item(to, 1)) ||
                list->findChild<QLineEdit*>()); // an editor is open again
    QLineEdit* next = nullptr;
    QTRY_VERIFY((next = list->findChild<QLineEdit*>()) && next->isVisible());
    QCOMPARE(list->currentColumn(), 1);
}

void TestSolidsInSheet::editingAParameterThenRecalculating() {
    const auto& sheet = window->sheet;
    // Tab commits 5 into A1 and makes B1 current, where the cylinder is inserted as cell(1, 2).
    QTest::keyClicks(window->Saisie(), "5");
    QTest::keyClick(window->Saisie(), Qt::Key_Tab); // A1 = 5, B1 current
    choose("CellulesNouveauCylindre");
    const auto cylinder = sheet->cell(1, 2);
    sheet->Modif = false;

    caracteristics* palette = caracteristics::existing();
    QTableWidget* list = palette->ListeCaract();
    const int radiusRow = rowOfParameter(palette, 7);
    list->setCurrentCell(radiusRow, 1);
    list->editItem(list->item(radiusRow, 1));
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = list->findChild<QLineEdit*>()) && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "=A1/2");
    // The editor's text stays out of the cell until it is committed.
    QCOMPARE(cylinder->GetText(7), QStringLiteral("5")); // not stored while typing

    // Ctrl+K with the palette in front: the open edit is stored first, then the sheet is
    // recalculated.
    palette->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(palette));
    // Ctrl+K with the palette active first stores the open edit, then recalculates: =A1/2 with A1
    // = 5 gives 2.5.
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(cylinder->GetText(7), QStringLiteral("=A1/2"));
    QCOMPARE(cylinder->GetValNum(7), 2.5);
    QVERIFY(sheet->Modif);

    // A formula that fails shows the error word beside the glyph.
    list->item(radiusRow, 1)->setText("=2)");
    palette->CellAction(radiusRow, 1);
    sheet->Calcul();
    QVERIFY(cylinder->bError);
    // B1 spans x 80-159, so x 102-151 at the top row is where its error word is drawn.
    QVERIFY(inkIn(window->Tableau()->grab().toImage(), QRect(102, 2, 50, 16)));
}

void TestSolidsInSheet::editInProgressIsStoredWhenAnotherCellIsShown() {
    const auto& sheet = window->sheet;
    choose("CellulesNouveauCube");
    const auto box = sheet->cell(1, 1);
    sheet->Modif = false;
    QTableWidget* list = caracteristics::existing()->ListeCaract();
    list->setCurrentCell(1, 1);
    list->editItem(list->item(1, 1));
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = list->findChild<QLineEdit*>()) && editor->isVisible());
    caracteristics::existing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(caracteristics::existing()));
    editor->setFocus();
    editor->selectAll();
    // Row 1 is the first parameter after the heading, so the text typed here belongs to parameter
    // 0.
    QTest::keyClicks(editor, "=99");

    // The editor losing the focus (another window coming in front) is committed and closed
    // by the list itself: showing B1 right after must not hand that closed editor, not yet
    // deleted, to the list a second time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("editor that does not belong")));
    QVERIFY(editor->hasFocus());
    editor->clearFocus();
    // (120, 10) lies in B1, which is empty: the edit goes into the box at A1 and the palette ends
    // with no rows.
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(120, 10)); // B1
    QCOMPARE(box->GetText(0), QStringLiteral("=99"));
    QVERIFY(sheet->Modif);
    QCOMPARE(caracteristics::existing()->ListeCaract()->rowCount(), 0);
}

void TestSolidsInSheet::copyPasteCutClear() {
    const auto& sheet = window->sheet;
    choose("CellulesNouveauCylindre");
    // Parameter 7 is given a formula without recalculation, so the copied text shows the formula
    // itself.
    sheet->cell(1, 1)->SetTEXT("=2*3", 7);
    choose("CellulesCopier");
    // The text is the kind code followed by the nine parameter texts, each ending with a carriage
    // return.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("40\r0\r0\r0\r0\r0\r0\r10\r=2*3\r12\r"));

    // Into another window, as into another running copy: only the text travels.
    QPointer<Fenetre1> other = new Fenetre1;
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    // The other window's current cell is C2, so the paste lands in cell(2, 3) and is calculated
    // there: =2*3 gives 6.
    other->sheet->xCell = 3;
    other->sheet->yCell = 2;
    choose("CellulesColler");
    const auto pasted = other->sheet->cell(2, 3);
    QCOMPARE(pasted->GetType(), 40);
    QCOMPARE(pasted->GetText(7), QStringLiteral("=2*3"));
    QCOMPARE(pasted->GetValNum(7), 6.0);
    QVERIFY(other->sheet->Modif);
    // Clearing Modif lets this window close without any question about saving.
    other->sheet->Modif = false;
    other->close();
    QTRY_VERIFY(!other);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    sheet->Modif = false;
    // Cut removes the cell, marks the sheet modified and puts its text on the clipboard.
    choose("CellulesCouper");
    QVERIFY(!sheet->cell(1, 1));
    QVERIFY(sheet->Modif);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("40\r"));

    // Clear leaves the clipboard alone; so does copying an empty cell.
    sheet->setCell(1, 1, std::make_shared<CCelNum>());
    choose("CellulesEffacer");
    QVERIFY(!sheet->cell(1, 1));
    choose("CellulesCopier");
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("40\r"));
}

void TestSolidsInSheet::pasteOfOtherTexts_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("kindCode"); // 0: the position ends empty; -1: nothing changes
    QTest::addColumn<int>("beepCount");
    // A kind code, then \r-separated fields: "02" with formula 3 gives a number, "01" a text whose
    // name keeps the inner \r, and "30" a box.
    QTest::newRow("number") << "02\r3\r" << 2 << 0;
    QTest::newRow("text of two lines") << "01\rtwo\rlines" << 1 << 0;
    QTest::newRow("box") << "30\r1\r2\r3\r" << 30 << 0;
    QTest::newRow("not a kind empties the cell") << "hello" << 0 << 0;
    // The 300-character text is refused with one beep and leaves the previous cell in place.
    QTest::newRow("too long for the document: beep, no change")
        << "01\r" + QString(300, 'z') << -1 << 1;
}

void TestSolidsInSheet::pasteOfOtherTexts() {
    QFETCH(QString, clipboard);
    QFETCH(int, kindCode);
    QFETCH(int, beepCount);
    const auto& sheet = window->sheet;
    // The previous cell is kept by pointer, so the refused paste can be shown to leave that exact
    // object in A1.
    auto previous = std::make_shared<CCelNum>();
    sheet->setCell(1, 1, previous);
    QGuiApplication::clipboard()->setText(clipboard);
    choose("CellulesColler");
    QCOMPARE(beeps, beepCount);
    const auto cell = sheet->cell(1, 1);
    if (kindCode < 0) {
        QCOMPARE(cell, std::shared_ptr<CCellule>(previous));
        QVERIFY(!sheet->Modif);
        return;
    }
    QVERIFY(sheet->Modif);
    if (kindCode == 0) {
        QVERIFY(!cell);
        return;
    }
    QCOMPARE(cell->GetType(), kindCode);
    if (kindCode == 1)
        QCOMPARE(cell->GetNom(), QStringLiteral("two\rlines"));
    // A1 stays current, so the entry field shows the pasted number's formula "3".
    if (kindCode == 2)
        QCOMPARE(window->Saisie()->text(), QStringLiteral("3"));
}

// A formula that fails to evaluate on paste shows message 1 and leaves the pasted cell marked in
// error.
void TestSolidsInSheet::pasteWhoseFormulaFailsShowsMessageOne() {
    QGuiApplication::clipboard()->setText("02\r=2)\r");
    choose("CellulesColler");
    QCOMPARE(messages, QList<qint64>{1});
    QVERIFY(window->sheet->cell(1, 1)->bError);
}

QTEST_MAIN(TestSolidsInSheet)
#include "tst_solids_in_sheet.moc"
