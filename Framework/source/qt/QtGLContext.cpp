#include "QtGLContext.h"

#include "Check.h"

#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>

namespace {

// Qt's calls give no code of their own.
constexpr int32_t kNoCode = -1;

}

QSurfaceFormat MakeGLSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

QOpenGLFunctions_3_2_Core* GetGLFunctions(QOpenGLContext* context)
{
    // A context of a lower version than asked for has no such functions.
    if (!context || context->isOpenGLES() || context->format().version() < qMakePair(3, 2))
        return nullptr;
    auto* functions = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(context);
    return functions && functions->initializeOpenGLFunctions() ? functions : nullptr;
}

CQtOffscreenContext::CQtOffscreenContext()
{
    const QSurfaceFormat format = MakeGLSurfaceFormat();
    m_surface.setFormat(format);
    m_surface.create();
    m_context.setFormat(format);
    // With the views' contexts, so that off-screen renders take the programs they built.
    m_context.setShareContext(QOpenGLContext::globalShareContext());
    // A machine without OpenGL 3.2 is no error of the program: the availability test finds
    // no context and the map is painted without OpenGL.
    if (m_surface.isValid())
        m_context.create();
}

bool CQtOffscreenContext::MakeCurrent()
{
    return ZCHECK_SYSCALL(IsValid() && m_context.makeCurrent(&m_surface), kNoCode);
}
