// How the OpenGL device samples its textures, seen in what it draws: pixel-sized text shows its
// glyphs texel for texel, text seen at a slant keeps every row of its glyphs, and a hatch drawn
// at one zoom and shown at another keeps its even tone.

#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "Color.h"
#include "Font.h"
#include "GlyphAtlas.h"
#include "Scene.h"

#include "DrawnShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr CColor kBlack = 0xFF000000;
constexpr CColor kWhite = 0xFFFFFFFF;

CBitmap RenderWithOpenGL(const CSubshape& drawing, CSize size, const CTransform& view = CTransform())
{
    CScene scene(true, 1);
    scene.m_layers[0] = &drawing;
    scene.m_background = kWhite;
    scene.m_viewTransform = view;
    CBitmap bitmap(size);
    COpenGL3Graphics::GetShared().RenderToBitmap(&scene, bitmap, size, {});
    return bitmap;
}

// How much darker than white the pixel is, in its red channel.
int Darkness(CColor pixel)
{
    return 255 - static_cast<int>(ColorRed(pixel));
}

// A texel of the black-on-white atlas as it shows over white.
int DarknessOverWhite(CColor texel)
{
    return static_cast<int>(std::lround((255.0 - ColorRed(texel)) * ColorAlpha(texel) / 255.0));
}

// Black text on white at 12 pixels, its baseline starting at a pixel corner, is pixel-sized
// text: each pixel shows its texel of the glyph over white. When the two triangles of the
// glyph's quad took their texture coordinates at the middle of the samples each covered, the
// pixels along the quad's diagonal showed a neighbouring texel.
TEST(OpenGL3TextureTest, PixelSizedTextShowsItsGlyphTexelForTexel)
{
    constexpr CPoint kOrigin { 10, 25 };
    const CFont font(false, 12);
    const CDrawnShape drawing([&](CGraphics& g) {
        g.SetFont(font);
        g.SetTextAlignment(0, 5);
        g.SetTextColor(kBlack);
        g.SetFillColor(kWhite);
        g.DrawText(L"e", kOrigin);
    });
    const CBitmap picture = RenderWithOpenGL(drawing, { 40, 40 });
    ASSERT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);

    // The glyph's cell, a whole number of pixels from the baseline up and down.
    const CGlyphAtlas::CGlyph glyph = CGlyphAtlas::GetObject().GetGlyph(font, L'e', CGlyphAtlas::kBlackOnWhite);
    ASSERT_NE(glyph.m_bitmap, nullptr);
    const auto width = static_cast<size_t>(std::ceil(font.GetCharAdvance(L'e')));
    const auto ascent = static_cast<size_t>(std::ceil(font.GetAscent()));
    const auto descent = static_cast<size_t>(std::ceil(font.GetDescent()));
    int inked = 0;
    for (size_t row = 0; row < ascent + descent; ++row) {
        for (size_t column = 0; column < width; ++column) {
            const CColor texel = glyph.m_bitmap->GetPixel(static_cast<size_t>(glyph.m_x) + column,
                                                          static_cast<size_t>(glyph.m_baseline) - ascent + row);
            const CColor pixel
                = picture.GetPixel(static_cast<size_t>(kOrigin.x) + column, static_cast<size_t>(kOrigin.y) - ascent + row);
            // Blending rounds by a level at most.
            EXPECT_NEAR(Darkness(pixel), DarknessOverWhite(texel), 1) << column << ", " << row;
            inked += DarknessOverWhite(texel) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10);
}

// The text as a plane turned about its baseline, `degrees` away from the eye.
CBitmap RenderTurnedText(float degrees)
{
    const CDrawnShape drawing([degrees](CGraphics& g) {
        g.GetTransform().SetTranslation(20, -60, 0);
        g.GetTransform().RotateX(degrees);
        g.SetFont(CFont(false, 14));
        g.SetTextAlignment(0, 5);
        g.SetTextColor(kBlack);
        g.SetFillColor(0);
        g.DrawText(L"Start 12 Finish", { 0, 0 });
    });
    return RenderWithOpenGL(drawing, { 200, 100 });
}

