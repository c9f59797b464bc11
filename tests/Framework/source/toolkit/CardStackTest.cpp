/*
 * Checks a stack of children that share one rectangle, with the current one shown. The
 * constructor's flag picks the mode: true measures all children and can switch at once, false
 * measures the current child alone and shows a new one after the next layout. Adding a child hides
 * it; SetCurrent, SetVisible and SetFrame then decide together whether it appears. Children are
 * added before Create, which refuses later ones.
 */
#include "CardStack.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "LayoutFakes.h"

#include <gtest/gtest.h>

namespace {

// Children that fill what they are given, so that their frames are the stack's.
class CardStackTest : public testing::Test {
protected:
    // The two differ in size and in stretch, so a result shows which child it came from.
    CFixedControl m_narrow { { 100, 100, 0, 1 }, { 40, 40, 0, 1 } };
    CFixedControl m_wide { { 150, 150, 0, 2 }, { 60, 60, 0, 2 } };
};

TEST_F(CardStackTest, AllChildrenModeIsAsLargeAsTheLargestChild)
{
    CCardStack stack(true);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    // The smaller child is current, so a width of 150 proves that the hidden one is measured too.
    stack.SetCurrent(&m_narrow);
    stack.ComputeSizes();
    // The largest minimum and preference, the smallest stretch.
    EXPECT_EQ(stack.GetHorizontalRange(), (CSizeRange { 150, 150, 0, 1 }));
    // The stretch is the smaller of 1 and 2, so the stack grows no more eagerly than its least
    // willing child.
    EXPECT_EQ(stack.GetVerticalRange(), (CSizeRange { 60, 60, 0, 1 }));
}

TEST_F(CardStackTest, CurrentOnlyModeCountsTheCurrentChild)
{
    CCardStack stack(false);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    stack.ComputeSizes();
    // Without a current child there is nothing to measure, though two children have been added.
    EXPECT_EQ(stack.GetHorizontalRange(), (CSizeRange { 0, 0, 0, 0 }));
    stack.SetCurrent(&m_narrow);
    stack.ComputeSizes();
    EXPECT_EQ(stack.GetHorizontalRange(), (CSizeRange { 100, 100, 0, 1 }));
}

TEST_F(CardStackTest, AllChildrenModeShowsANewChildAtOnce)
{
    CCardStack stack(true);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    EXPECT_FALSE(m_narrow.IsVisible());
    EXPECT_FALSE(m_wide.IsVisible());
    stack.SetCurrent(&m_narrow);
    stack.ComputeSizes();
    const CRect frame { 10, 20, 160, 80 };
    stack.SetFrame(frame);
    // Before creation every child is placed, so that its views are made in the right place.
    EXPECT_EQ(m_narrow.GetFrame(), frame);
    EXPECT_EQ(m_wide.GetFrame(), frame);
    stack.SetVisible(true);
    EXPECT_TRUE(m_narrow.IsVisible());

    // No layout is needed here, because the wide child already got its frame along with the narrow
    // one.
    stack.SetCurrent(&m_wide);
    EXPECT_FALSE(m_narrow.IsVisible());
    EXPECT_TRUE(m_wide.IsVisible());
    EXPECT_EQ(m_wide.GetFrame(), frame);
}

TEST_F(CardStackTest, CurrentOnlyModeShowsANewChildAtTheNextLayout)
{
    CCardStack stack(false);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    stack.SetCurrent(&m_narrow);
    stack.ComputeSizes();
    stack.SetFrame({ 0, 0, 100, 40 });
    EXPECT_TRUE(m_narrow.IsVisible());
    // A child that is not current gets no frame in this mode, so its rectangle is still empty.
    EXPECT_EQ(m_wide.GetFrame(), (CRect {}));

    stack.SetCurrent(&m_wide);
    EXPECT_FALSE(m_narrow.IsVisible());
    // The old child goes at once, but the new one has no valid place yet. It stays hidden until
    // ComputeSizes and SetFrame have run for its own size of 150 x 60.
    EXPECT_FALSE(m_wide.IsVisible());
    stack.ComputeSizes();
    stack.SetFrame({ 0, 0, 150, 60 });
    EXPECT_TRUE(m_wide.IsVisible());
    EXPECT_EQ(m_wide.GetFrame(), (CRect { 0, 0, 150, 60 }));
}

TEST_F(CardStackTest, HiddenStackKeepsItsChildHidden)
{
    CCardStack stack(true);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    stack.SetCurrent(&m_narrow);
    stack.SetVisible(false);
    // Changing the current child of a hidden stack just records the choice; SetVisible(true) then
    // shows the wide child and not the one that was current when the stack was hidden.
    stack.SetCurrent(&m_wide);
    EXPECT_FALSE(m_wide.IsVisible());
    stack.SetVisible(true);
    EXPECT_TRUE(m_wide.IsVisible());
    EXPECT_FALSE(m_narrow.IsVisible());
}

TEST_F(CardStackTest, CreatesAndDetachesEveryChild)
{
    CCardStack stack(false);
    stack.AddChild(&m_narrow);
    stack.AddChild(&m_wide);
    // No child is current, yet both are created, so creation does not depend on the choice.
    stack.Create(nullptr);
    EXPECT_TRUE(stack.IsCreated());
    EXPECT_EQ(m_narrow.m_createCalls, 1);
    EXPECT_EQ(m_wide.m_createCalls, 1);
    stack.Detach();
    EXPECT_EQ(m_narrow.m_detachCalls, 1);
    EXPECT_EQ(m_wide.m_detachCalls, 1);
    EXPECT_TRUE(stack.IsDetached());
}

TEST_F(CardStackTest, RefusesANullChildAndOneAfterCreation)
{
    CCardStack stack(true);
    {
        // Two calls with null, one failed check for each.
        CExpectedCheck expected("CardStack");
        stack.AddChild(nullptr);
        stack.SetCurrent(nullptr);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    stack.Create(nullptr);
    {
        CExpectedCheck expected("CardStack");
        stack.AddChild(&m_narrow);
    }
    // The refused child was never hidden or kept.
    EXPECT_TRUE(m_narrow.IsVisible());
    // The ranges are all zero, as for a stack that holds no child.
    stack.ComputeSizes();
    EXPECT_EQ(stack.GetHorizontalRange(), (CSizeRange {}));
}

}
