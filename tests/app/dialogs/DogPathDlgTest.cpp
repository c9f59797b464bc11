// The dog path dialog, fed by real paths of a course of jumps and numbers and run as the user
// runs it: what it offers, what OK gives the paths and remembers, and the creation template.

#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "Preferences.h"
#include "PropertiesDialogRun.h"
#include "TunnelFixtures.h"
#include "course/Course.h"
#include "dialogs/DogPathDlg.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObsNumGroup.h"
#include "paths/DogPath.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/NumberedPathMode.h"
#include "paths/ObstacleNumber.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr CStringTable::Id kFittedEntry = UiText::DogPathFittedThroughObstacles;
constexpr CStringTable::Id kFreeEntry = UiText::DogPathFree;

struct CPathValues {
    int32_t arrowFreq { 0 };
    bool showLength { true };
    int32_t units { 4 };
    bool discrim { false };
};

class DogPathDlgTest : public testing::Test {
protected:
    // A course in US units, whatever the machine's region.
    DogPathDlgTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
    }

    void TearDown() override { SetPrefInt(L"PrefAutoPathFit", 1); }

    // A jump whose bar stands across the x axis, so that the dog runs along x over it.
    CShape& Jump(CPoint at) { return PlaceShape(m_course, *FindShapeType(kJumpTypeId), at, 90); }

    CObstacleNumber& Number(CPoint at, const wchar_t* text, int32_t style = 0, bool inverted = false)
    {
        auto& number =
            dynamic_cast<CObstacleNumber&>(PlaceShape(m_course, *FindShapeType(CObstacleNumber::kTypeId), at, 0));
        number.SetNumberStyle(GetNumberStyle(style));
        number.SetInverted(inverted);
        number.SetNumberText(text);
        number.JoinGroup(false);
        number.Rebuild();
        return number;
    }

    // Three jumps in a row, numbered 1 to 3.
    void NumberedJumps()
    {
        for (int i = 0; i < 3; ++i) {
            const float x = 3000 + 3000 * static_cast<float>(i);
            Jump({ x, 6000 });
            Number({ x, 6600 }, std::to_wstring(i + 1).c_str());
        }
    }

    // A path of the mode drawn along the straight legs through the corners, pressed at the
    // first, dragged and released; selected.
    CDogPath& Draw(const std::vector<CPoint>& corners, const CDogPathMode& mode)
    {
        auto& path = dynamic_cast<CDogPath&>(PlaceShape(m_course, *FindShapeTypeByFileName("DogPath"), {}, 0));
        path.SetMode(mode);
        CTransform placement;
        placement.SetTranslation2D(corners.front());
        path.SetPlacement(placement);
        path.MoveTo(corners.front());
        for (size_t i = 1; i < corners.size(); ++i) {
            const CPoint leg = corners[i] - corners[i - 1];
            const int steps = std::max(1, static_cast<int>(Length2D(leg) / 30));
            for (int k = 1; k <= steps; ++k)
                path.DragTo(corners[i - 1] + leg * (static_cast<float>(k) / static_cast<float>(steps)));
        }
        path.EndMove();
        path.Rebuild();
        path.SetSelected(true);
        return path;
    }

    // A fitted path over the three jumps of NumberedJumps.
    CDogPath& FittedOverTheJumps() { return Draw({ { 1000, 6000 }, { 11000, 6000 } }, GetFittedPathMode()); }

    static void Give(CDogPath& path, const CPathValues& values)
    {
        path.SetArrowFreq(values.arrowFreq);
        path.SetShowLength(values.showLength);
        path.SetUnits(values.units);
        path.SetDiscrim(values.discrim);
    }

    static CPathValues ValuesOf(const CDogPath& path)
    {
        return { path.GetArrowFreq(), path.GetShowLength(), path.GetUnits(), path.GetDiscrim() };
    }

    static std::string Record(CDogPath& path)
    {
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        path.SerializeExtra(writer);
        return writer.GetData();
    }

    static std::vector<const CShape*> LinkedOwners(const CDogPath& path)
    {
        std::vector<const CShape*> owners;
        for (const CDogPathPoint& point : path.GetPoints()) {
            if (point.portal)
                owners.push_back(point.portal->GetOwner());
        }
        return owners;
    }

    std::vector<CDogPath*> Paths() const
    {
        std::vector<CDogPath*> paths;
        for (CShape* shape : m_course.GetShapes()) {
            if (auto* path = dynamic_cast<CDogPath*>(shape))
                paths.push_back(path);
        }
        return paths;
    }

    static void Choose(CPopupList& list, int32_t index)
    {
        list.SetSelection(index);
        list.m_changeEvent.Fire(&list);
    }

    static void Tick(CCheckBox& box, bool checked)
    {
        box.SetMixed(false);
        box.SetChecked(checked);
        box.m_changeEvent.Fire(&box);
    }

    CCourse m_course;
};

