// The 3D view window rendering real sheets under Xvfb + llvmpipe: what a person sees (read
// back from the surface's framebuffer, with tolerances), what the buttons, the mouse and
// the wheel do to the view, two windows on one sheet, resizing, repainting after a
// recalculation, the window's layout, its preferences and its close command.
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentOperations.h"
#include "Menu.h"
#include "Preferences.h"
#include "SceneFrame.h"
#include "ViewSurface.h"
#include "WindGraph3D.h"

#include <GL/gl.h>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <initializer_list>
#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<CCellule>)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// A solid of a kind with some of its parameters typed as formulas, the others at their
// defaults; calculated with the sheet.
struct TypedSolid {
    int kind;
    QStringList formulas;
};
using TypedSolids = QList<TypedSolid>;
Q_DECLARE_METATYPE(TypedSolids)
// A formula typed for one parameter of the solid in column `column` of row 1.
struct TypedParameter {
    std::int64_t column = 0; // 0: none
    std::int64_t index = 0;
    QString formula;
};
Q_DECLARE_METATYPE(TypedParameter)

namespace {
std::shared_ptr<CTableau> newSheet() {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    return sheet;
}

// A solid of the kind, calculated, with its first parameters set to the values and the
// rest at their default.
std::shared_ptr<CCellule> solid(int kindCode, std::initializer_list<double> values = {}) {
    auto cell = makeCell(kindCode);
    for (std::int64_t i = 0; i < cell->NbVal; ++i)
        cell->SetValNum(cell->GetText(i).toDouble(), i);
    std::int64_t i = 0;
    for (double value : values)
        cell->SetValNum(value, i++);
    return cell;
}

std::shared_ptr<CTableau> sheetWithBox() {
    auto sheet = newSheet();
    sheet->setCell(1, 1, solid(kind::Box));
    return sheet;
}

// What a person would notice in a frame: where the drawing is and what is black.
struct Picture {
    int drawn = 0; // pixels that are not white
    int black = 0;
    QPointF centre; // of the drawn pixels
};

bool isWhite(QRgb p) {
    return qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) >= 245;
}
bool isBlack(QRgb p) {
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

Picture look(const QImage& image) {
    Picture picture;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (isWhite(p))
                continue;
            ++picture.drawn;
            sumX += x;
            sumY += y;
            if (isBlack(p))
                ++picture.black;
        }
    }
    if (picture.drawn > 0)
        picture.centre = QPointF(sumX / picture.drawn, sumY / picture.drawn);
    return picture;
}

// Pixels whose colour differs by more than the tolerance on some channel.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 3) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    }
    return count;
}

QRgb centreOf(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

QString describe(QRgb p) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

bool near(const X3Quaternion& a, const X3Quaternion& b, double tolerance) {
    return std::abs(a.W - b.W) <= tolerance && std::abs(a.X - b.X) <= tolerance &&
           std::abs(a.Y - b.Y) <= tolerance && std::abs(a.Z - b.Z) <= tolerance;
}

X3Quaternion openingTilt() {
    X3Quaternion q;
    q.Pitch(20);
    return q;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Returns whether the event ended up accepted.
bool sendWheel(QWidget* target, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Row 1 holds the solids, each parameter typed as the formula given or its default, and
// the sheet is calculated, as a user would have it.
std::shared_ptr<CTableau> sheetOfTyped(const TypedSolids& solids) {
    auto sheet = newSheet();
    std::int64_t column = 1;
    for (const TypedSolid& typed : solids) {
        auto cell = makeCell(typed.kind);
        for (qsizetype i = 0; i < typed.formulas.size(); ++i)
            cell->SetTEXT(typed.formulas[i], i);
        sheet->setCell(1, column++, cell);
    }
    sheet->Calcul();
    return sheet;
}

bool whiteEverywhere(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!isWhite(image.pixel(x, y)))
                return false;
    return true;
}

// What the faults table looks for in a frame: something drawn about the centre, and
// nothing cut off at the edges.
bool drawnAboutTheCentre(const QImage& image) {
    const QRect centre(image.width() * 2 / 5, image.height() * 2 / 5, image.width() / 5,
                       image.height() / 5);
    return !whiteEverywhere(image, centre);
}
bool clearOfTheEdges(const QImage& image) {
    const int w = image.width(), h = image.height();
    return whiteEverywhere(image, QRect(0, 0, w, 2)) &&
           whiteEverywhere(image, QRect(0, h - 2, w, 2)) &&
           whiteEverywhere(image, QRect(0, 0, 2, h)) &&
           whiteEverywhere(image, QRect(w - 2, 0, 2, h));
}

// Where a frame of the window puts a point of the scene, in eye space: turned by the
// window, then shifted by the framing of a new view and the window's pan and zoom.
X3Vector inEyeSpace(WindGraph3D* window, const X3Vector& point) {
    const QSize pixels = window->Surface()->size() * window->Surface()->devicePixelRatio();
    const SceneFraming framing =
        sceneframe::framingFor(window->sheet->ScanExtents(), pixels.width(), pixels.height());
    const X3Vector turned = X3_Turn(window->Rotation, point);
    return {turned.X + framing.f + window->panZoom().x, turned.Y + framing.g + window->panZoom().y,
            turned.Z + framing.h + window->panZoom().z};
}

// Where the perspective puts that point in the frame, in pixels, top row first.
QPointF project(WindGraph3D* window, const X3Vector& point) {
    const QSize pixels = window->Surface()->size() * window->Surface()->devicePixelRatio();
    const X3Vector eye = inEyeSpace(window, point);
    const double tan30 = std::tan(M_PI / 6);
    const double aspect = double(pixels.width()) / pixels.height();
    const double ndcX = eye.X / (-eye.Z * tan30 * aspect), ndcY = eye.Y / (-eye.Z * tan30);
    return QPointF((ndcX + 1) / 2 * pixels.width(), (1 - ndcY) / 2 * pixels.height());
}

// The darkest pixel around a place, as an outline one pixel off the exact line still is
// the outline.
int darkestAround(const QImage& image, QPointF at) {
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (image.rect().contains(p))
                darkest = std::min(darkest, qGray(image.pixel(p)));
        }
    return darkest;
}
} // namespace

class TestViewWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAsDesigned();
    void panelButtons_data();
    void panelButtons();
    void picture_data();
    void picture();
    void everyKindReachesTheScreen_data();
    void everyKindReachesTheScreen();
    void turnAndBack_data();
    void turnAndBack();
    void dragTurnsAboutScreenAxes_data();
    void dragTurnsAboutScreenAxes();
    void shiftAndZoomButtons_data();
    void shiftAndZoomButtons();
    void wheel_data();
    void wheel();
    void resizeRestoresTheFittedFraming();
    void twoWindowsKeepTheirOwnView();
    void recalculationRepaintsAndOptionsFollow();
    void windowKeepsItsSheetAndLetsGo();
    void closingStoresTheGeometryForTheNext();
    void closeCommandAndShortcut();
    void faultsOfTheFraming_data();
    void faultsOfTheFraming();
    void boxOutlinesAreContinuous_data();
    void boxOutlinesAreContinuous();
    void sceneIsRecordedOnlyWhenTheSheetChanges();
    void titleNamesTheDocumentAndFollowsSaveAs();

private:
    // A shown window on the sheet, its surface ready to draw.
    WindGraph3D* openOn(std::shared_ptr<CTableau> sheet);
    QImage frame(WindGraph3D* window) { return window->Surface()->grabFramebuffer(); }
    void checkBoxOutlines(WindGraph3D* window, const QString& when);
    void press(WindGraph3D* window, const char* button) {
        QToolButton* b = window->button(QString::fromLatin1(button));
        QVERIFY(b);
        b->click();
    }

    QList<QPointer<WindGraph3D>> windows;
};

void TestViewWindow::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestViewWindow::init() {
    Module1::Prefs = preferences::defaults();
}

void TestViewWindow::cleanup() {
    for (const QPointer<WindGraph3D>& window : std::as_const(windows))
        delete window.data();
    windows.clear();
}

WindGraph3D* TestViewWindow::openOn(std::shared_ptr<CTableau> sheet) {
    auto* window = new WindGraph3D(std::move(sheet));
    windows << window;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the 3D window was not exposed");
    return window;
}

void TestViewWindow::windowAsDesigned() {
    Module1::Prefs.PrefGraphiqueLeft = 130;
    Module1::Prefs.PrefGraphiqueTop = 90;
    Module1::Prefs.PrefGraphiqueWidth = 500;
    Module1::Prefs.PrefGraphiqueHeight = 420;
    WindGraph3D* window = openOn(sheetWithBox());

    QCOMPARE(window->windowTitle(), QString::fromUtf8("Graphique — Sans Titre"));
    QCOMPARE(window->geometry(), QRect(130, 90, 500, 420));
    QCOMPARE(window->minimumSize(), QSize(140, 140));
    QCOMPARE(window->maximumSize(), QSize(32000, 32000));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window->testAttribute(Qt::WA_QuitOnClose)); // keeps the program running
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(near(window->Rotation, openingTilt(), 1e-15));

    const QSize area = window->centralWidget()->size();
    QCOMPARE(window->Rectangle1()->geometry(), QRect(0, 0, 46, area.height()));
    QCOMPARE(window->Rectangle1()->palette().color(QPalette::Window), QColor(193, 193, 204));
    QCOMPARE(window->Surface()->geometry(), QRect(46, 0, area.width() - 46, area.height() - 3));
    QCOMPARE(window->Placard1()->geometry(), QRect(46, 0, 4, area.height() - 3));
    QVERIFY(window->Placard1()->isVisible());

    // The surface got what it asked for: legacy OpenGL with a 24-bit depth buffer.
    QVERIFY(window->Surface()->context());
    const QSurfaceFormat format = window->Surface()->context()->format();
    QVERIFY2(format.depthBufferSize() >= 24, qPrintable(QString::number(format.depthBufferSize())));
    QVERIFY(format.profile() != QSurfaceFormat::CoreProfile);

    // The surface's opening set up the fixed state and the light: depth test, culling,
    // lighting with light 0, and the drawing colour as the material.
    window->Surface()->makeCurrent();
    QOpenGLFunctions* gl = window->Surface()->context()->functions();
    for (const GLenum capability :
         {GLenum(GL_DEPTH_TEST), GLenum(GL_CULL_FACE), GLenum(GL_LIGHTING), GLenum(GL_LIGHT0),
          GLenum(GL_COLOR_MATERIAL), GLenum(GL_POLYGON_OFFSET_FILL)})
        QVERIFY2(gl->glIsEnabled(capability), qPrintable(QString::number(capability, 16)));
    window->Surface()->doneCurrent();
}

