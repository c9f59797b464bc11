#include "GlyphAtlas.h"

#include "Check.h"
#include "Graphics.h"
#include "GraphicsSystem.h"
#include "GraphicsSystems.h"
#include "Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace {

constexpr float kRowWidth = 1024;
// Free pixels above and below the glyphs of a row.
constexpr float kRowMargin = 2;
constexpr CColor kOpaqueWhite = 0xFFFFFFFF;
constexpr CColor kClearWhite = 0x00FFFFFF;

// The characters 32 to 127, which a regular face loads with its first request.
const std::wstring& GetPrintableSet()
{
    static const std::wstring printable = [] {
        std::wstring set;
        for (wchar_t c = 32; c <= 127; ++c)
            set += c;
        return set;
    }();
    return printable;
}

float PowerOfTwoAtLeast(float length)
{
    return static_cast<float>(std::bit_ceil(static_cast<size_t>(std::ceil(std::max(length, 1.0f)))));
}

// Black on white as a white coverage mask.
CColor ToMask(CColor c)
{
    const uint32_t grey = (ColorRed(c) + ColorGreen(c) + ColorBlue(c)) / 3;
    return MakeColor(255, 255, 255, 255 - grey);
}

// Black on white as the colour over white that shows it: white goes clear.
CColor ToColorOverWhite(CColor c)
{
    if (c == kOpaqueWhite)
        return kClearWhite;
    const uint32_t least = std::min({ ColorRed(c), ColorGreen(c), ColorBlue(c) });
    const uint32_t alpha = 255 - least;
    // White of any alpha shows nothing.
    if (alpha == 0)
        return kClearWhite;
    auto channel = [&](uint32_t value) { return (value - least) * 255 / alpha; };
    return MakeColor(channel(ColorRed(c)), channel(ColorGreen(c)), channel(ColorBlue(c)), alpha);
}

}

bool CGlyphAtlas::CGlyphKey::operator<(const CGlyphKey& other) const
{
    return std::tie(m_char, m_size, m_bold, m_mode) < std::tie(other.m_char, other.m_size, other.m_bold, other.m_mode);
}

CGlyphAtlas& CGlyphAtlas::GetObject()
{
    static CGlyphAtlas atlas;
    return atlas;
}

CGlyphAtlas::CGlyphKey CGlyphAtlas::MakeKey(const CFont& font, wchar_t c, uint32_t mode)
{
    return { c, font.GetSize(), font.IsBold(), mode };
}

void CGlyphAtlas::AddChars(const CFont& font, const std::wstring& chars, uint32_t mode)
{
    if (!ZCHECK(font.GetSize() > 0))
        return;

    // A regular face's first request brings the printable characters along.
    const std::wstring& printable = GetPrintableSet();
    if (!font.IsBold() && !m_glyphs.contains(MakeKey(font, L'a', mode)) && chars != printable)
        AddChars(font, printable, mode);

    // Cells for the characters not yet held, in one new bitmap.
    CBitmap* bitmap = PlaceBatch(font, chars, mode);
    if (!bitmap)
        return;

    // Drawn anew, so that no renderer takes an older batch for this one.
    NewUniqueKey(this);
    RenderBatch(*bitmap);
    m_batch.clear();

    // The painter's black on white becomes the mode's colours.
    ConvertPixels(*bitmap, mode);
}

CBitmap* CGlyphAtlas::PlaceBatch(const CFont& font, const std::wstring& chars, uint32_t mode)
{
    // Rows of cells as high as the face with a margin, each new character in the next cell.
    const float ascent = std::ceil(font.GetAscent());
    const float rowHeight = ascent + std::ceil(font.GetDescent()) + 2 * kRowMargin;
    float x = 0;
    float baseline = ascent + kRowMargin;
    float height = rowHeight;
    float widest = 0;
    CBitmap* bitmap = nullptr;
    for (wchar_t c : chars) {
        const CGlyphKey key = MakeKey(font, c, mode);
        if (m_glyphs.contains(key))
            continue;
        const float width = std::ceil(font.GetCharAdvance(c) + font.GetSize() / 10);
        // A cell wider than a row takes a row of its own.
        if (x > 0 && x + width > kRowWidth) {
            x = 0;
            baseline += rowHeight;
            height += rowHeight;
        }
        if (!bitmap)
            bitmap = &m_bitmaps.emplace_back();
        m_glyphs.emplace(key, CGlyph { bitmap, x, baseline });
        m_batch += c;
        x += width;
        widest = std::max(widest, x);
    }
    if (!bitmap)
        return nullptr;

    bitmap->SetSize({ PowerOfTwoAtLeast(widest), PowerOfTwoAtLeast(height) });
    m_batchFont = font;
    m_batchMode = mode;
    return bitmap;
}

void CGlyphAtlas::RenderBatch(CBitmap& bitmap)
{
    CScene scene(true, 1);
    scene.m_layers[0] = this;
    GetGraphicsSystem(true)->RenderOffscreen(&scene, bitmap, bitmap.GetSize(), {});
}

void CGlyphAtlas::ConvertPixels(CBitmap& bitmap, uint32_t mode)
{
    if (mode == kMask)
        bitmap.MapColors(ToMask);
    else
        bitmap.MapColors(ToColorOverWhite);
}

CGlyphAtlas::CGlyph CGlyphAtlas::GetGlyph(const CFont& font, wchar_t c, uint32_t mode) const
{
    const auto found = m_glyphs.find(MakeKey(font, c, mode));
    if (!ZCHECK(found != m_glyphs.end()))
        return {};
    return found->second;
}

void CGlyphAtlas::Draw(CGraphics* graphics) const
{
    // Black on the white of the scene, each character from its cell's baseline.
    graphics->SetFont(m_batchFont);
    graphics->SetTextAlignment(0, 5);
    graphics->SetFillColor(kOpaqueWhite);
    for (wchar_t c : m_batch) {
        const CGlyph glyph = GetGlyph(m_batchFont, c, m_batchMode);
        graphics->DrawText(std::wstring(1, c), { glyph.m_x, glyph.m_baseline });
    }
}
