// The application as a whole: start-up order, documents given at start, the menu enabling
// of every kind of front window, the About box, the save-changes question and quitting.
#include "CApp.h"
#include "CCelNum.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DialAbout.h"
#include "DocumentFile.h"
#include "DocumentOperations.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SaveChanges.h"
#include "TextTables.h"
#include "caracteristics.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Only visible sheet windows count: a closed Fenetre1 that Qt still lists as a top-level widget is
// skipped, so the sizes compared in the tests match what is on screen.
QList<Fenetre1*> sheetWindows() {
    QList<Fenetre1*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Fenetre1*>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

// Runs after each test so that the next one starts with no sheet, palette or About box. Modif is
// cleared before each close so that the save-changes question never stops the closing;
// processEvents lets the closes take effect before the next test counts windows.
void closeEverything() {
    for (Fenetre1* window : sheetWindows()) {
        window->sheet->Modif = false;
        window->close();
    }
    if (caracteristics* palette = caracteristics::existing())
        palette->close();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<DialAbout*>(widget))
            widget->close();
    QApplication::processEvents();
}

// Writes a 200 x 50 document with 42 in the cell at row 2, column 1. It returns the path, or an
// empty string when saving fails, which is why callers test isEmpty.
QString savedDocument(const QString& path) {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    auto number = std::make_shared<CCelNum>();
    number->SetTEXT("42", 0);
    number->SetValNum(42.0, 0);
    sheet.setCell(2, 1, number);
    sheet.setCell(1, 1, makeCell(kind::Box)); // a solid in A1: still no palette

    return document::saveToPath(sheet, path) ? path : QString();
}
} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { closeEverything(); }

    void startShowsTheAboutBoxFirst();
    void documentsGivenAtStartOpenInTheirOwnWindows();
    void noDocumentOpensMeansANewOne();
    void damagedDocumentsOpenWithWhatTheyHold_data();
    void damagedDocumentsOpenWithWhatTheyHold();
    void enabling_data();
    void enabling();
    void aboutCommandDoesNotBlock();
    void aboutBoxShowsItsWholeTexts_data();
    void aboutBoxShowsItsWholeTexts();
    void newWindowsCascade();
    void saveChangesQuestion();
    void quitAsksEachModifiedWindowAndCancelStops();
    void exportFromTheMenu();

private:
    // Made once in initTestCase and shared by every test: each start, open or NewDocument adds
    // windows that cleanup closes again.
    std::unique_ptr<CApp> application;
    // Holds every document and export the tests write; it is removed with the fixture.
    QTemporaryDir folder;
    // The codes sent to the message presenter since the last init, in order, so a test can compare
    // the whole list.
    QList<qint64> messages;
};

void TestApplication::initTestCase() {
    // Test mode moves the standard locations, so removing the preferences file here and quit
    // writing it never touch a real user's settings; removing it starts every run from the
    // defaults.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(preferences::filePath());
    // As main() does: the version the build gives the program.
    QApplication::setApplicationVersion(QStringLiteral(KUBRANE_VERSION));
    // Without this, closing the last window in cleanup would end the application while later tests
    // still need its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    texttables::clear();
    QVERIFY(texttables::installBase());
    application = std::make_unique<CApp>();
    // Each message becomes a recorded code instead of a box, so no test blocks on a modal message.
    Module1::SetMessagePresenter([this](std::int64_t code, const QString&) { messages << code; });
}

void TestApplication::init() {
    messages.clear();
    // Resets preferences so that a window size or option one test changes does not reach the next.
    Module1::Prefs = preferences::defaults();
}

