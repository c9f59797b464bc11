// The set-up copy dialog, run modally as the user runs it and answered through its buttons:
// which row it opens on, what its OK remembers and hands to the copy, and the reference
// points each row gives.

#include "DialogAnswer.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "course/Course.h"
#include "coursedialogs/SetUpDlg.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Choice = CSetUpDlg::Choice;

// Reads the opening row and the reference points straight from a dialog built over a course, and
// uses RunModal where OK or Cancel matters. RunModal leaves the pointer in g_running, from which
// CDialogAnswer fetches it through Running, lets the test select a row and then answers. The
// chosen row passes from one dialog to the next through a preference named by the list's short
// name plus "SetUp". Tests that expect a default row or an absent key count on preferences that
// start empty.
constexpr int kAKC = 1;
constexpr int kUSDAA = 2;

CDialog* g_running = nullptr;

CDialog* Running()
{
    return g_running;
}

// Runs the dialog modally; the look chooses a row before OK (or Cancel).
bool RunModal(CSetUpDlg* dialog, bool accept, const std::function<void(CSetUpDlg&)>& look = {})
{
    g_running = dialog;
    // Has to stay in scope until DoModal returns. The cast in the callback relies on g_running
    // being the CSetUpDlg set above.
    const CDialogAnswer answer(Running, accept, [&look](CDialog& shown) {
        if (look)
            look(static_cast<CSetUpDlg&>(shown));
        return true;
    });
    const bool accepted = dialog->DoModal();
    // The callers pass a dialog made with new and do not delete it, so the pointer is dropped and
    // the dialog is not touched after its run.
    g_running = nullptr;
    return accepted;
}

// The rows that show checked.
std::vector<Choice> CheckedRows(CSetUpDlg& dialog)
{
    // Collects every checked row instead of stopping at the first, so that none or two checked
    // rows fail the comparison with a one-row list.
    std::vector<Choice> checked;
    for (int32_t row = 0; row < static_cast<int32_t>(CSetUpDlg::kChoiceCount); ++row) {
        if (dialog.GetChoiceButton(static_cast<Choice>(row)).IsSelected())
            checked.push_back(static_cast<Choice>(row));
    }
    return checked;
}