bool operator==(const CPathValues& a, const CPathValues& b)
{
    return a.arrowFreq == b.arrowFreq && a.showLength == b.showLength && a.units == b.units && a.discrim == b.discrim;
}

void PrintTo(const CPathValues& values, std::ostream* out)
{
    *out << "{" << values.arrowFreq << ", " << values.showLength << ", " << values.units << ", " << values.discrim
         << "}";
}

// Courses whose groups cannot make a path: only the fitted and free entries, and a remembered
// numbered connection falls back to the fitted one.
TEST_F(DogPathDlgTest, WithoutUsableGroupsTheListHoldsTheFittedAndFreeEntriesOnly)
{
    const std::vector<std::wstring> expected { GetString(kFittedEntry), GetString(kFreeEntry) };
    SetPrefInt(L"90ConnectionType", 2);
    {
        CDogPathDlg dialog(&m_course);
        EXPECT_EQ(dialog.GetConnectionList().GetItems(), expected) << "no numbers";
        EXPECT_EQ(dialog.GetConnectionList().GetSelection(), 0);
        EXPECT_TRUE(dialog.PlacesByClick());
    }
    // One number, no start or finish line.
    Jump({ 3000, 3000 });
    Number({ 3000, 3600 }, L"1");
    ASSERT_EQ(m_course.GetObsNumGroups().size(), 1u);
    {
        CDogPathDlg dialog(&m_course);
        EXPECT_EQ(dialog.GetConnectionList().GetItems(), expected) << "one number";
        EXPECT_EQ(dialog.GetConnectionList().GetSelection(), 0);
    }
    // Two numbers of no series.
    Jump({ 6000, 3000 });
    Number({ 6000, 3600 }, L"?");
    Number({ 6000, 4200 }, L"*");
    {
        CDogPathDlg dialog(&m_course);
        EXPECT_EQ(dialog.GetConnectionList().GetItems(), expected) << "no series";
    }
}

struct CGroupsRow {
    const char* name;
    // The numbers of each group: style, inverted, texts.
    struct CGroup {
        int32_t style;
        bool inverted;
        std::vector<const wchar_t*> texts;
    };
    std::vector<CGroup> groups;
    // The descriptions in the course's group order.
    std::vector<std::wstring> descriptions;
};

void PrintTo(const CGroupsRow& row, std::ostream* out)
{
    *out << row.name;
}

class DogPathDlgGroupsTest : public DogPathDlgTest, public testing::WithParamInterface<CGroupsRow> {};

// A group is named by its series, and by its flag and style only where the usable groups
// differ in them.
TEST_P(DogPathDlgGroupsTest, EachUsableGroupIsDescribedByWhatSetsItApart)
{
    const CGroupsRow& row = GetParam();
    float x = 2000;
    for (const CGroupsRow::CGroup& group : row.groups) {
        for (const wchar_t* text : group.texts) {
            Jump({ x, 3000 });
            Number({ x, 3600 }, text, group.style, group.inverted);
            x += 1500;
        }
    }
    CDogPathDlg dialog(&m_course);
    std::vector<std::wstring> expected = row.descriptions;
    expected.push_back(GetString(kFittedEntry));
    expected.push_back(GetString(kFreeEntry));
    EXPECT_EQ(dialog.GetConnectionList().GetItems(), expected);
    ASSERT_EQ(dialog.GetUsableGroups().size(), row.descriptions.size());
}

