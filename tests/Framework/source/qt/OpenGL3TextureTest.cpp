// How the OpenGL device samples its textures, seen in what it draws: pixel-sized text shows its
// glyphs texel for texel.

#include "OpenGL3Graphics.h"

#include "Bitmap.h"
#include "Color.h"
#include "Font.h"
#include "GlyphAtlas.h"
#include "Scene.h"

#include "DrawnShape.h"

#include <gtest/gtest.h>

#include <cmath>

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

}
