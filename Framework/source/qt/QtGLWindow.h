#pragma once
// The native window that shows a GL surface's frames: a child window of the surface's top-level
// window with an OpenGL visual, which the window system sends no input to, so that the mouse
// and the wheel reach the widgets beneath it. Swapping its buffers shows only its own pixels.

#include <QWindow>

#include <functional>

class CQtGLWindow final : public QWindow {
public:
    // The call runs each time the window system exposes the window.
    explicit CQtGLWindow(std::function<void()> onExposed);

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    std::function<void()> m_onExposed;
};
