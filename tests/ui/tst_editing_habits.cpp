// The editing habits of a desktop sheet: arrows and pages move between cells and keep the
// current cell in sight, undo acts on unconfirmed typing first, the clipboard keys act on
// the cell unless the field was worked in, Delete clears an untouched cell, the title
// carries the modified mark and a reopened document shows its error words.
#include "Beep.h"
#include "CCelNum.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "DocumentFile.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SheetCanvas.h"
#include "SheetHistory.h"
#include "SheetWindowInTest.h"
#include "TextTables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Types the text, then presses the key (Return by default); the tests rely on Return confirming
// the typing into the current cell and making the cell below current, so "12" leaves A1 = 12 and
// A2 current.
void typeAndPress(QWidget* field, const QString& text, Qt::Key key = Qt::Key_Return) {
    QTest::keyClicks(field, text);
    QTest::keyClick(field, key);
}

// The current cell's rectangle lies whole inside the canvas.
bool currentCellIsSeen(const Fenetre1& window) {
    const CTableau& sheet = *window.sheet;
    // Cells count from 1, so with 80-pixel columns and no scrolling column 2 starts at x = 80;
    // Xpos and Ypos shift the rectangle left and up into canvas coordinates.
    const QRect cell(int((sheet.xCell - 1) * sheet.LargColonnes - sheet.Xpos),
                     int((sheet.yCell - 1) * sheet.HautRangees - sheet.Ypos),
                     int(sheet.LargColonnes), int(sheet.HautRangees));
    // rect() starts at 0,0, so a cell cut by any edge of the canvas counts as unseen, not only one
    // wholly outside it.
    return window.Tableau()->rect().contains(cell);
}

// As a click on the cell does: it becomes current, and the window shows it.
void select(Fenetre1& window, std::int64_t row, std::int64_t column) {
    // The sheet's current cell is set before SelCellule is called, and SelCellule takes the column
    // before the row, the reverse order of this helper's parameters.
    window.sheet->yCell = row;
    window.sheet->xCell = column;
    window.SelCellule(column, row);
}

} // namespace

// Each test gets its own window from init and loses it in cleanup; the hooks set in initTestCase
// stay for the whole run.
class TestEditingHabits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moves_data();
    void moves();
    void movingOverCellsChangesNothing();
    void aMoveConfirmsWhatWasTyped();
    void undoActsOnUnconfirmedTypingFirst();
    void undoAndRedoFromTheKeyboard();
    void clipboardKeysOnTheCell();
    void clipboardKeysOnTheField();
    void deleteClearsAnUntouchedCell();
    void titleCarriesTheModifiedMark();
    void reopenedDocumentShowsItsErrorWords();
    void saveQuestionNamesTheDocument();

private:
    // Becomes null once the window is deleted; closeUnchanged waits for exactly that.
    QPointer<Fenetre1> window;
    // Holds the files saved by the tests.
    QTemporaryDir folder;
    // The path the chooseSaveFile hook hands back, set by a test before it saves.
    QString nextFile;
    // The name last passed to the askSaveChanges hook; it is never reset between tests.
    QString askedAbout;
    // The codes given to the message presenter, emptied before each test.
    QList<qint64> messages;
};

// Replaces the message presenter, the beeper, the save question and the save-file chooser, so no
// dialog or sound blocks a test; the lambdas capture this, which outlives every test.
void TestEditingHabits::initTestCase() {
    texttables::clear();
    QVERIFY(texttables::installBase());
    QVERIFY(folder.isValid());
    Module1::SetMessagePresenter([this](std::int64_t code, const QString&) { messages << code; });
    SetBeeper([] {});
    // Always answers "NoSave", so a window with changes still closes.
    Fenetre1::askSaveChanges = [this](const QString& name) {
        askedAbout = name;
        return QStringLiteral("NoSave");
    };
    Fenetre1::chooseSaveFile = [this](QWidget*, const QString&, const QString&) {
        return nextFile;
    };
}

