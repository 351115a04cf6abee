#include "ShortText.h"

#include <QDataStream>

namespace shorttext {

bool fits(const QString& text) {
    return text.toUtf8().size() <= MaxBytes;
}

bool write(QDataStream& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > MaxBytes)
        return false;
    out << static_cast<quint8>(bytes.size());
    if (out.writeRawData(bytes.constData(), static_cast<int>(bytes.size())) != bytes.size())
        out.setStatus(QDataStream::WriteFailed);
    return out.status() == QDataStream::Ok;
}

bool read(QDataStream& in, QString& text) {
    quint8 length = 0;
    in >> length;
    char bytes[MaxBytes];
    if (in.status() != QDataStream::Ok || in.readRawData(bytes, length) != length) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    text = QString::fromUtf8(bytes, length);
    return true;
}

} // namespace shorttext
