// Putting bytes in a file so that a reader never sees a half-written one: the document
// save and every export write through here.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace fileio {

// Writes the bytes to a new file beside path, named after it with ".kubrane-partial-" and a
// random suffix, puts it on the disk, then renames it over path (over the file a symbolic
// link at path points to), so that the file at path is at every moment the old one or the
// new one, whole, even when the process is killed half-way. On any failure (a folder that
// does not exist, a folder or a read-only file at path, a full disk) the old file is left
// exactly as it was, the new file is removed, and the result is false. A file that exists
// keeps its permissions. Once a write has succeeded, the partial files that earlier writes
// to the same path left when they were killed are removed.
[[nodiscard]] bool writeAtomically(const QString& path, QByteArrayView bytes);

} // namespace fileio
