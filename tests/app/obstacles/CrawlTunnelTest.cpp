#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "obstacles/CrawlTunnel.h"
#include "paths/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The cover's corner vertices: a flat box at the course's jump height.
float CoverHeight(const CShape& tunnel)
{
    CRecordingGraphics graphics;
    tunnel.Describe3D(&graphics);
    EXPECT_FALSE(graphics.m_primitives.empty());
    return graphics.m_primitives.front().vertices.front().z;
}

TEST(CrawlTunnelTest, CoverStandsAtTheJumpHeight)
{
    CCourse course;
    auto tunnel = CreateShapeAt(*FindShapeType(60), &course, CTransform(), nullptr);
    ASSERT_NE(tunnel, nullptr);
    tunnel->Rebuild();
    course.SetJumpSettings(180, course.GetLongJumpLength(), course.GetLongJumpPlanks());
    EXPECT_EQ(CoverHeight(*tunnel), 180);
    tunnel->UpdateFaceKey(CShape::FaceMode::Scene3D);
    const std::string low = tunnel->GetFace3D().GetKey();
    course.SetJumpSettings(240, course.GetLongJumpLength(), course.GetLongJumpPlanks());
    EXPECT_EQ(CoverHeight(*tunnel), 240);
    tunnel->UpdateFaceKey(CShape::FaceMode::Scene3D);
    EXPECT_NE(tunnel->GetFace3D().GetKey(), low);
}

TEST(CrawlTunnelTest, PassedEitherWayAndStoresNothing)
{
    CCourse course;
    auto tunnel = CreateShapeAt(*FindShapeType(60), &course, CTransform(), nullptr);
    EXPECT_EQ(tunnel->GetHandle(0), (CPoint { -360, 0 }));
    EXPECT_EQ(tunnel->GetHandle(1), (CPoint { 360, 0 }));
    EXPECT_EQ(tunnel->GetPortals().size(), 4u);
    EXPECT_TRUE(tunnel->HasReversePortal());
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    tunnel->SerializeExtra(writer);
    EXPECT_EQ(writer.GetData(), "");
    EXPECT_FALSE(FindShapeType(60)->IsStandardKind());
}

// The cover, then four frames of one cached drawing, the far two turned round.
TEST(CrawlTunnelTest, FramesAreOneDrawingFourTimes)
{
    CCourse course;
    auto tunnel = CreateShapeAt(*FindShapeType(60), &course, CTransform(), nullptr);
    CRecordingGraphics graphics;
    tunnel->Describe3D(&graphics);
    const auto frames = std::ranges::count(graphics.m_calls, "Subshape0/0()");
    // Each frame: itself and its fourteen pipes and connectors.
    EXPECT_EQ(frames, 4 * 15);
    CRecordingGraphics map;
    tunnel->PrepareDrawingStyle(&map);
    tunnel->Describe2D(&map);
    EXPECT_EQ(std::ranges::count(map.m_calls, "EndPath"), 4);
}

}
