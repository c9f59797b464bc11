#include "QtFuzzSupport.h"

#include "FuzzSupport.h"
#include "PlatformApp.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string g_home;

}

void StartPlatformForFuzzing(int& argc, char** argv)
{
    char pattern[] = "/tmp/trevalle-fuzz-XXXXXX";
    const char* home = mkdtemp(pattern);
    FuzzRequire(home != nullptr, "a private home folder can be made");
    g_home = home;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_home, ignored);
    });
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", (g_home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    PlatformInit(argc, argv);
}

QString GetFuzzHome()
{
    return QString::fromStdString(g_home);
}
