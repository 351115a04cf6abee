// There is no dependency graph: a reference to a cell not yet calculated fails, and the
// failure asks for another pass, up to six.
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
    bool failed = false;
    for (std::int64_t i = 0; i < content->NbVal; ++i) {
        const QString formula = content->GetText(i);
        QStringView text = formula;
        if (text.startsWith(u'='))
            text = text.sliced(1);
        bool error = false;
        const double value = evaluator.evaluate(text, error);
        if (error) {
            content->SetValNum(0.0, i);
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
    return calculate(sheet.borrowCell(row, column), FormulaEvaluator(sheet));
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
    sheet.bCalcul = true;
    sheet.notifyChanged();
    return passes;
}