void TestViewWindow::panelButtons_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("tip");
    QTest::newRow("rotYplus") << QRect(1, 7, 20, 20)
                              << QString::fromUtf8("Tourner autour de l'axe Y (+10°)");
    QTest::newRow("loupeplus") << QRect(23, 7, 20, 20) << QStringLiteral("Rapprocher (zoom avant)");
    QTest::newRow("rotYmoins") << QRect(1, 28, 20, 20)
                               << QString::fromUtf8("Tourner autour de l'axe Y (−10°)");
    QTest::newRow("loupemoins") << QRect(23, 28, 20, 20)
                                << QString::fromUtf8("Éloigner (zoom arrière)");
    QTest::newRow("RotXmoins") << QRect(1, 49, 20, 20)
                               << QString::fromUtf8("Tourner autour de l'axe X (−10°)");
    QTest::newRow("rotXplus") << QRect(23, 49, 20, 20)
                              << QString::fromUtf8("Tourner autour de l'axe X (+10°)");
    QTest::newRow("haut") << QRect(11, 70, 22, 22) << QString::fromUtf8("Déplacer vers le haut");
    QTest::newRow("gauche") << QRect(0, 93, 22, 22) << QString::fromUtf8("Déplacer vers la gauche");
    QTest::newRow("droite") << QRect(23, 93, 22, 22)
                            << QString::fromUtf8("Déplacer vers la droite");
    QTest::newRow("bas") << QRect(11, 116, 22, 22) << QString::fromUtf8("Déplacer vers le bas");
}

// Each button keeps its place at the top left of the panel whatever the window's size,
// takes no keyboard focus and carries a symbol, no caption, and a tooltip saying what it
// does.
void TestViewWindow::panelButtons() {
    QFETCH(QRect, place);
    QFETCH(QString, tip);
    WindGraph3D* window = openOn(sheetWithBox());
    QToolButton* button = window->button(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), window->Rectangle1());
    QCOMPARE(button->geometry(), place);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->toolTip(), tip);
    window->resize(700, 600);
    QCOMPARE(button->geometry(), place);
}

void TestViewWindow::picture_data() {
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<qint64>("contour");
    QTest::addColumn<qint64>("surface");
    QTest::addColumn<bool>("litFaceAtCentre");
    QTest::addColumn<bool>("outlines");

    QTest::newRow("new box: lit pale yellow face, black outline")
        << true << qint64(1) << qint64(1) << true << true;
    QTest::newRow("faces off: only outlines") << true << qint64(1) << qint64(0) << false << true;
    QTest::newRow("outlines off: faces without black")
        << true << qint64(0) << qint64(1) << true << false;
    QTest::newRow("both off (Rien): a white frame")
        << true << qint64(0) << qint64(0) << false << false;
    QTest::newRow("options other than 1 count as off")
        << true << qint64(2) << qint64(-1) << false << false;
    QTest::newRow("empty sheet: a white frame")
        << false << qint64(1) << qint64(1) << false << false;
}

void TestViewWindow::picture() {
    QFETCH(bool, withBox);
    QFETCH(qint64, contour);
    QFETCH(qint64, surface);
    QFETCH(bool, litFaceAtCentre);
    QFETCH(bool, outlines);
    auto sheet = withBox ? sheetWithBox() : newSheet();
    if (!withBox) // cells without a 3D form draw nothing
        sheet->setCell(1, 1, makeCell(kind::Number));
    sheet->AffContour = contour;
    sheet->AffSurface = surface;
    WindGraph3D* window = openOn(sheet);

    const QImage image = frame(window);
    QCOMPARE(image.size(), window->Surface()->size() * window->Surface()->devicePixelRatio());
    const QRgb centre = centreOf(image);
    const Picture picture = look(image);
    if (litFaceAtCentre) {
        // Lit pale yellow: clearly below white in blue, far from black, red kept high.
        QVERIFY2(qBlue(centre) < 235 && qBlue(centre) > 60 && qRed(centre) > 180,
                 qPrintable(describe(centre)));
        QVERIFY(qBlue(centre) < qRed(centre) - 20);
    } else {
        QVERIFY2(isWhite(centre), qPrintable(describe(centre)));
    }
    if (outlines)
        QVERIFY2(picture.black > 100, qPrintable(QString::number(picture.black)));
    else
        QCOMPARE(picture.black, 0);
    if (!litFaceAtCentre && !outlines)
        QCOMPARE(picture.drawn, 0);

    // Black pixels on the silhouette: along the middle row, the first thing met coming
    // from the left edge is the outline.
    if (litFaceAtCentre && outlines) {
        const int row = image.height() / 2;
        int x = 0;
        while (x < image.width() && isWhite(image.pixel(x, row)))
            ++x;
        QVERIFY(x < image.width() / 2);
        bool outlineMet = false;
        for (int dx = 0; dx < 3 && x + dx < image.width(); ++dx)
            outlineMet = outlineMet || qGray(image.pixel(x + dx, row)) < 100;
        QVERIFY2(outlineMet, qPrintable(describe(image.pixel(x, row))));
    }
}

