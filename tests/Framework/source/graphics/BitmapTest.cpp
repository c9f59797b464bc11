/*
 * Bitmaps are filled with known pixels, one operation is run on each, and the pixel array is
 * compared in full or by count. The array holds the bottom row first, while Row, GetPixel and the
 * positions given to Blit count from the top, so the expected indices switch between the two.
 * Numbered gives each pixel its own index as its red value, which makes a copied or moved pixel
 * traceable to its source. Tests of unusable input set up a CExpectedCheck first, then look for a
 * report and for a result left unchanged or empty.
 */
#include "Bitmap.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

constexpr CColor kRed = MakeColor(255, 0, 0);
constexpr CColor kBlue = MakeColor(0, 0, 255);
// Black with zero alpha, which is also what a fully transparent block averages to, whatever colour
// it had.
constexpr CColor kClear = MakeColor(0, 0, 0, 0);

// A bitmap whose pixels are their own array indices, opaque.
CBitmap Numbered(float width, float height)
{
    CBitmap bitmap({ width, height });
    // The index goes into the red channel, so pixel 5 becomes MakeColor(5, 0, 0). The pixels stay
    // distinct as long as the bitmap has at most 256 of them.
    for (ptrdiff_t i : bitmap.AllPixels())
        bitmap.GetPixels()[static_cast<size_t>(i)] = MakeColor(static_cast<uint32_t>(i), 0, 0);
    return bitmap;
}

// Collects the array indices that a walk gives, in order. A walk over nothing gives an empty list.
std::vector<ptrdiff_t> Walk(CBitmap::CPixelIterator walk)
{
    std::vector<ptrdiff_t> indices;
    for (ptrdiff_t i : walk)
        indices.push_back(i);
    return indices;
}

TEST(BitmapTest, NewBitmapsAreEmptyOrOpaqueWhite)
{
    EXPECT_TRUE(CBitmap().GetPixels().empty());
    const CBitmap bitmap({ 3, 2 });
    EXPECT_EQ(bitmap.GetPixels(), std::vector<CColor>(6, 0xFFFFFFFF));
}

TEST(BitmapTest, SetSizeKeepsTheFirstPixelsAndAddsWhite)
{
    CBitmap bitmap = Numbered(3, 2);
    // Pixels are kept by array index, not by position: pixel 3 began the second row at a width of
    // 3 and ends the first row at a width of 4. The array grows from 6 to 8, and the two new
    // pixels are white.
    bitmap.SetSize({ 4, 2 });
    EXPECT_EQ(bitmap.GetWidth(), 4u);
    const std::vector<CColor> expected { MakeColor(0, 0, 0), MakeColor(1, 0, 0), MakeColor(2, 0, 0), MakeColor(3, 0, 0),
                                         MakeColor(4, 0, 0), MakeColor(5, 0, 0), 0xFFFFFFFF,          0xFFFFFFFF };
    EXPECT_EQ(bitmap.GetPixels(), expected);
    bitmap.SetSize({ 1, 1 });
    EXPECT_EQ(bitmap.GetPixels(), std::vector<CColor> { MakeColor(0, 0, 0) });
}

TEST(BitmapTest, SetSizeOfAnUnusableSizeFailsAndKeepsTheBitmap)
{
    CExpectedCheck expected("Bitmap");
    // A negative side, a fraction of a pixel and an infinite side: none of them gives a whole
    // pixel count. Each starts from a fresh bitmap, so one failure cannot hide the next.
    for (CSize size : { CSize { -1, 2 }, CSize { 2.5f, 2 }, CSize { 2, std::numeric_limits<float>::infinity() } }) {
        CBitmap bitmap = Numbered(2, 2);
        bitmap.SetSize(size);
        EXPECT_EQ(bitmap.GetWidth(), 2u);
        EXPECT_EQ(bitmap.GetPixels().size(), 4u);
    }
    EXPECT_TRUE(CErrorLog::HasReported());
}

// The pixel count is the exact product. It is odd in all three cases and lies between 2^24 and
// 2^25, where a float can hold only even numbers, so a product taken in float comes out wrong:
// 4097 * 4097 = 16,785,409.
struct LargeSizeCase {
    const char* name;
    CSize size;
    size_t pixels;
};

// The test library finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const LargeSizeCase& c, std::ostream* out) { *out << c.name; }

class BitmapLargeSizeTest : public testing::TestWithParam<LargeSizeCase> {};

// Above 2^24 pixels the product of the sides in float is inexact.
TEST_P(BitmapLargeSizeTest, HoldsEveryPixel)
{
    CBitmap bitmap(GetParam().size);
    EXPECT_EQ(bitmap.GetPixels().size(), GetParam().pixels);
    // The last pixel is the top row's last.
    EXPECT_EQ(*bitmap.Row(0).begin() + static_cast<ptrdiff_t>(bitmap.GetWidth()),
              static_cast<ptrdiff_t>(GetParam().pixels));
}

