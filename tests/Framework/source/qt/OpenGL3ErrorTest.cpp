// What an OpenGL error does to the process: the error memory, the crash log, the end of all
// OpenGL work but a view's frame flush, and the fallback of panels and off-screen renders.

#include "ExpectedCheck.h"
#include "FreshProcess.h"
#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "GraphicsSystems.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "QtGraphics.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtViewHost.h"
#include "Scene.h"
#include "SceneSnapshot.h"
#include "Subshape.h"

#include "QtGLView.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

constexpr CColor kRed = 0xFF0000FF;

int g_boxes = 0;

CMessageBox::Button CountBox(const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    ++g_boxes;
    return CMessageBox::OK;
}

class CFilledRect final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        g->SetFillColor(kRed);
        g->BeginPath(false, true, 0);
        g->AddRect({ 10, 10, 30, 30 });
        g->EndPath();
    }
};

// A scene of the rectangle, in a 3D layer when asked.
struct CRectScene {
    explicit CRectScene(bool is3D)
    {
        m_scene.m_layers[0] = &m_rect;
        m_scene.m_layer3D[0] = is3D;
    }

    CFilledRect m_rect;
    CScene m_scene { true, 1 };
};

bool CrashLogExists()
{
    return std::filesystem::exists(std::filesystem::path(std::getenv("HOME")) / "Documents" / "CrashLog.txt");
}

// A view device with a first frame drawn, before anything goes wrong.
class OpenGL3ErrorTest : public testing::Test {
protected:
    void SetUp() override
    {
        CMessageBox::SetPresenter(CountBox);
        ASSERT_TRUE(HasAcceleratedSystem());
        m_panel.resize(40, 40);
        m_panel.show();
        m_device.AttachToView(&m_host);
        m_device.SetScene(&m_flat.m_scene);
        m_device.SetCamera({ 40, 40 }, { 40, 40 }, {});
        ASSERT_EQ(m_device.GetViewWidget()->grabFramebuffer().pixelColor(20, 20), QColor(Qt::red));
        ASSERT_TRUE(CErrorLog::GetObject().HasReserve());
        ASSERT_FALSE(CErrorLog::HasReported());
    }

    COpenGL3GraphicsSystem& m_record = COpenGL3GraphicsSystem::GetObject();
    CRectScene m_flat { false };
    CRectScene m_solid { true };
    QWidget m_panel;
    CQtViewHost m_host { &m_panel };
    COpenGL3Graphics m_device;
};

TEST_F(OpenGL3ErrorTest, OutOfMemoryStopsOpenGLForTheProcess)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        // The first call of a 3D off-screen render runs out of memory: the render fails.
        COpenGL3Graphics::InjectError(GL_OUT_OF_MEMORY);
        CBitmap bitmap({ 40, 40 });
        EXPECT_FALSE(RenderOffscreen(&m_solid.m_scene, bitmap, false));

        // The reserve went once, the error is remembered in this run and the next, and the crash
        // log was written without an error box.
        EXPECT_FALSE(CErrorLog::GetObject().HasReserve());
        EXPECT_EQ(m_record.GetRunWorstError(), 2);
        EXPECT_EQ(GetPrefInt(L"OpenGL3WorstError", 0), 2);
        EXPECT_TRUE(CErrorLog::HasReported());
        EXPECT_TRUE(CrashLogExists());
        EXPECT_EQ(g_boxes, 0);

        // From now on no OpenGL call is made, but the flush that ends a view's frame and reads
        // its error.
        const uint64_t calls = COpenGL3Graphics::GetCallCount();
        EXPECT_FALSE(RenderOffscreen(&m_solid.m_scene, bitmap, false));
        EXPECT_EQ(m_device.GetGLString(GL_VERSION), "");
        EXPECT_EQ(COpenGL3Graphics::GetCallCount(), calls);
        m_device.GetViewWidget()->grabFramebuffer();
        EXPECT_EQ(COpenGL3Graphics::GetCallCount(), calls + 2);
    });
}

TEST_F(OpenGL3ErrorTest, AfterAnErrorPanelsAndRendersFallBack)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        COpenGL3Graphics::InjectError(GL_INVALID_OPERATION);
        m_device.GetViewWidget()->grabFramebuffer();
        ASSERT_EQ(m_record.GetRunWorstError(), 3);
        EXPECT_TRUE(CErrorLog::GetObject().HasReserve());

        // New panels: the Qt graphics for a 2D scene, a snapshot for a 3D one.
        const std::unique_ptr<CViewRenderer> flat = CreatePanelRenderer(&m_record, false, false, false);
        const std::unique_ptr<CViewRenderer> solid = CreatePanelRenderer(&m_record, false, false, true);
        EXPECT_NE(dynamic_cast<CQtGraphics*>(flat.get()), nullptr);
        EXPECT_NE(dynamic_cast<CSceneSnapshot*>(solid.get()), nullptr);
        EXPECT_EQ(solid->GetGraphicsSystem(), &CQtGraphicsGraphicsSystem::GetObject());

        // Off screen, a 2D scene is drawn by the Qt graphics; a 3D one cannot be drawn at all.
        CBitmap bitmap({ 40, 40 });
        EXPECT_TRUE(RenderOffscreen(&m_flat.m_scene, bitmap, false));
        EXPECT_EQ(bitmap.GetPixel(20, 20), kRed);
        EXPECT_FALSE(RenderOffscreen(&m_solid.m_scene, bitmap, false));
    });
}

// The first attempt fails in OpenGL; the next one finds the error and gives the 2D scene to
// the Qt graphics.
TEST_F(OpenGL3ErrorTest, A2DRenderThatFailsInOpenGLIsRetriedWithTheQtGraphics)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        COpenGL3Graphics::InjectError(GL_INVALID_VALUE);
        CBitmap bitmap({ 40, 40 });
        EXPECT_TRUE(RenderOffscreen(&m_flat.m_scene, bitmap, false));
        EXPECT_EQ(m_record.GetRunWorstError(), 3);
        EXPECT_EQ(bitmap.GetPixel(20, 20), kRed);
    });
}

// Every error of the availability test counts as a plain failure, out of memory too, and
// leaves no accelerated system.
TEST(OpenGL3AvailabilityTest, OutOfMemoryDuringTheTestCountsAsAFailure)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        COpenGL3Graphics::InjectError(GL_OUT_OF_MEMORY);
        EXPECT_FALSE(HasAcceleratedSystem());
        EXPECT_EQ(GetGraphicsSystem(false), &CQtGraphicsGraphicsSystem::GetObject());
        EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetAvailability(), CGraphicsSystem::kFailed);
        EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 3);
        EXPECT_EQ(GetPrefInt(L"OpenGL3WorstError", 0), 3);
        EXPECT_FALSE(CErrorLog::GetObject().HasReserve());
    });
}

}
