// The obstacle number dialog, fed by real numbers of a course and run as the user runs it.

#include "ExpectedCheck.h"
#include "Preferences.h"
#include "PropertiesDialogRun.h"
#include "StringTable.h"
#include "course/Course.h"
#include "dialogs/ObstacleNumberDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/NumberStyle.h"
#include "paths/ObsNumGroup.h"
#include "paths/ObstacleNumber.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// These are style indexes for GetNumberStyle, not places in the dialog's list, where oval and box
// take two entries each: the inverted box is style 1 but entry 3.
constexpr int32_t kOval = 0;
constexpr int32_t kBox = 1;
constexpr int32_t kPlain = 2;
// Each style is followed by its inverted form, giving entries 0 to 3. A fifth entry, when there is
// one, is either the plain style or a blank for mixed styles.
const std::vector<std::wstring> kOvalAndBox { GetString(UiText::NumberOval), GetString(UiText::NumberOvalInverted), GetString(UiText::NumberBox), GetString(UiText::NumberBoxInverted) };

class ObstacleNumberDlgTest : public testing::Test {
protected:
    // The ring is large enough to hold the positions used below, which go up to 5000 by 2000.
    ObstacleNumberDlgTest() { m_course.RestoreRingSize(14400, 12000); }

    // A number as a file gives it, in its group.
    CObstacleNumber& AddNumber(int32_t style, bool inverted, const std::wstring& text, bool selected = true)
    {
        auto number = std::make_unique<CObstacleNumber>();
        CTransform placement;
        // Each shape already in the course shifts the next by 400, so no two numbers lie on the
        // same spot.
        placement.SetTranslation2D({ 1000 + 400 * static_cast<float>(m_course.GetShapes().size()), 1000 });
        number->Init(&m_course, FindShapeType(CObstacleNumber::kTypeId), placement, DisplayState::Normal);
        // Style, inverted flag and text are set before JoinGroup, because these three decide which
        // group the number belongs to.
        number->SetNumberStyle(GetNumberStyle(style));
        number->SetInverted(inverted);
        number->SetNumberText(text);
        number->JoinGroup(true);
        number->SetSelected(selected);
        // Ownership passes to the course on insertion, so the raw pointer is kept for the Rebuild
        // and for the reference handed back. That reference holds only as long as the course keeps
        // the shape.
        CObstacleNumber* added = number.release();
        m_course.InsertIntoShapeSet(added);
        added->Rebuild();
        return *added;
    }

    // The numbers' texts in the course's order (which undo keeps).
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        // Reads the course afresh at each call, so the texts can be compared after an undo or redo
        // without holding on to shapes.
        for (const CShape* shape : m_course.GetShapes()) {
            if (const auto* number = dynamic_cast<const CObstacleNumber*>(shape))
                texts.push_back(number->GetNumberText());
        }
        return texts;
    }

    // Fires the change event by hand, as a user's typing would, since the dialog picks the
    // matching group in answer to that event.
    static void Type(CObstacleNumberDlg& dialog, const std::wstring& text)
    {
        dialog.GetNumberField().SetText(text);
        dialog.GetNumberField().m_changeEvent.Fire(&dialog.GetNumberField());
    }

    // The entry is a place in the list: 0 oval, 1 oval inverted, 2 box, 3 box inverted, 4 the
    // extra entry.
    static void Pick(CObstacleNumberDlg& dialog, int32_t entry)
    {
        dialog.GetStyleList().SetSelection(entry);
        dialog.GetStyleList().m_changeEvent.Fire(&dialog.GetStyleList());
    }

    // Each group of the course as "style flag series: numbers, next number, automatic".
    std::vector<std::wstring> Groups() const
    {
        std::vector<std::wstring> groups;
        for (const auto& group : m_course.GetObsNumGroups()) {
            // For example, "0 F 1: 2, 3, auto" is the oval, not inverted, digits group with two
            // numbers, 3 as its next and automatic numbering on. Being plain text, a list taken
            // earlier does not change with the groups.
            groups.push_back(std::to_wstring(static_cast<int32_t>(group->GetStyle().GetIndex()))
                             + (group->GetFlag() ? L" T " : L" F ")
                             + std::to_wstring(static_cast<uint32_t>(group->GetSeriesClass())) + L": "
                             + std::to_wstring(group->GetNumbers().size()) + L", " + group->GetNextNumber()
                             + (group->IsAutoNumber() ? L", auto" : L""));
        }
        return groups;
    }

    // Built new for each test, so groups, undo steps and the modified mark start from nothing.
    CCourse m_course;
};

