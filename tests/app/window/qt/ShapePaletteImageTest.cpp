// The palette's pictures: each kind drawn by its own shape, on nothing, and a glyph of
// initials for Multiple and the kinds not built yet; the build's pictures are these.

#include "window/ShapePaletteImage.h"

#include "Bitmap.h"
#include "Color.h"
#include "FreshProcess.h"
#include "ImageFileType.h"
#include "QtBitmap.h"
#include "measure/AppTexts.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const CPaletteEntry& Entry(CStringTable::Id id)
{
    const auto entries = CShapePalette::GetEntries();
    return *std::ranges::find(entries, id, &CPaletteEntry::titleId);
}

size_t InkedPixels(const CBitmap& image)
{
    return static_cast<size_t>(std::ranges::count_if(image.GetPixels(), [](CColor c) { return ColorAlpha(c) > 100; }));
}

TEST(ShapePaletteImageTest, InitialsOfTheTitle)
{
    for (const auto& [id, initials] : { std::pair { 2581u, L"DP" }, std::pair { 2599u, L"M" }, std::pair { 2635u, L"T" },
                                        std::pair { 2593u, L"HJ" }, std::pair { 2641u, L"UA" } })
        EXPECT_EQ(PaletteInitials(Entry(id)), initials) << id;
}

// Kinds that place shapes are drawn from them; Multiple never is.
TEST(ShapePaletteImageTest, BuiltKindsAreTheOnesThatMakeShapes)
{
    EXPECT_FALSE(IsPaletteKindBuilt(Entry(UiText::KindMultiple)));
    for (const CStringTable::Id id : { 2633u, 2561u, 2653u, 2601u, 2639u, 2613u })
        EXPECT_TRUE(IsPaletteKindBuilt(Entry(id))) << id;
}

// A picture shows its shape in the middle, on nothing at the corners; a kind's picture is not
// the glyph.
TEST(ShapePaletteImageTest, PicturesAreDrawnOnNothing)
{
    CBitmap multiple;
    ASSERT_TRUE(RenderPaletteImage(Entry(UiText::KindMultiple), 32, multiple));
    for (const CStringTable::Id id : { 2599u, 2633u, 2637u, 2561u, 2625u }) {
        CBitmap image;
        ASSERT_TRUE(RenderPaletteImage(Entry(id), 32, image)) << id;
        EXPECT_TRUE(ToPlatformImage(image, true).save(QStringLiteral(TREVALLE_TEST_OUTPUT "/palette-image-%1.png").arg(id)));
        EXPECT_EQ(image.GetSize().width, 32);
        EXPECT_EQ(image.GetSize().height, 32);
        EXPECT_EQ(ColorAlpha(image.GetPixel(0, 0)), 0u) << id;
        EXPECT_EQ(ColorAlpha(image.GetPixel(31, 31)), 0u) << id;
        EXPECT_GT(InkedPixels(image), 10u) << id;
        if (id != UiText::KindMultiple) {
            EXPECT_NE(image.GetPixels(), multiple.GetPixels()) << id;
        }
    }
}

// Every picture shows its kind at the button's size: a share of its pixels clearly drawn. The
// floor lies below the kinds of thin lines alone (the crossover, the straight line) and far
// above a picture of nothing or of a line thinner than a pixel.
TEST(ShapePaletteImageTest, NoPictureIsNearlyEmpty)
{
    constexpr double kLeastDrawnShare = 0.015;
    for (const CPaletteEntry& entry : CShapePalette::GetEntries()) {
        CBitmap image;
        ASSERT_TRUE(RenderPaletteImage(entry, 32, image)) << entry.titleId;
        const double share = static_cast<double>(InkedPixels(image)) / static_cast<double>(image.GetPixels().size());
        EXPECT_GT(share, kLeastDrawnShare) << QString::fromWCharArray(entry.image).toStdString();
    }
}

// The pictures the build laid in the data folder are the ones drawn now, each of them, drawn
// as the build draws them: in the palette's order in a process of their own, since the
// painter's glyphs come out a shade apart once other text was drawn before them.
TEST(ShapePaletteImageTest, TheBuildDrewThePalettesPictures)
{
    EXPECT_IN_FRESH_PROCESS({
        for (const CPaletteEntry& entry : CShapePalette::GetEntries()) {
            CBitmap drawn;
            ASSERT_TRUE(RenderPaletteImage(entry, 32, drawn)) << entry.titleId;
            const std::unique_ptr<CBitmap> built = LoadResourceImage(entry.image);
            ASSERT_TRUE(built) << entry.titleId;
            EXPECT_EQ(built->GetPixels(), drawn.GetPixels()) << entry.titleId;
        }
    });
}

}
