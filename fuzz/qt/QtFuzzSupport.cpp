#include "QtFuzzSupport.h"

#include "FuzzSupport.h"
#include "GraphicsSystems.h"
#include "PlatformApp.h"
#include "PrivateHome.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string g_home;

}

void StartPlatformForFuzzing(int& argc, char** argv)
{
    g_home = MakeTemporaryFolder("trevalle-fuzz");
    FuzzRequire(!g_home.empty(), "a private home folder can be made");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_home, ignored);
    });
    UseHome(g_home);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform has no OpenGL context: testing for one would report a graphics
    // failure, which stops a fuzz run.
    setenv(kDisableAcceleratedVariable, "1", 1);
    PlatformInit(argc, argv);
}

QString GetFuzzHome()
{
    return QString::fromStdString(g_home);
}

void RunInOneTurn(const std::function<void()>& work)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        work();
        loop.quit();
    });
    loop.exec();
}
