// The course-wide settings dialogs, run modally as the user runs them and answered through
// their buttons.

#include "DialogAnswer.h"
#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "TestShape.h"
#include "course/Course.h"
#include "dialogs/CourseExtent.h"
#include "coursedialogs/CourseMarginsDlg.h"
#include "coursedialogs/HouseModeDlg.h"
#include "coursedialogs/JumpSettingsDlg.h"
#include "coursedialogs/PreferencesDlg.h"
#include "coursedialogs/ResizeCourseDlg.h"
#include "coursedialogs/TroubleshootDlg.h"
#include "measure/AppTexts.h"
#include "measure/DisplayPreferences.h"
#include "measure/HouseMode.h"
#include "measure/Length.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Types texts into the settings dialogs, answers them and then checks the course, its undo label,
// the stored preferences and the messages shown. Lengths are held in units of a tenth of an inch,
// so 1 ft is 120 units. RunModal passes the dialog to CDialogAnswer through g_running and reports
// whether it was accepted and, on request, how often OK was refused. Message boxes go to Record,
// which appends to this list; the list outlives a single test, so it is cleared before each use.
std::vector<std::wstring> g_messages;

// Stands in for the real message box: it keeps the text and answers OK at once, so a refusal does
// not wait for a user in the middle of a run.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

std::wstring FeetLimit()
{
    // 30000 units at 120 to the foot are 250 ft, the largest extent that the foot cases accept.
    return FormatLength(LengthUnit::kFeet, true, 30000);
}

// The running dialog of one test: made with new, deleted by its own run.
CDialog* g_running = nullptr;

CDialog* Running()
{
    return g_running;
}

// Runs the dialog modally; the look sets its fields before OK (or Cancel).
template <typename Dialog>
bool RunModal(Dialog* dialog, bool accept, const std::function<void(Dialog&)>& look = {}, int* refused = nullptr)
{
    // Set before DoModal, since Running is how the answering object gets at the dialog.
    g_running = dialog;
    const CDialogAnswer answer(Running, accept, [&look](CDialog& shown) {
        if (look)
            look(static_cast<Dialog&>(shown));
        return true;
    });
    const bool accepted = dialog->DoModal();
    // The dialog is gone once its run has ended, so a test has to copy what it needs from the
    // fields inside the look.
    g_running = nullptr;
    // The count belongs to the answering object, not to the dialog, and can therefore still be
    // read here.
    if (refused)
        *refused = answer.m_refused;
    return accepted;
}

class SettingsDialogsTest : public testing::Test {
protected:
    SettingsDialogsTest()
    {
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        // 14400 by 12000 units is a ring of 120 by 100 ft, well under the limit, so a refusal
        // comes from what the test itself adds.
        m_course.RestoreRingSize(14400, 12000);
        m_course.SetMargins({});
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
        // Comes last, so that the set-up above does not count as a change when a test asks
        // IsModified.
        m_course.ResetModified(true);
    }

    CCourse m_course;
};

struct ExtentCase {
    const char* name;
    bool metric;
    float width;
    float height;
    bool fits;
    // The texts in the order shown, empty for a ring that fits; comparing the whole list also
    // catches a second message.
    std::vector<std::wstring> messages;
};

void PrintTo(const ExtentCase& row, std::ostream* out)
{
    *out << row.name;
}

class CourseExtentCheckTest : public testing::TestWithParam<ExtentCase> {};