struct OpeningCase {
    const char* name;
    int list;
    int32_t originX;
    int32_t originY;
    // Empty means that no preference is written; -1 cannot stand for that, as it is itself one of
    // the stored values tried.
    std::optional<int32_t> stored;
    Choice opens;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the object's bytes.
void PrintTo(const OpeningCase& row, std::ostream* out)
{
    *out << row.name;
}

class SetUpDlgOpeningTest : public testing::TestWithParam<OpeningCase> {};

// For kAKC the origin decides: X 1 with Y 0 gives the bottom, X 0 or Y 1 the left. The last two
// rows use that same 1, 0 origin, so NearestCorner there shows that a stored 7 or -1 falls to the
// first row and not to the list's default.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpDlgOpeningTest,
    testing::Values(OpeningCase { "AnotherListOpensOnTheNearestCorner", kUSDAA, 1, 0, {}, Choice::NearestCorner },
                    OpeningCase { "AKCMeasuringXFromTheLeftOpensOnTheBottom", kAKC, 1, 0, {}, Choice::BottomSide },
                    OpeningCase { "AKCMeasuringXOtherwiseOpensOnTheLeft", kAKC, 0, 0, {}, Choice::LeftSide },
                    OpeningCase { "AKCMeasuringYFromTheTopOpensOnTheLeft", kAKC, 1, 1, {}, Choice::LeftSide },
                    OpeningCase { "TheRememberedRowWinsOverTheListsDefault", kAKC, 1, 0, 3, Choice::RightSide },
                    OpeningCase { "ARememberedBaselineOpensOnIt", kUSDAA, 1, 0, 5, Choice::Baseline },
                    OpeningCase { "ARememberedValueOfNoRowOpensOnTheFirst", kAKC, 1, 0, 7, Choice::NearestCorner },
                    OpeningCase { "ANegativeValueOpensOnTheFirst", kAKC, 1, 0, -1, Choice::NearestCorner }),
    [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_P(SetUpDlgOpeningTest, ChecksOneRow)
{
    const OpeningCase& row = GetParam();
    CCourse course;
    course.SetSpecList(row.list);
    course.SetDisplayOriginX(row.originX);
    course.SetDisplayOriginY(row.originY);
    // The key takes the short name of the list set above, and the value has to be in place before
    // the constructor picks the row.
    if (row.stored)
        SetPrefInt(course.GetSpecList().GetShortName() + L"SetUp", *row.stored);
    CSetUpDlg dialog(course, {});
    EXPECT_EQ(CheckedRows(dialog), std::vector<Choice> { row.opens });
    EXPECT_EQ(dialog.GetChoice(), row.opens);
}

// OK remembers the row for the course's organisation only, and makes the copy while the
// dialog stands, with the row the user chose.
TEST(SetUpDlgTest, OKRemembersTheRowAndMakesTheCopyWithIt)
{
    CCourse course;
    course.SetSpecList(kUSDAA);
    int copies = 0;
    // No expected point has a negative coordinate, so a copy callback that never ran would show.
    CPoint reference { -1, -1 };
    const auto openCopy = [&](const CSetUpDlg& dialog) {
        ++copies;
        // With BottomSide y is the ring's 800, and the centre's x of 100 is nearer to 0 than to
        // 1000, which gives (0, 800).
        reference = dialog.GetReferencePoint({ 100, 100 }, { 1000, 800 });
    };
    EXPECT_TRUE(RunModal(new CSetUpDlg(course, openCopy), true,
                         [](CSetUpDlg& dialog) { dialog.GetChoiceButton(Choice::BottomSide).Select(); }));
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(reference, (CPoint { 0, 800 }));
    EXPECT_EQ(GetPrefInt(L"USDAASetUp", -1), 2);
    EXPECT_EQ(GetPrefInt(L"AKCSetUp", -1), -1);

    // Without the stored 2 this list would open on NearestCorner, so the checked row shows that
    // the constructor read the preference.
    CSetUpDlg again(course, {});
    EXPECT_EQ(CheckedRows(again), std::vector<Choice> { Choice::BottomSide });
}

TEST(SetUpDlgTest, TheBaselineRowIsRememberedAsItselfAndLaysOutAsTheNearestCorner)
{
    CCourse course;
    course.SetSpecList(kUSDAA);
    CPoint reference { -1, -1 };
    EXPECT_TRUE(RunModal(new CSetUpDlg(course, [&](const CSetUpDlg& dialog) {
        reference = dialog.GetReferencePoint({ 900, 100 }, { 1000, 800 });
    }),
                         true, [](CSetUpDlg& dialog) { dialog.GetChoiceButton(Choice::Baseline).Select(); }));
    EXPECT_EQ(reference, (CPoint { 1000, 0 }));
    EXPECT_EQ(GetPrefInt(L"USDAASetUp", -1), 5);
}

TEST(SetUpDlgTest, CancelMakesNoCopyAndRemembersNothing)
{
    CCourse course;
    course.SetSpecList(kUSDAA);
    int copies = 0;
    EXPECT_FALSE(RunModal(new CSetUpDlg(course, [&copies](const CSetUpDlg&) { ++copies; }), false,
                          [](CSetUpDlg& dialog) { dialog.GetChoiceButton(Choice::TopSide).Select(); }));
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(GetPrefInt(L"USDAASetUp", -1), -1);
}

// A side row fixes one coordinate and takes the nearer end for the other; the corner and baseline
// rows take the nearer end for both. The far end needs a centre past the middle: (501, 401) gives
// (1000, 800), while exactly (500, 400) gives (0, 0).
struct ReferenceCase {
    const char* name;
    Choice choice;
    CPoint centre;
    CPoint reference;
};

void PrintTo(const ReferenceCase& row, std::ostream* out)
{
    *out << row.name;
}

class SetUpDlgReferenceTest : public testing::TestWithParam<ReferenceCase> {};

// A ring of 1000 by 800; the middle lines are x = 500 and y = 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpDlgReferenceTest,
    testing::Values(ReferenceCase { "NearestCornerTopLeft", Choice::NearestCorner, { 100, 100 }, { 0, 0 } },
                    ReferenceCase { "NearestCornerBottomRight", Choice::NearestCorner, { 501, 401 }, { 1000, 800 } },
                    ReferenceCase { "NearestCornerOnTheMiddleLinesTakesZero", Choice::NearestCorner, { 500, 400 }, { 0, 0 } },
                    ReferenceCase { "LeftSideKeepsTheNearestY", Choice::LeftSide, { 900, 700 }, { 0, 800 } },
                    ReferenceCase { "BottomSideKeepsTheNearestX", Choice::BottomSide, { 900, 100 }, { 1000, 800 } },
                    ReferenceCase { "BottomSideOnTheMiddleLineTakesZero", Choice::BottomSide, { 500, 100 }, { 0, 800 } },
                    ReferenceCase { "RightSideKeepsTheNearestY", Choice::RightSide, { 100, 100 }, { 1000, 0 } },
                    ReferenceCase { "TopSideKeepsTheNearestX", Choice::TopSide, { 900, 700 }, { 1000, 0 } },
                    ReferenceCase { "TopSideOnTheMiddleLineTakesZero", Choice::TopSide, { 500, 700 }, { 0, 0 } },
                    ReferenceCase { "BaselineAsTheNearestCorner", Choice::Baseline, { 700, 500 }, { 1000, 800 } },
                    ReferenceCase { "BaselineOnTheMiddleLineTakesZero", Choice::Baseline, { 500, 500 }, { 0, 800 } }),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

TEST_P(SetUpDlgReferenceTest, GivesTheRowsPoint)
{
    const ReferenceCase& row = GetParam();
    CCourse course;
    CSetUpDlg dialog(course, {});
    dialog.GetChoiceButton(row.choice).Select();
    EXPECT_EQ(dialog.GetReferencePoint(row.centre, { 1000, 800 }), row.reference);
}

}
