// The .sdx format: exact bytes, round trips of every kind, the read-back rules of the
// header and trailer, and files that must not be trusted.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentBytes.h"
#include "DocumentFormat.h"
#include "FreshSheet.h"
#include "MessageErreur.h"
#include "SheetComparison.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>
#include <limits>
#include <typeinfo>

using namespace documentbytes;
using document::ReadResult;

// Registers these types with Qt's meta-type system so QTest data columns can hold them.
Q_DECLARE_METATYPE(ReadResult)
Q_DECLARE_METATYPE(QDataStream::ByteOrder)
Q_DECLARE_METATYPE(QDataStream::FloatingPointPrecision)
Q_DECLARE_METATYPE(std::shared_ptr<CCellule>)

namespace {

// Takes a given number of bytes, then refuses every write.
class RefusingDevice : public QIODevice {
public:
    // Opens itself write-only, so a QDataStream can write to it at once.
    explicit RefusingDevice(qint64 accepted) : accepted(accepted) { open(WriteOnly); }
    // Every byte the device has taken so far.
    QByteArray received;

protected:
    // Reading always fails; the device is only written to.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        // Takes at most what is left of accepted. A write that straddles the limit is cut short;
        // for example, with accepted 7, two 4-byte writes take 4 and then 3. Any later write gets
        // -1.
        const qint64 taken = std::min(length, accepted - received.size());
        if (taken <= 0)
            return -1;
        received.append(data, taken);
        return taken;
    }

private:
    // Total bytes the device will take over its whole life, not per write.
    qint64 accepted;
};

// A sheet that is clearly not what a reader would leave: to see that a refused header
// leaves the sheet alone.
CTableau sentinelSheet() {
    CTableau sheet;
    // The values are unlike anything a reader of the tested documents would leave: a 7 x 3 sheet
    // of 33 by 44, a cell at 2,2, Modif set, AffContour 0 and xCell 3. A test can then see whether
    // a read touched the sheet.
    sheet.InitTableau(7, 3, 33, 44);
    sheet.setCell(2, 2, makeCell(kind::Number));
    sheet.Modif = true;
    sheet.AffContour = 0;
    sheet.xCell = 3;
    return sheet;
}

// The positions of the small documents cut by the tests below, in reading order.
struct Position {
    int row;
    int column;
};
// Bit i of a kept mask stands for entry i: A1 is bit 0, B1 bit 1, B2 bit 2. A2 is empty, so it is
// not in the mask.
constexpr Position cutSheetCells[] = {{1, 1}, {1, 2}, {2, 2}};

// A 2 x 2 document: a number in A1, a cell of the kind in B1, A2 empty, a text in B2.
CTableau cutSheet(qint32 code) {
    // The kind under test sits in B1, between a number cell and a text cell. A cut inside its
    // record shows both that A1 survives and that B2 is lost.
    CTableau sheet;
    sheet.InitTableau(2, 2, 30, 100);
    sheet.setCell(1, 1, filledCell(kind::Number, QStringLiteral("first")));
    sheet.setCell(1, 2, filledCell(code, QString::fromUtf8("kind \u00e9")));
    sheet.setCell(2, 2, filledCell(kind::Text, QStringLiteral("last")));
    // The direction -1 and AffContour 0 differ from what a reader leaves when it skips the
    // trailer, so a partly read trailer would show.
    sheet.SensLectHori = -1;
    sheet.AffContour = 0;
    return sheet;
}

// The fields of a cell's entry as the format lays them out, built here byte by byte rather
// than by the writer: the cuts fall where the format says, whatever the code does.
std::vector<std::pair<QString, QByteArray>> entryFields(const CCellule& cell) {
    // The kind code comes twice, then the parameter count, the name, and one formula and value
    // pair per parameter. A text is one length byte followed by its UTF-8 bytes. For example, a
    // number cell with an empty name, formula "=A2+1" and value 4 takes 4 + 4 + 4 + 1 + 6 + 8 = 27
    // bytes.
    std::vector<std::pair<QString, QByteArray>> fields{
        {QStringLiteral("kind code"), int32(cell.GetType())},
        {QStringLiteral("second kind code"), int32(cell.GetType())},
        {QStringLiteral("parameter count"), int32(cell.NbVal)},
        {QStringLiteral("name"), text(cell.GetNom().toUtf8())},
    };
    for (int i = 0; i < cell.NbVal; ++i) {
        fields.emplace_back(QStringLiteral("formula %1").arg(i), text(cell.GetText(i).toUtf8()));
        fields.emplace_back(QStringLiteral("value %1").arg(i), float64(cell.GetValNum(i)));
    }
    return fields;
}

QByteArray joined(const std::vector<std::pair<QString, QByteArray>>& fields) {
    // Concatenates the fields' bytes in the order given, dropping their labels.
    QByteArray bytes;
    for (const auto& field : fields)
        bytes += field.second;
    return bytes;
}

void verifyResetOptions(const CTableau& sheet) {
    // These are the values every trailer field has when a read never reached the trailer.
    QCOMPARE(sheet.SensLectHori, 1);
    QCOMPARE(sheet.SensLectVerti, 1);
    QCOMPARE(sheet.AffContour, 1);
    QCOMPARE(sheet.AffSurface, 1);
    QCOMPARE(sheet.AffSurfGris, 1);
}

} // namespace

