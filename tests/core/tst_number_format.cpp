// The grid's number pattern "-#####.000".
#include "NumberFormat.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void localeSeparator();
};

// formatCellNumber applies the pattern: always three decimals, no integer digit for values below
// 1, and a minus only when the rounded value is non-zero.
void TestNumberFormat::pattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-2") << -2.0 << "."
                        << "-2.000";
    QTest::newRow("0.5, no integer digit") << 0.5 << "."
                                           << ".500";
    // The minus stays even with no integer digit.
    QTest::newRow("-0.5") << -0.5 << "."
                          << "-.500";
    // Five "#" do not cap the integer part: all six digits are kept.
    QTest::newRow("123456.789, more digits than #####") << 123456.789 << "."
                                                        << "123456.789";
    QTest::newRow("0") << 0.0 << "."
                       << ".000";
    // Negative zero prints without a minus.
    QTest::newRow("-0") << -0.0 << "."
                        << ".000";
    // -0.0004 rounds to zero and, like -0, loses its minus.
    QTest::newRow("rounds to zero from below") << -0.0004 << "."
                                               << ".000";
    QTest::newRow("rounds to zero from above") << 0.0004 << "."
                                               << ".000";
    // The rounding carries into the integer part: 0.9996 gives 1.000.
    QTest::newRow("rounds up into the integer") << 0.9996 << "."
                                                << "1.000";
    QTest::newRow("rounds to three decimals") << 2.0004 << "."
                                              << "2.000";
    QTest::newRow("12") << 12.0 << "."
                        << "12.000";
    QTest::newRow("comma separator") << 24.25 << ","
                                     << "24,250";
    // The separator is used as given, here with a minus and no integer digit.
    QTest::newRow("comma separator, below 1") << -0.125 << ","
                                              << "-,125";
    // Large values are written in full, never in exponent notation.
    QTest::newRow("1e20") << 1e20 << "."
                          << "100000000000000000000.000";
    // Infinities and NaN give fixed words instead of the pattern.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "."
                              << "inf";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "."
                                    << "-inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "."
                                  << "nan";
}

void TestNumberFormat::pattern() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(formatCellNumber(value, separator), expected);
}

// Without a separator argument, formatCellNumber takes the separator from the default QLocale.
void TestNumberFormat::localeSeparator() {
    // A default-constructed QLocale copies the current default, which is restored at the end so
    // later tests see the locale they started with.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(formatCellNumber(1.5), QStringLiteral("1,500"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(formatCellNumber(1.5), QStringLiteral("1.500"));
    QLocale::setDefault(previous);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
