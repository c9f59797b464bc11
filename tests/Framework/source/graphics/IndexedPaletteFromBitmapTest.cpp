/*
 * Checks how a palette is built from a bitmap's pixels: distinct colours in order of first
 * appearance, at most 255 of them. Too many colours give no palette but report nothing, whereas a
 * null bitmap is reported as an error.
 */
#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "IndexedPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two identical rows, so a bitmap of 255 colours has 510 pixels: the limit must count distinct
// colours, not pixels. A count above 256 would overflow the red byte and no longer give distinct
// colours.
CBitmap WithDistinctColours(size_t count)
{
    CBitmap bitmap({ static_cast<float>(count), 2 });
    for (size_t i = 0; i < count; ++i) {
        bitmap.GetPixels()[i] = MakeColor(static_cast<uint32_t>(i), 7, 9);
        bitmap.GetPixels()[count + i] = MakeColor(static_cast<uint32_t>(i), 7, 9);
    }
    return bitmap;
}

TEST(IndexedPaletteFromBitmapTest, DistinctColoursInTheOrderTheyFirstAppear)
{
    CBitmap bitmap({ 3, 2 });
    // The colours 5, 9, white and 2 get indices 0 to 3; the second 5 and second 9 add nothing.
    bitmap.GetPixels() = { 5, 9, 5, 0xFFFFFFFF, 9, 2 };
    const auto palette = CIndexedPalette::FromBitmap(&bitmap);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->GetColors(), (std::vector<CColor> { 5, 9, 0xFFFFFFFF, 2 }));
    EXPECT_EQ(palette->GetIndex(2), 3u);
}

TEST(IndexedPaletteFromBitmapTest, AtMost255Colours)
{
    CBitmap most = WithDistinctColours(255);
    const auto palette = CIndexedPalette::FromBitmap(&most);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->GetColors().size(), 255u);
    CBitmap tooMany = WithDistinctColours(256);
    EXPECT_FALSE(CIndexedPalette::FromBitmap(&tooMany));
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(IndexedPaletteFromBitmapTest, EmptyBitmapGivesAnEmptyPalette)
{
    const CBitmap bitmap;
    const auto palette = CIndexedPalette::FromBitmap(&bitmap);
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->GetColors().empty());
}

TEST(IndexedPaletteFromBitmapTest, NullBitmapFails)
{
    CExpectedCheck expected("IndexedPalette");
    EXPECT_FALSE(CIndexedPalette::FromBitmap(nullptr));
    EXPECT_TRUE(CErrorLog::HasReported());
}

}
