#include "PlatformApp.h"

#include "GraphicsSystems.h"
#include "OpenGL3GraphicsSystem.h"
#include "QtGraphicsGraphicsSystem.h"

#include <QApplication>

namespace {
QApplication* g_application = nullptr;

CGraphicsSystem& GetQtGraphicsRecord()
{
    return CQtGraphicsGraphicsSystem::GetObject();
}

CGraphicsSystem& GetAcceleratedRecord()
{
    return COpenGL3GraphicsSystem::GetObject();
}
}

void PlatformInit(int& argc, char** argv)
{
    if (g_application)
        return;
    // All windows' OpenGL contexts in one group, which builds the shader programs once.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_application = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trevalle"));
    QApplication::setOrganizationName(QStringLiteral("Trevalle"));
    // The last document window's close ends the application, when the framework says so.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterGraphicsSystems(GetQtGraphicsRecord, GetAcceleratedRecord);
}

bool IsPlatformReady()
{
    return g_application != nullptr;
}

void PlatformEnd()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
