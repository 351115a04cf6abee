// The document window used as a person uses it: typing, moving, clicking, scrolling,
// closing with and without saving, saving and opening.
#include "Beep.h"
#include "CCelCube.h"
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "HeaderStrip.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SaveDialog.h"
#include "SheetCanvas.h"
#include "SheetWindowInTest.h"
#include "TextTables.h"
#include "caracteristics.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Widget coordinates of a cell's centre, from 1-based column and row, the sheet's cell size and
// its scroll offsets; with 80 x 20 cells and no scrolling, column 2 row 3 gives (80 + 40, 40 + 10)
// = (120, 50).
QPoint centreOf(const CTableau& sheet, std::int64_t column, std::int64_t row) {
    return QPoint(
        static_cast<int>((column - 1) * sheet.LargColonnes - sheet.Xpos + sheet.LargColonnes / 2),
        static_cast<int>((row - 1) * sheet.HautRangees - sheet.Ypos + sheet.HautRangees / 2));
}

// Types the text key by key into the field, then presses the key that commits it, Return unless
// another key is given.
void typeAndPress(QWidget* field, const QString& text, Qt::Key key = Qt::Key_Return,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClicks(field, text);
    QTest::keyClick(field, key, modifiers);
}

// Sends one wheel event at (10, 10) of the target; angleDelta is in eighths of a degree, so 120 is
// one notch and a negative y means downward.
void sendWheel(QWidget* target, QPoint angleDelta) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}
} // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typicalRoadOfAnEntry();
    void tabAndShiftTabWrapAround_data();
    void tabAndShiftTabWrapAround();
    void clickLoadsTheCell_data();
    void clickLoadsTheCell();
    void clickPastTheLastColumnChangesNothing();
    void validationSquareCommitsWithoutMoving();
    void textTooLongForTheDocumentIsRefused();
    void longStoredTextIsShownWhole();
    void wheelAndScrollBars();
    void scrollRangesFollowTheSheet();
    void closeAsksOnlyWhenModified_data();
    void closeAsksOnlyWhenModified();
    void saveShortcutRightAfterTheFirstChange();
    void saveAsThroughTheFileDialogAddsTheExtension();
    void failedSaveKeepsTheChanges();
    void saveAndOpenRoundTrip();
    void openingAnUnknownKindShowsMessage3();
    void geometryIsRememberedForTheNextWindow();

private:
    // Becomes null by itself when the window is destroyed, which the closing tests use to see
    // whether the window closed.
    QPointer<Fenetre1> window;
    QTemporaryDir folder;
    // Message codes handed to the presenter, in order; each test compares the whole list.
    QList<qint64> messages;
    int beeps = 0;
    QString askedAbout;
    // What the stubbed save question returns; reset to "NoSave" before each test.
    QString nextAnswer;
    // What the stubbed save-file chooser returns; empty stands for a cancelled dialog.
    QString nextFile;
    int questionsAsked = 0;
};

// The presenter, the beeper and both dialog hooks are replaced by lambdas that only record or
// return the fields above, so no test ever waits on a real dialog or sound.
void TestSheetWindow::initTestCase() {
    texttables::clear();
    QVERIFY(folder.isValid());
    Module1::SetMessagePresenter([this](std::int64_t code, const QString&) { messages << code; });
    SetBeeper([this] { ++beeps; });
    Fenetre1::askSaveChanges = [this](const QString& documentName) {
        ++questionsAsked;
        askedAbout = documentName;
        return nextAnswer;
    };
    Fenetre1::chooseSaveFile = [this](QWidget*, const QString&, const QString&) {
        return nextFile;
    };
}

// Counters and answers are reset here because the stubs installed once in initTestCase keep
// writing into them across every test.
void TestSheetWindow::init() {
    Module1::Prefs = preferences::defaults();
    messages.clear();
    beeps = 0;
    questionsAsked = 0;
    nextAnswer = QStringLiteral("NoSave");
    nextFile.clear();
    QVERIFY(sheetwindowintest::openInFront(window));
    // Focus starts in the entry field, as the Tab test checks that committing leaves it there.
    window->Saisie()->setFocus();
}

