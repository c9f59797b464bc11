/*
 * Checks where a toolbar puts its items, how it answers the mouse, what its tooltips say and how
 * button images are composed pixel by pixel. The layout tests fill a toolbar, may choose a layout,
 * then call LayOut, and only after that compare rectangles. The mouse fixture lays out three
 * buttons and feeds native mouse events straight to the toolbar, with one counter shared by the
 * three commands. Tests of misuse open a CExpectedCheck ahead of the call that fails. The image
 * tests need no toolbar: they compose small bitmaps and read back the pixels.
 */
#include "Toolbar.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "ImageFileType.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Button n gets the id kFirstCommand + n, and the tooltip test looks up its strings under the same
// ids.
constexpr CCommandBase::Id kFirstCommand = UiText::EditMenuCut;
// The bundle's icons are 24 x 24, so every button is 31 x 29.
const std::wstring kIcon = L"ToolNew.png";
constexpr float kButtonWidth = 31;
constexpr float kButtonHeight = 29;

// Alpha is the top byte, so these three are opaque.
constexpr CColor kBase = 0xFFEDEDED;
constexpr CColor kRed = 0xFF0000FF;
constexpr CColor kGreen = 0xFF00FF00;

// Hands the new button to the toolbar and returns it for the test to look at; nothing in this file
// deletes it. Different values of n keep the command ids apart, which FindButton relies on.
CToolbarButton* AddButton(CToolbar& toolbar, int n, AccelType type = AccelType::None, char32_t key = 0)
{
    auto* button = new CToolbarButton(kFirstCommand + n, kNoToolTip, kIcon, type, key);
    toolbar.AddButton(button);
    return button;
}

// Gives the toolbar exactly its preferred size, with the frame at the origin, so expected
// positions can be written as plain sums. Call it after the last change to the items or the layout
// and before reading any rectangle.
void LayOut(CToolbar& toolbar)
{
    toolbar.ComputeSizes();
    const CSize size = toolbar.GetPreferredSize();
    toolbar.SetFrame({ 0, 0, size.width, size.height });
}

CRect ButtonRect(float x, float y) { return { x, y, x + kButtonWidth, y + kButtonHeight }; }

TEST(CToolbar, FiveButtonsPerRowStartASecondRowBelowTheFirst)
{
    CToolbar toolbar;
    // Six buttons at five per row leave one for the second row, at y = 4 + 29 + 12 = 45.
    for (int i = 0; i < 6; ++i)
        AddButton(toolbar, i);
    toolbar.SetLayout(5, 0, true, false);
    LayOut(toolbar);
    const auto& items = toolbar.GetItems();
    EXPECT_EQ(items[0]->GetRect(), ButtonRect(8, 4));
    EXPECT_EQ(items[4]->GetRect(), ButtonRect(8 + 4 * kButtonWidth, 4));
    // 12 below the first row's bottom.
    EXPECT_EQ(items[5]->GetRect(), ButtonRect(8, 4 + kButtonHeight + 12));
    // That is 171 x 78: the full first row sets the width, with margins of 8 at the sides and 4
    // above and below.
    const CSize size = toolbar.GetPreferredSize();
    EXPECT_EQ(size.width, 8 + 5 * kButtonWidth + 8);
    EXPECT_EQ(size.height, 4 + 2 * kButtonHeight + 12 + 4);
}

TEST(CToolbar, AGroupAfterASeparatorMovesToTheNextRowWhole)
{
    CToolbar toolbar;
    AddButton(toolbar, 0);
    AddButton(toolbar, 1);
    toolbar.AddSeparator();
    // The separator is item 2, so these buttons are items 3 to 5, one more than their n.
    for (int i = 2; i < 5; ++i)
        AddButton(toolbar, i);
    // Room for four buttons and one separator: the group of three does not fit after two.
    toolbar.SetLayout(4, 1, true, false);
    LayOut(toolbar);
    const auto& items = toolbar.GetItems();
    EXPECT_EQ(items[1]->GetRect(), ButtonRect(8 + kButtonWidth, 4));
    // Four buttons may share a row, so two of the group would fit beside the first pair, but a
    // group is not split. The separator adds no gap at the start of the new row: x is 8 again.
    EXPECT_EQ(items[3]->GetRect(), ButtonRect(8, 4 + kButtonHeight + 12));
    EXPECT_EQ(items[5]->GetRect(), ButtonRect(8 + 2 * kButtonWidth, 4 + kButtonHeight + 12));
}

