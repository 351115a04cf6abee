// A picture of the scene drawn with no window and no X display: what a new view of that
// size shows, from the view's own frame code.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "ScenePicture.h"

#include <QTest>

namespace {

std::shared_ptr<CTableau> sheetWith(std::initializer_list<std::int64_t> kinds) {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(5, 5, 20, 80);
    std::int64_t column = 1;
    for (const std::int64_t code : kinds)
        sheet->setCell(1, column++, makeCell(code));
    sheet->Calcul();
    return sheet;
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

} // namespace

class TestScenePicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qunsetenv("DISPLAY"); }
    void litBoxShowsItsColourAtTheCentre();
    void noSolidGivesAWhitePicture();
    void sizesOutsideTheRangeAreRefused_data();
    void sizesOutsideTheRangeAreRefused();
};

void TestScenePicture::litBoxShowsItsColourAtTheCentre() {
    const auto sheet = sheetWith({kind::Box});
    QString error;
    const QImage picture = scenepicture::draw(*sheet, QSize(320, 240), error);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    QCOMPARE(picture.size(), QSize(320, 240));
    // The box's own pale yellow, lit: more red than blue, far from white and from black.
    const QRgb centre = picture.pixel(160, 120);
    QVERIFY2(qRed(centre) > qBlue(centre) + 20, qPrintable(QString::number(centre, 16)));
    QVERIFY(qRed(centre) > 60);
    QVERIFY(isWhite(picture.pixel(2, 2)));
}

void TestScenePicture::noSolidGivesAWhitePicture() {
    const auto sheet = sheetWith({});
    QString error;
    const QImage picture = scenepicture::draw(*sheet, QSize(64, 48), error);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(isWhite(picture.pixel(x, y)));
}

void TestScenePicture::sizesOutsideTheRangeAreRefused_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("0 x 0") << QSize(0, 0);
    QTest::newRow("no height") << QSize(800, 0);
    QTest::newRow("negative") << QSize(-5, 10);
    QTest::newRow("wider than the largest") << QSize(scenepicture::MaxSide + 1, 10);
}

void TestScenePicture::sizesOutsideTheRangeAreRefused() {
    QFETCH(QSize, size);
    const auto sheet = sheetWith({kind::Box});
    QString error;
    QVERIFY(scenepicture::draw(*sheet, size, error).isNull());
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestScenePicture)
#include "tst_scene_picture.moc"