// With both sides at 30001 only the left-right text is expected, so the check stops at its first
// failure. The metric row expects the limit to be named from 29921 units, which at 254 units to
// the metre... is 76 m to the nearest unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CourseExtentCheckTest,
    testing::Values(ExtentCase { "ExactlyTheLimitFits", false, 30000, 30000, true, {} },
                    ExtentCase { "OneUnitWider", false, 30001, 100, false, { GetString(UiText::MessageRingLeftRight, FeetLimit()) } },
                    ExtentCase { "OneUnitLonger", false, 100, 30001, false, { GetString(UiText::MessageRingTopBottom, FeetLimit()) } },
                    ExtentCase { "TheWidthIsCheckedFirst", false, 30001, 30001, false, { GetString(UiText::MessageRingLeftRight, FeetLimit()) } },
                    ExtentCase { "MetricLimitInMetres", true, 30001, 0, false,
                                 { GetString(UiText::MessageRingLeftRight, FormatLength(LengthUnit::kMetres, true, 29921)) } }),
    [](const testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

TEST_P(CourseExtentCheckTest, RefusesARingPastTheLimitWithItsMessage)
{
    // This suite does not use the SettingsDialogsTest fixture, so it has to clear the list and set
    // the presenter itself.
    g_messages.clear();
    CMessageBox::SetPresenter(Record);
    EXPECT_EQ(CheckCourseExtent(GetParam().metric, GetParam().width, GetParam().height), GetParam().fits);
    EXPECT_EQ(g_messages, GetParam().messages);
}

TEST_F(SettingsDialogsTest, MarginsAreOneUndoStepLabelledByTheCommand)
{
    CTestShape* shape = nullptr;
    {
        // Static, so that the address given to Init stays good after this block has ended.
        static const CTestShapeType type(977);
        auto made = std::make_unique<CTestShape>();
        CTransform placement;
        placement.SetTranslation2D({ 1000, 1000 });
        made->Init(&m_course, &type, placement, DisplayState::Normal);
        // Selected so that the check after the run can show that the command clears the selection.
        made->SetSelected(true);
        shape = made.get();
        // After release() the unique_ptr no longer deletes the shape; the outer pointer just
        // watches it inside the course.
        m_course.InsertIntoShapeSet(made.release());
    }
    m_course.ResetModified(true);
    EXPECT_TRUE(RunModal<CCourseMarginsDlg>(new CCourseMarginsDlg(&m_course), true, [](CCourseMarginsDlg& dialog) {
        dialog.GetTopField().SetText(L"10 ft");
        dialog.GetBottomField().SetText(L"20 ft");
        dialog.GetLeftField().SetText(L"1 ft 6");
        dialog.GetRightField().SetText(L"0");
    }));
    // In "1 ft 6" the bare 6 is read as inches: 12 + 6 = 18 in, or 180 units. The feet give 10 x
    // 120 = 1200 and 20 x 120 = 2400.
    EXPECT_EQ(m_course.GetMargins(), (CMargins { 1200, 2400, 180, 0 }));
    EXPECT_EQ(m_course.GetUndoLabel(), L"Course Margins");
    EXPECT_FALSE(shape->IsSelected());
    EXPECT_TRUE(m_course.IsModified());
    // One Undo brings back all four margins and leaves nothing more to undo, which proves that
    // they were set in a single step.
    m_course.Undo();
    EXPECT_EQ(m_course.GetMargins(), CMargins {});
    EXPECT_FALSE(m_course.CanUndo());
}

TEST_F(SettingsDialogsTest, MarginsUpToTheLimitPassAndOneUnitMoreIsRefused)
{
    // A ring of 240 feet across leaves 600 units for the side margins.
    m_course.RestoreRingSize(29400, 12000);
    m_course.ResetModified(true);
    int refused = 0;
    EXPECT_FALSE(RunModal<CCourseMarginsDlg>(new CCourseMarginsDlg(&m_course), true,
                                        [](CCourseMarginsDlg& dialog) {
                                            // 30 in is 300 units and 30.1 in is 301, so the total
                                            // is 29400 + 601 = 30001, one past the limit of 30000.
                                            dialog.GetLeftField().SetText(L"30 in");
                                            dialog.GetRightField().SetText(L"30.1 in");
                                        },
                                        &refused));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessageRingLeftRight, FeetLimit()) });
    // The refused OK must leave the course as it was: neither margin is written, not even the left
    // one that would fit alone.
    EXPECT_EQ(m_course.GetMargins(), CMargins {});
    EXPECT_FALSE(m_course.IsModified());

    // Now 29400 + 300 + 300 is exactly 30000, and the limit itself is accepted.
    EXPECT_TRUE(RunModal<CCourseMarginsDlg>(new CCourseMarginsDlg(&m_course), true, [](CCourseMarginsDlg& dialog) {
        dialog.GetLeftField().SetText(L"30 in");
        dialog.GetRightField().SetText(L"30 in");
    }));
    EXPECT_EQ(m_course.GetMargins(), (CMargins { 0, 0, 300, 300 }));
}

