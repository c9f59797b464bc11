#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "ModelParts.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "obstacles/HoopTunnel.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

namespace {

TEST(HoopTunnelTest, PassedEitherWayThroughItsEnds)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(Kind::HoopTunnel.typeId), &course, CTransform(), nullptr);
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
    EXPECT_FALSE(FindShapeType(Kind::HoopTunnel.typeId)->IsStandardKind());
}

TEST(HoopTunnelTest, WritesNoDataOfItsOwn)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(Kind::HoopTunnel.typeId), &course, CTransform(), nullptr);
    for (uint32_t major : { 3u, 4u }) {
        CArchiveWriter writer;
        writer.SetVersion(major, 0);
        tunnel->SerializeExtra(writer);
        EXPECT_EQ(writer.GetData(), "");
    }
}

// The frame's outline blanked, then eight leaves: two per hoop foot, reaching 150 either way
// along to the far side.
TEST(HoopTunnelTest, MapShowsTheFrameAndTheHoopsFromAbove)
{
    CCourse course;
    const auto tunnel = CreateShapeAt(*FindShapeType(Kind::HoopTunnel.typeId), &course, CTransform(), nullptr);
    CRecordingGraphics graphics;
    tunnel->PrepareDrawingStyle(&graphics);
    tunnel->Describe2D(&graphics);
    EXPECT_EQ(std::ranges::count(graphics.m_calls, "BeginPath(0,1)"), 1);
    const std::vector<CPoint> outline { { -559.5855f, 153.33333f }, { 559.5855f, 153.33333f },
                                        { 640.4145f, 106.66667f },  { 490.4145f, -106.66667f },
                                        { 409.5855f, -153.33333f }, { -409.5855f, -153.33333f },
                                        { -490.4145f, -106.66667f }, { -640.4145f, 106.66667f } };
    ASSERT_GE(graphics.m_calls.size(), outline.size() + 1);
    for (size_t i = 0; i < outline.size(); ++i) {
        const CPoint p = LoggedPoint(graphics.m_calls[i + 1]);
        EXPECT_NEAR(p.x, outline[i].x, 0.01f) << i;
        EXPECT_NEAR(p.y, outline[i].y, 0.01f) << i;
    }
    // Each leaf: from its foot out to its tip 260 across, and back.
    std::vector<std::pair<float, float>> leaves;
    for (size_t i = 0; i + 1 < graphics.m_calls.size(); ++i) {
        if (!graphics.m_calls[i].starts_with("MoveTo") || !graphics.m_calls[i + 1].starts_with("CurveTo"))
            continue;
        const std::string& curve = graphics.m_calls[i + 1];
        const CPoint tip = LoggedPoint("(" + curve.substr(curve.rfind(' ') + 1));
        const CPoint foot = LoggedPoint(graphics.m_calls[i]);
        EXPECT_EQ(foot.y, -130);
        EXPECT_EQ(tip.y, 130);
        leaves.emplace_back(foot.x, tip.x - foot.x);
    }
    std::ranges::sort(leaves);
    std::vector<std::pair<float, float>> expected;
    for (float foot : { -450.0f, -150.0f, 150.0f, 450.0f })
        for (float reach : { -150.0f, 150.0f })
            expected.emplace_back(foot, reach);
    EXPECT_EQ(leaves, expected);
}

// The extent of a tube's body of radius 5 from a start up its axis turned about x.
CBox TubeAlong(CVector3 start, float degrees, float length)
{
    const double a = degrees * std::numbers::pi / 180;
    const float dy = static_cast<float>(-std::sin(a));
    const float dz = static_cast<float>(std::cos(a));
    const CVector3 end { start.x, start.y + dy * length, start.z + dz * length };
    // Across the axis the rim reaches 5 times the other component of the direction.
    const float ry = 5 * std::abs(dz);
    const float rz = 5 * std::abs(dy);
    return { start.x - 5, start.x + 5, std::min(start.y, end.y) - ry, std::max(start.y, end.y) + ry,
             std::min(start.z, end.z) - rz, std::max(start.z, end.z) + rz };
}

