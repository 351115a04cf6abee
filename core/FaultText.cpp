#include "FaultText.h"

#include "CCellule.h"
#include "CTableau.h"
#include "CellName.h"
#include "Recalculation.h"
#include "TextConstants.h"

#include <QStringList>

namespace faulttext {

namespace {
// A circle longer than this is named by its first cells and an ellipsis.
constexpr int kNamedOnACircle = 24;

// The cells of the circle that the cell is on, from the cell in the order each reads the
// next and back to it: "A1 → B1 → C1 → A1".
QString circleFrom(const CTableau& sheet, const CCellule& cell, const FormulaFault& fault) {
    QStringList names;
    FormulaFault step = fault;
    for (int named = 0; named < kNamedOnACircle; ++named) {
        names << cellname::text(step.row, step.column);
        const CCellule* read = sheet.borrowCell(step.row, step.column);
        if (read == &cell) {
            names.prepend(names.back());
            return names.join(QStringLiteral(" \u2192 "));
        }
        step = read ? read->GetFault(0) : FormulaFault{};
        if (step.code != FaultCode::CellNotReady)
            break;
    }
    // Too long to name whole, or no longer a circle.
    names << QStringLiteral("\u2026");
    return names.join(QStringLiteral(" \u2192 "));
}
} // namespace

QString ofParameter(const CTableau& sheet, const CCellule& cell, std::int64_t parameter,
                    const QString& language) {
    const FormulaFault fault = recalculation::faultOf(sheet, cell, parameter);
    if (fault.code == FaultCode::None)
        return {};
    const QString formula = cell.GetText(parameter);
    const QString written = formula.mid(fault.position, fault.length).trimmed();
    // Users count characters from 1, the "=" included.
    const QString at = QString::number(static_cast<qint64>(fault.position) + 1);
    const QString named = cellname::text(fault.row, fault.column);
    switch (fault.code) {
    case FaultCode::None:
        return {};
    case FaultCode::ReferenceOutside:
        return Module1::kErrHorsFeuille(language).arg(written);
    case FaultCode::CellInError:
        return Module1::kErrCelluleEnErreur(language).arg(named);
    case FaultCode::CellNotReady:
    case FaultCode::NotCalculated:
        return Module1::kErrNonCalculee(language).arg(named);
    case FaultCode::Circle:
        return Module1::kErrCercle(language).arg(circleFrom(sheet, cell, fault));
    case FaultCode::NotAnOperand:
        return Module1::kErrOperande(language).arg(written);
    case FaultCode::UnexpectedClose:
        return Module1::kErrParenthese(language).arg(at);
    case FaultCode::MisplacedCharacter:
        return Module1::kErrCaractere(language).arg(formula.mid(fault.position, 1), at);
    case FaultCode::TooDeep:
        return Module1::kErrImbrication(language).arg(at);
    }
    return {};
}

QString ofCell(const CTableau& sheet, const CCellule& cell, const QString& language) {
    if (!cell.bError)
        return {};
    if (!kind::isSolid(cell.GetType())) {
        const QString reason = ofParameter(sheet, cell, 0, language);
        return reason.isEmpty() ? Module1::kErrInconnue(language) : reason;
    }
    QStringList lines;
    for (std::int64_t i = 0; i < cell.NbVal; ++i) {
        const QString reason = ofParameter(sheet, cell, i, language);
        if (reason.isEmpty())
            continue;
        // A label "Group,Name" names its parameter by its last part.
        const QString label = cell.Commentaire.value(i).section(QLatin1Char(','), -1);
        lines << (label.isEmpty() ? reason : label + QStringLiteral(" : ") + reason);
    }
    return lines.isEmpty() ? Module1::kErrInconnue(language) : lines.join(u'\n');
}

} // namespace faulttext
