// The handler path dialog, fed by real paths of a course and run as the user runs it.

#include "ExpectedCheck.h"
#include "Preferences.h"
#include "PropertiesDialogRun.h"
#include "course/Course.h"
#include "dialogs/HumanPathDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/HumanPath.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The three fields in the order the tests write them: { 2, true, 3 } is pen 2, length shown, units
// 3. The same type sets up a path and states what is expected of it.
struct CPathValues {
    int32_t pen { 1 };
    bool showLength { false };
    int32_t units { 4 };
};

class HumanPathDlgTest : public testing::Test {
protected:
    // A course in US units, whatever the machine's region.
    HumanPathDlgTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        // GetSettings is copied into a local, so the change reaches the course only through
        // SetSettings.
        m_course.SetSettings(settings);
    }

    CHumanPath& AddPath(const CPathValues& values, bool selected = true)
    {
        CTransform placement;
        placement.SetTranslation2D({ 1000, 1000 + 600 * static_cast<float>(m_course.GetShapes().size()) });
        // The release gives up ownership so that the course can receive the path below. The points
        // and values are set before that, and the path is rebuilt once it is in the course.
        auto* path = dynamic_cast<CHumanPath*>(
            CreateShapeAt(*FindShapeType(CHumanPath::kTypeId), &m_course, placement, nullptr).release());
        EXPECT_NE(path, nullptr);
        path->AppendPoint({ 0, 0 });
        path->AppendPoint({ 2400, 0 });
        path->SetPen(values.pen);
        path->SetShowLength(values.showLength);
        path->SetUnits(values.units);
        path->SetSelected(selected);
        m_course.InsertIntoShapeSet(path);
        path->Rebuild();
        return *path;
    }

    static CPathValues ValuesOf(const CHumanPath& path) { return { path.GetPen(), path.GetShowLength(), path.GetUnits() }; }

    static void Tick(CCheckBox& box, bool checked)
    {
        // The mixed state is cleared first and the event fired last, so that a handler finds a
        // definite tick or none.
        box.SetMixed(false);
        box.SetChecked(checked);
        box.m_changeEvent.Fire(&box);
    }

    CCourse m_course;
};

void ExpectValues(const CHumanPath& path, const CPathValues& expected)
{
    EXPECT_EQ(path.GetPen(), expected.pen);
    EXPECT_EQ(path.GetShowLength(), expected.showLength);
    EXPECT_EQ(path.GetUnits(), expected.units);
}

TEST_F(HumanPathDlgTest, OnePathShowsItsValuesAndTakesTheChosenOnesWhichAreRemembered)
{
    CHumanPath& path = AddPath({ 1, false, 4 });
    bool dashed = true;
    bool unitsEnabled = true;
    EXPECT_TRUE(EditSelectedShapes<CHumanPathDlg>(m_course, true, [&](CHumanPathDlg& dialog) {
        dashed = dialog.GetPenButton(2).IsSelected();
        EXPECT_TRUE(dialog.GetPenButton(1).IsSelected());
        EXPECT_FALSE(dialog.GetShowLengthBox().IsChecked());
        unitsEnabled = dialog.GetUnitChooser().GetPopup().IsEnabled();
        EXPECT_EQ(dialog.GetUnitChooser().GetUnits(), 4);
        // No event is fired for the pen, and OK still picks it up. The length box needs Tick,
        // because its change event is what enables the units.
        dialog.GetPenButton(2).Select();
        Tick(dialog.GetShowLengthBox(), true);
        EXPECT_TRUE(dialog.GetUnitChooser().GetPopup().IsEnabled());
        // Units are chosen after the tick, as a user could not open the disabled popup before it.
        dialog.GetUnitChooser().SetUnits(3);
    }));
    EXPECT_FALSE(dashed);
    EXPECT_FALSE(unitsEnabled);
    ExpectValues(path, { 2, true, 3 });
    EXPECT_EQ(GetPrefInt(L"140PenType", -1), 2);
    EXPECT_EQ(GetPrefInt(L"140ShowLength", -1), 1);
    EXPECT_EQ(GetPrefInt(L"140UsUnits", -1), 3);
}

