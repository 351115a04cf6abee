// The document options dialog: the size fields' ranges and fallbacks with their beeps, the
// display options, Cancel, and what OK does to the window.
#include "Beep.h"
#include "CApp.h"
#include "CTableau.h"
#include "Fenetre1.h"
#include "HeaderStrip.h"
#include "Menu.h"
#include "OptionDoc.h"
#include "Preferences.h"
#include "SheetCanvas.h"
#include "TextTables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizes_data();
    void sizes();
    void okWritesEverythingAndMarksModified();
    void cancelChangesNothing();
    void dialogShowsTheWindowsValuesAndKeepsItsTab();

private:
    // QPointer becomes null if the window is destroyed elsewhere. cleanup deletes it in any case.
    QPointer<Fenetre1> window;
    int beeps = 0;
};

void TestOptions::initTestCase() {
    texttables::clear();
    // Beeps go to a counter instead of the speaker. The beeper is installed once for the whole
    // test case, and init zeroes the counter before each test.
    SetBeeper([this] { ++beeps; });
}

void TestOptions::init() {
    // Preferences are reset before each window is made, so every test starts from the same
    // defaults.
    Module1::Prefs = preferences::defaults();
    beeps = 0;
    window = new Fenetre1;
    window->show();
}

void TestOptions::cleanup() {
    // OK marks the document modified, so the flag is cleared before the window is deleted.
    window->sheet->Modif = false;
    delete window;
}

void TestOptions::sizes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("beepCount");
    // Each row gives the typed text, the accepted range minimum..maximum, and the fallback
    // returned for anything out of range or unreadable. Every fallback costs exactly one beep, and
    // an accepted value costs none.
    QTest::newRow("width 20") << "20" << 20 << 300 << 80 << 20 << 0;
    QTest::newRow("width 300") << "300" << 20 << 300 << 80 << 300 << 0;
    QTest::newRow("width 19") << "19" << 20 << 300 << 80 << 80 << 1;
    QTest::newRow("width 301") << "301" << 20 << 300 << 80 << 80 << 1;
    QTest::newRow("height 10") << "10" << 10 << 100 << 20 << 10 << 0;
    QTest::newRow("height 100") << "100" << 10 << 100 << 20 << 100 << 0;
    QTest::newRow("height 9") << "9" << 10 << 100 << 20 << 20 << 1;
    QTest::newRow("height 101") << "101" << 10 << 100 << 20 << 20 << 1;
    // Spaces are ignored wherever they are, so " 1 2 0 " reads as 120, which is inside 20..300.
    QTest::newRow("spaces around and between") << " 1 2 0 " << 20 << 300 << 80 << 120 << 0;
    QTest::newRow("decimal point") << "12.5" << 20 << 300 << 80 << 80 << 1;
    QTest::newRow("letter") << "1a0" << 20 << 300 << 80 << 80 << 1;
    QTest::newRow("sign") << "-50" << 20 << 300 << 80 << 80 << 1;
    QTest::newRow("empty") << "" << 20 << 300 << 80 << 80 << 1;
    // An overflowing number is treated like any other unreadable text: fallback 80, one beep.
    QTest::newRow("more digits than an integer holds")
        << "99999999999999999999999" << 20 << 300 << 80 << 80 << 1;
}

void TestOptions::sizes() {
    QFETCH(QString, typed);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, fallback);
    // QFETCH declares a local variable named expected. Fetching inside the lambda keeps that
    // declaration in its own scope.
    QCOMPARE(int(optionSize(typed, limits::SizeRange{minimum, maximum, fallback})), [&] {
        QFETCH(int, expected);
        return expected;
    }());
    QTEST(beeps, "beepCount");
}

