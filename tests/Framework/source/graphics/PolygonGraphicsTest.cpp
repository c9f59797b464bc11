#include "ExpectedCheck.h"
#include "PolygonGraphics.h"

#include "Bitmap.h"
#include "ErrorLog.h"
#include "TriangleRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace {

using CMapPoints = std::vector<CPoint>;

constexpr CColor kFill = 0xFF0000FF;
constexpr CColor kStroke = 0xFF00FF00;

void DrawOutline(CGraphics& g, const CMapPoints& points)
{
    g.MoveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        g.LineTo(points[i]);
}

void FillOutline(CGraphics& g, const CMapPoints& points)
{
    g.BeginPath(false, true, 1);
    DrawOutline(g, points);
    g.EndPath();
}

void StrokePolyline(CGraphics& g, const CMapPoints& points, float width)
{
    g.SetLineWidth(width);
    g.BeginPolyline(1);
    DrawOutline(g, points);
    g.EndPath();
}

float TotalUpArea(const std::vector<CTriangle>& triangles)
{
    float sum = 0;
    for (const auto& t : triangles)
        sum += UpArea(t);
    return sum;
}

float TotalAbsoluteArea(const std::vector<CTriangle>& triangles)
{
    float sum = 0;
    for (const auto& t : triangles)
        sum += std::fabs(UpArea(t));
    return sum;
}

// The distinct corners of the triangles as map points (y down), to a thousandth.
std::set<std::pair<float, float>> MapCorners(const std::vector<CTriangle>& triangles)
{
    auto rounded = [](float f) { return std::round(f * 1000) / 1000; };
    std::set<std::pair<float, float>> corners;
    for (const auto& t : triangles)
        for (const auto& v : t)
            corners.insert({ rounded(v.x), rounded(-v.y) });
    return corners;
}

class PolygonGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device.SetFillColor(kFill);
        m_device.SetStrokeColor(kStroke);
    }

    CTriangleRecorder m_device;
};

// Convex outlines of either orientation are one fan whose triangles all face up.
struct ConvexCase {
    const char* m_name;
    CMapPoints m_points;
    size_t m_triangles;
    float m_doubleArea;

    friend void PrintTo(const ConvexCase& c, std::ostream* out) { *out << c.m_name; }
};

class ConvexFillTest : public PolygonGraphicsTest, public ::testing::WithParamInterface<ConvexCase> {};