void TestViewWindow::everyKindReachesTheScreen_data() {
    QTest::addColumn<std::shared_ptr<CCellule>>("cell");
    QTest::newRow("point") << solid(kind::Point, {2, 1, 0, 8});
    QTest::newRow("line") << solid(kind::Line, {-6, -4, 0, 6, 4, 0});
    QTest::newRow("plane in X") << solid(kind::PlaneX, {0, 0, 0, 0, 30, 0});
    QTest::newRow("plane in Y") << solid(kind::PlaneY);
    QTest::newRow("plane in Z") << solid(kind::PlaneZ);
    QTest::newRow("box") << solid(kind::Box);
    QTest::newRow("cylinder, 24 facets") << solid(kind::Cylinder, {0, 0, 0, 0, 0, 0, 10, 5, 24});
}

// Each kind adds to a frame whose bounds two small far points fix, once the sheet tells its
// listeners, as every document operation does.
void TestViewWindow::everyKindReachesTheScreen() {
    QFETCH(std::shared_ptr<CCellule>, cell);
    auto sheet = newSheet();
    sheet->setCell(1, 1, solid(kind::Point, {-8, -8, -8, 1}));
    sheet->setCell(1, 2, solid(kind::Point, {8, 8, 8, 1}));
    WindGraph3D* window = openOn(sheet);
    const QImage without = frame(window);
    sheet->setCell(2, 1, cell);
    sheet->notifyChanged();
    const QImage with = frame(window);
    const int added = differingPixels(without, with);
    QVERIFY2(added > 20, qPrintable(QString::number(added)));
}

void TestViewWindow::turnAndBack_data() {
    QTest::addColumn<QString>("forth");
    QTest::addColumn<QString>("back");
    QTest::addColumn<double>("yawAfterForth");
    QTest::addColumn<double>("pitchAfterForth");
    QTest::newRow("about Y") << "rotYplus"
                             << "rotYmoins" << 10.0 << 0.0;
    QTest::newRow("about Y, the other way") << "rotYmoins"
                                            << "rotYplus" << -10.0 << 0.0;
    QTest::newRow("about X") << "rotXplus"
                             << "RotXmoins" << 0.0 << 10.0;
    QTest::newRow("about X, the other way") << "RotXmoins"
                                            << "rotXplus" << 0.0 << -10.0;
}

// A turn button changes the picture, and its opposite brings it back. The turn is about
// the scene's own axes: after the opening tilt, Yaw turns about the tilted Y axis.
void TestViewWindow::turnAndBack() {
    QFETCH(QString, forth);
    QFETCH(QString, back);
    QFETCH(double, yawAfterForth);
    QFETCH(double, pitchAfterForth);
    auto sheet = sheetWithBox();
    sheet->setCell(1, 2, solid(kind::Cylinder, {8, 0, 0, 0, 0, 0, 6, 3, 24}));
    WindGraph3D* window = openOn(sheet);
    const QImage fitted = frame(window);

    window->button(forth)->click();
    X3Quaternion expected = openingTilt();
    if (yawAfterForth != 0)
        expected.Yaw(yawAfterForth);
    if (pitchAfterForth != 0)
        expected.Pitch(pitchAfterForth);
    QVERIFY(near(window->Rotation, expected, 1e-15));
    const QImage turned = frame(window);
    QVERIFY2(differingPixels(fitted, turned) > 500,
             qPrintable(QString::number(differingPixels(fitted, turned))));

    window->button(back)->click();
    QVERIFY(near(window->Rotation, openingTilt(), 1e-12));
    const int left = differingPixels(fitted, frame(window));
    QVERIFY2(left <= 5, qPrintable(QString::number(left)));
}

void TestViewWindow::dragTurnsAboutScreenAxes_data() {
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<double>("aboutX");
    QTest::addColumn<double>("aboutY");
    QTest::newRow("10 pixels right: 10 degrees about the vertical") << QPoint(10, 0) << 0.0 << 10.0;
    QTest::newRow("10 pixels down: 10 degrees about the horizontal")
        << QPoint(0, 10) << 10.0 << 0.0;
    QTest::newRow("diagonal up and left") << QPoint(-7, -4) << -4.0 << -7.0;
}

void TestViewWindow::dragTurnsAboutScreenAxes() {
    QFETCH(QPoint, motion);
    QFETCH(double, aboutX);
    QFETCH(double, aboutY);
    WindGraph3D* window = openOn(sheetWithBox());
    ViewSurface* surface = window->Surface();
    const QImage fitted = frame(window);
    const QPoint start(120, 90);

    // Moving without a button turns nothing.
    sendMouse(surface, QEvent::MouseMove, start + motion, Qt::NoButton);
    QVERIFY(near(window->Rotation, openingTilt(), 0));

    sendMouse(surface, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCOMPARE(window->MousePrevX, std::int64_t(start.x()));
    QCOMPARE(window->MousePrevY, std::int64_t(start.y()));
    // The drag arrives in two steps; each turns by what moved since the last one.
    const QPoint half(motion.x() / 2, motion.y() / 2);
    sendMouse(surface, QEvent::MouseMove, start + half, Qt::LeftButton);
    sendMouse(surface, QEvent::MouseMove, start + motion, Qt::LeftButton);
    sendMouse(surface, QEvent::MouseButtonRelease, start + motion, Qt::NoButton);

    X3Quaternion expected = openingTilt();
    X3_RotateWithXY(expected, half.y(), half.x());
    X3_RotateWithXY(expected, motion.y() - half.y(), motion.x() - half.x());
    QVERIFY(near(window->Rotation, expected, 1e-12));
    X3Quaternion inOneStep = openingTilt();
    X3_RotateWithXY(inOneStep, aboutX, aboutY);
    if (aboutX == 0 || aboutY == 0) // one axis: steps add up to the whole turn
        QVERIFY(near(window->Rotation, inOneStep, 1e-12));
    QCOMPARE(window->MousePrevX, std::int64_t((start + motion).x()));
    QCOMPARE(window->MousePrevY, std::int64_t((start + motion).y()));
    QVERIFY(differingPixels(fitted, frame(window)) > 200);
}

void TestViewWindow::shiftAndZoomButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dz");
    // The new box's bounds are a cube of side 10 around the origin: steps of 1.
    QTest::newRow("gauche") << "gauche" << -1.0f << 0.0f << 0.0f;
    QTest::newRow("droite") << "droite" << 1.0f << 0.0f << 0.0f;
    QTest::newRow("haut") << "haut" << 0.0f << 1.0f << 0.0f;
    QTest::newRow("bas") << "bas" << 0.0f << -1.0f << 0.0f;
    QTest::newRow("loupeplus") << "loupeplus" << 0.0f << 0.0f << 1.0f;
    QTest::newRow("loupemoins") << "loupemoins" << 0.0f << 0.0f << -1.0f;
}

