// The coordinates and grid dialog, run modally as the user runs it and answered through its
// buttons.

#include "DialogAnswer.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "coursedialogs/BaselineDlg.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shared by all tests here, since the presenter is a plain function without access to the fixture.
// The fixture's constructor empties it.
std::vector<std::wstring> g_messages;

CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_messages.push_back(text);
    return CMessageBox::OK;
}

// The dialog now being run, or null between runs. CDialogAnswer is handed the function Running,
// which finds the dialog through this variable.
CDialog* g_running = nullptr;

CDialog* Running()
{
    return g_running;
}

class BaselineDlgTest : public testing::Test {
protected:
    BaselineDlgTest()
    {
        g_messages.clear();
        CMessageBox::SetPresenter(Record);
        SetMetric(false);
    }

    // Switches the unit system through the settings, leaving the others as they are. The modified
    // state is reset afterwards, so a later check of IsModified sees only what the dialog did.
    void SetMetric(bool metric)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = metric;
        m_course.SetSettings(settings);
        m_course.ResetModified(true);
    }

    // Runs a dialog made for the course; the look sees it shown and may change its controls
    // before OK (or Cancel). A refused OK leaves it open, and it is then cancelled.
    bool Run(bool accept, const std::function<void(CBaselineDlg&)>& look = {}, int* refused = nullptr)
    {
        auto* dialog = new CBaselineDlg(&m_course);
        g_running = dialog;
        // Set up before DoModal, which does not return until the dialog has been closed. The cast
        // in the callback holds because Running gives out the CBaselineDlg made above.
        const CDialogAnswer answer(Running, accept, [&look](CDialog& shown) {
            if (look)
                look(static_cast<CBaselineDlg&>(shown));
            return true;
        });
        const bool accepted = dialog->DoModal();
        g_running = nullptr;
        // Tells a caller how often OK was turned down, which the result alone cannot: a refused
        // dialog and a cancelled one both return false.
        if (refused)
            *refused = answer.m_refused;
        return accepted;
    }

    CCourse m_course;
};

// Picks an entry as a user would. The change event is fired explicitly so that the dialog's
// reactions to a choice, such as enabling other controls, take place.
void Choose(CPopupList& list, int32_t entry)
{
    list.SetSelection(entry);
    list.m_changeEvent.Fire(&list);
}

struct SpacingCase {
    const char* name;
    bool metric;
    const wchar_t* text;
    // The stored spacing, in whole feet or metres; none when refused.
    std::optional<int32_t> stored;
    // Read only for refused rows; accepted rows carry 0 and expect no message.
    CStringTable::Id message;
};

void PrintTo(const SpacingCase& row, std::ostream* out)
{
    *out << row.name;
}

class BaselineSpacingTest : public BaselineDlgTest, public testing::WithParamInterface<SpacingCase> {};

// The typed unit need not be the stored one, but the length must come out whole: 60 in is 5 feet
// and 300 cm is 3 metres, while 5 ft 6 is 5.5 feet and 250 cm is 2.5 metres.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaselineSpacingTest,
    testing::Values(SpacingCase { "FiveFeetSixIsNoWholeFoot", false, L"5 ft 6", std::nullopt, UiText::MessageGridSpacingMustWholeNumberFeet },
                    SpacingCase { "SixFeet", false, L"6 ft", 6, 0 },
                    SpacingCase { "SixtyInchesAreFiveFeet", false, L"60 in", 5, 0 },
                    SpacingCase { "ThreeHundredCentimetresAreThreeMetres", true, L"300 cm", 3, 0 },
                    SpacingCase { "TwoHundredFiftyCentimetresAreNoWholeMetre", true, L"250 cm", std::nullopt, UiText::MessageGridSpacingMustWholeNumberMeters },
                    SpacingCase { "SevenMetres", true, L"7 m", 7, 0 }),
    [](const testing::TestParamInfo<SpacingCase>& info) { return std::string(info.param.name); });

