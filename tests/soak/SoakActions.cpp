// The soak's user actions and the table they are drawn from.
#include "CCellule.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellEntry.h"
#include "CellKinds.h"
#include "DocumentFile.h"
#include "DocumentOperations.h"
#include "EntryField.h"
#include "Fenetre1.h"
#include "OptionDoc.h"
#include "SheetCanvas.h"
#include "SheetComparison.h"
#include "SheetLimits.h"
#include "ShortText.h"
#include "Soak.h"
#include "ViewSurface.h"
#include "WindGraph3D.h"
#include "caracteristics.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <tuple>

namespace {

// ---- What a check expects ----

// What undo and redo must give back whatever recalculations came between: every
// position's kind, name and formulas, and the options.
QStringList contentOf(const CTableau& sheet) {
    // The options line comes first, then one line per occupied position, with rows and columns
    // from 1. An empty position gives no line, so comparing two lists also compares which
    // positions are filled.
    QStringList lines;
    lines << QStringLiteral("options %1 %2 %3 %4 %5")
                 .arg(sheet.LargColonnes)
                 .arg(sheet.HautRangees)
                 .arg(sheet.AffContour)
                 .arg(sheet.AffSurface)
                 .arg(sheet.AffSurfGris);
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row)
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column)
            if (const auto cell = sheet.cell(row, column))
                // One arg() with every text: a user's text holding "%2" must not be
                // taken for a place of the next one.
                lines << QStringLiteral("%1,%2 %3 [%4] [%5]")
                             .arg(QString::number(row), QString::number(column),
                                  QString::number(cell->GetType()), cell->GetNom(),
                                  cell->Text.join(QLatin1Char('|')));
    return lines;
}

// What reading the file gives back of a sheet: everything the file stores compared bit for
// bit, except the grey faces option, which the reader always sets back to 1.
QString differenceFromFile(CTableau& sheet, const CTableau& read) {
    // The grey option is set to 1 only for the comparison and then restored, which is why the
    // sheet is taken by non-const reference.
    const std::int64_t grey = sheet.AffSurfGris;
    sheet.AffSurfGris = 1;
    const QString difference = sheetcomparison::documentDifference(sheet, read);
    sheet.AffSurfGris = grey;
    return difference;
}

// "nothing" stands for an empty position in every fault message.
QString describe(const std::shared_ptr<CCellule>& cell) {
    if (!cell)
        return QStringLiteral("nothing");
    return QStringLiteral("kind %1 \"%2\" \"%3\"")
        .arg(cell->GetType())
        .arg(cell->GetNom(), cell->GetText(0));
}

// What the entry field shows for a cell: a number's formula, a text's name, else nothing.
QString fieldTextOf(const std::shared_ptr<CCellule>& cell) {
    if (!cell)
        return QString();
    if (cell->GetType() == kind::Number)
        return cell->GetText(0);
    if (cell->GetType() == kind::Text)
        return cell->GetNom();
    return QString();
}

// ---- Typing in the entry field ----

// Cuts a text to what a field of that length takes, never between the halves of a
// character outside the BMP.
QString fitField(const QString& text, int length) {
    // For example, with a length of 5 and "abcd" followed by one surrogate pair (six code units),
    // text[4] is the high surrogate, so the end moves back to 4 and the result is "abcd".
    if (text.size() <= length)
        return text;
    qsizetype end = length;
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end);
}

