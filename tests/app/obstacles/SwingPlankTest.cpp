// The swing plank: its fixed gates and handles, no record of its own, and its drawings.

#include "ExpectedCheck.h"
#include "ModelParts.h"
#include "ObstacleFixtures.h"
#include "obstacles/SwingPlank.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

TEST(SwingPlankTest, IsCrossedEitherWayBetweenItsHandles)
{
    CCourse course;
    auto plank = MakeObstacle<CSwingPlank>(course, Kind::SwingPlank.typeId);
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->GetCategory(), ShapeCategory::Obstacle);
    EXPECT_EQ(plank->GetEditLevel(), EditLevel::MoveAndRotate);
    ASSERT_EQ(plank->GetHandleCount(), 2);
    EXPECT_EQ(plank->GetHandle(0).x, -240);
    EXPECT_EQ(plank->GetHandle(1).x, 240);

    // A line portal pointing out of each end and its reverse.
    using CGate = std::tuple<uint32_t, float, float, float>;
    std::vector<CGate> gates;
    for (const CPortal* portal : plank->GetPortals())
        gates.emplace_back(portal->GetKindBits(), portal->GetPosition().x, portal->GetDirection().x,
                           portal->GetHalfWidth() + portal->GetPosition().y + portal->GetDirection().y);
    std::ranges::sort(gates);
    EXPECT_EQ(gates, (std::vector<CGate> { { CPortal::kReverse, -240, 10000, 0 }, { CPortal::kReverse, 240, -10000, 0 },
                                           { CPortal::kLine, -240, -10000, 0 }, { CPortal::kLine, 240, 10000, 0 } }));
    for (int32_t major : { 3, 4 })
        EXPECT_EQ(RecordOf(*plank, major), "");
}

TEST(SwingPlankTest, ThePlankLiesAboveTheFrameOnTheMap)
{
    CCourse course;
    auto plank = MakeObstacle<CSwingPlank>(course, Kind::SwingPlank.typeId);
    CRecordingGraphics map;
    DrawMap(*plank, map);
    ASSERT_GE(map.m_pathStates.size(), 3u);
    EXPECT_EQ(map.m_pathStates[0].m_fillZ, 0);
    EXPECT_EQ(map.m_pathStates[1].m_fillZ, 0.2f);
    EXPECT_EQ(map.m_pathStates[1].m_fillColor, plank->GetFillColour());
    EXPECT_EQ(map.m_pathStates[0].m_fillColor, plank->GetBackgroundColour());
}

// The model's named parts where they stand: the plank, the ground panels along the sides and
// under the plank, the end frames standing across the ends between the corners, the corner
// posts; the panels with their shades, the innermost end frame lit full.
TEST(SwingPlankTest, ModelHangsThePlankInItsFrame)
{
    CCourse course;
    auto plank = MakeObstacle<CSwingPlank>(course, Kind::SwingPlank.typeId);
    CShadedFacets model;
    DrawModel(*plank, model);
    ASSERT_TRUE(model.AllFinite());
    EXPECT_EQ(CountFacingAway(model.m_facets), 0);

    struct CRow {
        CModelPart part;
        std::set<float> shades;
    };
    const auto groundPanel = [](const char* name, float y) {
        return CRow { { name, 2, { -236, 236, y - 11, y + 11, 4.9f, 5.1f }, { -230, 230, y - 10, y + 10, 5, 5 } },
                      { 0.3f, 0.5f } };
    };
    const auto endFrame = [](const char* name, float x, std::set<float> shades) {
        return CRow { { name, 2, { x - 0.1f, x + 0.1f, -171, 171, 4, 206 }, { x, x, -170, 170, 5, 205 } }, shades };
    };
    const std::vector<CRow> rows {
        { { "plank", 16, { -241, 241, -101, 101, 29, 38 }, { -240, 240, -100, 100, 30, 37.5f } }, { 1 } },
        groundPanel("ground panel along the near side", -175),
        groundPanel("ground panel under the plank", 0),
        groundPanel("ground panel along the far side", 175),
        endFrame("end frame at -x", -235, { 0.5f, 0.75f }),
        endFrame("end frame at +x", 235, { 0.5f, 0.75f }),
        endFrame("innermost end frame at -x", -215, { 1 }),
        endFrame("innermost end frame at +x", 215, { 1 }),
        { { "corner post", 2, { -240.1f, -229.9f, -180.1f, -169.9f, -0.1f, 151 }, { -240, -230, -180, -170, 0, 150 } },
          { 1 } },
    };
    for (const CRow& row : rows) {
        ExpectModelPart(model, *plank, row.part);
        std::set<float> shades;
        for (size_t i : FacetsInside(model, plank->GetPartColour(row.part.colourPart), row.part.region))
            shades.insert(model.m_shades[i]);
        EXPECT_EQ(shades, row.shades) << row.part.name;
    }

    // The four corners, two of each way, and the hangers reaching down to the plank's corners.
    const CSwingPlank::COuterBase corner(plank->GetPartColourIndex(2), plank->GetPartColourIndex(4), false);
    const CSwingPlank::COuterBase turned(plank->GetPartColourIndex(2), plank->GetPartColourIndex(4), true);
    EXPECT_NE(corner.GetKey(), turned.GetKey());
    EXPECT_EQ(model.CountDrawn(corner), 2);
    EXPECT_EQ(model.CountDrawn(turned), 2);
    const CBox hangers = ExtentOf(model.FacetsIn(plank->GetPartColour(4)));
    EXPECT_NEAR(hangers.zmin, 35, 3);
    EXPECT_NEAR(hangers.ymax, 175, 3);
    EXPECT_NEAR(hangers.ymin, -175, 3);
}

// A panel needs room for its strips: wider than 50, and its height at least 20 over its base.
TEST(SwingPlankTest, PanelsTooSmallForTheirStripsAreNotDrawn)
{
    struct CCase {
        CSwingPlank::CTubePanel panel;
        bool drawn;
    };
    for (const CCase& c : { CCase { { 50.5f, 0, 20, 1, 1 }, true }, CCase { { 50, 0, 340, 1, 1 }, false },
                            CCase { { 460, 0, 19.9f, 1, 1 }, false }, CCase { { 460, -170, 170, 1, 1 }, true },
                            CCase { { 460, 100, 110, 1, 1 }, false } }) {
        CShadedFacets model;
        std::optional<CExpectedCheck> expected;
        if (!c.drawn)
            expected.emplace("SwingPlank");
        CSwingPlank::DrawTubePanel(&model, c.panel);
        EXPECT_EQ(model.m_facets.empty(), !c.drawn) << c.panel.width << " " << c.panel.height;
    }
}

}
