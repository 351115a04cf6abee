// The formula language: sums of products of operands, where an operand is a number, a
// reference, pi, a parenthesised group or a function call. The evaluator reads the values of
// references from a CellValueSource and knows nothing else of where they come from.
#pragma once

#include "CellValueSource.h"
#include "FormulaFault.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <limits>

// Which names the evaluator knows. SineOnly is the language as it was before the other
// functions and pi: any letters before "(" only open a group, and the sine is found even
// inside a longer name. It stays so that the old answers can be checked against it.
enum class FunctionSet : bool { SineOnly, All };

class FormulaEvaluator {
public:
    // The source's size is read once, here: it must not change while the evaluator is used,
    // and the source must outlive the evaluator.
    explicit FormulaEvaluator(const CellValueSource& source,
                              FunctionSet functions = FunctionSet::All);

    // The error flag is set when the formula fails; the value is then meaningless and
    // callers use 0. Evaluation never allocates: every token is a view into the formula.
    double evaluate(QStringView formula, bool& error) const;
    // The same, keeping why it failed: the fault's code is None when it did not. Positions
    // are counted from the first character of the formula given.
    double evaluate(QStringView formula, FormulaFault& fault) const;
    // One plain operand: a number, a reference such as AA10 (letters, then digits), or pi.
    // Spaces are ignored, as everywhere in a formula.
    double evaluateOperand(QStringView token, bool& error) const;
    // A call as callAt extracts it, such as "sin(30" or "sqrt (2".
    double evaluateCall(QStringView call, bool& error) const;

    // With position just after an opening "(": the inside of the group, and position past
    // its closing ")". A group never closed runs to the end of the text.
    static QStringView groupAt(QStringView text, std::int64_t& position);
    // With position on the first letter of a function's name: the call up to, not including,
    // the ")" that closes its first "(", and position past that ")". Without a "(" it runs
    // to the end.
    static QStringView callAt(QStringView text, std::int64_t& position);

private:
    // Where the scan of one formula (or group) stands, and the sum it has gathered.
    struct Scan;
    // What one evaluation reports: the flag, and the fault when the caller keeps it.
    struct Outcome {
        bool error = false;
        // The first character of the formula given: positions are counted from it.
        const QChar* base = nullptr;
        FormulaFault* fault = nullptr;
    };
    // Sets the flag and, when the caller keeps it, the fault; at is a character of the
    // formula. Returns the value nobody reads.
    static double fail(Outcome& out, FaultCode code, const QChar* at, qsizetype length,
                       std::int64_t row = 0, std::int64_t column = 0);

    double formula(QStringView text, Outcome& out, int depth) const;
    // The operand step: scans the next operand and reads its value.
    double operand(Scan& scan, Outcome& out, int depth) const;
    // The operator step: reads the operator after an operand. False at the end of the text,
    // or with the error set when anything but an operator follows.
    static bool nextOperator(Scan& scan, Outcome& out);
    double call(QStringView call, Outcome& out, int depth) const;
    double reference(QStringView token, Outcome& out) const;

    const CellValueSource& source;
    // The source's last row and column, lowered if need be so that a reference's number
    // at its bound can take one more digit or letter without overflowing.
    std::int64_t lastRow;
    std::int64_t lastColumn;
    bool allFunctions;
    static constexpr std::int64_t kLargestSafeRow =
        (std::numeric_limits<std::int64_t>::max() - 9) / 10;
    static constexpr std::int64_t kLargestSafeColumn =
        (std::numeric_limits<std::int64_t>::max() - 26) / 26;
};

// In the header, so that where the source's type is known (a sheet evaluating its own
// formulas) its size is read without a virtual call.
inline FormulaEvaluator::FormulaEvaluator(const CellValueSource& source, FunctionSet functions)
    : source(source), lastRow(std::min(source.rowCount(), kLargestSafeRow)),
      lastColumn(std::min(source.columnCount(), kLargestSafeColumn)),
      allFunctions(functions == FunctionSet::All) {}

inline double FormulaEvaluator::evaluate(QStringView formula, bool& error) const {
    Outcome out{false, formula.data(), nullptr};
    const double value = this->formula(formula, out, 0);
    error = out.error;
    return value;
}

inline double FormulaEvaluator::evaluate(QStringView formula, FormulaFault& fault) const {
    fault.code = FaultCode::None;
    Outcome out{false, formula.data(), &fault};
    return this->formula(formula, out, 0);
}