TEST(CToolbar, SeparatorsTakeRoomOnlyBetweenButtons)
{
    CToolbar toolbar;
    AddButton(toolbar, 0);
    toolbar.AddSeparator();
    toolbar.AddSeparator();
    CToolbarButton* hidden = AddButton(toolbar, 1);
    hidden->SetVisible(false);
    AddButton(toolbar, 2);
    // AddSeparator returns the item's index, which is what SetItemShown takes.
    const int unshown = toolbar.AddSeparator();
    toolbar.SetItemShown(unshown, false);
    AddButton(toolbar, 3);
    // Without margins the first button starts at (0, 0), and 1000 buttons per row keep everything
    // in one row.
    toolbar.SetMargins(false);
    toolbar.SetLayout(1000, 0, false, false);
    LayOut(toolbar);
    // Hidden items keep their index: 0 is a button, 1 and 2 the separators, 3 the hidden button, 4
    // a button, 5 the unshown separator and 6 the last button.
    const auto& items = toolbar.GetItems();
    // One gap for the two separators; the hidden button takes no room; the unshown separator none.
    EXPECT_EQ(items[4]->GetRect(), ButtonRect(kButtonWidth + 8, 0));
    // Item 4 starts at 31 + 8 = 39 and ends at 70, where item 6 begins at once.
    EXPECT_EQ(items[6]->GetRect(), ButtonRect(2 * kButtonWidth + 8, 0));
    EXPECT_EQ(toolbar.GetPreferredSize().width, 3 * kButtonWidth + 8);
}

TEST(CToolbar, ASeparatorFirstFailsACheckAndTakesNoRoom)
{
    CToolbar toolbar;
    {
        // The inner block keeps the expectation to AddSeparator alone, so it does not cover the
        // layout that follows.
        CExpectedCheck expected("Toolbar");
        toolbar.AddSeparator();
        EXPECT_EQ(expected.GetCount(), 1);
    }
    AddButton(toolbar, 0);
    LayOut(toolbar);
    // The separator is still in the list, as the button is item 1, yet the button starts at the
    // margins as if it came first.
    EXPECT_EQ(toolbar.GetItems()[1]->GetRect(), ButtonRect(8, 4));
}

TEST(CToolbar, FindButtonFailsACheckWhenNoneHasTheId)
{
    CToolbar toolbar;
    CToolbarButton* button = AddButton(toolbar, 3);
    EXPECT_EQ(toolbar.FindButton(kFirstCommand + 3), button);
    // Opened after the successful lookup, so only the miss is expected to fail a check.
    CExpectedCheck expected("Toolbar");
    EXPECT_EQ(toolbar.FindButton(kFirstCommand), nullptr);
}

// Counts runs without regard to the id. As the three buttons share it, a count of 0 proves that
// neither the pressed button nor another one ran.
struct CCommandCounter {
    int ran { 0 };
    void OnCommand(CCommandBase::Id) { ++ran; }
};

class ToolbarMouseTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            m_buttons.push_back(AddButton(m_toolbar, i, AccelType::Command, U'N'));
            m_buttons.back()->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&m_counter, &CCommandCounter::OnCommand);
        }
        LayOut(m_toolbar);
    }

    // The centre of the button, so the toolbar must be laid out first. Button 0 at (8, 4) gives
    // (23.5, 18.5).
    static CPanel::CNativeMouse At(const CToolbarButton* button)
    {
        const CRect& r = button->GetRect();
        return { { (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2 }, {} };
    }

    CToolbar m_toolbar;
    std::vector<CToolbarButton*> m_buttons;
    CCommandCounter m_counter;
};

TEST_F(ToolbarMouseTest, APressDraggedOffAndReleasedRunsNothing)
{
    m_toolbar.NativeMouseMove(At(m_buttons[0]));
    m_toolbar.NativeMouseDown(At(m_buttons[0]));
    EXPECT_TRUE(m_buttons[0]->IsPressed());
    // (2, 2) lies in the margin, left of and above the first button at (8, 4), so it hits no
    // button.
    m_toolbar.NativeMouseMove({ { 2, 2 }, {} });
    m_toolbar.NativeMouseUp({ { 2, 2 }, {} });
    EXPECT_EQ(m_counter.ran, 0);
    EXPECT_FALSE(m_buttons[0]->IsPressed());
}

