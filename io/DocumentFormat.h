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

enum class ReadResult {
    // The whole document was read.
    Complete,
    // A cell kind the program does not know: the cells before it are kept, the trailer was
    // not read. The caller shows message 3.
    UnknownKind,
    // A record that does not hold together, or a file that ends early: the cells before it
    // are kept, the trailer was not read. The caller shows message 4.
    Damaged,
    // The header is cut short, declares a side outside 0..65,536, or declares more than
    // limits::MaxPositionsBeyondBytes positions that the file cannot hold: the sheet was not
    // touched. The caller shows message 4 and opens no window.
    HeaderRefused,
    // The file could not be opened for reading (reading from a path only): the sheet was
    // not touched. The caller shows message 5 and opens no window.
    CannotOpen,
};

// Whether the sheet now holds a document the caller should show (perhaps partial).
bool sheetWasRead(ReadResult result);
// The message code the caller shows for a result, 0 for none. The reader itself shows
// nothing.
std::int64_t messageAfterReading(ReadResult result);

} // namespace document

// Writes the whole document to the stream (its byte order and precision are set here).
// Refused before a single byte reaches the stream when a text needs more than 255 bytes of
// UTF-8, or when the sheet cannot be represented (a size the reader would refuse, a
// number beyond 32 bits, a cell of an unknown kind); false as well when the stream
// refuses bytes. The sheet is not changed: Modif is the caller's to clear once the bytes
// are safely stored.
[[nodiscard]] bool SaveTableau(const CTableau& sheet, QDataStream& out);

// The same bytes SaveTableau writes, appended to bytes; false on the same refusals (what was
// appended is then of no use).
[[nodiscard]] bool EncodeTableau(const CTableau& sheet, QByteArray& bytes);

// Reads a whole document from the stream into the sheet, trusting nothing: the sheet is
// sized from the header only when the bytes left on the stream's device could hold its
// positions or when they number at most limits::MaxPositionsBeyondBytes, and every record's
// count and text is checked against what is left before it is used, so the device must
// know its size (a file or a buffer). Except for a refused header, the sheet is reset and
// sized first (A1 current, Modif false, display options 1), so a document cut after its
// header keeps every whole cell before the cut and an empty sheet after it. Cells are read
// not calculated, and neither values nor bounds are recalculated.
[[nodiscard]] document::ReadResult ReadTableau(CTableau& sheet, QDataStream& in);