class TestDocumentFormat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyDefaultSheetBytes();
    void numberCellAtA1Bytes();
    void textCellBytes();
    void onlyTheSheetIsWrittenInReadingOrder();

    void everyKindRoundTrips_data();
    void everyKindRoundTrips();
    void specialValuesRoundTripBitForBit();
    void readingResetsWhatIsNotStored();
    void readingDoesNotRecalculate();
    void shortCylinderIsCompleted();
    void recordFollowsTheStreamsNumberFormat_data();
    void recordFollowsTheStreamsNumberFormat();

    void trailerReadBack_data();
    void trailerReadBack();
    void geometryOutsideTheDialogsRanges_data();
    void geometryOutsideTheDialogsRanges();

    void unknownKindShowsMessage3AndStops();
    void unknownKindAfterACellKeepsIt();
    void unknownKindWithNothingAfterIt_data();
    void unknownKindWithNothingAfterIt();
    void damagedDocuments_data();
    void damagedDocuments();
    void cutsAtEachFieldOfARecord_data();
    void cutsAtEachFieldOfARecord();
    void everyCutKeepsTheWholeCellsBeforeIt();
    void refusedHeaders_data();
    void refusedHeaders();
    void headersTheBytesDoNotHold_data();
    void headersTheBytesDoNotHold();
    void streamWithoutDevice();
    void largestSidesAreAccepted();
    void bytesAfterTheTrailerAreIgnored();

    void savesThatAreRefusedWriteNothing_data();
    void savesThatAreRefusedWriteNothing();
    void longestTextThatFits();
    void deviceThatRefusesBytes_data();
    void deviceThatRefusesBytes();
    void savingLeavesModifToTheCaller();

    void resultsTellTheCallerWhatToShow_data();
    void resultsTellTheCallerWhatToShow();

    void seedCorpusIsWhatTheWriterWrites();

private:
    QList<qint64> shown;
    Module1::MessagePresenter previousPresenter;
};

void TestDocumentFormat::init() {
    shown.clear();
    // Records each code handed to the presenter instead of showing it, so tests can require that
    // reading shows nothing.
    previousPresenter = Module1::SetMessagePresenter(
        [this](std::int64_t code, const QString&) { shown.append(code); });
}

void TestDocumentFormat::cleanup() {
    // Puts back the presenter that init replaced.
    Module1::SetMessagePresenter(previousPresenter);
}

void TestDocumentFormat::emptyDefaultSheetBytes() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    // The header is four big-endian int32 values: 200 rows, 50 columns, height 20, width 80. Each
    // of the 10,000 empty positions is a zero int32, and the trailer is five 1s, giving 16 +
    // 40,000 + 20 = 40,036 bytes.
    const QByteArray expected = QByteArray::fromHex("000000c8 00000032 00000014 00000050") +
                                QByteArray(40000, '\0') +
                                QByteArray::fromHex("00000001 00000001 00000001 00000001 00000001");
    const QByteArray bytes = saved(sheet);
    QCOMPARE(bytes.size(), 40036);
    QCOMPARE(bytes, expected);
}

void TestDocumentFormat::numberCellAtA1Bytes() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    auto number = makeCell(kind::Number);
    number->SetTEXT(QStringLiteral("=A2+1"), 0);
    number->SetValNum(4.0, 0);
    sheet.setCell(1, 1, number);

    // Kind 2 twice, a count of 1, an empty name as a single zero byte, a 5-byte formula, then 4.0
    // as a big-endian double. The other 9,999 positions follow empty.
    const QByteArray expected = QByteArray::fromHex("000000c8 00000032 00000014 00000050"
                                                    "00000002 00000002 00000001"
                                                    "00"
                                                    "05 3d41322b31"
                                                    "4010000000000000") +
                                QByteArray(4 * 9999, '\0') + trailer();
    QCOMPARE(saved(sheet), expected);
}

void TestDocumentFormat::textCellBytes() {
    CTableau sheet;
    sheet.InitTableau(1, 2, 20, 80);
    auto hello = makeCell(kind::Text);
    hello->SetNom(QStringLiteral("hello"));
    sheet.setCell(1, 2, hello);
    // A1 is an empty position. B1 is a text cell of kind 1 with count 0 and a 5-byte name; it
    // writes no formula or value at all.
    QCOMPARE(saved(sheet), QByteArray::fromHex("00000001 00000002 00000014 00000050"
                                               "00000000"
                                               "00000001 00000001 00000000 05 68656c6c6f") +
                               trailer());
}

void TestDocumentFormat::onlyTheSheetIsWrittenInReadingOrder() {
    // Row by row, left to right: B1 comes before A2.
    CTableau sheet;
    sheet.InitTableau(2, 2, 20, 80);
    auto first = makeCell(kind::Text);
    first->SetNom(QStringLiteral("B1"));
    auto second = makeCell(kind::Text);
    second->SetNom(QStringLiteral("A2"));
    sheet.setCell(1, 2, first);
    sheet.setCell(2, 1, second);
    // setCell refuses a row beyond the sheet, so only the 2 x 2 positions are written.
    QVERIFY(!sheet.setCell(3, 1, makeCell(kind::Text))); // nothing outside the sheet
    // Positions come in the order A1 (empty), B1, A2, B2 (empty), then the trailer.
    const QByteArray expected = header(2, 2) + int32(0) + int32(1) + int32(1) + int32(0) +
                                text("B1") + int32(1) + int32(1) + int32(0) + text("A2") +
                                int32(0) + trailer();
    QCOMPARE(saved(sheet), expected);
}

void TestDocumentFormat::everyKindRoundTrips_data() {
    QTest::addColumn<int>("code");
    for (qint32 code : everyKind())
        QTest::addRow("kind %d", code) << int(code);
}

void TestDocumentFormat::everyKindRoundTrips() {
    QFETCH(int, code);
    CTableau sheet;
    sheet.InitTableau(4, 5, 30, 120);
    auto cell = filledCell(code, QString::fromUtf8("nommé €"));
    // bCalcul is set before saving but comes back false: it is not stored.
    cell->bCalcul = true;
    sheet.setCell(3, 4, cell);
    sheet.SensLectVerti = -1;
    sheet.AffSurface = 0;

    CTableau back;
    QCOMPARE(readInto(back, saved(sheet)), ReadResult::Complete);
    QCOMPARE(sheetcomparison::documentDifference(sheet, back), QString());
    const auto read = back.cell(3, 4);
    QVERIFY(read);
    QVERIFY(!read->bCalcul);
    QVERIFY(!read->bError);
    // What is not stored comes from the kind's constructor.
    const auto fresh = makeCell(code);
    // Reading builds the cell of the stored kind's own class, so unstored fields such as
    // Commentaire come from that class's constructor.
    QVERIFY(typeid(*read) == typeid(*fresh));
    QCOMPARE(read->Commentaire, fresh->Commentaire);
    QCOMPARE(read->bAffTrait, fresh->bAffTrait);
    QCOMPARE(read->kRed, fresh->kRed);
    QCOMPARE(shown, QList<qint64>());
}