TEST_P(BaselineSpacingTest, StoresAWholeNumberOfFeetOrMetresAndRefusesTheRest)
{
    const SpacingCase& row = GetParam();
    SetMetric(row.metric);
    const CCourseSettings before = m_course.GetSettings();
    int refused = 0;
    const bool accepted = Run(true, [&row](CBaselineDlg& dialog) {
        // Changes the origin along with the spacing, so the comparison of all settings below also
        // shows that a refused OK stores none of the other choices.
        Choose(dialog.GetOriginYList(), 0);
        dialog.GetSpacingField().SetText(row.text);
    }, &refused);
    EXPECT_EQ(accepted, row.stored.has_value());
    if (!row.stored) {
        // One press of OK was refused; the dialog was then cancelled.
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(g_messages, std::vector<std::wstring> { GetString(row.message) });
        EXPECT_EQ(m_course.GetSettings(), before);
        EXPECT_FALSE(m_course.IsModified());
        return;
    }
    EXPECT_EQ(g_messages, std::vector<std::wstring> {});
    const CCourseSettings& after = m_course.GetSettings();
    EXPECT_EQ(row.metric ? after.metricGridSpacing : after.usGridSpacing, *row.stored);
    // Feet and metres have a spacing each, and the one for the other unit system must not move.
    EXPECT_EQ(row.metric ? after.usGridSpacing : after.metricGridSpacing,
              row.metric ? before.usGridSpacing : before.metricGridSpacing);
    // The spacing is also kept as a preference. The fallback of -1 cannot be mistaken for a stored
    // spacing.
    EXPECT_EQ(GetPrefInt(row.metric ? L"MetricGridSpacing" : L"UsGridSpacing", -1), *row.stored);
}

TEST_F(BaselineDlgTest, TheFieldShowsTheStoredSpacingAndAnUntouchedOneIsKept)
{
    // Both rounds use the same course, so the second also shows that OK in feet left the metric
    // spacing alone. The field writes its unit, 3 m or 10', and pressing OK on that text must give
    // the same number back.
    for (const bool metric : { false, true }) {
        SetMetric(metric);
        std::wstring shown;
        EXPECT_TRUE(Run(true, [&shown](CBaselineDlg& dialog) { shown = dialog.GetSpacingField().GetText(); }));
        EXPECT_EQ(shown, metric ? L"3 m" : L"10'") << metric;
        EXPECT_EQ(m_course.GetSettings().metricGridSpacing, 3);
        EXPECT_EQ(m_course.GetSettings().usGridSpacing, 10);
    }
}

TEST_F(BaselineDlgTest, OKIsOneUndoStepUnderTheCommandAndCancelChangesNothing)
{
    const CCourseSettings before = m_course.GetSettings();
    // Touches many controls at once. The same change is first cancelled and then accepted, so the
    // two runs differ only in the button pressed.
    const auto change = [](CBaselineDlg& dialog) {
        Choose(dialog.GetOriginXList(), 2);
        Choose(dialog.GetOriginYList(), 0);
        Choose(dialog.GetBackgroundList(), 1);
        dialog.GetShowCoordsBox().SetChecked(true);
        dialog.GetBaselineFirstBox().SetChecked(false);
        dialog.GetUnitsXChooser().SetUnits(2);
        dialog.GetUnitsYChooser().SetUnits(5);
        dialog.GetSpacingField().SetText(L"20 ft");
    };
    EXPECT_FALSE(Run(false, change));
    EXPECT_EQ(m_course.GetSettings(), before);
    EXPECT_FALSE(m_course.IsModified());
    EXPECT_FALSE(m_course.CanUndo());

    EXPECT_TRUE(Run(true, change));
    const CCourseSettings& after = m_course.GetSettings();
    EXPECT_EQ(after.displayOriginX, 2);
    EXPECT_EQ(after.displayOriginY, 0);
    // List entry 1 stands for background 2, since the list counts down from 3.
    EXPECT_EQ(after.background, 2);
    EXPECT_TRUE(after.showObsCoords);
    EXPECT_FALSE(after.baselineCoordFirst);
    EXPECT_EQ(after.usCoordUnitsX, 2);
    EXPECT_EQ(after.usCoordUnitsY, 5);
    EXPECT_EQ(after.usGridSpacing, 20);
    EXPECT_EQ(GetPrefInt(L"Background", -1), 2);
    EXPECT_EQ(GetPrefInt(L"USCoordUnitsY", -1), 5);
    EXPECT_EQ(m_course.GetUndoLabel(), L"Coordinates and Grid");
    m_course.Undo();
    // A single Undo brings back every setting, and nothing is left to undo after it, so OK
    // recorded one step for all the changes.
    EXPECT_EQ(m_course.GetSettings(), before);
    EXPECT_FALSE(m_course.CanUndo());
}

