/*
 * Checks how a course's settings behave: a test puts a course into a known state, calls a setter
 * and reads back the course, the stored preferences, the recorded listener calls, the hint counts
 * or the open motion. The plain setters share one parameterised body fed from a table, and the
 * ring tests share a fixture with four placed shapes. Bodies whose setters write preferences run
 * through EXPECT_IN_FRESH_PROCESS, because a later course in the same process would read those
 * values when it is made. Lengths are tenths of an inch, so 120 is a foot and 12000 is 100 feet.
 */
#include "ExpectedCheck.h"
#include "FreshProcess.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "TestShape.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "measure/AppTexts.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Passed to GetPrefInt as the fallback, so that a key nobody wrote cannot look like a stored
// value. With 0 as the fallback, a setter that forgot to store its 0 would still pass.
constexpr int32_t kAbsent = std::numeric_limits<int32_t>::min();

// Init is given the address of this type, so it is a function-local static: built at the first
// call and alive until the process ends, longer than the shapes made with it.
const CTestShapeType& SettingsTestType()
{
    static const CTestShapeType type(974);
    return type;
}

// Puts a new shape into the course at the given position. The course owns the shape from
// InsertIntoShapeSet on, so the returned pointer is only for looking at it and dangles once the
// course deletes the shape.
CTestShape* AddShape(CCourse& course, CPoint position)
{
    auto shape = std::make_unique<CTestShape>();
    CTransform placement;
    placement.SetTranslation2D(position);
    shape->Init(&course, &SettingsTestType(), placement, DisplayState::Normal);
    // Taken while the unique_ptr still holds the shape; after release() below it would give null.
    CTestShape* added = shape.get();
    course.InsertIntoShapeSet(shape.release());
    added->Rebuild();
    return added;
}

// Compares shapes by the translation of their placement alone, in the same ring coordinates that
// AddShape takes.
CPoint PositionOf(const CShape* shape)
{
    return shape->GetPlacement().GetTranslation2D();
}

// ---- Every setter stores its preference and announces ----

struct CSetterCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Runs on a course whose list 1 has been restored, which is why the jump cases expect keys
    // that begin with AKC.
    std::function<void(CCourse&)> set;
    // Empty for the display switches, which are no preferences.
    std::wstring key;
    // The whole number expected under the key. It is not looked at when the key is empty.
    int32_t stored;
    // Asks the course itself, which may hold more than the preference does: a width of 6000.8
    // stays 6000.8 here while 6000 is stored.
    std::function<bool(const CCourse&)> holds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CSetterCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CSetterCase& setter, std::ostream* out)
{
    *out << setter.name;
}

class SetterTest : public testing::TestWithParam<CSetterCase> {};

// Only the last recorded call is compared, so a setter may report other things before its final
// announcement. The ASSERT keeps back() from being called on an empty vector. The listener is
// declared after the course and so destroyed before it, which is why it is taken off at the end.
TEST_P(SetterTest, StoresItsPreferenceAndAnnounces)
{
    const CSetterCase& setter = GetParam();
    // A fresh home, so that no other test sees the preference written.
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.RestoreSpecList(1);
        CRecordingListener listener;
        course.AddListener(&listener);
        setter.set(course);
        if (!setter.key.empty()) {
            EXPECT_EQ(GetPrefInt(setter.key, kAbsent), setter.stored);
        }
        EXPECT_TRUE(setter.holds(course));
        ASSERT_FALSE(listener.m_calls.empty());
        EXPECT_EQ(listener.m_calls.back(), (CRecordingListener::CCall { 'S', 0 }));
        course.RemoveListener(&listener));
}