void TestDocumentFormat::specialValuesRoundTripBitForBit() {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -1e-300,
                             0.1};
    CTableau sheet;
    sheet.InitTableau(1, 8, 20, 80);
    // One number cell per value, in row 1, columns 1 to 8, in the order of values.
    for (int i = 0; i < 8; ++i) {
        auto number = makeCell(kind::Number);
        number->SetValNum(values[i], 0);
        sheet.setCell(1, i + 1, number);
    }
    CTableau back;
    QCOMPARE(readInto(back, saved(sheet)), ReadResult::Complete);
    QCOMPARE(sheetcomparison::documentDifference(sheet, back), QString());
    // NaN never compares equal to itself and -0.0 compares equal to 0.0, so these two are checked
    // by isnan and signbit.
    QVERIFY(std::isnan(back.cell(1, 1)->GetValNum(0)));
    QVERIFY(std::signbit(back.cell(1, 2)->GetValNum(0)));
}

void TestDocumentFormat::readingResetsWhatIsNotStored() {
    CTableau sheet = oneOfEachKind();
    sheet.AffSurfGris = 0; // stored as 0: reads back as 1
    CTableau back = sentinelSheet();
    // Xpos, Ypos and a cell at 7,3 are set so that any state kept from before the read would show.
    back.Xpos = 300;
    back.Ypos = 90;
    back.setCell(7, 3, makeCell(kind::Text));
    QCOMPARE(readInto(back, saved(sheet)), ReadResult::Complete);
    QVERIFY(freshsheet::verify(back, {3, 3, 25, 90}));
    QCOMPARE(back.SensLectHori, -1);
    QCOMPARE(back.AffContour, 0);
    // The fifth trailer field reads back as 1 for every stored value in trailerReadBack, 0
    // included.
    QCOMPARE(back.AffSurfGris, 1);
    QVERIFY(!back.cell(7, 3)); // the old cells are gone with the old size
}

void TestDocumentFormat::readingDoesNotRecalculate() {
    // The stored values stand, even when the formula says otherwise.
    CTableau back;
    // A1 holds formula "=1+1" with a stored value of 7; B1 is a kind-10 cell with four parameters.
    const QByteArray bytes = header(1, 2) + entry(2, {{"=1+1", 7.0}}) +
                             entry(10, {{"5", 5.0}, {"-2", -2.0}, {"3", 3.0}, {"3", 3.0}}) +
                             trailer();
    QCOMPARE(readInto(back, bytes), ReadResult::Complete);
    QCOMPARE(back.cell(1, 1)->GetValNum(0), 7.0);
    QCOMPARE(back.cell(1, 2)->GetValNum(0), 5.0);
    // Reading takes the stored values as they are and leaves bCalcul clear.
    QVERIFY(!back.cell(1, 1)->bCalcul);
}

void TestDocumentFormat::shortCylinderIsCompleted() {
    CTableau back;
    // A kind-40 cell stored with only three parameters.
    const QByteArray bytes =
        header(1, 1) + entry(40, {{"1", 1.0}, {"2", 2.0}, {"3", 3.0}}) + trailer();
    QCOMPARE(readInto(back, bytes), ReadResult::Complete);
    const auto cylinder = back.cell(1, 1);
    const auto fresh = makeCell(kind::Cylinder);
    // The cylinder is filled up to nine parameters. Parameters 3 to 7 take the formulas a new
    // cylinder has, with value 0, and the ninth is "12" with value 12.
    QCOMPARE(cylinder->NbVal, 9);
    QCOMPARE(cylinder->GetText(2), QStringLiteral("3"));
    QCOMPARE(cylinder->GetValNum(2), 3.0);
    for (int i = 3; i < 8; ++i) {
        QCOMPARE(cylinder->GetText(i), fresh->GetText(i));
        QCOMPARE(cylinder->GetValNum(i), 0.0);
    }
    QCOMPARE(cylinder->GetText(8), QStringLiteral("12"));
    QCOMPARE(cylinder->GetValNum(8), 12.0);

    // Other solids keep the count they were stored with.
    QCOMPARE(readInto(back, header(1, 1) + entry(30, {{"1", 1.0}}) + trailer()),
             ReadResult::Complete);
    // Kind 30 stored with one parameter keeps that count.
    QCOMPARE(back.cell(1, 1)->NbVal, 1);
}

void TestDocumentFormat::recordFollowsTheStreamsNumberFormat_data() {
    QTest::addColumn<QDataStream::ByteOrder>("order");
    QTest::addColumn<QDataStream::FloatingPointPrecision>("precision");
    QTest::addColumn<int>("recordSize");
    // Kind code 4, count 4, name "pt" 1 + 2, then four pairs of a 2-byte formula ("0" to "3") and
    // an 8-byte value: 11 + 40 = 51. Singles save 4 bytes per value, giving 35. The record has one
    // kind code; the entry's first code is written outside the record.
    const int doubles = 4 + 4 + 3 + 4 * (2 + 8);
    QTest::newRow("big-endian doubles")
        << QDataStream::BigEndian << QDataStream::DoublePrecision << doubles;
    QTest::newRow("little-endian doubles")
        << QDataStream::LittleEndian << QDataStream::DoublePrecision << doubles;
    QTest::newRow("big-endian singles")
        << QDataStream::BigEndian << QDataStream::SinglePrecision << doubles - 4 * 4;
    QTest::newRow("little-endian singles")
        << QDataStream::LittleEndian << QDataStream::SinglePrecision << doubles - 4 * 4;
}