// The expectation uses what the field really holds after typing, since its maximum length or the
// widget may have changed the text. Row, column and the previous cell are read before the commit
// key, which may move the current cell.
void typeEntry(Soak& soak, const QString& wanted) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    CTableau& sheet = *window->sheet;
    EntryField* field = window->Saisie();
    soak.press(field, Qt::Key_A, Qt::ControlModifier); // replaces what the field shows
    soak.typeText(field, fitField(wanted, field->maxLength()));
    const QString typed = field->text();
    const std::int64_t row = sheet.yCell;
    const std::int64_t column = sheet.xCell;
    const std::shared_ptr<CCellule> before = sheet.cell(row, column);

    // Commit ways: Return 35%, keypad Enter 10%, Tab 25%, Shift+Tab 15%, and a click on the
    // validation button 15%.
    const int way = soak.below(100);
    if (way < 35)
        soak.press(field, Qt::Key_Return);
    else if (way < 45)
        soak.press(field, Qt::Key_Enter);
    else if (way < 70)
        soak.press(field, Qt::Key_Tab);
    else if (way < 85)
        soak.press(field, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(window->Validation(), Qt::LeftButton);

    // What the cell holds now, from the rule of cell entry.
    const std::shared_ptr<CCellule> after = sheet.cell(row, column);
    QString expected;
    bool right = true;
    // The cases are tried in order, so the first rule that applies decides: for example, "12"
    // typed over a solid expects a number, because numeric entry is tested before renaming a
    // solid, and a text that does not fit must leave both the cell and the current position as
    // they were.
    if (!shorttext::fits(typed)) {
        expected = QStringLiteral("the cell as it was");
        right = after == before && sheet.yCell == row && sheet.xCell == column;
    } else if (isNumericEntry(typed)) {
        expected = QStringLiteral("a number");
        right = after && after->GetType() == kind::Number && after->GetText(0) == typed;
    } else if (before && kind::isSolid(before->GetType())) {
        expected = QStringLiteral("the solid renamed");
        right = after == before && after->GetNom() == typed;
    } else if (typed.isEmpty() && before) {
        expected = QStringLiteral("nothing");
        right = !after;
    } else {
        expected = QStringLiteral("a text");
        right = after && after->GetType() == kind::Text && after->GetNom() == typed;
    }
    if (!right)
        soak.fault(QStringLiteral("typed \"%1\" in row %2 column %3 over %4: %5 instead of %6")
                       .arg(typed, QString::number(row), QString::number(column), describe(before),
                            describe(after), expected));
}

// ---- Clicks and moves ----

void clickCell(Soak& soak) {
    // cellAt predicts the cell under the random point before the click. A click off every cell
    // must leave the current cell unchanged; a click on a cell must make it current and show its
    // text in the entry field.
    Fenetre1* window = soak.document();
    if (!window)
        return;
    CTableau& sheet = *window->sheet;
    SheetCanvas* canvas = window->Tableau();
    // (0, 0) would be taken for the centre of the canvas.
    const QPoint at(1 + soak.below(canvas->width() - 1), 1 + soak.below(canvas->height() - 1));
    std::int64_t column = 0, row = 0;
    const bool inside = canvas->cellAt(at, column, row);
    const std::int64_t wasColumn = sheet.xCell, wasRow = sheet.yCell;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    if (!inside) {
        if (sheet.xCell != wasColumn || sheet.yCell != wasRow)
            soak.fault(QStringLiteral("a click outside the sheet moved the current cell"));
        return;
    }
    if (sheet.xCell != column || sheet.yCell != row)
        soak.fault(QStringLiteral("a click on row %1 column %2 made row %3 column %4 current")
                       .arg(row)
                       .arg(column)
                       .arg(sheet.yCell)
                       .arg(sheet.xCell));
    else if (window->Saisie()->text() != fieldTextOf(sheet.cell(row, column)))
        soak.fault(QStringLiteral("the field shows \"%1\" for %2")
                       .arg(window->Saisie()->text(), describe(sheet.cell(row, column))));
}

// The wheel is sent at the widget's centre with an angle delta only, no pixel delta, not inverted.
void sendWheel(QWidget* target, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// One time in three the wheel is used, otherwise a click on the vertical or the horizontal scroll
// bar. Wheel steps run from -3 to 3 and are worth 40 or 120 each; for example, -2 with 120 gives a
// vertical delta of -240. Either way the sheet's scroll position must end equal to the bars'.
void scroll(Soak& soak) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    const int way = soak.below(3);
    if (way == 0) {
        const int notches = soak.below(7) - 3;
        const int step = soak.chance(20) ? 40 : 120; // a touchpad's fractions, or notches
        const QPoint delta =
            soak.chance(70) ? QPoint(0, notches * step) : QPoint(notches * step, 0);
        sendWheel(window->Tableau(), delta, Qt::NoModifier);
    } else {
        QScrollBar* bar = way == 1 ? window->ScrollBarVert() : window->ScrollBarHori();
        const QPoint at(1 + soak.below(std::max(bar->width() - 1, 1)),
                        1 + soak.below(std::max(bar->height() - 1, 1)));
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    }
    const CTableau& sheet = *window->sheet;
    if (sheet.Xpos != window->ScrollBarHori()->value() ||
        sheet.Ypos != window->ScrollBarVert()->value())
        soak.fault(QStringLiteral("the scroll position is not the scroll bars'"));
}