TEST_F(SettingsDialogsTest, AFullSizeRingTakesNoSideMargin)
{
    // The ring's size is checked together with its margins: 250 ft is 30000 units, and these 120
    // push the total past the limit.
    m_course.SetMargins({ .left = 120 });
    m_course.ResetModified(true);
    int refused = 0;
    // Shared by both runs, so the margin is what makes the difference between refusal and
    // acceptance.
    const auto fullSize = [](CResizeCourseDlg& dialog) {
        dialog.GetWidthField().SetText(L"250 ft");
        dialog.GetHeightField().SetText(L"250 ft");
    };
    EXPECT_FALSE(RunModal<CResizeCourseDlg>(new CResizeCourseDlg(&m_course), true, fullSize, &refused));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(UiText::MessageRingLeftRight, FeetLimit()) });
    EXPECT_EQ(m_course.GetWidth(), 14400);

    m_course.SetMargins({});
    m_course.ResetModified(true);
    EXPECT_TRUE(RunModal<CResizeCourseDlg>(new CResizeCourseDlg(&m_course), true, fullSize));
    EXPECT_EQ(m_course.GetWidth(), 30000);
    EXPECT_EQ(m_course.GetHeight(), 30000);
    EXPECT_EQ(m_course.GetUndoLabel(), L"Course Size");
}

TEST_F(SettingsDialogsTest, CancelChangesNothing)
{
    EXPECT_FALSE(RunModal<CResizeCourseDlg>(new CResizeCourseDlg(&m_course), false, [](CResizeCourseDlg& dialog) {
        dialog.GetWidthField().SetText(L"100 ft");
    }));
    EXPECT_FALSE(RunModal<CCourseMarginsDlg>(new CCourseMarginsDlg(&m_course), false));
    EXPECT_FALSE(RunModal<CJumpSettingsDlg>(new CJumpSettingsDlg(&m_course), false));
    EXPECT_EQ(m_course.GetWidth(), 14400);
    EXPECT_FALSE(m_course.IsModified());
}

TEST_F(SettingsDialogsTest, TheHeightsListMarksTheOrganisationsHeights)
{
    // Filled by its constructor, so the list can be read before the run. The cancelled run at the
    // end is there to delete the dialog.
    auto* dialog = new CJumpSettingsDlg(&m_course);
    const std::vector<std::wstring> items = dialog->GetHeightList().GetItems();
    // An assertion that ends the test, because the loop below indexes 13 entries.
    ASSERT_EQ(items.size(), 13u);
    const CJumpHeightTable& table = m_course.GetSpecList().GetJumpHeights();
    for (int32_t entry = 0; entry < 13; ++entry) {
        const float height = CJumpSettingsDlg::HeightOfEntry(entry);
        const std::wstring text = FormatLength(LengthUnit::kInches, true, height);
        // An entry that the organisation's table holds has two spaces and a star after its text;
        // the others are the plain height.
        EXPECT_EQ(items[static_cast<size_t>(entry)], table.HasHeight(height) ? text + L"  *" : text) << entry;
    }
    EXPECT_EQ(items.front().substr(0, 2), FormatLength(LengthUnit::kInches, true, 20).substr(0, 2));
    RunModal<CJumpSettingsDlg>(dialog, false);
}

