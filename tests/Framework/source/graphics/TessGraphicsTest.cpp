/*
 * Checks the polygon and outline tesselators by the geometry that comes out of them. Shapes or
 * loose triangles go into a tesselator, its output lands in a recorder, and the tests compare
 * points, contours and areas with values worked out by hand. Outline tests follow one order:
 * SetTarget, then the drawing, then EndPolygon, and only then is m_outline read. The callback
 * tests skip that path and feed vertices straight to a recorder derived from CTessGraphics. Map
 * points have y down and 3D vertices y up, so y changes sign between input and expectation.
 */
#include "ExpectedCheck.h"
#include "TessGraphics.h"

#include "ErrorLog.h"
#include "MeshTesselator.h"
#include "OutlineContours.h"
#include "OutlineTesselator.h"
#include "RecordedPath.h"
#include "TriangleRecorder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace {

using CPointSet = std::set<std::pair<float, float>>;

// Drops order, starting point and repeats, so a test need not know where a contour begins. Since
// repeats vanish, the tests that care check the number of points separately. Coordinates are
// compared exactly, without a tolerance.
CPointSet ToSet(const std::vector<CPoint>& points)
{
    CPointSet set;
    for (const CPoint& p : points)
        set.insert({ p.x, p.y });
    return set;
}