// ---- Cells from the menu ----

void insertSolid(Soak& soak) {
    // Only kinds that have an insert command are drawn; the command must be enabled, and the
    // current cell must then be of the chosen kind.
    Fenetre1* window = soak.document();
    if (!window)
        return;
    QList<const CellKind*> solids;
    for (const CellKind& entry : cellKinds()) {
        if (entry.insertCommand)
            solids << &entry;
    }
    const CellKind* chosen = soak.pick(solids);
    if (!soak.choose(*chosen->insertCommand)) {
        soak.fault(QStringLiteral("the command inserting kind %1 is disabled").arg(chosen->code));
        return;
    }
    const auto cell = window->sheet->currentCell();
    if (!cell || cell->GetType() != chosen->code)
        soak.fault(
            QStringLiteral("inserting kind %1 left %2").arg(chosen->code).arg(describe(cell)));
}

// The foreign text is put on the clipboard before the command. The clipboard is read again before
// the command runs, because copy and cut replace it and paste is judged from what it held before.
void clipboardCommand(Soak& soak, Command command, bool foreignText) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    CTableau& sheet = *window->sheet;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (foreignText)
        clipboard->setText(soak.clipboardText());
    const std::shared_ptr<CCellule> before = sheet.currentCell();
    const QString clipboardBefore = clipboard->text();
    if (!soak.choose(command)) {
        soak.fault(QStringLiteral("a command of the Cellules menu is disabled"));
        return;
    }
    const std::shared_ptr<CCellule> after = sheet.currentCell();
    switch (command) {
    case Command::CellulesCopier:
        // Copy must leave the cell in place and put the cell's clipboard text on the clipboard.
        if (after != before || (before && clipboard->text() != cellclipboard::textOf(*before)))
            soak.fault(QStringLiteral("copying %1 put \"%2\" on the clipboard")
                           .arg(describe(before), clipboard->text()));
        break;
    case Command::CellulesCouper:
        if (after || (before && clipboard->text() != cellclipboard::textOf(*before)))
            soak.fault(QStringLiteral("cutting %1 left %2").arg(describe(before), describe(after)));
        break;
    case Command::CellulesEffacer:
        if (after)
            soak.fault(QStringLiteral("clearing left %1").arg(describe(after)));
        break;
    case Command::CellulesColler: {
        // cellclipboard::cellFrom predicts the paste: a text that is too long leaves the cell as
        // it was; one that makes a cell must give a cell with the same texts; otherwise the
        // position must end empty.
        const cellclipboard::Pasted expected = cellclipboard::cellFrom(clipboardBefore);
        const bool right =
            expected.outcome == cellclipboard::PasteOutcome::TooLong ? after == before
            : expected.cell ? after && sheetcomparison::sameTexts(*after, *expected.cell)
                            : !after;
        if (!right)
            soak.fault(
                QStringLiteral("pasting \"%1\" left %2").arg(clipboardBefore, describe(after)));
        break;
    }
    default:
        break;
    }
}

// ---- The palette ----

caracteristics* paletteWithRows() {
    caracteristics* palette = caracteristics::existing();
    if (!palette || !palette->isVisible() || !palette->myCell || !palette->sheet ||
        palette->ListeCaract()->rowCount() == 0)
        return nullptr;
    return palette;
}

