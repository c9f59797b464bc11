#pragma once
// Counting the frames a GL surface brings to the screen, leaving out those the window system's
// exposes bring. The tests share one display: a window of another test closing over this one
// exposes it, and the surface shows its kept frame again.

#include "QtGLView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class CFrameSwapCounter final : public QObject {
public:
    explicit CFrameSwapCounter(CQtGLView& surface)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&surface, &CQtGLView::frameSwapped, this, [this] {
            if (!m_exposing)
                ++m_swaps;
        });
    }

    ~CFrameSwapCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int GetSwaps() const { return m_swaps; }

protected:
    // A window shows its frame while it handles the expose, so the expose is handed on from
    // here to tell its frames apart.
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
    int m_swaps { 0 };
    bool m_exposing { false };
};
