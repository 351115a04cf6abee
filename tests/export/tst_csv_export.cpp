// CSV of the sheet's values: the rectangle from A1 to the last row and column that hold a
// cell, numbers in their shortest exact text whatever the locale, #ERROR, texts quoted
// when they must be, solids by their kind's export word, CRLF line ends.
#include "CsvEncoder.h"
#include "ExportRecalculation.h"
#include "ExportTestSupport.h"

#include <QLocale>
#include <QTest>
#include <locale>

using namespace exporttest;

namespace {

// Each cell: its row, its column, then "number", "text" or a kind code, then its formula or
// text.
using Cells = QList<QStringList>;

std::unique_ptr<CTableau> sheetOf(const Cells& cells) {
    auto sheet = newSheet();
    for (const QStringList& cell : cells) {
        const std::int64_t row = cell[0].toLongLong();
        const std::int64_t column = cell[1].toLongLong();
        if (cell[2] == u"number") {
            auto number = makeCell(kind::Number);
            number->SetTEXT(cell[3], 0);
            sheet->setCell(row, column, number);
        } else if (cell[2] == u"text") {
            auto text = makeCell(kind::Text);
            text->SetNom(cell[3]);
            sheet->setCell(row, column, text);
        } else {
            sheet->setCell(row, column, makeCell(cell[2].toInt()));
        }
    }
    exporting::recalculateForExport(*sheet);
    return sheet;
}

// A decimal comma, as some locales have it.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void sameTextInALocaleWithADecimalComma();
};

void TestCsvExport::values_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("empty sheet") << Cells{} << QByteArray();
    QTest::newRow("one number") << Cells{{"1", "1", "number", "0.1"}} << QByteArray("0.1\r\n");
    QTest::newRow("empty positions up to the last row and column")
        << Cells{{"2", "3", "number", "5"}, {"4", "1", "text", "x"}}
        << QByteArray(",,\r\n,,5\r\n,,\r\nx,,\r\n");
    QTest::newRow("last column in an earlier row")
        << Cells{{"1", "4", "text", "a"}, {"3", "2", "number", "2"}}
        << QByteArray(",,,a\r\n,,,\r\n,2,,\r\n");
    QTest::newRow("shortest texts that read back the same double")
        << Cells{{"1", "1", "number", "0.1+0.2"},
                 {"1", "2", "number", "2/3"},
                 {"1", "3", "number", "100000*100000*100000*100000*10"},
                 {"1", "4", "number", "123456789*1000"},
                 {"1", "5", "number", "0.000001"},
                 {"1", "6", "number", "-2.5"},
                 // Whole numbers written without exponent come out with all their digits.
                 {"1", "7", "number", "12345678901234567890"}}
        << QByteArray("0.30000000000000004,0.6666666666666666,1e+21,123456789000,1e-06,-2.5,"
                      "12345678901234567168\r\n");
    QTest::newRow("values that are not finite") << Cells{{"1", "1", "number", "0/0"},
                                                         {"1", "2", "number", "1/0"},
                                                         {"1", "3", "number", "-1/0"}}
                                                << QByteArray("nan,inf,-inf\r\n");
    // Exponent notation is not a number the evaluator reads.
    QTest::newRow("numbers in error") << Cells{{"1", "1", "number", "1e5"},
                                               {"1", "2", "number", "A1+1"},
                                               {"1", "3", "number", "A9"}}
                                      << QByteArray("#ERROR,#ERROR,0\r\n");
    QTest::newRow("texts")
        << Cells{{"1", "1", "text", "plain"},
                 {"1", "2", "text", "a,b"},
                 {"1", "3", "text", "say \"hi\""},
                 {"1", "4", "text", "two\nlines"},
                 {"1", "5", "text", "carriage\rreturn"},
                 {"1", "6", "text", "\"\""},
                 {"1", "7", "text", " spaced "},
                 {"1", "8", "text", "pi\u00e8ce"},
                 {"1", "9", "text", ""},
                 {"1", "10", "text", "007"}}
        << QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"carriage\rreturn\","
                      "\"\"\"\"\"\", spaced ,pi\xc3\xa8"
                      "ce,,007\r\n");
    QTest::newRow("a text with CRLF across lines")
        << Cells{{"1", "1", "text", "a\r\nb"}, {"2", "1", "number", "1"}}
        << QByteArray("\"a\r\nb\"\r\n1\r\n");
    QTest::newRow("solids by their export word")
        << Cells{{"1", "1", "10"}, {"1", "2", "11"}, {"1", "3", "20"}, {"1", "4", "21"},
                 {"2", "1", "22"}, {"2", "2", "30"}, {"2", "3", "40"}}
        << QByteArray("point,line,plane-x,plane-y\r\nplane-z,box,cylinder,\r\n");
}

void TestCsvExport::values() {
    QFETCH(Cells, cells);
    QFETCH(QByteArray, csv);
    const auto sheet = sheetOf(cells);
    QCOMPARE(exporting::encodeCsv(*sheet), csv);
}

// Qt's default locale and the C++ global locale both with a decimal comma: the text does
// not change.
void TestCsvExport::sameTextInALocaleWithADecimalComma() {
    const auto sheet = sheetOf({{"1", "1", "number", "2.5"},
                                {"1", "2", "number", "1234567.125"},
                                {"2", "1", "number", "0.1+0.2"}});
    const QByteArray expected("2.5,1234567.125\r\n0.30000000000000004,\r\n");
    QCOMPARE(exporting::encodeCsv(*sheet), expected);

    const QLocale previousQt;
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QByteArray inFrench = exporting::encodeCsv(*sheet);
    std::locale::global(previous);
    QLocale::setDefault(previousQt);
    QCOMPARE(inFrench, expected);
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csv_export.moc"
