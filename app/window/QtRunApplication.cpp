#include "window/RunApplication.h"

#include "PlatformApp.h"
#include "QtAppDelegate.h"
#include "QtOpenPanel.h"
#include "WebAccess.h"
#include "window/AppStartup.h"
#include "window/OpenPanel.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What Qt says while the platform starts, held back: without a display only one line is
// printed, else the messages go on as they came.
std::vector<std::pair<QtMsgType, QString>> g_heldMessages;
QtMessageHandler g_previousHandler = nullptr;
const QMessageLogContext g_noContext;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        g_heldMessages.emplace_back(type, message);
        return;
    }
    // The platform plugin could not start: Qt would abort here.
    std::fputs("trevalle: needs a graphical display (none was found; set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    std::fflush(stderr);
    _exit(1);
}

void StartPlatform(int& argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(HoldStartupMessage);
    PlatformInit(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, message] : g_heldMessages) {
        if (g_previousHandler)
            g_previousHandler(type, g_noContext, message);
        else
            qt_message_output(type, g_noContext, message);
    }
    g_heldMessages.clear();
}

// The command line's paths, made absolute so that the same file is known however it was named.
std::vector<std::wstring> CommandLinePaths()
{
    std::vector<std::wstring> paths;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        paths.push_back(QFileInfo(arguments[i]).absoluteFilePath().toStdWString());
    return paths;
}

}

int RunApplication(int& argc, char** argv)
{
    // The desktop answers while the platform starts and loads its OpenGL driver.
    CWebAccess::StartSystemProbes();
    StartPlatform(argc, argv);
    SetOpenPanelRunner(RunQtOpenPanel);
    StartApplication();
    const QtAppDelegate delegate(CommandLinePaths());
    return QApplication::exec();
}