void TestSheetWindow::cleanup() {
    QVERIFY(sheetwindowintest::closeUnchanged(window));
}

// Three entries typed at A1: each Return commits and moves one row down, so 12 lands in A1, =A1*2
// in A2 (worth 24), "hello" in A3, and A4 becomes current.
void TestSheetWindow::typicalRoadOfAnEntry() {
    const auto& sheet = window->sheet;
    QCOMPARE(window->windowTitle(), QStringLiteral("Sans Titre[*]"));
    typeAndPress(window->Saisie(), "12");
    typeAndPress(window->Saisie(), "=A1*2");
    typeAndPress(window->Saisie(), "hello");

    QCOMPARE(sheet->cell(1, 1)->GetValNum(0), 12.0);
    QCOMPARE(sheet->cell(2, 1)->GetValNum(0), 24.0);
    QCOMPARE(sheet->cell(3, 1)->GetNom(), QStringLiteral("hello"));
    QCOMPARE(sheet->yCell, 4);
    QCOMPARE(sheet->xCell, 1);
    QVERIFY(sheet->Modif);
    QVERIFY(window->Saisie()->text().isEmpty());

    // The value is drawn at the right of A2, the frame around A4.
    const QImage image = window->Tableau()->grab().toImage();
    bool inkInA2 = false;
    for (int x = 40; x < 78; ++x)
        for (int y = 22; y < 38; ++y)
            inkInA2 = inkInA2 || qGray(image.pixel(x, y)) < 128;
    QVERIFY(inkInA2);
    QVERIFY(qGray(image.pixel(40, 61)) < 128); // top side of A4's frame, 3 pixels thick
    QVERIFY(qGray(image.pixel(40, 59)) < 128);
}

// The default sheet has 50 columns and 200 rows; moving past either end wraps to the other end and
// steps one row, so Shift-Tab on A1 reaches column 50 of row 200.
void TestSheetWindow::tabAndShiftTabWrapAround_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    QTest::newRow("Tab") << 3 << 5 << int(Qt::Key_Tab) << false << 4 << 5;
    QTest::newRow("Tab on the last column") << 50 << 5 << int(Qt::Key_Tab) << false << 1 << 6;
    QTest::newRow("Shift-Tab") << 3 << 5 << int(Qt::Key_Tab) << true << 2 << 5;
    QTest::newRow("Backtab on column A") << 1 << 5 << int(Qt::Key_Backtab) << true << 50 << 4;
    QTest::newRow("Shift-Tab on A1") << 1 << 1 << int(Qt::Key_Tab) << true << 50 << 200;
    QTest::newRow("Return on the last row") << 7 << 200 << int(Qt::Key_Return) << false << 7 << 1;
    QTest::newRow("Enter") << 7 << 9 << int(Qt::Key_Enter) << false << 7 << 10;
}