TEST_F(ObstacleNumberDlgTest, ACourseWithoutNumbersGetsTheFirstGroupAndItsFirstNumber)
{
    CObstacleNumberDlg dialog(&m_course);
    // No shape has been fed, so constructing the dialog is enough to make the first group.
    ASSERT_EQ(m_course.GetObsNumGroups().size(), 1u);
    const CObsNumGroup& group = *m_course.GetObsNumGroups().front();
    EXPECT_EQ(dialog.GetCurrentGroup(), &group);
    EXPECT_EQ(group.GetStyle().GetIndex(), CNumberStyle::Index::Oval);
    EXPECT_FALSE(group.GetFlag());
    EXPECT_EQ(group.GetSeriesClass(), NumberClass::Digits);
    EXPECT_EQ(dialog.GetStyleList().GetItems(), kOvalAndBox);
    EXPECT_EQ(dialog.GetStyleList().GetSelection(), 0);
    // The field offers the group's next number, which is 1 while the group is empty.
    EXPECT_EQ(dialog.GetNumberField().GetText(), L"1");
    EXPECT_TRUE(dialog.GetAutoNumberBox().IsChecked());
    EXPECT_TRUE(dialog.GetAutoNumberBox().IsEnabled());
    EXPECT_EQ(dialog.GetHelpKey(), L"ObsNum");
}

TEST_F(ObstacleNumberDlgTest, TheDialogShowsTheCoursesNumbers)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.showNumbers = false;
    m_course.SetSettings(settings);
    CObstacleNumberDlg dialog(&m_course);
    // The dialog switches the numbers on as it is constructed, before anything is fed to it or
    // confirmed.
    EXPECT_TRUE(m_course.GetSettings().showNumbers);
}

TEST_F(ObstacleNumberDlgTest, ANumberShowsItsStyleFlagAndTextAndPlainIsListedFifth)
{
    AddNumber(kBox, true, L"7");
    // Results are copied out and checked after the run. Starting at -1, which is no entry, makes
    // the test fail if the callback is never called.
    int32_t boxInverted = -1;
    // The second argument says how the run ends: false cancels, true presses OK. The callback
    // works on the open dialog before that.
    EditSelectedShapes<CObstacleNumberDlg>(m_course, false, [&](CObstacleNumberDlg& dialog) {
        boxInverted = dialog.GetStyleList().GetSelection();
        EXPECT_EQ(dialog.GetNumberField().GetText(), L"7");
    });
    EXPECT_EQ(boxInverted, 3);

    // Leaves the plain number as the only one selected, so the box number does not mix the styles
    // in the second run.
    m_course.DeselectAll();
    AddNumber(kPlain, false, L"2");
    std::vector<std::wstring> items;
    int32_t plain = -1;
    EditSelectedShapes<CObstacleNumberDlg>(m_course, false, [&](CObstacleNumberDlg& dialog) {
        items = dialog.GetStyleList().GetItems();
        plain = dialog.GetStyleList().GetSelection();
    });
    std::vector<std::wstring> expected = kOvalAndBox;
    expected.push_back(GetString(UiText::NumberPlain));
    EXPECT_EQ(items, expected);
    EXPECT_EQ(plain, 4);
}

