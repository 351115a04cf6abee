// What Edition's commands act on in a sheet window. Couper, Copier, Coller and Effacer act
// on the entry field's text when the user worked in the field since its cell was shown (or,
// for Coller, when the clipboard holds plain text that describes no cell), and on the
// current cell otherwise. While the field holds the user's own typing, the menu leaves
// Ctrl+Z, Ctrl+Y and the clipboard keys to the field, as a text field has them.
#pragma once

#include "Commands.h"

class EntryField;
class Menu;

namespace fieldorcell {

// Edition's clipboard command acts on the field's text rather than on the current cell.
bool editsTheField(const EntryField& field, Command command);

// The menu leaves the command's shortcut to the field, which has the focus and the user's
// typing (undo, redo) or selection (the clipboard keys).
bool leavesShortcutToTyping(const EntryField& field, Command command);

// Cuts, copies, pastes or deletes the field's selected text.
void actOnField(EntryField& field, Command command);

// Enables Edition's clipboard items: after the field's selection when they act on the
// field, after the current cell otherwise; Coller whenever there is text to paste and a
// current position.
void enableClipboardItems(Menu& menu, const EntryField& field, bool hasCell, bool canPaste);

} // namespace fieldorcell
