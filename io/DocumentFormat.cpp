#include "DocumentFormat.h"

#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "CellKinds.h"
#include "SheetLimits.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <limits>
#include <memory>

namespace document {

bool sheetWasRead(ReadResult result) {
    return result == ReadResult::Complete || result == ReadResult::UnknownKind ||
           result == ReadResult::Damaged;
}

std::int64_t messageAfterReading(ReadResult result) {
    switch (result) {
    case ReadResult::Complete:
        return 0;
    case ReadResult::UnknownKind:
        return 3;
    case ReadResult::Damaged:
    case ReadResult::HeaderRefused:
        return 4;
    case ReadResult::CannotOpen:
        return 5;
    }
    return 0;
}

} // namespace document

namespace {

using document::ReadResult;

// Each position takes at least its 4-byte kind code.
constexpr std::int64_t minBytesPerPosition = 4;

void useFileNumberFormat(QDataStream& stream) {
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

bool isSide(std::int64_t value) {
    return value >= 0 && value <= limits::MaxSide;
}

// Only the codes the reader turns back into cells; 0 would end the entry there.
bool isKnownKind(std::int64_t code) {
    return cellKind(code) != nullptr;
}

bool writeInt32s(QDataStream& out, std::initializer_list<std::int64_t> values) {
    for (std::int64_t value : values) {
        if (!fitsInt32(value))
            return false;
        out << static_cast<qint32>(value);
    }
    return out.status() == QDataStream::Ok;
}

// Appends to a byte array with none of a random-access device's position keeping: the
// records are written in many small pieces.
class AppendDevice : public QIODevice {
public:
    explicit AppendDevice(QByteArray& bytes) : bytes(bytes) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        bytes.append(data, length);
        return length;
    }

private:
    QByteArray& bytes;
};

std::int64_t bytesLeft(const QDataStream& in) {
    return in.device() ? in.device()->bytesAvailable() : 0;
}

ReadResult readPositions(CTableau& sheet, QDataStream& in) {
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            qint32 code = 0;
            in >> code;
            if (in.status() != QDataStream::Ok)
                return ReadResult::Damaged;
            if (code == kind::Empty)
                continue;
            std::shared_ptr<CCellule> content = makeCell(code);
            if (!content)
                return ReadResult::UnknownKind;
            if (!content->Read(in))
                return ReadResult::Damaged;
            sheet.setCell(row, column, std::move(content));
        }
    }
    return ReadResult::Complete;
}

ReadResult readTrailer(CTableau& sheet, QDataStream& in) {
    qint32 horizontal = 0, vertical = 0, contour = 0, surface = 0, grey = 0;
    in >> horizontal >> vertical >> contour >> surface >> grey;
    // A trailer cut short leaves every option as the reset gave it.
    if (in.status() != QDataStream::Ok)
        return ReadResult::Damaged;
    sheet.SensLectHori = horizontal == 0 || horizontal == 1 ? 1 : -1;
    sheet.SensLectVerti = vertical == 0 || vertical == 1 ? 1 : -1;
    sheet.AffContour = contour == 1 ? 1 : 0;
    sheet.AffSurface = surface == 1 ? 1 : 0;
    // Any other stored value keeps the 1 of the reset: the option always reads back as 1.
    if (grey == 1)
        sheet.AffSurfGris = 1;
    return ReadResult::Complete;
}

} // namespace

bool EncodeTableau(const CTableau& sheet, QByteArray& bytes) {
    if (!isSide(sheet.NbRangees) || !isSide(sheet.NbColonnes))
        return false;
    AppendDevice device(bytes);
    QDataStream out(&device);
    useFileNumberFormat(out);
    if (!writeInt32s(out,
                     {sheet.NbRangees, sheet.NbColonnes, sheet.HautRangees, sheet.LargColonnes}))
        return false;
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            const CCellule* content = sheet.borrowCell(row, column);
            if (!content) {
                out << qint32(kind::Empty);
                continue;
            }
            const std::int64_t code = content->GetType();
            // A record the reader would refuse is never written.
            if (!isKnownKind(code) || content->NbVal > parameterCount(code))
                return false;
            out << static_cast<qint32>(code);
            if (!content->Write(out))
                return false;
        }
    }
    return writeInt32s(out, {sheet.SensLectHori, sheet.SensLectVerti, sheet.AffContour,
                             sheet.AffSurface, sheet.AffSurfGris});
}

bool SaveTableau(const CTableau& sheet, QDataStream& out) {
    QByteArray bytes;
    if (!EncodeTableau(sheet, bytes) || out.status() != QDataStream::Ok)
        return false;
    // writeRawData counts in int; the largest sheet exceeds that.
    constexpr qsizetype chunk = 1 << 30;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const int length = static_cast<int>(std::min(chunk, bytes.size() - at));
        if (out.writeRawData(bytes.constData() + at, length) != length) {
            out.setStatus(QDataStream::WriteFailed);
            return false;
        }
    }
    return out.status() == QDataStream::Ok;
}

ReadResult ReadTableau(CTableau& sheet, QDataStream& in) {
    if (!in.device())
        return ReadResult::HeaderRefused;
    useFileNumberFormat(in);
    qint32 rows = 0, columns = 0, rowHeight = 0, columnWidth = 0;
    in >> rows >> columns >> rowHeight >> columnWidth;
    if (in.status() != QDataStream::Ok || !isSide(rows) || !isSide(columns))
        return ReadResult::HeaderRefused;
    // A header is believed when the file could hold its positions, or when the sheet is
    // small enough to size whatever the bytes: a document cut short then keeps its size
    // and the cells before the cut.
    const std::int64_t positions = std::int64_t(rows) * columns;
    if (positions > limits::MaxPositionsBeyondBytes &&
        positions * minBytesPerPosition > bytesLeft(in))
        return ReadResult::HeaderRefused;

    sheet.InitTableau(rows, columns, limits::RowHeight.orFallback(rowHeight),
                      limits::ColumnWidth.orFallback(columnWidth));
    const ReadResult cells = readPositions(sheet, in);
    if (cells != ReadResult::Complete)
        return cells;
    return readTrailer(sheet, in);
}
