// The drawing surface of a 3D view: an OpenGL widget with a compatibility-profile context
// and a 24-bit depth buffer that hands each of its events to the window holding it.
#pragma once

#include <QOpenGLWidget>
#include <functional>

class ViewSurface : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit ViewSurface(QWidget* parent = nullptr);

    // The format every 3D view asks for: legacy OpenGL (fixed function) with depth.
    static QSurfaceFormat requestedFormat();

    // The window's handlers, called with the surface's context current for the first three.
    std::function<void()> opened;
    std::function<void(int pixelWidth, int pixelHeight)> resized;
    std::function<void()> render;
    std::function<void(QPoint position)> mouseDown;
    std::function<void(QPoint position)> mouseDrag;
    std::function<void(QPoint angleDelta, Qt::KeyboardModifiers modifiers)> mouseWheel;

    // How many frames this surface has drawn: tells a test that a repaint happened.
    long long framesDrawn() const { return frames; }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    long long frames = 0;
};
