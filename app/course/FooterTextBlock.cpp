#include "course/FooterTextBlock.h"

#include "Font.h"
#include "Graphics.h"

namespace {

// The field to fill in is this many font sizes long, in a space half a size wider.
constexpr float kFieldLength = 4;
constexpr float kFieldSpace = 4.5f;

// The vertical alignment that places text by the top of its glyphs.
constexpr uint32_t kAlignGlyphTop = 1;

}

float CFooterTextBlock::GetWidth(float fontSize) const
{
    if (!m_text)
        return 0;
    float width = CFont(m_bold, fontSize).GetTextWidth(*m_text) + fontSize;
    if (m_field && !m_text->empty())
        width += kFieldSpace * fontSize;
    return width;
}

float CFooterTextBlock::GetHeight(float fontSize) const
{
    const CFont font(m_bold, fontSize);
    return font.GetGlyphAscent() + font.GetDescent() + fontSize;
}

void CFooterTextBlock::Draw(CGraphics& graphics, CPoint position, float fontSize) const
{
    if (!m_text)
        return;
    const CFont font(m_bold, fontSize);
    const float width = GetWidth(fontSize);
    float left = position.x;
    switch (m_alignment) {
    case Alignment::kLeft: break;
    case Alignment::kCentre: left -= width / 2; break;
    case Alignment::kRight: left -= width; break;
    }

    // The text inside margins of half the font size.
    const float margin = fontSize / 2;
    const CPoint textOrigin { left + margin, position.y + margin };
    graphics.PushState();
    graphics.SetFont(font);
    graphics.SetTextAlignment(0, kAlignGlyphTop);
    graphics.DrawText(*m_text, textOrigin);
    graphics.PopState();

    // The field line on the baseline, in the space after the text.
    if (m_field && !m_text->empty()) {
        const float baseline = textOrigin.y + font.GetGlyphAscent();
        const float fieldStart = textOrigin.x + font.GetTextWidth(*m_text) + margin;
        graphics.BeginPolyline(0);
        graphics.MoveTo({ fieldStart, baseline });
        graphics.LineTo({ fieldStart + kFieldLength * fontSize, baseline });
        graphics.EndPath();
    }
}
