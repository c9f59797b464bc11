#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "ModelParts.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "obstacles/CrawlTunnel.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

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
    auto tunnel = CreateShapeAt(*FindShapeType(Kind::CrawlTunnel.typeId), &course, CTransform(), nullptr);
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
    auto tunnel = CreateShapeAt(*FindShapeType(Kind::CrawlTunnel.typeId), &course, CTransform(), nullptr);
    EXPECT_EQ(tunnel->GetHandle(0), (CPoint { -360, 0 }));
    EXPECT_EQ(tunnel->GetHandle(1), (CPoint { 360, 0 }));
    EXPECT_EQ(tunnel->GetPortals().size(), 4u);
    EXPECT_TRUE(tunnel->HasReversePortal());
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    tunnel->SerializeExtra(writer);
    EXPECT_EQ(writer.GetData(), "");
    EXPECT_FALSE(FindShapeType(Kind::CrawlTunnel.typeId)->IsStandardKind());
}

// The model's named parts where they stand: the cover at the jump height, and the first and the
// last frame (turned round) with their uprights stopping short under the corner elbows, the
// collar between, the top bar across, the ridge and the feet reaching the next frame.
TEST(CrawlTunnelTest, FramesStandWhereTheCoverNeedsThem)
{
    CCourse course;
    course.SetJumpSettings(240, course.GetLongJumpLength(), course.GetLongJumpPlanks());
    auto tunnel = MakeObstacle<CCrawlTunnel>(course, Kind::CrawlTunnel.typeId);
    ASSERT_NE(tunnel, nullptr);
    CColouredFacets model;
    DrawModel(*tunnel, model);
    ASSERT_TRUE(model.AllFinite());

    // A pipe of 15 is 7.5 about its axis; the elbow caps the upright 22.5 deep, over a collar of 3.
    const float r = 7.5f;
    const float cut = 0.1f;
    const auto near = [&](float x, float y, float z0, float z1) {
        return CBox { x - r - cut, x + r + cut, y - r - cut, y + r + cut, z0 - cut, z1 + cut };
    };
    const std::vector<CModelPart> rows {
        { "cover", 8, { -363, 363, -151, 151, 239, 241 }, { -362, 362, -150, 150, 240, 240 } },
        { "upright of the first frame", 17, near(-360, -157.5f, 7.5f, 282), { -367.5f, -352.5f, -165, -150, 7.5f, 282 } },
        { "collar under its elbow", 17, near(-360, -157.5f, 282, 285), { -367.5f, -352.5f, -165, -150, 282, 285 } },
        { "upright of the last frame", 17, near(360, 157.5f, 7.5f, 282), { 352.5f, 367.5f, 150, 165, 7.5f, 282 } },
        { "top bar across", 17, { -367.6f, -352.4f, -158, 158, 299.9f, 315.1f }, { -367.5f, -352.5f, -157.5f, 157.5f, 300, 315 } },
        { "ridge to the next frame", 17, { -361, -119, -7.6f, 7.6f, 299.9f, 315.1f }, { -360, -120, -7.5f, 7.5f, 300, 315 } },
        { "foot of the first frame", 17, { -361, -119, -165.1f, -149.9f, -0.1f, 15.1f }, { -360, -120, -165, -150, 0, 15 } },
        { "foot of the last frame, back along -x", 17, { 119, 361, 149.9f, 165.1f, -0.1f, 15.1f }, { 120, 360, 150, 165, 0, 15 } },
    };
    for (const CModelPart& row : rows)
        ExpectModelPart(model, *tunnel, row);

    // The map: the cover with the line along it and the two across.
    CRecordingGraphics map;
    DrawMap(*tunnel, map);
    EXPECT_TRUE(MapHasRect(MapRects(map), { -360, -150, 360, 150 }, tunnel->GetFillColour()));
    for (const auto& [from, to] : { std::pair { "MoveTo(-360,0)", "LineTo(360,0)" },
                                    std::pair { "MoveTo(-120,150)", "LineTo(-120,-150)" },
                                    std::pair { "MoveTo(120,150)", "LineTo(120,-150)" } }) {
        const auto at = std::ranges::find(map.m_calls, std::string(from));
        ASSERT_NE(at, map.m_calls.end()) << from;
        EXPECT_EQ(*std::next(at), to);
    }
}

}