// Only rows that map to a parameter index are edited. The solid is held through its own pointer,
// so its text can still be read after a click elsewhere changes the palette's cell.
void editParameter(Soak& soak) {
    caracteristics* palette = paletteWithRows();
    if (!palette)
        return;
    QTableWidget* list = palette->ListeCaract();
    QList<int> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (palette->parameterIndexOf(row) >= 0)
            rows << row;
    }
    if (rows.isEmpty())
        return;
    const int row = soak.pick(rows);
    const int index = palette->parameterIndexOf(row);
    const std::shared_ptr<CCellule> solid = palette->myCell;
    const std::shared_ptr<CTableau> sheet = palette->sheet;
    const QString stored = solid->GetText(index);
    QTableWidgetItem* item = list->item(row, 1);
    list->scrollToItem(item);
    // A double click: QTest's own sends the second press only.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    // The last visible line edit inside the viewport is taken as the editor.
    for (QLineEdit* candidate : list->viewport()->findChildren<QLineEdit*>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    if (!editor) {
        soak.fault(QStringLiteral("a double click on parameter %1 opened no editor").arg(index));
        return;
    }
    soak.press(editor, Qt::Key_A, Qt::ControlModifier);
    const int what = soak.below(100);
    // Text typed: a formula 45%, a number 35%, junk 20%, which is up to 300 characters three times
    // in ten and up to 60 otherwise.
    soak.typeText(editor, what < 45   ? soak.formulaText()
                          : what < 80 ? soak.numberText()
                                      : soak.junkText(soak.chance(30) ? 300 : 60));
    const QString typed = editor->text();

    // Endings: Return 40%, Tab 20%, Shift+Tab 10%, Escape 15%, which discards, and a click on a
    // sheet cell 15%, which counts as committing.
    const int way = soak.below(100);
    bool committed = true;
    if (way < 40) {
        soak.press(editor, Qt::Key_Return);
    } else if (way < 60) {
        soak.press(editor, Qt::Key_Tab);
    } else if (way < 70) {
        soak.press(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (way < 85) {
        soak.press(editor, Qt::Key_Escape);
        committed = false;
    } else {
        // Another cell of the sheet chosen while the parameter is being edited.
        Fenetre1* window = soak.document();
        if (!window)
            return;
        SheetCanvas* canvas = window->Tableau();
        QPoint at;
        std::int64_t column = 0, row = 0;
        // The point is drawn again until it lands on a cell, which requires the canvas to show at
        // least one cell.
        do {
            at = QPoint(1 + soak.below(canvas->width() - 1), 1 + soak.below(canvas->height() - 1));
        } while (!canvas->cellAt(at, column, row));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    }
    QCoreApplication::processEvents(); // the next row's editor opens once this one is gone

    const QString now = solid->GetText(index);
    // The parameter must hold the typed text only when it was committed and fits; otherwise it
    // must still hold the stored text.
    const QString expected = committed && shorttext::fits(typed) ? typed : stored;
    if (now != expected)
        soak.fault(QStringLiteral("parameter %1 holds \"%2\" after \"%3\" was typed over \"%4\"")
                       .arg(index)
                       .arg(now, typed, stored));
}

// ---- The options dialog ----

// A size typed in the options, and what the document should get from it.
QString typedSize(Soak& soak, const limits::SizeRange& range, std::int64_t& expected) {
    // Seven times in ten a value inside the range is typed and expected; for a range of 10 to 50,
    // below(41) gives 0 to 40, so 10 to 50. Otherwise one of the listed entries is typed and the
    // range's fallback is expected.
    if (soak.chance(70)) {
        expected = range.minimum + soak.below(int(range.maximum - range.minimum + 1));
        return QString::number(expected);
    }
    expected = range.fallback;
    return soak.pick(QStringList{"", "abc", "0", "-5", "99999", "12x", "1e2", "3.5",
                                 QString::number(range.maximum + 1)});
}

void options(Soak& soak) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    CTableau& sheet = *window->sheet;
    const docops::DocumentOptions before = docops::optionsOf(sheet);
    docops::DocumentOptions expected = before;
    bool accepted = false;
    // The plan refers to locals of this function; the result is checked as soon as choose returns,
    // which expects the dialog to have been answered by the plan and closed by then.
    soak.optionsPlan = [&](OptionDoc& dialog) {
        QTabBar* tabs = dialog.TabPanel1()->tabBar();
        // The first tab holds the two size fields; the second holds the display options.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        for (const auto& [field, range, value] :
             {std::tuple(dialog.tfLargColonnes(), limits::ColumnWidth, &expected.largColonnes),
              std::tuple(dialog.tfHautRangees(), limits::RowHeight, &expected.hautRangees)}) {
            // Ctrl+A then Backspace empties the field, and typedSize writes into expected what
            // that field should give.
            soak.press(field, Qt::Key_A, Qt::ControlModifier);
            soak.press(field, Qt::Key_Backspace);
            soak.typeText(field, typedSize(soak, range, *value));
        }
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        if (soak.chance(50))
            QTest::mouseClick(dialog.AffContour(), Qt::LeftButton);
        if (soak.chance(50))
            QTest::mouseClick(soak.chance(50) ? dialog.SurfRien() : dialog.SurfBlanches(),
                              Qt::LeftButton);
        // The expected display options are read from the controls after the random clicks, so they
        // follow whatever the clicks did; the grey option is expected to follow the surface
        // option.
        expected.affContour = dialog.AffContour()->isChecked() ? 1 : 0;
        expected.affSurface = dialog.SurfRien()->isChecked() ? 0 : 1;
        expected.affSurfGris = expected.affSurface;
        // OK 60%, the cancel button 20%, Escape 20%; only OK should change the document.
        const int way = soak.below(100);
        if (way < 60) {
            accepted = true;
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                              Qt::LeftButton);
        } else if (way < 80) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonAnnuler")),
                              Qt::LeftButton);
        } else {
            soak.press(&dialog, Qt::Key_Escape);
        }
    };
    if (!soak.choose(Command::OptionsOptions)) {
        soak.optionsPlan = nullptr;
        soak.fault(QStringLiteral("the options command is disabled"));
        return;
    }
    const docops::DocumentOptions now = docops::optionsOf(sheet);
    const docops::DocumentOptions& wanted = accepted ? expected : before;
    if (now.largColonnes != wanted.largColonnes || now.hautRangees != wanted.hautRangees ||
        now.affContour != wanted.affContour || now.affSurface != wanted.affSurface ||
        now.affSurfGris != wanted.affSurfGris)
        soak.fault(QStringLiteral("the options dialog (%1) left %2 x %3, %4 %5 %6 instead of "
                                  "%7 x %8, %9 %10 %11")
                       .arg(accepted ? "OK" : "cancelled")
                       .arg(now.largColonnes)
                       .arg(now.hautRangees)
                       .arg(now.affContour)
                       .arg(now.affSurface)
                       .arg(now.affSurfGris)
                       .arg(wanted.largColonnes)
                       .arg(wanted.hautRangees)
                       .arg(wanted.affContour)
                       .arg(wanted.affSurface)
                       .arg(wanted.affSurfGris));
}