// The first cases use ordinary values, the later ones values out of range or no numbers at all.
// Those show the limits: 30000 for a ring side with its margins, 32767 for the jump lengths, 127
// for the planks, and 0 for NaN and negative infinity. ShowGrass stores 0 while the setting
// hideGrass turns true, as the two have opposite senses.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetterTest,
    testing::Values(
        // Lengths are stored in whole units, the fraction dropped.
        CSetterCase { "RingWidth", [](CCourse& c) { c.SetRingSize({ 6000.8f, 4800.4f }); }, L"CourseWidth", 6000,
                      [](const CCourse& c) { return c.GetWidth() == 6000.8f; } },
        CSetterCase { "RingHeight", [](CCourse& c) { c.SetRingSize({ 6000.8f, 4800.4f }); }, L"CourseHeight", 4800,
                      [](const CCourse& c) { return c.GetHeight() == 4800.4f; } },
        CSetterCase { "SpecList", [](CCourse& c) { c.SetSpecList(7); }, L"SpecList", 7,
                      [](const CCourse& c) { return c.GetSpecList().GetIndex() == 7; } },
        // The AKC list's keys begin with its short name.
        CSetterCase { "JumpHeight", [](CCourse& c) { c.SetJumpHeight(200.6f); }, L"AKCJumpHeight", 200,
                      [](const CCourse& c) { return c.GetJumpHeight() == 200.6f; } },
        CSetterCase { "LongJumpLength", [](CCourse& c) { c.SetLongJumpLength(480); }, L"AKCLongJumpLength", 480,
                      [](const CCourse& c) { return c.GetLongJumpLength() == 480; } },
        CSetterCase { "LongJumpPlanks", [](CCourse& c) { c.SetLongJumpPlanks(4); }, L"AKCLongJumpPlanks", 4,
                      [](const CCourse& c) { return c.GetLongJumpPlanks() == 4; } },
        CSetterCase { "UKCClass", [](CCourse& c) { c.SetUKCClass(7); }, L"UKCClass", 7,
                      [](const CCourse& c) { return c.GetSettings().ukcClass == 7; } },
        CSetterCase { "ShowUKCFooter", [](CCourse& c) { c.SetShowUKCFooter(false); }, L"ShowUKCFooter", 0,
                      [](const CCourse& c) { return !c.GetSettings().showUKCFooter; } },
        CSetterCase { "ShowObsCoords", [](CCourse& c) { c.SetShowObsCoords(true); }, L"ShowObsCoords", 1,
                      [](const CCourse& c) { return c.GetSettings().showObsCoords; } },
        CSetterCase { "ShowGrass", [](CCourse& c) { c.SetShowGrass(false); }, L"ShowGrass", 0,
                      [](const CCourse& c) { return c.GetSettings().hideGrass; } },
        CSetterCase { "Show3D", [](CCourse& c) { c.Set3D(true); }, L"3D", 1,
                      [](const CCourse& c) { return c.GetSettings().show3D; } },
        CSetterCase { "Camera3D", [](CCourse& c) { c.Set3DCamera(true); }, L"3DCamera", 1,
                      [](const CCourse& c) { return c.GetSettings().camera3D; } },
        CSetterCase { "Background", [](CCourse& c) { c.SetBackground(2); }, L"Background", 2,
                      [](const CCourse& c) { return c.GetSettings().background == 2; } },
        CSetterCase { "MetricGridSpacing", [](CCourse& c) { c.SetMetricGridSpacing(5); }, L"MetricGridSpacing", 5,
                      [](const CCourse& c) { return c.GetSettings().metricGridSpacing == 5; } },
        CSetterCase { "UsGridSpacing", [](CCourse& c) { c.SetUsGridSpacing(20); }, L"UsGridSpacing", 20,
                      [](const CCourse& c) { return c.GetSettings().usGridSpacing == 20; } },
        CSetterCase { "DisplayOriginX", [](CCourse& c) { c.SetDisplayOriginX(0); }, L"DisplayOriginX", 0,
                      [](const CCourse& c) { return c.GetSettings().displayOriginX == 0; } },
        CSetterCase { "DisplayOriginY", [](CCourse& c) { c.SetDisplayOriginY(1); }, L"DisplayOriginY", 1,
                      [](const CCourse& c) { return c.GetSettings().displayOriginY == 1; } },
        CSetterCase { "Metric", [](CCourse& c) { c.SetMetric(true); }, L"Metric", 1,
                      [](const CCourse& c) { return c.IsMetric(); } },
        CSetterCase { "BaselineCoordFirst", [](CCourse& c) { c.SetBaselineCoordFirst(false); },
                      L"BaselineCoordFirst", 0, [](const CCourse& c) { return !c.GetSettings().baselineCoordFirst; } },
        CSetterCase { "USCoordUnitsX", [](CCourse& c) { c.SetUSCoordUnitsX(5); }, L"USCoordUnitsX", 5,
                      [](const CCourse& c) { return c.GetSettings().usCoordUnitsX == 5; } },
        CSetterCase { "USCoordUnitsY", [](CCourse& c) { c.SetUSCoordUnitsY(2); }, L"USCoordUnitsY", 2,
                      [](const CCourse& c) { return c.GetSettings().usCoordUnitsY == 2; } },
        CSetterCase { "ShowPaths", [](CCourse& c) { c.SetShowPaths(false); }, L"", 0,
                      [](const CCourse& c) { return !c.GetSettings().showPaths; } },
        CSetterCase { "ShowNumbers", [](CCourse& c) { c.SetShowNumbers(false); }, L"", 0,
                      [](const CCourse& c) { return !c.GetSettings().showNumbers; } },
        CSetterCase { "ShowHidableText", [](CCourse& c) { c.SetShowHidableText(false); }, L"", 0,
                      [](const CCourse& c) { return !c.GetSettings().showHidableText; } },
        CSetterCase { "Margin", [](CCourse& c) { c.SetNonNegativeLength(CourseLength::LeftMargin, 240); }, L"", 0,
                      [](const CCourse& c) { return c.GetMargins().left == 240; } },
        // What a body cannot store is held where it enters, and a float beyond the integers
        // reaches no preference unconverted.
        CSetterCase { "RingBeyondTheExtent", [](CCourse& c) { c.SetRingSize({ 1e30f, 40000 }); }, L"CourseWidth",
                      30000, [](const CCourse& c) { return c.GetWidth() == 30000 && c.GetHeight() == 30000; } },
        CSetterCase { "MarginBeyondTheExtent",
                      [](CCourse& c) {
                          // The right margin gets what the ring and the left margin leave of the
                          // 30000, so both must be set before it for the expected value to hold.
                          c.RestoreRingSize(14400, 12000);
                          c.SetNonNegativeLength(CourseLength::LeftMargin, 1200);
                          // Asks for 40000 but only 30000 - 14400 - 1200 = 14400 is left, so 14400
                          // is what the course keeps.
                          c.SetNonNegativeLength(CourseLength::RightMargin, 40000);
                      },
                      L"", 0, [](const CCourse& c) { return c.GetMargins().right == 30000 - 14400 - 1200; } },
        CSetterCase { "JumpHeightBeyondTheBody", [](CCourse& c) { c.SetJumpHeight(1e10f); }, L"AKCJumpHeight", 32767,
                      [](const CCourse& c) { return c.GetJumpHeight() == 32767; } },
        CSetterCase { "JumpHeightNoNumber",
                      [](CCourse& c) { c.SetJumpHeight(std::numeric_limits<float>::quiet_NaN()); }, L"AKCJumpHeight",
                      0, [](const CCourse& c) { return c.GetJumpHeight() == 0; } },
        CSetterCase { "LongJumpLengthBelowNothing",
                      [](CCourse& c) { c.SetLongJumpLength(-std::numeric_limits<float>::infinity()); },
                      L"AKCLongJumpLength", 0, [](const CCourse& c) { return c.GetLongJumpLength() == 0; } },
        CSetterCase { "LongJumpLengthBeyondTheIntegers", [](CCourse& c) { c.SetLongJumpLength(3e9f); },
                      L"AKCLongJumpLength", 32767, [](const CCourse& c) { return c.GetLongJumpLength() == 32767; } },
        CSetterCase { "LongJumpPlanksBeyondAByte", [](CCourse& c) { c.SetLongJumpPlanks(300); },
                      L"AKCLongJumpPlanks", 127, [](const CCourse& c) { return c.GetLongJumpPlanks() == 127; } }),
    [](const testing::TestParamInfo<CSetterCase>& info) { return info.param.name; });

