// The comparison, select-by-kind, score-sheet footer and class dialogs as the user sees them,
// shown modally and written to the test output folder for a look.

#include "../../dialogs/qt/DialogScreenshotTest.h"

#include "CourseSamples.h"
#include "course/Course.h"
#include "coursedialogs/CompareDlg.h"
#include "coursedialogs/SelectDlg.h"
#include "coursedialogs/UKCClassDlg.h"
#include "coursedialogs/UKCFooterDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a course in the state a dialog needs, hands a newly made dialog to Shoot, which shows it
// and writes the picture under the given name, and then checks what was shown. The course is
// filled before the dialog is constructed from it, and ShowsLabel is asked only after Shoot has
// returned. Select-by-kind is judged by the proportions of its picture instead of a label, and the
// class dialog needs no course.
class CompareSelectFooterDialogScreenshotTest : public DialogScreenshotTest {};

TEST_F(CompareSelectFooterDialogScreenshotTest, Compare)
{
    CCourse course;
    CCourse other;
    other.SetTitleAndPath(L"Jumpers", L"");
    // The tunnel gives the other course an obstacle that the empty one lacks.
    PlaceShape(other, *FindShapeType(Kind::Tunnel.typeId), { 3000, 3000 }, 0);
    course.LoadComparisonCourse(other, false, false);
    Shoot(*new CCompareDlg(&course, { &course, &other }), QStringLiteral("dialog-compare"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::CompareCompareCourse)));
}

TEST_F(CompareSelectFooterDialogScreenshotTest, SelectByKind)
{
    CCourse course;
    // Three jumps of one kind, and then a single tunnel, give the tree two kinds to group under
    // its root.
    for (const float x : { 1000.0f, 2500.0f, 4000.0f })
        PlaceShape(course, *FindShapeType(Kind::SingleBarJump.typeId), { x, 3000 }, 0);
    PlaceShape(course, *FindShapeType(Kind::Tunnel.typeId), { 6000, 3000 }, 0);
    const QImage shot = Shoot(*new CSelectDlg(&course), QStringLiteral("dialog-select-by-kind"));
    // The root over two kinds, one under another.
    EXPECT_GT(shot.height(), shot.width() / 3);
}

TEST_F(CompareSelectFooterDialogScreenshotTest, ScoreSheetFooter)
{
    CCourse course;
    course.RestoreSpecList(5);
    Shoot(*new CUKCFooterDlg(&course), QStringLiteral("dialog-score-sheet-footer"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::ScoreSheetClass)));
}

TEST_F(CompareSelectFooterDialogScreenshotTest, ScoreSheetClass)
{
    Shoot(*new CUKCClassDlg, QStringLiteral("dialog-score-sheet-class"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::ScoreSheetClass)));
}

}
