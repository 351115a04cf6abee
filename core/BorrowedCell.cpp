// Reading a position without taking a share of its cell: the evaluator and recalculation
// visit every position at every pass, and never keep what they read.
#include "CTableau.h"

CCellule* CTableau::borrowCell(std::int64_t row, std::int64_t column) const {
    const auto* position = slot(row, column);
    return position ? position->get() : nullptr;
}
