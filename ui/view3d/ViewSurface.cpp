#include "ViewSurface.h"

#include <QMouseEvent>
#include <QWheelEvent>

ViewSurface::ViewSurface(QWidget* parent) : QOpenGLWidget(parent) {
    setFormat(requestedFormat());
    setFocusPolicy(Qt::NoFocus);
}

QSurfaceFormat ViewSurface::requestedFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void ViewSurface::initializeGL() {
    if (opened)
        opened();
}

void ViewSurface::resizeGL(int width, int height) {
    // OpenGL works in device pixels; Qt hands the size in logical ones.
    const qreal ratio = devicePixelRatioF();
    if (resized)
        resized(qRound(width * ratio), qRound(height * ratio));
}

void ViewSurface::paintGL() {
    ++frames;
    if (render)
        render();
}

void ViewSurface::mousePressEvent(QMouseEvent* event) {
    if (mouseDown)
        mouseDown(event->position().toPoint());
    // Accepted, so that the moves of this press come here as drags.
    event->accept();
}

void ViewSurface::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        event->ignore();
        return;
    }
    if (mouseDrag)
        mouseDrag(event->position().toPoint());
    event->accept();
}

void ViewSurface::wheelEvent(QWheelEvent* event) {
    if (mouseWheel)
        mouseWheel(event->angleDelta(), event->modifiers());
    // Reported as not handled, as the view always has.
    event->ignore();
}
