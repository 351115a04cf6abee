// Moving the current cell from the keyboard, scrolling the grid so that the current cell is
// seen whole, and the scroll bars' ranges.
#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>
#include <cstdint>

class CTableau;

namespace sheetmoves {

// Up and Down go to the cell above or below, wrapping as the sheet's moves do; Page Up and
// Page Down go a page of rows up or down, stopping at the first and last row; Ctrl+Home
// goes to A1. False, with nothing moved, for any other key.
bool moveForKey(CTableau& sheet, int key, Qt::KeyboardModifiers modifiers,
                std::int64_t rowsPerPage);

// The rows a canvas of that height shows whole, at least one.
std::int64_t rowsPerPage(const CTableau& sheet, int canvasHeight);

// The scroll position, nearest to the sheet's own, at which the cell at (row, column) lies
// whole inside a canvas of that size (its top left corner when the cell is larger).
QPoint scrollToShow(const CTableau& sheet, std::int64_t row, std::int64_t column, QSize canvas);

// How far a scroll bar runs: the length of count steps beyond what the canvas shows, 0 when
// everything shows. Every row and column stays reachable whatever its size.
int scrollExtent(std::int64_t count, std::int64_t step, int visible);

// A scroll position kept between 0 and the bar's maximum.
int clampedScroll(std::int64_t position, int maximum);

} // namespace sheetmoves
