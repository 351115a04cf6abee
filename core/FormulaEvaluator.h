// The formula language: sums of products of operands, where an operand is a number, a
// reference, a parenthesised group or a sine call. The evaluator reads the values of
// references from a CellValueSource and knows nothing else of where they come from.
#pragma once

#include "CellValueSource.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <limits>

class FormulaEvaluator {
public:
    // The source's size is read once, here: it must not change while the evaluator is used,
    // and the source must outlive the evaluator.
    explicit FormulaEvaluator(const CellValueSource& source);

    // The error flag is set when the formula fails; the value is then meaningless and
    // callers use 0. Evaluation never allocates: every token is a view into the formula.
    double evaluate(QStringView formula, bool& error) const;
    // One plain operand: a number, or a reference such as AA10 (letters, then digits).
    // Spaces are ignored, as everywhere in a formula.
    double evaluateOperand(QStringView token, bool& error) const;
    // A call as callAt extracts it, such as "sin(30".
    double evaluateCall(QStringView call, bool& error) const;

    // With position just after an opening "(": the inside of the group, and position past
    // its closing ")". A group never closed runs to the end of the text.
    static QStringView groupAt(QStringView text, std::int64_t& position);
    // With position on the "s" of "sin": the call up to, not including, the ")" that closes
    // its first "(", and position past that ")". Without a "(" it runs to the end.
    static QStringView callAt(QStringView text, std::int64_t& position);

private:
    // Where the scan of one formula (or group) stands, and the sum it has gathered.
    struct Scan;

    double formula(QStringView text, bool& error, int depth) const;
    // The operand step: scans the next operand and reads its value.
    double operand(Scan& scan, bool& error, int depth) const;
    // The operator step: reads the operator after an operand. False at the end of the text,
    // or with the error set when anything but an operator follows.
    static bool nextOperator(Scan& scan, bool& error);
    double call(QStringView call, bool& error, int depth) const;
    double reference(QStringView token, bool& error) const;

    const CellValueSource& source;
    // The source's last row and column, lowered if need be so that a reference's number
    // at its bound can take one more digit or letter without overflowing.
    std::int64_t lastRow;
    std::int64_t lastColumn;
    static constexpr std::int64_t kLargestSafeRow =
        (std::numeric_limits<std::int64_t>::max() - 9) / 10;
    static constexpr std::int64_t kLargestSafeColumn =
        (std::numeric_limits<std::int64_t>::max() - 26) / 26;
};

// Both in the header, so that where the source's type is known (a sheet evaluating its own
// formulas) its size is read without a virtual call and the entry adds no call of its own.
inline FormulaEvaluator::FormulaEvaluator(const CellValueSource& source)
    : source(source), lastRow(std::min(source.rowCount(), kLargestSafeRow)),
      lastColumn(std::min(source.columnCount(), kLargestSafeColumn)) {}

inline double FormulaEvaluator::evaluate(QStringView formula, bool& error) const {
    return this->formula(formula, error, 0);
}
