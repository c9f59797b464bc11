// The select-by-kind dialog over real shapes of a course, run as the user runs it.

#include "CourseDialogRun.h"
#include "CourseSamples.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "coursedialogs/SelectDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests place shapes of known kinds in a course and open a dialog that shows one check box per
// kind under a root box for all shapes. Click imitates the user: it changes a box and fires its
// event, after which the root and its children bring each other up to date. On OK the ticked kinds
// become the course's selection, which SelectedKinds reads back as type ids. The pin preference
// decides whether the unusable area takes part. It is stored outside the course, so the fixture
// puts it back to 0 after each test.
constexpr uint32_t kBarJump = 260;
constexpr uint32_t kTunnel = 340;
constexpr uint32_t kUnusableArea = 350;
// Two kinds that share one display name.
constexpr uint32_t kTripleJump = 160;
constexpr uint32_t kTripleBarJump = 330;

class SelectDlgTest : public testing::Test {
protected:
    SelectDlgTest() { m_course.RestoreRingSize(14400, 12000); }
    ~SelectDlgTest() override { SetPrefInt(L"PrefPinInPlace", 0); }

    CShape& Place(uint32_t typeId)
    {
        // Each shape goes 1500 units to the right of the last, at 1000, 2500, 4000 and so on, so
        // that no two share a spot.
        const float x = 1000.0f + 1500 * static_cast<float>(m_course.GetShapes().size());
        CShape& shape = PlaceShape(m_course, *FindShapeType(typeId), { x, 3000 }, 0);
        GiveData(shape, { x, 3000 });
        return shape;
    }

    std::wstring NameOf(uint32_t typeId) const { return FindShapeType(typeId)->GetDisplayName(m_course); }

    // The root's child of the kind; a failure and null when there is none.
    static CSelectDlg::CEntry* KindEntry(CSelectDlg& dialog, uint32_t typeId)
    {
        for (const std::unique_ptr<CSelectDlg::CEntry>& child : dialog.GetRoot().GetChildren()) {
            // Entries are looked up by type id because a display name may belong to two kinds.
            if (child->GetTypeId() == typeId)
                return child.get();
        }
        ADD_FAILURE() << "no entry of kind " << typeId;
        return nullptr;
    }

    // A click on the box, as the user makes it.
    static void Click(CSelectDlg::CEntry& entry)
    {
        CCheckBox& box = entry.GetCheckBox();
        // A mixed box becomes ticked, as an empty one does; only a fully ticked box is cleared.
        // The mixed state has to be read here, before the next line resets it.
        box.SetChecked(box.IsMixed() || !box.IsChecked());
        box.SetMixed(false);
        box.m_changeEvent.Fire(&box);
    }

    std::vector<uint32_t> SelectedKinds() const
    {
        // One id per selected shape, in the order the course holds them, so the tests can check
        // which shapes were selected and how many.
        std::vector<uint32_t> kinds;
        for (const CShape* shape : m_course.GetShapes()) {
            if (shape->IsSelected())
                kinds.push_back(shape->GetType()->GetTypeId(nullptr));
        }
        return kinds;
    }

    CCourse m_course;
};

TEST_F(SelectDlgTest, LabelsCountTheShapesOfEachKindAndOfTheRoot)
{
    for (uint32_t kind : { kBarJump, kTunnel, kBarJump, kBarJump })
        Place(kind);
    CSelectDlg dialog(&m_course);
    // The root shows its count in every case, even 0, while a kind shows one only when it has
    // several shapes: three bar jumps get (3 ), the single tunnel just its name. The space before
    // the bracket belongs to the label.
    EXPECT_EQ(dialog.GetRoot().GetCheckBox().GetText(), GetString(UiText::SelectAllShapes) + L" (4 )");
    EXPECT_EQ(KindEntry(dialog, kBarJump)->GetCheckBox().GetText(), NameOf(kBarJump) + L" (3 )");
    EXPECT_EQ(KindEntry(dialog, kTunnel)->GetCheckBox().GetText(), NameOf(kTunnel));
    ASSERT_EQ(dialog.GetRoot().GetChildren().size(), 2u);
    // Ordered by name.
    EXPECT_LT(dialog.GetRoot().GetChildren()[0]->GetName(), dialog.GetRoot().GetChildren()[1]->GetName());
    EXPECT_FALSE(dialog.GetRoot().GetCheckBox().IsChecked());
}

TEST_F(SelectDlgTest, AnEmptyCourseShowsTheRootAloneAndOkClearsTheSelection)
{
    CSelectDlg* dialog = new CSelectDlg(&m_course);
    EXPECT_EQ(dialog->GetRoot().GetCheckBox().GetText(), GetString(UiText::SelectAllShapes) + L" (0 )");
    EXPECT_TRUE(dialog->GetRoot().GetChildren().empty());
    // OK is accepted even with no kind to tick.
    EXPECT_TRUE(RunCourseDialog(dialog, true));
    EXPECT_TRUE(SelectedKinds().empty());
}