// Shifts move the drawing on screen the way the arrow points; the magnifiers make it larger
// or smaller. Three presses make three steps.
void TestViewWindow::shiftAndZoomButtons() {
    QFETCH(QString, button);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, dz);
    WindGraph3D* window = openOn(sheetWithBox());
    const Picture fitted = look(frame(window));
    for (int i = 0; i < 3; ++i)
        window->button(button)->click();
    QCOMPARE(window->panZoom().x, 3 * dx);
    QCOMPARE(window->panZoom().y, 3 * dy);
    QCOMPARE(window->panZoom().z, 3 * dz);

    const Picture moved = look(frame(window));
    const QPointF shift = moved.centre - fitted.centre;
    if (dx != 0)
        QVERIFY2(shift.x() * dx > 10 && std::abs(shift.y()) < 3,
                 qPrintable(QString::number(shift.x())));
    if (dy != 0) // screen rows go down
        QVERIFY2(-shift.y() * dy > 10 && std::abs(shift.x()) < 3,
                 qPrintable(QString::number(shift.y())));
    if (dz != 0) {
        QVERIFY((moved.drawn - fitted.drawn) * dz > 0.05 * fitted.drawn);
        QVERIFY(std::abs(shift.x()) < 3 && std::abs(shift.y()) < 3);
    }
}

void TestViewWindow::wheel_data() {
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dz");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // Extents of 10: a notch moves by 0.1.
    QTest::newRow("one notch down: the scene goes up")
        << QList<QPoint>{{0, -120}} << none << 0.0f << 0.1f << 0.0f;
    QTest::newRow("two notches up: down")
        << QList<QPoint>{{0, 240}} << none << 0.0f << -0.2f << 0.0f;
    QTest::newRow("one notch right: the scene goes left")
        << QList<QPoint>{{-120, 0}} << none << -0.1f << 0.0f << 0.0f;
    QTest::newRow("Alt, one notch down: farther")
        << QList<QPoint>{{0, -120}} << alt << 0.0f << 0.0f << -0.1f;
    QTest::newRow("Alt, down as X11 reports it (horizontal): farther")
        << QList<QPoint>{{-120, 0}} << alt << 0.0f << 0.0f << -0.1f;
    QTest::newRow("Alt, up as X11 reports it: nearer")
        << QList<QPoint>{{120, 0}} << alt << 0.0f << 0.0f << 0.1f;
    QTest::newRow("touchpad thirds make one notch")
        << QList<QPoint>{{0, -40}, {0, -40}, {0, -40}} << none << 0.0f << 0.1f << 0.0f;
}

void TestViewWindow::wheel() {
    QFETCH(QList<QPoint>, deltas);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, dz);
    WindGraph3D* window = openOn(sheetWithBox());
    const QImage fitted = frame(window);
    for (const QPoint& delta : deltas) {
        // Not handled: the window lets the event go on.
        QVERIFY(!sendWheel(window->Surface(), delta, modifiers));
    }
    QCOMPARE(window->panZoom().x, dx);
    QCOMPARE(window->panZoom().y, dy);
    QCOMPARE(window->panZoom().z, dz);
    QVERIFY(differingPixels(fitted, frame(window)) > 0);
}

// A resize puts the scene back at its fitted place and size; the turn stays.
void TestViewWindow::resizeRestoresTheFittedFraming() {
    WindGraph3D* window = openOn(sheetWithBox());
    const QSize size = window->size();
    window->button(QStringLiteral("rotYplus"))->click();
    const QImage turned = frame(window);
    for (const char* button : {"gauche", "haut", "loupeplus", "loupeplus"})
        window->button(QString::fromLatin1(button))->click();
    sendWheel(window->Surface(), QPoint(0, -360), Qt::NoModifier);
    const QImage shifted = frame(window);
    QVERIFY(differingPixels(turned, shifted) > 500);

    window->resize(size + QSize(120, 80));
    QTRY_COMPARE(window->Surface()->size(),
                 QSize(size.width() + 120 - 46, window->centralWidget()->height() - 3));
    QCOMPARE(window->panZoom().x, 0.0f);
    QCOMPARE(window->panZoom().y, 0.0f);
    QCOMPARE(window->panZoom().z, 0.0f);
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    const int left = differingPixels(turned, frame(window));
    QVERIFY2(left <= 5, qPrintable(QString::number(left)));
}