void TestSheetWindow::tabAndShiftTabWrapAround() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(bool, shift);
    const auto& sheet = window->sheet;
    sheet->xCell = column;
    sheet->yCell = row;
    // Both Qt::Key_Backtab and Shift with Key_Tab are sent, since a platform may deliver either
    // one for Shift-Tab.
    QTest::keyClick(window->Saisie(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QTEST(int(sheet->xCell), "toColumn");
    QTEST(int(sheet->yCell), "toRow");
    QVERIFY(window->Saisie()->hasFocus()); // Tab commits; it does not move the focus
}

// kindCode picks what the clicked position holds: 2 a number, 1 a text, 30 a solid, 0 nothing; a
// solid fills the palette with 12 rows instead of the entry field.
void TestSheetWindow::clickLoadsTheCell_data() {
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<bool>("fieldTakesFocus");
    QTest::addColumn<int>("paletteRows");
    QTest::newRow("number: its formula, not its value") << 2 << "=2+3" << true << 0;
    QTest::newRow("text: its name") << 1 << "Bonjour" << true << 0;
    QTest::newRow("solid: nothing, focus stays") << 30 << "" << false << 12;
    QTest::newRow("empty position") << 0 << "" << true << 0;
}

void TestSheetWindow::clickLoadsTheCell() {
    QFETCH(int, kindCode);
    QFETCH(QString, fieldText);
    QFETCH(bool, fieldTakesFocus);
    QFETCH(int, paletteRows);
    const auto& sheet = window->sheet;
    std::shared_ptr<CCellule> cell;
    if (kindCode == 2) {
        cell = std::make_shared<CCelNum>();
        cell->SetTEXT("=2+3", 0);
        cell->SetValNum(5.0, 0);
    } else if (kindCode == 1) {
        cell = std::make_shared<CCelText>();
        cell->SetNom("Bonjour");
    } else if (kindCode == 30) {
        cell = std::make_shared<CCelCube>();
    }
    // The cell goes to row 3, column 2, which is B3, the position clicked below.
    sheet->setCell(3, 2, cell);
    // Text left in the field without a commit is dropped by the click and replaced by the clicked
    // cell's content.
    window->Saisie()->setText("typed but not committed");
    window->Saisie()->clearFocus();

    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, centreOf(*sheet, 2, 3));
    QCOMPARE(sheet->xCell, 2);
    QCOMPARE(sheet->yCell, 3);
    QCOMPARE(window->Saisie()->text(), fieldText);
    QCOMPARE(window->Saisie()->hasFocus(), fieldTakesFocus);
    // When the field takes the focus, its whole text is selected so that typing replaces it.
    if (fieldTakesFocus && !fieldText.isEmpty())
        QCOMPARE(window->Saisie()->selectedText(), fieldText);
    caracteristics* palette = caracteristics::existing();
    QCOMPARE(palette ? palette->ListeCaract()->rowCount() : 0, paletteRows);
    if (paletteRows > 0)
        QCOMPARE(palette->sheet, sheet);
    QVERIFY(!sheet->Modif); // a click commits nothing
}

void TestSheetWindow::clickPastTheLastColumnChangesNothing() {
    const auto& sheet = window->sheet;
    // Three rows and two columns of 80 x 20 pixels, so the grid covers x 0-159 and y 0-59, and
    // clicks beyond either end select nothing.
    sheet->InitTableau(3, 2, 20, 80); // the grid ends at x = 160, y = 60
    sheet->notifyChanged();           // the window follows what its sheet tells it
    sheet->xCell = 2;
    sheet->yCell = 2;
    window->Saisie()->setText("kept");
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(170, 30));
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(30, 65));
    QCOMPARE(sheet->xCell, 2);
    QCOMPARE(sheet->yCell, 2);
    QCOMPARE(window->Saisie()->text(), QStringLiteral("kept"));
    // A click on a boundary pixel belongs to the cell on its right.
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(80, 0));
    QCOMPARE(sheet->xCell, 2);
    QCOMPARE(sheet->yCell, 1);
    // QTest takes the point (0, 0) for "the centre": send that press by hand.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0),
                      window->Tableau()->mapToGlobal(QPointF(0, 0)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->Tableau(), &press);
    QCOMPARE(sheet->xCell, 1);
    QCOMPARE(sheet->yCell, 1);
}

// The validation square commits like Return but keeps A1 current, and the field keeps the formula
// just committed.
void TestSheetWindow::validationSquareCommitsWithoutMoving() {
    const auto& sheet = window->sheet;
    QTest::keyClicks(window->Saisie(), "=3*4");
    QTest::mouseClick(window->Validation(), Qt::LeftButton);
    QCOMPARE(sheet->xCell, 1);
    QCOMPARE(sheet->yCell, 1);
    QCOMPARE(sheet->cell(1, 1)->GetValNum(0), 12.0);
    QCOMPARE(window->Saisie()->text(), QStringLiteral("=3*4"));
}