// The share of the turned text's darkness that differs from what the upright text predicts:
// each of its pixels the mean over the upright rows that fold into it, the rows measured from
// the baseline's row boundary and shrunk by the squash.
double FoldedDifference(const CBitmap& upright, const CBitmap& turned, size_t baseline, double squash)
{
    double difference = 0;
    double expectedTotal = 0;
    for (size_t row = 0; row < turned.GetHeight(); ++row) {
        const double from = (static_cast<double>(row) - static_cast<double>(baseline)) / squash;
        const double to = from + 1 / squash;
        for (size_t column = 0; column < turned.GetWidth(); ++column) {
            double expected = 0;
            for (size_t source = 0; source < upright.GetHeight(); ++source) {
                const double top = static_cast<double>(source) - static_cast<double>(baseline);
                const double overlap = std::min(to, top + 1) - std::max(from, top);
                if (overlap > 0)
                    expected += overlap * squash * Darkness(upright.GetPixel(column, source));
            }
            difference += std::abs(Darkness(turned.GetPixel(column, row)) - expected);
            expectedTotal += expected;
        }
    }
    return expectedTotal > 0 ? difference / expectedTotal : 1;
}

// Text lying at a slant to the eye, as on the ground of the 3D view, is the upright text
// squashed: no row of its glyphs drops out. Sampled at the nearest texel, whole rows of the
// glyphs went missing and others showed twice, a fifth of the ink out of place.
TEST(OpenGL3TextureTest, TextTurnedAwayFromTheEyeKeepsEveryRowOfItsGlyphs)
{
    constexpr size_t kBaselineRow = 60;
    const CBitmap upright = RenderTurnedText(0);
    for (const float degrees : { 15.0f, 20.0f }) {
        const CBitmap turned = RenderTurnedText(degrees);
        const double squash = std::cos(degrees * std::numbers::pi / 180);
        EXPECT_LT(FoldedDifference(upright, turned, kBaselineRow, squash), 0.11) << degrees;
    }
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

// A hatched square drawn at one zoom, where the hatch's repeat spans whole pixels, then shown
// zoomed out, where it does not. Every block of 12 pixels (a repeat at the first zoom) shows
// the hatch's share of ink, 15 texels of its 64, in black over white. Sampled at the nearest
// texel, the lines came out in dark streaks and light gaps.
TEST(OpenGL3TextureTest, AHatchShownAtASecondZoomKeepsItsEvenTone)
{
    constexpr double kHatchTone = 255.0 * (64 - 15) / 64;
    constexpr size_t kBlock = 12;
    const CDrawnShape drawing([](CGraphics& g) {
        g.SetBrushType(kHatchBrush);
        g.SetHatchScale(10);
        g.SetFillColor(kBlack);
        g.BeginPath(false, true, 0);
        g.AddRect({ 0, 0, 6000, 6000 });
        g.EndPath();
    });
    for (const float unitsPerPixel : { 10.0f, 20.0f, 27.0f }) {
        CTransform view;
        view.Scale(unitsPerPixel);
        const CBitmap picture = RenderWithOpenGL(drawing, { 96, 96 }, view);
        for (size_t top = 0; top + kBlock <= picture.GetHeight(); top += kBlock) {
            for (size_t left = 0; left + kBlock <= picture.GetWidth(); left += kBlock) {
                double sum = 0;
                for (size_t y = top; y < top + kBlock; ++y)
                    for (size_t x = left; x < left + kBlock; ++x)
                        sum += ColorRed(picture.GetPixel(x, y));
                EXPECT_NEAR(sum / (kBlock * kBlock), kHatchTone, 6) << unitsPerPixel << " at " << left << ", " << top;
            }
        }
    }
    EXPECT_EQ(COpenGL3GraphicsSystem::GetObject().GetRunWorstError(), 0);
}

}
