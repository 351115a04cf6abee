// A cell's record in a document: kind code, parameter count, name, then one
// (formula text, value) pair per parameter.
#include "CCellule.h"
#include "ShortText.h"

#include <QDataStream>
#include <QIODevice>
#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// A cylinder's record may stop before its facet count; the cell always has all nine.
constexpr std::int32_t cylinderParameters = 9;
constexpr std::int32_t cylinderFacets = 8;
constexpr qsizetype largestTextField = 1 + shorttext::MaxBytes;

// How many (text, value) pairs the cell's arrays can hold.
qsizetype arrayCapacity(const CCellule& cell) {
    return std::min(cell.Text.size(), static_cast<qsizetype>(cell.ValNum.size()));
}

// The bytes of one record, taken from the stream in one piece: a document holds ten
// thousand records, and a trip through the device for each of their thirty-odd fields
// would cost more than the rest of the reading. Every field is checked against what is
// left before it is decoded. The device must hold the whole record when it is read (a file
// or a buffer, as for the document around it).
class RecordBytes {
public:
    RecordBytes(const char* bytes, qsizetype size, const QDataStream& format)
        : bytes(bytes), size(size), bigEndian(format.byteOrder() == QDataStream::BigEndian),
          singlePrecision(format.version() >= QDataStream::Qt_4_6 &&
                          format.floatingPointPrecision() == QDataStream::SinglePrecision) {}

    static qsizetype valueSize(const QDataStream& format) {
        return RecordBytes(nullptr, 0, format).singlePrecision ? 4 : 8;
    }

    bool int32(std::int32_t& value) {
        quint32 bits = 0;
        if (!take(4))
            return false;
        bits = bigEndian ? qFromBigEndian<quint32>(bytes + used - 4)
                         : qFromLittleEndian<quint32>(bytes + used - 4);
        value = static_cast<std::int32_t>(bits);
        return true;
    }

    bool text(QString& value) {
        const qsizetype taken = shorttext::decode(bytes + used, size - used, value);
        if (taken < 0)
            return false;
        used += taken;
        return true;
    }

    bool number(double& value) {
        if (singlePrecision) {
            std::int32_t bits = 0;
            if (!int32(bits))
                return false;
            float single = 0;
            std::memcpy(&single, &bits, sizeof single);
            value = single;
            return true;
        }
        if (!take(8))
            return false;
        const quint64 bits = bigEndian ? qFromBigEndian<quint64>(bytes + used - 8)
                                       : qFromLittleEndian<quint64>(bytes + used - 8);
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

    qsizetype consumed() const { return used; }

private:
    bool take(qsizetype count) {
        if (size - used < count)
            return false;
        used += count;
        return true;
    }

    const char* bytes;
    qsizetype size;
    qsizetype used = 0;
    bool bigEndian;
    bool singlePrecision;
};
} // namespace

bool CCellule::Write(QDataStream& out) const {
    if (NbVal < 0 || NbVal > arrayCapacity(*this))
        return false;
    out << Type << NbVal;
    if (!shorttext::write(out, Nom))
        return false;
    for (std::int32_t i = 0; i < NbVal; ++i) {
        if (!shorttext::write(out, Text[i]))
            return false;
        out << ValNum[i];
    }
    return out.status() == QDataStream::Ok;
}

bool CCellule::Read(QDataStream& in) {
    // The kind's constructor has set the parameter count: it is the most a record may
    // carry, and the arrays hold at least that many, so nothing read can index past them.
    const qsizetype capacity = std::min(static_cast<qsizetype>(NbVal), arrayCapacity(*this));
    QIODevice* device = in.device();
    if (!device || in.status() != QDataStream::Ok)
        return false;
    // The longest record this cell can take, or what is left of the stream if less.
    const qsizetype longest =
        4 + 4 + largestTextField + capacity * (largestTextField + RecordBytes::valueSize(in));
    QVarLengthArray<char, 4096> window(longest);
    const qint64 available = device->peek(window.data(), longest);
    RecordBytes record(window.data(), std::max<qint64>(available, 0), in);

    std::int32_t storedType = 0;
    std::int32_t count = 0;
    bool whole = record.int32(storedType) && record.int32(count) && storedType == Type &&
                 count >= 0 && count <= capacity && record.text(Nom);
    for (std::int32_t i = 0; whole && i < count; ++i)
        whole = record.text(Text[i]) && record.number(ValNum[i]);
    if (!whole) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (in.skipRawData(static_cast<int>(record.consumed())) != record.consumed()) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    NbVal = count;
    bCalcul = false;
    bError = false;
    if (Type == kind::Cylinder && NbVal < cylinderParameters) {
        // Only a cell given the cylinder's code without its constructor lacks the room.
        if (Text.size() < cylinderParameters)
            Text.resize(cylinderParameters);
        if (ValNum.size() < std::size_t(cylinderParameters))
            ValNum.resize(cylinderParameters, 0.0);
        if (Commentaire.size() < cylinderParameters)
            Commentaire.resize(cylinderParameters);
        NbVal = cylinderParameters;
        Text[cylinderFacets] = QStringLiteral("12");
        ValNum[cylinderFacets] = 12.0;
    }
    return true;
}
