#pragma once
// The GL surface over a course view and the frame it keeps, read and marked without rendering,
// for the tests of what a repaint of a part draws.

#include "QtGLView.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPoint>
#include <QTest>

// The shown surface over the view's widget, once it has its context; null if none comes.
inline CQtGLView* WaitForSurface(QWidget* widget)
{
    CQtGLView* found = nullptr;
    const bool came = QTest::qWaitFor([&] {
        for (CQtGLView* surface : widget->findChildren<CQtGLView*>(Qt::FindDirectChildrenOnly)) {
            if (surface->isVisible() && surface->isValid())
                found = surface;
        }
        return found != nullptr;
    });
    return came ? found : nullptr;
}

// The frame the surface keeps, which Qt composes into the window, after the events due; read
// without rendering, bottom row first.
inline QImage KeptFrame(CQtGLView& surface)
{
    QApplication::processEvents();
    const qreal scale = surface.devicePixelRatioF();
    QImage frame(static_cast<int>(surface.width() * scale), static_cast<int>(surface.height() * scale),
                 QImage::Format_RGBA8888);
    surface.makeCurrent();
    QOpenGLFunctions& gl = *surface.context()->functions();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, surface.defaultFramebufferObject());
    gl.glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    surface.doneCurrent();
    return frame;
}

// Paints a pixel of the kept frame magenta behind the device's back: a repaint that leaves it
// so did not draw there.
inline void MarkKeptFrame(CQtGLView& surface, QPoint pixel)
{
    surface.makeCurrent();
    QOpenGLFunctions& gl = *surface.context()->functions();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, surface.defaultFramebufferObject());
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(pixel.x(), surface.height() - 1 - pixel.y(), 1, 1);
    gl.glClearColor(1, 0, 1, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    gl.glDisable(GL_SCISSOR_TEST);
    surface.doneCurrent();
}

inline QColor KeptPixel(CQtGLView& surface, QPoint pixel)
{
    const QImage frame = KeptFrame(surface);
    return frame.pixelColor(pixel.x(), frame.height() - 1 - pixel.y());
}
