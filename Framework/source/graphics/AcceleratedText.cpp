// The accelerated device's text: one textured quad per character, out of the glyph atlas.
// Small text on a baseline that is horizontal on screen is set at a size of whole device pixels
// with advances of whole device pixels, and black on white keeps the painter's own colours.

#include "AcceleratedGraphics.h"

#include "Font.h"
#include "GlyphAtlas.h"

#include <cmath>
#include <numeric>

namespace {

// The size at which the atlas holds the glyphs of text that is not pixel-sized.
constexpr float kAtlasSize = 100;
// Pixel sizes drawn from glyphs of their own size.
constexpr float kSmallestPixelSize = 5;
constexpr float kLargestPixelSize = 20;
// How far from horizontal a pixel-sized baseline may run, in pixels.
constexpr float kLevelTolerance = 0.1f;
// The projection's rounding may put a whole pixel size just below itself.
constexpr float kPixelSizeTolerance = 1e-3f;
constexpr CColor kOpaqueBlack = 0xFF000000;
constexpr CColor kOpaqueWhite = 0xFFFFFFFF;

float SumOf(const std::deque<float>& advances)
{
    return std::accumulate(advances.begin(), advances.end(), 0.0f);
}

}

struct CAcceleratedGraphics::CTextLayout {
    // The pen's start on the baseline.
    CPoint m_origin;
    std::deque<float> m_advances;
    float m_fontSize { 0 };
    CFont m_atlasFont;
    uint32_t m_mode { CGlyphAtlas::kMask };
};

void CAcceleratedGraphics::DrawText(const std::wstring& text, CPoint position)
{
    // The built-in layout, with the glyphs of the face at the atlas's size.
    const CFont& font = GetState().m_font;
    CTextLayout layout;
    layout.m_origin = LayoutText(text, position, nullptr, &layout.m_advances);
    layout.m_fontSize = font.GetSize();
    layout.m_atlasFont = CFont(font.IsBold(), kAtlasSize);

    // Pixel-sized text where the baseline lies level on screen.
    AlignTextToPixels(layout);

    // The background, as every device gives text.
    FillTextBox(layout);

    // The glyphs.
    CGlyphAtlas::GetObject().AddChars(layout.m_atlasFont, text, layout.m_mode);
    DrawGlyphs(text, layout);
}

void CAcceleratedGraphics::AlignTextToPixels(CTextLayout& layout)
{
    // The baseline's ends on screen, where the text lies.
    const CDrawingState& state = GetState();
    m_pathDepth = state.m_textZ;
    m_pixelOffset = 0;
    m_pathPlane = CTransform(m_baseTransform, state.m_transform);
    // Glyphs of whole pixels stand upright on the screen: on a plane tilted away from it, as
    // text lying in the 3D view is, they would come out squashed into broken rows.
    if (!IsPathPlaneFacing())
        return;
    const float width = SumOf(layout.m_advances);
    const CPoint start = layout.m_origin;
    CPoint startScreen;
    CPoint endScreen;
    CPoint startSnapped;
    CPoint endSnapped;
    if (!SnapPoint(start, startScreen, startSnapped) || !SnapPoint({ start.x + width, start.y }, endScreen, endSnapped))
        return;

    // Left to right and level on screen, at a size that has glyphs of its own.
    const CPoint step { endScreen.x - startScreen.x, endScreen.y - startScreen.y };
    if (!IsAlignedStep(step) || !(step.x > 0) || !(std::fabs(step.y) < kLevelTolerance) || !(width > 0))
        return;
    const float pixelsPerUnit = std::hypot(step.x, step.y) / width;
    const float viewPixelSize = std::floor(layout.m_fontSize * pixelsPerUnit + kPixelSizeTolerance);
    if (viewPixelSize < kSmallestPixelSize || viewPixelSize > kLargestPixelSize)
        return;

    // Whole device pixels: the size and every pen position after the start, which stands on a
    // whole pixel of the view and so of the device.
    const float devicePixelsPerUnit = pixelsPerUnit * m_devicePixelRatio;
    const float pixelSize = std::floor(layout.m_fontSize * devicePixelsPerUnit + kPixelSizeTolerance);
    const float pixelsPerAdvance = pixelSize / layout.m_fontSize;
    float pen = 0;
    float previous = 0;
    for (float& advance : layout.m_advances) {
        pen += advance * pixelsPerAdvance;
        const float rounded = std::round(pen);
        advance = (rounded - previous) / devicePixelsPerUnit;
        previous = rounded;
    }
    layout.m_fontSize = pixelSize / devicePixelsPerUnit;
    layout.m_origin = startSnapped;
    layout.m_atlasFont.SetSize(pixelSize);
    const bool blackOnWhite = state.m_textColor == kOpaqueBlack && state.m_fillColor == kOpaqueWhite;
    layout.m_mode = blackOnWhite ? CGlyphAtlas::kBlackOnWhite : CGlyphAtlas::kMask;
}

