/*
 * Decides whether Edition's clipboard commands go to the entry field or to the current cell. It
 * uses the field's wasTouched and wasEdited state and, for paste only, the clipboard's text. The
 * window uses it to route commands, to leave shortcuts to the field and to enable menu items.
 */
#include "FieldOrCell.h"

#include "CellClipboardText.h"
#include "EntryField.h"
#include "Menu.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fieldorcell {

bool editsTheField(const EntryField& field, Command command) {
    if (field.wasTouched())
        return true;
    // An untouched field is edited only by a paste, and only of plain text.
    if (command != Command::EditPaste)
        return false;
    // Plain text that describes no cell is pasted as text. The clipboard is read only here:
    // another program may own it, and reading it then asks that program.
    const QString clipboard = QGuiApplication::clipboard()->text();
    // An empty clipboard goes to the cell; a kindOf of 0 marks text that describes no cell.
    return !clipboard.isEmpty() && cellclipboard::kindOf(clipboard) == 0;
}

bool leavesShortcutToTyping(const EntryField& field, Command command) {
    switch (command) {
    case Command::EditUndo:
    case Command::EditRedo:
        // Undo and redo need typing; a selection alone leaves them to the sheet.
        return field.hasFocus() && field.wasEdited();
    case Command::EditCut:
    case Command::EditCopy:
    case Command::EditPaste:
        return field.hasFocus() && editsTheField(field, command);
    default:
        return false;
    }
}

void actOnField(EntryField& field, Command command) {
    switch (command) {
    case Command::EditCut:
        field.cut();
        break;
    case Command::EditCopy:
        field.copy();
        break;
    case Command::EditPaste:
        field.paste();
        break;
    default:
        field.del();
        break;
    }
}

void enableClipboardItems(Menu& menu, const EntryField& field, bool hasCell, bool canPaste) {
    // EditCopy stands for cut, copy and clear, and it never reads the clipboard.
    const bool onField = editsTheField(field, Command::EditCopy);
    const bool canTake = onField ? field.hasSelectedText() : hasCell;
    for (const Command command : {Command::EditCut, Command::EditCopy, Command::EditClear})
        menu.Enable(command, canTake);
    menu.Enable(Command::EditPaste, canPaste);
}

} // namespace fieldorcell