void TestApplication::startShowsTheAboutBoxFirst() {
    int windowsWhileAboutShown = -1;
    bool paletteWhileAboutShown = true;
    QString version;
    // start() shows the About box modally and returns only after it closes, so the checks run from
    // a timer inside that modal loop; the click closes the box. The captured values are compared
    // once start returns.
    QTimer::singleShot(50, this, [&] {
        auto* about = qobject_cast<DialAbout*>(QApplication::activeModalWidget());
        QVERIFY(about);
        windowsWhileAboutShown = int(sheetWindows().size());
        paletteWhileAboutShown = caracteristics::existing() != nullptr;
        version = about->LabelVersion()->text();
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos"));
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(200, 200));
    });
    application->start({});
    QCOMPARE(windowsWhileAboutShown, 0);
    QVERIFY(!paletteWhileAboutShown);
    QCOMPARE(version, QStringLiteral("2.0.3"));

    // Only after the About box has closed do the untitled sheet and the palette appear.
    const QList<Fenetre1*> windows = sheetWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Sans Titre[*]"));
    QVERIFY(caracteristics::existing());
    QVERIFY(caracteristics::existing()->isVisible());
    // The palette is a tool window that does not quit the application when it closes.
    QVERIFY(caracteristics::existing()->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!caracteristics::existing()->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(caracteristics::existing()->windowTitle(), QStringLiteral("Caracteristiques"));
}

void TestApplication::documentsGivenAtStartOpenInTheirOwnWindows() {
    const QString first = savedDocument(folder.filePath("first.sdx"));
    const QString second = savedDocument(folder.filePath("second.sdx"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // The missing path in the middle yields one message, code 5, while the other two still open in
    // windows of their own.
    application->start({first, folder.filePath("missing.sdx"), second}, false);

    const QList<Fenetre1*> windows = sheetWindows();
    QCOMPARE(windows.size(), 2);
    QStringList titles{windows[0]->windowTitle(), windows[1]->windowTitle()};
    titles.sort();
    QCOMPARE(titles, QStringList({"first.sdx[*]", "second.sdx[*]"}));
    // Both documents hold 42 in that cell, so windows[0] serves whichever file it shows.
    QCOMPARE(windows[0]->sheet->cell(2, 1)->GetValNum(0), 42.0);
    QVERIFY(!caracteristics::existing()); // opening a document does not show the palette
    QCOMPARE(messages, QList<qint64>{5});
}

void TestApplication::noDocumentOpensMeansANewOne() {
    // When no document given at start can be opened, a new untitled sheet appears instead.
    application->start({folder.filePath("missing.sdx")}, false);
    const QList<Fenetre1*> windows = sheetWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Sans Titre[*]"));
}

void TestApplication::damagedDocumentsOpenWithWhatTheyHold_data() {
    // A 120 x 30 document holding 42, 43 and 44 in A1, B1 and C1, its bytes cut or changed.
    QTest::addColumn<QByteArray>("bytes"); // "whole" stands for the saved document
    // Trace for the rows below: entrySize is 4 + 4 + 4 + 1 + 3 + 8 = 24, so a cut of 16 keeps
    // exactly the header, and 16 + 2 x 24 + 14 = 78 keeps A1 and B1 whole and 14 bytes of C1.
    QTest::addColumn<int>("cut");          // bytes kept of it; -1 for all
    // 0 means no message at all; 4 is what the cut rows report and 3 the unknown kind.
    QTest::addColumn<qint64>("message");
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("cellsKept"); // of A1, B1, C1
    const QByteArray whole("whole");
    // Each number's entry: two codes, a count, an empty name, "4x" and its value.
    const int entrySize = 4 + 4 + 4 + 1 + 3 + 8;
    // The untouched file opens silently with all three cells.
    QTest::newRow("complete") << whole << -1 << qint64(0) << true << 3;
    QTest::newRow("cut inside C1's formula")
        << whole << 16 + 2 * entrySize + 14 << qint64(4) << true << 2;
    QTest::newRow("cut right after the header") << whole << 16 << qint64(4) << true << 0;
    // A cut past the three entries loses no cell, yet is still reported with message 4.
    QTest::newRow("cut inside the trailer")
        << whole << 16 + 3 * entrySize + 3597 * 4 + 8 << qint64(4) << true << 3;
    QTest::newRow("kind 99 in B1 and nothing after it")
        << QByteArray("unknown") << -1 << qint64(3) << true << 1;
    // One byte short of the header: nothing can be read, so no window opens.
    QTest::newRow("cut inside the header") << whole << 15 << qint64(4) << false << 0;
}

void TestApplication::damagedDocumentsOpenWithWhatTheyHold() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, cut);
    QFETCH(qint64, message);
    QFETCH(bool, window);
    QFETCH(int, cellsKept);
    CTableau sheet;
    sheet.InitTableau(120, 30, 20, 80);
    for (int column = 1; column <= 3; ++column) {
        auto number = std::make_shared<CCelNum>();
        number->SetTEXT(QString::number(41 + column), 0);
        number->SetValNum(41 + column, 0);
        sheet.setCell(1, column, number);
    }
    const QString path = folder.filePath("damaged.sdx");
    QVERIFY(document::saveToPath(sheet, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (bytes == "unknown") {
        // B1's entry starts with kind 99, and the file ends there.
        QVERIFY(file.seek(16 + 4 + 4 + 4 + 1 + 3 + 8));
        QCOMPARE(file.write(QByteArray::fromHex("00000063")), 4);
        // Truncating at the current position drops everything after the new kind code.
        QVERIFY(file.resize(file.pos()));
    } else if (cut >= 0) {
        QVERIFY(file.resize(cut));
    }
    file.close();

    Fenetre1* opened = application->Event_OpenDocument(path);
    // The expected list is empty when the row's message is 0.
    QCOMPARE(messages, message ? QList<qint64>{message} : QList<qint64>());
    QCOMPARE(opened != nullptr, window);
    QCOMPARE(sheetWindows().size(), window ? 1 : 0);
    if (!opened)
        return;
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), QStringLiteral("damaged.sdx[*]"));
    const auto& read = opened->sheet;
    // The size comes from the header, so it survives every cut that keeps the header whole.
    QCOMPARE(read->NbRangees, 120);
    QCOMPARE(read->NbColonnes, 30);
    for (int column = 1; column <= 3; ++column) {
        QCOMPARE(bool(read->cell(1, column)), column <= cellsKept);
        if (column <= cellsKept)
            QCOMPARE(read->cell(1, column)->GetValNum(0), 41.0 + column);
    }
    // A document opened from a damaged file is not marked as changed.
    QVERIFY(!read->Modif);
}

