/*
 * Exercises the lookup of colours in a palette: exact matches, the nearest colour when there is
 * none, and the coarser lookup that takes over once the cache has filled. Colours are added first
 * and looked up afterwards, and an index is the position in which a colour was added. Misuse is
 * reported as an error but still gives a defined result.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "IndexedPalette.h"

#include <gtest/gtest.h>

namespace {

// Enough distinct lookups to fill the cache past its exact limit; none is near the test colours.
void FillCache(CIndexedPalette& palette)
{
    // The low byte of i goes to red and the rest to green, so each i makes a different colour and
    // takes its own cache entry.
    for (uint32_t i = 0; i < CIndexedPalette::kExactCacheLimit; ++i)
        palette.GetIndex(MakeColor(i & 0xFF, i >> 8, 200, 255));
}

}

TEST(IndexedPaletteTest, ExactColoursGiveTheirIndex)
{
    CIndexedPalette palette(3);
    palette.AddColor(MakeColor(255, 0, 0));
    palette.AddColor(MakeColor(0, 255, 0));
    palette.AddColor(MakeColor(0, 0, 255));
    EXPECT_EQ(1u, palette.GetIndex(MakeColor(0, 255, 0)));
    EXPECT_EQ(2u, palette.GetIndex(MakeColor(0, 0, 255)));
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(255, 0, 0)));
    // The 3 given to the constructor adds no entries of its own; only the three added colours are
    // counted.
    EXPECT_EQ(3u, palette.GetColors().size());
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(IndexedPaletteTest, RepeatedColourKeepsItsFirstIndex)
{
    CIndexedPalette palette;
    palette.AddColor(MakeColor(9, 9, 9));
    palette.AddColor(MakeColor(50, 50, 50));
    palette.AddColor(MakeColor(9, 9, 9));
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(9, 9, 9)));
}

TEST(IndexedPaletteTest, NearestWithTheLowestIndexOnTies)
{
    CIndexedPalette palette;
    palette.AddColor(MakeColor(100, 0, 0));
    palette.AddColor(MakeColor(0, 0, 0));
    palette.AddColor(MakeColor(0, 200, 0));
    // 50 away from both index 0 and index 1, so the tie goes to the lower.
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(50, 0, 0)));
    EXPECT_EQ(1u, palette.GetIndex(MakeColor(10, 20, 0)));
    EXPECT_EQ(2u, palette.GetIndex(MakeColor(0, 170, 0)));
    // Asked again, the cached answer.
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(50, 0, 0)));
}

TEST(IndexedPaletteTest, AlphaCountsBelowTheCacheLimit)
{
    CIndexedPalette palette;
    palette.AddColor(MakeColor(0, 0, 0, 0));
    palette.AddColor(MakeColor(105, 105, 105));
    // In squared distance the clear black is 3 x 100² = 30000 away and the opaque grey 3 x 5² +
    // 255² = 65100, so the difference in alpha outweighs the closer grey.
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(100, 100, 100, 0)));
}

// Past the limit a colour is looked up as its opaque multiple-of-15 form.
TEST(IndexedPaletteTest, QuantisedLookupsPastTheCacheLimit)
{
    CIndexedPalette palette;
    palette.AddColor(MakeColor(0, 0, 0, 0));
    palette.AddColor(MakeColor(105, 105, 105));
    palette.AddColor(MakeColor(255, 255, 255));
    FillCache(palette);
    // The same colour gives the clear black while the cache has room. Here its alpha is ignored
    // and 100 rounds to 105, which is the grey exactly.
    EXPECT_EQ(1u, palette.GetIndex(MakeColor(100, 100, 100, 0)));
    EXPECT_EQ(1u, palette.GetIndex(MakeColor(101, 97, 110, 3)));
    EXPECT_EQ(2u, palette.GetIndex(MakeColor(250, 248, 255, 0)));
    // Palette colours themselves still hit exactly.
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(0, 0, 0, 0)));
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(IndexedPaletteTest, EmptyPaletteFails)
{
    CExpectedCheck expected("IndexedPalette");
    CIndexedPalette palette;
    EXPECT_EQ(0u, palette.GetIndex(MakeColor(1, 2, 3)));
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(IndexedPaletteTest, AddingAfterALookupFailsButAdds)
{
    CExpectedCheck expected("IndexedPalette");
    CIndexedPalette palette;
    palette.AddColor(MakeColor(1, 1, 1));
    palette.GetIndex(MakeColor(1, 1, 1));
    // Shows that the lookup itself reports nothing, so the report checked below can only come from
    // the late AddColor.
    EXPECT_FALSE(CErrorLog::HasReported());
    palette.AddColor(MakeColor(2, 2, 2));
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(2u, palette.GetColors().size());
}

// The application palette has 256 entries: adding has no cap.
TEST(IndexedPaletteTest, HoldsAFullPalette)
{
    CIndexedPalette palette(256);
    for (uint32_t i = 0; i < 256; ++i)
        palette.AddColor(MakeColor(i, 255 - i, i / 2));
    // Entry i is (i, 255 - i, i / 2) with integer division, so entry 255 is (255, 0, 127).
    EXPECT_EQ(255u, palette.GetIndex(MakeColor(255, 0, 127)));
    EXPECT_EQ(128u, palette.GetIndex(MakeColor(128, 127, 64)));
    EXPECT_FALSE(CErrorLog::HasReported());
}
