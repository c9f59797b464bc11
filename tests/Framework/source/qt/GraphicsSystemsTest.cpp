#include "ExpectedCheck.h"
#include "FreshProcess.h"
#include "GraphicsSystems.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "OpenGL3Graphics.h"
#include "OpenGL3GraphicsSystem.h"
#include "Preferences.h"
#include "QtGraphics.h"
#include "QtGraphicsGraphicsSystem.h"
#include "Scene.h"
#include "SceneSnapshot.h"
#include "Subshape.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kGreen = 0xFF00FF00;
constexpr CColor kBlue = 0xFFFF0000;

CGraphicsSystem* OpenGL3Record()
{
    return &COpenGL3GraphicsSystem::GetObject();
}

CGraphicsSystem* QtRecord()
{
    return &CQtGraphicsGraphicsSystem::GetObject();
}

struct AvailabilityCase {
    const char* name;
    std::function<void()> prepare;
    bool accelerated;
};

class AvailabilityTest : public testing::TestWithParam<AvailabilityCase> {};

// Whether there is an accelerated system is the answer of its availability test; without one,
// the Qt graphics serve every request.
TEST_P(AvailabilityTest, HasAcceleratedSystemAnswersFromTheTest)
{
    EXPECT_IN_FRESH_PROCESS({
        GetParam().prepare();
        EXPECT_EQ(HasAcceleratedSystem(), GetParam().accelerated);
        EXPECT_EQ(GetGraphicsSystem(false), GetParam().accelerated ? OpenGL3Record() : QtRecord());
        EXPECT_EQ(GetGraphicsSystem(true), QtRecord());
        // Turning it off is no error.
        EXPECT_FALSE(CErrorLog::HasReported());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AvailabilityTest,
    testing::Values(AvailabilityCase { "Available", [] {}, true },
                    AvailabilityCase { "DisabledByTheEnvironment",
                                       [] { setenv(kDisableAcceleratedVariable, "1", 1); }, false },
                    AvailabilityCase { "EnvironmentOtherThan1",
                                       [] { setenv(kDisableAcceleratedVariable, "0", 1); }, true },
                    AvailabilityCase { "DisabledByThePreference",
                                       [] { SetPrefInt(kDisableAcceleratedPreference, 1); }, false }),
    [](const testing::TestParamInfo<AvailabilityCase>& info) { return info.param.name; });

// Whether a panel keeps its renderer after the accelerated record had an error: a renderer
// of the record only for a scene that needs it, a renderer of another record only for one
// that does not, a snapshot always.
TEST(GraphicsSystemsTest, RenderersStayCurrentAsTheFallbackSays)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        ASSERT_TRUE(HasAcceleratedSystem());
        const std::unique_ptr<CViewRenderer> accelerated = CreatePanelRenderer(OpenGL3Record(), false, false, false);
        const std::unique_ptr<CViewRenderer> painter = CreatePanelRenderer(QtRecord(), false, true, false);
        ASSERT_NE(dynamic_cast<COpenGL3Graphics*>(accelerated.get()), nullptr);
        ASSERT_NE(dynamic_cast<CQtGraphics*>(painter.get()), nullptr);
        CSceneSnapshot snapshot(false, CreatePanelRenderer(QtRecord(), false, true, false));

        struct Case {
            CViewRenderer* renderer;
            bool force;
            bool currentBefore;
            bool currentAfter;
        };
        const Case cases[] = {
            { accelerated.get(), false, true, false }, { accelerated.get(), true, true, true },
            { painter.get(), false, true, true },      { painter.get(), true, true, false },
            { &snapshot, false, true, true },          { &snapshot, true, true, true },
        };
        for (const Case& c : cases)
            EXPECT_EQ(IsRendererCurrent(OpenGL3Record(), c.renderer, c.force), c.currentBefore);
        OpenGL3Record()->ReportGraphicsError(3);
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(IsRendererCurrent(OpenGL3Record(), cases[i].renderer, cases[i].force), cases[i].currentAfter)
                << "case " << i;
    });
}

// The Qt graphics draw into panels whatever errors they had: a panel of theirs still gets a
// renderer (asking them for the snapshot's renderer again would never end).
TEST(GraphicsSystemsTest, APanelOfTheQtGraphicsGetsARendererAfterTheirError)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        QtRecord()->ReportGraphicsError(3);
        const std::unique_ptr<CViewRenderer> renderer = CreatePanelRenderer(QtRecord(), false, true, false);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetGraphicsSystem(), QtRecord());
    });
}

