/*
 * Connects the Edition undo and redo items to sheethistory. enableHistoryItems only enables and
 * names items, relying on Menu::updateEnabling to disable everything and clear the step names
 * first. stepThroughHistory ignores any other command.
 */
#include "HistoryMenuItems.h"

#include "Menu.h"
#include "SheetHistory.h"

void enableHistoryItems(Menu& menu, CTableau& sheet) {
    if (sheethistory::canUndo(sheet)) {
        menu.Enable(Command::EditUndo);
        menu.nameStep(Command::EditUndo, sheethistory::undoName(sheet));
    }
    if (sheethistory::canRedo(sheet)) {
        menu.Enable(Command::EditRedo);
        menu.nameStep(Command::EditRedo, sheethistory::redoName(sheet));
    }
}

void stepThroughHistory(CTableau& sheet, Command command) {
    if (command == Command::EditUndo)
        sheethistory::undo(sheet);
    else if (command == Command::EditRedo)
        sheethistory::redo(sheet);
}
