// The 3D view of one sheet: every solid in perspective, lit, with a panel of ten buttons
// that turn, shift and zoom the scene, and the mouse and wheel doing the same on the
// surface. It edits nothing; each window keeps its own turn, shift and zoom.
#pragma once

#include "MenuClient.h"
#include "OpenGlSink.h"
#include "SceneCache.h"
#include "ViewSteps.h"
#include "WheelSteps.h"
#include "X3Core.h"

#include <QMainWindow>
#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <memory>

class CTableau;
class QFrame;
class QToolButton;
class ViewSurface;
enum class ViewSymbol;

class WindGraph3D : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    // A new window on the sheet, shown in front.
    static WindGraph3D* open(std::shared_ptr<CTableau> sheet);

    // Without a sheet the window draws an empty white frame.
    explicit WindGraph3D(std::shared_ptr<CTableau> sheet);
    ~WindGraph3D() override;

    // The sheet shown, for the whole life of the window; it keeps the sheet alive after the
    // sheet's own window has closed.
    const std::shared_ptr<CTableau> sheet;
    std::int64_t MousePrevX = 0;
    std::int64_t MousePrevY = 0;
    X3Quaternion Rotation;

    // The pan and zoom translation applied before the framing, in eye coordinates.
    const PanZoom& panZoom() const { return pan; }
    // What the view keeps of the sheet's scene between frames.
    const SceneCache& sceneCache() const { return cache; }

    // The surface's events; the first three run with its OpenGL context current.
    void Surface_Open();
    void Surface_Resized(int pixelWidth, int pixelHeight);
    void Surface_Render();
    void Surface_MouseDown(QPoint position);
    void Surface_MouseDrag(QPoint position);
    void Surface_MouseWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers);

    // One press of a shift or magnifier button.
    void panStep(PanButton button);

    void EnableMenuItems(Menu& menu) override;

    ViewSurface* Surface() const { return surface; }
    QWidget* Rectangle1() const { return panel; }
    QFrame* Placard1() const { return divider; }
    // A panel button by name ("rotYplus", "gauche" …), or null.
    QToolButton* button(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void layoutControls(QSize area);
    void addButton(const char* name, int left, int top, int side, ViewSymbol symbol,
                   const QString& tip, std::function<void()> pressed);
    void storeGeometry() const;
    void sheetChanged();
    // "Graphique — plan.sdx": the view names its document.
    void updateTitle();
    // The bounds of the sheet's solids the steps are fractions of: those of the scene shown.
    ValeursMinMax bounds();

    ViewSurface* surface = nullptr;
    QWidget* panel = nullptr;
    QFrame* divider = nullptr;
    PanZoom pan;
    WheelSteps wheelSteps;
    OpenGlSink sink;
    SceneCache cache;
    QMetaObject::Connection contextGone;
    std::uint64_t changeListener = 0;
};
