#include "ErrorLog.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

int g_boxes = 0;

CMessageBox::Button CountBox(const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    ++g_boxes;
    return CMessageBox::OK;
}

// The failed availability test stays in the crash log, as graphics failures do, without a box.
void ExitAfterLookingForOpenGL()
{
    CMessageBox::SetPresenter(CountBox);
    const bool fellBack = !HasAcceleratedSystem() && GetGraphicsSystem(false)->GetName() == L"MacGraphics";
    _exit(fellBack && CErrorLog::HasReported() && g_boxes == 0 ? 0 : 1);
}

}

// Qt's offscreen platform without a display makes no OpenGL context: a machine without OpenGL.
TEST(GraphicsSystemsWithoutOpenGL, TheMapIsPaintedByTheQtGraphicsWithoutAnErrorBox)
{
    unsetenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_EXIT(ExitAfterLookingForOpenGL(), testing::ExitedWithCode(0), "");
}
