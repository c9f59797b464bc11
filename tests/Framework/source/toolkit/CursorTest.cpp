#include "Cursor.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr CColor kWhite = 0xFFFFFFFF;
constexpr CColor kBlack = 0xFF000000;
constexpr CColor kClear = 0x00000000;

TEST(CursorTest, ArtGivesEachCharacterItsPixelFromTheTop)
{
    // Rows from the top: white, black, clear / black, clear, white / clear, clear, black.
    const CBitmap bitmap = CCursor::DrawArt("~# "
                                            "# ~"
                                            "  #");
    ASSERT_EQ(bitmap.GetWidth(), 3u);
    ASSERT_EQ(bitmap.GetHeight(), 3u);
    const CColor expected[3][3] = { { kWhite, kBlack, kClear }, { kBlack, kClear, kWhite }, { kClear, kClear, kBlack } };
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap.GetPixel(x, y), expected[y][x]) << "at " << x << ", " << y;
}

TEST(CursorTest, MovePictureIsAFourWayArrowAroundItsCentre)
{
    const CBitmap bitmap = CCursor::DrawArt(CCursor::kMovePicture);
    ASSERT_EQ(bitmap.GetWidth(), 16u);
    // The black bar across row 8 from column 2 to 14, the white tips at its ends.
    EXPECT_EQ(bitmap.GetPixel(1, 8), kWhite);
    for (size_t x = 2; x <= 14; ++x)
        EXPECT_EQ(bitmap.GetPixel(x, 8), kBlack) << x;
    EXPECT_EQ(bitmap.GetPixel(15, 8), kWhite);
    // The upright through column 8; the corners are clear.
    for (size_t y = 2; y <= 14; ++y)
        EXPECT_EQ(bitmap.GetPixel(8, y), kBlack) << y;
    EXPECT_EQ(bitmap.GetPixel(0, 0), kClear);
    EXPECT_EQ(bitmap.GetPixel(15, 15), kClear);
}

// 15 characters round to a side of 4: the last pixel has no character and stays clear.
TEST(CursorTest, PictureThatIsNotSquareFailsAndLeavesTheMissingPixelsClear)
{
    CExpectedCheck expected("Cursor");
    const CBitmap bitmap = CCursor::DrawArt(std::string(15, '#'));
    EXPECT_EQ(expected.GetCount(), 1);
    ASSERT_EQ(bitmap.GetWidth(), 4u);
    EXPECT_EQ(bitmap.GetPixel(2, 3), kBlack);
    EXPECT_EQ(bitmap.GetPixel(3, 3), kClear);
}

TEST(CursorTest, UnknownCharacterFailsAndIsClear)
{
    CExpectedCheck expected("Cursor");
    const CBitmap bitmap = CCursor::DrawArt("#x~#");
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(bitmap.GetPixel(1, 0), kClear);
    EXPECT_EQ(bitmap.GetPixel(0, 1), kWhite);
}

TEST(CursorTest, StandardCursorsAreMadeOnce)
{
    EXPECT_EQ(&CCursor::Move(), &CCursor::Move());
    EXPECT_EQ(&CCursor::Arrow(), &CCursor::Arrow());
    EXPECT_NE(&CCursor::Arrow(), &CCursor::IBeam());
}

}