const std::wstring kDigits = GetString(UiText::DogPath123);
const std::wstring kCapitals = GetString(UiText::DogPathBC);
const std::wstring kSmall = GetString(UiText::DogPathBC2);

INSTANTIATE_TEST_SUITE_P(
    Courses, DogPathDlgGroupsTest,
    testing::Values(
        CGroupsRow { "SameFlagAndStyle",
                     { { 0, false, { L"1", L"2" } }, { 0, false, { L"A", L"B" } }, { 0, false, { L"a", L"b" } } },
                     { GetString(UiText::DogPathFollowingNumbers, kDigits), GetString(UiText::DogPathFollowingNumbers, kCapitals), GetString(UiText::DogPathFollowingNumbers, kSmall) } },
        CGroupsRow { "FlagsDiffer",
                     { { 1, true, { L"1", L"2" } }, { 1, false, { L"A", L"B" } } },
                     { GetString(UiText::DogPathFollowingNumbers2, GetString(UiText::DogPathNormal), kCapitals), GetString(UiText::DogPathFollowingNumbers2, GetString(UiText::DogPathInverted), kDigits) } },
        CGroupsRow { "StylesDiffer",
                     { { 2, false, { L"1", L"2" } }, { 0, false, { L"1", L"2" } } },
                     { GetString(UiText::DogPathFollowingNumbers2, GetString(UiText::DogPathOval), kDigits), GetString(UiText::DogPathFollowingNumbers2, GetString(UiText::DogPathPlain), kDigits) } },
        CGroupsRow { "BothDiffer",
                     { { 0, false, { L"1", L"2" } }, { 1, true, { L"A", L"B" } } },
                     { GetString(UiText::DogPathFollowingNumbers3, GetString(UiText::DogPathNormal), GetString(UiText::DogPathOval), kDigits),
                       GetString(UiText::DogPathFollowingNumbers3, GetString(UiText::DogPathInverted), GetString(UiText::DogPathBox), kCapitals) } },
        // A group that cannot make a path neither shows nor counts as different.
        CGroupsRow { "AnUnusableGroupIsLeftOut",
                     { { 0, false, { L"1", L"2" } }, { 0, true, { L"A" } } },
                     { GetString(UiText::DogPathFollowingNumbers, kDigits) } }),
    [](const testing::TestParamInfo<CGroupsRow>& info) { return std::string(info.param.name); });

