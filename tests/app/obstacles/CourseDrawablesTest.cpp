/*
 * Checks small drawables placed on a course map: coordinate labels with their arrows, numbered
 * markers and the spacing arcs. Drawables are drawn into a recording device, and the tests compare
 * the logged calls and path states with expected points and colours. Keys are compared as well, to
 * show which settings tell two drawings apart. Label texts depend on the region settings, which
 * are global, and on the settings of the course, so both are set before a label is made.
 */
#include "RecordingGraphics.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "colours/AutoColourList.h"
#include "course/Course.h"
#include "measure/RegionSettings.h"
#include "obstacles/CoordinateLabel.h"
#include "shapes/MarkerShape.h"
#include "paths/SpacingArcShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Draws into a fresh recorder and returns its log, so calls from separate drawings never mix.
std::vector<std::string> Recorded(const CSubshape& drawable)
{
    CRecordingGraphics graphics;
    drawable.Draw(&graphics);
    return graphics.m_calls;
}

// Matches the start of a call, so "BeginPath" counts whatever arguments are logged after it. The
// cast makes the signed count comparable with the unsigned sizes in the tests.
size_t CountStarting(const std::vector<std::string>& calls, const std::string& prefix)
{
    return static_cast<size_t>(std::ranges::count_if(calls, [&](const std::string& c) { return c.starts_with(prefix); }));
}

// A leader shows once the text has left its point by more than 80 units, and stops 80
// short of the point, where the head begins.
TEST(CoordinateLabelArrowTest, LeaderStartsBeyond80Units)
{
    // At exactly 80 units apart nothing at all is drawn. At 81 the leader is a single unit long,
    // from 1081 to 1000 + 80 = 1080.
    CCoordinateLabel::CArrow arrow;
    arrow.SetTip({ 1000, 500 });
    arrow.SetTail({ 1080, 500 });
    EXPECT_TRUE(Recorded(arrow).empty());

    arrow.SetTail({ 1081, 500 });
    const std::vector<std::string> calls = Recorded(arrow);
    // Stops the test before the calls are indexed if the log is too short.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "MoveTo(1081,500)");
    EXPECT_EQ(calls[2], "LineTo(1080,500)");
    // The head: a filled path after the leader's.
    EXPECT_GE(CountStarting(calls, "BeginPath"), 2u);
}

TEST(CoordinateLabelArrowTest, EndsAreKeptInWholeUnitsAndMakeTheKey)
{
    CCoordinateLabel::CArrow a;
    CCoordinateLabel::CArrow b;
    // 10.4 and 20.6 round to 10 and 21, so both arrows have the same ends and must give the same
    // key.
    a.SetTip({ 10.4f, 20.6f });
    b.SetTip({ 10, 21 });
    EXPECT_EQ(a.GetTip(), (CPoint { 10, 21 }));
    EXPECT_EQ(a.GetKey(), b.GetKey());
    b.SetTail({ 5, 5 });
    EXPECT_NE(a.GetKey(), b.GetKey());
}

class CoordinateLabelTest : public testing::Test {
protected:
    // The region is global state. The constructor fixes it, so the texts do not depend on the
    // machine, and the destructor puts the default back for the tests that follow.
    CoordinateLabelTest() { SetRegionSettings(CLocaleInfo(L"US", false, L'.')); }
    ~CoordinateLabelTest() override { SetRegionSettings(CLocaleInfo()); }
};

TEST_F(CoordinateLabelTest, OriginReadsZeroZero)
{
    CCourse course;
    // This is a copy, so the changes reach the course only through SetSettings, which has to come
    // before the label is made.
    CCourseSettings settings = course.GetSettings();
    settings.metric = false;
    settings.displayOriginX = 0;
    settings.displayOriginY = 0;
    course.SetSettings(settings);
    EXPECT_EQ(CCoordinateLabel({ 0, 0 }, course).GetText(), L"(0, 0)");
}

// The origin codes, as the cases use them: 0 is the left or top edge, 1 the middle, 2 the right or
// bottom edge.
struct FrameCase {
    const char* name;
    int32_t originX;
    int32_t originY;
    bool baselineFirst;
    CPoint point;
    const wchar_t* text;
};