void TestDocumentFormat::recordFollowsTheStreamsNumberFormat() {
    // A cell's record on its own, in whatever format the stream is set to.
    QFETCH(QDataStream::ByteOrder, order);
    QFETCH(QDataStream::FloatingPointPrecision, precision);
    QFETCH(int, recordSize);
    const auto point = makeCell(kind::Point);
    point->SetNom(QStringLiteral("pt"));
    for (int i = 0; i < 4; ++i) {
        point->SetTEXT(QString::number(i), i);
        point->SetValNum(-1.5 + i * 1024.25, i);
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setByteOrder(order);
        out.setFloatingPointPrecision(precision);
        QVERIFY(point->Write(out));
    }
    QCOMPARE(bytes.size(), recordSize);
    // The kind code 10 is written in the stream's byte order.
    QCOMPARE(bytes.left(4),
             order == QDataStream::BigEndian ? int32(10) : QByteArray("\x0a\0\0\0", 4));

    // Bytes appended after the record let the test see that Read stops exactly at the record's
    // end.
    bytes += "next";
    QDataStream in(bytes);
    in.setByteOrder(order);
    in.setFloatingPointPrecision(precision);
    const auto back = makeCell(kind::Point);
    QVERIFY(back->Read(in));
    QCOMPARE(sheetcomparison::cellDifference(*point, *back), QString());
    // The stream stands just after the record.
    QCOMPARE(in.device()->readAll(), QByteArray("next"));
}

void TestDocumentFormat::trailerReadBack_data() {
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("read");
    // The first two fields are the reading directions and the next two are options. Directions
    // keep 1 and -1, read 0 as 1 and anything else as -1. Options keep 1 and read anything else as
    // 0. The fifth field reads 1 in every row.
    QTest::newRow("all 1") << QList<int>{1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("directions 0 read as 1, options 0 stay 0")
        << QList<int>{0, 0, 0, 0, 0} << QList<int>{1, 1, 0, 0, 1};
    QTest::newRow("directions -1") << QList<int>{-1, -1, 1, 1, 1} << QList<int>{-1, -1, 1, 1, 1};
    QTest::newRow("any other direction is -1, any other option 0")
        << QList<int>{2, 57, 2, -1, 2} << QList<int>{-1, -1, 0, 0, 1};
    QTest::newRow("extremes") << QList<int>{INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN}
                              << QList<int>{-1, -1, 0, 0, 1};
}

void TestDocumentFormat::trailerReadBack() {
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, read);
    CTableau back;
    // A 1 x 1 sheet with one empty position, so the trailer follows right after it.
    QCOMPARE(readInto(back, header(1, 1) + int32(0) +
                                trailer(stored[0], stored[1], stored[2], stored[3], stored[4])),
             ReadResult::Complete);
    QCOMPARE(back.SensLectHori, read[0]);
    QCOMPARE(back.SensLectVerti, read[1]);
    QCOMPARE(back.AffContour, read[2]);
    QCOMPARE(back.AffSurface, read[3]);
    QCOMPARE(back.AffSurfGris, read[4]);
}

void TestDocumentFormat::geometryOutsideTheDialogsRanges_data() {
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    // Heights 10 to 100 and widths 20 to 300 are kept. Anything outside becomes 20 or 80, each
    // side on its own, as the height-only row shows.
    QTest::newRow("lowest kept") << 10 << 20 << 10 << 20;
    QTest::newRow("highest kept") << 100 << 300 << 100 << 300;
    QTest::newRow("zero, which would divide by zero") << 0 << 0 << 20 << 80;
    QTest::newRow("just below") << 9 << 19 << 20 << 80;
    QTest::newRow("just above") << 101 << 301 << 20 << 80;
    QTest::newRow("negative") << -20 << -80 << 20 << 80;
    QTest::newRow("height only") << 5000 << 150 << 20 << 150;
}

void TestDocumentFormat::geometryOutsideTheDialogsRanges() {
    QFETCH(int, storedHeight);
    QFETCH(int, storedWidth);
    QFETCH(int, height);
    QFETCH(int, width);
    CTableau back;
    const QByteArray bytes =
        header(1, 1, storedHeight, storedWidth) + entry(2, {{"3", 3.0}}) + trailer(-1);
    QCOMPARE(readInto(back, bytes), ReadResult::Complete);
    QCOMPARE(back.HautRangees, height);
    QCOMPARE(back.LargColonnes, width);
    QVERIFY(back.cell(1, 1)); // reading went on
    QCOMPARE(back.SensLectHori, -1);
}

void TestDocumentFormat::unknownKindShowsMessage3AndStops() {
    CTableau back = sentinelSheet();
    // Kind 99 in A1 is followed by a good entry, the remaining positions and a trailer. None of
    // them is read.
    const QByteArray bytes = header(200, 50, 30, 100) + int32(99) + entry(2, {{"1", 1.0}}) +
                             emptyPositions(9998) + trailer(-1, -1, 0, 0, 0);
    QCOMPARE(readInto(back, bytes), ReadResult::UnknownKind);
    QCOMPARE(shown, QList<qint64>()); // the reader shows nothing: message 3 is the caller's
    QCOMPARE(document::messageAfterReading(ReadResult::UnknownKind), 3);
    // The sheet takes the header's size and geometry, but no cell and no trailer value; the
    // sentinel's state is gone.
    QVERIFY(freshsheet::verify(back, {200, 50, 30, 100}));
    for (int row = 1; row <= 200; ++row)
        for (int column = 1; column <= 50; ++column)
            QVERIFY(!back.cell(row, column));
    verifyResetOptions(back);
}

