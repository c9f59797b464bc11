/*
 * Checks the conversions between CBitmap, whose rows run from the bottom up, and QImage, whose
 * rows run from the top down. Several tests start from one 3 x 2 bitmap with a single half-clear
 * pixel, so a missed row flip or a wrongly handled alpha shows at a known place. The copying
 * conversion, ToPlatformImage, is the reference against which the painted and in-place forms are
 * compared. The last test goes through the application's clipboard and so needs a running
 * QGuiApplication.
 */
#include "QtBitmap.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr CColor kRed = MakeColor(255, 0, 0);
constexpr CColor kBlue = MakeColor(0, 0, 255);

// 3 x 2 with a red bottom row (the array's first) and a blue top row, one pixel half clear.
CBitmap RedBottomRow()
{
    CBitmap bitmap({ 3, 2 });
    // Index 4 is row 1, column 1 (1 x 3 + 1), the middle of the top row, so the half-clear pixel
    // is at (1, 0) in a QImage.
    bitmap.GetPixels() = { kRed, kRed, kRed, kBlue, MakeColor(10, 20, 30, 128), kBlue };
    return bitmap;
}

TEST(QtBitmapTest, PlatformImageHasTheTopRowFirst)
{
    const QImage image = ToPlatformImage(RedBottomRow(), true);
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixelColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(10, 20, 30, 128));
}

TEST(QtBitmapTest, WithoutAlphaEveryPixelIsOpaqueAndKeepsItsColour)
{
    const QImage image = ToPlatformImage(RedBottomRow(), false);
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixelColor(1, 0), QColor(10, 20, 30));
}

// The painted form holds the platform image's pixels; asked to, it drops alpha only when
// every pixel is opaque.
TEST(QtBitmapTest, PaintedImageHasThePlatformImagesPixelsAndDropsAlphaOnlyWhenOpaque)
{
    CBitmap opaque = RedBottomRow();
    // Replaces the one half-clear pixel by the same colour, opaque, so the two bitmaps differ in
    // that alpha alone.
    opaque.GetPixels()[4] = MakeColor(10, 20, 30);
    struct Case {
        CBitmap bitmap;
        bool opaqueWithoutAlpha;
        QImage::Format format;
    };
    const Case cases[] = { { RedBottomRow(), true, QImage::Format_ARGB32 },
                           { opaque, true, QImage::Format_RGB32 },
                           { opaque, false, QImage::Format_ARGB32 } };
    for (const Case& c : cases) {
        const QImage painted = ToPaintedImage(c.bitmap, c.opaqueWithoutAlpha);
        EXPECT_EQ(painted.format(), c.format);
        EXPECT_EQ(painted, ToPlatformImage(c.bitmap, true).convertToFormat(c.format));
    }
}

// Odd and even row counts, a single row and a single column, every pixel its own colour.
TEST(QtBitmapTest, ImageMadeInPlaceIsTheCopiedImageOverTheBitmapsOwnPixels)
{
    for (const CSize size : { CSize { 3, 2 }, CSize { 4, 3 }, CSize { 2, 1 }, CSize { 1, 5 } }) {
        CBitmap original(size);
        for (ptrdiff_t i : original.AllPixels()) {
            const auto k = static_cast<uint32_t>(i);
            // No two pixels of a bitmap are alike, so any misplaced row or column is noticed. The
            // largest index is 11, which gives red 110, so no channel passes 255. Odd pixels are
            // opaque, even ones have alpha 100.
            original.GetPixels()[static_cast<size_t>(i)] = MakeColor(10 * k, 255 - k, 7 * k, k % 2 ? 255 : 100);
        }
        for (const bool withAlpha : { true, false }) {
            // A fresh copy for each round: the conversion rearranges the bitmap's own pixels, and
            // the original must stay as it was for the reference image.
            CBitmap bitmap = original;
            const QImage image = ToPlatformImageInPlace(bitmap, withAlpha);
            EXPECT_EQ(image, ToPlatformImage(original, withAlpha)) << size.width << " x " << size.height;
            // The image lies over the bitmap's storage, so the bitmap must outlive it. The test
            // reads through constBits because bits could detach the image and give the address of
            // a copy.
            EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(bitmap.GetPixels().data()));
        }
    }
}

TEST(QtBitmapTest, BitmapComesBackFromItsPlatformImage)
{
    const CBitmap bitmap = RedBottomRow();
    EXPECT_EQ(FromPlatformImage(ToPlatformImage(bitmap, true)).GetPixels(), bitmap.GetPixels());
}

TEST(QtBitmapTest, AnyImageFormatBecomesRedLowest)
{
    // A pixel of this format has blue in its low byte where CColor has red, so a plain copy of the
    // words would turn the red pixel blue.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 200, 100, 255));
    const CBitmap bitmap = FromPlatformImage(image);
    EXPECT_EQ(bitmap.GetPixels(), (std::vector<CColor> { kRed, MakeColor(0, 200, 100) }));
}

TEST(QtBitmapTest, PremultipliedImageIsUnpremultiplied)
{
    QImage image(1, 1, QImage::Format_RGBA8888_Premultiplied);
    // The channels are stored already multiplied by alpha: 64 x 255 / 128 is 127.5, so either
    // rounding is accepted below.
    image.setPixel(0, 0, qRgba(64, 64, 64, 128));
    const CColor pixel = FromPlatformImage(image).GetPixels()[0];
    EXPECT_EQ(ColorAlpha(pixel), 128u);
    for (uint32_t c : { ColorRed(pixel), ColorGreen(pixel), ColorBlue(pixel) })
        EXPECT_LE(std::abs(static_cast<int>(c) - 127), 1);
}

TEST(QtBitmapTest, PasteboardTakesTheBitmapWithoutAlpha)
{
    RedBottomRow().CopyToPasteboard();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(255, 0, 0));
    // The half-clear pixel arrives opaque with its colour unchanged, not blended with a
    // background.
    EXPECT_EQ(image.pixelColor(1, 0), QColor(10, 20, 30, 255));
}

}