// ---- 3D views ----

constexpr int mostViews = 2;

// Ctrl+G is sent through the entry field. The new view is the one not in the earlier list; it must
// show this document's sheet, be exposed, and draw at least one frame.
void openView(Soak& soak) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    const QList<WindGraph3D*> before = soak.views();
    soak.press(window->Saisie(), Qt::Key_G, Qt::ControlModifier);
    WindGraph3D* opened = nullptr;
    for (WindGraph3D* view : soak.views()) {
        if (!before.contains(view))
            opened = view;
    }
    if (!opened || opened->sheet != window->sheet) {
        soak.fault(QStringLiteral("Ctrl+G opened no 3D view of the document"));
        return;
    }
    // It comes in front once it is mapped: the next action's window must not be taken over.
    soak.makeActive(opened);
    if (!QTest::qWaitForWindowExposed(opened, 20000) ||
        !soak.waitFor([opened] { return opened->Surface()->framesDrawn() > 0; }))
        soak.fault(QStringLiteral("a new 3D view drew nothing"));
}

// The frame count is read first, so any redraw can be detected. Half the time a view button is
// clicked, 30% a drag of 1 to 4 moves of up to 30 pixels each way, and 20% a wheel turn of -2 to 2
// notches, three times in ten with Alt.
void turnView(Soak& soak) {
    const QList<WindGraph3D*> views = soak.views();
    if (views.isEmpty())
        return;
    WindGraph3D* view = soak.pick(views);
    const long long frames = view->Surface()->framesDrawn();
    const int way = soak.below(100);
    if (way < 50) {
        static const QStringList buttons{"rotYplus",  "loupeplus", "rotYmoins", "loupemoins",
                                         "RotXmoins", "rotXplus",  "haut",      "gauche",
                                         "droite",    "bas"};
        QTest::mouseClick(view->button(soak.pick(buttons)), Qt::LeftButton);
    } else if (way < 80) {
        ViewSurface* surface = view->Surface();
        QPoint at(soak.below(surface->width()), soak.below(surface->height()));
        // Press, moves and release are sent straight to the surface, with the left button held
        // through the moves.
        QMouseEvent down(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &down);
        for (int move = 1 + soak.below(4); move > 0; --move) {
            at += QPoint(soak.below(61) - 30, soak.below(61) - 30);
            QMouseEvent drag(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &drag);
        }
        QMouseEvent up(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &up);
    } else {
        const int notches = soak.below(5) - 2;
        sendWheel(view->Surface(),
                  soak.chance(70) ? QPoint(0, notches * 120) : QPoint(notches * 120, 0),
                  soak.chance(30) ? Qt::AltModifier : Qt::NoModifier);
        if (notches == 0)
            return; // nothing to draw again
    }
    if (!soak.waitFor([view, frames] { return view->Surface()->framesDrawn() > frames; }))
        soak.fault(QStringLiteral("a turned 3D view did not draw again"));
}

