// Recalculation: every formula of every number cell and solid, by passes in reading order.
// The sheet's CalculCell and Calcul are these.
#pragma once

#include "FormulaFault.h"

#include <cstdint>

class CCellule;
class CTableau;

namespace recalculation {

// Evaluates every parameter of the cell at (row, column), stores the values and sets its
// flags; true when at least one parameter failed. Text cells and empty positions are left
// alone. The listeners are not told.
bool calculateCell(CTableau& sheet, std::int64_t row, std::int64_t column);

// Passes over the whole sheet in reading order until one pass has no failure, six passes at
// most, marks the sheet calculated, then tells the listeners once. Returns the passes made.
int calculateSheet(CTableau& sheet);

// Why a parameter of a cell of the sheet failed at its last calculation; code None when it
// did not. A parameter that waited for another cell is told apart as the sheet stands now:
// CellInError (the cell read), NotCalculated (the cell read) or Circle (the cell read, the
// next on the circle). Nothing is stored or allocated.
FormulaFault faultOf(const CTableau& sheet, const CCellule& cell, std::int64_t parameter);

} // namespace recalculation