void TestOptions::okWritesEverythingAndMarksModified() {
    OptionDoc& dialog = OptionDoc::instance();
    const auto& sheet = window->sheet;
    dialog.Init(window);
    dialog.tfLargColonnes()->setText("150");
    // "abc" cannot be read, so the height falls back to 20 and beeps. That is the single beep
    // counted below.
    dialog.tfHautRangees()->setText("abc"); // beep, 20
    dialog.AffContour()->setChecked(false);
    dialog.SurfRien()->setChecked(true);
    dialog.ButtonOK_Action();

    QCOMPARE(beeps, 1);
    QCOMPARE(sheet->LargColonnes, 150);
    // OK also updates the header strips, so their step follows the new width and height.
    QCOMPARE(window->TitreCol()->step, 150);
    QCOMPARE(sheet->HautRangees, 20);
    QCOMPARE(window->TitreRangees()->step, 20);
    QCOMPARE(sheet->AffContour, 0);
    QCOMPARE(sheet->AffSurface, 0);
    QCOMPARE(sheet->AffSurfGris, 0);
    QVERIFY(sheet->Modif);
    QVERIFY(!dialog.isVisible());
    // Every column is still reachable at the new width.
    QCOMPARE(window->ScrollBarHori()->maximum(), 50 * 150 - window->Tableau()->width());

    // OK with nothing changed still marks the document modified; Blanches stores 1 twice.
    sheet->Modif = false;
    // The second Init reloads the dialog from the sheet, so only the Blanches choice differs from
    // what is stored.
    dialog.Init(window);
    dialog.SurfBlanches()->setChecked(true);
    dialog.ButtonOK_Action();
    QVERIFY(sheet->Modif);
    QCOMPARE(sheet->AffSurface, 1);
    QCOMPARE(sheet->AffSurfGris, 1);
}

void TestOptions::cancelChangesNothing() {
    OptionDoc& dialog = OptionDoc::instance();
    const auto& sheet = window->sheet;
    dialog.Init(window);
    dialog.tfLargColonnes()->setText("200");
    dialog.AffContour()->setChecked(false);
    // A zero-delay timer fires only once exec() is running its loop. Escape then rejects the
    // dialog from inside it.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    dialog.exec();
    // 80 is the default column width, untouched because Cancel discarded the typed 200.
    QCOMPARE(sheet->LargColonnes, 80);
    QCOMPARE(sheet->AffContour, 1);
    QVERIFY(!sheet->Modif);
    QCOMPARE(&OptionDoc::instance(), &dialog); // hidden, not destroyed
}

void TestOptions::dialogShowsTheWindowsValuesAndKeepsItsTab() {
    OptionDoc& dialog = OptionDoc::instance();
    const auto& sheet = window->sheet;
    // The values are written straight into the sheet. The dialog can only show them if Init reads
    // them from the window it is given.
    sheet->LargColonnes = 95;
    sheet->HautRangees = 33;
    sheet->AffContour = 0;
    sheet->AffSurface = 0;
    // The tab is chosen before the dialog opens. After OK it must still be 1, so opening the
    // dialog does not reset it.
    dialog.TabPanel1()->setCurrentIndex(1);
    // Through the window's Options command, as the application wires it.
    CApp application;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    bool shownModal = false;
    // This timer runs inside the modal loop started by the menu command. It records whether the
    // dialog is the active modal widget, then presses Return.
    QTimer::singleShot(0, &dialog, [&dialog, &shownModal] {
        shownModal = QApplication::activeModalWidget() == &dialog;
        QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button
    });
    // Enabling is refreshed first, as a menu does before showing. The item then acts on the front
    // window.
    Menu::instance().updateEnabling();
    Menu::instance().item("OptionsOptions")->trigger();
    QVERIFY(shownModal);
    QCOMPARE(dialog.oFenetre.data(), window.data());
    QCOMPARE(dialog.tfLargColonnes()->text(), QStringLiteral("95"));
    QCOMPARE(dialog.tfHautRangees()->text(), QStringLiteral("33"));
    QVERIFY(!dialog.AffContour()->isChecked());
    QVERIFY(dialog.SurfRien()->isChecked());
    QCOMPARE(dialog.TabPanel1()->currentIndex(), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options Document"));
    QCOMPARE(dialog.TabPanel1()->tabText(0), QStringLiteral("Tableur"));
    QVERIFY(sheet->Modif); // Return pressed OK
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
