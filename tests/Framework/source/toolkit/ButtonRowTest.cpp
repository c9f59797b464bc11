/*
 * Checks how a button row sizes and places one content control with its buttons, either in a row
 * below the content or in a column to its right. ComputeSizes adds margins, gaps and children into
 * ranges, and SetFrame then divides the real rectangle, giving the spare space to the content. The
 * fixture owns the controls and the row gets pointers to them, so each test can read the
 * children's frames and call counts afterwards.
 */
#include "ButtonRow.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "LayoutFakes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The fields are minimum, preference, maximum and stretch; a maximum of 0 sets no upper bound.
constexpr CSizeRange kButtonWidth { 80, 80, 0, 0 };
constexpr CSizeRange kButtonHeight { 24, 24, 24, 0 };

class ButtonRowTest : public testing::Test {
protected:
    std::array<CFixedControl, 3> m_buttons { CFixedControl { kButtonWidth, kButtonHeight },
                                             CFixedControl { kButtonWidth, kButtonHeight },
                                             CFixedControl { kButtonWidth, kButtonHeight } };
    CFixedControl m_content { { 200, 200, 0, 1 }, { 100, 100, 0, 1 } };

    // Must run before ComputeSizes, which otherwise measures empty cells. The count may not exceed
    // the three buttons of the fixture.
    void Fill(CButtonRow& row, int count)
    {
        row.SetContent(&m_content);
        for (int i = 0; i < count; ++i)
            row.SetButton(i, &m_buttons[static_cast<size_t>(i)]);
    }
};

TEST_F(ButtonRowTest, ThreeButtonsUnderTheContentRightAligned)
{
    CButtonRow row(3, true);
    Fill(row, 3);
    row.ComputeSizes();
    // 20 + the buttons with their gaps (3 x 80 + 2 x 12, wider than the content) + 20;
    // 14 + 100 + 12 + 24 + 20.
    EXPECT_EQ(row.GetHorizontalRange(), (CSizeRange { 304, 304, 0, 0 }));
    EXPECT_EQ(row.GetVerticalRange(), (CSizeRange { 170, 170, 0, 0 }));

    row.SetFrame({ 0, 0, 400, 300 });
    // The content takes all the spare height: 300 less 20 below, 24 for the buttons and a gap of
    // 12 leaves its bottom at 244.
    EXPECT_EQ(m_content.GetFrame(), (CRect { 20, 14, 380, 244 }));
    // Buttons 2, 1, 0 from left to right, 12 apart, 20 from the right and the bottom edges.
    EXPECT_EQ(m_buttons[0].GetFrame(), (CRect { 300, 256, 380, 280 }));
    EXPECT_EQ(m_buttons[1].GetFrame(), (CRect { 208, 256, 288, 280 }));
    EXPECT_EQ(m_buttons[2].GetFrame(), (CRect { 116, 256, 196, 280 }));
}

TEST_F(ButtonRowTest, ALoneButtonIsCentred)
{
    CButtonRow row(1, true);
    Fill(row, 1);
    row.ComputeSizes();
    row.SetFrame({ 0, 0, 400, 300 });
    // (400 - 80) / 2 = 160, where right alignment would have given 300.
    EXPECT_EQ(m_buttons[0].GetFrame(), (CRect { 160, 256, 240, 280 }));
}

TEST_F(ButtonRowTest, AColumnOfButtonsRightOfTheContent)
{
    CButtonRow row(2, false);
    Fill(row, 2);
    row.ComputeSizes();
    // 20 + 200 + 16 + 80 + 20; 14 + the content (taller than 24 + 12 + 24) + 20.
    EXPECT_EQ(row.GetHorizontalRange(), (CSizeRange { 336, 336, 0, 0 }));
    EXPECT_EQ(row.GetVerticalRange(), (CSizeRange { 134, 134, 0, 0 }));

    row.SetFrame({ 0, 0, 400, 300 });
    // The right edge is 400 - 20 - 80 - 16 = 284.
    EXPECT_EQ(m_content.GetFrame(), (CRect { 20, 14, 284, 280 }));
    // Top-aligned, the default button lowest.
    EXPECT_EQ(m_buttons[1].GetFrame(), (CRect { 300, 14, 380, 38 }));
    EXPECT_EQ(m_buttons[0].GetFrame(), (CRect { 300, 50, 380, 74 }));
}

TEST_F(ButtonRowTest, StretchesOnlyWhereItPrefersNoSize)
{
    CButtonRow row(1, true);
    row.ComputeSizes();
    // Only margins and the empty cells: 40 wide, 14 + 12 + 20 high, stretching on neither axis.
    EXPECT_EQ(row.GetHorizontalRange().stretch, 0);
    EXPECT_EQ(row.GetVerticalRange(), (CSizeRange { 46, 46, 0, 0 }));
}

TEST_F(ButtonRowTest, HidingChangesOnlyItsOwnFlag)
{
    CButtonRow row(1, true);
    Fill(row, 1);
    row.SetVisible(false);
    EXPECT_FALSE(row.IsVisible());
    // The children keep their own flags, so hiding the row does not show up in their IsVisible.
    EXPECT_TRUE(m_content.IsVisible());
    EXPECT_TRUE(m_buttons[0].IsVisible());
}

TEST_F(ButtonRowTest, CreatesAndDetachesThroughItsGrids)
{
    CButtonRow row(2, true);
    Fill(row, 2);
    row.Create(nullptr);
    EXPECT_TRUE(row.IsCreated());
    EXPECT_EQ(m_content.m_createCalls, 1);
    EXPECT_EQ(m_buttons[1].m_createCalls, 1);
    row.Detach();
    EXPECT_EQ(m_buttons[0].m_detachCalls, 1);
    // Detach reaches the buttons, yet the row itself does not report being detached, unlike a card
    // stack.
    EXPECT_FALSE(row.IsDetached());
}

TEST_F(ButtonRowTest, RefusesABadCountOrIndex)
{
    // Stands before the row because the constructor already fails a check: the count 0 is raised
    // to 1. With one button the only valid index is 0, so 1 and -1 bring the failures to three.
    CExpectedCheck expected("ButtonRow");
    CButtonRow row(0, true);
    EXPECT_EQ(row.GetButtonCount(), 1);
    row.SetButton(1, &m_buttons[0]);
    row.SetButton(-1, &m_buttons[0]);
    EXPECT_EQ(expected.GetCount(), 3);
}

}
