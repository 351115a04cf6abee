// The cell record: fresh state, the value kinds, accessors and the record on a stream.
#include "CCelNum.h"
#include "CCelText.h"
#include "CCellule.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

namespace {
// The base record has no constructor of its own: this exposes its fresh state.
class FreshRecord : public CCellule {};

// Writes the cell through a QDataStream into a QBuffer over a byte array; a refused write returns
// a marker string instead, which no expected record equals, so a refusal fails the comparison.
QByteArray written(const CCellule& cell) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    if (!cell.Write(out))
        return QByteArray("write refused");
    return bytes;
}

// Returns what Read reports, true only when the record was accepted.
bool readInto(CCellule& cell, const QByteArray& bytes) {
    QDataStream in(bytes);
    return cell.Read(in);
}
} // namespace

class TestCells : public QObject {
    Q_OBJECT
private slots:
    void freshRecord();
    void valueKinds();
    void setTextClearsBothFlags();
    void accessorsStayInsideTheArrays();
    void numberCellRecordBytes();
    void textCellRecordBytes();
    void recordRoundTrip();
    void damagedRecordsAreRefused_data();
    void damagedRecordsAreRefused();
    void overlongTextIsRefusedNotCut();
};

// Even the base record has two text slots, two value slots and two comments, with no values in use
// and both flags off.
void TestCells::freshRecord() {
    FreshRecord cell;
    QCOMPARE(cell.Type, 0);
    QVERIFY(!cell.bCalcul);
    QVERIFY(!cell.bError);
    QVERIFY(cell.Nom.isEmpty());
    QCOMPARE(cell.Text, QStringList({QString(), QString()}));
    QCOMPARE(cell.ValNum, std::vector<double>({0.0, 0.0}));
    QCOMPARE(cell.Commentaire.size(), 2);
    QCOMPARE(cell.NbVal, 0);
    QCOMPARE(cell.kRed, 0.98);
    QCOMPARE(cell.kGreen, 0.97);
    QCOMPARE(cell.kBlue, 0.72);
    QCOMPARE(cell.kAlpha, 1.0);
    QVERIFY(!cell.bAffTrait);
}

// A text cell is born calculated with no values; a number cell has one value, waits for a
// calculation and keeps the base record's colour and line defaults.
void TestCells::valueKinds() {
    CCelText text;
    QCOMPARE(text.GetType(), 1);
    QCOMPARE(text.NbVal, 0);
    QVERIFY(text.bCalcul);
    QVERIFY(!text.bError);
    QVERIFY(text.GetNom().isEmpty());

    CCelNum number;
    QCOMPARE(number.GetType(), 2);
    QCOMPARE(number.NbVal, 1);
    QVERIFY(!number.bCalcul);
    QVERIFY(!number.bError);
    QVERIFY(number.GetText(0).isEmpty());
    QCOMPARE(number.GetValNum(0), 0.0);
    QCOMPARE(number.kRed, 0.98);
    QVERIFY(!number.bAffTrait);
}

// SetTEXT clears bError and bCalcul together whatever they held, so a new formula is always
// recalculated.
void TestCells::setTextClearsBothFlags() {
    CCelNum number;
    number.bCalcul = false;
    number.bError = true;
    number.SetTEXT(QStringLiteral("=A1"), 0);
    QVERIFY(!number.bError);
    QVERIFY(!number.bCalcul);
    QCOMPARE(number.GetText(0), QStringLiteral("=A1"));

    number.bCalcul = true;
    number.SetTEXT(QStringLiteral("2"), 0);
    QVERIFY(!number.bCalcul);

    // SetValNum leaves the flags alone.
    number.bCalcul = true;
    number.SetValNum(7.5, 0);
    QVERIFY(number.bCalcul);
    QCOMPARE(number.GetValNum(0), 7.5);
}

// Indices outside 0 and 1 are ignored by the setters and read as empty text or zero by the
// getters, so the two-slot arrays never grow; SetType stores any code, 40 included.
void TestCells::accessorsStayInsideTheArrays() {
    CCelNum number;
    number.SetTEXT(QStringLiteral("x"), 5);
    number.SetTEXT(QStringLiteral("x"), -1);
    number.SetValNum(3.0, 2);
    number.SetValNum(3.0, -1);
    QCOMPARE(number.Text.size(), 2);
    QCOMPARE(number.ValNum.size(), std::size_t(2));
    QVERIFY(number.GetText(2).isEmpty());
    QCOMPARE(number.GetValNum(-1), 0.0);
    QCOMPARE(number.GetValNum(1 << 30), 0.0);

    number.SetType(40);
    QCOMPARE(number.GetType(), 40);
}

