#pragma once
// The OpenGL surface of a panel: a widget that covers the panel's widget, lets its mouse
// events through to it, and has its device render a frame whenever Qt paints it. Qt makes
// the widget's context when it is first shown and may make a new one when the widget moves to
// another window; the device hears of both until it lets the surface go.

#include <QOpenGLWidget>

class COpenGL3Graphics;

class CQtGLView final : public QOpenGLWidget {
public:
    // Hidden until shown: showing it may make its context at once.
    CQtGLView(QWidget* panel, COpenGL3Graphics& device);
    // The device releases what it made in the context while the widget can still make it current.
    ~CQtGLView() override;

    // Inside paintGL: the device renders into this widget's framebuffer.
    bool IsPainting() const { return m_painting; }
    // Renders a frame into the surface now, as Qt's paint of it would; the window's next flush
    // shows it.
    void RenderNow();
    // The device no longer draws here.
    void Forget() { m_device = nullptr; }

protected:
    void initializeGL() override;
    void paintGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    COpenGL3Graphics* m_device { nullptr };
    bool m_painting { false };
};