// Preferences, messages and clipboard are reset before each test so none sees another's leftovers;
// focusing the entry field sends every later key click to it.
void TestEditingHabits::init() {
    Module1::Prefs = preferences::defaults();
    messages.clear();
    QGuiApplication::clipboard()->clear();
    QVERIFY(sheetwindowintest::openInFront(window));
    window->Saisie()->setFocus();
}

void TestEditingHabits::cleanup() {
    // Modif is cleared before closing, so the save question is not asked, except where a test has
    // already closed the window itself.
    QVERIFY(sheetwindowintest::closeUnchanged(window));
}

// The wrap and stop rows assume the new window's sheet has 200 rows.
void TestEditingHabits::moves_data() {
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("toRow"); // 0: a page from the start row
    QTest::addColumn<int>("toColumn");
    QTest::newRow("Down") << 5 << 2 << int(Qt::Key_Down) << 0 << 6 << 2;
    QTest::newRow("Up") << 5 << 2 << int(Qt::Key_Up) << 0 << 4 << 2;
    QTest::newRow("Up from the first row wraps to the last")
        << 1 << 3 << int(Qt::Key_Up) << 0 << 200 << 3;
    QTest::newRow("Down from the last row wraps to the first")
        << 200 << 3 << int(Qt::Key_Down) << 0 << 1 << 3;
    // toRow 0 is replaced in moves by the row one page further down.
    QTest::newRow("Page Down") << 1 << 1 << int(Qt::Key_PageDown) << 0 << 0 << 1;
    // From 198 a whole page would pass the end, so Page Down stops at 200 where a single Down
    // wraps.
    QTest::newRow("Page Down stops at the last row")
        << 198 << 1 << int(Qt::Key_PageDown) << 0 << 200 << 1;
    QTest::newRow("Page Up stops at the first row") << 3 << 4 << int(Qt::Key_PageUp) << 0 << 1 << 4;
    // Selecting row 150, column 40 first makes the window scroll far, so the key must also bring
    // A1 back into view.
    QTest::newRow("Ctrl+Home goes to A1")
        << 150 << 40 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1 << 1;
}

void TestEditingHabits::moves() {
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    select(*window, fromRow, fromColumn);
    // select must already have scrolled the start cell into view, before any key is pressed.
    QVERIFY(currentCellIsSeen(*window));
    // A page is the canvas height divided by the row height, rounded down: a 300-pixel canvas with
    // 20-pixel rows gives 15, so Page Down from row 1 expects row 16.
    if (toRow == 0)
        toRow = fromRow + window->Tableau()->height() / int(window->sheet->HautRangees);
    QTest::keyClick(window->Saisie(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->sheet->yCell, toRow);
    QCOMPARE(window->sheet->xCell, toColumn);
    QVERIFY(currentCellIsSeen(*window));
    // Moving alone must never mark the document modified.
    QVERIFY(!window->sheet->Modif);
}

void TestEditingHabits::movingOverCellsChangesNothing() {
    const auto& sheet = window->sheet;
    auto box = makeCell(kind::Box);
    box->SetNom(QStringLiteral("named"));
    sheet->setCell(2, 1, box);
    select(*window, 1, 1); // an empty position
    // Down, Down, Up, Up passes over the box at row 2 and comes back to the empty A1.
    QTest::keyClick(window->Saisie(), Qt::Key_Down);
    QTest::keyClick(window->Saisie(), Qt::Key_Down);
    QTest::keyClick(window->Saisie(), Qt::Key_Up);
    QTest::keyClick(window->Saisie(), Qt::Key_Up);
    // Leaving an empty position creates no cell there, and the box is the same object with its
    // name unchanged.
    QVERIFY(!sheet->cell(1, 1));
    QCOMPARE(sheet->cell(2, 1), box);
    QCOMPARE(box->GetNom(), QStringLiteral("named"));
    QVERIFY(!sheet->Modif);
    // No history step is recorded for moves.
    QVERIFY(!sheethistory::canUndo(*sheet));
}

void TestEditingHabits::aMoveConfirmsWhatWasTyped() {
    const auto& sheet = window->sheet;
    // The formula stays unconfirmed text in the field until the key below.
    QTest::keyClicks(window->Saisie(), "=3*4");
    QTest::keyClick(window->Saisie(), Qt::Key_Down);
    // The Down key confirms it into A1 and calculates it: 3 * 4 = 12, with row 2 current
    // afterwards.
    QCOMPARE(sheet->cell(1, 1)->GetValNum(0), 12.0);
    QCOMPARE(sheet->yCell, 2);
    QVERIFY(sheet->Modif);
}

void TestEditingHabits::undoActsOnUnconfirmedTypingFirst() {
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "12"); // A1 = 12, A2 current
    // Typed into A2 but not confirmed.
    QTest::keyClicks(window->Saisie(), "34");
    // The first Ctrl+Z throws away only the unconfirmed "34"; the history still holds the A1
    // entry.
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->Saisie()->text(), QString()); // the typing went, the cell stays
    QCOMPARE(sheet->cell(1, 1)->GetValNum(0), 12.0);
    QVERIFY(sheethistory::canUndo(*sheet));

    // Once the field shows a cell again, Ctrl+Z undoes the document's last step.
    select(*window, 2, 1);
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!sheet->cell(1, 1));
    // Undoing the only step returns to the state at opening, which clears Modif.
    QVERIFY(!sheet->Modif);
}