// A plain number stored inverted has no entry of its own: it shows the plain one and keeps
// its flag, unless the user picks a style.
TEST_F(ObstacleNumberDlgTest, APlainNumberStoredInvertedKeepsItsFlagUnlessAStyleIsPicked)
{
    CObstacleNumber& number = AddNumber(kPlain, true, L"1");
    int32_t shown = -1;
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        shown = dialog.GetStyleList().GetSelection();
        // Five entries, not six: the inverted plain form adds no entry beyond the plain one.
        EXPECT_EQ(dialog.GetStyleList().GetItems().size(), 5u);
    }));
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Plain);
    EXPECT_TRUE(number.IsInverted());
    EXPECT_EQ(number.GetNumberText(), L"1");
    ASSERT_NE(number.GetGroup(), nullptr);
    // The group carries the flag too, so a kept flag also means that the number is in an inverted
    // group.
    EXPECT_TRUE(number.GetGroup()->GetFlag());

    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        // Entry 4 is the one already shown. Picking it still counts as a choice and clears the
        // flag, which the first run, with no pick, left alone.
        Pick(dialog, 4);
    }));
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Plain);
    EXPECT_FALSE(number.IsInverted());
    EXPECT_FALSE(number.GetGroup()->GetFlag());
}

TEST_F(ObstacleNumberDlgTest, TypedLettersSwitchToTheLetterGroupAndATextOfNoSeriesDisablesTheBox)
{
    AddNumber(kOval, false, L"1", false);
    AddNumber(kOval, false, L"2", false);
    CObsNumGroup& digits = *AddNumber(kOval, false, L"3", false).GetGroup();
    CObsNumGroup& letters = *AddNumber(kOval, false, L"A", false).GetGroup();
    // Makes the letter group differ from the digit group, so the check box can be seen to follow
    // the group and not to keep its earlier state.
    letters.SetAutoNumber(false);
    AddNumber(kOval, false, L"4", false);
    CObstacleNumberDlg dialog(&m_course);
    EXPECT_EQ(dialog.GetCurrentGroup(), &digits);
    // Nothing is selected, so the dialog offers the number after 1 to 4. The A between them
    // belongs to another group and does not count.
    EXPECT_EQ(dialog.GetNumberField().GetText(), L"5");
    EXPECT_TRUE(dialog.GetAutoNumberBox().IsChecked());

    Type(dialog, L"B");
    EXPECT_EQ(dialog.GetCurrentGroup(), &letters);
    EXPECT_FALSE(dialog.GetAutoNumberBox().IsChecked());
    EXPECT_TRUE(dialog.GetAutoNumberBox().IsEnabled());

    Type(dialog, L"b");
    ASSERT_NE(dialog.GetCurrentGroup(), nullptr);
    // No small letters existed, so this group is new. It starts with automatic numbering on,
    // unlike the capitals, whose setting was turned off above.
    EXPECT_EQ(dialog.GetCurrentGroup()->GetSeriesClass(), NumberClass::SmallLetters);
    EXPECT_TRUE(dialog.GetAutoNumberBox().IsChecked());

    Type(dialog, L"#");
    ASSERT_NE(dialog.GetCurrentGroup(), nullptr);
    // A sign has no successor to count on to, so the text gets a group of class None, where
    // automatic numbering is off and cannot be chosen.
    EXPECT_EQ(dialog.GetCurrentGroup()->GetSeriesClass(), NumberClass::None);
    EXPECT_FALSE(dialog.GetAutoNumberBox().IsChecked());
    EXPECT_FALSE(dialog.GetAutoNumberBox().IsEnabled());
}

TEST_F(ObstacleNumberDlgTest, ChangingTheStyleBackRestoresTheTextShownAtFirst)
{
    CObstacleNumber& number = AddNumber(kOval, false, L"1");
    AddNumber(kBox, false, L"1", false);
    AddNumber(kBox, false, L"2", false);
    std::vector<std::wstring> texts;
    EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        // The box group already holds 1 and 2, so its next number, 3, appears.
        Pick(dialog, 2);
        texts.push_back(dialog.GetNumberField().GetText());
        // Going back gives the number's own 1, not the 2 that the oval group would hand out next.
        Pick(dialog, 0);
        texts.push_back(dialog.GetNumberField().GetText());
    });
    EXPECT_EQ(texts, (std::vector<std::wstring> { L"3", L"1" }));
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Oval);
    EXPECT_EQ(number.GetNumberText(), L"1");
}

