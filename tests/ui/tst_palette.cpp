// The characteristics palette, display side: rows, headings, the parameter index each row
// keeps, the tooltip of a failing parameter, and its place kept in the preferences.
#include "CCelNum.h"
#include "CCelPt.h"
#include "CTableau.h"
#include "Preferences.h"
#include "TextTables.h"
#include "caracteristics.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace {
// Collects the text of column c row by row, so a whole column compares as one list; every row must
// hold an item in that column, because each item is used without a check.
QStringList column(const QTableWidget* list, int c) {
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, c)->text();
    return texts;
}

// The parameter each row edits, -1 for a heading.
QList<int> parameterIndices(const caracteristics* palette) {
    QList<int> indices;
    // One entry per palette row, in row order, so the result compares directly with the row layout
    // the test expects.
    for (int row = 0; row < palette->ListeCaract()->rowCount(); ++row)
        indices << palette->parameterIndexOf(row);
    return indices;
}
} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { texttables::clear(); }
    // Each test starts from default preferences, so a size stored when one test closes the palette
    // cannot change what the next test sees.
    void init() { Module1::Prefs = preferences::defaults(); }
    // Deleting a palette the test left open makes the next test's instance() call build a new one
    // instead of finding this one, with its rows and cell still set.
    void cleanup() {
        if (caracteristics* palette = caracteristics::existing())
            delete palette;
    }

    void listsAPointUnderItsHeading();
    void labelWithThreePartsShowsTwo();
    void valueCellsAndNothingLeaveItEmpty();
    void comesBackWhereItWasClosed();
    void failingParameterSaysWhyInItsTooltip();
};

// A point holding "=A1*2" in parameter 3: the palette shows one bold heading, then one row per
// parameter, so row r edits parameter r - 1 and the formula appears in row 4, while unset
// parameters show "0".
void TestPalette::listsAPointUnderItsHeading() {
    auto sheet = std::make_shared<CTableau>();
    auto point = std::make_shared<CCelPt>();
    point->SetTEXT("=A1*2", 3);
    caracteristics* palette = caracteristics::instance();
    palette->GetCell(point, sheet);
    const QTableWidget* list = palette->ListeCaract();

    QCOMPARE(list->columnCount(), 2);
    QVERIFY(list->horizontalHeader()->isHidden());
    QVERIFY(list->verticalHeader()->isHidden());
    QCOMPARE(column(list, 0),
             QStringList({"Coordonnee du centre de gravite", "Xg", "Yg", "Zg", "Rayon en pixels"}));
    QCOMPARE(column(list, 1), QStringList({"", "0", "0", "0", "=A1*2"}));
    QCOMPARE(parameterIndices(palette), QList<int>({-1, 0, 1, 2, 3}));
    QVERIFY(list->item(0, 0)->font().bold());
    QVERIFY(!list->item(1, 0)->font().bold());
    QVERIFY(!(list->item(0, 1)->flags() & Qt::ItemIsEditable)); // a heading's formula column
    QVERIFY(!(list->item(1, 0)->flags() & Qt::ItemIsEditable)); // labels
    // The palette holds the very cell and sheet it was given, compared here by pointer and not by
    // content.
    QCOMPARE(palette->myCell, std::shared_ptr<CCellule>(point));
    QCOMPARE(palette->sheet, sheet);
}

// The label of parameter 3 is split at commas: "Groupe" becomes a new bold heading at row 4 with
// index -1, "Libelle" labels the parameter's own row 5, and the third part is never shown.
void TestPalette::labelWithThreePartsShowsTwo() {
    auto point = std::make_shared<CCelPt>();
    point->Commentaire[3] = QStringLiteral("Groupe,Libelle,reste cache");
    caracteristics* palette = caracteristics::instance();
    palette->GetCell(point, nullptr);
    const QStringList labels = column(palette->ListeCaract(), 0);
    QCOMPARE(labels.mid(4), QStringList({"Groupe", "Libelle"}));
    QCOMPARE(parameterIndices(palette).mid(4), QList<int>({-1, 3}));
}

