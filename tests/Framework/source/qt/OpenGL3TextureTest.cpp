// How the OpenGL device samples its textures, seen in what it draws: pixel-sized text shows its
// glyphs texel for texel, text lying in the 3D view reads as a finer picture of it does, and a
// hatch drawn at one zoom and shown at another keeps its even tone.

#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "Color.h"
#include "Font.h"
#include "GlyphAtlas.h"
#include "Scene.h"

#include "DrawnShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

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

// Text lying on the ground, seen from above and in front as the 3D view sees it, in a picture
// of that many times the size. The layer goes without the depth test: the picture shows how
// the glyphs are sampled, and nothing else.
CBitmap RenderLyingText(float fontSize, float scale)
{
    const CDrawnShape drawing([fontSize](CGraphics& g) {
        g.GetTransform().SetTranslation(0, -150, 1);
        g.SetFont(CFont(false, fontSize));
        g.SetTextAlignment(1, 4);
        g.SetTextColor(kBlack);
        g.SetFillColor(0);
        g.DrawText(L"Start 12 Finish", { 0, 0 });
    });
    CScene scene(false, 1);
    scene.m_layers[0] = &drawing;
    scene.m_near = 10;
    scene.m_far = 5000;
    scene.m_background = kWhite;
    scene.m_viewTransform.SetTranslation(0, -760, 430);
    scene.m_viewTransform.RotateX(60);
    const CSize size { 396 * scale, 246 * scale };
    CBitmap bitmap(size);
    COpenGL3Graphics::GetShared().RenderToBitmap(&scene, bitmap, size, {});
    return bitmap;
}

// The share of the reference's darkness by which the picture differs from it, both averaged
// over blocks of that many pixels each way.
double BlockDifference(const CBitmap& picture, const CBitmap& reference, size_t block)
{
    CBitmap pictureBlocks;
    CBitmap referenceBlocks;
    DownscaleBitmap(pictureBlocks, picture, static_cast<int>(block));
    DownscaleBitmap(referenceBlocks, reference, static_cast<int>(block));
    double difference = 0;
    double darkness = 0;
    for (size_t i = 0; i < referenceBlocks.GetPixels().size(); ++i) {
        difference += std::abs(Darkness(pictureBlocks.GetPixels()[i]) - Darkness(referenceBlocks.GetPixels()[i]));
        darkness += Darkness(referenceBlocks.GetPixels()[i]);
    }
    return darkness > 0 ? difference / darkness : 1;
}

// Text lying in the 3D view reads as the same view drawn four times larger and averaged down
// shows it: over blocks of 3 pixels, off by less than 18 % of its ink on average over a few
// sizes, whose glyphs fall differently on the pixels (0.15 here). Glyphs of the text's pixel
// size, squashed by the slant into broken rows, were off by 40 %; sampled at the nearest
// texel, the glyphs came out in fragments, off by 22 %.
TEST(OpenGL3TextureTest, TextLyingInThe3DViewLooksAsALargerPictureOfItAveraged)
{
    constexpr int kLarger = 4;
    constexpr float kFontSizes[] = { 35, 40, 45, 50 };
    double sum = 0;
    for (const float fontSize : kFontSizes) {
        const CBitmap picture = RenderLyingText(fontSize, 1);
        CBitmap reference;
        DownscaleBitmap(reference, RenderLyingText(fontSize, kLarger), kLarger);
        ASSERT_EQ(reference.GetSize().width, picture.GetSize().width);
        sum += BlockDifference(picture, reference, 3);
    }
    EXPECT_LT(sum / std::size(kFontSizes), 0.18);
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
