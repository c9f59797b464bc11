// The coordinates and grid dialog as the user sees it, in a course in feet and in a metric
// course with coordinate points, written to the test output folder for a look.

#include "../../dialogs/qt/DialogScreenshotTest.h"

#include "course/Course.h"
#include "coursedialogs/BaselineDlg.h"
#include "measure/AppTexts.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class BaselineDlgScreenshotTest : public DialogScreenshotTest {};

void SetMetric(CCourse& course, bool metric)
{
    CCourseSettings settings = course.GetSettings();
    settings.metric = metric;
    course.SetSettings(settings);
}

TEST_F(BaselineDlgScreenshotTest, ACourseInFeetShowsTheBoxAndTheUnits)
{
    CCourse course;
    SetMetric(course, false);
    Shoot(*new CBaselineDlg(&course), QStringLiteral("dialog-coordinates-and-grid"));
    for (CStringTable::Id label : { UiText::GridMeasure, UiText::GridObstacleCoordinates, UiText::GridXUnits, UiText::GridYUnits, UiText::GridMapBackground, UiText::GridShow, UiText::GridGridSpacing })
        EXPECT_TRUE(ShowsLabel(GetString(label))) << label;
}

TEST_F(BaselineDlgScreenshotTest, AMetricCourseWithCoordinatePointsShowsTheListAndNoUnits)
{
    CCourse course;
    SetMetric(course, true);
    course.AddCoordinatePoint({ 1200, 2400 });
    Shoot(*new CBaselineDlg(&course), QStringLiteral("dialog-coordinates-and-grid-metric"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::GridMeasure)));
    EXPECT_FALSE(ShowsLabel(GetString(UiText::GridXUnits)));
    EXPECT_FALSE(ShowsLabel(GetString(UiText::GridYUnits)));
}

}
