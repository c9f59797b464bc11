#pragma once
// The frames a view shows, for the benchmarks that time to painted pixels: the paints of its
// widget or, when a renderer draws it on a GL surface, the frames swapped onto the window. A
// panel under a surface repaints only the surface, so its widget gets no paint of its own.

#include "OpenGL3Graphics.h"
#include "QtGLView.h"

#include "qt/PaintCounter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class CViewFrames {
public:
    static constexpr int kWaitMilliseconds = 5000;

    // The widget's shown surface, when it has one: a surface made ready with the window and
    // left without a device is hidden and goes.
    explicit CViewFrames(QWidget* widget) : m_paints(widget)
    {
        for (CQtGLView* surface : widget->findChildren<CQtGLView*>(Qt::FindDirectChildrenOnly)) {
            if (surface->isVisible())
                m_surface = surface;
        }
        if (!m_surface)
            return;
        m_surfacePaints = std::make_unique<CPaintCounter>(m_surface);
        QObject::connect(m_surface, &CQtGLView::frameSwapped, &m_paints, [this] {
            ++m_swaps;
            m_callsAtSwap = COpenGL3Graphics::GetCallCount();
        });
    }

    struct CMark {
        int paints;
        int swaps;
        uint64_t calls;
    };
    CMark Mark() const { return { m_paints.m_paints, m_swaps, COpenGL3Graphics::GetCallCount() }; }

    // On a surface, whether a frame since the mark made OpenGL calls: one that made none
    // showed the frame the surface kept.
    bool DrewSince(CMark mark) const { return !m_surface || COpenGL3Graphics::GetCallCount() != mark.calls; }

    // Until a paint or, on a surface, a frame drawn since the mark has been swapped; false when
    // none came within 5 seconds, or the surface went. The window swaps the surface's kept
    // frame whenever another of its widgets repaints (a button enabled): a swap counts only
    // after OpenGL calls since the mark.
    bool WaitSince(CMark mark) const
    {
        const bool onSurface = OnSurface();
        const auto arrived = [&] {
            return onSurface ? m_swaps != mark.swaps && m_callsAtSwap != mark.calls : m_paints.m_paints != mark.paints;
        };
        bool late = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
        limit.start(kWaitMilliseconds);
        while (!arrived() && !late && (!onSurface || m_surface))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return arrived();
    }

    bool OnSurface() const { return !m_surface.isNull(); }
    // Of the window's own pixels, those that Qt has painted anew beneath the surface (punched
    // out for its frame and composed into the window afresh); 0 off a surface.
    uint64_t SurfacePixelsPainted() const { return m_surfacePaints ? m_surfacePaints->m_pixels : 0; }

private:
    CPaintCounter m_paints;
    QPointer<CQtGLView> m_surface;
    std::unique_ptr<CPaintCounter> m_surfacePaints;
    int m_swaps { 0 };
    uint64_t m_callsAtSwap { 0 };
};

// Until a tenth of a second passes without a paint of the widget or a frame of its surface: a
// window just shown, or fitted again to the 3D view, paints more than once, and a frame still
// to be swapped would end the wait for the next one too early.
inline void SettleFrames(QWidget* widget)
{
    const CViewFrames frames(widget);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const CViewFrames::CMark mark = frames.Mark();
        QElapsedTimer interval;
        interval.start();
        while (interval.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const CViewFrames::CMark now = frames.Mark();
        if (now.paints == mark.paints && now.swaps == mark.swaps)
            return;
    }
}