TEST_F(SelectDlgTest, TheRootFollowsItsChildrenAndPassesItsStateDown)
{
    for (uint32_t kind : { kBarJump, kTunnel, kBarJump, kBarJump })
        Place(kind);
    CSelectDlg dialog(&m_course);
    CCheckBox& root = dialog.GetRoot().GetCheckBox();
    Click(dialog.GetRoot());
    for (const std::unique_ptr<CSelectDlg::CEntry>& child : dialog.GetRoot().GetChildren())
        EXPECT_TRUE(child->GetCheckBox().IsChecked());

    // Clearing one of two ticked kinds leaves the root mixed and must not touch the other; ticking
    // it again makes the root fully ticked.
    Click(*KindEntry(dialog, kTunnel));
    EXPECT_TRUE(root.IsMixed());
    EXPECT_TRUE(KindEntry(dialog, kBarJump)->GetCheckBox().IsChecked());

    Click(*KindEntry(dialog, kTunnel));
    EXPECT_FALSE(root.IsMixed());
    EXPECT_TRUE(root.IsChecked());

    Click(*KindEntry(dialog, kTunnel));
    // The root is mixed at this point, so the click ticks everything. The next click finds it
    // fully ticked and clears every child.
    Click(dialog.GetRoot());
    EXPECT_FALSE(root.IsMixed());
    EXPECT_TRUE(KindEntry(dialog, kTunnel)->GetCheckBox().IsChecked());
    Click(dialog.GetRoot());
    EXPECT_FALSE(KindEntry(dialog, kBarJump)->GetCheckBox().IsChecked());
    EXPECT_FALSE(KindEntry(dialog, kTunnel)->GetCheckBox().IsChecked());
}

TEST_F(SelectDlgTest, OkSelectsOnlyTheUnlockedShapesOfTheCheckedKindsWithoutAnUndoStep)
{
    // Selected beforehand and not ticked later, so OK has to take this shape out of the selection.
    Place(kBarJump).SetSelected(true);
    for (uint32_t kind : { kTunnel, kBarJump, kUnusableArea, kTunnel })
        Place(kind);
    // With this preference on, the unusable area counts as locked: five shapes are placed, but the
    // root counts 4 and lists two kinds.
    SetPrefInt(L"PrefPinInPlace", 1);
    const bool undoBefore = m_course.CanUndo();

    EXPECT_TRUE(RunCourseDialog(new CSelectDlg(&m_course), true, [](CSelectDlg& dialog) {
        EXPECT_EQ(dialog.GetRoot().GetCount(), 4);
        EXPECT_EQ(dialog.GetRoot().GetChildren().size(), 2u);
        Click(*KindEntry(dialog, kTunnel));
    }));
    EXPECT_EQ(SelectedKinds(), (std::vector<uint32_t> { kTunnel, kTunnel }));
    EXPECT_EQ(m_course.CanUndo(), undoBefore);

    // A new dialog over the selection the first one left: one click on the root takes in both bar
    // jumps and both tunnels but still leaves out the locked area.
    RunCourseDialog(new CSelectDlg(&m_course), true, [](CSelectDlg& dialog) { Click(dialog.GetRoot()); });
    EXPECT_EQ(SelectedKinds(), (std::vector<uint32_t> { kBarJump, kTunnel, kBarJump, kTunnel }));
}

TEST_F(SelectDlgTest, CancelLeavesTheSelection)
{
    Place(kTunnel).SetSelected(true);
    Place(kBarJump);
    // The click ticks both kinds, so the bar jump would join the selection if Cancel applied
    // anything.
    EXPECT_FALSE(RunCourseDialog(new CSelectDlg(&m_course), false, [](CSelectDlg& dialog) { Click(dialog.GetRoot()); }));
    EXPECT_EQ(SelectedKinds(), (std::vector<uint32_t> { kTunnel }));
}

// Kinds are told apart by their type ids, not their names, so each is selected on its own.
TEST_F(SelectDlgTest, TwoKindsOfOneNameKeepEntriesOfTheirOwn)
{
    // The test means something only while the two names are equal, so it stops here if they ever
    // differ.
    ASSERT_EQ(NameOf(kTripleJump), NameOf(kTripleBarJump));
    Place(kTripleBarJump);
    Place(kTripleJump);
    Place(kTripleBarJump);
    EXPECT_TRUE(RunCourseDialog(new CSelectDlg(&m_course), true, [](CSelectDlg& dialog) {
        ASSERT_EQ(dialog.GetRoot().GetChildren().size(), 2u);
        // Counts of 1 and 2 show that the shapes were not pooled under the shared name, and
        // ticking the first kind must select its one shape alone.
        EXPECT_EQ(KindEntry(dialog, kTripleJump)->GetCount(), 1);
        EXPECT_EQ(KindEntry(dialog, kTripleBarJump)->GetCount(), 2);
        Click(*KindEntry(dialog, kTripleJump));
    }));
    EXPECT_EQ(SelectedKinds(), (std::vector<uint32_t> { kTripleJump }));
}

}
