// A cell as plain text on the system clipboard, so that it can be pasted into another
// window or another running copy of the program: the kind code as two digits, a carriage
// return, then the cell's texts — a text cell's name to the end, a number cell's formula
// and a solid's parameter formulas, each followed by a carriage return. Never a line feed.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class CCellule;

namespace cellclipboard {

// The clipboard text of a cell.
QString textOf(const CCellule& cell);

// The kind code a clipboard text starts with: its first two characters read as a number,
// leading spaces skipped and a fraction dropped; 0 when they hold no number.
std::int64_t kindOf(const QString& text);

enum class PasteOutcome {
    Cell,    // a cell of a known kind, its texts in place
    NoCell,  // not a kind: pasting empties the position
    TooLong, // a text the document could not hold: nothing may change
};

struct Pasted {
    PasteOutcome outcome = PasteOutcome::NoCell;
    std::shared_ptr<CCellule> cell;
};

// Builds the cell a clipboard text describes: a new cell of its kind with the constructor's
// defaults, whose name (text cell) or parameter formulas (other kinds) are replaced by the
// lines of the text. Reading stops at the end of the text: parameters it does not reach
// keep their defaults.
Pasted cellFrom(const QString& text);

} // namespace cellclipboard
