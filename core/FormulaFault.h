// Why a formula failed, kept as a small record so that neither the evaluator nor the
// recalculation allocates to remember it: what went wrong, where in the formula, and the cell
// it names. The sentence a user reads is made from it only when it is shown (FaultText.h).
#pragma once

#include <cstdint>

enum class FaultCode : std::uint8_t {
    None = 0,
    // A reference to a position that is not in the sheet: the span is the reference.
    ReferenceOutside,
    // The evaluator could not read the cell at (row, column). This is what a cell keeps;
    // recalculation::faultOf tells which of the three codes below it is.
    CellNotReady,
    // The cell read at (row, column) is in error.
    CellInError,
    // Still not calculated after the last pass: the chain of references through the cell at
    // (row, column) is longer than the passes allow, or that cell was never calculated.
    NotCalculated,
    // On a circle of references; (row, column) is the next cell of the circle.
    Circle,
    // An operand that is neither a number nor a reference: the span is the operand.
    NotAnOperand,
    // A ")" that closes nothing: the position is the ")".
    UnexpectedClose,
    // A character where only an operator may stand: the position is the character.
    MisplacedCharacter,
    // A group or a call one level deeper than the evaluator allows: the position is where it
    // opens.
    TooDeep,
};

struct FormulaFault {
    FaultCode code = FaultCode::None;
    // The span in the formula as stored, in UTF-16 code units from 0.
    std::int32_t position = 0;
    std::int32_t length = 0;
    // The cell named, for the codes that name one.
    std::int64_t row = 0;
    std::int64_t column = 0;
};