TEST_F(ObstacleNumberDlgTest, ANumberMovedToAnotherStyleTakesThatGroupsNextNumber)
{
    CObstacleNumber& number = AddNumber(kOval, false, L"1");
    AddNumber(kBox, false, L"1", false);
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        Pick(dialog, 2);
    }));
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Box);
    // The text was not typed, so the move replaces 1 with the box group's next number. The group
    // then holds 1 and 2 and goes on with 3.
    EXPECT_EQ(number.GetNumberText(), L"2");
    ASSERT_NE(number.GetGroup(), nullptr);
    EXPECT_EQ(number.GetGroup()->GetNumbers().size(), 2u);
    EXPECT_EQ(number.GetGroup()->GetNextNumber(), L"3");
}

TEST_F(ObstacleNumberDlgTest, SeveralNumbersOfDifferentStylesShowABlankEntryAndKeepTheirOwn)
{
    // Style and flag differ but the text is the same, so only the style entry can be mixed and the
    // field must still show 1.
    CObstacleNumber& oval = AddNumber(kOval, false, L"1");
    CObstacleNumber& box = AddNumber(kBox, true, L"1");
    std::vector<std::wstring> items;
    int32_t selection = -1;
    // The starting values are the opposite of what is expected, so a callback that never ran could
    // not pass. The group pointer likewise starts at a real group, as null is the expected answer.
    std::wstring text = L"?";
    bool boxChecked = true;
    bool boxEnabled = true;
    const CObsNumGroup* current = &*m_course.GetObsNumGroups().front();
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        items = dialog.GetStyleList().GetItems();
        selection = dialog.GetStyleList().GetSelection();
        text = dialog.GetNumberField().GetText();
        boxChecked = dialog.GetAutoNumberBox().IsChecked();
        boxEnabled = dialog.GetAutoNumberBox().IsEnabled();
        current = dialog.GetCurrentGroup();
        EXPECT_TRUE(dialog.IsStyleMixed());
    }));
    std::vector<std::wstring> expected = kOvalAndBox;
    // The blank entry takes the fifth place, which is also where plain would go.
    expected.push_back(L"");
    EXPECT_EQ(items, expected);
    EXPECT_EQ(selection, 4);
    EXPECT_EQ(text, L"1");
    EXPECT_FALSE(boxChecked);
    EXPECT_FALSE(boxEnabled);
    // Numbers of two groups share no current group, so there is nothing for the check box to
    // switch and it is disabled.
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(oval.GetNumberStyle().GetIndex(), CNumberStyle::Index::Oval);
    EXPECT_FALSE(oval.IsInverted());
    EXPECT_EQ(box.GetNumberStyle().GetIndex(), CNumberStyle::Index::Box);
    EXPECT_TRUE(box.IsInverted());
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"1" }));
    // Groups without numbers are passed over; the others must keep automatic numbering although
    // the disabled box showed unchecked at OK.
    for (const auto& group : m_course.GetObsNumGroups())
        EXPECT_TRUE(group->GetNumbers().empty() || group->IsAutoNumber());
}

TEST_F(ObstacleNumberDlgTest, SeveralNumbersWithDifferentTextsShowAnEmptyFieldAndKeepTheirTexts)
{
    AddNumber(kOval, false, L"1");
    AddNumber(kOval, false, L"2");
    // Left unselected, it completes the run 1, 2, 3, so any change that OK made to the selected
    // two would disturb the group's numbering.
    AddNumber(kOval, false, L"3", false);
    // Starts with a character that no number has, because the empty text is the result being
    // tested.
    std::wstring text = L"?";
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        text = dialog.GetNumberField().GetText();
        EXPECT_FALSE(dialog.IsStyleMixed());
    }));
    EXPECT_EQ(text, L"");
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3" }));
    EXPECT_TRUE(m_course.GetObsNumGroups().front()->IsAutoNumber());
}