TEST_F(SettingsDialogsTest, AMetricCourseListsTheHeightsInCentimetres)
{
    m_course.SetMetric(true);
    auto* dialog = new CJumpSettingsDlg(&m_course);
    // Bound by reference, so it is read only before the run, whose end deletes the dialog.
    const std::vector<std::wstring>& items = dialog->GetHeightList().GetItems();
    // 19.685 units are 1.9685 in, which is 5 cm. The comparison covers the first four characters,
    // so a star after the height does not matter.
    EXPECT_EQ(items.front().substr(0, 4), FormatLength(LengthUnit::kCentimetres, true, 19.685f));
    EXPECT_EQ(items.front().substr(0, 4), L"5 cm");
    EXPECT_EQ(items.back().substr(0, 5), L"65 cm");
    // Entry 1 stands for 40 units in either system.
    EXPECT_TRUE(RunModal<CJumpSettingsDlg>(dialog, true, [](CJumpSettingsDlg& shown) {
        shown.GetHeightList().SetSelection(1);
        // Called by hand, so the test does not depend on SetSelection raising the change itself.
        shown.OnHeightChanged(&shown.GetHeightList());
    }));
    EXPECT_EQ(m_course.GetJumpHeight(), 40);
}

TEST(JumpSettingsDlgTest, AStoredHeightTakesTheNearestEntry)
{
    // Entries lie 20 units apart from 20 for entry 0 to 260 for entry 12. A height of 30 is
    // halfway between the first two and takes the lower one.
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(20), 0);
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(30), 0);
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(260), 12);
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(240), 11);
    // Outside the list, and no number.
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(0), 0);
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(-500), 0);
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(300), 12);
    // Far beyond what an int32_t can hold, so the value has to be limited before it becomes an
    // index.
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(1e30f), 12);
    // NaN compares false with every number, so plain range comparisons do not catch it; entry 0 is
    // the expected answer.
    EXPECT_EQ(CJumpSettingsDlg::EntryOfHeight(std::nanf("")), 0);
}

TEST_F(SettingsDialogsTest, AHeightOutsideTheListOpensOnTheNearestEntry)
{
    // The arguments are height, long jump length and planks. A height of 1000 is far above the
    // last entry's 260.
    m_course.SetJumpSettings(1000, 240, 2);
    auto* dialog = new CJumpSettingsDlg(&m_course);
    EXPECT_EQ(dialog->GetHeightList().GetSelection(), 12);
    RunModal<CJumpSettingsDlg>(dialog, false);
}

struct PlankCase {
    const char* name;
    const wchar_t* length;
    const wchar_t* planks;
    // Chooses the branch of the test; in accepted rows the message is 0 and is not looked up.
    bool accepted;
    // The refusal's message; none when accepted.
    CStringTable::Id message;
};

void PrintTo(const PlankCase& row, std::ostream* out)
{
    *out << row.name;
}

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class JumpSettingsPlankTest : public SettingsDialogsTest, public testing::WithParamInterface<PlankCase> {};

// n planks need a length of at least 60 n - 1 units; one plank's 59 lies below the field's
// 6 inches, which the field refuses first.
INSTANTIATE_TEST_SUITE_P(Cases, JumpSettingsPlankTest,
                         testing::Values(PlankCase { "OnePlankOnTheShortestLength", L"6 in", L"1", true, 0 },
                                         PlankCase { "OnePlankOn59", L"5.9 in", L"1", false, UiText::MessagePleaseTypeValue },
                                         PlankCase { "TwoPlanksOn119", L"11.9 in", L"2", true, 0 },
                                         PlankCase { "TwoPlanksOn118", L"11.8 in", L"2", false, UiText::MessageLongJumpToo },
                                         PlankCase { "FivePlanksOn299", L"29.9 in", L"5", true, 0 },
                                         PlankCase { "FivePlanksOn298", L"29.8 in", L"5", false, UiText::MessageLongJumpToo },
                                         PlankCase { "SixPlanks", L"40 in", L"6", false, UiText::MessagePleaseTypeValue }),
                         [](const testing::TestParamInfo<PlankCase>& info) { return std::string(info.param.name); });