// A solid fills the palette; a plain number cell empties it but keeps the sheet; a null cell
// empties it and drops both the cell and the sheet.
void TestPalette::valueCellsAndNothingLeaveItEmpty() {
    auto sheet = std::make_shared<CTableau>();
    caracteristics* palette = caracteristics::instance();
    palette->GetCell(std::make_shared<CCelPt>(), sheet);
    QVERIFY(palette->ListeCaract()->rowCount() > 0);
    palette->GetCell(std::make_shared<CCelNum>(), sheet);
    QCOMPARE(palette->ListeCaract()->rowCount(), 0);
    QCOMPARE(palette->sheet, sheet);
    palette->GetCell(nullptr, nullptr);
    QCOMPARE(palette->ListeCaract()->rowCount(), 0);
    QVERIFY(!palette->sheet);
    QVERIFY(!palette->myCell);
}

void TestPalette::comesBackWhereItWasClosed() {
    QPointer<caracteristics> palette = caracteristics::instance();
    // The palette is already shown once instance() returns, and it is shown without taking
    // activation from the document window.
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    QVERIFY(palette->testAttribute(Qt::WA_ShowWithoutActivating));
    palette->setGeometry(500, 120, 280, 300);
    QTRY_COMPARE(palette->geometry().size(), QSize(280, 300));
    // Closing destroys the palette, which the QPointer sees by becoming null, and writes its size
    // into the preferences.
    palette->close();
    QTRY_VERIFY(!palette); // destroyed when closed
    QCOMPARE(Module1::Prefs.PrefWinCaracWidth, 280);
    QCOMPARE(Module1::Prefs.PrefWinCaracHeight, 300);

    // A new palette takes the stored size; asking again while it lives returns that same object.
    palette = caracteristics::instance();
    QCOMPARE(palette->geometry().size(), QSize(280, 300));
    QCOMPARE(caracteristics::instance(), palette.data()); // one palette at a time
}

// A point at A1 of a 10 x 10 sheet with "=2*abc" in parameter 1, Yg, which is shown in row 2 after
// the heading.
void TestPalette::failingParameterSaysWhyInItsTooltip() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(10, 10, 20, 80);
    auto point = std::make_shared<CCelPt>();
    point->SetTEXT("=2*abc", 1);
    sheet->setCell(1, 1, point);
    caracteristics* palette = caracteristics::instance();
    palette->GetCell(point, sheet);
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    QTableWidget* list = palette->ListeCaract();
    // Rows: the heading, Xg, Yg, Zg, the radius. Nothing to say before a calculation.
    QCOMPARE(palette->toolTipOfRow(2), QString());

    sheet->Calcul(); // the rows are not rebuilt: the reason is made when asked for
    const QString why = QString::fromUtf8("« abc » n'est ni un nombre ni une référence.");
    // The reason text is compared exactly, accents and guillemets included, and only the failing
    // parameter's row carries it.
    QCOMPARE(palette->toolTipOfRow(2), why);
    for (const int other : {0, 1, 3, 4})
        QCOMPARE(palette->toolTipOfRow(other), QString());

    // The same text must also come through Qt's own path: a ToolTip help event sent to the list's
    // viewport at the centre of row 2's value cell.
    QWidget* viewport = list->viewport();
    const QPoint inRow = list->visualItemRect(list->item(2, 1)).center();
    // Hiding any earlier tooltip first means the visibility checked afterwards comes from this
    // event alone.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QHelpEvent help(QEvent::ToolTip, inRow, viewport->mapToGlobal(inRow));
    QCoreApplication::sendEvent(viewport, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), why);

    // Once the formula evaluates again the reason disappears, and the same help event now leaves
    // no tooltip showing.
    point->SetTEXT("=2", 1);
    sheet->Calcul();
    QCOMPARE(palette->toolTipOfRow(2), QString());
    QCoreApplication::sendEvent(viewport, &help);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
