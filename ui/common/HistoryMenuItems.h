// Edition's Annuler and Rétablir for a document, from the sheet window or the palette.
#pragma once

#include "Commands.h"

class CTableau;
class Menu;

// Enabled when the document's history has a step to undo or redo, and named after that step
// ("Annuler la saisie en B3").
void enableHistoryItems(Menu& menu, CTableau& sheet);

// Undoes the last step for Command::EditUndo, redoes the next one for Command::EditRedo.
void stepThroughHistory(CTableau& sheet, Command command);