// The names become part of the test names, so they have to be unique within the suite and consist
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapLargeSizeTest,
                         testing::Values(LargeSizeCase { "Square4097", { 4097, 4097 }, 16785409 },
                                         LargeSizeCase { "Tall", { 5, 6553601 }, 32768005 },
                                         LargeSizeCase { "Wide", { 23297, 1025 }, 23879425 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapTest, WalksOverThePixelArray)
{
    const CBitmap bitmap({ 3, 4 });
    EXPECT_EQ(Walk(bitmap.AllPixels()), (std::vector<ptrdiff_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(Walk(bitmap.RowStartsUp()), (std::vector<ptrdiff_t> { 0, 3, 6, 9 }));
    EXPECT_EQ(Walk(bitmap.RowStartsDown()), (std::vector<ptrdiff_t> { 9, 6, 3, 0 }));
    // Rows from the top: the top row is the array's last.
    EXPECT_EQ(Walk(bitmap.Row(0)), (std::vector<ptrdiff_t> { 9, 10, 11 }));
    EXPECT_EQ(Walk(bitmap.Row(3)), (std::vector<ptrdiff_t> { 0, 1, 2 }));
}

TEST(BitmapTest, WalksOverNothingWithoutPixels)
{
    // Zero sides are allowed, unlike negative ones, but need care in the row walks: these step by
    // the width, so at width 0 they would stand still, and at height 0 there is no last row to
    // start from.
    for (CSize size : { CSize { 0, 0 }, CSize { 0, 3 }, CSize { 3, 0 } }) {
        const CBitmap bitmap(size);
        EXPECT_TRUE(Walk(bitmap.AllPixels()).empty());
        EXPECT_TRUE(Walk(bitmap.RowStartsDown()).empty());
        EXPECT_TRUE(Walk(bitmap.RowStartsUp()).empty());
    }
}

TEST(BitmapTest, RowBelowTheBottomFails)
{
    CExpectedCheck expected("Bitmap");
    const CBitmap bitmap({ 3, 4 });
    // The rows are 0 to 3, so 4 is the first one past the bottom. The caller gets an empty walk
    // along with the report and can loop over it without reading a pixel.
    EXPECT_TRUE(Walk(bitmap.Row(4)).empty());
    EXPECT_TRUE(CErrorLog::HasReported());
}

// White is judged by the colour channels alone: 0x00FFFFFF is fully transparent and still counts
// as white. The two answers are independent, and the four cases cover their combinations.
struct OpacityCase {
    const char* name;
    CColor odd;
    bool opaque;
    bool white;
};

void PrintTo(const OpacityCase& c, std::ostream* out) { *out << c.name; }

class BitmapOpacityTest : public testing::TestWithParam<OpacityCase> {};

TEST_P(BitmapOpacityTest, EveryPixelDecides)
{
    CBitmap bitmap({ 5, 4 });
    // One pixel among 20, past the middle of the array, so a scan that stops after the first pixel
    // or row misses it.
    bitmap.GetPixels()[13] = GetParam().odd;
    // Both start as the opposite of the expected answer, so an output that is not written fails
    // the test.
    bool opaque = !GetParam().opaque;
    bool white = !GetParam().white;
    bitmap.IsOpaqueOrWhite(&opaque, &white);
    EXPECT_EQ(opaque, GetParam().opaque);
    EXPECT_EQ(white, GetParam().white);

    bool opaqueAlone = !GetParam().opaque;
    bitmap.IsOpaqueOrWhite(&opaqueAlone);
    EXPECT_EQ(opaqueAlone, GetParam().opaque);
    bool whiteAlone = !GetParam().white;
    // Either output may be left out, and the other must come out the same as when both are asked
    // for.
    bitmap.IsOpaqueOrWhite(nullptr, &whiteAlone);
    EXPECT_EQ(whiteAlone, GetParam().white);
}

INSTANTIATE_TEST_SUITE_P(Pixels, BitmapOpacityTest,
                         testing::Values(OpacityCase { "AllWhite", 0xFFFFFFFF, true, true },
                                         OpacityCase { "ClearWhite", 0x00FFFFFF, false, true },
                                         OpacityCase { "OpaqueRed", kRed, true, false },
                                         OpacityCase { "HalfClearBlue", MakeColor(0, 0, 255, 128), false, false }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapTest, CompositeOverAnOpaqueColourMakesItOpaque)
{
    CBitmap bitmap({ 2, 1 });
    bitmap.GetPixels() = { MakeColor(255, 0, 0, 128), kClear };
    bitmap.CompositeOver(kBlue);
    // Red at alpha 128 keeps 128 of its 255 and lets 255 - 128 = 127 of the blue through; the
    // alpha becomes full. The clear pixel shows the backdrop alone.
    EXPECT_EQ(bitmap.GetPixels()[0], MakeColor(128, 0, 127, 255));
    EXPECT_EQ(bitmap.GetPixels()[1], kBlue);
}

TEST(BitmapTest, MapColorsReplacesEveryPixel)
{
    CBitmap bitmap = Numbered(2, 2);
    // The mask fills the green channel and leaves the others, so pixel 3 keeps its red value of 3.
    bitmap.MapColors([](CColor c) { return c | 0x0000FF00; });
    EXPECT_EQ(bitmap.GetPixels()[3], MakeColor(3, 255, 0));
}

struct BlitCase {
    const char* name;
    CPoint from;
    CPoint to;
    CSize size;
    // Destination pixels from the top: (x, y, source index or -1 for untouched white).
    std::vector<std::array<int, 3>> expected;
};

void PrintTo(const BlitCase& c, std::ostream* out) { *out << c.name; }

class BitmapBlitTest : public testing::TestWithParam<BlitCase> {};

// The source is 4 x 3 with array indices as pixels: its top row holds 8, 9, 10, 11.
TEST_P(BitmapBlitTest, CopiesTheRectangleThatFits)
{
    const BlitCase& c = GetParam();
    const CBitmap source = Numbered(4, 3);
    CBitmap destination({ 5, 5 });
    CBitmap::Blit(destination, source, c.from, c.to, c.size);
    size_t copied = 0;
    for (const auto& [x, y, index] : c.expected) {
        const CColor expected = index < 0 ? 0xFFFFFFFF : MakeColor(static_cast<uint32_t>(index), 0, 0);
        EXPECT_EQ(destination.GetPixel(static_cast<size_t>(x), static_cast<size_t>(y)), expected) << x << "," << y;
        // Entries of -1 are checked for white above but not counted as copies.
        copied += index >= 0;
    }
    // Comparing the counts catches writes outside the listed pixels. Source pixel 0 counts as
    // well, because it is opaque black and not white.
    size_t changed = 0;
    for (CColor p : destination.GetPixels())
        changed += p != 0xFFFFFFFF;
    EXPECT_EQ(changed, copied);
}

// In the first case the source has 3 x 2 pixels from (1, 1) on, and so has the destination from
// (2, 3) on. The source row at y = 1 is array row 3 - 1 - 1 = 1, which starts at 4, so its pixel
// at x = 1 is 5. Starting at x = 4 in a source 4 wide leaves nothing to copy. In the last case the
// height of 0 switches the cap off, so the width of 1 does not limit the copy either.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, BitmapBlitTest,
    testing::Values(
        // Source rows from the top at y 1 and 2 are array rows 1 and 0.
        BlitCase { "ClippedByBoth", { 1, 1 }, { 2, 3 }, {}, { { 2, 3, 5 }, { 3, 3, 6 }, { 4, 3, 7 }, { 2, 4, 1 }, { 3, 4, 2 }, { 4, 4, 3 } } },
        BlitCase { "CappedBySize", { 1, 1 }, { 2, 3 }, { 2, 1 }, { { 2, 3, 5 }, { 3, 3, 6 }, { 4, 3, -1 }, { 2, 4, -1 } } },
        BlitCase { "TopLeft", { 0, 0 }, { 0, 0 }, { 1, 1 }, { { 0, 0, 8 } } },
        BlitCase { "NothingFits", { 4, 0 }, { 0, 0 }, {}, {} },
        BlitCase { "SizeCapsOnlyWhenBothSidesArePositive", { 2, 1 }, { 0, 0 }, { 1, 0 }, { { 0, 0, 6 }, { 1, 0, 7 }, { 0, 1, 2 }, { 1, 1, 3 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapTest, BlitFromANegativePositionFailsAndCopiesNothing)
{
    CExpectedCheck expected("Bitmap");
    const CBitmap source = Numbered(4, 3);
    CBitmap destination({ 5, 5 });
    CBitmap::Blit(destination, source, { -1, 0 }, { 0, 0 });
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(destination.GetPixels(), std::vector<CColor>(25, 0xFFFFFFFF));
}

TEST(BitmapTest, CopyFlippedReversesTheRows)
{
    const CBitmap source = Numbered(2, 3);
    // Starts at another size, to show that the destination takes on the source's.
    CBitmap destination({ 7, 7 });
    CBitmap::CopyFlipped(destination, source);
    EXPECT_EQ(destination.GetWidth(), 2u);
    EXPECT_EQ(destination.GetHeight(), 3u);
    const std::vector<CColor> expected { MakeColor(4, 0, 0), MakeColor(5, 0, 0), MakeColor(2, 0, 0),
                                         MakeColor(3, 0, 0), MakeColor(0, 0, 0), MakeColor(1, 0, 0) };
    EXPECT_EQ(destination.GetPixels(), expected);

    CBitmap self = source;
    // With one bitmap as both source and destination, a row must not be overwritten before it has
    // been read. The middle row, 2 and 3, stays where it is.
    CBitmap::CopyFlipped(self, self);
    EXPECT_EQ(self.GetPixels(), expected);
}

struct DownscaleCase {
    const char* name;
    CSize size;
    std::vector<CColor> pixels;
    int factor;
    CSize expectedSize;
    std::vector<CColor> expected;
};

void PrintTo(const DownscaleCase& c, std::ostream* out) { *out << c.name; }

class DownscaleBitmapTest : public testing::TestWithParam<DownscaleCase> {};

TEST_P(DownscaleBitmapTest, AveragesPremultipliedBlocks)
{
    const DownscaleCase& c = GetParam();
    CBitmap source(c.size);
    // Cases without pixels would keep the white of a new bitmap.
    if (!c.pixels.empty())
        source.GetPixels() = c.pixels;
    CBitmap destination;
    DownscaleBitmap(destination, source, c.factor);
    EXPECT_EQ(destination.GetSize().width, c.expectedSize.width);
    EXPECT_EQ(destination.GetSize().height, c.expectedSize.height);
    EXPECT_EQ(destination.GetPixels(), c.expected);
    EXPECT_FALSE(CErrorLog::HasReported());
}

const CColor kTeal = MakeColor(10, 120, 130);
// The average of two opaque red and two clear pixels: alpha is 510 / 4 = 127.5, rounded to 128,
// and red stays 255 because colours are weighted by alpha. A plain average would darken the red to
// 128 as well.
const CColor kHalfRed = MakeColor(255, 0, 0, 128);

// In the last case the factor of 4 exceeds the width of 2, so the single block is 2 wide and 4
// high. It holds four red and four blue pixels, and 127.5 rounds to 128 in both channels.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DownscaleBitmapTest,
    testing::Values(
        DownscaleCase { "OneColour", { 4, 4 }, std::vector<CColor>(16, kTeal), 2, { 2, 2 }, std::vector<CColor>(4, kTeal) },
        // Each block of a 4 x 2 bitmap is 2 x 2: its bottom row is array row 0.
        DownscaleCase { "HalfTransparentRed", { 4, 2 }, { kClear, kRed, kBlue, kBlue, kRed, kClear, kBlue, kBlue }, 2, { 2, 1 },
                        { kHalfRed, kBlue } },
        DownscaleCase { "FullyTransparentBlock", { 2, 2 }, std::vector<CColor>(4, MakeColor(200, 100, 50, 0)), 2, { 1, 1 },
                        { kClear } },
        DownscaleCase { "FactorOne", { 2, 1 }, { kRed, kBlue }, 1, { 2, 1 }, { kRed, kBlue } },
        // A factor beyond a side shrinks that side to one pixel.
        DownscaleCase { "FactorBeyondTheSize", { 2, 4 }, { kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue }, 4, { 1, 1 },
                        { MakeColor(128, 0, 128) } }),
    [](const auto& info) { return std::string(info.param.name); });

// A side longer than the factor has to be a multiple of it: 5 leaves a remainder with 2. A factor
// of zero gives no block size, and a bitmap without width or height has nothing to average.
struct BadDownscaleCase {
    const char* name;
    CSize size;
    int factor;
};

void PrintTo(const BadDownscaleCase& c, std::ostream* out) { *out << c.name; }

class DownscaleBitmapFailureTest : public testing::TestWithParam<BadDownscaleCase> {};

// The destination is left as it was instead of being written past its end.
TEST_P(DownscaleBitmapFailureTest, FailsAndLeavesTheDestination)
{
    CExpectedCheck expected("Bitmap");
    const CBitmap source(GetParam().size);
    // Numbered pixels and a size that no case would produce, so any write or resize shows up
    // against the copy taken next.
    CBitmap destination = Numbered(3, 3);
    const std::vector<CColor> before = destination.GetPixels();
    DownscaleBitmap(destination, source, GetParam().factor);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(destination.GetWidth(), 3u);
    EXPECT_EQ(destination.GetPixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DownscaleBitmapFailureTest,
                         testing::Values(BadDownscaleCase { "WidthNotAMultiple", { 5, 4 }, 2 },
                                         BadDownscaleCase { "HeightNotAMultiple", { 4, 7 }, 2 },
                                         BadDownscaleCase { "FactorZero", { 4, 4 }, 0 },
                                         BadDownscaleCase { "NoWidth", { 0, 4 }, 2 },
                                         BadDownscaleCase { "NoHeight", { 4, 0 }, 2 }),
                         [](const auto& info) { return std::string(info.param.name); });

}