void TestDocumentFormat::unknownKindAfterACellKeepsIt() {
    CTableau back;
    // A1 is a text cell, B1 is empty and C1 has code 3. The entry and trailer after it are never
    // reached.
    const QByteArray bytes = header(1, 3) + entry(1, {}, "kept") + int32(0) + int32(3) +
                             entry(1, {}, "after") + trailer(-1);
    QCOMPARE(readInto(back, bytes), ReadResult::UnknownKind);
    QCOMPARE(shown, QList<qint64>());
    QCOMPARE(back.cell(1, 1)->GetNom(), QStringLiteral("kept"));
    QVERIFY(!back.cell(1, 3));
    // Direction 1 shows the trailer was not read.
    QCOMPARE(back.SensLectHori, 1);
}

void TestDocumentFormat::unknownKindWithNothingAfterIt_data() {
    // The file ends right after the unknown code: the sheet still has its stored size.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("a1Kept");
    QTest::newRow("kind 99 in A1 of 200 x 50")
        << header(200, 50, 30, 100) + int32(99) << 200 << 50 << false;
    QTest::newRow("kind 99 in B1, after a text")
        << header(3, 4, 30, 100) + entry(1, {}, "kept") + int32(99) << 3 << 4 << true;
    QTest::newRow("kind 99 in the last position of 1,024 x 1,024")
        << header(1024, 1024, 30, 100) + int32(99) << 1024 << 1024 << false;
}

void TestDocumentFormat::unknownKindWithNothingAfterIt() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, a1Kept);
    CTableau back = sentinelSheet();
    QCOMPARE(readInto(back, bytes), ReadResult::UnknownKind);
    QCOMPARE(shown, QList<qint64>());
    QVERIFY(freshsheet::verify(back, {rows, columns, 30, 100}));
    QCOMPARE(bool(back.cell(1, 1)), a1Kept);
    if (a1Kept)
        QCOMPARE(back.cell(1, 1)->GetNom(), QStringLiteral("kept"));
    // Checks up to the first 8 x 8 positions, skipping A1, plus the last position rather than
    // every position of the larger sheets.
    for (int row = 1; row <= std::min(rows, 8); ++row)
        for (int column = row == 1 ? 2 : 1; column <= std::min(columns, 8); ++column)
            QVERIFY(!back.cell(row, column));
    QVERIFY(!back.cell(rows, columns));
    verifyResetOptions(back);
}

