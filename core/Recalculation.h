// Recalculation: every formula of every number cell and solid, by passes in reading order.
// The sheet's CalculCell and Calcul are these.
#pragma once

#include <cstdint>

class CTableau;

namespace recalculation {

// Evaluates every parameter of the cell at (row, column), stores the values and sets its
// flags; true when at least one parameter failed. Text cells and empty positions are left
// alone. The listeners are not told.
bool calculateCell(CTableau& sheet, std::int64_t row, std::int64_t column);

// Passes over the whole sheet in reading order until one pass has no failure, six passes at
// most, marks the sheet calculated, then tells the listeners once. Returns the passes made.
int calculateSheet(CTableau& sheet);

} // namespace recalculation
