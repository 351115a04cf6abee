/*
 * Shows the current cell's solid parameters as rows of label and formula, with the formula column
 * edited through a ParameterDelegate. An edit reaches the document by this path: delegate, then
 * edited, then CellAction, then docops::setParameter. Return, Enter and Tab go through
 * moveRequested and nextEditingRow to open the next row's editor. The calculation and graph
 * handlers commit any open edit first; undo and redo do the same when there is a sheet, and
 * GetCell does it before switching cells. Each formula item carries its parameter index under
 * ParameterIndexRole, which tooltips and edits read back.
 */
#include "caracteristics.h"

#include "Beep.h"
#include "CCellule.h"
#include "CTableau.h"
#include "DocumentOperations.h"
#include "FaultText.h"
#include "HistoryMenuItems.h"
#include "Menu.h"
#include "ParameterDelegate.h"
#include "Preferences.h"
#include "TextConstants.h"
#include "WindGraph3D.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

QPointer<caracteristics> caracteristics::single;

caracteristics* caracteristics::instance() {
    if (!single) {
        single = new caracteristics;
        single->show();
    }
    return single;
}

caracteristics* caracteristics::existing() {
    return single;
}

caracteristics::caracteristics()
    : QWidget(nullptr, Qt::Tool), list(new QTableWidget(this)),
      delegate(new ParameterDelegate(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TextFenetre::Caracteristiques());
    setMinimumSize(64, 64);
    resize(306, 442);

    list->setColumnCount(2);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setColumnWidth(0, 200);
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setShowGrid(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Any key or a double click starts an edit, but only on formula items flagged editable, and
    // headings are not.
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    list->setItemDelegateForColumn(1, delegate);
    // The reasons are made when a tooltip is asked for, so they follow every recalculation
    // without the rows being rebuilt.
    list->viewport()->installEventFilter(this);
    delegate->edited = [this](int row, int column) { CellAction(row, column); };
    delegate->moveRequested = [this](int row, bool forward) {
        const int next = nextEditingRow(row, forward);
        // The next editor opens once the closing one has gone.
        QTimer::singleShot(0, this, [this, next] {
            // A heading in the last row makes nextEditingRow return the row count, and this bound
            // skips that case.
            if (next >= 0 && next < list->rowCount()) {
                list->setCurrentCell(next, 1);
                list->editItem(list->item(next, 1));
            }
        });
    };

    addMenuHandler(Command::OptionsCalcul, [this] {
        commitEdit();
        if (sheet)
            sheet->Calcul();
        // Returning true even when there is no sheet marks the command as handled, so dispatch
        // stops at this window.
        return true;
    });
    for (const Command command : {Command::EditUndo, Command::EditRedo}) {
        addMenuHandler(command, [this, command] {
            historyCommand(command);
            return true;
        });
    }
    addMenuHandler(Command::OptionsGraphique, [this] {
        commitEdit();
        if (sheet)
            WindGraph3D::open(sheet);
        return true;
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);

    const Preferences& prefs = Module1::Prefs;
    placeWindow(*this, prefs.PrefWinCaracLeft, prefs.PrefWinCaracTop, prefs.PrefWinCaracWidth,
                prefs.PrefWinCaracHeight);
}

void caracteristics::GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> shown) {
    // What is being typed belongs to the cell shown until now.
    commitEdit();
    // The commit above runs while sheet and myCell still name the old cell, because CellAction
    // writes through them.
    sheet = std::move(shown);
    myCell = std::move(cell);
    list->setRowCount(0);
    if (!myCell || !kind::isSolid(myCell->GetType()))
        return;

    const auto addRow = [this](const QString& label, const QString& formula, int index,
                               bool heading) {
        const int row = list->rowCount();
        list->insertRow(row);
        auto* labelItem = new QTableWidgetItem(label);
        labelItem->setFlags(Qt::ItemIsEnabled);
        auto* formulaItem = new QTableWidgetItem(formula);
        formulaItem->setFlags(heading
                                  ? Qt::ItemIsEnabled
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        if (heading) {
            QFont bold = labelItem->font();
            bold.setBold(true);
            labelItem->setFont(bold);
        }
        // Headings carry -1, which parameterIndexOf, toolTipOfRow, CellAction and nextEditingRow
        // all read as "not a parameter".
        formulaItem->setData(ParameterIndexRole, index);
        list->setItem(row, 0, labelItem);
        list->setItem(row, 1, formulaItem);
    };

    for (std::int32_t j = 0; j < myCell->NbVal; ++j) {
        const QString label = myCell->Commentaire.value(j);
        const QStringList fields = label.split(QLatin1Char(','));
        QString rowLabel = label;
        if (fields.size() > 1) {
            addRow(fields.at(0), QString(), -1, true);
            rowLabel = fields.at(1);
        }
        addRow(rowLabel, myCell->GetText(j), j, false);
    }
}

int caracteristics::parameterIndexOf(int row) const {
    const QTableWidgetItem* formula = list->item(row, 1);
    // A missing item, such as a row past the end, counts as a heading.
    return formula ? formula->data(ParameterIndexRole).toInt() : -1;
}

QString caracteristics::toolTipOfRow(int row) const {
    const int parameter = parameterIndexOf(row);
    // Only a cell whose bError is set gets a reason.
    if (parameter < 0 || !myCell || !sheet || !myCell->bError)
        return {};
    return faulttext::ofParameter(*sheet, *myCell, parameter);
}

bool caracteristics::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list->viewport() || event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // rowAt gives -1 below the last row. The event is taken in every case, so Qt never shows its
    // own tooltip for the list, and an empty text hides any tooltip already shown.
    const int row = list->rowAt(help->pos().y());
    const QString text = row >= 0 ? toolTipOfRow(row) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, list->viewport());
    return true;
}