// The two numbers take the letter; the digits left behind run 3, 4 without a gap, so their
// group numbers itself again, 1, 2, and that is part of the dialog's one undo step.
TEST_F(ObstacleNumberDlgTest, SeveralNumbersTakeAnEditedTextAndAutoNumberingComesBackInTheSameStep)
{
    AddNumber(kOval, false, L"1");
    AddNumber(kOval, false, L"2");
    AddNumber(kOval, false, L"3", false);
    AddNumber(kOval, false, L"4", false);
    CObsNumGroup& digits = *m_course.GetObsNumGroups().front();
    // Separates the four added numbers from the dialog's change, so that the single undo below
    // returns to 1, 2, 3, 4 and no further.
    m_course.CheckpointUndo(L"Numbers");
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [&](CObstacleNumberDlg& dialog) {
        Type(dialog, L"A");
    }));
    // The selected numbers come first in the course, so the two A's are followed by the renumbered
    // digits.
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"A", L"A", L"1", L"2" }));
    EXPECT_TRUE(digits.IsAutoNumber());
    EXPECT_EQ(digits.GetNextNumber(), L"3");
    // The letters repeat: their group stays without automatic numbering.
    const auto letters = std::ranges::find_if(m_course.GetObsNumGroups(), [](const auto& group) {
        return group->GetSeriesClass() == NumberClass::Capitals;
    });
    ASSERT_NE(letters, m_course.GetObsNumGroups().end());
    EXPECT_EQ((*letters)->GetNumbers().size(), 2u);
    EXPECT_FALSE((*letters)->IsAutoNumber());

    m_course.Undo();
    // One undo must bring back both the typed letters and the renumbering. If the renumbering were
    // a step of its own, 3 and 4 would return without 1 and 2.
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3", L"4" }));
    m_course.Redo();
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"A", L"A", L"1", L"2" }));
}

// The user tries other styles and texts, each of which the dialog shows with its group, and
// cancels: the course keeps the groups it had, and nothing is recorded.
struct CCancelRow {
    // Also serves as the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // When false, the course starts with no group at all, so even the first group made for the
    // template has to disappear on cancel.
    bool withNumbers;
    // Chooses between the template for new numbers and the selected number's own properties, which
    // needs withNumbers to have something to edit.
    bool asTemplate;
};

void PrintTo(const CCancelRow& row, std::ostream* out)
{
    *out << row.what;
}

// Joins the helpers of the plain fixture to a row parameter, so the same trial runs for each way
// of opening the dialog.
class ObstacleNumberDlgCancelTest : public ObstacleNumberDlgTest, public testing::WithParamInterface<CCancelRow> {};