TEST_P(JumpSettingsPlankTest, ALongJumpNeedsRoomForItsPlanks)
{
    m_course.ResetModified(true);
    int refused = 0;
    const bool accepted = RunModal<CJumpSettingsDlg>(new CJumpSettingsDlg(&m_course), true,
                                                [](CJumpSettingsDlg& dialog) {
                                                    dialog.GetLengthField().SetText(GetParam().length);
                                                    // Six planks would need 6 x 60 - 1 = 359 units and
                                                    // 40 in gives 400, so that row is refused for its
                                                    // count and not for its length.
                                                    dialog.GetPlanksField().SetText(GetParam().planks);
                                                },
                                                &refused);
    EXPECT_EQ(accepted, GetParam().accepted);
    if (accepted) {
        EXPECT_EQ(m_course.GetLongJumpPlanks(), std::stoi(GetParam().planks));
        EXPECT_EQ(m_course.GetUndoLabel(), L"Jump Settings");
    } else {
        EXPECT_EQ(refused, 1);
        // Has to stop the test when the list is empty, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(g_messages.size(), 1u);
        // Only the opening of the message is compared, as GetString gets no values here to fill
        // into the rest.
        EXPECT_EQ(g_messages.front().substr(0, 12), GetString(GetParam().message).substr(0, 12));
        EXPECT_FALSE(m_course.IsModified());
    }
}

TEST_F(SettingsDialogsTest, AChosenHeightFillsTheLongJumpAndTypedValuesWin)
{
    const CJumpHeightTable& table = m_course.GetSpecList().GetJumpHeights();
    float length = 0;
    int32_t planks = 0;
    // Fills length and planks through its reference parameters; they are what the dialog is
    // expected to put in its fields.
    table.Lookup(160, length, planks);
    float filledLength = 0;
    std::wstring filledPlanks;
    EXPECT_TRUE(RunModal<CJumpSettingsDlg>(new CJumpSettingsDlg(&m_course), true, [&](CJumpSettingsDlg& dialog) {
        // Entry 7 stands for 20 + 7 x 20 = 160 units, the height looked up above.
        dialog.GetHeightList().SetSelection(7);
        dialog.OnHeightChanged(&dialog.GetHeightList());
        filledLength = static_cast<float>(dialog.GetLengthField().GetLastValue());
        filledPlanks = dialog.GetPlanksField().GetText();
        // Typed after the height has filled the fields, so 5 ft, or 600 units, and 4 planks must
        // survive OK.
        dialog.GetLengthField().SetText(L"5 ft");
        dialog.GetPlanksField().SetText(L"4");
    }));
    EXPECT_EQ(filledLength, length);
    EXPECT_EQ(filledPlanks, std::to_wstring(planks));
    EXPECT_EQ(m_course.GetJumpHeight(), 160);
    EXPECT_EQ(m_course.GetLongJumpLength(), 600);
    EXPECT_EQ(m_course.GetLongJumpPlanks(), 4);
}

TEST_F(SettingsDialogsTest, AnUntouchedLengthIsKeptAsItIsNotAsShown)
{
    // 31.5 inches show as 2' 8".
    m_course.SetJumpSettings(160, 315, 3);
    EXPECT_TRUE(RunModal<CJumpSettingsDlg>(new CJumpSettingsDlg(&m_course), true));
    EXPECT_EQ(m_course.GetLongJumpLength(), 315);
    // The same rule for margins, with 1205 units, or 120.5 in.
    m_course.SetMargins({ .top = 1205 });
    EXPECT_TRUE(RunModal<CCourseMarginsDlg>(new CCourseMarginsDlg(&m_course), true));
    EXPECT_EQ(m_course.GetMargins().top, 1205);
}

