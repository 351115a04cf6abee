// The road of a solid through the whole program, as a person takes it: start, dismiss the
// About box, type a number, insert a cylinder, give it that number as radius in the
// palette, recalculate, open 3D views and look at them. Then the 3D views' place among the
// windows: opened from the palette, outliving their sheet window, keeping the program
// running, and closed by Quit with their place kept.
#include "CApp.h"
#include "CCellule.h"
#include "CTableau.h"
#include "DialAbout.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SheetCanvas.h"
#include "TextTables.h"
#include "ViewSurface.h"
#include "WindGraph3D.h"
#include "caracteristics.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {
template <class Window> QList<Window*> visible() {
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

void closeEverything() {
    for (Fenetre1* window : visible<Fenetre1>()) {
        window->sheet->Modif = false;
        window->close();
    }
    for (WindGraph3D* view : visible<WindGraph3D>())
        view->close();
    if (caracteristics* palette = caracteristics::existing())
        palette->close();
    QApplication::processEvents();
}

// As a menu does before it shows: enable for the front window, then choose the item.
void choose(const char* item) {
    Menu::instance().updateEnabling();
    Menu::instance().item(QString::fromLatin1(item))->trigger();
}

bool isWhite(QRgb p) {
    return qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) >= 245;
}

int drawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += isWhite(image.pixel(x, y)) ? 0 : 1;
    return drawn;
}

QString describe(QRgb p) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

// The view opened last, once it is on screen.
WindGraph3D* newestView(const QList<WindGraph3D*>& before) {
    for (WindGraph3D* view : visible<WindGraph3D>())
        if (!before.contains(view) && QTest::qWaitForWindowExposed(view))
            return view;
    return nullptr;
}

void activate(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window not active");
}
} // namespace

class TestSolidRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theRoadOfACylinder();
    void thePaletteOpensAViewOfItsSheet();
    void viewsOutliveTheirSheetWindowAndKeepTheProgramRunning();
    void quitClosesTheViewsAndKeepsTheirPlace();

private:
    Fenetre1* newDocumentWithBox();

    std::unique_ptr<CApp> application;
    QList<qint64> messages;
};

void TestSolidRoad::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    texttables::clear();
    QVERIFY(texttables::installBase());
}

void TestSolidRoad::init() {
    QFile::remove(preferences::filePath());
    application = std::make_unique<CApp>();
    Module1::SetMessagePresenter([this](std::int64_t code, const QString&) { messages << code; });
    Fenetre1::askSaveChanges = [] { return QStringLiteral("NoSave"); };
    messages.clear();
}

void TestSolidRoad::cleanup() {
    closeEverything();
    application.reset();
    QCOMPARE(messages, QList<qint64>());
}

Fenetre1* TestSolidRoad::newDocumentWithBox() {
    Fenetre1* window = application->NewDocument();
    activate(window);
    choose("CellulesNouveauCube");
    return window;
}

