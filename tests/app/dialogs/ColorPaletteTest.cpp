// The colour dialog's swatch grid: where a click lands, what it fires, how it draws, and the
// darker colour that replaces a light one.

#include "Bitmap.h"
#include "GeometryPrint.h"
#include "GraphicsSystems.h"
#include "colours/Palette.h"
#include "dialogs/ColorPalette.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One point on the grid with the index it must give, where -1 stands for no swatch. The name
// becomes part of the test's name, so GoogleTest needs it to be unique and made of letters and
// digits.
struct HitCase {
    const char* name;
    CPoint point;
    int32_t index;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the row would show as raw bytes.
void PrintTo(const HitCase& row, std::ostream* out)
{
    *out << row.name;
}

class ColorPaletteHitTest : public testing::TestWithParam<HitCase> {};

// Cells of 20 by 23: column x / 20 picks the palette's red level (x / 20 % 6) and blue block
// (x / 120), row y / 23 its green level; every sixth column is a gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorPaletteHitTest,
    testing::Values(HitCase { "TopLeft", { 0, 0 }, 0 }, HitCase { "EndOfTheFirstCell", { 19.9f, 22.9f }, 0 },
                    HitCase { "SecondColumnIsRedder", { 20, 0 }, 25 }, HitCase { "SecondRowIsGreener", { 0, 23 }, 5 },
                    HitCase { "FirstColumnOfTheSecondBlockIsBluer", { 120, 0 }, 1 },
                    HitCase { "AGapColumn", { 100, 50 }, -1 }, HitCase { "LeftOfTheGrid", { -1, 5 }, -1 },
                    HitCase { "RightOfTheGrid", { 580, 5 }, -1 }, HitCase { "BelowTheGrid", { 5, 115 }, -1 }),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_P(ColorPaletteHitTest, PicksTheSwatchUnderThePoint)
{
    EXPECT_EQ(CColorPalette::IndexAtPoint(GetParam().point), GetParam().index);
}

TEST(ColorPaletteTest, TheLastCellIsALightSwatch)
{
    EXPECT_TRUE(GetPalette().IsLightColour(CColorPalette::IndexAtPoint({ 579, 114 })));
}

class ColorPaletteClickTest : public testing::Test {
protected:
    ColorPaletteClickTest()
    {
        m_palette.m_chosen = MakeMemberEvent(this, &ColorPaletteClickTest::OnChosen);
        m_palette.ComputeSizes();
        m_palette.SetFrame({ 0, 0, 580, 115 });
    }

    // Reads the selection back while the event is firing, so the palette has to select before it
    // fires; in the other order the first click would record the starting 0.
    void OnChosen(CColorPalette* palette) { m_chosen.push_back(palette->GetSelected()); }

    void Click(CPoint point)
    {
        m_palette.NativeMouseDown({ point, {} });
        m_palette.NativeMouseUp({ point, {} });
    }

    CColorPalette m_palette;
    std::vector<int32_t> m_chosen;
};

TEST_F(ColorPaletteClickTest, IsFixedAtTheGridsSize)
{
    // Five blocks of five red levels with four gap columns between them make 29 columns of 20, so
    // 580; five green levels of 23 make 115.
    EXPECT_EQ(m_palette.GetHorizontalRange(), (CSizeRange { 580, 580, 580, 0 }));
    EXPECT_EQ(m_palette.GetVerticalRange(), (CSizeRange { 115, 115, 115, 0 }));
}

TEST_F(ColorPaletteClickTest, AClickOnASwatchSelectsItAndFires)
{
    EXPECT_EQ(m_palette.GetSelected(), 0);
    Click({ 25, 30 });
    // x 25 lies in column 1 and y 30 in row 1, so the index is 25 * 1 + 5 * 1 + block 0 = 30.
    EXPECT_EQ(m_palette.GetSelected(), 30);
    Click({ 25, 30 });
    // The second click lands on the swatch already selected and must fire all the same.
    EXPECT_EQ(m_chosen, (std::vector<int32_t> { 30, 30 }));
}

TEST_F(ColorPaletteClickTest, AClickOnAGapDoesNothing)
{
    Click({ 110, 30 });
    EXPECT_EQ(m_palette.GetSelected(), 0);
    // The selection was 0 before the click as well, so only the empty list shows that nothing
    // fired.
    EXPECT_TRUE(m_chosen.empty());
}

TEST_F(ColorPaletteClickTest, DrawsTheSwatchesAndOutlinesTheSelection)
{
    m_palette.Select(30);
    // The bitmap has the size of the frame, so a pixel's position is also its position in the
    // grid.
    CBitmap bitmap({ 580, 115 });
    ASSERT_TRUE(RenderOffscreen(m_palette.GetScene(), bitmap, true));
    // Inside the bevel, each swatch shows its colour; the selected one is outlined.
    EXPECT_EQ(bitmap.GetPixel(30, 34), GetPalette().GetColor(30));
    EXPECT_EQ(bitmap.GetPixel(570, 100), GetPalette().GetColor(CColorPalette::IndexAtPoint({ 570, 100 })));
    // The top left corner of swatch 30's cell, which starts at x 20 and y 23.
    EXPECT_EQ(bitmap.GetPixel(20, 23), CColorPalette::kSelectionOutline);
    EXPECT_NE(bitmap.GetPixel(0, 0), CColorPalette::kSelectionOutline);
}

// Every light swatch colour gives a swatch colour that is not light and is darker.
TEST(DarkenedSwatchIndexTest, EveryLightColourBecomesADarkerSwatch)
{
    CApplicationPalette& palette = GetPalette();
    auto sum = [&](int32_t index) {
        const CColor colour = palette.GetColor(index);
        return ColorRed(colour) + ColorGreen(colour) + ColorBlue(colour);
    };
    // Counted so that the test cannot pass on a palette where no colour is light and the loop
    // checks nothing.
    int lights = 0;
    for (int32_t index = 0; index < CApplicationPalette::kSize; ++index) {
        if (!palette.IsLightColour(index))
            continue;
        ++lights;
        const int32_t darker = DarkenedSwatchIndex(index);
        EXPECT_TRUE(palette.IsGridColour(darker)) << index;
        EXPECT_FALSE(palette.IsLightColour(darker)) << index;
        EXPECT_LT(sum(darker), sum(index)) << index;
    }
    EXPECT_GT(lights, 0);
}

TEST(DarkenedSwatchIndexTest, OtherColoursStayAsTheyAre)
{
    for (int32_t index : { 0, 30, 124, 127 })
        EXPECT_EQ(DarkenedSwatchIndex(index), index);
}

}
