// The document format's text field: one length byte, then that many bytes of UTF-8.
#pragma once

#include <QString>

class QDataStream;

namespace shorttext {
inline constexpr int MaxBytes = 255;

// True when the text's UTF-8 form fits the one-byte length.
bool fits(const QString& text);
// False when the text does not fit (nothing is written) or the stream refused bytes.
bool write(QDataStream& out, const QString& text);
// False when the stream ends before the text does.
bool read(QDataStream& in, QString& text);
} // namespace shorttext
