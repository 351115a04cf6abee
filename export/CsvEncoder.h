// The sheet's values as CSV (RFC 4180): "," between fields, "." as decimal point in every
// locale, CRLF after every line, UTF-8.
#pragma once

#include <QByteArray>

class CTableau;

namespace exporting {

// The rectangle from A1 to the last row and the last column that hold a cell, so every
// line has the same number of fields; an empty position is an empty field. A number is
// its value in the shortest text that reads back to the same double ("nan", "inf",
// "-inf"), or #ERROR when its calculation failed; a text is its text; a solid is its
// kind's export word. A field holding a comma, a quote, CR or LF is quoted, its quotes
// doubled. An empty sheet gives no bytes. The sheet is not recalculated: the caller runs
// recalculateForExport (ExportRecalculation.h) first.
QByteArray encodeCsv(const CTableau& sheet);

} // namespace exporting