void TestDocumentFormat::damagedDocuments_data() {
    // A 1 x 3 sheet: A1 holds a good number cell, what follows is damaged.
    QTest::addColumn<QByteArray>("afterA1");
    QTest::addColumn<bool>("b1Kept");
    // A full kind-10 entry with four parameters, used for B1 in several rows.
    const QByteArray point = entry(10, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
    QTest::newRow("ends before B1's kind") << QByteArray() << false;
    QTest::newRow("ends inside B1's kind") << QByteArray("\0\0", 2) << false;
    // The entry is cut 3 bytes before its end, inside the last value.
    QTest::newRow("ends inside B1's record") << point.left(point.size() - 3) << false;
    QTest::newRow("ends before the trailer") << point + int32(0) << true;
    QTest::newRow("ends inside the trailer") << point + int32(0) + trailer(-1).left(12) << true;
    // The two kind codes of an entry must agree; 10 followed by 11 is damaged.
    QTest::newRow("second kind code differs")
        << int32(10) + int32(11) + int32(0) + text("") + int32(0) + trailer(-1) << false;
    // The count must fit the kind: one parameter for a number cell, none for a text, at most nine
    // for a cylinder. Negative and huge counts are damaged.
    QTest::newRow("number cell with 2 parameters")
        << entry(2, {{"1", 1}, {"2", 2}}) + int32(0) + trailer(-1) << false;
    QTest::newRow("text cell with a parameter")
        << entry(1, {{"1", 1}}) + int32(0) + trailer(-1) << false;
    QTest::newRow("cylinder with 10 parameters")
        << entry(40, std::vector<std::pair<QByteArray, double>>(10, {"1", 1.0})) + int32(0) +
               trailer(-1)
        << false;
    QTest::newRow("negative count")
        << int32(10) + int32(10) + int32(-1) + text("") + int32(0) + trailer(-1) << false;
    QTest::newRow("huge count") << int32(10) + int32(10) + int32(INT_MAX) + text("") + int32(0) +
                                       trailer(-1)
                                << false;
    // The text declares 200 bytes but the bytes run out first.
    QTest::newRow("name longer than what is left")
        << int32(1) + int32(1) + int32(0) + text("abc", 200) << false;
    QTest::newRow("formula longer than what is left")
        << int32(2) + int32(2) + int32(1) + text("") + text("1", 255) << false;
}

void TestDocumentFormat::damagedDocuments() {
    QFETCH(QByteArray, afterA1);
    QFETCH(bool, b1Kept);
    CTableau back;
    // A1 is always a whole number cell named "a1"; every row damages what follows it.
    const QByteArray bytes = header(1, 3, 30, 100) + entry(2, {{"=B1", 6.5}}, "a1") + afterA1;
    QCOMPARE(readInto(back, bytes), ReadResult::Damaged);
    QCOMPARE(shown, QList<qint64>()); // message 4 is the caller's to show
    QCOMPARE(back.NbColonnes, 3);
    QCOMPARE(back.HautRangees, 30);
    QVERIFY(back.cell(1, 1));
    QCOMPARE(back.cell(1, 1)->GetNom(), QStringLiteral("a1"));
    QCOMPARE(back.cell(1, 1)->GetValNum(0), 6.5);
    // B1 is kept only when its whole entry was read. C1 never comes back.
    QCOMPARE(bool(back.cell(1, 2)), b1Kept);
    QVERIFY(!back.cell(1, 3));
    verifyResetOptions(back); // the trailer was not read
}

void TestDocumentFormat::cutsAtEachFieldOfARecord_data() {
    // For each kind, the document of cutSheet cut before and inside each field of B1's
    // record, and at the places around it: the cells that come back, in reading order
    // (A1, B1, B2), as a mask of cutSheetCells.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("kept");
    for (qint32 code : everyKind()) {
        const CTableau sheet = cutSheet(code);
        const QByteArray a1 = joined(entryFields(*sheet.cell(1, 1)));
        const auto b1Fields = entryFields(*sheet.cell(1, 2));
        const QByteArray b2 = joined(entryFields(*sheet.cell(2, 2)));
        const QByteArray whole =
            header(2, 2, 30, 100) + a1 + joined(b1Fields) + int32(0) + b2 + trailer(-1, 1, 0, 1, 1);
        // Checks that the hand-built layout is byte for byte what the writer produced, so the
        // offsets computed below fall where this comment's labels say.
        QVERIFY2(whole == saved(sheet), "the layout of the fields is the writer's");

        const auto addCut = [code](const QString& where, qsizetype cut, int kept) {
            QTest::addRow("kind %d, %s", code, qPrintable(where)) << int(code) << int(cut) << kept;
        };
        // The 16-byte header ends here, so this is the first cut offset.
        qsizetype at = 16;
        addCut(QStringLiteral("right after the header"), at, 0b000);
        addCut(QStringLiteral("inside A1's record"), at + a1.size() / 2, 0b000);
        at += a1.size();
        for (const auto& [field, bytes] : b1Fields) {
            addCut(QStringLiteral("before B1's %1").arg(field), at, 0b001);
            // A field of one byte has no inside; this never happens with the fields built above.
            if (bytes.size() > 1)
                addCut(QStringLiteral("inside B1's %1").arg(field), at + bytes.size() / 2, 0b001);
            at += bytes.size();
        }
        addCut(QStringLiteral("before A2's kind code"), at, 0b011);
        // A2 is an empty position, a lone zero int32, so 3 bytes is inside it.
        addCut(QStringLiteral("inside A2's kind code"), at + 3, 0b011);
        at += 4;
        addCut(QStringLiteral("before B2's record"), at, 0b011);
        // B2 is a text cell, so its name is its last field, and one byte short of its end falls
        // inside the name.
        addCut(QStringLiteral("inside B2's name"), at + b2.size() - 1, 0b011);
        at += b2.size();
        addCut(QStringLiteral("before the trailer"), at, 0b111);
        // The trailer is 20 bytes. 10 falls inside its third field, and 16 is just before the
        // fifth.
        addCut(QStringLiteral("inside the trailer"), at + 10, 0b111);
        addCut(QStringLiteral("before the trailer's last option"), at + 16, 0b111);
    }
}

void TestDocumentFormat::cutsAtEachFieldOfARecord() {
    QFETCH(int, code);
    QFETCH(int, cut);
    QFETCH(int, kept);
    const CTableau sheet = cutSheet(code);
    CTableau back = sentinelSheet();
    // Each cut yields Damaged, with the header's 2 x 2 size and 30 by 100 geometry in place of the
    // sentinel's.
    QCOMPARE(readInto(back, saved(sheet).left(cut)), ReadResult::Damaged);
    QCOMPARE(shown, QList<qint64>());
    QVERIFY(freshsheet::verify(back, {2, 2, 30, 100}));
    for (int i = 0; i < 3; ++i) {
        const auto [row, column] = cutSheetCells[i];
        const auto read = back.cell(row, column);
        QVERIFY2(bool(read) == bool(kept & (1 << i)), qPrintable(QString::number(i)));
        if (read)
            QCOMPARE(sheetcomparison::cellDifference(*read, *sheet.cell(row, column)), QString());
    }
    QVERIFY(!back.cell(2, 1));
    verifyResetOptions(back); // the trailer is never read in part
}

void TestDocumentFormat::everyCutKeepsTheWholeCellsBeforeIt() {
    // The nine kinds in one document, cut after every byte past the header: the cells whose
    // entry ends at or before the cut come back as they were saved, no other.
    const CTableau sheet = oneOfEachKind();
    const QByteArray whole = saved(sheet);
    std::vector<qsizetype> entryEnds; // where each position's entry ends, in reading order
    qsizetype at = 16;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            const auto cell = sheet.cell(row, column);
            // An empty position takes 4 bytes; a cell takes its whole entry.
            at += cell ? joined(entryFields(*cell)).size() : 4;
            entryEnds.push_back(at);
        }
    }
    // The 20 bytes left over are the trailer.
    QCOMPARE(at + 20, whole.size());
    // Every cut from the end of the header to one byte short of the end, each read into a fresh
    // sheet.
    for (qsizetype cut = 16; cut < whole.size(); ++cut) {
        CTableau back;
        QCOMPARE(readInto(back, whole.left(cut)), ReadResult::Damaged);
        QCOMPARE(back.NbRangees, 3);
        QCOMPARE(back.LargColonnes, 90);
        for (int position = 0; position < 9; ++position) {
            const int row = position / 3 + 1;
            const int column = position % 3 + 1;
            const auto read = back.cell(row, column);
            // A cell comes back exactly when its entry ends at or before the cut; the cut may fall
            // right on that end.
            const bool entryRead = entryEnds[position] <= cut;
            QVERIFY2(bool(read) == (entryRead && sheet.cell(row, column)),
                     qPrintable(QStringLiteral("cut %1, position %2").arg(cut).arg(position)));
            if (read)
                QCOMPARE(sheetcomparison::cellDifference(*read, *sheet.cell(row, column)),
                         QString());
        }
        QCOMPARE(back.SensLectHori, 1);
    }
    QCOMPARE(shown, QList<qint64>());
}

