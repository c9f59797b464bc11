/*
 * Prepares the window for OpenGL drawing and calls the callback, which must be set, only while the
 * window is exposed.
 */
#include "QtGLWindow.h"

#include "QtGLContext.h"

#include <utility>

CQtGLWindow::CQtGLWindow(std::function<void()> onExposed) : m_onExposed(std::move(onExposed))
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(MakeGLSurfaceFormat());
    setFlag(Qt::WindowTransparentForInput);
}

void CQtGLWindow::exposeEvent(QExposeEvent*)
{
    if (isExposed())
        m_onExposed();
}
