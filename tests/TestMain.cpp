// The test programs' entry: a private home and config folder for every process, a
// message-box presenter that never blocks and an empty preference store for every test, the
// watch on failed checks, and the platform's application object.

#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "PrivateHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

CMessageBox::Button AnswerFirstButton(const std::wstring&, CMessageBox::Style,
                                      const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    return buttons.empty() ? CMessageBox::OK : buttons.front().tag;
}

// The platform keeps the preferences in the application's folder of the config home.
void RemovePreferences()
{
    const char* config = getenv("XDG_CONFIG_HOME");
    if (!config)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(config) / "Trevalle", ignored);
}

// Every test starts with boxes that never block and an empty preference store, whatever the
// test before it in the process left.
class CFreshTestState final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        CMessageBox::SetPresenter(AnswerFirstButton);
        RemovePreferences();
    }
};

// Child processes of death tests inherit their parent's private home.
void UsePrivateHome()
{
    std::string home;
    if (const char* inherited = getenv("TREVALLE_TEST_HOME")) {
        home = inherited;
    } else {
        home = MakeTemporaryFolder("trevalle-test");
        if (home.empty())
            return;
        static const std::string created = home;
        atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(created, ignored);
        });
    }
    setenv("TREVALLE_TEST_HOME", home.c_str(), 1);
    UseHome(home);
}

// Mesa's driver is unloaded at exit, which hides its frames from LeakSanitizer; keeping
// it loaded lets the suppressions match.
void PinMesaDriver()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

}

// The sanitizers' settings travel with the program, so that a test run by hand behaves as
// under CTest.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TREVALLE_LSAN_SUPPRESSIONS;
}

// Tracking __tls_get_addr sometimes records a bogus block of dynamic TLS for the main thread
// once Mesa has started its threads, and the leak check at exit then crashes on it; the blocks
// stay reachable through the thread's own TLS, which is still scanned.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", TREVALLE_TEST_PLATFORM, 0);
#ifdef TREVALLE_TEST_WITHOUT_ACCELERATED
    // The application's portable tests run offscreen, which offers no accelerated system:
    // code that asks (the property dialogs do) hears so at once, not through a failed probe.
    setenv("TREVALLE_DISABLE_OPENGL", "1", 0);
#endif
    PinMesaDriver();
    UsePrivateHome();
    testing::InitGoogleTest(&argc, argv);
    // Death-test children start afresh instead of forking a process with Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Death-test children hear no test events: they start with the presenter set here.
    CMessageBox::SetPresenter(AnswerFirstButton);
    testing::UnitTest::GetInstance()->listeners().Append(new CFreshTestState);
    InstallCheckWatcher();
    if (!GTEST_FLAG_GET(list_tests))
        PlatformInit(argc, argv);
    const int status = RUN_ALL_TESTS();
    PlatformEnd();
    return status;
}