TEST_P(ObstacleNumberDlgCancelTest, LeavesTheCoursesGroupsAsTheyWere)
{
    const CCancelRow& row = GetParam();
    if (row.withNumbers) {
        AddNumber(kOval, false, L"1");
        AddNumber(kOval, false, L"2", false);
    }
    const std::vector<std::wstring> before = Groups();
    // Moves through inverted box with capitals, upright box, a text of no series and small
    // letters, so several groups that the course lacks are asked for before the cancel.
    const auto tryOthers = [](CObstacleNumberDlg& dialog) {
        Pick(dialog, 3);
        Type(dialog, L"A");
        Pick(dialog, 2);
        Type(dialog, L"#");
        Type(dialog, L"b");
    };
    if (row.asTemplate) {
        // With this preference at 0, beginning a shape does not run the dialog by itself, so the
        // run below is the only one.
        SetPrefInt(L"190EditOnCreate", 0);
        m_course.BeginCreateShape(CObstacleNumberDlg::kNameId);
        EXPECT_FALSE(ShowCreationTemplate<CObstacleNumberDlg>(m_course, false, tryOthers));
    } else {
        EXPECT_FALSE(EditSelectedShapes<CObstacleNumberDlg>(m_course, false, tryOthers));
    }
    EXPECT_EQ(Groups(), before);
    // Holds only because AddNumber inserts straight into the shape set, without an undo step or a
    // modified mark. Setup that recorded either would break both checks.
    EXPECT_FALSE(m_course.CanUndo());
    EXPECT_FALSE(m_course.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Runs, ObstacleNumberDlgCancelTest,
                         testing::Values(CCancelRow { "SelectedNumber", true, false },
                                         CCancelRow { "TemplateBesideNumbers", true, true },
                                         CCancelRow { "TemplateOfTheFirstNumber", false, true }),
                         [](const testing::TestParamInfo<CCancelRow>& info) { return std::string(info.param.what); });

// Of the groups the user tried, only the one chosen at OK stays, with the number in it.
TEST_F(ObstacleNumberDlgTest, OKKeepsOnlyTheGroupOfTheStyleAndTextChosen)
{
    CObstacleNumber& number = AddNumber(kOval, false, L"1");
    AddNumber(kOval, false, L"2", false);
    EXPECT_TRUE(EditSelectedShapes<CObstacleNumberDlg>(m_course, true, [](CObstacleNumberDlg& dialog) {
        // The typed letter does not survive the style picks that follow: the inverted box group is
        // empty and hands out 1, which the number has at the end.
        Type(dialog, L"A");
        Pick(dialog, 2);
        Pick(dialog, 3);
    }));
    // The oval left behind was 2 and is now 1, so its group goes on with 2. No group for A or for
    // the upright box remains.
    EXPECT_EQ(Groups(), (std::vector<std::wstring> { L"0 F 1: 1, 2, auto", L"1 T 1: 1, 2, auto" }));
    EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Box);
    EXPECT_TRUE(number.IsInverted());
    EXPECT_EQ(number.GetNumberText(), L"1");
}

TEST_F(ObstacleNumberDlgTest, NumbersPlacedFromTheTemplateCountOn)
{
    AddNumber(kOval, false, L"1", false);
    // Must exist before BeginCreateShape, which runs the dialog itself here and waits for an
    // answer. The lambda finds the dialog, and true answers with OK.
    const CDialogAnswer shown([this] { return m_course.GetCreationDialog(); }, true);
    EXPECT_TRUE(m_course.BeginCreateShape(CObstacleNumberDlg::kNameId));
    EXPECT_EQ(shown.m_runs, 1);
    // Each number needs both calls, first to place it and then to finish it, before the next can
    // take the number that follows.
    for (float x : { 3000.0f, 4000.0f, 5000.0f }) {
        m_course.PlaceNewShape({ x, 2000 });
        m_course.FinishNewShape({ x, 2000 });
    }
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2", L"3", L"4" }));
    // A single group of four shows that the placed numbers joined the existing one and did not
    // start a group for the template.
    EXPECT_EQ(m_course.GetObsNumGroups().size(), 1u);
    EXPECT_EQ(m_course.GetObsNumGroups().front()->GetNumbers().size(), 4u);
}

// The first group, made for the template of a course without numbers, stays once numbers
// have joined it, after the template is gone.
TEST_F(ObstacleNumberDlgTest, TheTemplatesFirstGroupStaysWithTheNumbersPlacedInIt)
{
    SetPrefInt(L"190EditOnCreate", 0);
    m_course.BeginCreateShape(CObstacleNumberDlg::kNameId);
    for (float x : { 3000.0f, 4000.0f }) {
        m_course.PlaceNewShape({ x, 2000 });
        m_course.FinishNewShape({ x, 2000 });
    }
    // Closed only after both numbers have joined, since a group made for the template and still
    // empty would not stay.
    m_course.CloseCreationDialog();
    EXPECT_EQ(Groups(), (std::vector<std::wstring> { L"0 F 1: 2, 3, auto" }));
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"1", L"2" }));
}

