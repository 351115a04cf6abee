// Column names, row labels and the wheel's steps.
#include "HeaderNames.h"
#include "WheelSteps.h"

#include <QTest>

// Checks the succession of column names and row labels, and how WheelSteps turns wheel deltas into
// whole steps.
class TestHeadersAndWheel : public QObject {
    Q_OBJECT
private slots:
    void columnNames_data();
    void columnNames();
    void rowLabels();
    void wheelSteps_data();
    void wheelSteps();
};

void TestHeadersAndWheel::columnNames_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "A";
    QTest::newRow("26") << 26 << "Z";
    QTest::newRow("27") << 27 << "AA";
    QTest::newRow("50, last of a new sheet") << 50 << "AX";
    QTest::newRow("52") << 52 << "AZ";
    QTest::newRow("53") << 53 << "BA";
    QTest::newRow("702") << 702 << "ZZ";
    QTest::newRow("703") << 703 << "AAA";
}

void TestHeadersAndWheel::columnNames() {
    QFETCH(int, column);
    // Code 64 is the character just before 'A', so one call gives "A" and n calls give the name of
    // column n.
    QString name(QChar(64));
    for (int c = 0; c < column; ++c)
        name = TitreColPlus(name);
    QTEST(name, "name");
}

void TestHeadersAndWheel::rowLabels() {
    // Starting from "0", 200 calls must reach "200".
    QString label = QStringLiteral("0");
    for (int r = 0; r < 200; ++r)
        label = TitreRangeePlus(label);
    QCOMPARE(label, QStringLiteral("200"));
    // A digit past 9 carries into a new place.
    QCOMPARE(TitreRangeePlus(QStringLiteral("9")), QStringLiteral("10"));
}

void TestHeadersAndWheel::wheelSteps_data() {
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<QPoint>("steps");
    // Deltas are in eighths of a degree, 120 per notch; wheel down is negative y but gives a
    // positive step.
    QTest::newRow("one notch down") << QList<QPoint>{{0, -120}} << QPoint(0, 1);
    QTest::newRow("one notch up") << QList<QPoint>{{0, 120}} << QPoint(0, -1);
    QTest::newRow("one notch right") << QList<QPoint>{{-120, 0}} << QPoint(1, 0);
    QTest::newRow("two notches at once") << QList<QPoint>{{0, -240}} << QPoint(0, 2);
    // Three deltas of -40 add up to -120, one full notch.
    QTest::newRow("touchpad fractions add up")
        << QList<QPoint>{{0, -40}, {0, -40}, {0, -40}} << QPoint(0, 1);
    QTest::newRow("a fraction alone is no step") << QList<QPoint>{{0, -60}} << QPoint(0, 0);
    QTest::newRow("fractions that cancel") << QList<QPoint>{{0, -60}, {0, 60}} << QPoint(0, 0);
    // +120 is -1 step and -240 is +2, a total of 1.
    QTest::newRow("left is negative, right positive")
        << QList<QPoint>{{120, 0}, {-240, 0}} << QPoint(1, 0);
    // -300 gives 2 steps and leaves -60; the next -60 completes a third.
    QTest::newRow("the leftover of a large turn is kept")
        << QList<QPoint>{{0, -300}, {0, -60}} << QPoint(0, 3);
}

void TestHeadersAndWheel::wheelSteps() {
    QFETCH(QList<QPoint>, deltas);
    // A new WheelSteps per row, so no leftover carries from one row to the next.
    WheelSteps wheel;
    QPoint total;
    for (const QPoint& delta : deltas)
        total += wheel.add(delta);
    QTEST(total, "steps");
}

// No widgets are created, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestHeadersAndWheel)
#include "tst_headers_and_wheel.moc"