void TestSheetWindow::textTooLongForTheDocumentIsRefused() {
    const auto& sheet = window->sheet;
    // Refused with one beep: the field keeps the text, the current cell stays put, no cell is
    // created and the sheet stays unmodified.
    const QString tooLong(90, QChar(0x20AC)); // 90 characters, 270 bytes of UTF-8
    window->Saisie()->setText(tooLong);
    QTest::keyClick(window->Saisie(), Qt::Key_Return);
    QCOMPARE(beeps, 1);
    QCOMPARE(window->Saisie()->text(), tooLong);
    QCOMPARE(sheet->yCell, 1);
    QVERIFY(!sheet->cell(1, 1));
    QVERIFY(!sheet->Modif);
}

void TestSheetWindow::longStoredTextIsShownWhole() {
    // Stored through setCell rather than typed, a 150-character name still comes back whole into
    // the entry field when its cell is selected.
    auto text = std::make_shared<CCelText>();
    text->SetNom(QString(150, QLatin1Char('x')));
    window->sheet->setCell(1, 1, text);
    window->SelCellule(1, 1);
    QCOMPARE(window->Saisie()->text().size(), 150);
}

void TestSheetWindow::wheelAndScrollBars() {
    const auto& sheet = window->sheet;
    // Vertical wheel steps move by one row height (20), clamped at 0, and the row titles follow
    // the same offset.
    sendWheel(window->Tableau(), QPoint(0, -120)); // one notch down: one row
    QCOMPARE(sheet->Ypos, 20);
    QCOMPARE(window->ScrollBarVert()->value(), 20);
    QCOMPARE(window->TitreRangees()->scroll, 20);
    sendWheel(window->Tableau(), QPoint(0, 360)); // three up: stops at 0
    QCOMPARE(sheet->Ypos, 0);
    // A horizontal notch moves the view by a single pixel, not a column width.
    sendWheel(window->Tableau(), QPoint(-120, 0)); // one notch right: one pixel
    QCOMPARE(sheet->Xpos, 1);
    QCOMPARE(window->TitreCol()->scroll, 1);
    sendWheel(window->Tableau(), QPoint(0, -120 * 1000)); // far down: stops at the end
    QCOMPARE(sheet->Ypos, window->ScrollBarVert()->maximum());

    // Moving the scroll bar itself also updates the sheet's offset and the column titles.
    window->ScrollBarHori()->setValue(160);
    QCOMPARE(sheet->Xpos, 160);
    QCOMPARE(window->TitreCol()->scroll, 160);
}

// The horizontal range is the sheet width minus the visible canvas: with 50 columns of 80 pixels
// and a canvas w pixels wide the maximum is 4000 - w, and a page is one canvas width.
void TestSheetWindow::scrollRangesFollowTheSheet() {
    const auto& sheet = window->sheet;
    const int canvasWidth = window->Tableau()->width();
    QCOMPARE(window->ScrollBarHori()->maximum(), 50 * 80 - canvasWidth);
    QCOMPARE(window->ScrollBarHori()->pageStep(), canvasWidth);
    QCOMPARE(window->ScrollBarHori()->singleStep(), 10);

    // Widening the window by 100 widens the canvas by 100 and shortens the range by the same
    // amount.
    window->resize(window->width() + 100, window->height() + 50);
    QTRY_COMPARE(window->Tableau()->width(), canvasWidth + 100);
    QCOMPARE(window->ScrollBarHori()->maximum(), 50 * 80 - canvasWidth - 100);

    sheet->LargColonnes = 200;
    sheet->notifyChanged(); // the window follows what its sheet tells it
    QCOMPARE(window->ScrollBarHori()->maximum(), 50 * 200 - window->Tableau()->width());
    QCOMPARE(window->TitreCol()->step, 200);

    // Two 80-pixel columns are narrower than the canvas, so both ranges fall to 0.
    sheet->InitTableau(2, 2, 20, 80); // smaller than the canvas: no scrolling
    sheet->notifyChanged();           // the window follows what its sheet tells it
    QCOMPARE(window->ScrollBarHori()->maximum(), 0);
    QCOMPARE(window->ScrollBarVert()->maximum(), 0);
}