// One path: the dialog shows its values and length, OK gives it the chosen ones, remembers
// them, and is one undo step.
TEST_F(DogPathDlgTest, OnePathShowsItsValuesAndTakesTheChosenOnesAsOneUndoStep)
{
    NumberedJumps();
    CDogPath& path = FittedOverTheJumps();
    ASSERT_EQ(LinkedOwners(path).size(), 3u);
    Give(path, { 1, true, 4, false });
    m_course.CheckpointUndo(L"Path");
    const std::string before = Record(path);
    const std::wstring length = GetString(UiText::DogPathWholeLength, FormatLength(LengthUnit::kYards, true, path.GetWholeLength()));
    EXPECT_GT(path.GetWholeLength(), 9000);

    std::wstring shownLength;
    int32_t connection = -1;
    bool unitsFollowTheBox = false;
    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [&](CDogPathDlg& dialog) {
        shownLength = dialog.GetWholeLengthText();
        connection = dialog.GetConnectionList().GetSelection();
        EXPECT_EQ(dialog.GetArrowList().GetSelection(), 1);
        EXPECT_TRUE(dialog.GetShowLengthBox().IsChecked());
        EXPECT_EQ(dialog.GetUnitChooser().GetUnits(), 4);
        EXPECT_FALSE(dialog.GetDiscrimBox().IsChecked());
        EXPECT_TRUE(dialog.GetDiscrimBox().IsEnabled());
        Tick(dialog.GetShowLengthBox(), false);
        const bool offWhenCleared = !dialog.GetUnitChooser().GetPopup().IsEnabled();
        Tick(dialog.GetShowLengthBox(), true);
        unitsFollowTheBox = offWhenCleared && dialog.GetUnitChooser().GetPopup().IsEnabled();
        Choose(dialog.GetArrowList(), 2);
        dialog.GetUnitChooser().SetUnits(3);
        Tick(dialog.GetDiscrimBox(), true);
    }));
    EXPECT_EQ(shownLength, length);
    EXPECT_EQ(connection, 1) << "the fitted entry after the one group";
    EXPECT_TRUE(unitsFollowTheBox);
    EXPECT_EQ(ValuesOf(path), (CPathValues { 2, true, 3, true }));
    EXPECT_EQ(path.GetMode().GetIndex(), CFittedPathMode::kIndex);
    EXPECT_EQ(LinkedOwners(path).size(), 3u);
    EXPECT_EQ(GetPrefInt(L"90ConnectionType", -1), 1);
    EXPECT_EQ(GetPrefInt(L"90ArrowFreq", -1), 2);
    EXPECT_EQ(GetPrefInt(L"90ShowLength", -1), 1);
    EXPECT_EQ(GetPrefInt(L"90UsUnits", -1), 3);
    const std::wstring discrimKey =
        CShapePropertiesDlg::GetPrefPrefix(FindShapeType(CDogPath::kTypeId), &m_course.GetSpecList()) + L"Discrim";
    EXPECT_NE(discrimKey, L"90Discrim");
    EXPECT_EQ(GetPrefInt(discrimKey, -1), 1);

    EXPECT_NE(m_course.GetUndoLabel(), L"Path");
    m_course.Undo();
    EXPECT_EQ(m_course.GetUndoLabel(), L"Path");
    ASSERT_EQ(Paths().size(), 1u);
    EXPECT_EQ(Record(*Paths().front()), before);
}

// Cancel leaves the path, the undo history and the remembered values as they were.
TEST_F(DogPathDlgTest, CancelChangesNothing)
{
    NumberedJumps();
    CDogPath& path = FittedOverTheJumps();
    const std::string before = Record(path);
    EXPECT_FALSE(EditSelectedShapes<CDogPathDlg>(m_course, false, [&](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 2);
        Choose(dialog.GetArrowList(), 2);
        Tick(dialog.GetShowLengthBox(), false);
    }));
    EXPECT_EQ(Record(path), before);
    EXPECT_FALSE(m_course.CanUndo());
    EXPECT_EQ(GetPrefInt(L"90ConnectionType", -1), -1);
    EXPECT_EQ(GetPrefInt(L"90ArrowFreq", -1), -1);
}

// The connection chosen for a fitted path: free drops every link, a group ties the path to
// the group's obstacles in number order, and fitted again from free snaps the curve anew.
TEST_F(DogPathDlgTest, TheChosenConnectionSwitchesTheModeAndItsLinks)
{
    NumberedJumps();
    CDogPath& path = FittedOverTheJumps();
    const std::vector<const CShape*> jumps = LinkedOwners(path);
    ASSERT_EQ(jumps.size(), 3u);
    CObsNumGroup* digits = m_course.GetObsNumGroups().front().get();

    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 2);
    }));
    EXPECT_EQ(path.GetMode().GetIndex(), CFreePathMode::kIndex);
    EXPECT_TRUE(LinkedOwners(path).empty());
    EXPECT_GE(path.GetHandleCount(), 2);

    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 1);
    }));
    EXPECT_EQ(path.GetMode().GetIndex(), CFittedPathMode::kIndex);
    EXPECT_EQ(LinkedOwners(path), jumps);

    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 0);
        EXPECT_FALSE(dialog.PlacesByClick());
    }));
    EXPECT_EQ(path.GetMode().GetIndex(), CNumberedPathMode::kIndex);
    EXPECT_EQ(path.GetObsNumGroup(), digits);
    EXPECT_EQ(LinkedOwners(path), jumps);
    EXPECT_EQ(GetPrefInt(L"90ConnectionType", -1), 2);

    // The numbered path shows its group's entry.
    int32_t shown = -1;
    EXPECT_FALSE(EditSelectedShapes<CDogPathDlg>(m_course, false, [&](CDogPathDlg& dialog) {
        shown = dialog.GetConnectionList().GetSelection();
    }));
    EXPECT_EQ(shown, 0);
}

