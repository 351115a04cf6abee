// The document format's text field: one length byte, then that many bytes of UTF-8.
#pragma once

#include <QString>
#include <QtGlobal>

class QDataStream;

namespace shorttext {
inline constexpr int MaxBytes = 255;

// True when the text's UTF-8 form fits the one-byte length.
bool fits(const QString& text);
// False when the text does not fit (nothing is written) or the stream refused bytes.
bool write(QDataStream& out, const QString& text);
// The field at the start of `size` bytes: the bytes it takes, or -1 when they end before it.
qsizetype decode(const char* bytes, qsizetype size, QString& text);
} // namespace shorttext
