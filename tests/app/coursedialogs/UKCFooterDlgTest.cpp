// The score-sheet footer dialog over a course, run as the user runs it.

#include "CourseDialogRun.h"
#include "CourseSamples.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "course/Course.h"
#include "coursedialogs/UKCFooterDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the footer dialog over a course that stores class 12 with the footer off and holds one
// selected shape. OK must change the class and the footer switch, store the class as a preference
// and clear the selection; Cancel must leave all of that alone. The list counts from 0 and the
// classes from 1, so class 12 is entry 11.
class UKCFooterDlgTest : public testing::Test {
protected:
    UKCFooterDlgTest()
    {
        m_course.RestoreSpecList(5);
        Store(12, false);
        PlaceShape(m_course, *FindShapeType(Kind::Table.typeId), { 3000, 3000 }, 0).SetSelected(true);
    }

    void Store(int32_t ukcClass, bool show)
    {
        // Changes a copy and sets it back, so the other settings keep their values.
        CCourseSettings settings = m_course.GetSettings();
        settings.ukcClass = ukcClass;
        settings.showUKCFooter = show;
        m_course.SetSettings(settings);
    }

    static void Tick(CCheckBox& box, bool checked)
    {
        box.SetChecked(checked);
        // Fired by hand after SetChecked, because the list is enabled or disabled in answer to
        // this event.
        box.m_changeEvent.Fire(&box);
    }

    CCourse m_course;
};

TEST_F(UKCFooterDlgTest, OpensOnTheStoredClassWithTheListEnabledOnlyWhileTheFooterShows)
{
    CUKCFooterDlg dialog(&m_course);
    EXPECT_EQ(dialog.GetClassList().GetSelection(), 11);
    EXPECT_EQ(dialog.GetClassList().GetItems().size(), 12u);
    EXPECT_FALSE(dialog.GetShowBox().IsChecked());
    EXPECT_FALSE(dialog.GetClassList().IsEnabled());
    Tick(dialog.GetShowBox(), true);
    EXPECT_TRUE(dialog.GetClassList().IsEnabled());
    Tick(dialog.GetShowBox(), false);
    EXPECT_FALSE(dialog.GetClassList().IsEnabled());
}

TEST_F(UKCFooterDlgTest, OkSetsAndStoresBothInOneUndoStepAndDeselects)
{
    EXPECT_TRUE(RunCourseDialog(new CUKCFooterDlg(&m_course), true, [](CUKCFooterDlg& dialog) {
        Tick(dialog.GetShowBox(), true);
        dialog.SetClass(4);
    }));
    EXPECT_EQ(m_course.GetSettings().ukcClass, 4);
    EXPECT_TRUE(m_course.GetSettings().showUKCFooter);
    // The class goes to the preferences as well as to the course; the fallback 0 is not a class of
    // the list.
    EXPECT_EQ(GetPrefInt(L"UKCClass", 0), 4);
    EXPECT_FALSE(m_course.HasSelection());
    ASSERT_TRUE(m_course.CanUndo());
    EXPECT_EQ(m_course.GetUndoLabel(), L"UKC Score Sheet");
}

TEST_F(UKCFooterDlgTest, CancelChangesNothing)
{
    EXPECT_FALSE(RunCourseDialog(new CUKCFooterDlg(&m_course), false, [](CUKCFooterDlg& dialog) {
        Tick(dialog.GetShowBox(), true);
        dialog.SetClass(2);
    }));
    EXPECT_EQ(m_course.GetSettings().ukcClass, 12);
    EXPECT_FALSE(m_course.GetSettings().showUKCFooter);
    // The shape selected by the fixture is still selected, so the deselection belongs to OK and
    // not to opening the dialog.
    EXPECT_TRUE(m_course.HasSelection());
    EXPECT_FALSE(m_course.CanUndo());
}

TEST_F(UKCFooterDlgTest, OnlyClassesOfTheListAreChosen)
{
    CUKCFooterDlg dialog(&m_course);
    // 0 and 13 lie just outside the classes 1 to 12. Each fails a check and leaves the selection
    // where it was, at entry 11.
    for (int32_t wrong : { 0, 13 }) {
        CExpectedCheck expected("UKCFooterDlg");
        dialog.SetClass(wrong);
    }
    EXPECT_EQ(dialog.GetClassList().GetSelection(), 11);
    dialog.SetClass(1);
    EXPECT_EQ(dialog.GetClassList().GetSelection(), 0);
}

// A course file may hold any class: the dialog opens on the first without a failed check.
TEST_F(UKCFooterDlgTest, AStoredClassOutsideTheListOpensOnTheFirst)
{
    // Replaces the fixture's class 12 before the dialog is built, since the constructor picks the
    // entry.
    Store(40, true);
    CUKCFooterDlg dialog(&m_course);
    EXPECT_EQ(dialog.GetClassList().GetSelection(), 0);
}

}
