/*
 * Turns the sheet into CSV bytes. encodeCsv first scans every position for the last row and the
 * rightmost column that hold a cell, then writes that rectangle row by row. appendCell picks each
 * cell's text by its kind code, and text cells go through appendField for quoting.
 */
#include "CsvEncoder.h"

#include "CCellule.h"
#include "CTableau.h"
#include "CellKinds.h"
#include "ShortestNumbers.h"

#include <algorithm>

namespace exporting {

namespace {

// Quotes only when needed: a"b,c becomes "a""b,c", and anything else goes out as it is.
void appendField(QByteArray& out, const QByteArray& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') &&
        !text.contains('\n')) {
        out.append(text);
        return;
    }
    out.append('"');
    for (char c : text) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

void appendCell(QByteArray& out, const CCellule& cell) {
    const std::int64_t code = cell.GetType();
    if (code == kind::Number) {
        if (cell.bError)
            out.append("#ERROR");
        else
            appendShortest(out, cell.GetValNum(0));
    } else if (code == kind::Text) {
        appendField(out, cell.GetNom().toUtf8());
    } else if (const CellKind* entry = cellKind(code)) {
        // A kind code with no entry leaves the field empty.
        out.append(entry->exportWord);
    }
}

} // namespace

QByteArray encodeCsv(const CTableau& sheet) {
    // lastColumn is the widest column over all rows, so one wide row widens every line.
    std::int64_t lastRow = 0;
    std::int64_t lastColumn = 0;
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            if (sheet.borrowCell(row, column)) {
                lastRow = row;
                lastColumn = std::max(lastColumn, column);
            }
        }
    }
    QByteArray out;
    // Most fields are short numbers: about a dozen bytes each.
    out.reserve(qsizetype(std::min<std::int64_t>(lastRow * lastColumn * 12, 1 << 26)));
    for (std::int64_t row = 1; row <= lastRow; ++row) {
        for (std::int64_t column = 1; column <= lastColumn; ++column) {
            // The comma goes before every field but the first, so an empty last position still
            // counts as a field.
            if (column > 1)
                out.append(',');
            if (const CCellule* cell = sheet.borrowCell(row, column))
                appendCell(out, *cell);
        }
        out.append("\r\n", 2);
    }
    return out;
}

} // namespace exporting
