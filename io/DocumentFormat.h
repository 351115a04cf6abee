// The .sdx document: a 16-byte header (rows, columns, row height, column width), one
// entry per position in reading order (kind code 0, or the kind code and the cell's
// record), then a 20-byte trailer (reading directions and display options). Every
// number is big-endian; doubles are IEEE 754 binary64.
#pragma once

#include <QtGlobal>
#include <cstdint>

class CTableau;
class QDataStream;

namespace document {

// The most rows, and the most columns, a document may declare.
inline constexpr std::int64_t MaxSide = 65536;
// Geometry outside the ranges of the options dialog is replaced on reading: a row height
// or column width of 0 would divide by zero when a click is turned into a cell.
inline constexpr std::int64_t MinRowHeight = 10;
inline constexpr std::int64_t MaxRowHeight = 100;
inline constexpr std::int64_t DefaultRowHeight = 20;
inline constexpr std::int64_t MinColumnWidth = 20;
inline constexpr std::int64_t MaxColumnWidth = 300;
inline constexpr std::int64_t DefaultColumnWidth = 80;

enum class ReadResult {
    // The whole document was read.
    Complete,
    // A cell kind the program does not know: message 3 has been shown, the cells before it
    // are kept, the trailer was not read.
    UnknownKind,
    // A record that does not hold together, or a file that ends early: the cells before it
    // are kept, the trailer was not read. The caller shows message 4.
    Damaged,
    // The header cannot describe a sheet this file holds: the sheet was not touched. The
    // caller shows message 4 and opens no window.
    HeaderRefused,
    // The file could not be opened for reading (reading from a path only): the sheet was
    // not touched. The caller shows message 5 and opens no window.
    CannotOpen,
};

// Whether the sheet now holds a document the caller should show (perhaps partial).
bool sheetWasRead(ReadResult result);
// The message code the caller still has to show for a result, 0 for none.
std::int64_t messageAfterReading(ReadResult result);

} // namespace document

// Writes the whole document to the stream (its byte order and precision are set here).
// Refused before a single byte reaches the stream when a text needs more than 255 bytes of
// UTF-8, or when the sheet cannot be represented (a size the reader would refuse, a
// number beyond 32 bits, a cell of an unknown kind); false as well when the stream
// refuses bytes. The sheet is not changed: Modif is the caller's to clear once the bytes
// are safely stored.
[[nodiscard]] bool SaveTableau(const CTableau& sheet, QDataStream& out);

// Reads a whole document from the stream into the sheet, trusting nothing: every size and
// count is checked against the bytes left on the stream's device before anything is
// allocated or indexed, so the device must know its size (a file or a buffer). Except for
// a refused header, the sheet is reset first (A1 current, Modif false, display options 1);
// cells are read not calculated, and neither values nor bounds are recalculated.
[[nodiscard]] document::ReadResult ReadTableau(CTableau& sheet, QDataStream& in);