void TestSolidRoad::theRoadOfACylinder() {
    QTimer::singleShot(50, this, [] {
        if (auto* about = qobject_cast<DialAbout*>(QApplication::activeModalWidget()))
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(200, 200));
    });
    application->start({});
    QCOMPARE(visible<Fenetre1>().size(), 1);
    Fenetre1* window = visible<Fenetre1>().constFirst();
    activate(window);
    const std::shared_ptr<CTableau> sheet = window->sheet;

    // 5 in A1, then B1 by a click in the grid, and a cylinder there.
    QTest::keyClicks(window->Saisie(), "5");
    QTest::keyClick(window->Saisie(), Qt::Key_Return);
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(120, 10));
    QCOMPARE(sheet->xCell, std::int64_t{2});
    QCOMPARE(sheet->yCell, std::int64_t{1});
    choose("CellulesNouveauCylindre");
    const std::shared_ptr<CCellule> cylinder = sheet->cell(1, 2);
    QVERIFY(cylinder && cylinder->GetType() == kind::Cylinder);

    // Its radius becomes =A1 in the palette.
    caracteristics* palette = caracteristics::existing();
    QVERIFY(palette && palette->isVisible());
    QTableWidget* list = palette->ListeCaract();
    int radiusRow = -1;
    for (int row = 0; row < list->rowCount(); ++row)
        if (palette->parameterIndexOf(row) == 7)
            radiusRow = row;
    QCOMPARE(list->item(radiusRow, 0)->text(), QStringLiteral("Rayon"));
    list->setCurrentCell(radiusRow, 1);
    list->editItem(list->item(radiusRow, 1));
    QLineEdit* editor = nullptr;
    QTRY_VERIFY((editor = list->findChild<QLineEdit*>()) && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "=A1");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(cylinder->GetText(7), QStringLiteral("=A1"));

    // Ctrl+K, then Ctrl+G, in the sheet window.
    activate(window);
    QTest::keyClick(window->Saisie(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(cylinder->GetValNum(7), 5.0);
    QTest::keyClick(window->Saisie(), Qt::Key_G, Qt::ControlModifier);
    WindGraph3D* view = newestView({});
    QVERIFY(view);
    QCOMPARE(view->sheet, sheet);
    QCOMPARE(view->windowTitle(), QString::fromUtf8("Graphique — Sans Titre"));

    // The cylinder faces the viewer at the middle of the view, lit pale yellow.
    const QImage fiveWide = view->Surface()->grabFramebuffer();
    const QRgb middle = fiveWide.pixel(fiveWide.width() / 2, fiveWide.height() / 2);
    QVERIFY2(qBlue(middle) < 235 && qRed(middle) > 180 && qBlue(middle) < qRed(middle) - 20,
             qPrintable(describe(middle)));
    const int drawnAtFive = drawnPixels(fiveWide);
    QVERIFY2(drawnAtFive > 5000, qPrintable(QString::number(drawnAtFive)));

    // A smaller number in A1: the recalculation after Return redraws the open view.
    activate(window);
    QTest::mouseClick(window->Tableau(), Qt::LeftButton, {}, QPoint(40, 10));
    const long long framesBefore = view->Surface()->framesDrawn();
    QTest::keyClicks(window->Saisie(), "2");
    QTest::keyClick(window->Saisie(), Qt::Key_Return);
    QCOMPARE(cylinder->GetValNum(7), 2.0);
    QTRY_VERIFY(view->Surface()->framesDrawn() > framesBefore);
    const int drawnAtTwo = drawnPixels(view->Surface()->grabFramebuffer());
    QVERIFY2(drawnAtTwo < drawnAtFive * 3 / 4,
             qPrintable(QStringLiteral("%1 then %2").arg(drawnAtFive).arg(drawnAtTwo)));

    // Each use of the command opens one more window.
    activate(window);
    QTest::keyClick(window->Saisie(), Qt::Key_G, Qt::ControlModifier);
    WindGraph3D* second = newestView({view});
    QVERIFY(second);
    QCOMPARE(visible<WindGraph3D>().size(), 2);
    QCOMPARE(second->sheet, sheet);
}

void TestSolidRoad::thePaletteOpensAViewOfItsSheet() {
    Fenetre1* window = newDocumentWithBox();
    caracteristics* palette = caracteristics::existing();
    QVERIFY(palette);
    QCOMPARE(palette->sheet, window->sheet);
    activate(palette);
    QTest::keyClick(palette->ListeCaract(), Qt::Key_G, Qt::ControlModifier);
    WindGraph3D* view = newestView({});
    QVERIFY(view);
    QCOMPARE(view->sheet, window->sheet);
    QVERIFY(drawnPixels(view->Surface()->grabFramebuffer()) > 5000);

    // A palette holding no sheet offers no view.
    palette->GetCell(nullptr, nullptr);
    activate(palette);
    QTest::keyClick(palette->ListeCaract(), Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(visible<WindGraph3D>().size(), 1);
}

// Closing the sheet window leaves its views showing the sheet they hold, and they keep the
// program running: it ends when the last of them closes, the palette notwithstanding.
void TestSolidRoad::viewsOutliveTheirSheetWindowAndKeepTheProgramRunning() {
    Fenetre1* window = newDocumentWithBox();
    choose("OptionsGraphique");
    QPointer<WindGraph3D> view = newestView({});
    QVERIFY(view);
    const std::weak_ptr<CTableau> sheet = window->sheet;
    QVERIFY(view->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!caracteristics::existing()->testAttribute(Qt::WA_QuitOnClose));
    view->setGeometry(260, 140, 420, 330);
    QTRY_COMPARE(view->geometry(), QRect(260, 140, 420, 330));

    QApplication::setQuitOnLastWindowClosed(true);
    bool runningAfterSheetClosed = false;
    bool timedOut = false;
    QPointer<Fenetre1> sheetWindow = window;
    QTimer::singleShot(0, this, [&] { sheetWindow->close(); });
    QTimer::singleShot(300, this, [&] {
        runningAfterSheetClosed = true;
        if (view && !sheet.expired() && view->sheet == sheet.lock() &&
            drawnPixels(view->Surface()->grabFramebuffer()) > 5000)
            view->close();
    });
    QTimer::singleShot(5000, this, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    const int code = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
    QVERIFY(runningAfterSheetClosed);
    QVERIFY(!sheetWindow || !sheetWindow->isVisible());

    // Ending that way wrote the preferences, with the view's place.
    QApplication::processEvents();
    const Preferences written = preferences::read(preferences::filePath());
    QCOMPARE(written.PrefGraphiqueLeft, std::int64_t{260});
    QCOMPARE(written.PrefGraphiqueTop, std::int64_t{140});
    QCOMPARE(written.PrefGraphiqueWidth, std::int64_t{420});
    QCOMPARE(written.PrefGraphiqueHeight, std::int64_t{330});
}

void TestSolidRoad::quitClosesTheViewsAndKeepsTheirPlace() {
    Fenetre1* window = newDocumentWithBox();
    window->sheet->Modif = true;
    choose("OptionsGraphique");
    activate(window);
    choose("OptionsGraphique");
    QCOMPARE(visible<WindGraph3D>().size(), 2);
    QPointer<WindGraph3D> last = visible<WindGraph3D>().constLast();
    last->setGeometry(310, 220, 380, 290);
    QTRY_COMPARE(last->geometry(), QRect(310, 220, 380, 290));
    for (WindGraph3D* view : visible<WindGraph3D>())
        if (view != last)
            view->close();

    // A Cancel at the save question stops the quit before any view closes.
    Fenetre1::askSaveChanges = [] { return QStringLiteral("Cancel"); };
    QVERIFY(!application->quit());
    QVERIFY(last && last->isVisible());
    QVERIFY(!QFile::exists(preferences::filePath()));

    Fenetre1::askSaveChanges = [] { return QStringLiteral("NoSave"); };
    QVERIFY(application->quit());
    QTRY_VERIFY(!last);
    const Preferences written = preferences::read(preferences::filePath());
    QCOMPARE(written.PrefGraphiqueLeft, std::int64_t{310});
    QCOMPARE(written.PrefGraphiqueTop, std::int64_t{220});
    QCOMPARE(written.PrefGraphiqueWidth, std::int64_t{380});
    QCOMPARE(written.PrefGraphiqueHeight, std::int64_t{290});
}

QTEST_MAIN(TestSolidRoad)
#include "tst_solid_road.moc"
