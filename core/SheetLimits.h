// The sizes a sheet and a document may have, in one place: the sheet, the document reader
// and the options dialog all take their limits from here.
#pragma once

#include <cstdint>

namespace limits {

// The most rows, and the most columns, a sheet may have or a document may declare.
inline constexpr std::int64_t MaxSide = 65536;

// The most positions a document may declare beyond what its bytes can hold. A document cut
// short must still open at its own size, with the cells read before the cut; a hostile
// header of a few bytes must not make the reader allocate much: this many positions take
// 16 MiB of cell pointers, and no more is allocated unless the bytes are there.
inline constexpr std::int64_t MaxPositionsBeyondBytes = 1'048'576;

// A new document: 200 rows of 20 pixels, 50 columns of 80 pixels.
inline constexpr std::int64_t NewSheetRows = 200;
inline constexpr std::int64_t NewSheetColumns = 50;

// The row heights and column widths the options dialog accepts. A document that stores a
// value outside them reads back with the default: a row height or column width of 0 would
// divide by zero when a click is turned into a cell.
struct SizeRange {
    std::int64_t minimum;
    std::int64_t maximum;
    std::int64_t fallback;

    constexpr bool contains(std::int64_t value) const {
        return value >= minimum && value <= maximum;
    }
    constexpr std::int64_t orFallback(std::int64_t value) const {
        return contains(value) ? value : fallback;
    }
};
inline constexpr SizeRange RowHeight{10, 100, 20};
inline constexpr SizeRange ColumnWidth{20, 300, 80};

} // namespace limits