// Ctrl+W needs the view in front, so that way returns quietly when it cannot be made active. The
// QPointer turns null once the view is deleted.
void closeView(Soak& soak) {
    const QList<WindGraph3D*> views = soak.views();
    if (views.isEmpty())
        return;
    QPointer<WindGraph3D> view = soak.pick(views);
    if (soak.chance(50)) {
        if (!soak.makeActive(view))
            return;
        soak.press(view, Qt::Key_W, Qt::ControlModifier);
    } else {
        view->close(); // the window's close button
    }
    if (!soak.waitFor([view] { return view.isNull(); }))
        soak.fault(QStringLiteral("a closed 3D view stayed"));
}

// ---- Documents ----

constexpr int mostDocuments = 3;

// The window that was not there before Ctrl+N becomes the current document and is brought in
// front.
void newDocument(Soak& soak) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    const QList<Fenetre1*> before = soak.sheetWindows();
    soak.press(window->Saisie(), Qt::Key_N, Qt::ControlModifier);
    for (Fenetre1* opened : soak.sheetWindows()) {
        if (!before.contains(opened)) {
            soak.setDocument(opened);
            soak.makeActive(opened);
            return;
        }
    }
    soak.fault(QStringLiteral("Ctrl+N opened no window"));
}

// The window should close unless it had changes and the question was cancelled. The answer goes
// back to not saving afterwards, so later dialogs are not answered with it.
void closeDocument(Soak& soak) {
    Fenetre1* window = soak.document();
    if (!window)
        return;
    QPointer<Fenetre1> closing = window;
    const bool modified = window->sheet->Modif;
    soak.saveChangesAnswer = soak.pick(QStringList{"Save", "NoSave", "Cancel"});
    soak.press(window->Saisie(), Qt::Key_W, Qt::ControlModifier);
    const bool closes = !modified || soak.saveChangesAnswer != QLatin1String("Cancel");
    if (closes && !soak.waitFor([closing] { return closing.isNull(); }))
        soak.fault(QStringLiteral("a window stayed after Ctrl+W (%1)").arg(soak.saveChangesAnswer));
    if (!closes && (closing.isNull() || !closing->isVisible()))
        soak.fault(QStringLiteral("a window closed when its question was cancelled"));
    soak.saveChangesAnswer = QStringLiteral("NoSave");
}