// An error of the Qt graphics (a picture too large for memory) does not stop them: a later
// render that goes well succeeds.
TEST(GraphicsSystemsTest, TheQtGraphicsRenderAgainAfterAnError)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        QtRecord()->ReportGraphicsError(2);
        CScene scene(true, 1);
        scene.m_background = kBlue;
        CBitmap bitmap({ 8, 8 });
        EXPECT_TRUE(RenderOffscreen(&scene, bitmap, true));
        EXPECT_EQ(bitmap.GetPixel(4, 4), kBlue);
    });
}

// A record whose every render fails, and which may be stopped.
class CFailingRecord final : public CGraphicsSystem {
public:
    static CFailingRecord& GetObject()
    {
        static CFailingRecord record;
        return record;
    }
    static CGraphicsSystem& Get() { return GetObject(); }

    std::unique_ptr<CViewRenderer> CreateRenderer() override { return std::make_unique<CQtGraphics>(); }
    void RenderOffscreen(CScene*, CBitmap&, CSize, CPoint) override
    {
        ++m_renders;
        ReportGraphicsError(3);
    }
    bool IsStopped() const override { return m_stopped; }

    int m_renders { 0 };
    bool m_stopped { false };

private:
    CFailingRecord() : CGraphicsSystem(L"Failing") {}
};

// A record whose renders fail is tried ten times; a stopped one not at all.
TEST(GraphicsSystemsTest, AFailingRecordIsTriedTenTimesAndAStoppedOneNever)
{
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("GraphicsSystem");
        RegisterGraphicsSystems(CFailingRecord::Get, CFailingRecord::Get);
        CFailingRecord& record = CFailingRecord::GetObject();
        CScene scene(true, 1);
        CBitmap bitmap({ 8, 8 });
        EXPECT_FALSE(RenderOffscreenDirect(&scene, bitmap, bitmap.GetSize(), {}, false));
        EXPECT_EQ(record.m_renders, 10);
        record.m_stopped = true;
        EXPECT_FALSE(RenderOffscreenDirect(&scene, bitmap, bitmap.GetSize(), {}, false));
        EXPECT_EQ(record.m_renders, 10);
    });
}

// Draws a coloured square at each of three places, counting its draws.
class CMarkers final : public CSubshape {
public:
    void Draw(CGraphics* g) const override
    {
        ++m_draws;
        Square(*g, { 0, 0 }, kRed);
        Square(*g, { 1915, 1075 }, kGreen);
        Square(*g, { 5990, 3990 }, kBlue);
    }

    mutable int m_draws { 0 };

private:
    static void Square(CGraphics& g, CPoint corner, CColor color)
    {
        g.SetFillColor(color);
        g.BeginPath(false, true, 0);
        g.AddRect({ corner.x, corner.y, corner.x + 10, corner.y + 10 });
        g.EndPath();
    }
};

// A 6000 x 4000 picture is larger than the Qt graphics' 5000 x 5000: it is cut into tiles
// of a 1920 x 1080 screen, 4 x 4 of them, each copied to its place; 4000 x 4000 is one piece.
TEST(GraphicsSystemsTest, ALargePictureIsRenderedTileByTile)
{
    CMarkers markers;
    CScene scene(true, 1);
    scene.m_layers[0] = &markers;
    const CSize screen { 1920, 1080 };
    const CSize qtLimit { 5000, 5000 };

    CBitmap picture({ 6000, 4000 });
    ASSERT_TRUE(RenderOffscreen(&scene, picture, true, qtLimit, screen));
    EXPECT_EQ(markers.m_draws, 16);
    EXPECT_EQ(picture.GetPixel(5, 5), kRed);
    // The green square lies across the corner of four tiles.
    for (size_t x : { 1916u, 1923u })
        for (size_t y : { 1076u, 1083u })
            EXPECT_EQ(picture.GetPixel(x, y), kGreen) << x << ", " << y;
    // In the last tile, 240 wide and 760 high.
    EXPECT_EQ(picture.GetPixel(5995, 3995), kBlue);
    EXPECT_EQ(picture.GetPixel(3000, 2000), 0xFFFFFFFF);

    markers.m_draws = 0;
    CBitmap square({ 4000, 4000 });
    ASSERT_TRUE(RenderOffscreen(&scene, square, true, qtLimit, screen));
    EXPECT_EQ(markers.m_draws, 1);
    EXPECT_EQ(square.GetPixel(1920, 1080), kGreen);
}

}