void TestEditingHabits::undoAndRedoFromTheKeyboard() {
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "5");
    // A2 = A1 * 2 with A1 = 5 gives 10.
    typeAndPress(window->Saisie(), "=A1*2");
    QCOMPARE(sheet->cell(2, 1)->GetValNum(0), 10.0);
    // Menu texts are refreshed only by updateEnabling; the undo item names the last step and its
    // cell.
    Menu::instance().updateEnabling(window);
    QAction* undo = Menu::instance().item(Command::EditUndo);
    QCOMPARE(undo->text(), QStringLiteral("Annuler la saisie en A2"));

    // Undo goes in reverse order: A2's entry first, then A1's.
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!sheet->cell(2, 1));
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!sheet->cell(1, 1));
    // Ctrl+Y redoes the A1 entry.
    QTest::keyClick(window->Saisie(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(sheet->cell(1, 1)->GetValNum(0), 5.0);
    // Ctrl+Shift+Z is the second redo shortcut, the one tst_menu_bar checks on EditRedo.
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sheet->cell(2, 1)->GetValNum(0), 10.0); // the value as it was, not recalculated
    Menu::instance().updateEnabling(window);
    // With both steps redone the undo item names A2 again, and nothing is left to redo.
    QCOMPARE(undo->text(), QStringLiteral("Annuler la saisie en A2"));
    QVERIFY(!Menu::instance().item(Command::EditRedo)->isEnabled());
}

