// Putting bytes in a file so that a reader never sees a half-written one: the document
// save and every export write through here.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace fileio {

// Writes the bytes to a temporary file beside path, then puts it in place of the old file
// only once every byte is in. On any failure (a folder that does not exist, a folder or a
// read-only file at path, a full disk) the old file is left exactly as it was, no
// temporary file is left behind, and the result is false.
[[nodiscard]] bool writeAtomically(const QString& path, QByteArrayView bytes);

} // namespace fileio