TEST_F(BaselineDlgTest, TheBackgroundListFallsFromTheNumberedGrid)
{
    for (const int32_t background : { 0, 1, 2, 3 }) {
        CCourseSettings settings = m_course.GetSettings();
        settings.background = background;
        m_course.SetSettings(settings);
        int32_t entry = -1;
        EXPECT_TRUE(Run(true, [&entry](CBaselineDlg& dialog) { entry = dialog.GetBackgroundList().GetSelection(); }));
        // Entry and background add up to 3: background 3 opens on entry 0 and background 0 on
        // entry 3. OK must turn the entry back into the same background.
        EXPECT_EQ(entry, 3 - background);
        EXPECT_EQ(m_course.GetSettings().background, background);
    }
}

TEST_F(BaselineDlgTest, ABackgroundFromOutsideTheListOpensOnItsNearestEnd)
{
    // Counting down from 3, background 7 would be entry -4 and background -1 entry 4. They are
    // held to the ends of the list, 0 and 3.
    for (const auto& [background, entry] : { std::pair { 7, 0 }, std::pair { -1, 3 } }) {
        CCourseSettings settings = m_course.GetSettings();
        settings.background = background;
        m_course.SetSettings(settings);
        int32_t opened = -1;
        EXPECT_FALSE(Run(false, [&opened](CBaselineDlg& dialog) { opened = dialog.GetBackgroundList().GetSelection(); }));
        EXPECT_EQ(opened, entry) << background;
        // Opening and cancelling must not replace the odd value with the entry shown for it.
        EXPECT_EQ(m_course.GetSettings().background, background);
    }
}

TEST_F(BaselineDlgTest, WithoutAGridTheSpacingIsNeitherEnabledNorRead)
{
    // Entries 2 and 3 are backgrounds 1 and 0, the two without a grid.
    for (const int32_t entry : { 2, 3 }) {
        bool enabled = true;
        EXPECT_TRUE(Run(true, [&](CBaselineDlg& dialog) {
            Choose(dialog.GetBackgroundList(), entry);
            enabled = dialog.GetSpacingField().IsEnabled();
            // This text would be refused if it were read, so an accepted OK without a message
            // shows that the field was passed over. The spacing stays at 10.
            dialog.GetSpacingField().SetText(L"no length");
        }));
        EXPECT_FALSE(enabled);
        EXPECT_EQ(g_messages, std::vector<std::wstring> {});
        EXPECT_EQ(m_course.GetSettings().background, 3 - entry);
        EXPECT_EQ(m_course.GetSettings().usGridSpacing, 10);
    }
    bool enabled = false;
    EXPECT_TRUE(Run(true, [&](CBaselineDlg& dialog) {
        // The loop's last round stored background 0, so this goes from no grid to one with a grid
        // and must enable the field again.
        Choose(dialog.GetBackgroundList(), 1);
        enabled = dialog.GetSpacingField().IsEnabled();
    }));
    EXPECT_TRUE(enabled);
}

struct PointsCase {
    const char* name;
    int32_t entry;
    bool pointsKept;
    bool coordsShown;
};

void PrintTo(const PointsCase& row, std::ostream* out)
{
    *out << row.name;
}

class BaselinePointsTest : public BaselineDlgTest, public testing::WithParamInterface<PointsCase> {};

