// A settings file edited by hand, damaged or written by another program. A session that uses
// what reads the preferences (a new course, its settings dialogs and every organisation, each
// kind's creation template, placing and property dialog, the picture dialog) runs once on an
// empty store while the store is watched; then every key it read is set to an extreme or a
// mistyped value and the session runs again, until no new key turns up. No failed check and
// no sanitizer report may come, every value lands within the range of what it feeds, and a
// value no reader can take leaves the session as the empty store left it.

#include "CourseSnapshot.h"
#include "DamagedPreferences.h"
#include "DialogAnswer.h"
#include "PropertiesDialogRun.h"

#include "IntegerEdit.h"
#include "Preferences.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "coursedialogs/CourseMarginsDlg.h"
#include "coursedialogs/HouseModeDlg.h"
#include "coursedialogs/JumpSettingsDlg.h"
#include "coursedialogs/PreferencesDlg.h"
#include "coursedialogs/ResizeCourseDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "coursedialogs/TroubleshootDlg.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"
#include "window/CourseImageDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the session leaves: the course, and each shape as its property dialog left it.
struct CSessionResult {
    CCourseSnapshot course;
    std::vector<CShapeFacts> placed;

    bool operator==(const CSessionResult&) const = default;
};

void PrintTo(const CSessionResult& result, std::ostream* out)
{
    PrintTo(result.course, out);
    *out << "\n placed:";
    for (const CShapeFacts& facts : result.placed) {
        *out << "\n  ";
        PrintTo(facts, out);
    }
}

// The ranges their dialogs give the values a course starts from.
void ExpectCourseInRange(const CCourse& course)
{
    const CCourseSettings& s = course.GetSettings();
    EXPECT_GE(course.GetWidth(), 1200);
    EXPECT_LE(course.GetWidth(), 30000);
    EXPECT_GE(course.GetHeight(), 1200);
    EXPECT_LE(course.GetHeight(), 30000);
    EXPECT_GE(course.GetJumpHeight(), 20);
    EXPECT_LE(course.GetJumpHeight(), 260);
    EXPECT_GE(course.GetLongJumpLength(), 60);
    EXPECT_LE(course.GetLongJumpLength(), 720);
    EXPECT_GE(course.GetLongJumpPlanks(), 1);
    EXPECT_LE(course.GetLongJumpPlanks(), 5);
    EXPECT_GE(s.ukcClass, 1);
    EXPECT_LE(s.ukcClass, 12);
    EXPECT_GE(s.background, 0);
    EXPECT_LE(s.background, 3);
    EXPECT_GE(s.metricGridSpacing, 1);
    EXPECT_LE(s.metricGridSpacing, 60);
    EXPECT_GE(s.usGridSpacing, 3);
    EXPECT_LE(s.usGridSpacing, 200);
    for (int32_t origin : { s.displayOriginX, s.displayOriginY }) {
        EXPECT_GE(origin, 0);
        EXPECT_LE(origin, 2);
    }
    for (int32_t units : { s.usCoordUnitsX, s.usCoordUnitsY })
        EXPECT_TRUE(units == 2 || units == 3 || units == 5) << units;
}

// Runs a self-deleting dialog and answers it with OK.
void RunAccepted(CDialog* dialog)
{
    static CDialog* running = nullptr;
    running = dialog;
    const CDialogAnswer answer([] { return running; }, true);
    dialog->DoModal();
    running = nullptr;
}

void UseSettingsDialogs(CCourse& course)
{
    RunAccepted(new CResizeCourseDlg(&course));
    RunAccepted(new CCourseMarginsDlg(&course));
    RunAccepted(new CJumpSettingsDlg(&course));
    RunAccepted(new CPreferencesDlg(&course));
    RunAccepted(new CTroubleshootDlg());
    RunAccepted(new CHouseModeDlg());
}

// The names the palette offers a kind under: a bar jump's wingless and winged names, else its
// display name.
std::vector<CStringTable::Id> PaletteNames(const CShapeKindRow& row)
{
    if (row.barJump)
        return row.furtherNameIds;
    return { row.displayNameId };
}

// Chooses the kind as the palette does (its template may show at once), shows its template
// unless it showed, and places a shape with a drag where the template stays; every dialog
// answered with OK.
void CreateShape(CCourse& course, CStringTable::Id name, CPoint at)
{
    const auto creationDialog = [&course]() -> CDialog* { return course.GetCreationDialog(); };
    bool shown = false;
    {
        const CDialogAnswer answer(creationDialog, true);
        course.BeginCreateShape(name);
        shown = answer.m_runs > 0;
    }
    if (!shown && course.GetCreationDialog()) {
        const CDialogAnswer answer(creationDialog, true);
        course.ShowCreationDialog();
    }
    if (!course.GetCreationType())
        return;
    course.PlaceNewShape(at);
    course.DragNewShape(at + CPoint { 1200, 400 });
    course.FinishNewShape(at + CPoint { 1800, -300 });
}

