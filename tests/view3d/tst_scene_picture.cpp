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

// A solid of the kind with its defaults calculated, then the values given.
std::shared_ptr<CCellule> solid(int code, std::initializer_list<double> values = {}) {
    auto cell = makeCell(code);
    for (std::int64_t i = 0; i < cell->NbVal; ++i)
        cell->SetValNum(cell->GetText(i).toDouble(), i);
    std::int64_t i = 0;
    for (const double value : values)
        cell->SetValNum(value, i++);
    return cell;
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
    void outlinesKeepTheirOwnColour();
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

// Outlines are not lit: with faces off, a cylinder's rims are white even when the normal
// left current (here the one a plane in X sends with its outline, turned away from the
// light) would shade them grey, and the plane's outline is black. Nothing else is drawn.
void TestScenePicture::outlinesKeepTheirOwnColour() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(5, 5, 20, 80);
    sheet->setCell(1, 1, solid(kind::PlaneX, {-15, 0, 0, 0, 90, 0, 10, 10}));
    sheet->setCell(1, 2, solid(kind::Cylinder, {0, 0, 0, 30, 40, 0, 10, 5, 24}));
    sheet->AffSurface = 0;
    QString error;
    const QImage picture = scenepicture::draw(*sheet, QSize(200, 150), error);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    int black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const bool isBlack = qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
            QVERIFY2(isWhite(p) || isBlack,
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(p, 0, 16)));
            black += isBlack ? 1 : 0;
        }
    QVERIFY2(black > 40, qPrintable(QString::number(black)));
}

QTEST_GUILESS_MAIN(TestScenePicture)
#include "tst_scene_picture.moc"