TEST_F(ToolbarMouseTest, DraggingBackBeforeTheReleaseRunsTheCommand)
{
    m_toolbar.NativeMouseMove(At(m_buttons[0]));
    m_toolbar.NativeMouseDown(At(m_buttons[0]));
    m_toolbar.NativeMouseMove({ { 2, 2 }, {} });
    // The press outlives the trip outside: coming back needs no second mouse-down for the release
    // to count.
    m_toolbar.NativeMouseMove(At(m_buttons[0]));
    m_toolbar.NativeMouseUp(At(m_buttons[0]));
    EXPECT_EQ(m_counter.ran, 1);
}

TEST_F(ToolbarMouseTest, WhileAButtonIsHeldNoOtherLightsUpAndNoTooltipShows)
{
    m_toolbar.NativeMouseMove(At(m_buttons[0]));
    EXPECT_EQ(m_toolbar.GetToolTipText(), GetString(kFirstCommand) + L" (Ctrl+N)");
    m_toolbar.NativeMouseDown(At(m_buttons[0]));
    // The held button is no longer under the mouse and the one that is may not light up, so there
    // is no hot button at all.
    m_toolbar.NativeMouseMove(At(m_buttons[1]));
    EXPECT_EQ(m_toolbar.GetHotButton(), nullptr);
    EXPECT_FALSE(m_buttons[1]->IsHot());
    m_toolbar.NativeMouseUp(At(m_buttons[1]));
    EXPECT_EQ(m_counter.ran, 0);

    // Released, the next move lights the button under the mouse with its tooltip.
    m_toolbar.NativeMouseMove(At(m_buttons[2]));
    EXPECT_EQ(m_toolbar.GetHotButton(), m_buttons[2]);
    EXPECT_EQ(m_toolbar.GetToolTipText(), GetString(kFirstCommand + 2) + L" (Ctrl+N)");
}

TEST_F(ToolbarMouseTest, AButtonsLookFollowsItsState)
{
    const CBitmap* icon = GetNamedImage(kIcon);
    CToolbarButton& button = *m_buttons[0];
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Normal().GetImage(icon));
    m_toolbar.NativeMouseMove(At(&button));
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Hot().GetImage(icon));
    m_toolbar.NativeMouseDown(At(&button));
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Pressed().GetImage(icon));
    m_toolbar.NativeMouseUp(At(&button));
    // The release leaves the mouse over the button; the normal image is expected only once it has
    // moved off.
    m_toolbar.NativeMouseMove({ { 2, 2 }, {} });
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Normal().GetImage(icon));
    // A checked button looks pressed wherever the mouse is; a disabled one grey.
    button.SetChecked(true);
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Pressed().GetImage(icon));
    // The button is still checked here, which shows that disabled wins over checked.
    button.SetEnabled(false);
    EXPECT_EQ(button.GetImage(), CButtonImageSet::Disabled().GetImage(icon));
}

TEST(CToolbarButton, TooltipIsTheLabelWithoutDotsAndTheShortcut)
{
    CToolbarButton open(kFirstCommand, kNoToolTip, kIcon, AccelType::Command, U'O');
    open.SetLabelText(L"Open...");
    EXPECT_EQ(open.GetToolTipText(), L"Open (Ctrl+O)");
    // Dropping the dots would leave no text here, so a label made only of dots stays whole. With
    // no shortcut given, no brackets follow.
    CToolbarButton dots(kFirstCommand, kNoToolTip, kIcon);
    dots.SetLabelText(L"...");
    EXPECT_EQ(dots.GetToolTipText(), L"...");
    // In "Alt++" the first plus joins the parts and the second is the key itself.
    CToolbarButton zoom(kFirstCommand, kNoToolTip, kIcon, AccelType::OptionKey, static_cast<char32_t>(KeyCode::Plus));
    zoom.SetLabelText(L"Zoom In");
    EXPECT_EQ(zoom.GetToolTipText(), L"Zoom In (Alt++)");
}

CBitmap Filled(float width, float height, CColor colour)
{
    CBitmap bitmap({ width, height });
    std::ranges::fill(bitmap.GetPixels(), colour);
    return bitmap;
}

// A pixel of a bitmap by column and row from the bottom.
CColor FromBottom(const CBitmap& bitmap, size_t x, size_t y) { return bitmap.GetPixels()[y * bitmap.GetWidth() + x]; }