// Fit now fits the path through its obstacles again even where fitting after every change is
// off, instead of straightening it.
TEST_F(DogPathDlgTest, FitNowFitsThePathEvenWithAutomaticFittingOff)
{
    NumberedJumps();
    CDogPath& path = FittedOverTheJumps();
    const std::vector<const CShape*> jumps = LinkedOwners(path);
    ASSERT_EQ(jumps.size(), 3u);
    SetPrefInt(L"PrefAutoPathFit", 0);
    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        EXPECT_FALSE(dialog.GetFitNowBox().IsChecked());
        EXPECT_TRUE(dialog.GetFitNowBox().IsEnabled());
        Tick(dialog.GetFitNowBox(), true);
    }));
    path.GetHandle(0);
    EXPECT_EQ(LinkedOwners(path), jumps);
    EXPECT_GT(path.GetHandleCount(), 3);
}

// Paths that differ: every field is mixed, OK keeps each path's own and remembers nothing.
TEST_F(DogPathDlgTest, PathsThatDifferShowMixedFieldsAndOkKeepsEachAndRemembersNothing)
{
    NumberedJumps();
    CDogPath& fitted = FittedOverTheJumps();
    CDogPath& free = Draw({ { 1000, 9000 }, { 11000, 9000 } }, GetFreePathMode());
    Give(fitted, { 0, true, 4, false });
    Give(free, { 2, false, 5, true });
    const std::string fittedBefore = Record(fitted);
    const std::string freeBefore = Record(free);
    size_t entries = 0;
    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [&](CDogPathDlg& dialog) {
        entries = dialog.GetConnectionList().GetItems().size();
        EXPECT_TRUE(dialog.IsConnectionMixed());
        EXPECT_TRUE(dialog.IsArrowFreqMixed());
        EXPECT_TRUE(dialog.GetShowLengthBox().IsMixed());
        EXPECT_TRUE(dialog.IsUnitsMixed());
        EXPECT_TRUE(dialog.GetUnitChooser().GetPopup().IsEnabled());
        EXPECT_TRUE(dialog.GetDiscrimBox().IsMixed());
        EXPECT_FALSE(dialog.GetFitNowBox().IsChecked());
        EXPECT_TRUE(dialog.GetFitNowBox().IsEnabled());
        EXPECT_EQ(dialog.GetWholeLengthText(), L"");
    }));
    EXPECT_EQ(entries, 1u + 2u + 1u) << "one group, fitted, free and the blank entry";
    EXPECT_EQ(Record(fitted), fittedBefore);
    EXPECT_EQ(Record(free), freeBefore);
    for (const wchar_t* key : { L"90ConnectionType", L"90ArrowFreq", L"90ShowLength", L"90UsUnits" })
        EXPECT_EQ(GetPrefInt(key, -1), -1) << key;
}

struct CBoxesRow {
    const char* name;
    bool template_;
    // The connection entry's offset from the fitted one: -1 the group, 0 fitted, 1 free.
    int32_t offset;
    bool fitNowTicked;
    bool fitNowEnabled;
    bool discrimEnabled;
};

void PrintTo(const CBoxesRow& row, std::ostream* out)
{
    *out << row.name;
}

class DogPathDlgBoxesTest : public DogPathDlgTest, public testing::WithParamInterface<CBoxesRow> {};