TEST_P(ConvexFillTest, IsOneFanFacingUp)
{
    const ConvexCase& c = GetParam();
    m_device.SetFillZ(2);
    FillOutline(m_device, c.m_points);

    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    const CRecordedPrimitive& fan = m_device.m_primitives[0];
    EXPECT_EQ(fan.m_kind, CGraphics::kFan);
    EXPECT_EQ(fan.m_image, nullptr);
    ASSERT_EQ(fan.m_triangles.size(), c.m_triangles);
    for (const auto& t : fan.m_triangles) {
        EXPECT_GT(UpArea(t), 0);
        for (const auto& v : t) {
            EXPECT_EQ(v.z, 2);
            EXPECT_EQ(v.color, kFill);
        }
    }
    EXPECT_FLOAT_EQ(TotalUpArea(fan.m_triangles), c.m_doubleArea);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexFillTest,
    ::testing::Values(ConvexCase { "SquareDownFirst", { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } }, 2, 200 },
                      ConvexCase { "SquareRightFirst", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, 2, 200 },
                      ConvexCase { "Triangle", { { 0, 0 }, { 10, 0 }, { 0, 10 } }, 1, 100 },
                      // The closing point repeats the start and is dropped.
                      ConvexCase { "SquareReturningToStart", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } },
                                   2, 200 }),
    [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(PolygonGraphicsTest, ConcaveOutlineIsTesselatedIntoThreePointFans)
{
    m_device.SetFillZ(4);
    FillOutline(m_device, { { 0, 0 }, { 20, 0 }, { 20, 10 }, { 10, 10 }, { 10, 20 }, { 0, 20 } });

    ASSERT_GE(m_device.m_primitives.size(), 4u);
    for (const auto& fan : m_device.m_primitives) {
        EXPECT_EQ(fan.m_kind, CGraphics::kFan);
        EXPECT_EQ(fan.m_vertexCount, 3);
        ASSERT_EQ(fan.m_triangles.size(), 1u);
        EXPECT_GT(UpArea(fan.m_triangles[0]), 0);
        for (const auto& v : fan.m_triangles[0]) {
            EXPECT_EQ(v.z, 4);
            EXPECT_EQ(v.color, kFill);
        }
    }
    EXPECT_FLOAT_EQ(TotalUpArea(m_device.AllTriangles()), 600);
}

TEST_F(PolygonGraphicsTest, CircleIsFilledAsOneFan)
{
    m_device.BeginPath(false, true, 1);
    m_device.AddCircle({ 50, 50 }, 10);
    m_device.EndPath();

    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    const auto& triangles = m_device.m_primitives[0].m_triangles;
    EXPECT_GT(triangles.size(), 8u);
    for (const auto& t : triangles)
        EXPECT_GT(UpArea(t), 0);
    // Two cubic half circles hold a little more than the circle.
    EXPECT_NEAR(TotalUpArea(triangles) / 2, std::numbers::pi * 100, 8);
}

TEST_F(PolygonGraphicsTest, HatchFillIsWhiteBaseThenTexturedLines)
{
    m_device.SetBrushType(kHatchBrush);
    m_device.SetHatchScale(2);
    m_device.SetFillZ(1);
    m_device.SetStrokeZ(3);
    FillOutline(m_device, { { 0, 0 }, { 0, 10 }, { 30, 10 }, { 30, 0 } });

    ASSERT_EQ(m_device.m_primitives.size(), 2u);
    const CRecordedPrimitive& base = m_device.m_primitives[0];
    const CRecordedPrimitive& lines = m_device.m_primitives[1];
    EXPECT_EQ(base.m_image, nullptr);
    EXPECT_EQ(lines.m_image, CPolygonGraphics::GetHatchBitmap());
    for (const auto& v : base.m_triangles[0]) {
        EXPECT_EQ(v.color, 0xFFFFFFFFu);
        EXPECT_EQ(v.z, 1);
    }
    // One tile spans 8 units along each diagonal, times the hatch scale.
    const float tile = 8 * std::numbers::sqrt2_v<float> * 2;
    for (const auto& t : lines.m_triangles) {
        for (const auto& v : t) {
            const float mapY = -v.y;
            EXPECT_EQ(v.color, kFill);
            EXPECT_EQ(v.z, 3);
            EXPECT_NEAR(v.u, (v.x + mapY) / tile, 1e-5);
            EXPECT_NEAR(v.v, (v.x - mapY) / tile, 1e-5);
        }
    }
}

TEST_F(PolygonGraphicsTest, HatchTileIsAGridOfWhiteLines)
{
    const CBitmap* hatch = CPolygonGraphics::GetHatchBitmap();
    ASSERT_EQ(hatch->GetWidth(), 8u);
    ASSERT_EQ(hatch->GetHeight(), 8u);
    EXPECT_EQ(hatch, CPolygonGraphics::GetHatchBitmap());
    const auto& pixels = hatch->GetPixels();
    for (size_t y = 0; y < 8; ++y)
        for (size_t x = 0; x < 8; ++x)
            EXPECT_EQ(pixels[y * 8 + x], x == 0 || y == 7 ? 0xFFFFFFFFu : 0x00FFFFFFu) << x << "," << y;
}

TEST_F(PolygonGraphicsTest, FillKeepsTheColourAndImageOfTheState)
{
    const CBitmap image(CSize { 2, 2 });
    m_device.SetColor(0xFF123456);
    m_device.SetImage(&image);
    for (BrushType brush : { kSolidBrush, kHatchBrush }) {
        m_device.SetBrushType(brush);
        FillOutline(m_device, { { 0, 0 }, { 0, 10 }, { 10, 10 } });
        EXPECT_EQ(m_device.GetState().m_color, 0xFF123456u);
        EXPECT_EQ(m_device.GetState().m_image, &image);
    }
}

TEST_F(PolygonGraphicsTest, UnknownBrushReportsAndFillsSolid)
{
    CExpectedCheck expected("PolygonGraphics");
    m_device.SetBrushType(static_cast<BrushType>(5));
    FillOutline(m_device, { { 0, 0 }, { 0, 10 }, { 10, 10 } });

    EXPECT_TRUE(CErrorLog::HasReported());
    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    EXPECT_EQ(m_device.m_primitives[0].m_image, nullptr);
    EXPECT_EQ(m_device.m_primitives[0].m_triangles[0][0].color, kFill);
}

TEST_F(PolygonGraphicsTest, StrokeIsDrawnOverTheFill)
{
    m_device.SetFillZ(1);
    m_device.SetStrokeZ(2);
    m_device.BeginPath(true, true, 1);
    m_device.AddRect({ 0, 0, 10, 10 });
    m_device.EndPath();

    ASSERT_EQ(m_device.m_primitives.size(), 2u);
    EXPECT_EQ(m_device.m_primitives[0].m_kind, CGraphics::kFan);
    EXPECT_EQ(m_device.m_primitives[0].m_triangles[0][0].color, kFill);
    EXPECT_EQ(m_device.m_primitives[1].m_kind, CGraphics::kStrip);
    for (const auto& t : m_device.m_primitives[1].m_triangles)
        for (const auto& v : t) {
            EXPECT_EQ(v.color, kStroke);
            EXPECT_EQ(v.z, 2);
        }
}

TEST_F(PolygonGraphicsTest, ClosedSquareStrokeHasFourMitredCornersAndNoBevels)
{
    m_device.SetLineWidth(2);
    m_device.BeginPath(true, false, 1);
    m_device.AddRect({ 0, 0, 10, 10 });
    m_device.EndPath();

    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    const auto& triangles = m_device.m_primitives[0].m_triangles;
    // Four sides, two triangles each: no bevel quads.
    EXPECT_EQ(triangles.size(), 8u);
    const std::set<std::pair<float, float>> expected { { -1, -1 }, { 11, -1 }, { 11, 11 }, { -1, 11 },
                                                       { 1, 1 },   { 9, 1 },   { 9, 9 },   { 1, 9 } };
    EXPECT_EQ(MapCorners(triangles), expected);
    EXPECT_FLOAT_EQ(TotalAbsoluteArea(triangles) / 2, 144 - 64);
}

TEST_F(PolygonGraphicsTest, OpenTwoPointPolylineIsOneQuadWithSquareEnds)
{
    StrokePolyline(m_device, { { 0, 0 }, { 10, 0 } }, 2);

    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    const auto& triangles = m_device.m_primitives[0].m_triangles;
    EXPECT_EQ(triangles.size(), 2u);
    const std::set<std::pair<float, float>> expected { { 0, -1 }, { 0, 1 }, { 10, -1 }, { 10, 1 } };
    EXPECT_EQ(MapCorners(triangles), expected);
}

// A 3D view culls the triangles that face away from it: a line on the ground faces up, as a
// fill does, whichever way it runs and turns.
TEST_F(PolygonGraphicsTest, StrokesFaceUpWhicheverWayTheyRun)
{
    const CMapPoints lines[] = { { { 0, 0 }, { 10, 0 } },
                                 { { 10, 0 }, { 0, 0 } },
                                 { { 0, 0 }, { 0, 10 } },
                                 { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } },
                                 { { 0, 0 }, { 10, 0 }, { 0, 1 } } };
    for (const CMapPoints& line : lines) {
        CTriangleRecorder device;
        StrokePolyline(device, line, 2);
        ASSERT_FALSE(device.AllTriangles().empty());
        for (const auto& t : device.AllTriangles())
            EXPECT_GE(UpArea(t), 0) << line.size() << " points to " << line.back().x << "," << line.back().y;
        EXPECT_GT(TotalUpArea(device.AllTriangles()), 0);
    }
}

