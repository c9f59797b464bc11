// The start and finish line dialog, fed by real lines of a course and run as the user runs it.

#include "ExpectedCheck.h"
#include "Preferences.h"
#include "StringTable.h"
#include "PropertiesDialogRun.h"
#include "course/Course.h"
#include "dialogs/StartFinishDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/EndLine.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The numbers a line stores as its kind. They do not follow the order of the buttons, where the
// finish comes second.
constexpr int32_t kStart = 0;
constexpr int32_t kStartAndFinish = 1;
constexpr int32_t kFinish = 2;

class StartFinishDlgTest : public testing::Test {
protected:
    StartFinishDlgTest() { m_course.RestoreRingSize(14400, 12000); }

    // Adds a line of the given kind as a user would draw it, from press to release. The course
    // owns it, so the reference is good while the course keeps the line.
    CEndLine& AddLine(int32_t kind, bool selected = false)
    {
        CTransform placement;
        // Each line lies 1000 below or above the one before, by the number of shapes so far: y is
        // 1000, then 2000, then 3000.
        placement.SetTranslation2D({ 2000, 1000 + 1000 * static_cast<float>(m_course.GetShapes().size()) });
        auto* line = dynamic_cast<CEndLine*>(
            CreateShapeAt(*FindShapeType(CEndLine::kTypeId), &m_course, placement, nullptr).release());
        EXPECT_NE(line, nullptr);
        m_course.InsertIntoShapeSet(line);
        line->MoveTo(placement.GetTranslation2D());
        // Drawn 2000 along x, from 2000 to 4000.
        line->DragTo(placement.GetTranslation2D() + CPoint { 2000, 0 });
        line->EndMove();
        line->SetLineKind(kind);
        line->SetSelected(selected);
        // Comes after the kind is set, because the portals depend on it.
        line->Rebuild();
        return *line;
    }

    // Chooses the kind for placing: its template shows at once, and is answered after the look.
    bool ChooseInPalette(bool accept, const std::function<void(CStartFinishDlg&)>& look)
    {
        // The template does not exist until BeginCreateShape makes it, so the answer gets a
        // function that asks the course for it later. The answer has to stay in scope across that
        // call.
        const CDialogAnswer answer([this] { return m_course.GetCreationDialog(); }, accept, [&look](CDialog& shown) {
            // An unchecked cast: it holds because the kind chosen below is the one this dialog
            // belongs to.
            look(static_cast<CStartFinishDlg&>(shown));
            return true;
        });
        return m_course.BeginCreateShape(CStartFinishDlg::kNameId);
    }

    // The button of each kind that is selected, in button order.
    static std::vector<int32_t> Selected(CStartFinishDlg& dialog)
    {
        // Stays empty when no button is selected, as for lines of mixed kinds.
        std::vector<int32_t> kinds;
        for (int32_t kind : { kStart, kFinish, kStartAndFinish }) {
            if (dialog.GetButton(kind).IsSelected())
                kinds.push_back(kind);
        }
        return kinds;
    }

    CCourse m_course;
};

// The kinds already on the course, the stored "110StartAndFinish" value, where a negative one
// means none is stored, and the kind the template should then propose.
struct CProposalRow {
    const char* name;
    std::vector<int32_t> lines;
    int32_t remembered;
    int32_t proposed;
};

class StartFinishProposalTest : public StartFinishDlgTest, public testing::WithParamInterface<CProposalRow> {};

TEST_P(StartFinishProposalTest, ProposesTheKindTheCourseLacks)
{
    for (int32_t kind : GetParam().lines)
        AddLine(kind);
    if (GetParam().remembered >= 0)
        SetPrefInt(L"110StartAndFinish", GetParam().remembered);
    std::vector<int32_t> shown;
    // Cancelled, so the proposal is seen without being taken, and the course is left with no kind
    // to place.
    EXPECT_FALSE(ChooseInPalette(false, [&](CStartFinishDlg& dialog) { shown = Selected(dialog); }));
    EXPECT_EQ(m_course.GetCreationType(), nullptr);
    EXPECT_EQ(shown, (std::vector<int32_t> { GetParam().proposed }));
}

