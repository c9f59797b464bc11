// Each settings dialog, and the camera dialog, as the user sees it, shown modally and written
// to the test output folder for a look.

#include "DialogScreenshotTest.h"

#include "course/Course.h"
#include "dialogs/CameraDlg.h"
#include "dialogs/CourseMarginsDlg.h"
#include "dialogs/HouseModeDlg.h"
#include "dialogs/JumpSettingsDlg.h"
#include "dialogs/PreferencesDlg.h"
#include "dialogs/ResizeCourseDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/TroubleshootDlg.h"
#include "shapes/ShapeType.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test builds one dialog, most of them over a fresh local course, and hands it to Shoot.
// ShowsLabel receives neither the dialog nor the image, so it is asked only after Shoot has run.
// Expected labels are looked up by string id, not spelled out here.
class SettingsDialogScreenshotTest : public DialogScreenshotTest {};

TEST_F(SettingsDialogScreenshotTest, CourseSize)
{
    CCourse course;
    const QImage shot = Shoot(*new CResizeCourseDlg(&course), QStringLiteral("dialog-course-size"));
    EXPECT_TRUE(ShowsLabel(GetString(2336)));
    // The comparison is strict, so a square picture fails as well.
    EXPECT_GT(shot.width(), shot.height());
}

TEST_F(SettingsDialogScreenshotTest, CourseMargins)
{
    CCourse course;
    // Four different margins, so that two swapped fields would show in the picture; the checks
    // below cover the labels, not these values.
    course.SetMargins({ 120, 240, 360, 480 });
    const QImage shot = Shoot(*new CCourseMarginsDlg(&course), QStringLiteral("dialog-course-margins"));
    for (CStringTable::Id label : { 2276, 2277, 2278, 2279 })
        EXPECT_TRUE(ShowsLabel(GetString(label))) << label;
}

TEST_F(SettingsDialogScreenshotTest, JumpSettings)
{
    CCourse course;
    Shoot(*new CJumpSettingsDlg(&course), QStringLiteral("dialog-jump-settings"));
    EXPECT_TRUE(ShowsLabel(GetString(2421)));
    EXPECT_TRUE(ShowsLabel(GetString(2423)));
}

TEST_F(SettingsDialogScreenshotTest, Camera)
{
    CCourse course;
    // Set before the dialog is constructed, so its constructor already sees the flag.
    course.Set3DCamera(true);
    Shoot(*new CCameraDlg(&course), QStringLiteral("dialog-camera"));
    for (CStringTable::Id label : { 2281, 2282, 2283, 2284, 2285, 2286, 2287, 2288 })
        EXPECT_TRUE(ShowsLabel(GetString(label))) << label;
}

TEST_F(SettingsDialogScreenshotTest, Preferences)
{
    CCourse course;
    Shoot(*new CPreferencesDlg(&course), QStringLiteral("dialog-preferences"));
}

TEST_F(SettingsDialogScreenshotTest, Troubleshooting)
{
    Shoot(*new CTroubleshootDlg, QStringLiteral("dialog-troubleshooting"));
}

TEST_F(SettingsDialogScreenshotTest, HouseMode)
{
    Shoot(*new CHouseModeDlg, QStringLiteral("dialog-house-mode"));
}

TEST_F(SettingsDialogScreenshotTest, PropertiesOfAKindWithoutFieldsOfItsOwn)
{
    CCourse course;
    const CShapeType* table = FindShapeType(300);
    // Ends the test here on a failed lookup, before the next line calls through the pointer.
    ASSERT_NE(table, nullptr);
    // Declared after the course and so destroyed before it, which keeps the course alive for the
    // dialog's whole life.
    const std::unique_ptr<CShapePropertiesDlg> dialog = table->CreatePropertiesDialog(&course, 2000);
    Shoot(*dialog, QStringLiteral("dialog-shape-properties"));
}

}