void TestEditingHabits::clipboardKeysOnTheCell() {
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "7"); // A1 = 7, A2 current
    select(*window, 1, 1);               // shows "7", selected: not the user's selection
    // Because the field is untouched, Ctrl+C copies the cell itself in the form
    // cellclipboard::textOf gives, not the field's text.
    QTest::keyClick(window->Saisie(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), cellclipboard::textOf(*sheet->cell(1, 1)));
    select(*window, 1, 2);
    // Pasting onto B1 (row 1, column 2) creates a cell there with A1's value 7.
    QTest::keyClick(window->Saisie(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sheet->cell(1, 2)->GetValNum(0), 7.0);
    // Ctrl+X on the untouched field removes the whole cell.
    QTest::keyClick(window->Saisie(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!sheet->cell(1, 2));
}

void TestEditingHabits::clipboardKeysOnTheField() {
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "7");
    select(*window, 1, 1);
    // The user selects part of the text: the keys act on the field.
    QTest::keyClick(window->Saisie(), Qt::Key_End);
    // End then Shift+Left selects the last character, the "7", which makes the field worked in.
    QTest::keyClick(window->Saisie(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(window->Saisie(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));

    // Plain text that is no cell is pasted into the field, even untouched.
    select(*window, 1, 2);
    // Plain text not produced from a cell goes into the field instead of creating a cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("=1+1"));
    QTest::keyClick(window->Saisie(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->Saisie()->text(), QStringLiteral("=1+1"));
    QVERIFY(!sheet->cell(1, 2)); // nothing confirmed yet
}

void TestEditingHabits::deleteClearsAnUntouchedCell() {
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "7");
    select(*window, 1, 1);
    // Delete on an untouched field clears the whole cell.
    QTest::keyClick(window->Saisie(), Qt::Key_Delete);
    QVERIFY(!sheet->cell(1, 1));
    // In a field the user typed in, Delete deletes text.
    select(*window, 1, 1);
    QTest::keyClicks(window->Saisie(), "ab");
    // The cursor sits between "a" and "b", so Delete removes the "b".
    QTest::keyClick(window->Saisie(), Qt::Key_Left);
    QTest::keyClick(window->Saisie(), Qt::Key_Delete);
    QCOMPARE(window->Saisie()->text(), QStringLiteral("a"));
}

void TestEditingHabits::titleCarriesTheModifiedMark() {
    // The "[*]" placeholder shows the modified mark only while isWindowModified is true; an
    // unsaved document is named "Sans Titre".
    QCOMPARE(window->windowTitle(), QStringLiteral("Sans Titre[*]"));
    QVERIFY(!window->isWindowModified());
    typeAndPress(window->Saisie(), "1");
    QVERIFY(window->isWindowModified());
    // Enregistre on an unsaved document asks the chooseSaveFile hook, which returns this path.
    nextFile = folder.filePath("marked.sdx");
    QVERIFY(window->Enregistre());
    QVERIFY(!window->isWindowModified());
    // After saving, the title carries the file's name.
    QCOMPARE(window->windowTitle(), QStringLiteral("marked.sdx[*]"));
    typeAndPress(window->Saisie(), "2");
    QVERIFY(window->isWindowModified());
    // Undoing back to the saved state makes the document unmodified again.
    QTest::keyClick(window->Saisie(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!window->sheet->Modif);
    QVERIFY(!window->isWindowModified());
}

void TestEditingHabits::reopenedDocumentShowsItsErrorWords() {
    // Saved after Ctrl+K: A1 in error, and A2..A8 a chain longer than the passes.
    CTableau sheet;
    // 10 rows, 2 columns, rows 20 and columns 80 pixels.
    sheet.InitTableau(10, 2, 20, 80);
    const auto number = [&](std::int64_t row, const QString& formula) {
        auto cell = std::make_shared<CCelNum>();
        cell->SetTEXT(formula, 0);
        sheet.setCell(row, 1, cell);
    };
    // The stray parenthesis leaves A1 in error.
    number(1, QStringLiteral("=2)"));
    // Row r reads row r + 1, so A8 = A9 + 1 = 2 and each row above adds one up to A2 = A3 + 1.
    for (int row = 2; row <= 8; ++row)
        number(row, QStringLiteral("=A%1+1").arg(row + 1));
    number(9, QStringLiteral("1"));
    const QString path = folder.filePath("errors.sdx");
    QVERIFY(document::saveToPath(sheet, path));

    QPointer<Fenetre1> opened = new Fenetre1;
    // The expectations below hold for the sheet as read back and calculated by openDocument.
    QVERIFY(opened->openDocument(path));
    QVERIFY(opened->sheet->cell(1, 1)->bError);
    QVERIFY(opened->sheet->cell(2, 1)->bError); // still waiting after six passes
    QCOMPARE(opened->sheet->cell(8, 1)->GetValNum(0), 2.0);
    // Reading a document must neither mark it modified nor leave undo steps.
    QVERIFY(!opened->sheet->Modif);
    QVERIFY(!sheethistory::canUndo(*opened->sheet));
    // The window is deleted here without close(), so it never reaches the save question.
    delete opened;
}

void TestEditingHabits::saveQuestionNamesTheDocument() {
    typeAndPress(window->Saisie(), "1");
    // With a change made, closing asks the save question, answered "NoSave"; cleanup then finds
    // the window gone and only waits.
    window->close();
    // The name passed to the question has no "[*]" placeholder.
    QCOMPARE(askedAbout, QStringLiteral("Sans Titre"));
}

// QTEST_MAIN creates a full application, which the windows and the clipboard need.
QTEST_MAIN(TestEditingHabits)
#include "tst_editing_habits.moc"
