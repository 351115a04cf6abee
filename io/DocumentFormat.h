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
    // The header cannot describe a sheet this file holds: the sheet was not touched. The
    // caller shows message 4 and opens no window.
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

// Reads a whole document from the stream into the sheet, trusting nothing: every size and
// count is checked against the bytes left on the stream's device before anything is
// allocated or indexed, so the device must know its size (a file or a buffer). Except for
// a refused header, the sheet is reset first (A1 current, Modif false, display options 1);
// cells are read not calculated, and neither values nor bounds are recalculated.
[[nodiscard]] document::ReadResult ReadTableau(CTableau& sheet, QDataStream& in);
