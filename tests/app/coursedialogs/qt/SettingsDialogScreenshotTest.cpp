// Each settings dialog, and the camera dialog, as the user sees it, shown modally and written
// to the test output folder for a look; each checked for the labels and boxes it shows.

#include "../../dialogs/qt/DialogScreenshotTest.h"

#include "Preferences.h"
#include "course/Course.h"
#include "coursedialogs/CameraDlg.h"
#include "coursedialogs/CourseMarginsDlg.h"
#include "coursedialogs/HouseModeDlg.h"
#include "coursedialogs/JumpSettingsDlg.h"
#include "coursedialogs/PreferencesDlg.h"
#include "coursedialogs/ResizeCourseDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "coursedialogs/TroubleshootDlg.h"
#include "measure/AppTexts.h"
#include "measure/DisplayPreferences.h"
#include "measure/HouseMode.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts a course or a preference into a known state, shoots the dialog built on it, and then
// compares the title, labels or button states recorded by the shot with that state. Preferences
// outlive a test, so the tests that change one read the old value first and write it back right
// after the shot. The button lookups give a pointer that is null when nothing with that label was
// shown, hence the ASSERT before a button is read.
class SettingsDialogScreenshotTest : public DialogScreenshotTest {};

TEST_F(SettingsDialogScreenshotTest, CourseSize)
{
    CCourse course;
    const QImage shot = Shoot(*new CResizeCourseDlg(&course), QStringLiteral("dialog-course-size"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::CourseSizeWidth)));
    EXPECT_GT(shot.width(), shot.height());
}

TEST_F(SettingsDialogScreenshotTest, CourseMargins)
{
    CCourse course;
    course.SetMargins({ 120, 240, 360, 480 });
    const QImage shot = Shoot(*new CCourseMarginsDlg(&course), QStringLiteral("dialog-course-margins"));
    // Streaming the id names the missing label when a check in the loop fails.
    for (CStringTable::Id label : { UiText::MarginsTop, UiText::MarginsBottom, UiText::MarginsLeft, UiText::MarginsRight })
        EXPECT_TRUE(ShowsLabel(GetString(label))) << label;
}

TEST_F(SettingsDialogScreenshotTest, JumpSettings)
{
    CCourse course;
    Shoot(*new CJumpSettingsDlg(&course), QStringLiteral("dialog-jump-settings"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::JumpSettingsJumpHeight)));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::JumpSettingsLongJumpPlanks)));
}

TEST_F(SettingsDialogScreenshotTest, Camera)
{
    CCourse course;
    // Switched on before the dialog is made, as the labels checked below are those of a course
    // with its 3D camera on.
    course.Set3DCamera(true);
    Shoot(*new CCameraDlg(&course), QStringLiteral("dialog-camera"));
    for (CStringTable::Id label : { UiText::CameraCamera2, UiText::CameraPosition, UiText::CameraX, UiText::CameraY, UiText::CameraEyeHeight, UiText::CameraDirection, UiText::CameraPitchDegrees, UiText::CameraHeadingDegrees })
        EXPECT_TRUE(ShowsLabel(GetString(label))) << label;
}

// Its three boxes, each ticked as its preference is.
TEST_F(SettingsDialogScreenshotTest, Preferences)
{
    CCourse course;
    const bool lightGrid = GetPrefInt(L"PrefShowLightColorGrid", 0) != 0;
    // Forced on so that the tick expected below does not depend on what the machine had stored.
    SetPrefInt(L"PrefShowLightColorGrid", 1);
    Shoot(*new CPreferencesDlg(&course), QStringLiteral("dialog-preferences"));
    // Written back before the checks, because a failed ASSERT returns from the test at once and
    // would leave the preference changed. A preference that was missing is read as 0 and so ends
    // up stored as 0.
    SetPrefInt(L"PrefShowLightColorGrid", lightGrid ? 1 : 0);
    EXPECT_EQ(m_title, GetString(UiText::PrefsPreferences));
    // Pairs the string id of a box with the tick it must have. The middle one is true because of
    // the preference forced to 1 above; the other two follow whatever is currently set.
    for (const auto& [label, ticked] :
         { std::pair { 2429, ShowTunnelLength() }, std::pair { 2430, true }, std::pair { 2431, IsIncludeStartFinInPath() } }) {
        const CShownButton* box = ShownButton(GetString(label));
        ASSERT_NE(box, nullptr) << label;
        EXPECT_EQ(box->checked, ticked) << label;
    }
}

TEST_F(SettingsDialogScreenshotTest, Troubleshooting)
{
    const int simpleScene = GetPrefInt(L"FmtTextSimpleScene", 1);
    // The box works the other way round from its preference: 0 here must show "Avoid GDI for text"
    // ticked.
    SetPrefInt(L"FmtTextSimpleScene", 0);
    Shoot(*new CTroubleshootDlg, QStringLiteral("dialog-troubleshooting"));
    SetPrefInt(L"FmtTextSimpleScene", simpleScene);
    EXPECT_EQ(m_title, L"Troubleshooting");
    const CShownButton* avoidGdi = ShownButton(L"Avoid GDI for text");
    ASSERT_NE(avoidGdi, nullptr);
    EXPECT_TRUE(avoidGdi->checked);
    EXPECT_NE(ShownButton(L"Create Crash Log"), nullptr);
}

TEST_F(SettingsDialogScreenshotTest, HouseMode)
{
    Shoot(*new CHouseModeDlg, QStringLiteral("dialog-house-mode"));
    EXPECT_EQ(m_title, L"Quillfen features");
    const CShownButton* box = ShownButton(L"Quillfen mode");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checked, IsHouseMode());
}

TEST_F(SettingsDialogScreenshotTest, PropertiesOfAKindWithoutFieldsOfItsOwn)
{
    CCourse course;
    const CShapeType* table = FindShapeType(Kind::Table.typeId);
    ASSERT_NE(table, nullptr);
    // The dialog comes from the kind and not from a placed shape, so it opens as a template's.
    const std::unique_ptr<CShapeDialog> dialog = table->CreatePropertiesDialog(&course, UiText::Trevalle);
    Shoot(*dialog, QStringLiteral("dialog-shape-properties"));
    // Only the colours: for a template, the kind's remembered ones.
    const CShownButton* colours = ShownButton(GetString(UiText::PropertyColors));
    ASSERT_NE(colours, nullptr);
    EXPECT_TRUE(colours->enabled);
}

}