TEST_F(PolygonGraphicsTest, RightAngleIsMitredAtTheOuterCorner)
{
    StrokePolyline(m_device, { { 0, 0 }, { 10, 0 }, { 10, 10 } }, 2);

    const auto corners = MapCorners(m_device.AllTriangles());
    EXPECT_TRUE(corners.contains({ 11, -1 }));
    EXPECT_TRUE(corners.contains({ 9, 1 }));
}

// Turns up to 120 degrees are mitred (two quads); sharper ones get a bevel triangle between
// them (the strip joins it to the quads by triangles of no area).
struct TurnCase {
    const char* m_name;
    float m_degrees;
    size_t m_triangles;

    friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.m_name; }
};

class StrokeTurnTest : public PolygonGraphicsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(StrokeTurnTest, BevelsOnlySharpTurns)
{
    const TurnCase& c = GetParam();
    const float a = c.m_degrees * std::numbers::pi_v<float> / 180;
    StrokePolyline(m_device, { { 0, 0 }, { 10, 0 }, { 10 + 10 * std::cos(a), 10 * std::sin(a) } }, 1);

    ASSERT_EQ(m_device.m_primitives.size(), 1u);
    const auto& triangles = m_device.m_primitives[0].m_triangles;
    const auto covering = std::count_if(triangles.begin(), triangles.end(),
                                        [](const CTriangle& t) { return std::fabs(UpArea(t)) > 1e-4f; });
    EXPECT_EQ(static_cast<size_t>(covering), c.m_triangles);
}

INSTANTIATE_TEST_SUITE_P(Turns, StrokeTurnTest,
                         ::testing::Values(TurnCase { "Straight", 0, 4 }, TurnCase { "Right", 90, 4 },
                                           TurnCase { "Wide", 110, 4 }, TurnCase { "Sharp", 130, 5 },
                                           TurnCase { "Hairpin", 170, 5 }),
                         [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(PolygonGraphicsTest, RepeatedPointKeepsTheMitre)
{
    StrokePolyline(m_device, { { 0, 0 }, { 10, 0 }, { 10, 0 }, { 10, 10 } }, 2);

    const auto triangles = m_device.AllTriangles();
    EXPECT_EQ(triangles.size(), 4u);
    EXPECT_TRUE(MapCorners(triangles).contains({ 11, -1 }));
}

TEST_F(PolygonGraphicsTest, EachSubpathIsStrokedOnItsOwn)
{
    m_device.BeginPolyline(1);
    m_device.MoveTo({ 0, 0 });
    m_device.LineTo({ 10, 0 });
    m_device.MoveTo({ 0, 20 });
    m_device.LineTo({ 10, 20 });
    m_device.EndPath();

    ASSERT_EQ(m_device.m_primitives.size(), 2u);
    EXPECT_EQ(m_device.m_primitives[0].m_triangles.size(), 2u);
    EXPECT_EQ(m_device.m_primitives[1].m_triangles.size(), 2u);
}

TEST_F(PolygonGraphicsTest, PointsAloneDrawNothing)
{
    StrokePolyline(m_device, { { 5, 5 }, { 5, 5 } }, 2);
    FillOutline(m_device, { { 0, 0 }, { 10, 0 } });

    EXPECT_TRUE(m_device.AllTriangles().empty());
}

}