// The question is asked only for a modified sheet; "Save" without a file goes through Save As, and
// since nextFile is empty that is cancelled and the window stays open, still modified.
void TestSheetWindow::closeAsksOnlyWhenModified_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    QTest::newRow("not modified: no question") << false << "Cancel" << false << true << 0;
    QTest::newRow("NoSave closes") << true << "NoSave" << false << true << 1;
    QTest::newRow("Cancel keeps it open") << true << "Cancel" << false << false << 1;
    QTest::newRow("Save with a file saves and closes") << true << "Save" << true << true << 1;
    QTest::newRow("Save, Save As cancelled: stays open with its changes")
        << true << "Save" << false << false << 1;
}

void TestSheetWindow::closeAsksOnlyWhenModified() {
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(bool, hasFile);
    QFETCH(bool, closes);
    // Any file left by an earlier row is removed, so its existence afterwards shows whether this
    // row saved.
    const QString path = folder.filePath("close.sdx");
    QFile::remove(path);
    if (modified)
        typeAndPress(window->Saisie(), "7");
    if (hasFile)
        window->sheet->documentPath = path;
    nextAnswer = answer;
    nextFile.clear(); // Save As is cancelled
    // Copied by value, this shared_ptr keeps the sheet alive after the window is destroyed, so its
    // Modif flag can still be read.
    const auto sheet = window->sheet;

    window->close();
    // Lets events queued by the close run before the counts and the pointer are checked.
    QApplication::processEvents();
    QCOMPARE(questionsAsked, [&] {
        QFETCH(int, questions);
        return questions;
    }());
    QCOMPARE(window.isNull(), closes);
    QCOMPARE(QFile::exists(path), hasFile && answer == "Save");
    if (!closes)
        QVERIFY(sheet->Modif);
}