// A viewport change leaves its motion open. An ordinary setter ends that motion rather than
// joining it, and afterwards there is a step to undo.
TEST(CourseSettingsTest, SetterClosesTheOpenMotion)
{
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.SetViewportSize({ 800, 600 });
        EXPECT_EQ(course.GetMotion(), Motion::ViewportSize);
        course.SetBackground(1);
        EXPECT_EQ(course.GetMotion(), Motion::None);
        EXPECT_TRUE(course.CanUndo()));
}

// ---- The organisation list and its jump settings ----

// AKC at 8 inches: 2 planks, a long jump of 16 inches.
TEST(CourseSettingsTest, ListWithTheJumpHeightKeepsTheJumpSettings)
{
    // The course compares heights, not lists: 80 (8 inches) is also a height of list 2, so
    // SetSpecList leaves all three jump values as SetJumpSettings put them.
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.RestoreSpecList(1);
        course.SetJumpSettings(80, 160, 2);
        // USDAA has 8 inches too.
        course.SetSpecList(2);
        EXPECT_EQ(course.GetSpecList().GetIndex(), 2);
        EXPECT_EQ(course.GetJumpHeight(), 80);
        EXPECT_EQ(course.GetLongJumpLength(), 160);
        EXPECT_EQ(course.GetLongJumpPlanks(), 2));
}

