// Recalculation: every formula of every number cell and solid, by passes in reading order.
// There is no dependency graph: a reference to a cell not yet calculated fails, and the
// failure asks for another pass, up to six.
#include "CCellule.h"
#include "CTableau.h"

namespace {
constexpr int kMaxPasses = 6;
}

bool CTableau::CalculCell(std::int64_t row, std::int64_t column) {
    CCellule* content = borrowCell(row, column);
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
        const double value = EvalExpNum(text, error);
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

int CTableau::Calcul() {
    // The cells' flags are not reset first: a reference reads the value a cell already
    // has until this pass reaches that cell again.
    int passes = 0;
    bool again = true;
    while (again && passes < kMaxPasses) {
        ++passes;
        again = false;
        for (std::int64_t row = 1; row <= NbRangees; ++row) {
            for (std::int64_t column = 1; column <= NbColonnes; ++column) {
                if (CalculCell(row, column))
                    again = true;
            }
        }
    }
    bCalcul = true;
    notifyChanged();
    return passes;
}