void TestViewWindow::twoWindowsKeepTheirOwnView() {
    auto sheet = sheetWithBox();
    WindGraph3D* first = openOn(sheet);
    WindGraph3D* second = openOn(sheet);
    const QImage fitted = frame(first);
    QCOMPARE(differingPixels(fitted, frame(second)), 0);

    first->button(QStringLiteral("rotYplus"))->click();
    second->button(QStringLiteral("droite"))->click();
    QVERIFY(near(second->Rotation, openingTilt(), 0));
    QCOMPARE(first->panZoom().x, 0.0f);
    QCOMPARE(second->panZoom().x, 1.0f);
    const QImage a = frame(first);
    const QImage b = frame(second);
    QVERIFY(differingPixels(a, b) > 500);
    QVERIFY(differingPixels(a, fitted) > 500);
    QVERIFY(differingPixels(b, fitted) > 500);
}

// A recalculation asks every view of the sheet for a frame; the display options and the
// cells are read afresh at each frame.
void TestViewWindow::recalculationRepaintsAndOptionsFollow() {
    auto sheet = newSheet();
    auto number = makeCell(kind::Number);
    number->SetTEXT(QStringLiteral("5"), 0);
    sheet->setCell(1, 1, number);
    auto cylinder = makeCell(kind::Cylinder);
    cylinder->SetTEXT(QStringLiteral("=A1"), 7);
    sheet->setCell(1, 2, cylinder);
    sheet->Calcul();
    WindGraph3D* window = openOn(sheet);
    WindGraph3D* closedEarlier = openOn(sheet);
    const QImage wide = frame(window);
    const Picture widePicture = look(wide);
    QVERIFY(widePicture.drawn > 1000);

    delete closedEarlier; // its sheet listener goes with it
    QTest::qWait(50);
    const long long framesBefore = window->Surface()->framesDrawn();
    number->SetTEXT(QStringLiteral("2"), 0);
    sheet->Calcul();
    QCOMPARE(cylinder->GetValNum(7), 2.0);
    QTRY_VERIFY(window->Surface()->framesDrawn() > framesBefore);
    const Picture thin = look(frame(window));
    QVERIFY2(thin.drawn < widePicture.drawn * 3 / 4,
             qPrintable(QStringLiteral("%1 then %2").arg(widePicture.drawn).arg(thin.drawn)));

    sheet->AffSurface = 0;
    QVERIFY(isWhite(centreOf(frame(window))));
    sheet->AffContour = 0;
    QCOMPARE(look(frame(window)).drawn, 0);
}

// The window holds its sheet as long as it lives, whoever else lets go, and lets go of it
// when it goes.
void TestViewWindow::windowKeepsItsSheetAndLetsGo() {
    auto sheet = sheetWithBox();
    const std::weak_ptr<CTableau> watch = sheet;
    WindGraph3D* window = openOn(std::move(sheet));
    QVERIFY(!watch.expired());
    QVERIFY(look(frame(window)).drawn > 1000);
    delete window;
    QVERIFY(watch.expired());

    // Without a sheet: a white frame.
    WindGraph3D* empty = openOn(nullptr);
    QCOMPARE(look(frame(empty)).drawn, 0);
    empty->button(QStringLiteral("loupeplus"))->click();
    QCOMPARE(empty->panZoom().z, 0.0f);
}

void TestViewWindow::closingStoresTheGeometryForTheNext() {
    WindGraph3D* window = openOn(sheetWithBox());
    window->setGeometry(210, 160, 360, 300);
    QTRY_COMPARE(window->geometry(), QRect(210, 160, 360, 300));
    window->button(QStringLiteral("rotYplus"))->click();
    window->button(QStringLiteral("gauche"))->click();
    QVERIFY(window->close());
    QCOMPARE(Module1::Prefs.PrefGraphiqueLeft, std::int64_t{210});
    QCOMPARE(Module1::Prefs.PrefGraphiqueTop, std::int64_t{160});
    QCOMPARE(Module1::Prefs.PrefGraphiqueWidth, std::int64_t{360});
    QCOMPARE(Module1::Prefs.PrefGraphiqueHeight, std::int64_t{300});
    QCOMPARE(Module1::Prefs.PrefWindowLeft, preferences::defaults().PrefWindowLeft);

    // The next one opens there, with the opening tilt and no shift.
    WindGraph3D* next = openOn(sheetWithBox());
    QCOMPARE(next->geometry(), QRect(210, 160, 360, 300));
    QVERIFY(near(next->Rotation, openingTilt(), 0));
    QCOMPARE(next->panZoom().x, 0.0f);
}

void TestViewWindow::closeCommandAndShortcut() {
    QPointer<WindGraph3D> window = openOn(sheetWithBox());
    Menu& menu = Menu::instance();
    menu.updateEnabling(window);
    QVERIFY(menu.item(QStringLiteral("FichierFermer"))->isEnabled());
    for (const char* item : {"CellulesNouveauPoint", "CellulesNouveauCube", "OptionsGraphique",
                             "OptionsCalcul", "FichierEnregistrer", "OptionsOptions"})
        QVERIFY2(!menu.item(QString::fromLatin1(item))->isEnabled(), item);
    QVERIFY(window->menuBar()->actions().size() >= 4);

    // Keys do nothing in the window but the menu's shortcuts: Ctrl+W closes it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Left);
    QVERIFY(window->isVisible());
    Module1::Prefs.PrefGraphiqueLeft = 0;
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window);
    QCOMPARE(Module1::Prefs.PrefGraphiqueLeft, preferences::defaults().PrefGraphiqueLeft);

    // The command from the menu, with the window in front.
    QPointer<WindGraph3D> other = openOn(sheetWithBox());
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    menu.updateEnabling();
    menu.item(QStringLiteral("FichierFermer"))->trigger();
    QTRY_VERIFY(!other);
}

