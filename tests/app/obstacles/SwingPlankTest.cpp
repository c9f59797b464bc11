// The swing plank: its fixed gates and handles, no record of its own, and its drawings.

#include "ObstacleFixtures.h"
#include "obstacles/SwingPlank.h"
#include "paths/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

TEST(SwingPlankTest, IsCrossedEitherWayBetweenItsHandles)
{
    CCourse course;
    auto plank = MakeObstacle<CSwingPlank>(course, 290);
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
    auto plank = MakeObstacle<CSwingPlank>(course, 290);
    CRecordingGraphics map;
    DrawMap(*plank, map);
    ASSERT_GE(map.m_pathStates.size(), 3u);
    EXPECT_EQ(map.m_pathStates[0].m_fillZ, 0);
    EXPECT_EQ(map.m_pathStates[1].m_fillZ, 0.2f);
    EXPECT_EQ(map.m_pathStates[1].m_fillColor, plank->GetFillColour());
    EXPECT_EQ(map.m_pathStates[0].m_fillColor, plank->GetBackgroundColour());
}

TEST(SwingPlankTest, ModelHangsThePlankInItsFrame)
{
    CCourse course;
    auto plank = MakeObstacle<CSwingPlank>(course, 290);
    CColouredFacets model;
    DrawModel(*plank, model);
    ASSERT_TRUE(model.AllFinite());
    const CBox all = ExtentOf(model.m_facets);
    EXPECT_GE(all.zmin, -0.01);
    EXPECT_NEAR(all.zmax, 150, 1);
    const CBox board = ExtentOf(model.FacetsIn(plank->GetPartColour(16)));
    EXPECT_EQ(board.xmin, -240);
    EXPECT_EQ(board.xmax, 240);
    EXPECT_EQ(board.zmin, 30);
    EXPECT_EQ(board.zmax, 37.5f);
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

}
