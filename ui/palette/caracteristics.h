// The characteristics palette: the parameters of the solid in a sheet's current cell, one
// row per parameter under bold group headings, with their formula texts; a failing
// parameter's row says why as its tooltip. One palette for
// the whole program, created on first use and again after the user has closed it.
#pragma once

#include "MenuClient.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class CCellule;
class CTableau;
class ParameterDelegate;
class QTableWidget;

class caracteristics : public QWidget, public MenuClient {
    Q_OBJECT
public:
    // The palette, created and shown when it does not exist.
    static caracteristics* instance();
    // The palette when it exists, or null.
    static caracteristics* existing();

    std::shared_ptr<CCellule> myCell;
    std::shared_ptr<CTableau> sheet;

    // Lists the parameters of the cell, a cell of the sheet; either may be empty, and a
    // cell that is not a solid leaves the list empty.
    void GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet);

    QTableWidget* ListeCaract() const { return list; }

    // The user has finished editing (row, column): its text becomes the parameter's formula,
    // through the document's operation (a text the document cannot hold is refused with a
    // beep, and the row shows the stored formula again).
    void CellAction(int row, int column);
    // Return, Enter and Tab in an edited row: the row to edit next, skipping headings and
    // wrapping around; row 0 is never reached this way.
    int nextEditingRow(int row, bool forward) const;
    // Ends an edit in progress, storing what was typed.
    void commitEdit();

    // The parameter a row edits, kept in its formula item; -1 for a heading.
    static constexpr int ParameterIndexRole = Qt::UserRole + 1;
    int parameterIndexOf(int row) const;
    // The tooltip of a row: why its parameter failed at the last calculation, made now;
    // empty for a heading or a parameter that did not fail.
    QString toolTipOfRow(int row) const;

    void EnableMenuItems(Menu& menu) override;
    bool leavesShortcutToTyping(Command command) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The list's tooltips, asked for by its viewport.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    caracteristics();
    // Undo or redo on the sheet shown, then the rows show its current cell as it is now.
    void historyCommand(Command command);
    void storeGeometry() const;

    QTableWidget* list;
    ParameterDelegate* delegate;

    static QPointer<caracteristics> single;
};