CBox Widened(const CBox& box, float by)
{
    return { box.xmin - by, box.xmax + by, box.ymin - by, box.ymax + by, box.zmin - by, box.zmax + by };
}

// The frame's named parts where they stand: the sides 129.9 off the axis, the far one a half
// station along; the foot and top rails at 5 and 295; the posts capped by their joints; the
// supports slanted -60 and 120 degrees about x from the rails to the hoops' crossings half way
// up, capped by their end joints; and the hoops slanted alternately.
TEST(HoopTunnelTest, FrameHoldsTheHoopsWhereTheyCross)
{
    CCourse course;
    auto tunnel = MakeObstacle<CHoopTunnel>(course, Kind::HoopTunnel.typeId);
    ASSERT_NE(tunnel, nullptr);
    CColouredFacets model;
    DrawModel(*tunnel, model);
    ASSERT_TRUE(model.AllFinite());
    EXPECT_EQ(CountFacingAway(model.m_facets), 0);

    const float side = 129.90381f;
    // A tube of 10 capped by a joint stops short by the joint's reach (10, or 15 with an arm
    // along x) and a collar of 2.
    const float postBody = 290 - 15 - 2;
    const float supportBody = 290 - 10 - 2;
    const auto rail = [&](const char* name, float y, float z, float x0, float x1) {
        return CModelPart { name, 17, { x0 - 0.1f, x1 + 0.1f, y - 5.1f, y + 5.1f, z - 5.1f, z + 5.1f },
                            { x0, x1, y - 5, y + 5, z - 5, z + 5 } };
    };
    const auto tube = [&](const char* name, CVector3 start, float degrees, float length) {
        const CBox body = TubeAlong(start, degrees, length);
        return CModelPart { name, 17, Widened(body, 0.1f), body };
    };
    const std::vector<CModelPart> rows {
        rail("near foot rail", -side, 5, -600, 600),
        rail("near top rail", -side, 295, -600, 600),
        rail("far foot rail", side, 5, -450, 450),
        rail("far top rail", side, 295, -450, 450),
        tube("near post", { 0, -side, 5 }, 0, postBody),
        tube("far end post", { 450, side, 5 }, 0, postBody),
        tube("support rising from the near foot rail", { 150, -side, 5 }, -60, supportBody),
        tube("support falling from the far top rail", { 0, side, 295 }, 120, supportBody),
    };
    for (const CModelPart& row : rows)
        ExpectModelPart(model, *tunnel, row, 0.2f);

    // Each support ends where two hoops cross half way up by the other side, 290 along it,
    // its end joint reaching to that side.
    for (const CBox& end : { CBox { 143.9f, 156.1f, 116, 133.5f, 144, 161 }, CBox { -6.1f, 6.1f, -133.5f, -116, 139, 156.5f } }) {
        SCOPED_TRACE(end.xmin);
        EXPECT_FALSE(FacetsInside(model, tunnel->GetPartColour(17), end).empty());
    }

    // Eight hoops 140 about their middle 145 up, each reaching the far side a station's
    // quarter along from its middle, alternately on either hand.
    const CBox hoops = ExtentOf(model.FacetsIn(tunnel->GetPartColour(12)));
    EXPECT_NEAR(hoops.zmin, 0, 0.1f);
    EXPECT_NEAR(hoops.zmax, 290, 0.1f);
    for (int k = 0; k < 8; ++k) {
        const float middle = -525 + 150 * static_cast<float>(k);
        const float towards = k % 2 == 0 ? 1.0f : -1.0f;
        SCOPED_TRACE(middle);
        const auto farEnd = FacetsInside(model, tunnel->GetPartColour(12), { middle - 80, middle + 80, 110, 130, 100, 190 });
        ASSERT_FALSE(farEnd.empty());
        const CBox extent = ExtentOfFacets(model, farEnd);
        EXPECT_NEAR((extent.xmin + extent.xmax) / 2, middle + towards * 70, 5);
    }
}

}
