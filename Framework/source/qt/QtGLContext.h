#pragma once
// The OpenGL contexts of the accelerated device: the surface format they share, and the
// off-screen context on a surface of its own that serves off-screen rendering. Every context
// of the process shares its objects with Qt's global share context, and so with every other.

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

class QOpenGLFunctions_3_2_Core;

// OpenGL 3.2 core profile with a depth buffer, one sample per pixel: the device draws what it
// multisamples into framebuffers of its own.
QSurfaceFormat MakeGLSurfaceFormat();

// The functions of a current context that offers at least OpenGL 3.2 core; null otherwise.
QOpenGLFunctions_3_2_Core* GetGLFunctions(QOpenGLContext* context);

class CQtOffscreenContext {
public:
    // Makes the surface and the context; failures are reported as failed system calls.
    CQtOffscreenContext();
    CQtOffscreenContext(const CQtOffscreenContext&) = delete;
    CQtOffscreenContext& operator=(const CQtOffscreenContext&) = delete;

    bool IsValid() const { return m_context.isValid(); }
    // A failure is reported as a failed system call.
    bool MakeCurrent();
    QOpenGLContext* GetContext() { return &m_context; }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};
