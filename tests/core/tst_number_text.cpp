// Letters, digits and the number texts: CheckFloat's normalisation, CheckInt, and the
// reading of a number with the nearest double.
#include "NumberText.h"

#include <QTest>
#include <cmath>
#include <cstdlib>
#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void characterClasses_data();
    void characterClasses();
    void checkFloat_data();
    void checkFloat();
    void readFloat_data();
    void readFloat();
    void readFloatAgreesWithCheckFloat_data();
    void readFloatAgreesWithCheckFloat();
    void checkInt_data();
    void checkInt();
};

// Caractere accepts only ASCII letters and Chiffre only ASCII digits; the rows just outside each
// range, such as "@", "[", "/" and ":", check the bounds.
void TestNumberText::characterClasses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("digit");
    QTest::newRow("a") << "a" << true << false;
    QTest::newRow("z") << "z" << true << false;
    QTest::newRow("A") << "A" << true << false;
    QTest::newRow("Z") << "Z" << true << false;
    QTest::newRow("@ before A") << "@" << false << false;
    QTest::newRow("[ after Z") << "[" << false << false;
    QTest::newRow("backquote before a") << "`" << false << false;
    QTest::newRow("{ after z") << "{" << false << false;
    // A non-ASCII letter is not a letter here.
    QTest::newRow("accented letter") << QString::fromUtf8("é") << false << false;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("9") << "9" << false << true;
    QTest::newRow("/ before 0") << "/" << false << false;
    QTest::newRow(": after 9") << ":" << false << false;
    // Empty text is neither a letter nor a digit.
    QTest::newRow("empty text") << "" << false << false;
}

void TestNumberText::characterClasses() {
    QFETCH(QString, text);
    QFETCH(bool, letter);
    QFETCH(bool, digit);
    QCOMPARE(Module1::Caractere(text), letter);
    QCOMPARE(Module1::Chiffre(text), digit);
}

// CheckFloat changes its argument only when it accepts it, dropping spaces and turning "." into
// ","; rejected text is left as it was.
void TestNumberText::checkFloat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("digits") << "123" << true << "123";
    QTest::newRow("point becomes comma") << "1.5" << true << "1,5";
    QTest::newRow("comma stays") << "1,5" << true << "1,5";
    QTest::newRow("spaces dropped") << " 1 2 , 5 " << true << "12,5";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("leading minus") << "-5" << true << "-5";
    // Any number of leading pluses may be followed by one minus; a minus may not be followed by a
    // sign.
    QTest::newRow("leading plus") << "+5" << true << "+5";
    QTest::newRow("plus then minus") << "+-5" << true << "+-5";
    QTest::newRow("several pluses") << "++5" << true << "++5";
    // A lone separator is accepted and becomes ",".
    QTest::newRow("separator alone") << "." << true << ",";
    // A sign after a digit is rejected.
    QTest::newRow("minus after a digit") << "5-" << false << "5-";
    QTest::newRow("plus after a digit") << "5+1" << false << "5+1";
    QTest::newRow("minus then plus") << "-+5" << false << "-+5";
    QTest::newRow("two minuses") << "--5" << false << "--5";
    QTest::newRow("two separators") << "1.2.3" << false << "1.2.3";
    QTest::newRow("exponent") << "1e5" << false << "1e5";
    QTest::newRow("dollar") << "$5" << false << "$5";
}

void TestNumberText::checkFloat() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, normalised);
    // A copy is checked, since CheckFloat may change it.
    QString checked = text;
    QCOMPARE(Module1::CheckFloat(checked), accepted);
    QCOMPARE(checked, normalised);
}