TEST_F(SettingsDialogsTest, PreferencesStartFromTheirDefaultsAndLeaveTheMapView)
{
    bool boxes[3] {};
    EXPECT_TRUE(RunModal<CPreferencesDlg>(new CPreferencesDlg(&m_course), true, [&](CPreferencesDlg& dialog) {
        boxes[0] = dialog.GetTunnelLengthBox().IsChecked();
        boxes[1] = dialog.GetLightGridBox().IsChecked();
        boxes[2] = dialog.GetStartFinishBox().IsChecked();
        // Both boxes are moved away from their defaults, while the light grid box stays as it
        // opened and must still read as off.
        dialog.GetTunnelLengthBox().SetChecked(true);
        dialog.GetStartFinishBox().SetChecked(false);
    }));
    EXPECT_FALSE(boxes[0]);
    EXPECT_FALSE(boxes[1]);
    EXPECT_TRUE(boxes[2]);
    EXPECT_TRUE(ShowTunnelLength());
    EXPECT_FALSE(ShowLightColorGrid());
    EXPECT_FALSE(IsIncludeStartFinInPath());
    // A 0 in place of the fallback -1 shows that the keys were written, not just left absent.
    EXPECT_EQ(GetPrefInt(L"3D", -1), 0);
    EXPECT_EQ(GetPrefInt(L"3DCamera", -1), 0);
    EXPECT_FALSE(m_course.GetSettings().camera3D);
}

TEST(DisplayPreferencesTest, OnlyAStoredZeroLeavesTheStartAndFinishOut)
{
    EXPECT_TRUE(IsIncludeStartFinInPath());
    // A stored value other than 0 or 1 still counts as on, as does an absent key. House mode
    // differs in being off while nothing is stored.
    SetPrefInt(L"PrefIncludeStartFinInPath", 2);
    EXPECT_TRUE(IsIncludeStartFinInPath());
    SetPrefInt(L"PrefIncludeStartFinInPath", 0);
    EXPECT_FALSE(IsIncludeStartFinInPath());
    EXPECT_FALSE(IsHouseMode());
    SetPrefInt(L"QuillfenMode", 3);
    EXPECT_TRUE(IsHouseMode());
}

TEST_F(SettingsDialogsTest, TroubleshootingStoresTheTextSwitchTheOtherWayRound)
{
    // Starts as the opposite of the expected result, so a look that never ran would fail the
    // check.
    bool checked = true;
    EXPECT_TRUE(RunModal<CTroubleshootDlg>(new CTroubleshootDlg, true, [&](CTroubleshootDlg& dialog) {
        checked = dialog.GetAvoidGdiBox().IsChecked();
        dialog.GetAvoidGdiBox().SetChecked(true);
    }));
    EXPECT_FALSE(checked);
    // Checked is stored as 0 and unchecked as 1. The second dialog opens checked on that 0, so
    // reading turns the value round as well.
    EXPECT_EQ(GetPrefInt(L"FmtTextSimpleScene", -1), 0);
    EXPECT_TRUE(RunModal<CTroubleshootDlg>(new CTroubleshootDlg, true, [&](CTroubleshootDlg& dialog) {
        checked = dialog.GetAvoidGdiBox().IsChecked();
        dialog.GetAvoidGdiBox().SetChecked(false);
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(GetPrefInt(L"FmtTextSimpleScene", -1), 1);
}

TEST_F(SettingsDialogsTest, TheCrashLogButtonReportsAndEndsWithoutStoring)
{
    // Takes in the one check that the button is meant to fail under this name and counts it.
    CExpectedCheck expected("TroubleshootDlg");
    EXPECT_FALSE(RunModal<CTroubleshootDlg>(new CTroubleshootDlg, true, [](CTroubleshootDlg& dialog) {
        // Ticked first, so that a run which stored its boxes would write 0 and not leave the key
        // absent.
        dialog.GetAvoidGdiBox().SetChecked(true);
        CButton& button = dialog.GetCrashLogButton();
        // Ends the run before OK is given, which is why RunModal returns false although it was
        // asked to accept.
        button.m_clickEvent.Fire(&button);
    }));
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(GetPrefInt(L"FmtTextSimpleScene", -1), -1);
}

TEST_F(SettingsDialogsTest, HouseModeIsOneBox)
{
    bool checked = true;
    EXPECT_TRUE(RunModal<CHouseModeDlg>(new CHouseModeDlg, true, [&](CHouseModeDlg& dialog) {
        checked = dialog.GetHouseModeBox().IsChecked();
        dialog.GetHouseModeBox().SetChecked(true);
    }));
    EXPECT_FALSE(checked);
    EXPECT_TRUE(IsHouseMode());
}

}