void TestApplication::enabling_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QStringList>("enabled");
    const QStringList application{"FichierNouveau", "FichierOuvrir", "FileQuit",
                                  "AppleAproposdeMirelune"};
    const QStringList sheet{
        "FichierFermer",           "FichierExporter",     "CellulesNouveauPoint",
        "CellulesNouvelleLigne",   "CellulesNouveauPlan", "NouveauPlanenX",
        "NouveauPlanenY",          "NouveauPlanenZ",      "CellulesNouveauCube",
        "CellulesNouveauCylindre", "OptionsGraphique",    "OptionsCalcul",
        "OptionsOptions",          "CellulesCouper",      "CellulesCopier",
        "CellulesColler",          "CellulesEffacer",     "FichierEnregistrerSous"};
    QTest::newRow("no front window") << "none" << application;
    QTest::newRow("sheet window, not modified") << "sheet" << application + sheet;
    QTest::newRow("sheet window, modified")
        << "modified sheet" << application + sheet + QStringList{"FichierEnregistrer"};
    // With something to undo, a cell to copy and text to paste, Edition acts on the cell.
    QTest::newRow("sheet window with a step and a cell")
        << "sheet with a step"
        << application + sheet + QStringList{"FichierEnregistrer", "EditUndo",  "EditCut",
                                             "EditCopy",           "EditPaste", "EditClear"};
    QTest::newRow("palette holding a sheet")
        << "palette with sheet" << application + QStringList{"OptionsGraphique", "OptionsCalcul"};
    QTest::newRow("palette holding nothing") << "empty palette" << application;
}