void TestDocumentFormat::refusedHeaders_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Fewer than 16 bytes, a negative side, a side over 65,536, and position counts over 1,048,576
    // that the file does not hold are each refused.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("15 bytes") << header(1, 1).left(15);
    QTest::newRow("negative rows") << header(-1, 1) + int32(0) + trailer();
    QTest::newRow("negative columns") << header(1, INT_MIN) + int32(0) + trailer();
    QTest::newRow("65537 rows") << header(65537, 0) + trailer();
    QTest::newRow("65537 columns") << header(0, 65537) + trailer();
    QTest::newRow("huge, in a small file") << header(65536, 65536) + emptyPositions(100);
    // 17 x 61,681 is 1,048,577 positions, one over 1,048,576.
    QTest::newRow("17 x 61,681 = 1,048,577 positions, one short")
        << header(17, 61681) + emptyPositions(17 * 61681 - 1);
    // 65,536 x 17 is 1,114,112 positions, with no bytes after the header.
    QTest::newRow("65,536 x 17, in 16 bytes") << header(65536, 17);
}

void TestDocumentFormat::refusedHeaders() {
    QFETCH(QByteArray, bytes);
    CTableau back = sentinelSheet();
    QCOMPARE(readInto(back, bytes), ReadResult::HeaderRefused);
    QCOMPARE(shown, QList<qint64>());
    // Untouched: the caller opens no window for it.
    QCOMPARE(back.NbRangees, 7);
    QCOMPARE(back.HautRangees, 33);
    QVERIFY(back.Modif);
    QVERIFY(back.cell(2, 2));
    QCOMPARE(back.AffContour, 0);
    QCOMPARE(back.xCell, 3);
}

void TestDocumentFormat::headersTheBytesDoNotHold_data() {
    // Sides within 0..65,536 whose positions the file cannot hold: believed up to 1,048,576
    // positions, so a document cut short keeps its size.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QByteArray>("afterHeader");
    QTest::newRow("200 x 50, one position short")
        << 200 << 50 << emptyPositions(9999) + int32(0).left(3);
    // 16 + 7,496 x 4 = 30,000 bytes.
    QTest::newRow("200 x 50, cut at 30,000 bytes") << 200 << 50 << emptyPositions(7496);
    // 1,024 x 1,024 and 65,536 x 16 are both exactly 1,048,576 positions, so the header is
    // believed.
    QTest::newRow("1,024 x 1,024 in 16 bytes") << 1024 << 1024 << QByteArray();
    QTest::newRow("65,536 x 16 in 16 bytes") << 65536 << 16 << QByteArray();
    QTest::newRow("16 x 65,536, one cell") << 16 << 65536 << entry(2, {{"1", 1.0}});
}

void TestDocumentFormat::headersTheBytesDoNotHold() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QByteArray, afterHeader);
    CTableau back = sentinelSheet();
    QCOMPARE(readInto(back, header(rows, columns, 30, 100) + afterHeader), ReadResult::Damaged);
    QVERIFY(freshsheet::verify(back, {rows, columns, 30, 100}));
    // A1 comes back only in the row whose bytes after the header begin with a whole number-cell
    // entry.
    QCOMPARE(bool(back.cell(1, 1)), afterHeader.startsWith(int32(2)));
    QVERIFY(!back.cell(2, 2));
    QVERIFY(!back.cell(rows, columns));
    verifyResetOptions(back);
}

void TestDocumentFormat::streamWithoutDevice() {
    CTableau back = sentinelSheet();
    // A default-constructed QDataStream has no device, so the header is refused and the sheet
    // keeps its sentinel size.
    QDataStream in;
    QCOMPARE(ReadTableau(back, in), ReadResult::HeaderRefused);
    QCOMPARE(back.NbRangees, 7);
}

void TestDocumentFormat::largestSidesAreAccepted() {
    CTableau back;
    // 65,536 x 0 has no positions, so the trailer follows the header and the read is complete.
    QCOMPARE(readInto(back, header(65536, 0) + trailer(-1)), ReadResult::Complete);
    QCOMPARE(back.NbRangees, 65536);
    QCOMPARE(back.NbColonnes, 0);
    QCOMPARE(back.SensLectHori, -1);

    // Exactly the bytes of the positions, no trailer: the header holds, the end is damaged.
    QCOMPARE(readInto(back, header(2, 65536) + emptyPositions(2 * 65536)), ReadResult::Damaged);
    QCOMPARE(back.NbColonnes, 65536);
    QCOMPARE(back.SensLectHori, 1);
}

void TestDocumentFormat::bytesAfterTheTrailerAreIgnored() {
    CTableau back;
    // The trailer is read and "more" is left unread.
    QCOMPARE(readInto(back, header(1, 1) + int32(0) + trailer(-1) + "more"), ReadResult::Complete);
    QCOMPARE(back.SensLectHori, -1);
}

void TestDocumentFormat::savesThatAreRefusedWriteNothing_data() {
    QTest::addColumn<std::shared_ptr<CCellule>>("content");
    QTest::addColumn<int>("rows");
    // é is 2 bytes in UTF-8, so 128 of them make 256 bytes, one over 255.
    const QString overlong(128, QChar(0x00E9)); // 128 characters, 256 bytes of UTF-8

    auto longName = makeCell(kind::Text);
    longName->SetNom(overlong);
    QTest::newRow("text cell of 256 bytes") << longName << 3;
    auto longFormula = filledCell(kind::Cylinder, QStringLiteral("c"));
    longFormula->SetTEXT(overlong, 8);
    QTest::newRow("last cylinder formula of 256 bytes") << longFormula << 3;
    auto unknown = makeCell(kind::Number);
    // Kind code 5 is one the reader refuses, so the writer refuses it too.
    unknown->SetType(5);
    QTest::newRow("cell of a kind the reader refuses") << unknown << 3;
    auto overfull = makeCell(kind::Number);
    // A count of 3 is beyond the arrays, which hold two values, as the next row notes.
    overfull->NbVal = 3;
    QTest::newRow("count beyond the cell's arrays") << overfull << 3;
    auto beyondKind = makeCell(kind::Number);
    beyondKind->NbVal = 2; // the arrays hold two, a number cell has one parameter
    QTest::newRow("count beyond the kind's parameters") << beyondKind << 3;
    // 65,537 rows is one more than the largest side a reader accepts.
    QTest::newRow("more rows than a reader accepts")
        << std::shared_ptr<CCellule>(makeCell(kind::Text)) << 65537;
}