TEST(CButtonImageSet, GreyKeepsAlphaAndLiftsTheLevels)
{
    CBitmap icon({ 3, 1 });
    // The first two are the ends of the scale: white gives 765 * 127 / 765 + 128 = 255 and black
    // gives 128, so grey levels stay within 128 to 255.
    icon.GetPixels() = { 0xFFFFFFFF, 0x80000000, MakeColor(30, 60, 90, 7) };
    const CBitmap grey = CButtonImageSet::MakeGrey(icon);
    EXPECT_EQ(grey.GetPixels()[0], 0xFFFFFFFFu);
    EXPECT_EQ(grey.GetPixels()[1], MakeColor(128, 128, 128, 0x80));
    // (30 + 60 + 90) * 127 / 765 + 128 = 157.
    EXPECT_EQ(grey.GetPixels()[2], MakeColor(157, 157, 157, 7));
}

TEST(CButtonImageSet, TheIconSitsThreeInAndTwoUp)
{
    const CBitmap icon = Filled(2, 1, kRed);
    const CButtonImageSet normal(kBase, nullptr, false, false);
    const CBitmap image = normal.Compose(icon);
    // The image is 7 wider and 5 higher than the icon, which also turns a 24 x 24 icon into a 31 x
    // 29 button. These are ASSERTs because FromBottom does not check its range.
    ASSERT_EQ(image.GetWidth(), 9u);
    ASSERT_EQ(image.GetHeight(), 6u);
    EXPECT_EQ(FromBottom(image, 2, 2), kBase);
    EXPECT_EQ(FromBottom(image, 3, 2), kRed);
    EXPECT_EQ(FromBottom(image, 4, 2), kRed);
    EXPECT_EQ(FromBottom(image, 5, 2), kBase);
    EXPECT_EQ(FromBottom(image, 3, 1), kBase);
    EXPECT_EQ(FromBottom(image, 3, 3), kBase);

    // Pressed, the icon moves one pixel right.
    const CButtonImageSet pressed(kBase, nullptr, false, true);
    const CBitmap down = pressed.Compose(icon);
    // The icon now covers columns 4 and 5, so column 3 shows the base again.
    EXPECT_EQ(FromBottom(down, 3, 2), kBase);
    EXPECT_EQ(FromBottom(down, 5, 2), kRed);
}

TEST(CButtonImageSet, TheBackgroundStretchesBetweenItsBorders)
{
    // A 12 x 12 background whose columns are told apart by their green.
    CBitmap background({ 12, 12 });
    // Green is ten times the column, so dividing by 10 tells which background column a pixel came
    // from. The rows are alike, so looking at row 0 is enough.
    for (size_t y = 0; y < 12; ++y)
        for (size_t x = 0; x < 12; ++x)
            background.GetPixels()[y * 12 + x] = MakeColor(0, static_cast<uint32_t>(x * 10), 0);
    const CButtonImageSet hot(kBase, &background, false, false);
    // Colour 0 has no alpha, so the icon lets the background show through.
    const CBitmap image = hot.Compose(Filled(2, 1, 0));
    const auto column = [&](size_t x) { return ColorGreen(FromBottom(image, x, 0)) / 10; };
    // Borders: columns 0 to 2 and the last three come from the background's own.
    EXPECT_EQ(column(0), 0u);
    EXPECT_EQ(column(2), 2u);
    EXPECT_EQ(column(6), 9u);
    EXPECT_EQ(column(8), 11u);
    // Inside: floor((12 - 6) * (x - 3) / (9 - 6) + 3.5).
    EXPECT_EQ(column(3), 3u);
    // Each step adds 6 / 3 = 2: 3.5, 5.5 and 7.5 round down to 3, 5 and 7.
    EXPECT_EQ(column(4), 5u);
    EXPECT_EQ(column(5), 7u);
}

TEST(CButtonImageSet, ABackgroundSmallerThanItsBordersStaysInside)
{
    // Two columns are fewer than the 3 + 3 of the borders, so source positions have to be held
    // within the bitmap. The image is 11 x 9, and each of its pixels must still find a green one.
    const CBitmap background = Filled(2, 2, kGreen);
    const CButtonImageSet hot(kBase, &background, false, false);
    const CBitmap image = hot.Compose(Filled(4, 4, 0));
    for (const CColor pixel : image.GetPixels())
        EXPECT_EQ(pixel, kGreen);
}

}
