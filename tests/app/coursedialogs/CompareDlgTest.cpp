// The course comparison dialog over real courses, run as the user runs it.

#include "CourseDialogRun.h"
#include "CourseSamples.h"
#include "Preferences.h"
#include "course/Course.h"
#include "coursedialogs/CompareDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The fixture holds the user's course and two others, and the dialog loads shapes of a chosen one
// into the user's course as comparison shapes. Tests either build a dialog and look at its
// controls, or pass it to RunCourseDialog with a callback that works the controls before OK or
// Cancel. The results are read back from three places: the comparison shapes, the undo state and
// the two stored preferences behind the number and line boxes. Those preferences outlive a dialog,
// so the fixture resets them before each test.
constexpr uint32_t kTable = 300;
constexpr uint32_t kTunnel = 340;

using Categories = std::set<ShapeCategory>;

class CompareDlgTest : public testing::Test {
protected:
    CompareDlgTest()
    {
        SetPrefInt(L"DiffObsNums", 0);
        SetPrefInt(L"DiffLines", 0);
        m_course.SetTitleAndPath(L"Mine", L"");
        m_first.SetTitleAndPath(L"Standard", L"");
        m_second.SetTitleAndPath(L"Jumpers", L"");
        // The user's own shape is of another kind than those of the other courses, and it must
        // never turn up among the comparison shapes.
        PlaceShape(m_course, *FindShapeType(kTable), { 2000, 2000 }, 0);
        // An obstacle, a number and a line of every course compared with.
        for (CCourse* other : { &m_first, &m_second }) {
            PlaceShape(*other, *FindShapeType(kTunnel), { 3000, 3000 }, 20);
            PlaceKindOf(*other, ShapeCategory::ObstacleNumber, { 5000, 5000 });
            PlaceKindOf(*other, ShapeCategory::Line, { 7000, 3000 });
        }
        // An extra tunnel gives the second course four shapes against three in the first, so a
        // count tells which one was loaded.
        PlaceShape(m_second, *FindShapeType(kTunnel), { 9000, 3000 }, 0);
    }

    static void PlaceKindOf(CCourse& course, ShapeCategory category, CPoint position)
    {
        for (const CShapeType* type : BuiltKinds()) {
            // The category is asked of a placed shape, so each kind is first tried in a throwaway
            // course and the real one receives only the first kind that fits.
            CCourse probe;
            if (PlaceShape(probe, *type, position, 0).GetCategory() == category) {
                GiveData(PlaceShape(course, *type, position, 0), position);
                return;
            }
        }
        ADD_FAILURE() << "no kind of that category";
    }

    Categories ComparedCategories() const
    {
        // A set drops duplicates: two tunnels give one Obstacle. It shows which categories came
        // over, not how many shapes did.
        Categories categories;
        for (const CShape* shape : m_course.GetComparisonShapes())
            categories.insert(shape->GetCategory());
        return categories;
    }

    // The user's click on a radio.
    static void Choose(CRadioButton& radio)
    {
        radio.Select();
        // The event is fired by hand so that the dialog reacts as it does to a click, for example
        // by enabling the course list.
        radio.m_changeEvent.Fire(&radio);
    }

    bool Run(bool accept, const std::function<void(CCompareDlg&)>& look)
    {
        // The user's course is passed in the middle on purpose. The dialog leaves it out, so list
        // entry 0 is m_first and entry 1 is m_second.
        return RunCourseDialog(new CCompareDlg(&m_course, { &m_first, &m_course, &m_second }), accept, look);
    }

    CCourse m_course;
    CCourse m_first;
    CCourse m_second;
};

TEST_F(CompareDlgTest, ACourseAloneOffersOnlyNoComparisonAndOkIsOneUndoStep)
{
    auto* dialog = new CCompareDlg(&m_course, { &m_course });
    EXPECT_FALSE(dialog->ShowsKeepChoice());
    EXPECT_FALSE(dialog->ShowsOtherChoice());
    EXPECT_TRUE(dialog->GetNoneRadio().IsSelected());
    EXPECT_TRUE(RunCourseDialog(dialog, true));
    EXPECT_TRUE(m_course.GetComparisonShapes().empty());
    // Accepting with no comparison still records a step, even though there was nothing to remove.
    // The label is only worth comparing if a step exists, hence the ASSERT.
    ASSERT_TRUE(m_course.CanUndo());
    EXPECT_EQ(m_course.GetUndoLabel(), L"Compare Courses");
}

TEST_F(CompareDlgTest, TheCourseItselfIsNeverListed)
{
    CCompareDlg dialog(&m_course, { &m_first, &m_course, &m_second });
    EXPECT_EQ(dialog.GetOtherCourses(), (std::vector<const CCourse*> { &m_first, &m_second }));
    EXPECT_EQ(dialog.GetCourseList().GetItems(), (std::vector<std::wstring> { L"Standard", L"Jumpers" }));
    EXPECT_TRUE(dialog.ShowsOtherChoice());
    // The choice of another course is offered but not yet taken, so the list starts disabled.
    EXPECT_FALSE(dialog.GetCourseList().IsEnabled());
}