// With nothing stored, start-and-finish is proposed whatever the course holds. With 0 stored the
// counts decide: two starts against one finish give a finish, one against one or none against none
// a start, and one start-and-finish line against no starts another of its kind. The names become
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartFinishProposalTest,
    testing::Values(CProposalRow { "StartAndFinishUntilAnotherKindIsChosen", { kStart }, -1, kStartAndFinish },
                    CProposalRow { "OneStartProposesAFinish", { kStart }, 0, kFinish },
                    CProposalRow { "AsManyFinishesAsStartsProposeAStart", { kStart, kFinish }, 0, kStart },
                    CProposalRow { "AnEmptyCourseProposesAStart", {}, 0, kStart },
                    CProposalRow { "MoreStartAndFinishLinesThanStarts", { kStartAndFinish }, 0, kStartAndFinish },
                    CProposalRow { "TwoStartsAndOneFinishProposeAFinish", { kStart, kStart, kFinish }, 0, kFinish }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartFinishDlgTest, ChoosingAFinishForgetsTheStartAndFinishLineAndANewLineTakesTheKind)
{
    AddLine(kStart);
    EXPECT_TRUE(ChooseInPalette(true, [](CStartFinishDlg& dialog) { dialog.GetButton(kFinish).Select(); }));
    // A stored 0 differs from nothing stored, which would read as -1 here: from now on the counts
    // decide.
    EXPECT_EQ(GetPrefInt(L"110StartAndFinish", -1), 0);
    // OK kept the template, so the new line is placed with press, drag and release, and takes its
    // kind from it.
    m_course.PlaceNewShape({ 2000, 6000 });
    m_course.DragNewShape({ 4000, 6000 });
    m_course.FinishNewShape({ 4000, 6000 });
    const auto* line = dynamic_cast<const CEndLine*>(*m_course.GetShapes().rbegin());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineKind(), kFinish);
    // The start added first, the finish just placed, and no start-and-finish line.
    EXPECT_EQ(m_course.CountEndLines(), (CEndLineCounts { 1, 1, 0 }));
}

TEST_F(StartFinishDlgTest, LinesOfDifferentKindsSelectNoButtonAndOkChangesNothing)
{
    CEndLine& start = AddLine(kStart, true);
    CEndLine& finish = AddLine(kFinish, true);
    // Begins with an entry, so that finding it empty proves the callback ran.
    std::vector<int32_t> shown { -1 };
    EXPECT_TRUE(EditSelectedShapes<CStartFinishDlg>(m_course, true, [&](CStartFinishDlg& dialog) {
        shown = Selected(dialog);
        EXPECT_TRUE(dialog.IsKindMixed());
    }));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(start.GetLineKind(), kStart);
    EXPECT_EQ(finish.GetLineKind(), kFinish);
    // Still nothing stored: a mixed kind is not remembered.
    EXPECT_EQ(GetPrefInt(L"110StartAndFinish", -1), -1);
}

TEST_F(StartFinishDlgTest, AKindChosenForSeveralLinesGoesToEachAndIsRemembered)
{
    CEndLine& start = AddLine(kStart, true);
    CEndLine& finish = AddLine(kFinish, true);
    EXPECT_TRUE(EditSelectedShapes<CStartFinishDlg>(m_course, true, [](CStartFinishDlg& dialog) {
        dialog.GetButton(kStartAndFinish).Select();
    }));
    EXPECT_EQ(start.GetLineKind(), kStartAndFinish);
    EXPECT_EQ(finish.GetLineKind(), kStartAndFinish);
    // Both pairs of portals now: a start-and-finish line is passed either way.
    EXPECT_EQ(start.GetPortals().size(), 4u);
    // Choosing start-and-finish stores 1, where the finish in the test above stored 0.
    EXPECT_EQ(GetPrefInt(L"110StartAndFinish", -1), 1);
    EXPECT_EQ(m_course.GetUndoLabel(), GetString(CStartFinishDlg::kNameId) + L" Properties");
}

// A record may hold a kind of no known number, which counts as a start-and-finish line.
TEST_F(StartFinishDlgTest, AnUnknownKindIsReportedAndShownAsStartAndFinish)
{
    // Outside the known kinds 0 to 2.
    CEndLine& odd = AddLine(7, true);
    std::vector<int32_t> shown;
    CExpectedCheck expected("StartFinishDlg");
    EXPECT_TRUE(EditSelectedShapes<CStartFinishDlg>(m_course, false, [&](CStartFinishDlg& dialog) {
        shown = Selected(dialog);
    }) == false);
    EXPECT_EQ(shown, (std::vector<int32_t> { kStartAndFinish }));
    // Shown as kind 1, but the line keeps its 7, as the dialog was cancelled.
    EXPECT_EQ(odd.GetLineKind(), 7);
    EXPECT_EQ(expected.GetCount(), 1);
}

}
