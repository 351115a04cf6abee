/*
 * Sets a cell up as a new solid of a given kind. It clears the calculated and error flags, sets
 * the kind and the parameter count, grows the formula, value and label arrays to that count, and
 * fills every position, leading part first, with its default formula and label. The placement
 * defaults sit in one static table that each placed solid passes as its leading part.
 */
#include "SolidDefaults.h"

#include "CCellule.h"
#include "TextConstants.h"

void constructSolid(CCellule& cell, std::int32_t kindCode,
                    std::span<const ParameterDefault> leading,
                    std::span<const ParameterDefault> trailing) {
    cell.bCalcul = false;
    cell.bError = false;
    cell.SetType(kindCode);
    const auto count = static_cast<qsizetype>(leading.size() + trailing.size());
    cell.NbVal = static_cast<std::int32_t>(count);
    // The arrays only grow: entries past the count that the cell already held stay as they were,
    // and new ValNum slots start at 0 until the formulas are calculated.
    if (cell.Text.size() < count)
        cell.Text.resize(count);
    if (static_cast<qsizetype>(cell.ValNum.size()) < count)
        cell.ValNum.resize(static_cast<std::size_t>(count), 0.0);
    if (cell.Commentaire.size() < count)
        cell.Commentaire.resize(count);
    qsizetype i = 0;
    for (auto part : {leading, trailing}) {
        for (const ParameterDefault& parameter : part) {
            cell.Text[i] = QString::fromLatin1(parameter.text);
            cell.Commentaire[i] = parameter.label(QString());
            ++i;
        }
    }
}

std::span<const ParameterDefault> placedSolidParameters() {
    static const ParameterDefault placed[] = {
        {"0", &Module1::Comment01}, {"0", &Module1::Comment02}, {"0", &Module1::Comment03},
        {"0", &Module1::Comment11}, {"0", &Module1::comment12}, {"0", &Module1::Comment13},
    };
    return placed;
}
