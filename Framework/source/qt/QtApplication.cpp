#include "PlatformApp.h"

#include <QApplication>

namespace {
QApplication* g_application = nullptr;
}

void PlatformInit(int& argc, char** argv)
{
    if (g_application)
        return;
    g_application = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trevalle"));
    QApplication::setOrganizationName(QStringLiteral("Trevalle"));
}

bool IsPlatformReady()
{
    return g_application != nullptr;
}