// Remembered settings are found under the new list's short name followed by the setting. The three
// values stored here (160, 600, 3) all differ from the ones set on the course (80, 160, 2), so one
// carried over from the old list would show.
TEST(CourseSettingsTest, ListWithoutTheJumpHeightTakesItsRememberedSettings)
{
    EXPECT_IN_FRESH_PROCESS(
        SetPrefInt(L"Kennel ClubJumpHeight", 160);
        // 60 inches: the settings dialog takes up to 72.
        SetPrefInt(L"Kennel ClubLongJumpLength", 600);
        SetPrefInt(L"Kennel ClubLongJumpPlanks", 3);
        CCourse course;
        course.RestoreSpecList(1);
        course.SetJumpSettings(80, 160, 2);
        // The Kennel Club list starts at 12 inches.
        course.SetSpecList(7);
        EXPECT_EQ(course.GetJumpHeight(), 160);
        EXPECT_EQ(course.GetLongJumpLength(), 600);
        EXPECT_EQ(course.GetLongJumpPlanks(), 3));
}

// The fresh process has no Kennel Club keys, so neither the old height nor a remembered one can be
// used. The default is taken and also stored, so the list has a remembered height from then on.
TEST(CourseSettingsTest, ListWithoutTheJumpHeightOrMemoryTakesItsDefault)
{
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.RestoreSpecList(1);
        course.SetJumpSettings(80, 160, 2);
        course.SetSpecList(7);
        // Its highest height up to 24 inches, whose long jump has 5 planks.
        EXPECT_EQ(course.GetJumpHeight(), 240);
        EXPECT_EQ(course.GetLongJumpPlanks(), 5);
        EXPECT_EQ(GetPrefInt(L"Kennel ClubJumpHeight", kAbsent), 240));
}

// Settings the jump settings dialog does not offer (2 to 26 inches high, long jumps of 6 to 72
// inches over 1 to 5 planks) count as none remembered.
TEST(CourseSettingsTest, RememberedSettingsOutsideTheDialogsGiveTheDefault)
{
    // Each stored value is outside its range: 10 is 1 inch, below 2; 900 is 90 inches, above 72;
    // and 6 planks are more than 5. The default replaces them on the course, and the preference
    // for the planks changes from 6 to 5.
    EXPECT_IN_FRESH_PROCESS(
        SetPrefInt(L"Kennel ClubJumpHeight", 10);
        SetPrefInt(L"Kennel ClubLongJumpLength", 900);
        SetPrefInt(L"Kennel ClubLongJumpPlanks", 6);
        CCourse course;
        course.RestoreSpecList(1);
        course.SetJumpSettings(80, 160, 2);
        course.SetSpecList(7);
        EXPECT_EQ(course.GetJumpHeight(), 240);
        EXPECT_EQ(course.GetLongJumpPlanks(), 5);
        EXPECT_EQ(GetPrefInt(L"Kennel ClubLongJumpPlanks", kAbsent), 5));
}