void TestDocumentFormat::savesThatAreRefusedWriteNothing() {
    QFETCH(std::shared_ptr<CCellule>, content);
    QFETCH(int, rows);
    CTableau sheet;
    sheet.InitTableau(rows, 1, 20, 80);
    sheet.setCell(1, 1, makeCell(kind::Number));
    // The refused content sits at the last position. The check on bytes.size() requires that
    // nothing at all reaches the buffer, not even the header.
    sheet.setCell(rows, 1, content); // last, after everything else is written
    sheet.Modif = true;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    QVERIFY(!SaveTableau(sheet, out));
    QCOMPARE(bytes.size(), 0);
    // A refused save leaves Modif as it was.
    QVERIFY(sheet.Modif);
}

void TestDocumentFormat::longestTextThatFits() {
    CTableau sheet;
    sheet.InitTableau(1, 1, 20, 80);
    auto cell = makeCell(kind::Number);
    // 127 é of 2 bytes each plus one 'x' make exactly 255 bytes, the longest a text may be; the
    // formula is 255 one-byte digits.
    cell->SetNom(QString(127, QChar(0x00E9)) + QLatin1Char('x')); // 255 bytes
    cell->SetTEXT(QString(255, QLatin1Char('9')), 0);
    sheet.setCell(1, 1, cell);
    const QByteArray bytes = saved(sheet);
    // Header 16, two kind codes and a count of 4 each, name 1 + 255, formula 1 + 255, value 8,
    // trailer 20: 568 bytes.
    QCOMPARE(bytes.size(), 16 + 4 + 4 + 4 + 1 + 255 + 1 + 255 + 8 + 20);
    CTableau back;
    QCOMPARE(readInto(back, bytes), ReadResult::Complete);
    QCOMPARE(sheetcomparison::documentDifference(sheet, back), QString());
}

void TestDocumentFormat::deviceThatRefusesBytes_data() {
    QTest::addColumn<int>("accepted");
    QTest::newRow("no byte") << 0;
    QTest::newRow("inside the header") << 7;
    // 40,035 is one byte short of the 40,036 bytes of this empty 200 x 50 sheet.
    QTest::newRow("all but the last byte") << 40035;
}

void TestDocumentFormat::deviceThatRefusesBytes() {
    QFETCH(int, accepted);
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    RefusingDevice device(accepted);
    QDataStream out(&device);
    QVERIFY(!SaveTableau(sheet, out));
    // A refused write fails both the return value and the stream's status.
    QVERIFY(out.status() != QDataStream::Ok);

    // A stream that has already failed is not written to again.
    RefusingDevice enough(1 << 20);
    QDataStream failed(&enough);
    // The stream is marked failed before the save, though the device would take a megabyte.
    failed.setStatus(QDataStream::WriteFailed);
    QVERIFY(!SaveTableau(sheet, failed));
    QCOMPARE(enough.received.size(), 0);
}

void TestDocumentFormat::savingLeavesModifToTheCaller() {
    CTableau sheet = oneOfEachKind();
    sheet.Modif = true;
    QVERIFY(saved(sheet) != "refused");
    // The format's writer leaves Modif set; clearing it belongs to the caller.
    QVERIFY(sheet.Modif);
}

void TestDocumentFormat::resultsTellTheCallerWhatToShow_data() {
    QTest::addColumn<ReadResult>("result");
    QTest::addColumn<qint64>("message");
    QTest::addColumn<bool>("window");
    // The message code the caller shows for each result, and whether a window opens for the sheet.
    // Only HeaderRefused and CannotOpen open no window.
    QTest::newRow("complete") << ReadResult::Complete << qint64(0) << true;
    QTest::newRow("unknown kind: message 3") << ReadResult::UnknownKind << qint64(3) << true;
    QTest::newRow("damaged") << ReadResult::Damaged << qint64(4) << true;
    QTest::newRow("header refused") << ReadResult::HeaderRefused << qint64(4) << false;
    QTest::newRow("cannot open") << ReadResult::CannotOpen << qint64(5) << false;
}

void TestDocumentFormat::resultsTellTheCallerWhatToShow() {
    QFETCH(ReadResult, result);
    QFETCH(qint64, message);
    QFETCH(bool, window);
    QCOMPARE(document::messageAfterReading(result), message);
    // Both answers come from the result alone.
    QCOMPARE(document::sheetWasRead(result), window);
}

void TestDocumentFormat::seedCorpusIsWhatTheWriterWrites() {
    // The fuzzer's seeds are fixtures: a change of the format shows up here. Set
    // KUBRANE_WRITE_SEEDS=1 to write them again after a deliberate change.
    const QDir folder(QStringLiteral(KUBRANE_SEED_FOLDER));
    // Only whether the variable is set matters, not its value.
    const bool rewrite = qEnvironmentVariableIsSet("KUBRANE_WRITE_SEEDS");
    for (const auto& [name, bytes] : seedDocuments()) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // In rewrite mode each seed is written and the comparison is skipped.
        if (rewrite) {
            QVERIFY(folder.mkpath(QStringLiteral(".")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            continue;
        }
        // Otherwise each seed file must exist and match the bytes exactly; its name is the failure
        // message.
        QVERIFY2(file.open(QIODevice::ReadOnly), name.constData());
        QVERIFY2(file.readAll() == bytes, name.constData());
    }
}

QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "tst_document_format.moc"
