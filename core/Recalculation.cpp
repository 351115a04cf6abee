// There is no dependency graph: a reference to a cell not yet calculated fails, and the
// failure asks for another pass, up to six. Once the passes are over, each cell still waiting
// for another is told why: the cell it reads is in error, the chain is longer than the
// passes allow, or the references go round in a circle.
#include "Recalculation.h"

#include "CCellule.h"
#include "CTableau.h"
#include "FormulaEvaluator.h"

namespace {
constexpr int kMaxPasses = 6;

bool calculate(CCellule* content, const FormulaEvaluator& evaluator) {
    if (!content || content->GetType() == kind::Text)
        return false;

    // Every parameter is evaluated, even after one has failed, so that the others carry
    // their new values.
    content->faults.clear();
    bool failed = false;
    for (std::int64_t i = 0; i < content->NbVal; ++i) {
        const QString formula = content->GetText(i);
        QStringView text = formula;
        const bool equalSign = text.startsWith(u'=');
        if (equalSign)
            text = text.sliced(1);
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

// The fault of the number cell a fault names, when that cell is in error. A number cell has
// one parameter; solids and texts read as 0 and never fail a reference.
FormulaFault* faultOfCellRead(const CTableau& sheet, const FormulaFault& fault) {
    CCellule* read = sheet.borrowCell(fault.row, fault.column);
    if (!read || !read->bError || read->faults.empty())
        return nullptr;
    return &read->faults.front();
}

// Follows a waiting parameter to the cell it reads, and on while that cell waits in turn,
// marking each fault on the way. Where the chain ends decides every fault on it: at a cell
// not in error (calculated too late, or never), NotCalculated; at a cell in error for a
// reason of its own, CellInError; back onto the chain, a circle: the faults from there on
// are Circle and those before it lead into it, CellInError. Chains already settled end a
// walk, so each fault is followed once and nothing is allocated.
void settle(const CTableau& sheet, FormulaFault& start) {
    FormulaFault* current = &start;
    FaultCode outcome = FaultCode::CellInError;
    for (;;) {
        current->code = FaultCode::Following;
        const CCellule* read = sheet.borrowCell(current->row, current->column);
        if (!read || !read->bError) {
            outcome = FaultCode::NotCalculated;
            break;
        }
        FormulaFault* next = faultOfCellRead(sheet, *current);
        if (next && next->code == FaultCode::CellNotReady) {
            current = next;
            continue;
        }
        if (next && next->code == FaultCode::Following) {
            for (FormulaFault* onCircle = next; onCircle && onCircle->code == FaultCode::Following;
                 onCircle = faultOfCellRead(sheet, *onCircle))
                onCircle->code = FaultCode::Circle;
        } else if (next && next->code == FaultCode::NotCalculated) {
            outcome = FaultCode::NotCalculated;
        }
        break;
    }
    for (FormulaFault* onChain = &start; onChain && onChain->code == FaultCode::Following;
         onChain = faultOfCellRead(sheet, *onChain))
        onChain->code = outcome;
}

void settleCell(const CTableau& sheet, CCellule* content) {
    if (!content || !content->bError)
        return;
    for (FormulaFault& fault : content->faults) {
        if (fault.code == FaultCode::CellNotReady)
            settle(sheet, fault);
    }
}
} // namespace

bool recalculation::calculateCell(CTableau& sheet, std::int64_t row, std::int64_t column) {
    CCellule* content = sheet.borrowCell(row, column);
    const bool failed = calculate(content, FormulaEvaluator(sheet));
    if (failed)
        settleCell(sheet, content);
    return failed;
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
        for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
            for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
                if (calculate(sheet.borrowCell(row, column), evaluator))
                    again = true;
            }
        }
    }
    // The last pass failed somewhere: every cell still in error failed in it, so its faults
    // are fresh.
    if (again) {
        for (std::int64_t row = 1; row <= sheet.NbRangees; ++row)
            for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column)
                settleCell(sheet, sheet.borrowCell(row, column));
    }
    sheet.bCalcul = true;
    sheet.notifyChanged();
    return passes;
}