// ---- The ring ----

// A ring of 100 by 80 feet with 10-foot margins but at the top.
class RingTest : public testing::Test {
protected:
    // The ring spans 0 to 12000 across and 0 to 9600 down, with y growing towards the bottom.
    // Three shapes sit in the middle of a margin, for instance x = 12600 between 12000 and 13200
    // on the right, and y = 10200 between 9600 and 10800 at the bottom. The fourth, at x = 11000,
    // is inside the ring.
    RingTest()
    {
        m_course.RestoreRingSize(12000, 9600);
        m_course.SetMargins({ .top = 0, .bottom = 1200, .left = 1200, .right = 1200 });
        m_right = AddShape(m_course, { 12600, 4800 });
        m_left = AddShape(m_course, { -600, 4800 });
        m_bottom = AddShape(m_course, { 6000, 10200 });
        m_inside = AddShape(m_course, { 11000, 4800 });
    }

    // Owns the four shapes below.
    CCourse m_course;
    // The shape pointers are borrowed from the course. A test that makes the course delete a shape
    // must not read that pointer afterwards.
    CTestShape* m_right { nullptr };
    CTestShape* m_left { nullptr };
    CTestShape* m_bottom { nullptr };
    CTestShape* m_inside { nullptr };
};

// The width grows by 3600, from 12000 to 15600. A shape beyond the right edge takes the whole
// shift (12600 + 3600), one beyond the left edge none. One below the ring moves in proportion to
// its x: 6000 of 12000 is half, so it moves 1800 to 7800.
TEST_F(RingTest, GrowingBy30FeetMovesTheRightMargin3600)
{
    EXPECT_IN_FRESH_PROCESS(
        m_course.SetRingSize({ 15600, 9600 });
        EXPECT_EQ(PositionOf(m_right), (CPoint { 16200, 4800 }));
        EXPECT_EQ(PositionOf(m_left), (CPoint { -600, 4800 }));
        // The middle of the bottom margin goes half the way.
        EXPECT_EQ(PositionOf(m_bottom), (CPoint { 7800, 10200 }));
        EXPECT_EQ(PositionOf(m_inside), (CPoint { 11000, 4800 })));
}

TEST_F(RingTest, ShapesOutsideTheOldRingMoveWithItsNearestEdges)
{
    // RestoreRingSize changes the size and leaves the shapes where they are. KeepShapesInRing then
    // needs the old size to tell which shapes lay outside and how far each edge went.
    m_course.RestoreRingSize(15600, 13200);
    const CRingSides sides = m_course.KeepShapesInRing({ 12000, 9600 }, false);
    // The result names the sides beyond which a shape lay. Left is among them although its shape
    // keeps its x; top is not, since nothing was placed there.
    EXPECT_EQ(sides, (CRingSides { .top = false, .bottom = true, .left = true, .right = true }));
    // The height grows by 3600 too, so the side shapes at 4800, half of 9600, go down by 1800 to
    // 6600.
    EXPECT_EQ(PositionOf(m_right), (CPoint { 16200, 6600 }));
    EXPECT_EQ(PositionOf(m_left), (CPoint { -600, 6600 }));
    EXPECT_EQ(PositionOf(m_bottom), (CPoint { 7800, 13800 }));
    EXPECT_EQ(PositionOf(m_inside), (CPoint { 11000, 4800 }));
}

