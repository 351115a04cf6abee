// A document and its file on disk: the Save commands write through here, the Open command
// reads through here. Choosing the file and telling the user belong to the caller.
#pragma once

#include "DocumentFormat.h"

#include <QString>

class CTableau;

namespace document {

// Writes the sheet to the file at path, atomically: the new content goes to a temporary
// file beside it that replaces the old file only once it is complete, so any failure
// leaves the previous file exactly as it was and no temporary file behind. Modif becomes
// false only when the new file is in place. False (show message 2, Modif unchanged) when a
// text is too long for the format, or the file cannot be written or put in place.
[[nodiscard]] bool saveToPath(CTableau& sheet, const QString& path);

// Reads the file at path into the sheet. CannotOpen, with the sheet untouched, when the
// file cannot be opened for reading (missing, unreadable, a folder); otherwise as
// ReadTableau.
[[nodiscard]] ReadResult openFromPath(CTableau& sheet, const QString& path);

} // namespace document
