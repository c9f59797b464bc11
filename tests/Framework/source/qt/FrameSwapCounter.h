#pragma once
// Counting the frames a GL surface brings to the screen, leaving out those the window system's
// exposes bring. The tests share one display: a window of another test closing over this one
// exposes it, and Qt composes the kept frame again.

#include <QEvent>
#include <QObject>
#include <QOpenGLWidget>
#include <QWindow>

class CFrameSwapCounter final : public QObject {
public:
    explicit CFrameSwapCounter(QOpenGLWidget& surface) : m_window(*surface.window()->windowHandle())
    {
        m_window.installEventFilter(this);
        connect(&surface, &QOpenGLWidget::frameSwapped, this, [this] {
            if (!m_exposing)
                ++m_swaps;
        });
    }

    ~CFrameSwapCounter() override { m_window.removeEventFilter(this); }

    int GetSwaps() const { return m_swaps; }

protected:
    // Qt composes an exposed window while it handles the expose, so the expose is handed on
    // from here to tell its frames apart.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || m_exposing)
            return false;
        m_exposing = true;
        watched->event(event);
        m_exposing = false;
        return true;
    }

private:
    QWindow& m_window;
    int m_swaps { 0 };
    bool m_exposing { false };
};
