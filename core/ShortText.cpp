#include "ShortText.h"

#include <QDataStream>
#include <algorithm>

namespace shorttext {
namespace {
// The length byte and the text in one piece: a document writes tens of thousands of texts.
bool writeField(QDataStream& out, const char* bytes, qsizetype length) {
    char field[1 + MaxBytes];
    field[0] = static_cast<char>(static_cast<quint8>(length));
    std::copy(bytes, bytes + length, field + 1);
    const int size = static_cast<int>(1 + length);
    if (out.writeRawData(field, size) != size)
        out.setStatus(QDataStream::WriteFailed);
    return out.status() == QDataStream::Ok;
}

// Most texts are formulas in ASCII, whose UTF-8 form is the characters themselves: no
// conversion and no allocation. False when the text is not short ASCII.
bool asciiBytes(const QString& text, char (&bytes)[MaxBytes], qsizetype& length) {
    if (text.size() > MaxBytes)
        return false;
    const QChar* characters = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = characters[i].unicode();
        if (unit >= 0x80)
            return false;
        bytes[i] = static_cast<char>(unit);
    }
    length = text.size();
    return true;
}
} // namespace

bool fits(const QString& text) {
    // Each UTF-16 unit takes at most 3 bytes of UTF-8 (a surrogate pair 4 for 2 units).
    if (text.size() * 3 <= MaxBytes)
        return true;
    return text.toUtf8().size() <= MaxBytes;
}

bool write(QDataStream& out, const QString& text) {
    char ascii[MaxBytes];
    qsizetype length = 0;
    if (asciiBytes(text, ascii, length))
        return writeField(out, ascii, length);
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > MaxBytes)
        return false;
    return writeField(out, bytes.constData(), bytes.size());
}

qsizetype decode(const char* bytes, qsizetype size, QString& text) {
    if (size < 1)
        return -1;
    const qsizetype length = static_cast<quint8>(bytes[0]);
    if (size < 1 + length)
        return -1;
    text = QString::fromUtf8(bytes + 1, length);
    return 1 + length;
}

} // namespace shorttext