// readFloat returns whether the text is a number and stores the nearest double; spaces, either
// separator and leading signs are read as CheckFloat allows.
void TestNumberText::readFloat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");
    // strtod serves as the reference for the nearest double of a long "."-separated decimal.
    const auto decimal = [](const QString& digits) {
        return std::strtod(digits.toLatin1().constData(), nullptr);
    };
    const QString zeros400(400, u'0');
    // A "1" far beyond the precision of a double, after a "0.1" and 997 zeros.
    const QString long1000 = QStringLiteral("0.1") + QString(997, u'0') + QStringLiteral("1");
    const QString manyDigits =
        QStringLiteral("123456789012345678901234567890.123456789012345678901234567890");
    QTest::newRow("integer") << "42" << true << 42.0;
    QTest::newRow("decimal") << "0.1" << true << 0.1;
    QTest::newRow("comma decimal") << "2,5" << true << 2.5;
    QTest::newRow("spaces") << " 1 2 . 5" << true << 12.5;
    QTest::newRow("whole part missing") << ".25" << true << 0.25;
    QTest::newRow("fraction missing") << "3." << true << 3.0;
    QTest::newRow("empty reads 0") << "" << true << 0.0;
    QTest::newRow("separator alone reads 0") << "," << true << 0.0;
    QTest::newRow("leading minus") << "-2.5" << true << -2.5;
    QTest::newRow("leading plus") << "+2.5" << true << 2.5;
    // The pluses are dropped and the minus kept: -2.
    QTest::newRow("plus then minus") << "+-2" << true << -2.0;
    QTest::newRow("leading zeros") << "000123.4500" << true << 123.45;
    QTest::newRow("small fraction") << "0.000001234" << true << 0.000001234;
    QTest::newRow("16 digits") << "1234567890123456.7" << true << 1234567890123456.7;
    QTest::newRow("many digits, nearest double") << manyDigits << true << decimal(manyDigits);
    QTest::newRow("1000 digits, nearest double") << long1000 << true << decimal(long1000);
    // Too large for a double: the text is still accepted and reads infinity.
    QTest::newRow("beyond the largest double")
        << QStringLiteral("1") + zeros400 << true << std::numeric_limits<double>::infinity();
    // Too small: accepted and reads 0.
    QTest::newRow("below the smallest double")
        << QStringLiteral("0.") + zeros400 + QStringLiteral("1") << true << 0.0;
    // 18 significant digits and 291 zeros, 309 digits in all, round to the largest double.
    QTest::newRow("largest double")
        << "179769313486231570" + QString(291, u'0') << true << std::numeric_limits<double>::max();
    QTest::newRow("two separators") << "1.2,3" << false << 0.0;
    QTest::newRow("letter") << "1a" << false << 0.0;
}

void TestNumberText::readFloat() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    // A sentinel, so a value left unset is visible.
    double value = -99.0;
    QCOMPARE(Module1::readFloat(text, value), accepted);
    if (accepted)
        QCOMPARE(value, expected);
}

// Each text names its own row: accepted and rejected texts alike.
void TestNumberText::readFloatAgreesWithCheckFloat_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"12", "1.5", " - 3 , 25", "+7", "", "1..2", "x", "5-"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// readFloat accepts exactly the texts that CheckFloat accepts.
void TestNumberText::readFloatAgreesWithCheckFloat() {
    QFETCH(QString, text);
    QString checked = text;
    double value = 0.0;
    QCOMPARE(Module1::readFloat(text, value), Module1::CheckFloat(checked));
}

// CheckInt drops spaces when it accepts; a point, a sign or a letter is rejected and leaves the
// text unchanged.
void TestNumberText::checkInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("digits") << "120" << true << "120";
    QTest::newRow("spaces around and between") << " 1 2 0 " << true << "120";
    // Empty text is accepted as it is.
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("decimal point") << "1.5" << false << "1.5";
    QTest::newRow("minus") << "-1" << false << "-1";
    QTest::newRow("letter") << "12a" << false << "12a";
}

void TestNumberText::checkInt() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, normalised);
    QString checked = text;
    QCOMPARE(Module1::CheckInt(checked), accepted);
    QCOMPARE(checked, normalised);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
