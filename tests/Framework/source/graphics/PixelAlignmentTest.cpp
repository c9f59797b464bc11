#include "AcceleratedGraphics.h"

#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FakeAcceleratedGraphics.h"
#include "TriangleRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

CPoint ToMap(const CVertex& v)
{
    return { v.x, -v.y };
}

bool IsWhole(float pixels)
{
    return std::fabs(pixels - std::round(pixels)) < 1e-3f;
}

float Distance(const CVertex& a, const CVertex& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The stroke of one segment running rightwards: the middle of each end and the width there.
struct CStrokeEnds {
    CPoint m_start;
    CPoint m_end;
    float m_width { 0 };
};

CStrokeEnds GetStrokeEnds(const CMeshData& mesh)
{
    std::vector<CVertex> v = mesh.m_vertices;
    EXPECT_EQ(v.size(), 4u);
    v.resize(4);
    std::ranges::sort(v, {}, &CVertex::x);
    auto middle = [](const CVertex& a, const CVertex& b) { return CPoint { (a.x + b.x) / 2, -(a.y + b.y) / 2 }; };
    return { middle(v[0], v[1]), middle(v[2], v[3]), Distance(v[2], v[3]) };
}

// Renders the drawing alone in a view of that many pixels per unit.
const std::vector<CFakeMeshRecord>& Render(CFakeView& view, CDrawnShape& shape, float pixelsPerUnit)
{
    view.SetPixelsPerUnit(pixelsPerUnit);
    view.m_scene.m_layers[0] = &shape;
    view.Render();
    return view.m_device.m_meshes;
}

void StrokeSegment(CGraphics& g, CPoint from, CPoint to, float width, uint32_t mode)
{
    g.SetLineWidth(width);
    g.BeginPolyline(mode);
    g.MoveTo(from);
    g.LineTo(to);
    g.EndPath();
}

}

TEST(PixelAlignmentTest, StrokesOnAPlaneFacingTheScreenAreWholePixelsWide)
{
    struct {
        const char* name;
        float pixelsPerUnit;
        float width;
        float pixels;
        float offset;
    } const rows[] = {
        { "one unit at one and a half pixels", 1.5f, 1, 2, 0 },
        { "one unit at one pixel", 1, 1, 1, 0.5f },
        { "rounded to the nearer width", 1, 2.4f, 2, 0 },
        { "never below one pixel", 2, 0.2f, 1, 0.5f },
        { "an odd number of pixels", 1.5f, 2, 3, 0.5f },
    };
    for (const auto& row : rows) {
        CFakeView view;
        CDrawnShape line([&](CGraphics& g) { StrokeSegment(g, { 10.2f, 20.3f }, { 60.7f, 20.3f }, row.width, 1); });
        const auto& meshes = Render(view, line, row.pixelsPerUnit);
        ASSERT_EQ(meshes.size(), 1u) << row.name;

        // (n - 0.01) pixels wide, its middle on a pixel corner or centre.
        const CStrokeEnds ends = GetStrokeEnds(meshes[0].m_triangles);
        EXPECT_NEAR(ends.m_width, (row.pixels - 0.01f) / row.pixelsPerUnit, 1e-4) << row.name;
        EXPECT_TRUE(IsWhole(ends.m_start.y * row.pixelsPerUnit - row.offset)) << row.name << ": " << ends.m_start.y;
        EXPECT_EQ(view.m_device.GetPixelOffset(), row.offset) << row.name;
        EXPECT_FALSE(CErrorLog::HasReported()) << row.name;
    }
}

TEST(PixelAlignmentTest, AStrokeOnATiltedPlaneTakesItsWidthFromTheMeasuredThickness)
{
    // Turned by 60 degrees about x, a unit across a horizontal line shows half a pixel high.
    CFakeView view;
    CDrawnShape line([](CGraphics& g) {
        g.GetTransform().RotateX(60);
        StrokeSegment(g, { 10.2f, 20.3f }, { 60.7f, 20.3f }, 1, 1);
    });
    const auto& meshes = Render(view, line, 1);
    ASSERT_EQ(meshes.size(), 1u);

    EXPECT_NEAR(GetStrokeEnds(meshes[0].m_triangles).m_width, 0.99f / 0.5f, 1e-4);
    EXPECT_EQ(view.m_device.GetPixelOffset(), 0.5f);
}