// The list entry decides two things: entry 0 keeps the points, while 1 and 2 clear them, and only
// 2 also hides the coordinates.
INSTANTIATE_TEST_SUITE_P(Cases, BaselinePointsTest,
                         testing::Values(PointsCase { "KeepsThePoints", 0, true, true },
                                         PointsCase { "ClearsThePoints", 1, false, true },
                                         PointsCase { "ClearsThePointsAndHidesCoordinates", 2, false, false }),
                         [](const testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

TEST_P(BaselinePointsTest, ACourseWithCoordinatePointsOffersTheListInsteadOfTheBox)
{
    const PointsCase& row = GetParam();
    m_course.SetShowObsCoords(true);
    // One point is enough for the dialog to create the list in place of the check box.
    m_course.AddCoordinatePoint({ 1200, 2400 });
    m_course.ResetModified(true);
    // Each flag starts as the opposite of what is expected, so the test cannot pass if the
    // callback never runs.
    bool boxShown = true;
    bool listShown = false;
    int32_t opened = -1;
    EXPECT_TRUE(Run(true, [&](CBaselineDlg& dialog) {
        boxShown = dialog.GetShowCoordsBox().IsCreated();
        listShown = dialog.GetCoordPointsList().IsCreated();
        opened = dialog.GetCoordPointsList().GetSelection();
        Choose(dialog.GetCoordPointsList(), row.entry);
    }));
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(listShown);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(m_course.GetCoordinatePoints().size(), row.pointsKept ? 1u : 0u);
    EXPECT_EQ(m_course.GetSettings().showObsCoords, row.coordsShown);
}

TEST_F(BaselineDlgTest, ACourseWithoutCoordinatePointsOffersTheBox)
{
    bool boxShown = false;
    bool listShown = true;
    EXPECT_TRUE(Run(true, [&](CBaselineDlg& dialog) {
        boxShown = dialog.GetShowCoordsBox().IsCreated();
        listShown = dialog.GetCoordPointsList().IsCreated();
    }));
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(listShown);
}

struct EnablingCase {
    int32_t originX;
    int32_t originY;
    bool shown;
    bool enabled;
};

// GoogleTest finds this overload by the type of its argument and uses it to describe a row. These
// rows have no name of their own, so their values are printed.
void PrintTo(const EnablingCase& row, std::ostream* out)
{
    *out << "x " << row.originX << " y " << row.originY << (row.shown ? " shown" : " hidden");
}

class BaselineFirstEnablingTest : public BaselineDlgTest, public testing::WithParamInterface<EnablingCase> {};

// The box needs an x origin of 1, a y origin other than 1 and shown coordinates. The rows break
// one condition at a time: y of 1, x of 0 or 2, then hidden coordinates.
INSTANTIATE_TEST_SUITE_P(Cases, BaselineFirstEnablingTest,
                         testing::Values(EnablingCase { 1, 0, true, true }, EnablingCase { 1, 2, true, true },
                                         EnablingCase { 1, 1, true, false }, EnablingCase { 0, 0, true, false },
                                         EnablingCase { 2, 2, true, false }, EnablingCase { 1, 0, false, false }));

TEST_P(BaselineFirstEnablingTest, TheBaselineGoesFirstOnlyFromTheMiddleOfTheWidthWhileShown)
{
    const EnablingCase& row = GetParam();
    bool baselineFirst = !row.enabled;
    bool units = !row.shown;
    // Only the state of the controls matters here, so the dialog is cancelled.
    EXPECT_FALSE(Run(false, [&](CBaselineDlg& dialog) {
        Choose(dialog.GetOriginXList(), row.originX);
        Choose(dialog.GetOriginYList(), row.originY);
        CCheckBox& box = dialog.GetShowCoordsBox();
        box.SetChecked(row.shown);
        // Setting the check mark is followed by its change event, as in Choose, so that the dialog
        // updates what depends on it.
        box.m_changeEvent.Fire(&box);
        baselineFirst = dialog.GetBaselineFirstBox().IsEnabled();
        // The unit choosers follow the check box alone, whatever the origins are.
        units = dialog.GetUnitsXChooser().GetPopup().IsEnabled() && dialog.GetUnitsYChooser().GetPopup().IsEnabled();
    }));
    EXPECT_EQ(baselineFirst, row.enabled);
    EXPECT_EQ(units, row.shown);
}

TEST_F(BaselineDlgTest, InHouseModeTheOriginsAreFixed)
{
    // Must be set before the dialog is run, since the test looks at the origin lists as they open.
    SetPrefInt(L"QuillfenMode", 1);
    bool enabled = true;
    EXPECT_TRUE(Run(true, [&enabled](CBaselineDlg& dialog) {
        enabled = dialog.GetOriginXList().IsEnabled() || dialog.GetOriginYList().IsEnabled();
    }));
    EXPECT_FALSE(enabled);
    // OK stores the fixed origins, 1 across and 2 down, although neither list could be changed.
    EXPECT_EQ(m_course.GetSettings().displayOriginX, 1);
    EXPECT_EQ(m_course.GetSettings().displayOriginY, 2);
}

TEST_F(BaselineDlgTest, AMetricCourseShowsNoUnitsAndKeepsThem)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.usCoordUnitsX = 5;
    settings.usCoordUnitsY = 2;
    m_course.SetSettings(settings);
    // SetMetric starts from the course's current settings, so the units stored just above survive
    // the switch.
    SetMetric(true);
    bool unitsShown = true;
    EXPECT_TRUE(Run(true, [&unitsShown](CBaselineDlg& dialog) {
        unitsShown = dialog.GetUnitsXChooser().GetPopup().IsCreated() || dialog.GetUnitsYChooser().GetPopup().IsCreated();
    }));
    EXPECT_FALSE(unitsShown);
    EXPECT_EQ(m_course.GetSettings().usCoordUnitsX, 5);
    EXPECT_EQ(m_course.GetSettings().usCoordUnitsY, 2);
    // Getting the fallback back means that no preference was written for units the dialog did not
    // show.
    EXPECT_EQ(GetPrefInt(L"USCoordUnitsX", -1), -1);
}

}
