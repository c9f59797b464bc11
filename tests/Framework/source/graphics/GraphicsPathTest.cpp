/*
 * Checks how CGraphics turns path calls into what a back end receives. CRecordingGraphics writes
 * each call that reaches the back end into m_calls as text, and most tests compare the whole list,
 * so order and missing calls count as much as the points. In between, the base holds back moves,
 * closes subpaths, splits segments into dashes and flattens curves. The last tests misuse the
 * interface and expect a failed check, announced beforehand with CExpectedCheck.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "RecordedPath.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Calls = std::vector<std::string>;

// Straight distance between two points, used to add up dashes and to measure how far a flattened
// corner lies from its curve.
float Length(CPoint a, CPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

TEST(GraphicsPathTest, SubpathWithoutSegmentsReachesNoBackEnd)
{
    CRecordingGraphics g;
    g.BeginPath(true, false, 1);
    g.MoveTo({ 5, 5 });
    g.EndPath();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ((Calls { "BeginPath(1,0)", "EndPath" }), g.m_calls);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A move is held back until a segment follows. The move to (1,1) is replaced by the one to (2,3),
// and the one to (9,9) is dropped because the path ends there. The filled subpath before it is
// still closed, once.
TEST(GraphicsPathTest, MoveToIsSentOnlyWithTheFirstSegment)
{
    CRecordingGraphics g;
    g.BeginPath(true, true, 7);
    EXPECT_EQ(7u, g.GetPathFlag());
    g.MoveTo({ 1, 1 });
    g.MoveTo({ 2, 3 });
    g.LineTo({ 4, 5 });
    g.LineTo({ 6, 5 });
    g.MoveTo({ 9, 9 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,1)", "MoveTo(2,3)", "LineTo(4,5)", "LineTo(6,5)", "ClosePath", "EndPath" }),
              g.m_calls);
    // The flag given to BeginPath lasts only as long as the path; EndPath puts it back to 1.
    EXPECT_EQ(1u, g.GetPathFlag());
    EXPECT_FALSE(g.IsInPath());
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A polyline reaches the back end as an ordinary stroke-only path. What sets it apart is that
// neither a new MoveTo nor EndPath produces a ClosePath.
TEST(GraphicsPathTest, PolylineSubpathsStayOpen)
{
    CRecordingGraphics g;
    g.BeginPolyline(3);
    EXPECT_TRUE(g.IsStroking());
    EXPECT_FALSE(g.IsFilling());
    g.MoveTo({ 0, 0 });
    g.LineTo({ 1, 0 });
    g.MoveTo({ 0, 1 });
    g.LineTo({ 1, 1 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(0,0)", "LineTo(1,0)", "MoveTo(0,1)", "LineTo(1,1)", "EndPath" }),
              g.m_calls);
}

// The corners are visited from (1,2) by way of (1,22), (11,22) and (11,2). Only three sides are
// sent as lines; the fourth is left to ClosePath.
TEST(GraphicsPathTest, RectangleClosesItsFourthSide)
{
    CRecordingGraphics g;
    g.BeginPath(false, true, 1);
    g.AddRect({ 1, 2, 11, 22 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(0,1)", "MoveTo(1,2)", "LineTo(1,22)", "LineTo(11,22)", "LineTo(11,2)", "ClosePath",
                       "EndPath" }),
              g.m_calls);
}

// Each half runs between the leftmost point (7,20) and the rightmost (13,20), with control points
// k above or below. A cubic reaches three quarters of its control height in the middle, so k = 4
// gives 0.75 * 4 = 3, the radius. The log writes a curve with its starting point first.
TEST(GraphicsPathTest, CircleIsTwoHalfCircleCubics)
{
    CRecordingGraphics g;
    g.BeginPath(true, false, 1);
    g.AddCircle({ 10, 20 }, 3);
    g.EndPath();
    // k = 4r / 3 = 4.
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(7,20)", "CurveTo(7,20 7,16 13,16 13,20)",
                       "CurveTo(13,20 13,24 7,24 7,20)", "ClosePath", "EndPath" }),
              g.m_calls);
}

struct CBezierCase {
    // Also the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Where the subpath stands before the curve, if anywhere.
    bool hasCurrentPoint;
    // Read only when hasCurrentPoint is set.
    CPoint current;
    Calls expected;
};

void PrintTo(const CBezierCase& c, std::ostream* out) { *out << c.name; }

class GraphicsAddBezierTest : public testing::TestWithParam<CBezierCase> {};

TEST_P(GraphicsAddBezierTest, JoinsTheCurveToTheSubpath)
{
    const CBezierCase& c = GetParam();
    CRecordingGraphics g;
    g.BeginPolyline(1);
    if (c.hasCurrentPoint)
        g.MoveTo(c.current);
    const CPoint curve[4] = { { 0, 0 }, { 1, 2 }, { 3, 2 }, { 4, 0 } };
    // Without a current point the curve brings its own MoveTo. From a point elsewhere a LineTo
    // leads to its start, and from the start itself nothing is added, so no line of zero length
    // appears.
    g.AddBezier(curve);
    g.EndPath();
    EXPECT_EQ(c.expected, g.m_calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsAddBezierTest,
    testing::Values(
        CBezierCase { "NoCurrentPoint", false, {},
                      { "BeginPath(1,0)", "MoveTo(0,0)", "CurveTo(0,0 1,2 3,2 4,0)", "EndPath" } },
        CBezierCase { "AtTheStart", true, { 0, 0 },
                      { "BeginPath(1,0)", "MoveTo(0,0)", "CurveTo(0,0 1,2 3,2 4,0)", "EndPath" } },
        CBezierCase { "Elsewhere", true, { -5, 1 },
                      { "BeginPath(1,0)", "MoveTo(-5,1)", "LineTo(0,0)", "CurveTo(0,0 1,2 3,2 4,0)", "EndPath" } }),
    [](const testing::TestParamInfo<CBezierCase>& info) { return info.param.name; });

// A dashed outline is dashed along its closing side too, and ending in a gap is no error.
TEST(GraphicsDashTest, ClosedOutlineIsDashedAllRound)
{
    CRecordingGraphics g;
    g.SetDashMode(1);
    g.BeginPath(true, false, 1);
    // Dashes and gaps are 2 long here, so each side of 4 holds one dash followed by one gap. The
    // closing side from (4,0) to (0,0) is cut up like the others, and no ClosePath is sent, as
    // that would draw a solid line over the gaps.
    g.AddRect({ 0, 0, 4, 4 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(0,0)", "LineTo(0,2)", "MoveTo(0,4)", "LineTo(2,4)", "MoveTo(4,4)",
                       "LineTo(4,2)", "MoveTo(4,0)", "LineTo(2,0)", "EndPath" }),
              g.m_calls);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A polyline through the points, stroked with that dash mode and width.
struct CDashCase {
    const char* name;
    uint32_t dashMode;
    float lineWidth;
    std::vector<CPoint> points;
    Calls expected;
    // When set, the recorder receives whole segments although a dash mode is in force.
    bool skipsDashes { false };
};

void PrintTo(const CDashCase& c, std::ostream* out) { *out << c.name; }

class GraphicsDashTest : public testing::TestWithParam<CDashCase> {};

TEST_P(GraphicsDashTest, SplitsSegmentsIntoPieces)
{
    const CDashCase& c = GetParam();
    CRecordingGraphics g;
    g.m_skipsDashes = c.skipsDashes;
    g.SetDashMode(c.dashMode);
    g.SetLineWidth(c.lineWidth);
    g.BeginPolyline(1);
    g.MoveTo(c.points.front());
    for (size_t i = 1; i < c.points.size(); ++i)
        g.LineTo(c.points[i]);
    // The cases list only the pieces between the two framing calls, which are the same for all of
    // them.
    Calls expected { "BeginPath(1,0)" };
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.push_back("EndPath");
    g.EndPath();
    EXPECT_EQ(expected, g.m_calls);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// The pattern scales with the line width. Mode 1 is 2 on and 2 off per unit of width, so width 2
// gives 4 and 4; mode 2 is 6 on and 2 off, so width 0.5 gives 3 and 1. The phase carries over from
// one segment to the next: after a first segment of 3 in mode 1 the second starts in the gap, and
// its dash begins at 4. At width 1e-6 a line of 8 would need two million periods, hence the solid
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsDashTest,
    testing::Values(
        CDashCase { "Mode1", 1, 1, { { 0, 0 }, { 8, 0 } },
                    { "MoveTo(0,0)", "LineTo(2,0)", "MoveTo(4,0)", "LineTo(6,0)" } },
        // The pen is lifted at 8; the next segment starts the pattern again at phase 0.
        CDashCase { "Mode1OnAcrossACorner", 1, 1, { { 0, 0 }, { 8, 0 }, { 8, 3 } },
                    { "MoveTo(0,0)", "LineTo(2,0)", "MoveTo(4,0)", "LineTo(6,0)", "MoveTo(8,0)", "LineTo(8,2)" } },
        // The second segment begins inside a gap at phase 3.
        CDashCase { "Mode1OnAcrossSegments", 1, 1, { { 0, 0 }, { 3, 0 }, { 6, 0 } },
                    { "MoveTo(0,0)", "LineTo(2,0)", "MoveTo(4,0)", "LineTo(6,0)" } },
        CDashCase { "Mode1Wide", 1, 2, { { 0, 0 }, { 0, 16 } },
                    { "MoveTo(0,0)", "LineTo(0,4)", "MoveTo(0,8)", "LineTo(0,12)" } },
        CDashCase { "Mode2", 2, 1, { { 0, 0 }, { 8, 0 } }, { "MoveTo(0,0)", "LineTo(6,0)" } },
        CDashCase { "Mode2Thin", 2, 0.5f, { { 0, 0 }, { 8, 0 } },
                    { "MoveTo(0,0)", "LineTo(3,0)", "MoveTo(4,0)", "LineTo(7,0)" } },
        // A segment that ends inside a dash draws up to its end.
        CDashCase { "Mode2EndsInDash", 2, 1, { { 0, 0 }, { 1, 0 }, { 3, 0 } },
                    { "MoveTo(0,0)", "LineTo(1,0)", "LineTo(3,0)" } },
        CDashCase { "ZeroLengthDashed", 1, 1, { { 2, 2 }, { 2, 2 } }, {} },
        CDashCase { "ZeroLengthSolid", 0, 1, { { 2, 2 }, { 2, 2 } }, { "MoveTo(2,2)", "LineTo(2,2)" } },
        CDashCase { "SkippedByTheBackEnd", 1, 1, { { 0, 0 }, { 8, 0 } }, { "MoveTo(0,0)", "LineTo(8,0)" }, true },
        // A pattern of no length, or too fine to run, is drawn solid rather than never ending.
        CDashCase { "ZeroWidth", 1, 0, { { 0, 0 }, { 8, 0 } }, { "MoveTo(0,0)", "LineTo(8,0)" } },
        CDashCase { "TooFine", 1, 1e-6f, { { 0, 0 }, { 8, 0 } }, { "MoveTo(0,0)", "LineTo(8,0)" } }),
    [](const testing::TestParamInfo<CDashCase>& info) { return info.param.name; });

// A dash mode concerns strokes only: a filled path passes through whole and is closed as usual.
TEST(GraphicsPathTest, FilledPathsAreNotDashed)
{
    CRecordingGraphics g;
    g.SetDashMode(1);
    g.BeginPath(false, true, 1);
    g.MoveTo({ 0, 0 });
    g.LineTo({ 8, 0 });
    g.LineTo({ 8, 8 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(0,1)", "MoveTo(0,0)", "LineTo(8,0)", "LineTo(8,8)", "ClosePath", "EndPath" }),
              g.m_calls);
}

// The control points lie evenly on a line, so the curve gives the same pieces as a straight
// segment of 12: dashes from 0, 4 and 8, ending in the gap after 10.
TEST(GraphicsPathTest, DashedStraightCurveDashesLikeALine)
{
    CRecordingGraphics g;
    g.SetDashMode(1);
    g.BeginPolyline(1);
    g.MoveTo({ 0, 0 });
    g.CurveTo({ 4, 0 }, { 8, 0 }, { 12, 0 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(0,0)", "LineTo(2,0)", "MoveTo(4,0)", "LineTo(6,0)", "MoveTo(8,0)",
                       "LineTo(10,0)", "EndPath" }),
              g.m_calls);
}

TEST(GraphicsPathTest, DashedCurveIsFlattenedIntoHalfItsLength)
{
    // An arch about 200 long, so roughly 50 dashes of 2 are expected, 100 in all.
    const CBezier curve { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } };
    CRecordingGraphics g;
    g.SetDashMode(1);
    g.BeginPolyline(1);
    g.MoveTo(curve.p0);
    g.CurveTo(curve.p1, curve.p2, curve.p3);
    g.EndPath();

    // Dashes and gaps of 2 alternate along the curve: about half of it is drawn, in straight pieces.
    float drawn = 0;
    int lines = 0;
    // Follows both moves and lines, but only lines add to the drawn length.
    CPoint pen;
    for (const std::string& call : g.m_calls) {
        ASSERT_EQ(std::string::npos, call.find("CurveTo"));
        if (call.starts_with("MoveTo"))
            pen = LoggedPoint(call);
        if (call.starts_with("LineTo")) {
            drawn += Length(pen, LoggedPoint(call));
            pen = LoggedPoint(call);
            ++lines;
        }
    }
    // An upper bound on the pieces: up to 64 from flattening, plus one for each unit of length. It
    // catches a pattern that is cut far too finely.
    EXPECT_LE(lines, 64 + static_cast<int>(curve.GetLength()));
    // The tolerance of 2 percent is about 4, one dash with its gap. It covers where the pattern
    // happens to stop and the chords being slightly shorter than the arc.
    EXPECT_NEAR(curve.GetLength() / 2, drawn, curve.GetLength() * 0.02f);
}

TEST(GraphicsPathTest, BaseFlattensCurvesOntoTheCurve)
{
    const CBezier curve { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } };
    CRecordingGraphics g;
    // Makes the curve reach the log as lines instead of one CurveTo.
    g.m_flattenCurves = true;
    g.BeginPolyline(1);
    g.MoveTo(curve.p0);
    g.CurveTo(curve.p1, curve.p2, curve.p3);
    g.EndPath();

    // BeginPath, MoveTo, at least one line and EndPath. It must be an ASSERT, since the indexing
    // and the subtraction below rely on that size.
    ASSERT_GE(g.m_calls.size(), 4u);
    EXPECT_EQ("MoveTo(0,0)", g.m_calls[1]);
    // The last line ends exactly on the end point, with no rounding left over from the
    // subdivision.
    EXPECT_EQ("LineTo(100,0)", g.m_calls[g.m_calls.size() - 2]);
    // All calls except BeginPath, MoveTo and EndPath.
    const size_t lines = g.m_calls.size() - 3;
    EXPECT_GT(lines, 4u);
    // Six halvings give at most 2^6 = 64 pieces.
    EXPECT_LE(lines, 64u);
    // Every corner lies on the curve at a parameter of the halving.
    for (size_t i = 0; i < lines; ++i) {
        const CPoint p = LoggedPoint(g.m_calls[i + 2]);
        float nearest = 1e9f;
        // Steps of 1/64 include the parameter of every coarser halving, such as 1/8 = 8/64, so
        // each corner has to meet one of these points however unevenly the curve was divided.
        for (int k = 0; k <= 64; ++k) {
            const CPoint q = curve.GetPoint(static_cast<float>(k) / 64);
            nearest = std::min(nearest, Length(p, q));
        }
        EXPECT_LT(nearest, 1e-3f) << g.m_calls[i + 2];
    }
}

// Control points already on the line need no halving, so a single LineTo to the end point is
// enough.
TEST(GraphicsPathTest, StraightCurveFlattensToOneLine)
{
    CRecordingGraphics g;
    g.m_flattenCurves = true;
    g.BeginPolyline(1);
    g.MoveTo({ 0, 0 });
    g.CurveTo({ 1, 0 }, { 2, 0 }, { 3, 0 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(0,0)", "LineTo(3,0)", "EndPath" }), g.m_calls);
}

TEST(GraphicsPathTest, ArrowHeadIsAFilledTriangleInTheStrokeColour)
{
    CRecordingGraphics g;
    g.SetStrokeColor(0xFF0000FF);
    g.SetStrokeZ(0.8f);
    g.SetFillColor(0xFF00FF00);
    g.SetFillZ(0.2f);
    g.SetBrushType(kHatchBrush);
    // Tip, direction and length. Only the direction of {3, 0} counts, not its length of 3: the
    // base lies 6 behind the tip, at x = 4, and its corners are 6 * 0.57735 = 3.4641 to either
    // side.
    g.DrawArrowHead({ 10, 0 }, { 3, 0 }, 6);

    // Half-width 6 tan 30 degrees on either side of the point 6 behind the tip.
    ASSERT_EQ(6u, g.m_calls.size());
    EXPECT_EQ("BeginPath(0,1)", g.m_calls[0]);
    EXPECT_EQ("MoveTo(10,0)", g.m_calls[1]);
    const CPoint left = LoggedPoint(g.m_calls[2]);
    const CPoint right = LoggedPoint(g.m_calls[3]);
    EXPECT_FLOAT_EQ(4, left.x);
    EXPECT_NEAR(3.4641016f, left.y, 1e-4f);
    EXPECT_FLOAT_EQ(4, right.x);
    EXPECT_NEAR(-3.4641016f, right.y, 1e-4f);
    EXPECT_EQ("ClosePath", g.m_calls[4]);

    // The recorder keeps the state each path was drawn with. For the head, the stroke's colour and
    // depth stand in for those of the fill, with a solid brush.
    ASSERT_EQ(1u, g.m_pathStates.size());
    EXPECT_EQ(0xFF0000FFu, g.m_pathStates[0].m_fillColor);
    EXPECT_EQ(kSolidBrush, g.m_pathStates[0].m_brushType);
    EXPECT_FLOAT_EQ(0.8f, g.m_pathStates[0].m_fillZ);
    // The caller's own fill colour, brush and depth must be back in place afterwards, or the next
    // shape would be filled like the arrow.
    EXPECT_EQ(0xFF00FF00u, g.GetState().m_fillColor);
    EXPECT_EQ(kHatchBrush, g.GetState().m_brushType);
    EXPECT_FLOAT_EQ(0.2f, g.GetState().m_fillZ);
}

// A zero direction cannot be scaled to a length, so no corner is sent; the path is still begun and
// ended as a pair.
TEST(GraphicsPathTest, ArrowHeadWithoutDirectionIsAnEmptyPath)
{
    CRecordingGraphics g;
    g.DrawArrowHead({ 10, 0 }, { 0, 0 }, 6);
    EXPECT_EQ((Calls { "BeginPath(0,1)", "EndPath" }), g.m_calls);
}

// The recording holds only moves and lines. The closing calls come from the graphics it is
// replayed into, because that path is filled; the caller also supplies BeginPath and EndPath.
TEST(GraphicsPathTest, RecordedPathReplaysAsMovesAndLines)
{
    CRecordedPath path;
    path.MoveTo({ 0, 0 });
    path.LineTo({ 4, 0 });
    path.LineTo({ 4, 4 });
    path.MoveTo({ 10, 10 });
    path.LineTo({ 12, 10 });
    CRecordingGraphics g;
    g.BeginPath(false, true, 1);
    path.Replay(g);
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(0,1)", "MoveTo(0,0)", "LineTo(4,0)", "LineTo(4,4)", "ClosePath", "MoveTo(10,10)",
                       "LineTo(12,10)", "ClosePath", "EndPath" }),
              g.m_calls);
}

struct CMisuseCase {
    const char* name;
    // Names the unit whose check has to fail: path calls report as GraphicsPath, state setters
    // called inside a path as Graphics.
    const char* failingUnit;
    std::function<void(CGraphics&)> misuse;
};

void PrintTo(const CMisuseCase& c, std::ostream* out) { *out << c.name; }

class GraphicsPathMisuseTest : public testing::TestWithParam<CMisuseCase> {};

TEST_P(GraphicsPathMisuseTest, FailsACheckAndGoesOn)
{
    // Declared before the graphics, so it is in place before the misuse and is destroyed after g.
    // Several cases leave their path open when g goes.
    CExpectedCheck expected(GetParam().failingUnit);
    CRecordingGraphics g;
    GetParam().misuse(g);
}

// Each case makes the shortest run of calls that breaks one rule. Paths do not nest, a path must
// stroke or fill, a dashed one may not do both, and closed shapes do not belong in a polyline. The
// calls before the last one are correct use that sets up the state.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsPathMisuseTest,
    testing::Values(CMisuseCase { "BeginPathTwice", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.BeginPath(true, false, 1);
                                      g.BeginPath(true, false, 1);
                                  } },
                    CMisuseCase { "PolylineInPath", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.BeginPath(true, false, 1);
                                      g.BeginPolyline(1);
                                  } },
                    CMisuseCase { "NeitherStrokeNorFill", "GraphicsPath", [](CGraphics& g) { g.BeginPath(false, false, 1); } },
                    CMisuseCase { "DashedStrokeAndFill", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.SetDashMode(1);
                                      g.BeginPath(true, true, 1);
                                  } },
                    CMisuseCase { "MoveToWithoutPath", "GraphicsPath", [](CGraphics& g) { g.MoveTo({ 1, 1 }); } },
                    CMisuseCase { "EndPathWithoutPath", "GraphicsPath", [](CGraphics& g) { g.EndPath(); } },
                    CMisuseCase { "LineToWithoutMoveTo", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.BeginPolyline(1);
                                      g.LineTo({ 1, 1 });
                                  } },
                    CMisuseCase { "RectInPolyline", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.BeginPolyline(1);
                                      g.AddRect({ 0, 0, 1, 1 });
                                  } },
                    CMisuseCase { "CircleInPolyline", "GraphicsPath",
                                  [](CGraphics& g) {
                                      g.BeginPolyline(1);
                                      g.AddCircle({ 0, 0 }, 1);
                                  } },
                    CMisuseCase { "UnknownDashMode", "GraphicsPath",
                                  [](CGraphics& g) {
                                      // The case goes on to draw a segment, and the unit expected
                                      // to fail is GraphicsPath, not Graphics as for the setters
                                      // called inside a path.
                                      g.SetDashMode(5);
                                      g.BeginPolyline(1);
                                      g.MoveTo({ 0, 0 });
                                      g.LineTo({ 8, 0 });
                                  } },
                    CMisuseCase { "DashModeInPath", "Graphics",
                                  [](CGraphics& g) {
                                      g.BeginPolyline(1);
                                      g.SetDashMode(1);
                                  } },
                    CMisuseCase { "BrushInPath", "Graphics",
                                  [](CGraphics& g) {
                                      g.BeginPolyline(1);
                                      g.SetBrushType(kHatchBrush);
                                  } }),
    [](const testing::TestParamInfo<CMisuseCase>& info) { return info.param.name; });

// After the failed check drawing continues with a usable pattern: the pieces are those of mode 1
// over the same 8 units, 2 on and 2 off.
TEST(GraphicsPathTest, UnknownDashModeDashesAsMode1)
{
    CExpectedCheck expected("GraphicsPath");
    CRecordingGraphics g;
    g.SetDashMode(5);
    g.BeginPolyline(1);
    g.MoveTo({ 0, 0 });
    g.LineTo({ 8, 0 });
    g.EndPath();
    EXPECT_EQ((Calls { "BeginPath(1,0)", "MoveTo(0,0)", "LineTo(2,0)", "MoveTo(4,0)", "LineTo(6,0)", "EndPath" }),
              g.m_calls);
}

}
