// The sentences that say why a formula failed, made from a cell's faults when they are shown
// (the grid's tooltip of a cell in error, the palette's tooltip of a failing parameter), in
// the user's language or the one asked for.
#pragma once

#include <QString>
#include <cstdint>

class CCellule;
class CTableau;

namespace faulttext {

// Why the parameter failed, or an empty text when it did not. The sheet is the cell's own:
// the cells a reason names are looked up there.
QString ofParameter(const CTableau& sheet, const CCellule& cell, std::int64_t parameter,
                    const QString& language = QString());

// Why the cell is in error, or an empty text when it is not: a number cell's reason, or one
// line per failing parameter of a solid, after the parameter's label.
QString ofCell(const CTableau& sheet, const CCellule& cell, const QString& language = QString());

} // namespace faulttext
