// A picture of the scene drawn with no window and no X display: what a new view of that
// size shows, from the view's own frame code, drawn from the sheet and from the cache.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "ScenePicture.h"

#include <QTest>

Q_DECLARE_METATYPE(std::shared_ptr<CTableau>)
Q_DECLARE_METATYPE(scenepicture::Drawing)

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

// One of every kind, turned and spread so that they overlap a little.
std::shared_ptr<CTableau> everyKind() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(10, 10, 20, 80);
    const std::shared_ptr<CCellule> cells[] = {
        solid(kind::Point, {12, 3, 0, 6}),
        solid(kind::Point, {-12, 6, 2, 2}),
        solid(kind::Line, {-6, -4, 0, 6, 4, 0}),
        solid(kind::PlaneX, {-15, 0, 0, 0, 30, 0}),
        solid(kind::PlaneY, {0, -12, 0, 20, 0, 0}),
        solid(kind::PlaneZ, {0, 0, -10}),
        solid(kind::Box, {0, 0, 0, 10, 20, 30}),
        solid(kind::Box, {-9, 2, 3, 0, 0, 0, 3, 3, 12}),
        solid(kind::Cylinder, {8, 0, 0, 0, 0, 0, 6, 3, 24}),
        solid(kind::Cylinder, {2, 8, -4, 90, 0, 45, 10, 2, 7}),
    };
    std::int64_t column = 1;
    for (const auto& cell : cells)
        sheet->setCell(2, column++, cell);
    return sheet;
}

// A grid of boxes and cylinders seen from afar, many small facets.
std::shared_ptr<CTableau> crowd() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(20, 20, 20, 80);
    for (std::int64_t r = 1; r <= 12; ++r)
        for (std::int64_t c = 1; c <= 12; ++c) {
            const double x = double(c) * 12, y = double(r) * 12, turn = double(r * c % 90);
            sheet->setCell(r, c,
                           (r + c) % 2 ? solid(kind::Box, {x, y, 0, turn, 0, turn, 10, 7, 4})
                                       : solid(kind::Cylinder, {x, y, 0, turn, turn, 0, 8, 4, 24}));
        }
    return sheet;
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
    void cachedFrameIsTheFrameFromTheSheet_data();
    void cachedFrameIsTheFrameFromTheSheet();
    void outlinesKeepTheirOwnColour_data();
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

void TestScenePicture::cachedFrameIsTheFrameFromTheSheet_data() {
    QTest::addColumn<std::shared_ptr<CTableau>>("sheet");
    QTest::addColumn<qint64>("contour");
    QTest::addColumn<qint64>("surface");
    QTest::addColumn<int>("drawnAtLeast"); // pixels that are not white
    QTest::newRow("every kind, faces and outlines")
        << everyKind() << qint64(1) << qint64(1) << 5000;
    QTest::newRow("every kind, faces only") << everyKind() << qint64(0) << qint64(1) << 5000;
    // Points and lines ignore the options.
    QTest::newRow("every kind, outlines only") << everyKind() << qint64(1) << qint64(0) << 500;
    QTest::newRow("every kind, neither") << everyKind() << qint64(0) << qint64(0) << 50;
    QTest::newRow("a crowd of boxes and cylinders") << crowd() << qint64(1) << qint64(1) << 10000;
}

// The same picture within a level or two per channel, pixel by pixel; the frame must show
// something for the comparison to mean anything.
void TestScenePicture::cachedFrameIsTheFrameFromTheSheet() {
    QFETCH(std::shared_ptr<CTableau>, sheet);
    QFETCH(qint64, contour);
    QFETCH(qint64, surface);
    QFETCH(int, drawnAtLeast);
    sheet->AffContour = contour;
    sheet->AffSurface = surface;
    QString error;
    const QSize size(439, 344);
    const QImage direct =
        scenepicture::draw(*sheet, size, error, scenepicture::Drawing::FromTheSheet);
    QVERIFY2(!direct.isNull(), qPrintable(error));
    const QImage cached =
        scenepicture::draw(*sheet, size, error, scenepicture::Drawing::FromTheCache);
    QVERIFY2(!cached.isNull(), qPrintable(error));

    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = direct.pixel(x, y), b = cached.pixel(x, y);
            if (!isWhite(a))
                ++drawn;
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2)
                ++differing;
        }
    }
    QVERIFY2(drawn >= drawnAtLeast, qPrintable(QString::number(drawn)));
    QVERIFY2(differing <= size.width() * size.height() / 2000,
             qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void TestScenePicture::outlinesKeepTheirOwnColour_data() {
    QTest::addColumn<scenepicture::Drawing>("drawing");
    QTest::newRow("from the sheet") << scenepicture::Drawing::FromTheSheet;
    QTest::newRow("from the cache") << scenepicture::Drawing::FromTheCache;
}

// Outlines are not lit: with faces off, a cylinder's rims are white even when the normal
// left current (here the one a plane in X sends with its outline, turned away from the
// light) would shade them grey, and the plane's outline is black. Nothing else is drawn.
void TestScenePicture::outlinesKeepTheirOwnColour() {
    QFETCH(scenepicture::Drawing, drawing);
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(5, 5, 20, 80);
    sheet->setCell(1, 1, solid(kind::PlaneX, {-15, 0, 0, 0, 90, 0, 10, 10}));
    sheet->setCell(1, 2, solid(kind::Cylinder, {0, 0, 0, 30, 40, 0, 10, 5, 24}));
    sheet->AffSurface = 0;
    QString error;
    const QImage picture = scenepicture::draw(*sheet, QSize(200, 150), error, drawing);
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