TEST(PixelAlignmentTest, AHorizontalRectanglesCornersSnap)
{
    CFakeView view;
    CDrawnShape rectangle([](CGraphics& g) {
        g.BeginPath(false, true, 1);
        g.AddRect({ 10.3f, 10.3f, 50.7f, 30.2f });
        g.EndPath();
    });
    const auto& meshes = Render(view, rectangle, 1.5f);
    ASSERT_EQ(meshes.size(), 1u);

    for (const CVertex& v : meshes[0].m_triangles.m_vertices) {
        const CPoint pixels { ToMap(v).x * 1.5f, ToMap(v).y * 1.5f };
        EXPECT_TRUE(IsWhole(pixels.x) && IsWhole(pixels.y)) << pixels.x << ", " << pixels.y;
        EXPECT_TRUE(std::fabs(pixels.x - 15) < 1e-3 || std::fabs(pixels.x - 76) < 1e-3) << pixels.x;
        EXPECT_TRUE(std::fabs(pixels.y - 15) < 1e-3 || std::fabs(pixels.y - 45) < 1e-3) << pixels.y;
    }
}

TEST(PixelAlignmentTest, SegmentEndsSnapAsTheModeSays)
{
    const CPoint slantedEnd { 50.7f, 37.9f };
    const CPoint diagonalEnd { 40.3f, 40.3f };
    struct {
        const char* name;
        uint32_t mode;
        CPoint end;
        bool snaps;
    } const rows[] = {
        { "no alignment", 0, slantedEnd, false },
        { "a slanted segment stays exact", 1, slantedEnd, false },
        { "a diagonal snaps", 1, diagonalEnd, true },
        { "every segment snaps", 2, slantedEnd, true },
    };
    const CPoint start { 10.3f, 10.3f };
    for (const auto& row : rows) {
        CFakeView view;
        CDrawnShape line([&](CGraphics& g) { StrokeSegment(g, start, row.end, 2, row.mode); });
        const auto& meshes = Render(view, line, 1);
        ASSERT_EQ(meshes.size(), 1u) << row.name;

        const CStrokeEnds ends = GetStrokeEnds(meshes[0].m_triangles);
        const CPoint expectedStart = row.snaps ? CPoint { std::round(start.x), std::round(start.y) } : start;
        const CPoint expectedEnd = row.snaps ? CPoint { std::round(row.end.x), std::round(row.end.y) } : row.end;
        EXPECT_NEAR(ends.m_start.x, expectedStart.x, 1e-4) << row.name;
        EXPECT_NEAR(ends.m_start.y, expectedStart.y, 1e-4) << row.name;
        EXPECT_NEAR(ends.m_end.x, expectedEnd.x, 1e-4) << row.name;
        EXPECT_NEAR(ends.m_end.y, expectedEnd.y, 1e-4) << row.name;
    }
}

TEST(PixelAlignmentTest, AnUnknownModeFailsACheckAndSnapsAsModeOne)
{
    CExpectedCheck expected("AcceleratedPaths");
    CFakeView view;
    CDrawnShape rectangle([](CGraphics& g) {
        g.BeginPath(false, true, 7);
        g.AddRect({ 10.3f, 10.3f, 50.7f, 30.2f });
        g.EndPath();
    });
    const auto& meshes = Render(view, rectangle, 1);
    ASSERT_EQ(meshes.size(), 1u);

    EXPECT_TRUE(CErrorLog::HasReported());
    for (const CVertex& v : meshes[0].m_triangles.m_vertices)
        EXPECT_TRUE(IsWhole(v.x) && IsWhole(v.y)) << v.x << ", " << v.y;
}

TEST(PixelAlignmentTest, ACirclesEndsSnapAndItsBulgeRoundsToWholePixels)
{
    // Each half circle leaves and meets its ends vertically; a bulge of 10.2 pixels becomes 10.
    CFakeView view;
    CDrawnShape circle([](CGraphics& g) {
        g.BeginPath(false, true, 1);
        g.AddCircle({ 50.4f, 50.3f }, 10.2f);
        g.EndPath();
    });
    const auto& meshes = Render(view, circle, 1);
    ASSERT_EQ(meshes.size(), 1u);

    const std::vector<CVertex>& vertices = meshes[0].m_triangles.m_vertices;
    auto [left, right] = std::ranges::minmax(vertices, {}, &CVertex::x);
    auto [bottom, top] = std::ranges::minmax(vertices, {}, &CVertex::y);
    EXPECT_NEAR(left.x, 40, 1e-3);
    EXPECT_NEAR(right.x, 61, 1e-3);
    EXPECT_NEAR(-top.y, 40, 1e-3);
    EXPECT_NEAR(-bottom.y, 60, 1e-3);
}
