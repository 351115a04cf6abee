#include "WindGraph3D.h"

#include "CCellule.h"
#include "CTableau.h"
#include "Menu.h"
#include "Preferences.h"
#include "SceneFrame.h"
#include "TextConstants.h"
#include "ViewButtonIcons.h"
#include "ViewSurface.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QToolButton>

namespace {
// The window as designed: 485 x 377, the panel 46 wide, the surface to its right reaching
// 3 pixels above the bottom, the divider over the surface's left edge.
constexpr int kDesignWidth = 485;
constexpr int kDesignHeight = 377;
constexpr int kPanelWidth = 46;
constexpr int kSurfaceBottomMargin = 3;
constexpr int kDividerWidth = 4;
const QColor kPanelColour(193, 193, 204);

constexpr double kButtonTurn = 10;

// Lays out its children whenever it is resized.
class ViewArea : public QWidget {
public:
    explicit ViewArea(std::function<void(QSize)> laidOut) : layout(std::move(laidOut)) {}

protected:
    void resizeEvent(QResizeEvent*) override { layout(size()); }

private:
    std::function<void(QSize)> layout;
};
} // namespace

WindGraph3D* WindGraph3D::open(std::shared_ptr<CTableau> sheet) {
    auto* window = new WindGraph3D(std::move(sheet));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

WindGraph3D::WindGraph3D(std::shared_ptr<CTableau> shown) : sheet(std::move(shown)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A 3D view keeps the program running on its own, like a document window.
    setAttribute(Qt::WA_QuitOnClose, true);
    updateTitle();
    setMinimumSize(140, 140);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);
    Menu::instance().installInto(menuBar());
    buildControls();

    const Preferences& prefs = Module1::Prefs;
    placeWindow(*this, prefs.PrefGraphiqueLeft, prefs.PrefGraphiqueTop, prefs.PrefGraphiqueWidth,
                prefs.PrefGraphiqueHeight);
    setCursor(Qt::ArrowCursor);
    Rotation = sceneframe::openingRotation();

    addMenuHandler(Command::FichierFermer, [this] {
        close();
        return true;
    });
    if (sheet)
        changeListener = sheet->addChangeListener([this] { sheetChanged(); });
}

// The sheet may outlive this window. The scene's buffers go while the surface's context is
// still there to free them in.
WindGraph3D::~WindGraph3D() {
    if (sheet)
        sheet->removeChangeListener(changeListener);
    QObject::disconnect(contextGone);
    if (surface->context()) {
        surface->makeCurrent();
        cache.releaseGl();
        surface->doneCurrent();
    }
}

// Every document operation and recalculation ends here: the scene is recorded again at the
// next frame, which is asked for at once rather than at whatever event comes next, and the
// title follows a Save As.
void WindGraph3D::sheetChanged() {
    cache.invalidate();
    updateTitle();
    surface->update();
}

void WindGraph3D::updateTitle() {
    if (sheet)
        setWindowTitle(TextFenetre::Graphique() + QString::fromUtf8(" — ") + sheet->displayName());
    else
        setWindowTitle(TextFenetre::Graphique());
}

void WindGraph3D::buildControls() {
    auto* area = new ViewArea([this](QSize size) { layoutControls(size); });
    area->setAutoFillBackground(true);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    setCentralWidget(area);

    panel = new QWidget(area);
    panel->setObjectName(QStringLiteral("Rectangle1"));
    panel->setAutoFillBackground(true);
    QPalette bluishGrey = panel->palette();
    bluishGrey.setColor(QPalette::Window, kPanelColour);
    panel->setPalette(bluishGrey);

    surface = new ViewSurface(area);
    surface->setObjectName(QStringLiteral("Surface"));
    surface->opened = [this] { Surface_Open(); };
    surface->resized = [this](int width, int height) { Surface_Resized(width, height); };
    surface->render = [this] { Surface_Render(); };
    surface->mouseDown = [this](QPoint at) { Surface_MouseDown(at); };
    surface->mouseDrag = [this](QPoint at) { Surface_MouseDrag(at); };
    surface->mouseWheel = [this](QPoint delta, Qt::KeyboardModifiers modifiers) {
        Surface_MouseWheel(delta, modifiers);
    };

    divider = new QFrame(area);
    divider->setObjectName(QStringLiteral("Placard1"));
    divider->setFrameStyle(QFrame::Panel | QFrame::Raised);
    divider->setLineWidth(1);
    divider->setAutoFillBackground(true);
    divider->setPalette(bluishGrey);
    divider->raise();

    addButton("rotYplus", 1, 7, 20, ViewSymbol::turnAboutYPlus, TextFenetre::AideRotYplus(),
              [this] {
                  Rotation.Yaw(kButtonTurn);
                  surface->update();
              });
    addButton("loupeplus", 23, 7, 20, ViewSymbol::nearer, TextFenetre::AideLoupePlus(),
              [this] { panStep(PanButton::loupeplus); });
    addButton("rotYmoins", 1, 28, 20, ViewSymbol::turnAboutYMinus, TextFenetre::AideRotYmoins(),
              [this] {
                  Rotation.Yaw(-kButtonTurn);
                  surface->update();
              });
    addButton("loupemoins", 23, 28, 20, ViewSymbol::farther, TextFenetre::AideLoupeMoins(),
              [this] { panStep(PanButton::loupemoins); });
    addButton("RotXmoins", 1, 49, 20, ViewSymbol::turnAboutXMinus, TextFenetre::AideRotXmoins(),
              [this] {
                  Rotation.Pitch(-kButtonTurn);
                  surface->update();
              });
    addButton("rotXplus", 23, 49, 20, ViewSymbol::turnAboutXPlus, TextFenetre::AideRotXplus(),
              [this] {
                  Rotation.Pitch(kButtonTurn);
                  surface->update();
              });
    addButton("haut", 11, 70, 22, ViewSymbol::up, TextFenetre::AideHaut(),
              [this] { panStep(PanButton::haut); });
    addButton("gauche", 0, 93, 22, ViewSymbol::left, TextFenetre::AideGauche(),
              [this] { panStep(PanButton::gauche); });
    addButton("droite", 23, 93, 22, ViewSymbol::right, TextFenetre::AideDroite(),
              [this] { panStep(PanButton::droite); });
    addButton("bas", 11, 116, 22, ViewSymbol::down, TextFenetre::AideBas(),
              [this] { panStep(PanButton::bas); });
}

