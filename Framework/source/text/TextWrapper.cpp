#include "TextWrapper.h"

#include <cwctype>

namespace {
// Room for ordinary label texts and lines, so that wrapping them does not allocate.
constexpr size_t kTextRoom = 1000;
constexpr size_t kLineRoom = 200;

bool IsWhite(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}
}

CTextWrapper::CTextWrapper()
{
    m_text.reserve(kTextRoom);
    m_line.reserve(kLineRoom);
    m_text = L" ";
}

void CTextWrapper::SetFormat(const CFont& font, float minWidth, float width)
{
    m_font = font;
    m_minWidth = minWidth;
    m_width = width;
    m_lineCount = 0;
    m_lineStart = 0;
    m_nextStart = 0;
}

void CTextWrapper::SetText(const std::wstring& text)
{
    m_text = text.empty() ? L" " : text;
    m_lineCount = 0;
    m_nextStart = 0;
    m_lineStart = 0;
    ComputeLine();
}

void CTextWrapper::NextLine()
{
    if (!HasLine())
        return;
    m_lineStart = m_nextStart;
    if (HasLine())
        ComputeLine();
    else
        m_line.clear();
}

int32_t CTextWrapper::GetLineCount()
{
    if (m_lineCount != 0)
        return m_lineCount;
    m_lineStart = 0;
    ComputeLine();
    int32_t count = 0;
    for (; HasLine(); NextLine())
        ++count;
    m_lineCount = count;
    return m_lineCount;
}

void CTextWrapper::ComputeLine()
{
    const auto n = static_cast<int32_t>(m_text.size());
    const int32_t s = m_lineStart;
    const float hyphenWidth = m_font.GetCharAdvance(L'-');
    const auto at = [this](int32_t i) { return m_text[static_cast<size_t>(i)]; };

    // Walk the text from the line start with the width so far. Tracked: the last break at
    // white space or after a hyphen (its width, where the line would end, where the next one
    // would start), the last position where a hyphen still fits, and the forced break after
    // the last character that fits.
    float x = 0;
    float breakX = -1;
    int32_t breakEnd = s;
    int32_t breakNext = s;
    int32_t hyphenFit = s;
    int32_t forced = s + 1;
    bool inWhite = false;
    for (int32_t i = s;; ++i) {
        // Note what position i offers, and stop once the line is full.
        if (x + hyphenWidth <= m_width)
            hyphenFit = i;
        const bool white = i < n && IsWhite(at(i));
        if (white && !inWhite) {
            if (x > m_width)
                break;
            breakX = x;
            breakEnd = i;
            inWhite = true;
        }
        if (!white) {
            if (inWhite) {
                breakNext = i;
                inWhite = false;
            } else if (i > forced && x <= m_width) {
                forced = i;
            }
            if (i == n || x >= m_width)
                break;
        }
        // Take the character; a hyphen that fits is a break after it.
        x += m_font.GetCharAdvance(at(i));
        if (at(i) == L'-' && x <= m_width) {
            breakX = x;
            breakEnd = i + 1;
            breakNext = i + 1;
        }
    }

    // The rest of the text when it fits; else the break when the line is long enough; else a
    // hyphenation point, a shorter break, or the last character that fits.
    const auto take = [this, s](int32_t end, int32_t next, bool hyphen) {
        m_line.assign(m_text, static_cast<size_t>(s), static_cast<size_t>(end - s));
        if (hyphen)
            m_line.push_back(L'-');
        m_nextStart = next;
    };
    if (forced >= n) {
        take(n, n, false);
        return;
    }
    if (breakX >= m_minWidth) {
        take(breakEnd, breakNext, false);
        return;
    }
    const CHyphenPoint point = Hyphenate(m_hyphenator, m_text, breakEnd + 1, hyphenFit);
    if (point.found)
        take(point.position, point.position, true);
    else if (breakX > 0)
        take(breakEnd, breakNext, false);
    else if (point.position == 0)
        take(forced, forced, false);
    else
        take(point.position, point.position, true);
}