// Sets the region itself, because it derives from TestWithParam and not from CoordinateLabelTest.
class CoordinateFrameTest : public testing::TestWithParam<FrameCase> {
protected:
    CoordinateFrameTest() { SetRegionSettings(CLocaleInfo(L"US", false, L'.')); }
    ~CoordinateFrameTest() override { SetRegionSettings(CLocaleInfo()); }
};

// A ring of 100 x 80 ft, values in whole feet: the origin codes move the origin to an edge or
// the middle, and the values grow away from it; from the middle of the baseline the
// baseline distance comes first when the course asks for it.
TEST_P(CoordinateFrameTest, TextFollowsTheCoursesFrame)
{
    const FrameCase& c = GetParam();
    CCourse course;
    // 120 units make a foot, so the ring is 100 by 80 ft and the point (1200, 2400) lies 10 ft
    // from the left and 20 ft from the top.
    course.SetRingSize({ 12000, 9600 });
    CCourseSettings settings = course.GetSettings();
    settings.metric = false;
    settings.usCoordUnitsX = 3;
    settings.usCoordUnitsY = 3;
    settings.displayOriginX = c.originX;
    settings.displayOriginY = c.originY;
    settings.baselineCoordFirst = c.baselineFirst;
    course.SetSettings(settings);
    EXPECT_EQ(CCoordinateLabel(c.point, course).GetText(), c.text);
}