TEST_F(CompareDlgTest, TheListIsEnabledOnlyWhileTheOtherCourseIsChosen)
{
    CCompareDlg dialog(&m_course, { &m_first });
    Choose(dialog.GetOtherRadio());
    EXPECT_TRUE(dialog.GetCourseList().IsEnabled());
    EXPECT_FALSE(dialog.GetNoneRadio().IsSelected());
    Choose(dialog.GetNoneRadio());
    EXPECT_FALSE(dialog.GetCourseList().IsEnabled());
    EXPECT_FALSE(dialog.GetOtherRadio().IsSelected());
}

TEST_F(CompareDlgTest, TheChosenCourseIsLoadedWithWhatTheBoxesAskAndTheBoxesAreStored)
{
    struct CCase {
        bool numbers;
        bool lines;
        Categories expected;
    };
    const CCase cases[] = {
        { false, false, { ShapeCategory::Obstacle } },
        { true, false, { ShapeCategory::Obstacle, ShapeCategory::ObstacleNumber } },
        { true, true, { ShapeCategory::Obstacle, ShapeCategory::ObstacleNumber, ShapeCategory::Line } },
    };
    // The rows run on one course, so each load must replace the one before. They bring 2, 3 and 4
    // shapes; the count after the loop must be the 4 of m_second, where piling up would give 9.
    for (const CCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.numbers << row.lines);
        EXPECT_TRUE(Run(true, [&row](CCompareDlg& dialog) {
            Choose(dialog.GetOtherRadio());
            dialog.GetCourseList().SetSelection(1);
            dialog.GetNumbersBox().SetChecked(row.numbers);
            dialog.GetLinesBox().SetChecked(row.lines);
        }));
        EXPECT_EQ(ComparedCategories(), row.expected);
        // The fallback of -1 keeps a missing preference from passing as a stored 0.
        EXPECT_EQ(GetPrefInt(L"DiffObsNums", -1), row.numbers ? 1 : 0);
        EXPECT_EQ(GetPrefInt(L"DiffLines", -1), row.lines ? 1 : 0);
    }
    // The second entry is the second other course, the one with two tunnels.
    EXPECT_EQ(m_course.GetComparisonShapes().size(), m_second.GetShapes().size());
}

TEST_F(CompareDlgTest, KeepingTheComparisonDropsWhatTheBoxesNoLongerAsk)
{
    m_course.LoadComparisonCourse(m_first, true, true);
    // The preferences are set to match what was loaded, because the boxes open from them; the box
    // for lines must be ticked before the test can untick it.
    SetPrefInt(L"DiffObsNums", 1);
    SetPrefInt(L"DiffLines", 1);
    EXPECT_TRUE(Run(true, [](CCompareDlg& dialog) {
        EXPECT_TRUE(dialog.ShowsKeepChoice());
        EXPECT_TRUE(dialog.GetKeepRadio().IsSelected());
        EXPECT_FALSE(dialog.GetNoneRadio().IsSelected());
        EXPECT_TRUE(dialog.GetLinesBox().IsChecked());
        dialog.GetLinesBox().SetChecked(false);
    }));
    // The comparison loses its line but keeps its tunnel and number, without the other course
    // being chosen again.
    EXPECT_EQ(ComparedCategories(), (Categories { ShapeCategory::Obstacle, ShapeCategory::ObstacleNumber }));
}

TEST_F(CompareDlgTest, NoComparisonRemovesEveryComparisonShapeAndStillStoresTheBoxes)
{
    m_course.LoadComparisonCourse(m_first, true, true);
    EXPECT_TRUE(Run(true, [](CCompareDlg& dialog) {
        Choose(dialog.GetNoneRadio());
        dialog.GetNumbersBox().SetChecked(true);
        dialog.GetLinesBox().SetChecked(true);
    }));
    EXPECT_TRUE(m_course.GetComparisonShapes().empty());
    // Here the fallback is 0, so a preference that was never stored fails the check.
    EXPECT_EQ(GetPrefInt(L"DiffObsNums", 0), 1);
    EXPECT_EQ(GetPrefInt(L"DiffLines", 0), 1);
}

TEST_F(CompareDlgTest, CancelChangesNeitherTheCourseNorTheBoxes)
{
    m_course.LoadComparisonCourse(m_first, false, false);
    EXPECT_FALSE(Run(false, [](CCompareDlg& dialog) {
        Choose(dialog.GetNoneRadio());
        dialog.GetLinesBox().SetChecked(true);
    }));
    EXPECT_EQ(ComparedCategories(), (Categories { ShapeCategory::Obstacle }));
    EXPECT_EQ(GetPrefInt(L"DiffLines", 0), 0);
    // Neither the fixture nor the direct load above leaves an undo step, so a step found here
    // could only come from the cancelled dialog.
    EXPECT_FALSE(m_course.CanUndo());
}

}