// With no file yet, Ctrl+S asks for one through the stub, saves there, clears Modif and takes the
// file name as the title.
void TestSheetWindow::saveShortcutRightAfterTheFirstChange() {
    const QString path = folder.filePath("shortcut.sdx");
    nextFile = path;
    QAction* save = Menu::instance().item("FichierEnregistrer");
    typeAndPress(window->Saisie(), "5");
    QTest::keyClick(window->Saisie(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(path));
    QVERIFY(!window->sheet->Modif);
    QCOMPARE(window->windowTitle(), QStringLiteral("shortcut.sdx[*]"));
    Menu::instance().updateEnabling(window);
    QVERIFY(!save->isEnabled()); // nothing left to save
}

// The real dialog is modal, so the zero-delay timer runs inside its event loop: it records the
// title and the proposed file, selects a name without extension and accepts.
void TestSheetWindow::saveAsThroughTheFileDialogAddsTheExtension() {
    // The window's own dialog: Qt's, titled like the command, proposing the title.
    const auto stub = Fenetre1::chooseSaveFile;
    Fenetre1::chooseSaveFile = savedialog::askForDocument;
    const QString typed = folder.filePath("sans_extension");
    QString seenTitle;
    QString seenSuggestion;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        seenSuggestion = dialog->selectedFiles().value(0);
        dialog->selectFile(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    typeAndPress(window->Saisie(), "1");
    QVERIFY(window->EnregistreSous());
    Fenetre1::chooseSaveFile = stub;

    QCOMPARE(seenTitle, QStringLiteral("Sauvegarder Sous..."));
    QVERIFY2(seenSuggestion.endsWith("Sans Titre.sdx"), qPrintable(seenSuggestion));
    // The extension ".sdx" is added to the typed name, both on disk and in the stored path.
    QVERIFY(QFile::exists(typed + ".sdx"));
    QCOMPARE(window->windowTitle(), QStringLiteral("sans_extension.sdx[*]"));
    QCOMPARE(window->sheet->documentPath, typed + ".sdx");
}

// A folder already named like the target file makes the save fail: message 2 is shown, the changes
// stay marked and no path is stored.
void TestSheetWindow::failedSaveKeepsTheChanges() {
    const QString folderInTheWay = folder.filePath("a_folder.sdx");
    QVERIFY(QDir().mkpath(folderInTheWay));
    typeAndPress(window->Saisie(), "9");
    nextFile = folderInTheWay;
    QVERIFY(!window->EnregistreSous());
    QCOMPARE(messages, QList<qint64>{2});
    QVERIFY(window->sheet->Modif);
    QVERIFY(window->sheet->documentPath.isEmpty());
}

void TestSheetWindow::saveAndOpenRoundTrip() {
    const QString path = folder.filePath("round.sdx");
    const auto& sheet = window->sheet;
    typeAndPress(window->Saisie(), "4");
    typeAndPress(window->Saisie(), "=A1+1");
    sheet->LargColonnes = 120;
    sheet->HautRangees = 30;
    nextFile = path;
    // A1 = 4 and A2 = A1+1, with 120 x 30 cells; with no path yet, Enregistre asks the stub, which
    // returns path.
    QVERIFY(window->Enregistre()); // no file yet: asks for one
    QCOMPARE(window->sheet->documentPath, path);

    QPointer<Fenetre1> opened = new Fenetre1;
    QVERIFY(opened->openDocument(path));
    opened->show();
    const auto& read = opened->sheet;
    QCOMPARE(opened->windowTitle(), QStringLiteral("round.sdx[*]"));
    QCOMPARE(read->xCell, 1);
    QCOMPARE(read->yCell, 1);
    // Recalculated once on opening, so it shows what it showed when saved.
    QCOMPARE(read->cell(2, 1)->GetValNum(0), 5.0);
    QVERIFY(read->cell(2, 1)->bCalcul);
    QCOMPARE(opened->TitreCol()->step, 120);
    QCOMPARE(opened->TitreRangees()->step, 30);
    // A1 is current after opening, so the field shows A1's content "4".
    QCOMPARE(opened->Saisie()->text(), QStringLiteral("4"));
    QCOMPARE(opened->ScrollBarHori()->maximum(), 50 * 120 - opened->Tableau()->width());
    QVERIFY(!read->Modif);
    opened->close();
    QTRY_VERIFY(!opened);

    // A file that cannot be opened is reported (the application then shows no window).
    QPointer<Fenetre1> missing = new Fenetre1;
    // Opening a missing file returns false and shows message 5.
    QVERIFY(!missing->openDocument(folder.filePath("none.sdx")));
    QCOMPARE(messages, QList<qint64>{5});
    delete missing;
}

// The stream writes qint32 values big-endian, Qt's default: rows 1, columns 2, row height 20 and
// column width 80, then a position of kind 99.
void TestSheetWindow::openingAnUnknownKindShowsMessage3() {
    // A 1 x 2 document whose first position holds kind 99: the reader reports it, the
    // window shows message 3 and the sheet read so far.
    const QString path = folder.filePath("unknown.sdx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << qint32(1) << qint32(2) << qint32(20) << qint32(80) << qint32(99) << qint32(0);
    file.close();

    QPointer<Fenetre1> opened = new Fenetre1;
    // Opening still succeeds: message 3 is shown and the sheet keeps the two columns read from the
    // header.
    QVERIFY(opened->openDocument(path));
    QCOMPARE(messages, QList<qint64>{3});
    QCOMPARE(opened->sheet->NbColonnes, 2);
    QCOMPARE(opened->windowTitle(), QStringLiteral("unknown.sdx[*]"));
    delete opened;
}

void TestSheetWindow::geometryIsRememberedForTheNextWindow() {
    // Closing writes the window size into the preferences, and a new window created afterwards
    // takes that size at once, before being shown.
    window->setGeometry(130, 140, 500, 450);
    QTRY_COMPARE(window->geometry().size(), QSize(500, 450));
    window->close();
    QTRY_VERIFY(!window);
    QCOMPARE(Module1::Prefs.PrefWindowWidth, 500);
    QCOMPARE(Module1::Prefs.PrefWindowHeight, 450);

    window = new Fenetre1;
    QCOMPARE(window->geometry().size(), QSize(500, 450));
}

QTEST_MAIN(TestSheetWindow)
#include "tst_sheet_window.moc"