void WindGraph3D::addButton(const char* name, int left, int top, int side, ViewSymbol symbol,
                            const QString& tip, std::function<void()> pressed) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setGeometry(left, top, side, side);
    button->setIcon(viewButtonIcon(symbol));
    button->setIconSize(QSize(side - 4, side - 4));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, std::move(pressed));
}

QToolButton* WindGraph3D::button(const QString& name) const {
    return panel->findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
}

void WindGraph3D::layoutControls(QSize area) {
    const int surfaceHeight = std::max(area.height() - kSurfaceBottomMargin, 0);
    panel->setGeometry(0, 0, kPanelWidth, area.height());
    surface->setGeometry(kPanelWidth, 0, std::max(area.width() - kPanelWidth, 0), surfaceHeight);
    divider->setGeometry(kPanelWidth, 0, kDividerWidth, surfaceHeight);
}

ValeursMinMax WindGraph3D::bounds() {
    cache.update(sheet.get());
    return cache.extents().fromOrigin;
}

void WindGraph3D::Surface_Open() {
    sceneframe::openContext();
    // A new context holds none of the scene's buffers; the one before it frees its own
    // before it goes.
    cache.forgetGl();
    QObject::disconnect(contextGone);
    contextGone = connect(surface->context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        surface->makeCurrent();
        cache.releaseGl();
        surface->doneCurrent();
    });
}

void WindGraph3D::Surface_Resized(int pixelWidth, int pixelHeight) {
    sceneframe::setViewport(pixelWidth, pixelHeight);
    pan.reset();
}

// A turn, a shift or a zoom draws from the cache; only a change the sheet told of records
// the scene again. A scene too large to keep is drawn from the sheet itself.
void WindGraph3D::Surface_Render() {
    cache.update(sheet.get());
    if (cache.holdsScene())
        sceneframe::drawFrame(cache, Rotation, pan);
    else
        sceneframe::drawFrame(sheet.get(), Rotation, pan, sink);
}

void WindGraph3D::panStep(PanButton button) {
    pan.add(buttonStep(button, bounds()));
    surface->update();
}

void WindGraph3D::Surface_MouseDown(QPoint position) {
    MousePrevX = position.x();
    MousePrevY = position.y();
}

void WindGraph3D::Surface_MouseDrag(QPoint position) {
    // One degree per pixel: down turns about the screen's horizontal axis, right about its
    // vertical one.
    X3_RotateWithXY(Rotation, static_cast<double>(position.y() - MousePrevY),
                    static_cast<double>(position.x() - MousePrevX));
    surface->update();
    MousePrevX = position.x();
    MousePrevY = position.y();
}

void WindGraph3D::Surface_MouseWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
    const QPoint notches = wheelSteps.add(angleDelta);
    if (notches.isNull())
        return;
    pan.add(wheelStep(notches.x(), notches.y(), modifiers.testFlag(Qt::AltModifier), bounds()));
    surface->update();
}

void WindGraph3D::EnableMenuItems(Menu& menu) {
    menu.Enable(Command::FichierFermer);
}

void WindGraph3D::storeGeometry() const {
    Preferences& prefs = Module1::Prefs;
    storeWindowGeometry(*this, prefs.PrefGraphiqueLeft, prefs.PrefGraphiqueTop,
                        prefs.PrefGraphiqueWidth, prefs.PrefGraphiqueHeight);
}

void WindGraph3D::closeEvent(QCloseEvent* event) {
    storeGeometry();
    event->accept();
}
