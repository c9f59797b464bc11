/*
 * Pins the 256-entry palette and the swatch grid that shows part of it. Table-driven tests check
 * single entries and single cells, and the others check rules over the whole palette or grid:
 * opacity, flags, no colour shown twice. Entries 0 to 124 follow a cube of five levels per
 * channel, the index being 25 red + 5 green + blue level; some corners hold a placeholder grey,
 * and their real colours sit among the later entries.
 */
#include "colours/Palette.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

// One palette entry. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct EntryCase {
    const char* name;
    int32_t index;
    CColor color;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside EntryCase;
// without it a failure would print raw bytes.
void PrintTo(const EntryCase& row, std::ostream* out)
{
    *out << row.name;
}

class PaletteEntryTest : public testing::TestWithParam<EntryCase> {};

}

TEST_P(PaletteEntryTest, HoldsItsColour)
{
    const EntryCase& row = GetParam();
    EXPECT_EQ(GetPalette().GetColor(row.index), row.color);
}

// Red is 4 * 25 = 100 and yellow 4 * 25 + 4 * 5 = 120. Light grey would be 3 * 25 + 3 * 5 + 3 = 93
// and white 124, but these two hold the placeholder; the real ones are 131 and 255.
INSTANTIATE_TEST_SUITE_P(Entries, PaletteEntryTest,
    testing::Values(
        EntryCase { "Black", 0, MakeColor(0, 0, 0) },
        EntryCase { "NavyBlue", 2, MakeColor(0, 0, 128) },
        EntryCase { "Violet", 84, MakeColor(192, 64, 255) },
        EntryCase { "BrightCubeCornerIsPlaceholderGrey", 93, MakeColor(63, 63, 63) },
        EntryCase { "Red", 100, MakeColor(255, 0, 0) },
        EntryCase { "Yellow", 120, MakeColor(255, 255, 0) },
        EntryCase { "WhiteCornerIsPlaceholderGrey", 124, MakeColor(63, 63, 63) },
        EntryCase { "FirstGrey", 125, MakeColor(32, 32, 32) },
        EntryCase { "ThirdGreyIsNearlyBlack", 127, MakeColor(1, 1, 1) },
        EntryCase { "LastGrey", 130, MakeColor(224, 224, 224) },
        EntryCase { "LightGrey", 131, MakeColor(192, 192, 192) },
        EntryCase { "BrightSkyBlue", 200, MakeColor(128, 192, 255) },
        EntryCase { "PaleYellow", 251, MakeColor(255, 255, 192) },
        EntryCase { "BrightYellow", 252, MakeColor(255, 255, 64) },
        EntryCase { "White", 255, MakeColor(255, 255, 255) }),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(Palette, IndexOutsideGivesBlack)
{
    // 256 is the first index past the end. Each of the two lookups must fail its own check, hence
    // the count of 2.
    CExpectedCheck expected("Palette");
    EXPECT_EQ(GetPalette().GetColor(256), MakeColor(0, 0, 0));
    EXPECT_EQ(GetPalette().GetColor(-1), MakeColor(0, 0, 0));
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST(Palette, EveryColourIsOpaque)
{
    for (CColor color : GetPalette().GetColors().GetColors())
        EXPECT_EQ(ColorAlpha(color), 255u);
    // Without the size, an empty palette would pass the loop above.
    EXPECT_EQ(GetPalette().GetColors().GetColors().size(), 256u);
}

namespace {

// One cell of the grid with the index it shows. cubeOnlyIndex is the answer when light colours are
// left out: -1 for a light cell, the same index for a cube cell.
struct SwatchCase {
    const char* name;
    int32_t row;
    int32_t column;
    int32_t index;
    int32_t cubeOnlyIndex;
    SwatchKind kind;
};

void PrintTo(const SwatchCase& row, std::ostream* out)
{
    *out << row.name;
}

class PaletteIndexAtTest : public testing::TestWithParam<SwatchCase> {};

}

TEST_P(PaletteIndexAtTest, MapsTheCell)
{
    const SwatchCase& row = GetParam();
    EXPECT_EQ(PaletteIndexAt(row.row, row.column, false), row.index);
    EXPECT_EQ(PaletteIndexAt(row.row, row.column, true), row.cubeOnlyIndex);
    EXPECT_EQ(PaletteSwatchKind(row.row, row.column), row.kind);
}

// Five rows of cells and an empty one make six, so rows 5 and 29 (4 * 6 + 5) show nothing. Rows -1
// and -5 need a range test of their own: a remainder in C++ keeps the sign, so row % 6 == 5 would
// not catch them.
INSTANTIATE_TEST_SUITE_P(Cells, PaletteIndexAtTest,
    testing::Values(
        SwatchCase { "Black", 0, 0, 0, 0, SwatchKind::kCube },
        SwatchCase { "SeparatorRow", 5, 0, -1, -1, SwatchKind::kNone },
        SwatchCase { "Yellow", 4, 4, 120, 120, SwatchKind::kCube },
        SwatchCase { "LightHalfOfSecondBlock", 10, 4, 252, -1, SwatchKind::kLight },
        SwatchCase { "BlueBlockCube", 18, 4, 23, 23, SwatchKind::kCube },
        SwatchCase { "LightCornerOfFourthBlock", 21, 3, 131, -1, SwatchKind::kLight },
        SwatchCase { "PinkInFourthBlock", 22, 3, 231, -1, SwatchKind::kLight },
        SwatchCase { "PaleBlueInLastBlock", 27, 3, 135, -1, SwatchKind::kLight },
        SwatchCase { "WhiteInLastBlock", 28, 4, 255, -1, SwatchKind::kLight },
        SwatchCase { "LastSeparatorRow", 29, 0, -1, -1, SwatchKind::kNone },
        SwatchCase { "RowAboveTheGrid", -1, 0, -1, -1, SwatchKind::kNone },
        SwatchCase { "RowFiveAboveTheGrid", -5, 0, -1, -1, SwatchKind::kNone },
        SwatchCase { "RowBelowTheGrid", 30, 0, -1, -1, SwatchKind::kNone },
        SwatchCase { "ColumnLeftOfTheGrid", 0, -1, -1, -1, SwatchKind::kNone },
        SwatchCase { "ColumnRightOfTheGrid", 0, 5, -1, -1, SwatchKind::kNone }),
    [](const testing::TestParamInfo<SwatchCase>& info) { return info.param.name; });

TEST(Palette, GridAndLightFlagsFollowTheCells)
{
    // The last query, 256, is past the end and answers false with no failed check expected, unlike
    // GetColor.
    CApplicationPalette& palette = GetPalette();
    // Black is a cell but carries no flag.
    EXPECT_FALSE(palette.IsGridColour(0));
    EXPECT_TRUE(palette.IsGridColour(120));
    EXPECT_FALSE(palette.IsLightColour(120));
    EXPECT_TRUE(palette.IsGridColour(252));
    EXPECT_TRUE(palette.IsLightColour(252));
    // No cell shows the placeholder grey or the greys.
    EXPECT_FALSE(palette.IsGridColour(124));
    EXPECT_FALSE(palette.IsGridColour(125));
    EXPECT_FALSE(palette.IsGridColour(256));
}

TEST(Palette, EveryCellShowsACubeOrALightColourOnce)
{
    // A set drops repeats, so equal counts of cells and of distinct indices prove that no colour
    // appears twice. 125 is 25 rows of cells by 5 columns.
    std::set<int32_t> shown;
    int32_t cells = 0;
    for (int32_t row = 0; row < kSwatchRows; ++row)
        for (int32_t column = 0; column < kSwatchColumns; ++column) {
            const int32_t index = PaletteIndexAt(row, column, false);
            if (index < 0)
                continue;
            ++cells;
            shown.insert(index);
            EXPECT_NE(GetPalette().GetColor(index), MakeColor(63, 63, 63)) << row << "," << column;
        }
    EXPECT_EQ(cells, 125);
    EXPECT_EQ(shown.size(), 125u);
}

TEST(LightPaletteIndex, IsTheLightHalfOrWhite)
{
    // 0 + 131 = 131 and 120 + 131 = 251 are the two ends of the shifted range. From 121 on the
    // answer is white, not 121 + 131 = 252.
    EXPECT_EQ(LightPaletteIndex(0), 131);
    EXPECT_EQ(LightPaletteIndex(120), 251);
    EXPECT_EQ(LightPaletteIndex(121), 255);
    EXPECT_EQ(LightPaletteIndex(200), 255);
}

TEST(Palette, NearestIndexOfAColour)
{
    EXPECT_EQ(GetPalette().GetIndex(MakeColor(0, 0, 255)), 4);
    // An exact match is not needed: white is 5 away in each channel. The cube's own white corner
    // cannot win, as it holds the placeholder.
    EXPECT_EQ(GetPalette().GetIndex(MakeColor(250, 250, 250)), 255);
    EXPECT_EQ(GetPalette().GetIndex(MakeColor(190, 190, 190)), 131);
}
