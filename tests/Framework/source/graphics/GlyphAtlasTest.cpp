#include "ExpectedCheck.h"
#include "GlyphAtlas.h"

#include "ErrorLog.h"
#include "FakeAcceleratedGraphics.h"
#include "Font.h"
#include "TriangleRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr CColor kBlack = 0xFF000000;
constexpr CColor kWhite = 0xFFFFFFFF;
constexpr CColor kRed = 0xFF0000FF;

// Characters without metrics of their own: each advances by one em.
std::wstring IdeographsFrom(wchar_t first, int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += static_cast<wchar_t>(first + i);
    return text;
}

// The glyph quads of a text's meshes, as the left edges of their four corners.
std::vector<float> QuadLefts(const CFakeMeshRecord& mesh)
{
    std::vector<float> lefts;
    const std::vector<CVertex>& v = mesh.m_triangles.m_vertices;
    for (size_t i = 0; i + 3 < v.size(); i += 4)
        lefts.push_back(std::min({ v[i].x, v[i + 1].x, v[i + 2].x, v[i + 3].x }));
    return lefts;
}

// Draws the text in a view of that many pixels per unit, on a screen of that many device
// pixels per pixel.
struct CTextView {
    CTextView(float size, CColor text, CColor fill, float pixelsPerUnit = 1, float devicePixelRatio = 1)
        : m_shape([=](CGraphics& g) {
            g.SetFont(CFont(false, size));
            g.SetTextColor(text);
            g.SetFillColor(fill);
            g.DrawText(L"Hill", { 10.3f, 20.6f });
        })
    {
        m_view.SetPixelsPerUnit(pixelsPerUnit);
        m_view.m_device.m_devicePixelRatio = devicePixelRatio;
        m_view.m_scene.m_layers[0] = &m_shape;
        m_view.Render();
    }

    // The first mesh of glyphs, and the text box before it.
    const CFakeMeshRecord* Glyphs() const
    {
        const auto& meshes = m_view.m_device.m_meshes;
        const auto found = std::ranges::find_if(meshes, [](const CFakeMeshRecord& m) { return m.m_image; });
        return found == meshes.end() ? nullptr : &*found;
    }

    CDrawnShape m_shape;
    CFakeView m_view;
};

}