// The left and bottom shapes also lie outside the old ring, but with the flag set they are neither
// moved nor counted in the returned sides. The bottom one would otherwise go to x = 7800.
TEST_F(RingTest, OnlyTheSelectedShapesMoveWhenAsked)
{
    m_right->SetSelected(true);
    m_course.RestoreRingSize(15600, 9600);
    const CRingSides sides = m_course.KeepShapesInRing({ 12000, 9600 }, true);
    EXPECT_EQ(sides, (CRingSides { .right = true }));
    EXPECT_EQ(PositionOf(m_right), (CPoint { 16200, 4800 }));
    EXPECT_EQ(PositionOf(m_bottom), (CPoint { 6000, 10200 }));
}

TEST_F(RingTest, ShrinkingDeletesWhatFallsOutsideTheDrawingArea)
{
    // Shapes are moved first and what then lies outside is deleted, which is why the right-margin
    // shape survives at 7800. The deleted one is m_inside, so that pointer is not read again. The
    // hint count is set to 0 beforehand so that the 1 at the end belongs to this call.
    EXPECT_IN_FRESH_PROCESS(
        GetHintCounts()[UiText::TipShapesWhoseCenter] = 0;
        // The right-margin shape moves 4800 left with the edge; the one inside the old ring
        // at 11000 now lies past the new right margin (7200 + 1200).
        m_course.SetRingSize({ 7200, 9600 });
        EXPECT_EQ(PositionOf(m_right), (CPoint { 7800, 4800 }));
        EXPECT_EQ(m_course.GetShapes().size(), 3u);
        EXPECT_EQ(GetHintCounts()[UiText::TipShapesWhoseCenter], 1));
}

// A size is taken or refused as a whole: { 0, 1000 } has a usable height, yet the height stays
// 2000. The inner block limits the expected reports to the two bad calls.
TEST(CourseSettingsTest, RingMustHaveASizeEachWay)
{
    CCourse course;
    course.RestoreRingSize(3000, 2000);
    {
        CExpectedCheck expected("CourseSettings");
        course.SetRingSize({ 0, 1000 });
        course.SetRingSize({ 1000, -1 });
        EXPECT_EQ(expected.GetCount(), 2);
    }
    EXPECT_EQ(course.GetWidth(), 3000);
    EXPECT_EQ(course.GetHeight(), 2000);
}

// Unlike a ring size, a negative margin is not refused: the check reports it once and the value is
// set as given.
TEST(CourseSettingsTest, NegativeLengthIsReportedAndSet)
{
    CCourse course;
    CExpectedCheck expected("CourseSettings");
    course.SetNonNegativeLength(CourseLength::TopMargin, -5);
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(course.GetMargins().top, -5);
}

// ---- The drawing area ----

TEST(CourseSettingsTest, DrawingBoundsGrowByTenAndTheFooter)
{
    CCourse course;
    course.RestoreRingSize(14400, 12000);
    // Clears the margins the new course came with, so that the bounds below are the ring and the
    // 10 on each side alone.
    course.SetMargins({});
    course.RestoreSpecList(1);
    EXPECT_EQ(course.GetDrawingBounds({ .grow10 = true }), (CRect { -10, -10, 14410, 12010 }));

    // Four different margins show which one moves which edge: left gives x0 = -360, top gives y0 =
    // -120, right gives 14400 + 480 and bottom gives 12000 + 240.
    course.SetMargins({ .top = 120, .bottom = 240, .left = 360, .right = 480 });
    const CRect plain { -360, -120, 14880, 12240 };
    EXPECT_EQ(course.GetDrawingBounds({}), plain);
    // Only the UKC list has a footer.
    EXPECT_EQ(course.GetDrawingBounds({ .withFooter = true }), plain);
    // List 5 is the UKC list. The footer needs both this list and its setting, and it moves only
    // the lower edge.
    course.RestoreSpecList(5);
    CCourseSettings settings = course.GetSettings();
    settings.showUKCFooter = true;
    course.SetSettings(settings);
    const CRect footed = course.GetDrawingBounds({ .withFooter = true });
    EXPECT_EQ(footed.x0, plain.x0);
    EXPECT_EQ(footed.y0, plain.y0);
    EXPECT_EQ(footed.x1, plain.x1);
    // Only a lower bound, so the footer's exact height can change without touching this test.
    EXPECT_GT(footed.y1, plain.y1 + 1000);
    settings.showUKCFooter = false;
    course.SetSettings(settings);
    EXPECT_EQ(course.GetDrawingBounds({ .withFooter = true }), plain);
}