TEST_F(HumanPathDlgTest, PathsThatDifferShowMixedFieldsAndOkKeepsEachAndRemembersNothing)
{
    CHumanPath& first = AddPath({ 1, false, 4 });
    CHumanPath& second = AddPath({ 2, true, 5 });
    // The third path equals the first, so a field must stay mixed once two paths have differed,
    // even if a later one agrees with the first again.
    CHumanPath& third = AddPath({ 1, false, 4 });
    bool anyPen = true;
    bool mixedBox = false;
    int32_t units = -1;
    bool unitsEnabled = false;
    EXPECT_TRUE(EditSelectedShapes<CHumanPathDlg>(m_course, true, [&](CHumanPathDlg& dialog) {
        anyPen = dialog.GetPenButton(1).IsSelected() || dialog.GetPenButton(2).IsSelected();
        mixedBox = dialog.GetShowLengthBox().IsMixed();
        units = dialog.GetUnitChooser().GetUnits();
        unitsEnabled = dialog.GetUnitChooser().GetPopup().IsEnabled();
    }));
    EXPECT_FALSE(anyPen);
    EXPECT_TRUE(mixedBox);
    // Units of 0 mean that the paths have no common unit. The popup is enabled all the same, since
    // the length box is mixed and not plainly unticked.
    EXPECT_EQ(units, 0);
    EXPECT_TRUE(unitsEnabled);
    ExpectValues(first, { 1, false, 4 });
    ExpectValues(second, { 2, true, 5 });
    ExpectValues(third, { 1, false, 4 });
    EXPECT_EQ(GetPrefInt(L"140PenType", -1), -1);
    EXPECT_EQ(GetPrefInt(L"140ShowLength", -1), -1);
    EXPECT_EQ(GetPrefInt(L"140UsUnits", -1), -1);
}

TEST_F(HumanPathDlgTest, APenPickedForSeveralPathsGoesToEachAndLeavesTheOtherFields)
{
    CHumanPath& first = AddPath({ 1, false, 4 });
    CHumanPath& second = AddPath({ 2, true, 5 });
    EXPECT_TRUE(EditSelectedShapes<CHumanPathDlg>(m_course, true, [](CHumanPathDlg& dialog) {
        dialog.GetPenButton(2).Select();
    }));
    ExpectValues(first, { 2, false, 4 });
    ExpectValues(second, { 2, true, 5 });
    // The picked pen is now common to both paths and so is remembered, although they still differ
    // in length and units.
    EXPECT_EQ(GetPrefInt(L"140PenType", -1), 2);
}

TEST_F(HumanPathDlgTest, AMetricCourseOffersNoUnitsAndRemembersNone)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    // The length is shown on this path, which in a US course would enable the units. Their absence
    // is thus due to the metric setting alone.
    AddPath({ 1, true, 4 });
    bool chooserShown = true;
    EXPECT_TRUE(EditSelectedShapes<CHumanPathDlg>(m_course, true, [&](CHumanPathDlg& dialog) {
        EXPECT_FALSE(dialog.OffersUnits());
        chooserShown = dialog.GetUnitChooser().IsCreated();
    }));
    EXPECT_FALSE(chooserShown);
    EXPECT_EQ(GetPrefInt(L"140UsUnits", -1), -1);
    EXPECT_EQ(GetPrefInt(L"140PenType", -1), 1);
}

TEST_F(HumanPathDlgTest, ANewPathTakesTheRememberedValues)
{
    SetPrefInt(L"140PenType", 2);
    SetPrefInt(L"140ShowLength", 1);
    SetPrefInt(L"140UsUnits", 3);
    CCourseSettings settings = m_course.GetSettings();
    settings.showPaths = false;
    m_course.SetSettings(settings);
    // Building the dialog is enough to switch hidden paths back on and to load the remembered
    // values; it is never run here. CreateShapeAt then takes the values from it.
    CHumanPathDlg dialog(&m_course);
    EXPECT_TRUE(m_course.GetSettings().showPaths);
    EXPECT_EQ(dialog.GetHelpKey(), L"HumanPath");
    CTransform placement;
    const std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(CHumanPath::kTypeId), &m_course, placement, &dialog);
    ExpectValues(dynamic_cast<const CHumanPath&>(*shape), { 2, true, 3 });
}

// Old text gives a solid pen, which the dialog has no button for.
TEST_F(HumanPathDlgTest, ASolidPenIsReportedAndShownAsTheFirstPen)
{
    CHumanPath& path = AddPath({ 0, false, 4 });
    // Set up before the dialog opens, since the check fails while the dialog takes in pen 0.
    CExpectedCheck expected("HumanPathDlg");
    bool dotted = false;
    EXPECT_TRUE(EditSelectedShapes<CHumanPathDlg>(m_course, true, [&](CHumanPathDlg& dialog) {
        dotted = dialog.GetPenButton(1).IsSelected();
    }));
    EXPECT_TRUE(dotted);
    // OK stores the pen that was shown, so the path changes from 0 to 1 although the user picked
    // nothing.
    EXPECT_EQ(path.GetPen(), 1);
    EXPECT_EQ(expected.GetCount(), 1);
}

}
