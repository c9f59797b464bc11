#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "obstacles/HoopTunnel.h"
#include "paths/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

TEST(HoopTunnelTest, PassedEitherWayThroughItsEnds)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(120), &course, CTransform(), nullptr);
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(tunnel->GetHandle(0), (CPoint { -525, 0 }));
    EXPECT_EQ(tunnel->GetHandle(1), (CPoint { 525, 0 }));
    std::vector<std::tuple<uint32_t, float, float>> portals;
    for (const CPortal* portal : tunnel->GetPortals())
        portals.emplace_back(portal->GetKindBits(), portal->GetPosition().x, portal->GetDirection().x);
    std::ranges::sort(portals);
    EXPECT_EQ(portals, (std::vector<std::tuple<uint32_t, float, float>> {
                           { CPortal::kReverse, -525, 10000 }, { CPortal::kReverse, 525, -10000 },
                           { CPortal::kLine, -525, -10000 }, { CPortal::kLine, 525, 10000 } }));
    EXPECT_FALSE(FindShapeType(120)->IsStandardKind());
}

TEST(HoopTunnelTest, WritesNoDataOfItsOwn)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(120), &course, CTransform(), nullptr);
    for (uint32_t major : { 3u, 4u }) {
        CArchiveWriter writer;
        writer.SetVersion(major, 0);
        tunnel->SerializeExtra(writer);
        EXPECT_EQ(writer.GetData(), "");
    }
}

// The frame blanked, then eight leaves: two per hoop foot.
TEST(HoopTunnelTest, MapShowsTheFrameAndTheHoopsFromAbove)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(120), &course, CTransform(), nullptr);
    CRecordingGraphics graphics;
    tunnel->PrepareDrawingStyle(&graphics);
    tunnel->Describe2D(&graphics);
    EXPECT_EQ(std::ranges::count(graphics.m_calls, "BeginPath(0,1)"), 1);
    EXPECT_EQ(std::ranges::count(graphics.m_calls, "MoveTo(-450,-130)"), 2);
    EXPECT_EQ(std::ranges::count_if(graphics.m_calls, [](const std::string& c) { return c.rfind("CurveTo", 0) == 0; }),
              16);
    CRecordingGraphics scene;
    tunnel->Describe3D(&scene);
    EXPECT_EQ(std::ranges::count_if(scene.m_calls, [](const std::string& c) { return c.rfind("Subshape", 0) == 0; }),
              8 + 9 * 3 + 7 * 2);
}

}