TEST(CourseSettingsTest, HidingTheUKCFooterDeletesTheShapesOnIt)
{
    // With no margins the ring ends at y = 12000, so the shape at 12300 is on the footer and the
    // one at 6000 is in the ring. Hiding the footer takes the first out of the drawing area, and
    // it is deleted with one hint.
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.RestoreRingSize(14400, 12000);
        course.SetMargins({});
        course.RestoreSpecList(5);
        course.SetShowUKCFooter(true);
        AddShape(course, { 7200, 12300 });
        AddShape(course, { 7200, 6000 });
        GetHintCounts()[UiText::TipShapesWhoseCenter] = 0;
        course.SetShowUKCFooter(false);
        EXPECT_EQ(course.GetShapes().size(), 1u);
        EXPECT_EQ(GetHintCounts()[UiText::TipShapesWhoseCenter], 1));
}

// ---- View records ----

TEST(CourseSettingsTest, PlanViewLeavesBothFlagsOff)
{
    // The listener is added after both flags are on, so the two calls counted come from
    // ShowPlanView alone. The preferences must read 0, not kAbsent: the flags are stored as off,
    // not just changed on the course.
    EXPECT_IN_FRESH_PROCESS(
        CCourse course;
        course.Set3D(true);
        course.Set3DCamera(true);
        CRecordingListener listener;
        course.AddListener(&listener);
        course.ShowPlanView();
        EXPECT_FALSE(course.GetSettings().show3D);
        EXPECT_FALSE(course.GetSettings().camera3D);
        EXPECT_EQ(GetPrefInt(L"3D", kAbsent), 0);
        EXPECT_EQ(GetPrefInt(L"3DCamera", kAbsent), 0);
        EXPECT_EQ(std::ranges::count(listener.m_calls, CRecordingListener::CCall { 'T', 0 }), 2);
        course.RemoveListener(&listener));
}

// Addresses are compared, so the getters must return the course's own records and not equal
// copies. The camera flag alone makes the choice here; show3D is left as it was.
TEST(CourseSettingsTest, ViewRecordFollowsTheCameraFlag)
{
    CCourse course;
    CCourseSettings settings = course.GetSettings();
    settings.camera3D = false;
    course.SetSettings(settings);
    EXPECT_EQ(&course.GetViewSettings(), &course.GetMapView());
    EXPECT_EQ(&course.GetViewRecord(), &course.GetMapView());
    settings.camera3D = true;
    course.SetSettings(settings);
    EXPECT_EQ(&course.GetViewSettings(), &course.GetCamera3D());
    EXPECT_EQ(&course.GetViewRecord(), &course.GetCamera3D());
}

TEST(CourseSettingsTest, ViewSettingsReplaceTheCurrentRecordInAMotion)
{
    CCourse course;
    CCourseSettings settings = course.GetSettings();
    settings.camera3D = true;
    course.SetSettings(settings);
    // A copy by value, kept to show that replacing the 3D camera's record leaves the map view as
    // it was.
    const CViewCamera map = course.GetMapView();
    CViewCamera record;
    record.SetHeading(30);
    course.SetViewSettings(record);
    EXPECT_EQ(course.GetMotion(), Motion::ViewSettings);
    EXPECT_EQ(course.GetCamera3D().GetHeading(), 30);
    EXPECT_TRUE(course.GetMapView() == map);

    // A motion of another kind ends the one for the view settings. The size goes to the current
    // record, which is still the 3D camera's.
    course.SetViewportSize({ 800, 600 });
    EXPECT_EQ(course.GetMotion(), Motion::ViewportSize);
    EXPECT_EQ(course.GetCamera3D().GetViewportSize(), (CSize { 800, 600 }));
    // The view change before it became its own step.
    EXPECT_TRUE(course.CanUndo());
}

}