// A shape of every kind, made, then edited in its property dialog; the course is emptied
// after each, so that no kind's shapes follow the others'.
std::vector<CShapeFacts> PlaceEveryKind(CCourse& course)
{
    std::vector<CShapeFacts> placed;
    for (const CShapeKindRow& row : GetShapeKindRows()) {
        const CShapeType* type = FindShapeType(row.typeId);
        if (!type || !type->CreateShape())
            continue;
        for (CStringTable::Id name : PaletteNames(row)) {
            CreateShape(course, name, { 4000, 3000 });
            if (course.HasSelection())
                EditSelectedShapes<CShapePropertiesDlg>(course, true);
            for (CShape* shape : course.GetShapes())
                placed.push_back(FactsOf(*shape));
            course.RemoveShapesWhere([](CShape&) { return true; });
        }
    }
    course.CloseCreationDialog();
    return placed;
}

// The picture dialog proposes a size its fields hold.
void ProposePictures(CCourse& course)
{
    for (const wchar_t* prefix : { L"ClipboardBitmap", L"FilePNG" }) {
        CCourseImageDlg dialog(prefix, course, { 640, 480 }, nullptr, {}, nullptr);
        for (CIntegerEdit* field : { &dialog.GetWidthField(), &dialog.GetHeightField() }) {
            int32_t value = 0;
            EXPECT_TRUE(field->GetValue(value, false)) << std::string(field->GetText().begin(), field->GetText().end());
        }
    }
}

CSessionResult RunSession()
{
    CCourse course;
    ExpectCourseInRange(course);
    UseSettingsDialogs(course);
    for (int32_t index = CSpecList::kCount - 1; index >= 0; --index) {
        course.SetSpecList(index);
        ExpectCourseInRange(course);
    }
    CSessionResult result;
    result.placed = PlaceEveryKind(course);
    ProposePictures(course);
    result.course = SnapshotOf(course);
    return result;
}

class DamagedPreferencesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_had3D = Is3DAvailable();
        // The 3D flags and the picture dialog's area choice are read only where 3D is offered.
        Note3DAvailable(true);
    }
    void TearDown() override { Note3DAvailable(m_had3D); }

    static CSessionResult RunDamaged(const CDamage& damage)
    {
        return CDamagedPreferences::RunDamaged(damage, RunSession);
    }

    CDamagedPreferences m_store;
    bool m_had3D { false };
};

class DamagedPreferencesRowTest : public DamagedPreferencesTest, public testing::WithParamInterface<CDamage> {};

constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int32_t kGreatest = std::numeric_limits<int32_t>::max();

TEST_P(DamagedPreferencesRowTest, EveryValueLandsInRange)
{
    const CSessionResult empty = RunSession();
    ASSERT_FALSE(CDamagedPreferences::GetKeysRead().empty());
    EXPECT_FALSE(empty.placed.empty());
    const CSessionResult damaged = RunDamaged(GetParam());
    if (!GetParam().integer && !GetParam().text) {
        EXPECT_EQ(damaged, empty);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedPreferencesRowTest,
    testing::Values(CDamage { "EveryKeyOfTheOtherKind", std::nullopt, std::nullopt },
                    CDamage { "TheLeastInteger", kLeast, OddText() },
                    CDamage { "TheGreatestInteger", kGreatest, OddText() }, CDamage { "MinusOne", -1, L"" },
                    CDamage { "Zero", 0, L"\x01" }, CDamage { "One", 1, L"i:1" },
                    CDamage { "AMillion", 1000000, L"http://127.0.0.1:1/" }),
    [](const auto& info) { return std::string(info.param.name); });

// An integer outside every range falls back wherever it is read: which extreme it is changes
// nothing. (Flags take any integer but 0 as set, and both extremes are set.)
TEST_F(DamagedPreferencesTest, BothExtremeIntegersGiveOneSession)
{
    RunSession();
    const CSessionResult least = RunDamaged({ "least", kLeast, OddText() });
    const CSessionResult greatest = RunDamaged({ "greatest", kGreatest, OddText() });
    EXPECT_EQ(least, greatest);
}

}
