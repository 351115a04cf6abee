// Where a window opens from its stored geometry: always with its top left corner on a
// screen, never larger than that screen.
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data();
    void keptOnScreen();
};

void TestWindowPlacement::keptOnScreen_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<bool>("moved");
    QTest::newRow("on the screen") << QRect(20, 50, 418, 418) << false;
    QTest::newRow("partly past the right edge, corner visible")
        << QRect(900, 50, 800, 300) << false;
    QTest::newRow("far to the right: a screen that is gone") << QRect(5000, 50, 418, 418) << true;
    QTest::newRow("far above and left") << QRect(-3000, -3000, 300, 200) << true;
}

void TestWindowPlacement::keptOnScreen() {
    QFETCH(QRect, wanted);
    QFETCH(bool, moved);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = ::keptOnScreen(wanted);
    QCOMPARE(placed.topLeft() != wanted.topLeft(), moved);
    QVERIFY(area.contains(placed.topLeft()));
    QCOMPARE(placed.size(), wanted.size().boundedTo(area.size()));

    // Larger than the screen: shrunk to it.
    const QRect huge = ::keptOnScreen(QRect(area.topLeft(), area.size() * 3));
    QCOMPARE(huge.size(), area.size());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