TEST_F(ObstacleNumberDlgTest, TheTemplatesStyleAndTextGoToTheNewNumber)
{
    SetPrefInt(L"190EditOnCreate", 0);
    m_course.BeginCreateShape(CObstacleNumberDlg::kNameId);
    EXPECT_TRUE(ShowCreationTemplate<CObstacleNumberDlg>(m_course, true, [](CObstacleNumberDlg& dialog) {
        Pick(dialog, 3);
        // A small letter as the start shows that the template's series is counted on: the second
        // number gets b, not a again.
        Type(dialog, L"a");
    }));
    m_course.PlaceNewShape({ 3000, 2000 });
    m_course.FinishNewShape({ 3000, 2000 });
    m_course.PlaceNewShape({ 4000, 2000 });
    m_course.FinishNewShape({ 4000, 2000 });
    EXPECT_EQ(Texts(), (std::vector<std::wstring> { L"a", L"b" }));
    for (const CShape* shape : m_course.GetShapes()) {
        // The cast to a reference throws if a shape is not a number, so nothing else in the course
        // can slip through.
        const auto& number = dynamic_cast<const CObstacleNumber&>(*shape);
        EXPECT_EQ(number.GetNumberStyle().GetIndex(), CNumberStyle::Index::Box);
        EXPECT_TRUE(number.IsInverted());
        // Variant 1 is the colour form of inverted numbers, so the flag has to reach the colours
        // as well as the shape.
        EXPECT_EQ(number.GetVariant(), 1);
    }
}

// The colour dialog shows samples of the form chosen: the inverted one swaps two colours.
TEST_F(ObstacleNumberDlgTest, TheColoursOfferedFollowTheChosenForm)
{
    CObstacleNumber& oval = AddNumber(kOval, false, L"1");
    std::vector<int32_t> variants;
    EditSelectedShapes<CObstacleNumberDlg>(m_course, false, [&](CObstacleNumberDlg& dialog) {
        // Read after each pick, giving 0 for the upright oval, 1 for the inverted box and 0 again
        // for the upright box: the inversion decides, not the style.
        variants.push_back(dialog.GetColourSetInUse().GetVariant());
        Pick(dialog, 3);
        variants.push_back(dialog.GetColourSetInUse().GetVariant());
        Pick(dialog, 2);
        variants.push_back(dialog.GetColourSetInUse().GetVariant());
    });
    EXPECT_EQ(variants, (std::vector<int32_t> { 0, 1, 0 }));
    // Several numbers of both forms, the inverted one first: no form is forced once they
    // differ, and the numbers' own variants, which differ, give the plain one.
    CObstacleNumber& inverted = AddNumber(kOval, true, L"2");
    // Fed by hand, not through the selection, so that the inverted number comes first and the
    // state can be checked between the two.
    CObstacleNumberDlg dialog(&m_course);
    inverted.AddToPropertiesDialog(&dialog);
    // With one number fed, its own inverted form decides.
    EXPECT_EQ(dialog.GetColourSetInUse().GetVariant(), 1);
    oval.AddToPropertiesDialog(&dialog);
    EXPECT_TRUE(dialog.IsStyleMixed());
    EXPECT_EQ(dialog.GetColourSetInUse().GetVariant(), 0);
}

TEST_F(ObstacleNumberDlgTest, AskingForAMixedStyleOrAnUneditedTextIsReported)
{
    CObstacleNumber& oval = AddNumber(kOval, false, L"1");
    // Differs from the first in both style and text, so the style is mixed and the field has no
    // common text to give.
    CObstacleNumber& box = AddNumber(kBox, false, L"2");
    CObstacleNumberDlg dialog(&m_course);
    oval.AddToPropertiesDialog(&dialog);
    box.AddToPropertiesDialog(&dialog);
    ASSERT_TRUE(dialog.IsStyleMixed());
    // Created after the feeding, so that it counts only the failures of the three getters below.
    CExpectedCheck expected("ObstacleNumberDlg");
    // Compares addresses, because a style is one shared object. A mixed dialog still returns
    // something usable: the oval style, no inversion and an empty text, each with a failed check.
    EXPECT_EQ(&dialog.GetNumberStyle(), &GetNumberStyle(kOval));
    EXPECT_FALSE(dialog.GetStyleFlag());
    EXPECT_EQ(dialog.GetText(), L"");
    EXPECT_EQ(expected.GetCount(), 3);
}

}