// Whether the map point lies strictly inside the triangle (given in 3D, y up).
bool Contains(const CTriangle& t, CPoint mapPoint)
{
    // Each side value is the cross product of an edge with the way to the point. Three equal signs
    // mean inside for either winding; a point on an edge gives 0 and counts as outside.
    const float x = mapPoint.x;
    const float y = -mapPoint.y;
    auto side = [&](const CVertex& a, const CVertex& b) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
    const float s0 = side(t[0], t[1]);
    const float s1 = side(t[1], t[2]);
    const float s2 = side(t[2], t[0]);
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

// 0 means the point is left empty, 1 that it is covered once, and 2 or more that triangles overlap
// there.
int CountContaining(const std::vector<CTriangle>& triangles, CPoint mapPoint)
{
    int count = 0;
    for (const auto& t : triangles)
        count += Contains(t, mapPoint) ? 1 : 0;
    return count;
}

// The stroke winds twice around the centre and once around each tip, so the test tells a rule that
// leaves doubly wound areas empty from one that fills them.
TEST(MeshTesselatorTest, StarDrawnInOneStrokeKeepsItsCentreEmpty)
{
    // A five-pointed star: every second corner of a pentagon.
    std::deque<CPoint> star;
    std::vector<CPoint> tips;
    for (int k = 0; k < 5; ++k) {
        const float a = (90 + 144 * k) * std::numbers::pi_v<float> / 180;
        star.push_back({ 10 * std::cos(a), 10 * std::sin(a) });
        // At 8 of 10 towards a corner the probe is well inside the star's point: the inner
        // pentagon's corners are only about 3.8 from the centre.
        tips.push_back({ 8 * std::cos(a), 8 * std::sin(a) });
    }
    CTriangleRecorder target;
    GetMeshTesselator().TesselatePolygon(star, target, 3);

    ASSERT_FALSE(target.m_primitives.empty());
    for (const auto& fan : target.m_primitives) {
        EXPECT_EQ(fan.m_kind, CGraphics::kFan);
        EXPECT_EQ(fan.m_vertexCount, 3);
        // Stops the test here if there is no triangle, because the next lines index the first one.
        ASSERT_EQ(fan.m_triangles.size(), 1u);
        EXPECT_GT(UpArea(fan.m_triangles[0]), 0);
        EXPECT_EQ(fan.m_triangles[0][0].z, 3);
    }
    const auto triangles = target.AllTriangles();
    EXPECT_EQ(CountContaining(triangles, { 0, 0 }), 0);
    for (const CPoint& tip : tips)
        EXPECT_EQ(CountContaining(triangles, tip), 1) << tip.x << "," << tip.y;
}

// An empty outline is valid input: it gives no primitive and no error report.
TEST(MeshTesselatorTest, NoPointsDrawNothing)
{
    CTriangleRecorder target;
    GetMeshTesselator().TesselatePolygon({}, target, 0);
    EXPECT_TRUE(target.m_primitives.empty());
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The tesselator is a reference to an object the fixture does not own, while m_outline is new for
// each test. A test that draws therefore sets the target itself first.
class OutlineTesselatorTest : public ::testing::Test {
protected:
    // The corners as one primitive of triangles, outlined into m_outline.
    void OutlineTriangles(const std::vector<CVector3>& corners)
    {
        m_tesselator.SetTarget(&m_outline);
        m_tesselator.BeginPrimitive(CGraphics::kTriangles, false, 3);
        for (const CVector3& p : corners)
            m_tesselator.AddVertex(p.x, p.y, p.z);
        m_tesselator.EndPrimitive();
        m_tesselator.EndPolygon();
    }

    COutlineTesselator& m_tesselator { COutlineTesselator::GetObject() };
    CRecordedPath m_outline;
};

// The corners (5,5) and (10,10) lie inside the other square and vanish, while the edges cross at
// (10,5) and (5,10): 8 - 2 + 2 = 8 points.
TEST_F(OutlineTesselatorTest, OverlappingSquaresGiveOneUnionOutline)
{
    const CDrawnShape squares([](CGraphics& g) {
        for (const CRect& r : { CRect(0, 0, 10, 10), CRect(5, 5, 15, 15) }) {
            g.BeginPath(false, true, 1);
            g.AddRect(r);
            g.EndPath();
        }
    });
    m_tesselator.SetTarget(&m_outline);
    m_tesselator.DrawShape(&squares);
    m_tesselator.EndPolygon();

    // One start followed by seven continuations: a single contour, not one for each square.
    const std::vector<bool> starts { true, false, false, false, false, false, false, false };
    EXPECT_EQ(m_outline.GetStarts(), starts);
    const CPointSet expected { { 0, 0 }, { 10, 0 }, { 10, 5 }, { 15, 5 }, { 15, 15 }, { 5, 15 }, { 5, 10 }, { 0, 10 } };
    EXPECT_EQ(ToSet(m_outline.GetPoints()), expected);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// Triangles through the primitive interface: only those facing up are taken.
struct TriangleCase {
    const char* m_name;
    std::vector<CVector3> m_corners;
    size_t m_outlinePoints;

    friend void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.m_name; }
};

// Joins the fixture's tesselator and outline with the case parameter.
class OutlineTriangleTest : public OutlineTesselatorTest, public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(OutlineTriangleTest, TakesOnlyTrianglesFacingUp)
{
    OutlineTriangles(GetParam().m_corners);

    EXPECT_EQ(m_outline.GetPoints().size(), GetParam().m_outlinePoints);
    // The cases that leave an outline all contain the same upward triangle, so one expected set
    // serves them. Its corner at y 10 appears at -10, and the differing heights 1, 2 and 3 leave
    // no trace.
    if (GetParam().m_outlinePoints > 0) {
        // Seen from above, on the map.
        const CPointSet expected { { 0, 0 }, { 10, 0 }, { 0, -10 } };
        EXPECT_EQ(ToSet(m_outline.GetPoints()), expected);
    }
}

// Facing follows the winding: (0,0), (10,0), (0,10) has cross product 10 * 10 = 100 and faces up,
// and swapping the last two corners gives -100. BothWays keeps 3 points because its second
// triangle is dropped, and the collinear corners have area 0.
INSTANTIATE_TEST_SUITE_P(
    Triangles, OutlineTriangleTest,
    ::testing::Values(TriangleCase { "FacingUp", { { 0, 0, 1 }, { 10, 0, 2 }, { 0, 10, 3 } }, 3 },
                      TriangleCase { "FacingDown", { { 0, 0, 1 }, { 0, 10, 3 }, { 10, 0, 2 } }, 0 },
                      TriangleCase { "BothWays", { { 0, 0, 1 }, { 10, 0, 2 }, { 0, 10, 3 }, { 0, 0, 1 }, { 0, 10, 3 },
                                                   { 10, 0, 2 } },
                                     3 },
                      TriangleCase { "Collinear", { { 0, 0, 0 }, { 5, 5, 0 }, { 10, 10, 0 } }, 0 }),
    [](const auto& info) { return std::string(info.param.m_name); });

// Triangles of one primitive that share edges, as a mesh's do, outline as each drawn alone.
struct BatchCase {
    const char* m_name;
    std::vector<std::array<CVector3, 3>> m_triangles;
    size_t m_contours;
    size_t m_outlinePoints;

    friend void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.m_name; }
};

class OutlineBatchTest : public OutlineTesselatorTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(OutlineBatchTest, OutlinesAsEachTriangleDrawnAlone)
{
    std::vector<CVector3> corners;
    for (const auto& triangle : GetParam().m_triangles)
        corners.insert(corners.end(), triangle.begin(), triangle.end());
    OutlineTriangles(corners);

    const COutlineContours contours = OutlineContours(m_outline);
    // The comparison alone would pass if both sides were wrong in the same way, so the counts
    // below pin the result to numbers known in advance.
    EXPECT_EQ(contours, EachTriangleAloneContours(GetParam().m_triangles));
    EXPECT_EQ(contours.size(), GetParam().m_contours);
    EXPECT_EQ(m_outline.GetPoints().size(), GetParam().m_outlinePoints);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A hexagon of six triangles about its centre, and the ring of the hexagons at 2 and 4 wide.
std::vector<std::array<CVector3, 3>> Hexagon(float radius, CVector3 centre)
{
    std::vector<std::array<CVector3, 3>> fan;
    // k % 6 makes corner 6 the very same floats as corner 0. Computed from the full turn, it could
    // differ by rounding, and the last triangle would not share its edge with the first.
    const auto corner = [&](int k) {
        const float a = static_cast<float>(k % 6) * std::numbers::pi_v<float> / 3;
        return CVector3 { centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0 };
    };
    for (int k = 0; k < 6; ++k)
        fan.push_back({ centre, corner(k), corner(k + 1) });
    return fan;
}

// Each of the six sectors is a quadrilateral between radius 2 and 4, cut from inner corner k to
// outer corner k + 1. Both halves wind counterclockwise, so all twelve triangles face up.
std::vector<std::array<CVector3, 3>> Ring()
{
    std::vector<std::array<CVector3, 3>> ring;
    const auto corner = [](float radius, int k) {
        const float a = static_cast<float>(k % 6) * std::numbers::pi_v<float> / 3;
        return CVector3 { radius * std::cos(a), radius * std::sin(a), 0 };
    };
    for (int k = 0; k < 6; ++k) {
        ring.push_back({ corner(2, k), corner(4, k), corner(4, k + 1) });
        ring.push_back({ corner(2, k), corner(4, k + 1), corner(2, k + 1) });
    }
    return ring;
}

// The first list is taken by value, so the caller's list stays as it was while the copy grows.
std::vector<std::array<CVector3, 3>> Joined(std::vector<std::array<CVector3, 3>> a,
                                            const std::vector<std::array<CVector3, 3>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// kLower and kUpper share the diagonal from (0,0) to (10,10) and run along it in opposite
// directions, as neighbours facing the same way do. kUpperDown has kUpper's corners in reverse.
const std::array<CVector3, 3> kLower { { { 0, 0, 0 }, { 10, 0, 0 }, { 10, 10, 0 } } };
const std::array<CVector3, 3> kUpper { { { 0, 0, 0 }, { 10, 10, 0 }, { 0, 10, 0 } } };
const std::array<CVector3, 3> kUpperDown { { { 0, 0, 0 }, { 0, 10, 0 }, { 10, 10, 0 } } };
// Along the square's top edge, with a corner at its middle: a T-junction, no shared edge.
const std::array<CVector3, 3> kAbove { { { 0, 10, 0 }, { 5, 10, 0 }, { 5, 15, 0 } } };

// Some counts worked out: the T-junction keeps the square's 4 corners and adds (5,10) and (5,15),
// making 6. In OverlappingFans each hexagon hides one corner of the other and the edges cross
// twice, so 12 - 2 + 2 = 12. The ring has 6 outer and 6 inner points in two contours. The doubled
// triangle must not cancel itself out.
INSTANTIATE_TEST_SUITE_P(
    Batches, OutlineBatchTest,
    ::testing::Values(BatchCase { "SquareOfTwo", { kLower, kUpper }, 1, 4 },
                      BatchCase { "SameTriangleTwice", { kLower, kLower }, 1, 3 },
                      BatchCase { "NeighbourFacingDown", { kLower, kUpperDown }, 1, 3 },
                      BatchCase { "TJunction", { kLower, kUpper, kAbove }, 1, 6 },
                      BatchCase { "HexagonFan", Hexagon(3, { 0, 0, 0 }), 1, 6 },
                      BatchCase { "RingWithAHole", Ring(), 2, 12 },
                      BatchCase { "OverlappingFans", Joined(Hexagon(3, { 0, 0, 0 }), Hexagon(3, { 4, 1, 0 })), 1, 12 },
                      BatchCase { "ApartFans", Joined(Hexagon(1, { 0, 0, 0 }), Hexagon(1, { 5, 0, 0 })), 2, 12 }),
    [](const auto& info) { return std::string(info.param.m_name); });

// What the device does not support is reported and draws nothing.
struct UnsupportedCase {
    const char* m_name;
    std::function<void(CTessGraphics&, const CSubshape&)> m_action;

    friend void PrintTo(const UnsupportedCase& c, std::ostream* out) { *out << c.m_name; }
};

class UnsupportedTest : public OutlineTesselatorTest, public ::testing::WithParamInterface<UnsupportedCase> {};

TEST_P(UnsupportedTest, ReportsAndDrawsNothing)
{
    CExpectedCheck expected("TessGraphics");
    const CDrawnShape square([](CGraphics& g) {
        g.BeginPath(false, true, 1);
        g.AddRect({ 0, 0, 10, 10 });
        g.EndPath();
    });
    m_tesselator.SetTarget(&m_outline);
    GetParam().m_action(m_tesselator, square);
    m_tesselator.EndPolygon();

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(m_outline.GetPoints().empty());
    // The shape's own drawing code must not have run either, which an empty outline alone would
    // not show.
    EXPECT_EQ(square.m_drawCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, UnsupportedTest,
    ::testing::Values(UnsupportedCase { "DrawText",
                                        [](CTessGraphics& t, const CSubshape&) {
                                            t.SetFont(CFont(false, 12));
                                            t.DrawText(L"Text", { 0, 0 });
                                        } },
                      UnsupportedCase { "Subshape",
                                        [](CTessGraphics& t, const CSubshape& s) { t.Subshape(&s, kAsDrawn, 0); } },
                      UnsupportedCase { "StrokedPath",
                                        [](CTessGraphics& t, const CSubshape&) {
                                            // Stroke without fill, the reverse of the flags the
                                            // filled squares use.
                                            t.BeginPath(true, false, 1);
                                            t.AddRect({ 0, 0, 10, 10 });
                                            t.EndPath();
                                        } }),
    [](const auto& info) { return std::string(info.param.m_name); });

// This triangle faces up and would be outlined if SetTarget had been called. Without it the
// triangle must be reported, and no indices may stay behind for a later primitive.
TEST_F(OutlineTesselatorTest, TrianglesOutsideAPolygonAreReportedAndDropped)
{
    CExpectedCheck expected("TessGraphics");
    m_tesselator.BeginPrimitive(CGraphics::kTriangles, false, 3);
    m_tesselator.AddVertex(0, 0, 0);
    m_tesselator.AddVertex(10, 0, 0);
    m_tesselator.AddVertex(0, 10, 0);
    m_tesselator.EndPrimitive();

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(m_tesselator.GetIndices().empty());
}

// Drives the tesselator's callbacks directly and keeps the runs they give.
class CRunRecorder : public CTessGraphics {
public:
    CRunRecorder() : CTessGraphics(false) {}

    void Feed(uint32_t type, const std::vector<CPoint>& mapPoints)
    {
        // All records exist before the first address is handed over and live until End returns, so
        // the callbacks may keep pointers to them in between.
        std::deque<CTessVertex> records;
        for (const CPoint& p : mapPoints)
            records.push_back({ p.x, -p.y, 0 });
        Begin(type);
        for (CTessVertex& record : records)
            Vertex(&record);
        End();
    }
    void ReportError(uint32_t code) { Error(code); }

    // Runs pile up over several calls of Feed, in the order they were started. EmitNext appends to
    // the last one, so an EmitStart has to come before it.
    std::vector<std::vector<CPoint>> m_runs;

protected:
    void EmitStart(CPoint p) override { m_runs.push_back({ p }); }
    void EmitNext(CPoint p) override { m_runs.back().push_back(p); }
};

// Twice the signed area of the run's first three points, which must exist. The sign gives the
// orientation.
float MapArea(const std::vector<CPoint>& run)
{
    return (run[1].x - run[0].x) * (run[2].y - run[0].y) - (run[1].y - run[0].y) * (run[2].x - run[0].x);
}

TEST(TessCallbackTest, StripTrianglesKeepTheStripsOrientation)
{
    CRunRecorder recorder;
    // Five vertices give three triangles. Taken in plain order, the first has area -100 but the
    // second, (0,10), (10,0), (10,10), has +100, so every other triangle needs two corners swapped
    // to keep the orientation.
    recorder.Feed(GL_TRIANGLE_STRIP, { { 0, 0 }, { 0, 10 }, { 10, 0 }, { 10, 10 }, { 20, 0 } });

    ASSERT_EQ(recorder.m_runs.size(), 3u);
    for (const auto& run : recorder.m_runs) {
        ASSERT_EQ(run.size(), 3u);
        EXPECT_EQ(std::signbit(MapArea(run)), std::signbit(MapArea(recorder.m_runs[0])));
    }
    EXPECT_EQ(ToSet(recorder.m_runs[1]), (CPointSet { { 0, 10 }, { 10, 0 }, { 10, 10 } }));
}

TEST(TessCallbackTest, TrianglesAreRunsOfThreeAndAFanIsOneRun)
{
    CRunRecorder recorder;
    recorder.Feed(GL_TRIANGLES, { { 0, 0 }, { 0, 10 }, { 10, 0 }, { 5, 5 }, { 5, 6 }, { 6, 5 } });
    recorder.Feed(GL_TRIANGLE_FAN, { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } });

    // Six loose vertices make runs 0 and 1; the fan's four vertices stay together as run 2.
    ASSERT_EQ(recorder.m_runs.size(), 3u);
    EXPECT_EQ(ToSet(recorder.m_runs[0]), (CPointSet { { 0, 0 }, { 0, 10 }, { 10, 0 } }));
    EXPECT_EQ(ToSet(recorder.m_runs[1]), (CPointSet { { 5, 5 }, { 5, 6 }, { 6, 5 } }));
    EXPECT_EQ(recorder.m_runs[2].size(), 4u);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(TessCallbackTest, UnknownPrimitiveTypeIsReported)
{
    CExpectedCheck expected("TessGraphics");
    CRunRecorder recorder;
    recorder.Feed(GL_POINTS, { { 0, 0 }, { 0, 10 }, { 10, 0 } });

    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(recorder.m_runs.empty());
}

TEST(TessCallbackTest, OnlyNonZeroErrorCodesAreReported)
{
    CExpectedCheck expected("TessGraphics");
    CRunRecorder recorder;
    // Zero has to come first: once something has been reported, the check for silence could no
    // longer succeed.
    recorder.ReportError(0);
    EXPECT_FALSE(CErrorLog::HasReported());
    recorder.ReportError(100151);
    EXPECT_TRUE(CErrorLog::HasReported());
}

}