void caracteristics::CellAction(int row, int column) {
    // Without a cell, the rows are cleared and nothing is written.
    if (!myCell) {
        list->setRowCount(0);
        return;
    }
    QTableWidgetItem* edited = list->item(row, column);
    const int parameter = parameterIndexOf(row);
    if (!edited || parameter < 0 || !sheet)
        return;
    // Only a too-long text is handled here, with a beep and the stored formula shown again; any
    // other outcome leaves the row as it was typed.
    if (docops::setParameter(*sheet, *myCell, parameter, edited->text()) ==
        docops::Outcome::TooLong) {
        Beep();
        edited->setText(myCell->GetText(parameter));
    }
}

int caracteristics::nextEditingRow(int row, bool forward) const {
    const int rowCount = list->rowCount();
    const auto isHeading = [this](int r) { return parameterIndexOf(r) < 0; };
    if (forward) {
        // Take rows 0 heading, 1 parameter, 2 heading, 3 parameter. Going forward from 1 skips
        // heading 2 and lands on 3; going forward from 3, the last row, wraps to 1.
        if (row < rowCount - 1)
            return isHeading(row + 1) ? row + 2 : row + 1;
        return 1;
    }
    // Going backward from 3 skips heading 2 and lands on 1. From 1, heading 0 gives -1, which is
    // not above 0, so it wraps to 3, the last row.
    const int previous = row >= 1 && isHeading(row - 1) ? row - 2 : row - 1;
    return previous > 0 ? previous : rowCount - 1;
}

void caracteristics::commitEdit() {
    delegate->commitOpenEditor();
}

void caracteristics::historyCommand(Command command) {
    if (!sheet)
        return;
    commitEdit();
    // Committing first makes the typed text a step in the history before undo or redo acts.
    // GetCell then redraws from the sheet's current cell, which the step may have changed.
    stepThroughHistory(*sheet, command);
    GetCell(sheet->currentCell(), sheet);
}

void caracteristics::EnableMenuItems(Menu& menu) {
    if (!sheet)
        return;
    menu.Enable(Command::OptionsGraphique);
    menu.Enable(Command::OptionsCalcul);
    enableHistoryItems(menu, *sheet);
}

bool caracteristics::leavesShortcutToTyping(Command command) const {
    // Typing in a parameter's editor is a text field's: undo and the clipboard act on it.
    if (command == Command::EditUndo || command == Command::EditRedo)
        return delegate->holdsUnconfirmedTyping();
    // Any command other than undo and redo sends its key to the editor whenever one is open; undo
    // and redo above do so only while the editor holds typing not yet written back.
    return delegate->isEditing();
}

void caracteristics::storeGeometry() const {
    Preferences& prefs = Module1::Prefs;
    // Writes QWidget::geometry, the same rectangle that placeWindow set at construction.
    storeWindowGeometry(*this, prefs.PrefWinCaracLeft, prefs.PrefWinCaracTop,
                        prefs.PrefWinCaracWidth, prefs.PrefWinCaracHeight);
}

void caracteristics::closeEvent(QCloseEvent* event) {
    storeGeometry();
    event->accept();
}