// Byte-for-byte record of a number cell holding a formula and a value; any change in field order,
// widths or string encoding on the stream changes these bytes.
void TestCells::numberCellRecordBytes() {
    CCelNum number;
    number.SetTEXT(QStringLiteral("=A2+1"), 0);
    number.SetValNum(4.0, 0);
    const QByteArray expected = QByteArray::fromHex("00000002"
                                                    "00000001"
                                                    "00"
                                                    "053d41322b31"
                                                    "4010000000000000");
    QCOMPARE(written(number), expected);
}

// The same byte check for a text cell holding only a name.
void TestCells::textCellRecordBytes() {
    CCelText text;
    text.SetNom(QStringLiteral("hello"));
    QCOMPARE(written(text), QByteArray::fromHex("00000001"
                                                "00000000"
                                                "0568656c6c6f"));
}

void TestCells::recordRoundTrip() {
    CCelNum number;
    // A non-ASCII name makes its UTF-8 length differ from its character count, so the round trip
    // checks the written length against the bytes, not the characters.
    number.SetNom(QStringLiteral("côté")); // UTF-8, more bytes than characters
    number.SetTEXT(QStringLiteral("=B3*2"), 0);
    number.SetValNum(-12.25, 0);
    number.bCalcul = true;

    CCelNum back;
    // The target starts calculated to show that Read clears bCalcul and bError, so a cell loaded
    // from a file is recalculated.
    back.bCalcul = true;
    QVERIFY(readInto(back, written(number)));
    QCOMPARE(back.GetNom(), QStringLiteral("côté"));
    QCOMPARE(back.GetText(0), QStringLiteral("=B3*2"));
    QCOMPARE(back.GetValNum(0), -12.25);
    QCOMPARE(back.NbVal, 1);
    QVERIFY(!back.bCalcul);
    QVERIFY(!back.bError);

    // A text cell read from a file is not calculated either.
    CCelText text;
    text.SetNom(QStringLiteral("abc"));
    CCelText textBack;
    QVERIFY(readInto(textBack, written(text)));
    QCOMPARE(textBack.GetNom(), QStringLiteral("abc"));
    QVERIFY(!textBack.bCalcul);
}

void TestCells::damagedRecordsAreRefused_data() {
    QTest::addColumn<QByteArray>("record");
    // Each record is cut short or contradicts the number cell's kind; Read must refuse every one,
    // the empty record included.
    QTest::newRow("second kind code differs") << QByteArray::fromHex("00000001 00000001 00 00");
    QTest::newRow("count above the kind's") << QByteArray::fromHex("00000002 00000002 00");
    QTest::newRow("negative count") << QByteArray::fromHex("00000002 ffffffff 00");
    QTest::newRow("ends inside the name") << QByteArray::fromHex("00000002 00000001 05 4142");
    QTest::newRow("ends before the value") << QByteArray::fromHex("00000002 00000001 00 0131 40");
    QTest::newRow("ends before the count") << QByteArray::fromHex("00000002 0000");
    QTest::newRow("empty") << QByteArray();
}

void TestCells::damagedRecordsAreRefused() {
    QFETCH(QByteArray, record);
    CCelNum number;
    QVERIFY(!readInto(number, record));
    // A refused read leaves both arrays at their two slots.
    QCOMPARE(number.Text.size(), 2);
    QCOMPARE(number.ValNum.size(), std::size_t(2));
}

void TestCells::overlongTextIsRefusedNotCut() {
    CCelText text;
    // A name of 256 UTF-8 bytes makes Write fail rather than truncate it, while 255 ASCII bytes
    // are written whole.
    text.SetNom(QString(128, QChar(0x00E9))); // 128 characters, 256 bytes of UTF-8
    QCOMPARE(written(text), QByteArray("write refused"));
    text.SetNom(QString(255, QLatin1Char('a')));
    QCOMPARE(written(text).size(), 4 + 4 + 1 + 255);
}

QTEST_GUILESS_MAIN(TestCells)
#include "tst_cells.moc"
