// Every change a user can make to a document, each applied here and only here: the window
// and the palette ask, they never write a cell, a flag or an option themselves. Each
// operation applies its own rules exactly once (the length limit of a text, the cell
// flags, Modif, what is recalculated) and tells the sheet's listeners that it changed, so
// every window that shows the sheet follows.
#pragma once

#include "DocumentOptions.h"

#include <QString>
#include <cstdint>
#include <memory>

class CCellule;
class CTableau;

namespace docops {

enum class Outcome {
    Done,
    // Done, but the new cell's own calculation failed: the caller shows message 1.
    CalculationFailed,
    // A text the document could not hold (over 255 bytes of UTF-8): nothing changed, and
    // the caller beeps.
    TooLong,
    // Nothing to change: no current cell, or a code that is not a solid.
    Nothing,
};

// Text typed for the current cell, confirmed by Return, Enter, Tab or the validation
// square: it becomes the cell's content (CTableau::ValidEdit), then the whole sheet is
// recalculated. A text that is too long changes nothing and recalculates nothing.
Outcome setEntry(CTableau& sheet, const QString& entry);

// A new solid of that kind, with its default parameters, replaces the current cell and is
// calculated alone.
Outcome insertSolid(CTableau& sheet, std::int64_t kindCode);

// The cell a clipboard text describes replaces the current cell and is calculated alone; a
// text that describes no cell empties it.
Outcome pasteCell(CTableau& sheet, const QString& clipboardText);

// Empties the current cell. Emptying an empty position still counts as a change.
Outcome clearCell(CTableau& sheet);

// Empties the current cell and gives its clipboard text; empty when there was no cell.
QString cutCell(CTableau& sheet);

// Stores a formula typed for one parameter of a solid, as typed: the next recalculation
// evaluates it. An index outside the solid's parameters changes nothing.
Outcome setParameter(CTableau& sheet, CCellule& solid, std::int64_t index, const QString& text);

// The options dialog's choice (see DocumentOptions.h), as one step.
void setOptions(CTableau& sheet, const DocumentOptions& options);

// The file a saved document now lives in (Save As): the next Save writes there, and every
// window shows the document by its new name. Leaves Modif to the save; the same path again
// changes nothing.
void setDocumentFile(CTableau& sheet, const QString& path);

} // namespace docops
