// Edition's Annuler and Rétablir for a document: enabled when its history has a step to
// undo or redo, and named after that step ("Annuler la saisie en B3").
#pragma once

class CTableau;
class Menu;

void enableHistoryItems(Menu& menu, CTableau& sheet);