// The front string picks the window in front: a sheet, modified or with an undo step and clipboard
// text, the palette with or without a sheet, or none, which leaves frontWindow null. Every menu
// item is checked, so an item missing from the expected list must be disabled.
void TestApplication::enabling() {
    QFETCH(QString, front);
    QFETCH(QStringList, enabled);
    // The clipboard is emptied so that pasting is enabled only in the row that puts text on it.
    QGuiApplication::clipboard()->clear();
    QPointer<Fenetre1> window = new Fenetre1;
    QWidget* frontWindow = nullptr;
    if (front.contains("sheet") && !front.contains("palette")) {
        window->sheet->Modif = front.startsWith("modified");
        if (front.endsWith("step")) {
            docops::setEntry(*window->sheet, QStringLiteral("12"));
            QGuiApplication::clipboard()->setText(QStringLiteral("text"));
        }
        frontWindow = window;
    } else if (front.contains("palette")) {
        caracteristics* palette = caracteristics::instance();
        palette->GetCell(nullptr, front == "palette with sheet" ? window->sheet : nullptr);
        frontWindow = palette;
    }
    Menu& menu = Menu::instance();
    menu.updateEnabling(frontWindow);
    for (const QString& name : menu.itemNames())
        QVERIFY2(menu.item(name)->isEnabled() == enabled.contains(name), qPrintable(name));
    // Modif is cleared so that deleting the window raises no save question; QPointer lets the
    // delete follow a window that has possibly already gone.
    window->sheet->Modif = false;
    delete window;
}

// Called as a command, the About box is modeless: two calls give two visible boxes and no modal
// widget.
void TestApplication::aboutCommandDoesNotBlock() {
    application->showAbout();
    application->showAbout();
    QList<DialAbout*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<DialAbout*>(widget); about && about->isVisible())
            boxes << about;
    QCOMPARE(boxes.size(), 2);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!boxes[0]->testAttribute(Qt::WA_QuitOnClose));
    QPointer<DialAbout> first = boxes[0];
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(100, 250));
    // QTRY_VERIFY waits for the deferred deletion to clear the QPointer.
    QTRY_VERIFY(!first); // a click closes it, and it goes away
}

void TestApplication::aboutBoxShowsItsWholeTexts_data() {
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small system font") << 8;
    QTest::newRow("default") << QApplication::font().pointSize();
    QTest::newRow("large system font") << 20;
}

void TestApplication::aboutBoxShowsItsWholeTexts() {
    QFETCH(int, pointSize);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(pointSize);
    // The font is set before the box is built so that it lays out with it, and restored once the
    // box is exposed so that later rows and tests keep the default. Each non-empty label must fit
    // the size it was given and lie inside the box.
    QApplication::setFont(font);
    DialAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QApplication::setFont(before);
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QString what = label->objectName() + ": " + label->text();
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(what));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(what));
        QVERIFY2(about.rect().contains(label->geometry()), qPrintable(what));
    }
}

void TestApplication::newWindowsCascade() {
    Fenetre1* first = application->NewDocument();
    QVERIFY(QTest::qWaitForWindowActive(first));
    Fenetre1* second = application->NewDocument();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    // Each new sheet sits lower and to the right of the previous one, and its corner stays on the
    // available screen.
    const QPoint step = second->geometry().topLeft() - first->geometry().topLeft();
    QVERIFY2(step.x() > 0 && step.y() > 0,
             qPrintable(QStringLiteral("%1 %2").arg(step.x()).arg(step.y())));
    const QRect screen = second->screen()->availableGeometry();
    QVERIFY(screen.contains(second->geometry().topLeft()));
}

void TestApplication::saveChangesQuestion() {
    SaveChanges& question = SaveChanges::instance();
    QCOMPARE(question.windowTitle(), QStringLiteral("Sans titre"));
    QString shownQuestion;
    // ask() runs the question modally, so the answer is given by a timer inside that loop. The
    // timer waits until the question is the active modal widget, records its text and then
    // presses. Return gives Save and Escape gives Cancel.
    const auto answerWith = [&](std::function<void()> press) {
        QTimer::singleShot(0, this, [&, press] {
            QTRY_VERIFY(QApplication::activeModalWidget() == &question);
            shownQuestion = question.findChild<QLabel*>("StaticText1")->text();
            press();
        });
        return question.ask(QStringLiteral("plan.sdx"));
    };
    QCOMPARE(answerWith([&] { QTest::keyClick(&question, Qt::Key_Return); }),
             QStringLiteral("Save"));
    QCOMPARE(answerWith([&] { QTest::keyClick(&question, Qt::Key_Escape); }),
             QStringLiteral("Cancel"));
    QCOMPARE(answerWith([&] { QTest::mouseClick(question.NoSave(), Qt::LeftButton); }),
             QStringLiteral("NoSave"));
    QCOMPARE(question.ButtonPressed, QStringLiteral("NoSave"));
    // The question names the document it is about.
    QCOMPARE(shownQuestion, QString::fromUtf8("Enregistrer les modifications de « plan.sdx » ?"));
    // instance() returns the same object after the dialog closes, so its last answer stays
    // readable.
    QCOMPARE(&SaveChanges::instance(), &question); // hidden, not destroyed
    QVERIFY(!question.isVisible());
}