void CAcceleratedGraphics::FillTextBox(const CTextLayout& layout)
{
    // Whole atlas pixels above and below the baseline, at the text's depth.
    const CFont& atlasFont = layout.m_atlasFont;
    const float scale = layout.m_fontSize / atlasFont.GetSize();
    const CPoint origin = layout.m_origin;
    const CRect box(origin.x, origin.y - std::ceil(atlasFont.GetAscent()) * scale,
                    origin.x + SumOf(layout.m_advances), origin.y + std::ceil(atlasFont.GetDescent()) * scale);
    PushState();
    SetFillZ(GetState().m_textZ);
    BeginPath(false, true, 1);
    AddRect(box);
    EndPath();
    PopState();
}

void CAcceleratedGraphics::DrawGlyphs(const std::wstring& text, const CTextLayout& layout)
{
    const CDrawingState& state = GetState();
    const CBitmap* savedImage = state.m_image;
    const float savedU = state.m_u;
    const float savedV = state.m_v;
    const CColor savedColor = state.m_color;
    SetColor(layout.m_mode == CGlyphAtlas::kBlackOnWhite ? kOpaqueWhite : state.m_textColor);

    // Each glyph's quad reaches whole atlas pixels past its advance, above and below the baseline.
    const CGlyphAtlas& atlas = CGlyphAtlas::GetObject();
    const CFont& atlasFont = layout.m_atlasFont;
    const float scale = layout.m_fontSize / atlasFont.GetSize();
    const float ascent = std::ceil(atlasFont.GetAscent());
    const float descent = std::ceil(atlasFont.GetDescent());
    const float z = state.m_textZ;
    float penX = layout.m_origin.x;
    const float baseline = layout.m_origin.y;
    for (size_t i = 0; i < text.size() && i < layout.m_advances.size(); ++i) {
        const CGlyphAtlas::CGlyph glyph = atlas.GetGlyph(atlasFont, text[i], layout.m_mode);
        const CBitmap* bitmap = glyph.m_bitmap;
        if (bitmap && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0) {
            const float cell = std::ceil(atlasFont.GetCharAdvance(text[i]));
            const auto width = static_cast<float>(bitmap->GetWidth());
            const auto height = static_cast<float>(bitmap->GetHeight());
            const CRect quad(penX, baseline - ascent * scale, penX + cell * scale, baseline + descent * scale);
            const CRect texture(glyph.m_x / width, (glyph.m_baseline - ascent) / height, (glyph.m_x + cell) / width,
                                (glyph.m_baseline + descent) / height);
            SetImage(bitmap);
            BeginPrimitive(kStrip, false, 2);
            for (int corner = 0; corner < 4; ++corner) {
                const bool right = corner & 1;
                const bool bottom = corner & 2;
                SetTextureCoords(right ? texture.x1 : texture.x0, bottom ? texture.y1 : texture.y0);
                AddVertex(right ? quad.x1 : quad.x0, -(bottom ? quad.y1 : quad.y0), z);
            }
            EndPrimitive();
        }
        penX += layout.m_advances[i];
    }

    SetImage(savedImage);
    SetTextureCoords(savedU, savedV);
    SetColor(savedColor);
}