void TestViewWindow::faultsOfTheFraming_data() {
    QTest::addColumn<TypedSolids>("solids");
    QTest::addColumn<QString>("press");      // a button pressed once the view is open
    QTest::addColumn<bool>("drawn");         // something to see at first
    QTest::addColumn<TypedParameter>("fix"); // typed, then the sheet recalculated
    const QStringList box{"0", "0", "0", "0", "0", "0", "10", "7", "4"};
    auto boxAtX = [&](const QString& x) {
        QStringList formulas = box;
        formulas[0] = x;
        return formulas;
    };
    // A box at the origin stays in view whatever its neighbour does.
    QTest::newRow("an infinite parameter, then fixed")
        << TypedSolids{{kind::Box, boxAtX("=1/0")}, {kind::Box, box}} << "droite" << true
        << TypedParameter{1, 0, "=0"};
    QTest::newRow("a NaN parameter, then fixed")
        << TypedSolids{{kind::Box, boxAtX("=0/0")}, {kind::Box, box}} << "droite" << true
        << TypedParameter{1, 0, "=0"};
    QTest::newRow("an infinite size, zoomed, then fixed")
        << TypedSolids{{kind::Cylinder, {"0", "0", "0", "0", "0", "0", "=1/0", "3", "24"}},
                       {kind::Box, box}}
        << "loupemoins" << true << TypedParameter{1, 6, "8"};
    QTest::newRow("a lone point away from the origin")
        << TypedSolids{{kind::Point, {"1", "2", "3", "8"}}} << "" << true << TypedParameter{};
    // A line of no length has no pixel to show; lengthened, it shows at the centre.
    QTest::newRow("a zero-length line, then lengthened")
        << TypedSolids{{kind::Line, {"-4", "5", "6", "-4", "5", "6"}}} << "" << false
        << TypedParameter{1, 3, "-3"};
    QTest::newRow("a lone flat plane in front of the origin")
        << TypedSolids{{kind::PlaneZ, {"0", "0", "40", "0", "0", "0", "4", "4"}}} << "" << true
        << TypedParameter{};
    QTest::newRow("a 20 x 10 x 5 box at the origin and a cylinder at X = 30")
        << TypedSolids{{kind::Box, {"0", "0", "0", "0", "0", "0", "20", "10", "5"}},
                       {kind::Cylinder, {"30", "0", "0", "0", "0", "0", "10", "5", "12"}}}
        << "" << true << TypedParameter{};
    QTest::newRow("an empty sheet") << TypedSolids{} << "" << false << TypedParameter{};
}

// Each frame either shows the scene about the centre with nothing cut at the edges, or is
// white where there is nothing to show; a value fixed and recalculated brings the picture
// back with no resize.
void TestViewWindow::faultsOfTheFraming() {
    QFETCH(TypedSolids, solids);
    QFETCH(QString, press);
    QFETCH(bool, drawn);
    QFETCH(TypedParameter, fix);
    const auto sheet = sheetOfTyped(solids);
    WindGraph3D* window = openOn(sheet);

    const auto check = [&](const char* when, bool shown) {
        const QImage image = frame(window);
        if (shown) {
            QVERIFY2(drawnAboutTheCentre(image), when);
            QVERIFY2(clearOfTheEdges(image), when);
        } else {
            QVERIFY2(whiteEverywhere(image, image.rect()), when);
        }
    };
    check("opened", drawn);
    if (QTest::currentTestFailed())
        return;
    if (!press.isEmpty()) {
        window->button(press)->click();
        QVERIFY(std::isfinite(window->panZoom().x) && std::isfinite(window->panZoom().y) &&
                std::isfinite(window->panZoom().z));
        check("after a press", drawn);
        if (QTest::currentTestFailed())
            return;
    }
    if (fix.column != 0) {
        const QSize size = window->Surface()->size();
        QCOMPARE(docops::setParameter(*sheet, *sheet->cell(1, fix.column), fix.index, fix.formula),
                 docops::Outcome::Done);
        sheet->Calcul();
        check("fixed and recalculated", true);
        QCOMPARE(window->Surface()->size(), size); // no resize needed
    }
}

void TestViewWindow::boxOutlinesAreContinuous_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::newRow("a full turn about Y, 10 degrees a press") << QStringList(36, "rotYplus");
    QTest::newRow("a full turn about X, 10 degrees a press") << QStringList(36, "RotXmoins");
    QStringList diagonal;
    for (int i = 0; i < 18; ++i)
        diagonal << "rotXplus"
                 << "rotYmoins";
    QTest::newRow("about X and Y in turn") << diagonal;
    QTest::newRow("zoomed and shifted, then turned")
        << QStringList{"loupeplus", "gauche",     "haut",   "rotYplus", "rotYplus", "rotXplus",
                       "rotYplus",  "loupemoins", "droite", "rotXplus", "rotXplus"};
}

