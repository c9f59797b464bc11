#include "paths/TextShape.h"

#include "Archive.h"
#include "Check.h"
#include "Graphics.h"

namespace {

// The regular face's line height at the drawing style's size.
constexpr float kLineHeight = 280;

}

CPoint CTextShape::GetHandle(int /*handle*/) const
{
    ZFAIL();
    return {};
}

void CTextShape::SetText(const std::wstring& text)
{
    m_text = text;
    m_paragraphs.assign(1, {});
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            m_paragraphs.emplace_back();
        } else {
            m_paragraphs.back() += c;
        }
    }
    Rebuild();
}

void CTextShape::SerializeExtra(CArchive& archive)
{
    archive.Serialize(m_text);
    if (archive.IsReading())
        SetText(std::wstring(m_text));
}

void CTextShape::Describe2D(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    const float top = -kLineHeight * static_cast<float>(m_paragraphs.size() - 1) / 2;
    for (size_t i = 0; i < m_paragraphs.size(); ++i)
        graphics->DrawText(m_paragraphs[i], { 0, top + kLineHeight * static_cast<float>(i) });
}