// The fit-now and discrimination boxes follow the connection chosen; a ticked discrimination
// box is cleared where the path goes free.
TEST_P(DogPathDlgBoxesTest, FollowTheConnection)
{
    const CBoxesRow& row = GetParam();
    NumberedJumps();
    if (!row.template_)
        Give(FittedOverTheJumps(), { 0, true, 4, true });
    const auto look = [&](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 1 + row.offset);
        EXPECT_EQ(dialog.GetFitNowBox().IsChecked(), row.fitNowTicked);
        EXPECT_EQ(dialog.GetFitNowBox().IsEnabled(), row.fitNowEnabled);
        EXPECT_EQ(dialog.GetDiscrimBox().IsEnabled(), row.discrimEnabled);
        EXPECT_EQ(dialog.GetDiscrimBox().IsChecked(), !row.template_ && row.discrimEnabled);
    };
    if (row.template_) {
        CDogPathDlg dialog(&m_course);
        const CDialogAnswer answer([&dialog] { return &dialog; }, false, [&](CDialog&) {
            look(dialog);
            return true;
        });
        EXPECT_FALSE(dialog.DoModal());
    } else {
        EXPECT_FALSE(EditSelectedShapes<CDogPathDlg>(m_course, false, look));
    }
}

INSTANTIATE_TEST_SUITE_P(Connections, DogPathDlgBoxesTest,
                         testing::Values(CBoxesRow { "TemplateGroup", true, -1, true, false, true },
                                         CBoxesRow { "TemplateFitted", true, 0, true, true, true },
                                         CBoxesRow { "TemplateFree", true, 1, false, false, false },
                                         CBoxesRow { "PathGroup", false, -1, false, true, true },
                                         CBoxesRow { "PathFitted", false, 0, false, true, true },
                                         CBoxesRow { "PathFree", false, 1, false, false, false }),
                         [](const testing::TestParamInfo<CBoxesRow>& info) { return std::string(info.param.name); });

// The template with a group chosen: OK places the numbered path at once, as one undo step,
// and the kind is done; with the fitted entry the template stays for drawing.
TEST_F(DogPathDlgTest, ATemplateOnAGroupCreatesTheNumberedPathAtOnce)
{
    NumberedJumps();
    m_course.CheckpointUndo(L"Jumps");
    const auto chooseTheKind = [this] {
        const CShapeType& type = *FindShapeTypeByNameId(UiText::KindDogPath);
        type.SetEditOnCreate(false);
        EXPECT_FALSE(m_course.BeginCreateShape(UiText::KindDogPath));
        type.SetEditOnCreate(true);
    };
    chooseTheKind();
    EXPECT_TRUE(ShowCreationTemplate<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        Choose(dialog.GetConnectionList(), 0);
    }));
    ASSERT_EQ(Paths().size(), 1u);
    const CDogPath& path = *Paths().front();
    EXPECT_EQ(path.GetMode().GetIndex(), CNumberedPathMode::kIndex);
    EXPECT_EQ(path.GetObsNumGroup(), m_course.GetObsNumGroups().front().get());
    EXPECT_EQ(LinkedOwners(path).size(), 3u);
    EXPECT_EQ(path.GetPlacement(), CTransform());
    EXPECT_EQ(m_course.GetCreationDialog(), nullptr);
    EXPECT_EQ(GetPrefInt(L"90ConnectionType", -1), 2);
    m_course.Undo();
    EXPECT_TRUE(Paths().empty());

    chooseTheKind();
    EXPECT_TRUE(ShowCreationTemplate<CDogPathDlg>(m_course, true, [](CDogPathDlg& dialog) {
        EXPECT_EQ(dialog.GetConnectionList().GetSelection(), 0) << "remembered";
        Choose(dialog.GetConnectionList(), 1);
        Tick(dialog.GetFitNowBox(), false);
    }));
    EXPECT_TRUE(Paths().empty());
    EXPECT_NE(dynamic_cast<CDogPathDlg*>(m_course.GetCreationDialog()), nullptr);
    EXPECT_EQ(GetPrefInt(L"90ConnectionType", -1), 1);
    EXPECT_EQ(GetPrefInt(L"90ManualFitNow", -1), 0);
}