// Drawn only when more than one document is open; document() then brings the chosen one in front.
void switchDocument(Soak& soak) {
    soak.setDocument(soak.pick(soak.sheetWindows()));
    soak.document();
}

// A change for the save to store: a save of an unchanged document is not offered.
void changeSomething(Soak& soak) {
    typeEntry(soak, soak.chance(50) ? soak.numberText() : soak.plainText());
}

} // namespace

// Saved means no longer modified, given a path, and titled with the file name followed by the
// "[*]" placeholder, for example "document 3.sdx[*]". The reopened file is then read a second time
// directly into a separate sheet and compared with the saved sheet, so the check does not depend
// on the window's recalculation.
void Soak::saveAndReopen(bool saveAs) {
    Fenetre1* window = document();
    if (!window)
        return;
    if (!window->sheet->Modif)
        changeSomething(*this);
    // Typing the change may have raised a fault; otherwise the window is fetched and brought in
    // front again.
    if (faulty() || !(window = document()))
        return;
    const std::shared_ptr<CTableau> sheet = window->sheet;
    if (saveAs) {
        if (!choose(Command::FichierEnregistrerSous)) {
            fault(QStringLiteral("Save As is disabled on a changed document"));
            return;
        }
    } else {
        press(window->Saisie(), Qt::Key_S, Qt::ControlModifier);
    }
    if (sheet->Modif || sheet->documentPath.isEmpty() ||
        window->windowTitle() != QFileInfo(sheet->documentPath).fileName() + "[*]") {
        fault(QStringLiteral("the document was not saved"));
        return;
    }

    // Keys reach only the window in front. The save dialog that just closed hands the
    // activation back to the window later, as the desktop gets round to it: a Ctrl+O sent
    // before that would reach no window, which no user can do.
    if (!makeActive(window))
        return;
    const QList<Fenetre1*> before = sheetWindows();
    // respondToModal hands this path to the next open dialog and then clears it.
    pathToOpen = sheet->documentPath;
    const int answeredBefore = openDialogsAnswered;
    lastOpenDialogResult = -1;
    // The window in front before Ctrl+O is recorded only for the fault message.
    const QWidget* activeBefore = QApplication::activeWindow();
    const QString inFront = activeBefore
                                ? QString::fromLatin1(activeBefore->metaObject()->className()) +
                                      " \"" + activeBefore->windowTitle() + '"'
                                : QStringLiteral("none");
    press(window->Saisie(), Qt::Key_O, Qt::ControlModifier);
    Fenetre1* opened = nullptr;
    for (Fenetre1* candidate : sheetWindows()) {
        if (!before.contains(candidate))
            opened = candidate;
    }
    if (!opened) {
        fault(QStringLiteral("Ctrl+O opened no window for %1 (open dialogs answered: %2, its "
                             "result: %3, in front before: %4, path left to open: \"%5\")")
                  .arg(sheet->documentPath, QString::number(openDialogsAnswered - answeredBefore),
                       QString::number(lastOpenDialogResult), inFront, pathToOpen));
        pathToOpen.clear();
        return;
    }
    makeActive(opened);
    // The file itself against the sheet: the window opened recalculates what it read.
    CTableau read;
    if (document::openFromPath(read, sheet->documentPath) != document::ReadResult::Complete) {
        fault(QStringLiteral("the file saved does not read back whole"));
        return;
    }
    const QString difference = differenceFromFile(*sheet, read);
    if (!difference.isEmpty())
        fault(QStringLiteral("the document read back differs from the sheet saved: ") + difference);
    // The window opened from the file must start unmodified and carry the same path.
    if (opened->sheet->Modif || opened->sheet->documentPath != sheet->documentPath)
        fault(QStringLiteral("the document opened again is not its file's"));

    // Work goes on in one of the two windows; the other one closes.
    QPointer<Fenetre1> closing = chance(50) ? opened : window;
    // The window that stays becomes the current document before the other closes, so the next
    // action works on it.
    setDocument(closing == opened ? window : opened);
    if (!makeActive(closing))
        return;
    press(closing->Saisie(), Qt::Key_W, Qt::ControlModifier);
    if (!waitFor([closing] { return closing.isNull(); }))
        fault(QStringLiteral("a saved document's window stayed after Ctrl+W"));
}