TEST(GlyphAtlasTest, TheThirtyFifthCellOfThirtyPixelsStartsASecondRow)
{
    // At size 27 an em advance makes cells of ceil(27 + 2.7) = 30 pixels: 34 fill 1020.
    CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont font(true, 27);
    const std::wstring text = IdeographsFrom(0x4E00, 35);
    atlas.AddChars(font, text, CGlyphAtlas::kMask);

    const CGlyphAtlas::CGlyph first = atlas.GetGlyph(font, text[0], CGlyphAtlas::kMask);
    const CGlyphAtlas::CGlyph lastOfRow = atlas.GetGlyph(font, text[33], CGlyphAtlas::kMask);
    const CGlyphAtlas::CGlyph wrapped = atlas.GetGlyph(font, text[34], CGlyphAtlas::kMask);
    // Rows of ceil(24.4) + ceil(5.7) + 4 = 35 pixels, the first baseline 2 below the ascent.
    EXPECT_EQ(first.m_x, 0);
    EXPECT_EQ(first.m_baseline, 27);
    EXPECT_EQ(lastOfRow.m_x, 990);
    EXPECT_EQ(wrapped.m_x, 0);
    EXPECT_EQ(wrapped.m_baseline, 27 + 35);
    ASSERT_TRUE(wrapped.m_bitmap);
    EXPECT_EQ(wrapped.m_bitmap, first.m_bitmap);
    EXPECT_EQ(wrapped.m_bitmap->GetWidth(), 1024u);
    EXPECT_EQ(wrapped.m_bitmap->GetHeight(), 128u);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(GlyphAtlasTest, TheFirstRegularStringLoadsThePrintableCharacters)
{
    CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont font(false, 100);
    atlas.AddChars(font, L"Hi", CGlyphAtlas::kMask);

    // The string's characters came with the printable set, in its bitmap.
    const CGlyphAtlas::CGlyph h = atlas.GetGlyph(font, L'H', CGlyphAtlas::kMask);
    EXPECT_EQ(atlas.GetGlyph(font, L' ', CGlyphAtlas::kMask).m_bitmap, h.m_bitmap);
    EXPECT_EQ(atlas.GetGlyph(font, L'a', CGlyphAtlas::kMask).m_bitmap, h.m_bitmap);
    EXPECT_EQ(atlas.GetGlyph(font, L'\x7F', CGlyphAtlas::kMask).m_bitmap, h.m_bitmap);
    ASSERT_TRUE(h.m_bitmap);
    EXPECT_EQ(h.m_bitmap->GetWidth(), 1024u);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(GlyphAtlasTest, ABoldStringLoadsOnlyItsOwnCharacters)
{
    CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont font(true, 100);
    atlas.AddChars(font, L"Hi", CGlyphAtlas::kMask);

    // Two cells, of ceil(72.2 + 10) and ceil(27.8 + 10) pixels, in one row.
    const CGlyphAtlas::CGlyph h = atlas.GetGlyph(font, L'H', CGlyphAtlas::kMask);
    const CGlyphAtlas::CGlyph i = atlas.GetGlyph(font, L'i', CGlyphAtlas::kMask);
    ASSERT_TRUE(h.m_bitmap);
    EXPECT_EQ(i.m_bitmap, h.m_bitmap);
    EXPECT_EQ(i.m_x, 83);
    EXPECT_EQ(h.m_bitmap->GetWidth(), 128u);
    EXPECT_EQ(h.m_bitmap->GetHeight(), 128u);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(GlyphAtlasTest, CharactersAlreadyHeldRenderNothingNew)
{
    CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont font(true, 14);
    atlas.AddChars(font, L"Gate", CGlyphAtlas::kMask);
    const std::string key = atlas.GetKey();

    atlas.AddChars(font, L"ate", CGlyphAtlas::kMask);
    EXPECT_EQ(atlas.GetKey(), key);
    atlas.AddChars(font, L"Gates", CGlyphAtlas::kMask);
    EXPECT_NE(atlas.GetKey(), key);
    EXPECT_NE(atlas.GetGlyph(font, L's', CGlyphAtlas::kMask).m_bitmap,
              atlas.GetGlyph(font, L'G', CGlyphAtlas::kMask).m_bitmap);
}

TEST(GlyphAtlasTest, GlyphsBecomeAWhiteMaskOrBlackOverClear)
{
    CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont font(true, 20);
    atlas.AddChars(font, L"H", CGlyphAtlas::kMask);
    atlas.AddChars(font, L"H", CGlyphAtlas::kBlackOnWhite);

    for (uint32_t mode : { CGlyphAtlas::kMask, CGlyphAtlas::kBlackOnWhite }) {
        const CGlyphAtlas::CGlyph glyph = atlas.GetGlyph(font, L'H', mode);
        ASSERT_TRUE(glyph.m_bitmap);
        const CBitmap& bitmap = *glyph.m_bitmap;

        // The stems are solid, inside the cell above the baseline; everything else is clear.
        size_t solid = 0;
        for (size_t y = 0; y < bitmap.GetHeight(); ++y) {
            for (size_t x = 0; x < bitmap.GetWidth(); ++x) {
                const CColor c = bitmap.GetPixel(x, y);
                if (mode == CGlyphAtlas::kMask) {
                    EXPECT_EQ(c & 0xFFFFFF, 0xFFFFFFu);
                } else if (ColorAlpha(c) == 0) {
                    EXPECT_EQ(c, 0x00FFFFFFu);
                }
                if (ColorAlpha(c) < 250)
                    continue;
                ++solid;
                if (mode == CGlyphAtlas::kBlackOnWhite) {
                    EXPECT_EQ(c & 0xFFFFFF, 0u);
                }
                EXPECT_GE(static_cast<float>(x), glyph.m_x);
                EXPECT_LT(static_cast<float>(x), glyph.m_x + font.GetCharAdvance(L'H'));
                EXPECT_LT(static_cast<float>(y), glyph.m_baseline);
                EXPECT_GE(static_cast<float>(y), glyph.m_baseline - font.GetAscent());
            }
        }
        EXPECT_GT(solid, 20u) << mode;
    }
}

TEST(GlyphAtlasTest, AGlyphNotHeldFailsACheck)
{
    CExpectedCheck expected("GlyphAtlas");
    const CGlyphAtlas::CGlyph glyph = CGlyphAtlas::GetObject().GetGlyph(CFont(true, 33), L'Q', CGlyphAtlas::kMask);
    EXPECT_EQ(glyph.m_bitmap, nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(AcceleratedTextTest, SmallLevelTextTakesGlyphsOfItsPixelSize)
{
    struct {
        const char* name;
        float size;
        float pixelsPerUnit;
        float devicePixelRatio;
        CColor text;
        CColor fill;
        float atlasSize;
        uint32_t mode;
    } const rows[] = {
        { "4 pixels", 4, 1, 1, kBlack, kWhite, 100, CGlyphAtlas::kMask },
        { "21 pixels", 21, 1, 1, kBlack, kWhite, 100, CGlyphAtlas::kMask },
        { "12 pixels black on white", 12, 1, 1, kBlack, kWhite, 12, CGlyphAtlas::kBlackOnWhite },
        { "12 pixels red", 12, 1, 1, kRed, kWhite, 12, CGlyphAtlas::kMask },
        { "12 pixels of a zoomed view", 8, 1.5f, 1, kBlack, kWhite, 12, CGlyphAtlas::kBlackOnWhite },
        { "12 pixels of a view zoomed out", 24, 0.5f, 1, kBlack, kWhite, 12, CGlyphAtlas::kBlackOnWhite },
        // The glyphs of the screen's own pixels, for the same text as at 1x.
        { "12 pixels on a 2x screen", 12, 1, 2, kBlack, kWhite, 24, CGlyphAtlas::kBlackOnWhite },
        { "10.5 pixels on a 2x screen", 10.5f, 1, 2, kRed, kWhite, 21, CGlyphAtlas::kMask },
        { "4 pixels on a 2x screen", 4, 1, 2, kBlack, kWhite, 100, CGlyphAtlas::kMask },
        { "21 pixels on a 2x screen", 21, 1, 2, kBlack, kWhite, 100, CGlyphAtlas::kMask },
    };
    for (const auto& row : rows) {
        const CTextView text(row.size, row.text, row.fill, row.pixelsPerUnit, row.devicePixelRatio);
        const CFakeMeshRecord* glyphs = text.Glyphs();
        ASSERT_TRUE(glyphs) << row.name;

        // The glyphs of that size and mode, white in mode 1 to keep the painter's colours.
        const CFont atlasFont(false, row.atlasSize);
        EXPECT_EQ(glyphs->m_image, CGlyphAtlas::GetObject().GetGlyph(atlasFont, L'H', row.mode).m_bitmap) << row.name;
        const CColor tint = row.mode == CGlyphAtlas::kBlackOnWhite ? kWhite : row.text;
        EXPECT_EQ(glyphs->m_triangles.m_vertices.front().color, tint) << row.name;
        EXPECT_EQ(glyphs->m_triangles.m_vertices.size(), 16u) << row.name;
        EXPECT_FALSE(CErrorLog::HasReported()) << row.name;
    }
}

// Glyphs made at a pixel size stand upright on the screen; on a plane tilted away from it, as
// text lying in a 3D view is, they would be squashed into broken rows. Such text takes the
// large glyphs, whatever size it comes out at, even when its baseline lies level on the screen.
TEST(AcceleratedTextTest, TextOnAPlaneTiltedAwayFromTheScreenTakesTheLargeGlyphs)
{
    struct {
        const char* name;
        float aboutX;
        float aboutY;
        float atlasSize;
        uint32_t mode;
    } const rows[] = {
        { "facing the screen", 0, 0, 12, CGlyphAtlas::kBlackOnWhite },
        { "tilted back by 30 degrees", 30, 0, 100, CGlyphAtlas::kMask },
        { "tilted back by 1 degree", 1, 0, 100, CGlyphAtlas::kMask },
        { "turned aside by 20 degrees", 0, 20, 100, CGlyphAtlas::kMask },
    };
    for (const auto& row : rows) {
        CDrawnShape shape([&](CGraphics& g) {
            g.GetTransform().SetTranslation(100, -100, 0);
            g.GetTransform().RotateX(row.aboutX);
            g.GetTransform().RotateY(row.aboutY);
            g.SetFont(CFont(false, 12));
            g.SetTextColor(kBlack);
            g.SetFillColor(kWhite);
            g.DrawText(L"Hill", { 0, 0 });
        });
        CFakeView view;
        view.m_scene.m_layers[0] = &shape;
        view.Render();
        const auto& meshes = view.m_device.m_meshes;
        const auto glyphs = std::ranges::find_if(meshes, [](const CFakeMeshRecord& m) { return m.m_image; });
        ASSERT_NE(glyphs, meshes.end()) << row.name;
        EXPECT_EQ(glyphs->m_image, CGlyphAtlas::GetObject().GetGlyph(CFont(false, row.atlasSize), L'H', row.mode).m_bitmap)
            << row.name;
    }
}

// On a 2x screen the pen moves on the screen's own pixels, halves of the view's.
TEST(AcceleratedTextTest, PixelSizedTextOnA2xScreenStandsOnItsDevicePixels)
{
    const CTextView text(12, kBlack, kWhite, 1, 2);
    const CFakeMeshRecord* glyphs = text.Glyphs();
    ASSERT_TRUE(glyphs);
    const CFont font(false, 24);
    const std::vector<float> lefts = QuadLefts(*glyphs);
    ASSERT_EQ(lefts.size(), 4u);
    float sum = 0;
    const std::wstring chars = L"Hill";
    for (size_t i = 0; i < lefts.size(); ++i) {
        EXPECT_NEAR(lefts[i], 10 + std::round(sum) / 2, 1e-4) << i;
        sum += font.GetCharAdvance(chars[i]);
    }
}

// A window moved to a screen of another density: the text is drawn afresh for its pixels, not
// replayed from the drawing kept for the first screen.
TEST(AcceleratedTextTest, AScreenOfAnotherDensityDrawsTheTextAfresh)
{
    CTextView text(12, kBlack, kWhite);
    text.m_view.m_device.m_devicePixelRatio = 2;
    text.m_view.Render();
    const auto& meshes = text.m_view.m_device.m_meshes;
    const auto glyphs = std::ranges::find_if(meshes.rbegin(), meshes.rend(), [](const CFakeMeshRecord& m) { return m.m_image; });
    ASSERT_NE(glyphs, meshes.rend());
    EXPECT_EQ(glyphs->m_image,
              CGlyphAtlas::GetObject().GetGlyph(CFont(false, 24), L'H', CGlyphAtlas::kBlackOnWhite).m_bitmap);
}

TEST(AcceleratedTextTest, PixelSizedTextStandsOnWholePixels)
{
    const CTextView text(12, kBlack, kWhite);
    const CFakeMeshRecord* glyphs = text.Glyphs();
    ASSERT_TRUE(glyphs);

    // The pen starts on the snapped point and moves by the rounded running sums.
    const CFont font(false, 12);
    const std::vector<float> lefts = QuadLefts(*glyphs);
    ASSERT_EQ(lefts.size(), 4u);
    float sum = 0;
    const std::wstring chars = L"Hill";
    for (size_t i = 0; i < lefts.size(); ++i) {
        EXPECT_NEAR(lefts[i], 10 + std::round(sum), 1e-4) << i;
        sum += font.GetCharAdvance(chars[i]);
    }

    // The box: whole pixels above (ceil 10.9) and below (ceil 2.5) the snapped baseline.
    const CFakeMeshRecord& box = text.m_view.m_device.m_meshes.front();
    EXPECT_EQ(box.m_image, nullptr);
    EXPECT_EQ(box.m_triangles.m_vertices.front().color, kWhite);
    const auto [lowest, highest] = std::ranges::minmax(box.m_triangles.m_vertices, {}, &CVertex::y);
    EXPECT_NEAR(-highest.y, 31 - 11, 1e-4);
    EXPECT_NEAR(-lowest.y, 31 + 3, 1e-4);
}