// A metric course: no units offered or remembered, and the whole length in metres.
TEST_F(DogPathDlgTest, AMetricCourseOffersNoUnitsAndRemembersNone)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    CDogPath& path = Draw({ { 1000, 6000 }, { 11000, 6000 } }, GetFreePathMode());
    std::wstring length;
    bool chooserShown = true;
    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [&](CDogPathDlg& dialog) {
        EXPECT_FALSE(dialog.OffersUnits());
        chooserShown = dialog.GetUnitChooser().IsCreated();
        length = dialog.GetWholeLengthText();
    }));
    EXPECT_FALSE(chooserShown);
    // The straight stroke's 10000 units.
    EXPECT_NEAR(path.GetWholeLength(), 10000, 20);
    EXPECT_EQ(length, GetString(UiText::DogPathWholeLength, FormatLength(LengthUnit::kMetres, true, 10000)));
    EXPECT_EQ(GetPrefInt(L"90UsUnits", -1), -1);
    EXPECT_EQ(GetPrefInt(L"90ArrowFreq", -1), 0);
}

// What no path gives: a mode outside 0-2, a group that cannot make a path, and an arrow
// frequency beyond 2 are reported, and the fitted entry and the first arrow entry show.
TEST_F(DogPathDlgTest, ValuesNoPathGivesAreReportedAndShowTheFittedEntry)
{
    NumberedJumps();
    Jump({ 3000, 9000 });
    CObstacleNumber& lone = Number({ 3000, 9600 }, L"A");
    CDogPathDlg dialog(&m_course);
    ASSERT_EQ(dialog.GetUsableGroups().size(), 1u);
    CExpectedCheck expected("DogPathDlg");
    dialog.SetConnectionType(2, lone.GetGroup());
    EXPECT_EQ(dialog.GetConnectionList().GetSelection(), 1);
    dialog.SetConnectionType(0, nullptr);
    dialog.SetConnectionType(3, nullptr);
    EXPECT_EQ(dialog.GetConnectionList().GetSelection(), 1);
    dialog.SetArrowFreq(1);
    dialog.SetArrowFreq(3);
    EXPECT_EQ(dialog.GetArrowList().GetSelection(), 0);
    EXPECT_EQ(expected.GetCount(), 3);
}

// A stored path may carry units the chooser does not offer (centimetres here): the chooser
// shows its blank entry and OK keeps them.
TEST_F(DogPathDlgTest, UnitsTheChooserDoesNotOfferAreKept)
{
    CDogPath& path = Draw({ { 1000, 6000 }, { 11000, 6000 } }, GetFreePathMode());
    path.SetUnits(static_cast<int32_t>(LengthUnit::kCentimetres));
    int32_t shown = -1;
    EXPECT_TRUE(EditSelectedShapes<CDogPathDlg>(m_course, true, [&](CDogPathDlg& dialog) {
        shown = dialog.GetUnitChooser().GetUnits();
    }));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(path.GetUnits(), static_cast<int32_t>(LengthUnit::kCentimetres));
    EXPECT_EQ(GetPrefInt(L"90UsUnits", -1), -1);
}

// The whole length the dialog shows counts the way through a tunnel, where the path has no
// curve: a straight stroke of 1500 on each side of a straight tunnel of 2400 is 5400 long.
TEST_F(DogPathDlgTest, TheWholeLengthGoesThroughATunnel)
{
    CTransform placement;
    placement.SetTranslation2D({ 6000, 6000 });
    CTunnel* tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 2400, 0 }, placement).release();
    ASSERT_NE(tunnel, nullptr);
    m_course.InsertIntoShapeSet(tunnel);
    std::vector<CPoint> ends;
    for (const CPortal* portal : tunnel->GetPortals()) {
        const CPoint at = portal->GetWorldPosition();
        if (std::ranges::none_of(ends, [&](CPoint end) { return Length2D(end - at) < 1; }))
            ends.push_back(at);
    }
    ASSERT_EQ(ends.size(), 2u);
    const CPoint way = (ends[1] - ends[0]) * (1 / Length2D(ends[1] - ends[0]));
    ASSERT_NEAR(Length2D(ends[1] - ends[0]), 2400, 1);
    CDogPath& path = Draw({ ends[0] - way * 1500, ends[0], ends[1], ends[1] + way * 1500 }, GetFittedPathMode());
    ASSERT_EQ(std::ranges::count_if(path.GetPoints(), [](const CDogPathPoint& p) { return p.portal; }), 2);
    EXPECT_NEAR(path.GetWholeLength(), 5400, 50);
}

}