// The table is a function-local static built once, so the pointers Soak keeps into it stay valid.
// With views off and every action possible, the weights add up to 100; "click a cell", for
// example, is drawn 12 times in 100.
const std::vector<SoakAction>& soakActions() {
    const auto palette = [](Soak&) { return paletteWithRows() != nullptr; };
    const auto viewsOpen = [](Soak& soak) { return !soak.views().isEmpty(); };
    static const std::vector<SoakAction> table = {
        {"type a number", 10, false, {}, [](Soak& s) { typeEntry(s, s.numberText()); }},
        {"type a formula", 10, false, {}, [](Soak& s) { typeEntry(s, s.formulaText()); }},
        {"type a text", 6, false, {}, [](Soak& s) { typeEntry(s, s.plainText()); }},
        {"type junk", 5, false, {}, [](Soak& s) { typeEntry(s, s.junkText(120)); }},
        {"click a cell", 12, false, {}, clickCell},
        {"scroll", 4, false, {}, scroll},
        {"insert a solid", 8, false, {}, insertSolid},
        {"edit a parameter in the palette", 10, false, palette, editParameter},
        {"close the palette", 1, false, palette,
         [](Soak&) { caracteristics::existing()->close(); }},
        {"copy",
         3,
         false,
         {},
         [](Soak& s) { clipboardCommand(s, Command::CellulesCopier, false); }},
        {"cut", 2, false, {}, [](Soak& s) { clipboardCommand(s, Command::CellulesCouper, false); }},
        {"paste",
         4,
         false,
         {},
         [](Soak& s) { clipboardCommand(s, Command::CellulesColler, false); }},
        {"paste another program's text",
         2,
         false,
         {},
         [](Soak& s) { clipboardCommand(s, Command::CellulesColler, true); }},
        {"clear",
         2,
         false,
         {},
         [](Soak& s) { clipboardCommand(s, Command::CellulesEffacer, false); }},
        {"recalculate",
         3,
         false,
         {},
         [](Soak& s) {
             // Ctrl+K is sent through the entry field; nothing is checked afterwards.
             if (Fenetre1* window = s.document())
                 s.press(window->Saisie(), Qt::Key_K, Qt::ControlModifier);
         }},
        {"options dialog", 3, false, {}, options},
        {"undo", 3, false, {}, [](Soak& s) { s.choose(Command::EditUndo); }},
        {"redo", 2, false, {}, [](Soak& s) { s.choose(Command::EditRedo); }},
        {"undo then redo",
         2,
         false,
         {},
         [](Soak& s) {
             // The content is compared after undo and then redo. When undo is disabled the action
             // does nothing, but a redo refused right after an undo is a fault.
             Fenetre1* window = s.document();
             if (!window)
                 return;
             const QStringList before = contentOf(*window->sheet);
             if (!s.choose(Command::EditUndo))
                 return;
             if (!s.choose(Command::EditRedo)) {
                 s.fault(QStringLiteral("a step undone cannot be redone"));
                 return;
             }
             if (contentOf(*window->sheet) != before)
                 s.fault(QStringLiteral("undo then redo did not give the document back"));
         }},
        {"open a 3D view", 2, true, [](Soak& s) { return s.views().size() < mostViews; }, openView},
        {"turn a 3D view", 6, true, viewsOpen, turnView},
        {"close a 3D view", 1, true, viewsOpen, closeView},
        {"save and reopen", 3, false, {}, [](Soak& s) { s.saveAndReopen(false); }},
        {"save as and reopen", 1, false, {}, [](Soak& s) { s.saveAndReopen(true); }},
        {"new document", 1, false, [](Soak& s) { return s.sheetWindows().size() < mostDocuments; },
         newDocument},
        {"close a document", 1, false, [](Soak& s) { return s.sheetWindows().size() > 1; },
         closeDocument},
        {"switch documents", 2, false, [](Soak& s) { return s.sheetWindows().size() > 1; },
         switchDocument},
    };
    return table;
}