void TestApplication::quitAsksEachModifiedWindowAndCancelStops() {
    QFile::remove(preferences::filePath());
    Fenetre1* first = application->NewDocument();
    Fenetre1* second = application->NewDocument();
    first->sheet->Modif = true;
    second->sheet->Modif = true;
    QPointer<Fenetre1> firstGuard = first;
    QPointer<Fenetre1> secondGuard = second;

    // The first window asked closes without saving; the second cancels, which stops quit, and quit
    // then returns false.
    QStringList answers{"NoSave", "Cancel"};
    int asked = 0;
    // The stored question function is saved so it can be put back after the test.
    const auto previous = Fenetre1::askSaveChanges;
    Fenetre1::askSaveChanges = [&](const QString&) {
        ++asked;
        return answers.takeFirst();
    };
    QVERIFY(!application->quit());
    QCOMPARE(asked, 2);
    QApplication::processEvents();
    QCOMPARE(int(!firstGuard) + int(!secondGuard), 1); // one closed, the cancelled one open
    // A cancelled quit writes no preferences.
    QVERIFY(!QFile::exists(preferences::filePath()));

    // Which window is asked first is not fixed, so the survivor is taken from whichever guard
    // still holds.
    Fenetre1* remaining = firstGuard ? firstGuard.data() : secondGuard.data();
    remaining->setGeometry(123, 134, 456, 345);
    answers = {"NoSave"};
    // With the last window answered NoSave, quit succeeds and writes the preferences, including
    // the size the window was just given.
    QVERIFY(application->quit());
    Fenetre1::askSaveChanges = previous;
    QVERIFY(QFile::exists(preferences::filePath()));
    const Preferences written = preferences::read(preferences::filePath());
    QCOMPARE(written.PrefWindowWidth, 456);
    QCOMPARE(written.PrefWindowHeight, 345);
    QVERIFY(!caracteristics::existing() || !caracteristics::existing()->isVisible());
}

void TestApplication::exportFromTheMenu() {
    Fenetre1* window = application->NewDocument();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(docops::insertSolid(*window->sheet, kind::Box) == docops::Outcome::Done);
    window->sheet->Modif = false;
    QString suggested;
    QString chosen = folder.filePath("values.CSV");
    const auto previous = CApp::chooseExportFile;
    // Replaces the file dialog: the suggested name is recorded and the path in chosen returned, so
    // the same function serves both exports below.
    CApp::chooseExportFile = [&](QWidget*, const QString& suggestion) {
        suggested = suggestion;
        return chosen;
    };
    // Enabling is recomputed so the export item reflects the new box.
    Menu::instance().updateEnabling();
    QAction* exportItem = Menu::instance().item(QStringLiteral("FichierExporter"));
    QVERIFY(exportItem->isEnabled());
    // Ctrl+E is the field's end-of-line key on Linux: the menu takes it over.
    QTest::keyClick(window->Saisie(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(suggested.endsWith("Sans Titre.stl"));
    QFile written(chosen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The single box gives this line, ended by CR LF.
    QCOMPARE(written.readAll(), QByteArray("box\r\n"));
    QVERIFY(!window->sheet->Modif); // exporting is not a change
    QCOMPARE(messages, QList<qint64>());

    // A place that cannot be written: message 2, and no file.
    chosen = folder.filePath("missing/values.csv");
    Menu::instance().updateEnabling();
    // Triggered directly this time, with the path now inside a missing folder.
    exportItem->trigger();
    CApp::chooseExportFile = previous;
    QCOMPARE(messages, QList<qint64>{2});
    QVERIFY(!QFile::exists(chosen));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