// Along every edge of the new box that a face seen from the front borders, sampled from
// one end to the other, the outline is dark: faces never cover it. Checked as the view
// opens and after each press.
void TestViewWindow::boxOutlinesAreContinuous() {
    QFETCH(QStringList, presses);
    WindGraph3D* window = openOn(sheetWithBox());
    for (qsizetype press = 0; press <= presses.size(); ++press) {
        if (press > 0)
            window->button(presses[press - 1])->click();
        checkBoxOutlines(window, QStringLiteral("after %1 presses").arg(press));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestViewWindow::checkBoxOutlines(WindGraph3D* window, const QString& when) {
    const QImage image = frame(window);

    // The new box: 10 along X, 7 along Y, 4 along Z, at the origin.
    const double hx = 5, hy = 3.5, hz = 2;
    const auto corner = [&](int i) {
        return X3Vector(i & 1 ? hx : -hx, i & 2 ? hy : -hy, i & 4 ? hz : -hz);
    };
    // A face by its axis and side; an edge joins corners differing in one coordinate and is
    // seen when one of the two faces along it is turned to the eye.
    const auto facesTheEye = [&](int axis, int side) {
        const X3Vector normal(axis == 0 ? side : 0, axis == 1 ? side : 0, axis == 2 ? side : 0);
        const X3Vector centre(normal.X * hx, normal.Y * hy, normal.Z * hz);
        const X3Vector n = X3_Turn(window->Rotation, normal);
        const X3Vector p = inEyeSpace(window, centre);
        return n.X * -p.X + n.Y * -p.Y + n.Z * -p.Z > 0;
    };
    int edgesSeen = 0;
    for (int a = 0; a < 8; ++a) {
        for (int axis = 0; axis < 3; ++axis) {
            const int b = a | (1 << axis);
            if (b == a)
                continue;
            // The two faces along the edge: the other two axes, on the edge's sides.
            bool seen = false;
            for (int other = 0; other < 3; ++other)
                if (other != axis)
                    seen = seen || facesTheEye(other, (a >> other) & 1 ? 1 : -1);
            if (!seen)
                continue;
            const QPointF from = project(window, corner(a));
            const QPointF to = project(window, corner(b));
            const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
            if (length < 12)
                continue; // seen end-on: too short to sample apart from its corners
            ++edgesSeen;
            for (int k = 0; k <= 20; ++k) {
                const double t = 0.1 + 0.8 * k / 20.0;
                const QPointF at = from + t * (to - from);
                const int darkest = darkestAround(image, at);
                QVERIFY2(darkest < 100,
                         qPrintable(when + QStringLiteral(", edge %1-%2 at (%3, %4): grey %5")
                                               .arg(a)
                                               .arg(b)
                                               .arg(at.x())
                                               .arg(at.y())
                                               .arg(darkest)));
            }
        }
    }
    QVERIFY2(edgesSeen >= 3, qPrintable(when + QStringLiteral(": %1 edges").arg(edgesSeen)));
}

// The scene is recorded again when the sheet tells its listeners or its display options
// change, never for a turn, a shift, a zoom, a wheel notch or a resize.
void TestViewWindow::sceneIsRecordedOnlyWhenTheSheetChanges() {
    auto sheet = sheetWithBox();
    WindGraph3D* window = openOn(sheet);
    const QImage fitted = frame(window);
    const std::uint64_t recorded = window->sceneCache().recordings();
    QVERIFY(recorded >= 1);

    const long long framesBefore = window->Surface()->framesDrawn();
    for (const char* name : {"rotYplus", "rotXplus", "loupeplus", "loupemoins", "gauche", "haut"})
        window->button(QString::fromLatin1(name))->click();
    sendWheel(window->Surface(), QPoint(0, -120), Qt::NoModifier);
    QVERIFY(differingPixels(fitted, frame(window)) > 500);
    window->resize(window->size() + QSize(30, 20));
    QTRY_VERIFY(window->Surface()->framesDrawn() > framesBefore + 1);
    frame(window);
    QCOMPARE(window->sceneCache().recordings(), recorded);

    // A change the sheet does not tell of is not seen until it does.
    sheet->cell(1, 1)->SetValNum(30, 6); // 30 long instead of 10
    const QImage stale = frame(window);
    QCOMPARE(window->sceneCache().recordings(), recorded);
    sheet->notifyChanged();
    const QImage longer = frame(window);
    QCOMPARE(window->sceneCache().recordings(), recorded + 1);
    QVERIFY(look(longer).drawn != look(stale).drawn);

    // The display options are compared at every frame.
    sheet->AffContour = 0;
    QCOMPARE(look(frame(window)).black, 0);
    QCOMPARE(window->sceneCache().recordings(), recorded + 2);
    frame(window);
    QCOMPARE(window->sceneCache().recordings(), recorded + 2);
}

void TestViewWindow::titleNamesTheDocumentAndFollowsSaveAs() {
    auto sheet = sheetWithBox();
    sheet->documentPath = QStringLiteral("/tmp/plans/plan.sdx");
    WindGraph3D* window = openOn(sheet);
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Graphique — plan.sdx"));
    docops::setDocumentFile(*sheet, QStringLiteral("/tmp/plans/maison.sdx"));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Graphique — maison.sdx"));
    WindGraph3D* none = openOn(nullptr);
    QCOMPARE(none->windowTitle(), QStringLiteral("Graphique"));
}

QTEST_MAIN(TestViewWindow)
#include "tst_view_window.moc"