// From the bottom right the point is 100 - 10 = 90 and 80 - 20 = 60 away. From the middle across
// it is 10 - 50 = -40. BaselineFirst swaps the two values; with the origin in the centre the same
// flag changes nothing, and the height reads 40 - 20 = 20.
INSTANTIATE_TEST_SUITE_P(
    Frames, CoordinateFrameTest,
    testing::Values(FrameCase { "TopLeft", 0, 0, false, { 1200, 2400 }, L"(10, 20)" },
                    FrameCase { "BottomRight", 2, 2, false, { 1200, 2400 }, L"(90, 60)" },
                    FrameCase { "MiddleOfTheBaseline", 1, 2, false, { 1200, 2400 }, L"(-40, 60)" },
                    FrameCase { "BaselineFirst", 1, 2, true, { 1200, 2400 }, L"(60, -40)" },
                    FrameCase { "CentreTakesNoSwap", 1, 1, true, { 1200, 2400 }, L"(-40, 20)" }),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_F(CoordinateLabelTest, CommaRegionsSeparateWithABar)
{
    // Replaces the region the fixture has set; the fixture's destructor still resets it
    // afterwards. With a comma as decimal mark, a comma between the values could not be told from
    // one inside them.
    SetRegionSettings(CLocaleInfo(L"DE", true, L','));
    CCourse course;
    CCourseSettings settings = course.GetSettings();
    settings.metric = true;
    settings.displayOriginX = 0;
    settings.displayOriginY = 0;
    course.SetSettings(settings);
    // 1.5 m across, 2 m down.
    EXPECT_EQ(CCoordinateLabel({ 15000 / 25.4f, 20000 / 25.4f }, course).GetText(), L"(1,5|2)");
}

// The relaxation measures how the distance from the anchor changes from move to move.
TEST_F(CoordinateLabelTest, MovesKeepARunningAverage)
{
    CCourse course;
    CCoordinateLabel label({ 100, 100 }, course);
    EXPECT_EQ(label.GetAnchor(), (CPoint { 103, 103 }));
    // With true the move sets the reference: the label is now 100 from its anchor at (103, 103).
    // The average of -1 stands for no measured move yet.
    label.MoveTo({ 103, 203 }, true);
    EXPECT_EQ(label.GetReferenceDistance(), 100);
    EXPECT_EQ(label.GetAverageMovement(), -1);
    EXPECT_FALSE(label.HasMoved());

    // The distance grows from 100 to 110, and 10 squared is 100. The first measured move becomes
    // the average as it is, without being mixed with the -1.
    label.MoveTo({ 103, 213 }, false);
    EXPECT_EQ(label.GetSquaredMovement(), 100);
    EXPECT_EQ(label.GetAverageMovement(), 100);
    EXPECT_TRUE(label.HasMoved());
    // Measured against the reference of 100 and not the previous 110: 20 squared is 400. The old
    // average weighs three parts to one, which gives (300 + 400) / 4 = 175.
    label.MoveTo({ 103, 223 }, false);
    EXPECT_EQ(label.GetSquaredMovement(), 400);
    EXPECT_EQ(label.GetAverageMovement(), (3 * 100 + 400) / 4.0f);
    EXPECT_EQ(label.GetArrow().GetTail(), (CPoint { 103, 223 }));
    EXPECT_EQ(label.GetTextLabel().GetPosition(), (CPoint { 103, 223 }));
}

TEST(MarkerShapeTest, KindsOutsideOneToThreeGiveTheSquare)
{
    // The values just below and just above the range. Each raises a check and still returns a
    // marker; comparing addresses shows that it is the very object kind 1 gives.
    for (int32_t kind : { 0, 4 }) {
        CExpectedCheck expected("MarkerShape");
        EXPECT_EQ(&GetMarkerShape(kind), &GetMarkerShape(1)) << kind;
    }
    EXPECT_EQ(GetMarkerShape(3).GetKind(), CMarkerShape::Kind::Diamond);
    EXPECT_NE(GetMarkerShape(2).GetKey(), GetMarkerShape(3).GetKey());
}

// The first points are where each figure's path begins, taken from its first MoveTo.
struct MarkerCase {
    int32_t kind;
    CPoint firstOuter;
    CPoint firstInner;
    CColor innerColour;
};

class MarkerDrawingTest : public testing::TestWithParam<MarkerCase> {};

// A black figure with a coloured one above it.
TEST_P(MarkerDrawingTest, DrawsTheOuterFigureThenTheInnerAbove)
{
    CRecordingGraphics graphics;
    GetMarkerShape(GetParam().kind).Draw(&graphics);
    ASSERT_EQ(graphics.m_pathStates.size(), 2u);
    EXPECT_EQ(graphics.m_pathStates[0].m_fillColor, 0xFF000000);
    EXPECT_EQ(graphics.m_pathStates[1].m_fillColor, GetParam().innerColour);
    // The inner figure is raised slightly, so it is not level with the black one beneath it.
    EXPECT_EQ(graphics.m_pathStates[1].m_fillZ, 0.01f);
    const auto moves = std::ranges::find_if(graphics.m_calls, [](const auto& c) { return c.starts_with("MoveTo"); });
    ASSERT_NE(moves, graphics.m_calls.end());
    EXPECT_EQ(LoggedPoint(*moves), GetParam().firstOuter);
    // Starts one past the first match; from the beginning it would find the outer figure's MoveTo
    // again.
    const auto inner = std::find_if(moves + 1, graphics.m_calls.end(), [](const auto& c) { return c.starts_with("MoveTo"); });
    ASSERT_NE(inner, graphics.m_calls.end());
    EXPECT_EQ(LoggedPoint(*inner), GetParam().firstInner);
}

// The inner figure starts one unit further in than the outer one, for example at 4 instead of 5
// for the diamond, which leaves a black rim.
INSTANTIATE_TEST_SUITE_P(Kinds, MarkerDrawingTest,
                         testing::Values(MarkerCase { 1, { -3.5f, -3.5f }, { -2.5f, -2.5f }, 0xFFFF4040 },
                                         MarkerCase { 2, { 4, -1 }, { 3, -1 }, 0xFF00FF00 },
                                         MarkerCase { 3, { 5, 0 }, { 4, 0 }, 0xFF0000FF }));

// The flag near selects the shorter of two distance limits.
struct SpacingCase {
    const char* name;
    CPoint point;
    bool near;
    bool within;
};

class WithinSpacingTest : public testing::TestWithParam<SpacingCase> {};

// From (100, 100) along +x.
TEST_P(WithinSpacingTest, QuarterTurnAheadWithinTheDistance)
{
    // The second argument gives the heading; its length of 10 is no limit, since points far beyond
    // it count as within.
    EXPECT_EQ(WithinSpacing({ 100, 100 }, { 10, 0 }, GetParam().point, GetParam().near), GetParam().within);
}

// Distances count from x = 100, so 2620 is 2520 away. That limit is inclusive when near is set;
// otherwise 2521 still passes and 2761 does not. The angle limit is exclusive: offsets of (1000,
// 1000) fail and (1000, 990) pass. The centre itself has no direction and fails.
INSTANTIATE_TEST_SUITE_P(
    Points, WithinSpacingTest,
    testing::Values(SpacingCase { "At2520Near", { 2620, 100 }, true, true },
                    SpacingCase { "At2521Near", { 2621, 100 }, true, false },
                    SpacingCase { "At2521Wide", { 2621, 100 }, false, true },
                    SpacingCase { "At2761Wide", { 2861, 100 }, false, false },
                    SpacingCase { "Exactly45Degrees", { 1100, 1100 }, true, false },
                    SpacingCase { "Inside45Degrees", { 1100, 1090 }, true, true },
                    SpacingCase { "Behind", { -900, 100 }, true, false },
                    SpacingCase { "OnTheCentre", { 100, 100 }, true, false }),
    [](const testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

TEST(SpacingArcShapeTest, AutoColourStepsThroughTheListIntoTheKey)
{
    CSpacingArcShape arcs;
    const std::string uncoloured = arcs.GetKey();
    // The first call selects colour 0 and the next one colour 1. The key changes at each step, so
    // arcs of different colours are told apart.
    arcs.SetAutoColour();
    EXPECT_EQ(arcs.GetColourIndex(), 0);
    const std::string first = arcs.GetKey();
    EXPECT_NE(first, uncoloured);
    arcs.SetAutoColour();
    EXPECT_EQ(arcs.GetColourIndex(), 1);
    EXPECT_NE(arcs.GetKey(), first);

    CRecordingGraphics graphics;
    arcs.Draw(&graphics);
    ASSERT_FALSE(graphics.m_pathStates.empty());
    EXPECT_EQ(graphics.m_pathStates[0].m_strokeColor, GetAutoColourList().GetColor(1));
}

// The spacing arc starts 45 degrees off the axis at 2520, the inner one at 1800; the outer
// arc is a path more.
TEST(SpacingArcShapeTest, ArcsMarkTheSpacingDistances)
{
    CSpacingArcShape arcs;
    arcs.SetAutoColour();
    const std::vector<std::string> plain = Recorded(arcs);
    // Sine and cosine of 45 degrees: the arcs' points lie at 2520 k = 1781.9 and 1800 k = 1272.8
    // in both x and y.
    const float k = 0.70710677f;
    const auto curves = [](const std::vector<std::string>& calls) {
        std::vector<std::string> found;
        std::ranges::copy_if(calls, std::back_inserter(found), [](const auto& c) { return c.starts_with("CurveTo"); });
        return found;
    };
    ASSERT_EQ(curves(plain).size(), 2u);
    EXPECT_NEAR(LoggedPoint(curves(plain)[0]).x, 2520 * k, 0.01);
    EXPECT_NEAR(LoggedPoint(curves(plain)[0]).y, 2520 * k, 0.01);
    EXPECT_NEAR(LoggedPoint(curves(plain)[1]).x, 1800 * k, 0.01);
    EXPECT_NEAR(LoggedPoint(curves(plain)[1]).y, 1800 * k, 0.01);
    EXPECT_EQ(CountStarting(plain, "BeginPath"), 2u);

    // The third arc brings one more curve and one more path.
    arcs.SetOuterArc(true);
    const std::vector<std::string> outer = Recorded(arcs);
    EXPECT_EQ(curves(outer).size(), 3u);
    EXPECT_EQ(CountStarting(outer, "BeginPath"), 3u);
}

TEST(SpacingArcShapeTest, TheOuterArcIsInTheKey)
{
    CSpacingArcShape arcs;
    arcs.SetAutoColour();
    const std::string plain = arcs.GetKey();
    arcs.SetOuterArc(true);
    EXPECT_NE(arcs.GetKey(), plain);
    // Switching the arc off again must restore the earlier key, so the key reflects the present
    // state and not the calls that led to it.
    arcs.SetOuterArc(false);
    EXPECT_EQ(arcs.GetKey(), plain);
}

TEST(SpacingArcShapeTest, DrawingWithoutAColourFails)
{
    CExpectedCheck expected("SpacingArcShape");
    CRecordingGraphics graphics;
    // The missing colour raises a check, yet the arcs are still drawn, in the list's first colour.
    // Using at(0) makes the test fail with an exception if no path was recorded.
    CSpacingArcShape().Draw(&graphics);
    EXPECT_EQ(graphics.m_pathStates.at(0).m_strokeColor, GetAutoColourList().GetColor(0));
}

}
