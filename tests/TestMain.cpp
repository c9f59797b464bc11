// The test programs' entry: a private home and config folder for every process, a
// message-box presenter that never blocks, and the platform's application object.

#include "MessageBox.h"
#include "PlatformApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

CMessageBox::Button AnswerFirstButton(const std::wstring&, CMessageBox::Style,
                                      const std::vector<CMessageBox::CButtonSpec>& buttons)
{
    return buttons.empty() ? CMessageBox::OK : buttons.front().tag;
}

void UsePrivateHome()
{
    char pattern[] = "/tmp/trevalle-test-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (!home)
        return;
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
}

// Mesa's driver is unloaded at exit, which hides its frames from LeakSanitizer; keeping
// it loaded lets the suppressions match.
void PinMesaDriver()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

}

int main(int argc, char** argv)
{
    PinMesaDriver();
    UsePrivateHome();
    testing::InitGoogleTest(&argc, argv);
    CMessageBox::SetPresenter(AnswerFirstButton);
    if (!GTEST_FLAG_GET(list_tests))
        PlatformInit(argc, argv);
    return RUN_ALL_TESTS();
}
