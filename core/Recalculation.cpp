// There is no dependency graph: a reference to a cell not yet calculated fails, and the
// failure asks for another pass, up to six. A formula that still waits for a cell after the
// last pass keeps the cell it waits for; why it waits is found by following the chain when
// someone asks, so the passes do no more than before for the cells that fail.
#include "Recalculation.h"

#include "CCellule.h"
#include "CTableau.h"
#include "FormulaEvaluator.h"

namespace {
constexpr int kMaxPasses = 6;

// keepFaults is false for a pass that cannot be the last one to fail: a failure then only
// asks for another pass, whose own faults are the ones kept.
bool calculate(CCellule* content, const FormulaEvaluator& evaluator, bool keepFaults) {
    if (!content || content->GetType() == kind::Text)
        return false;

    // Every parameter is evaluated, even after one has failed, so that the others carry
    // their new values.
    content->faults.clear();
    bool failed = false;
    for (std::int64_t i = 0; i < content->NbVal; ++i) {
        // Read in place: a copy of each formula would count its text up and down atomically
        // for every parameter at every pass, as long as evaluating a short formula takes.
        QStringView text =
            i < content->Text.size() ? QStringView(content->Text.at(i)) : QStringView();
        const bool equalSign = text.startsWith(u'=');
        if (equalSign)
            text = text.sliced(1);
        if (!keepFaults) {
            bool error = false;
            const double value = evaluator.evaluate(text, error);
            content->SetValNum(error ? 0.0 : value, i);
            failed = failed || error;
            continue;
        }
        FormulaFault fault;
        const double value = evaluator.evaluate(text, fault);
        if (fault.code != FaultCode::None) {
            // Positions count in the formula as stored, "=" included.
            fault.position += equalSign ? 1 : 0;
            content->SetValNum(0.0, i);
            content->SetFault(fault, i);
            failed = true;
        } else {
            content->SetValNum(value, i);
        }
    }
    content->bCalcul = !failed;
    content->bError = failed;
    return failed;
}

} // namespace

bool recalculation::calculateCell(CTableau& sheet, std::int64_t row, std::int64_t column) {
    return calculate(sheet.borrowCell(row, column), FormulaEvaluator(sheet), true);
}

int recalculation::calculateSheet(CTableau& sheet) {
    // One evaluator for every pass: calculating a cell changes values, never the sheet's
    // size. The cells' flags are not reset first: a reference reads the value a cell
    // already has until this pass reaches that cell again.
    const FormulaEvaluator evaluator(sheet);
    int passes = 0;
    bool again = true;
    while (again && passes < kMaxPasses) {
        ++passes;
        again = false;
        // A pass before the last that fails is followed by another, and one without failure
        // keeps nothing: only the last pass keeps why its formulas failed.
        const bool keepFaults = passes == kMaxPasses;
        for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
            for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
                if (calculate(sheet.borrowCell(row, column), evaluator, keepFaults))
                    again = true;
            }
        }
    }
    sheet.bCalcul = true;
    sheet.notifyChanged();
    return passes;
}

namespace {
// Where the chain from the cell a waiting parameter reads leads. Back to the parameter's own
// cell: a circle. To a cell not in error: it was calculated after it was read, or never.
// To a cell in error for a reason of its own, or into a circle the cell is not on: the cell
// read is in error. Brent's walk finds a circle in as many steps as the chain is long,
// without marking the cells it passes.
FaultCode whereTheChainLeads(const CTableau& sheet, const CCellule& cell,
                             const FormulaFault& fault) {
    const CCellule* walker = sheet.borrowCell(fault.row, fault.column);
    const CCellule* standing = walker;
    std::int64_t stride = 1;
    std::int64_t steps = 0;
    for (;;) {
        if (walker == &cell)
            return FaultCode::Circle;
        if (!walker || !walker->bError)
            return FaultCode::NotCalculated;
        // A number cell has one parameter; solids and texts never fail a reference.
        const FormulaFault waits = walker->GetFault(0);
        if (waits.code != FaultCode::CellNotReady)
            return FaultCode::CellInError;
        if (steps == stride) {
            standing = walker;
            stride *= 2;
            steps = 0;
        }
        walker = sheet.borrowCell(waits.row, waits.column);
        ++steps;
        if (walker && walker == standing)
            return FaultCode::CellInError;
    }
}
} // namespace

FormulaFault recalculation::faultOf(const CTableau& sheet, const CCellule& cell,
                                    std::int64_t parameter) {
    FormulaFault fault = cell.GetFault(parameter);
    if (fault.code == FaultCode::CellNotReady)
        fault.code = whereTheChainLeads(sheet, cell, fault);
    return fault;
}
