#include "FmtLine.h"

#include "Check.h"
#include "Graphics.h"

#include <algorithm>
#include <cmath>

namespace FmtText {

namespace {

bool IsBreakingBlank(int32_t code) { return code == kSpace || code == kTab || code == kParagraphMark; }

// Unicode's White_Space characters: drawn as nothing, so a run's trailing ones are not drawn.
bool IsWhiteSpace(int32_t code)
{
    return (code >= 9 && code <= 13) || code == 32 || code == 0x85 || code == 0xA0 || code == 0x1680
        || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F
        || code == 0x3000;
}

bool HoldsLineEnd(const std::wstring& text)
{
    return text.find_first_of(L"\n\r") != std::wstring::npos;
}

bool HoldsLineEnd(const CCharString& chars)
{
    return std::any_of(chars.begin(), chars.end(),
                       [](const CChar& c) { return c.m_code == kParagraphMark || c.m_code == kCarriageReturn; });
}

}

CLine::CGlyphIterator::CGlyphIterator(const CLine& line) : m_line(line)
{
    if (!ZCHECK(!line.IsDirty())) {
        m_index = line.GetLength();
        return;
    }
    m_right = line.m_startX;
    Next();
}

void CLine::CGlyphIterator::Next()
{
    ++m_index;
    if (IsDone())
        return;
    const CChar& c = m_line.m_chars[static_cast<size_t>(m_index)];
    m_code = c.m_code;
    m_font = c.GetFont();
    m_left = m_right;
    if (m_code == kTab) {
        // Every tab of a clean line was measured; a missing advance would be a fault of the layout.
        const bool measured = ZCHECK(m_nextTab < m_line.m_tabAdvances.size());
        m_right = m_left + (measured ? m_line.m_tabAdvances[m_nextTab++] : 0);
    } else {
        m_right = m_left + MeasureChar(c);
    }
}

CLine::CLine(CColor textColor, CColor backgroundColor, const CFont& font)
    : m_chars { CChar(kParagraphMark, font) }, m_textColor(textColor), m_backgroundColor(backgroundColor),
      m_dirty(true)
{
}

CLine::CLine(CColor textColor, CColor backgroundColor) : m_textColor(textColor), m_backgroundColor(backgroundColor) {}

bool CLine::CanInsertAt(int32_t index) const
{
    const int32_t last = EndsParagraph() ? GetLength() - 1 : GetLength();
    return ZCHECK(!HasSelection()) && ZCHECK(0 <= index && index <= last);
}

bool CLine::InsertChar(int32_t code, const CFont& font, int32_t index)
{
    if (!ZCHECK(code != kCarriageReturn && code != kParagraphMark) || !CanInsertAt(index))
        return false;
    m_chars.insert(m_chars.begin() + index, CChar(code, font));
    m_dirty = true;
    return true;
}

bool CLine::InsertText(const std::wstring& text, const CFont& font, int32_t index)
{
    if (!ZCHECK(!HoldsLineEnd(text)) || !CanInsertAt(index))
        return false;
    if (text.empty())
        return true;
    const uint16_t style = CChar(0, font).m_style;
    CCharString chars;
    chars.reserve(text.size());
    for (wchar_t c : text)
        chars.emplace_back(static_cast<int32_t>(c), style);
    m_chars.insert(m_chars.begin() + index, chars.begin(), chars.end());
    m_dirty = true;
    return true;
}

bool CLine::InsertChars(const CCharString& chars, int32_t index)
{
    if (!ZCHECK(!HoldsLineEnd(chars)) || !CanInsertAt(index))
        return false;
    if (chars.empty())
        return true;
    m_chars.insert(m_chars.begin() + index, chars.begin(), chars.end());
    m_dirty = true;
    return true;
}

void CLine::DeleteSelection()
{
    if (!ZCHECK(0 <= m_selStart && m_selStart <= m_selEnd && m_selEnd <= GetLength()))
        return;
    if (m_selStart < m_selEnd) {
        m_chars.erase(m_chars.begin() + m_selStart, m_chars.begin() + m_selEnd);
        m_dirty = true;
    }
    m_selStart = m_selEnd = 0;
}

int32_t CLine::GetCharCode(int32_t index) const
{
    return ZCHECK(0 <= index && index < GetLength()) ? m_chars[static_cast<size_t>(index)].m_code : 0;
}

CFont CLine::GetCharFont(int32_t index) const
{
    return ZCHECK(0 <= index && index < GetLength()) ? m_chars[static_cast<size_t>(index)].GetFont() : CFont();
}

void CLine::SetCharFont(const CFont& font, int32_t index)
{
    if (!ZCHECK(0 <= index && index < GetLength()))
        return;
    m_chars[static_cast<size_t>(index)] = CChar(m_chars[static_cast<size_t>(index)].m_code, font);
    m_dirty = true;
}

std::wstring CLine::GetText(int32_t start, int32_t end) const
{
    if (!ZCHECK(0 <= start && start <= end && end <= GetLength()))
        return {};
    std::wstring text;
    text.reserve(static_cast<size_t>(end - start) + 1);
    for (int32_t i = start; i < end; ++i) {
        const int32_t code = m_chars[static_cast<size_t>(i)].m_code;
        if (code == kParagraphMark) {
            ZCHECK(i == GetLength() - 1);
            text += L"\r\n";
        } else {
            text += static_cast<wchar_t>(code);
        }
    }
    return text;
}

CCharString CLine::GetChars(int32_t start, int32_t end) const
{
    if (!ZCHECK(0 <= start && start <= end && end <= GetLength()))
        return {};
    return CCharString(m_chars.begin() + start, m_chars.begin() + end);
}

void CLine::SetSelection(int32_t start, int32_t end)
{
    if (!ZCHECK(0 <= start && start <= end && end <= GetLength()))
        return;
    m_selStart = start;
    m_selEnd = end;
    if (m_dirty)
        return;
    UpdateHighlight();
    NewUniqueKey(this);
}

void CLine::SetTextColor(CColor color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    m_dirty = true;
}

void CLine::SetBackgroundColor(CColor color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    m_dirty = true;
}

float CLine::GetVisibleWidth() const
{
    ZCHECK(!m_dirty);
    return m_visibleWidth;
}

float CLine::MeasureChar(const CChar& c)
{
    return c.GetFont().GetCharAdvance(static_cast<wchar_t>(c.m_code == kParagraphMark ? kSpace : c.m_code));
}

CLine::CMeasuredBreak CLine::MeasureBreak(const CTabStops& format, std::span<const CChar> own,
                                          std::span<const CChar> more, std::vector<float>& tabAdvances)
{
    const auto ownLength = static_cast<int32_t>(own.size());
    const int32_t length = ownLength + static_cast<int32_t>(more.size());
    const auto at = [&](int32_t i) -> const CChar& {
        return i < ownLength ? own[static_cast<size_t>(i)] : more[static_cast<size_t>(i - ownLength)];
    };
    const float wrap = static_cast<float>(format.GetWrapWidth());

    // Nothing measured yet.
    CMeasuredBreak result;
    float x = 0;
    float wordEndX = 0;
    int32_t wordEndIndex = 0;
    for (int32_t i = 0; i < length; ++i) {
        // Measure the character: blanks hang, words count towards the visible width.
        const CChar& c = at(i);
        const bool blank = IsBreakingBlank(c.m_code);
        float advance;
        if (c.m_code == kTab) {
            const float space = c.GetFont().GetCharAdvance(static_cast<wchar_t>(kSpace));
            advance = format.NextStop(x + space) - x;
            tabAdvances.push_back(advance);
        } else {
            advance = MeasureChar(c);
        }
        x += advance;
        if (!blank) {
            wordEndX = x;
            wordEndIndex = i + 1;
        }

        // Is a break after this character a candidate? Before the first break after a
        // blank, every character that fits is one (and the first always); after it, only
        // the end of a run of blanks, and the last character, while the words still fit.
        // Advances never take x back: once a word overflows, no later character is one.
        const bool last = i == length - 1;
        bool candidate;
        if (format.GetWrapWidth() == 0)
            candidate = last;
        else if (i > 0 && wordEndX > wrap)
            break;
        else if (result.rightEnd == result.visibleWidth)
            candidate = true;
        else
            candidate = last || (blank && !IsBreakingBlank(at(i + 1).m_code));

        // Record it.
        if (candidate) {
            result.lineBreak = { wordEndIndex, i + 1 };
            result.rightEnd = x;
            result.visibleWidth = wordEndX;
        }
    }
    return result;
}

CBreak CLine::FindBreak(const CTabStops& format)
{
    m_tabAdvances.clear();
    const CMeasuredBreak measured = MeasureBreak(format, m_chars, {}, m_tabAdvances);
    m_rightEnd = measured.rightEnd;
    m_visibleWidth = measured.visibleWidth;
    return measured.lineBreak;
}

void CLine::SplitSelection(int32_t index, CLine& next)
{
    next.m_selStart = std::max(m_selStart - index, 0);
    next.m_selEnd = std::max(m_selEnd - index, 0);
    if (m_selStart < index)
        m_selEnd = std::min(m_selEnd, index);
    else
        m_selStart = m_selEnd = 0;
}

void CLine::Reflow(const CTabStops& format, CLine& next)
{
    // The next line's characters, where they are, and its part of the selection
    // count as this line's.
    const int32_t oldLength = GetLength();
    const int32_t length = oldLength + next.GetLength();
    if (next.HasSelection()) {
        if (!HasSelection())
            m_selStart = next.m_selStart + oldLength;
        m_selEnd = next.m_selEnd + oldLength;
    }

    // Break.
    m_tabAdvances.clear();
    const CMeasuredBreak measured = MeasureBreak(format, m_chars, next.m_chars, m_tabAdvances);
    m_rightEnd = measured.rightEnd;
    m_visibleWidth = measured.visibleWidth;
    CBreak lineBreak = measured.lineBreak;
    if (!ZCHECK(0 <= lineBreak.end && lineBreak.end <= lineBreak.nextStart && lineBreak.nextStart <= length))
        lineBreak = { length, length };

    // Only what changes lines moves: the start of the next line comes up, or the end of
    // this one goes down to it.
    const int32_t nextStart = lineBreak.nextStart;
    if (nextStart > oldLength) {
        const auto taken = next.m_chars.begin() + (nextStart - oldLength);
        m_chars.insert(m_chars.end(), next.m_chars.begin(), taken);
        next.m_chars.erase(next.m_chars.begin(), taken);
    } else if (nextStart < oldLength) {
        next.m_chars.insert(next.m_chars.begin(), m_chars.begin() + nextStart, m_chars.end());
        m_chars.erase(m_chars.begin() + nextStart, m_chars.end());
        // A line that gave away more than it kept gives the room back too.
        if (nextStart < oldLength - nextStart)
            m_chars.shrink_to_fit();
    }
    if (nextStart != oldLength)
        next.m_dirty = true;
    const auto lineTabs = static_cast<size_t>(
        std::count_if(m_chars.begin(), m_chars.end(), [](const CChar& c) { return c.m_code == kTab; }));
    m_tabAdvances.resize(std::min(m_tabAdvances.size(), lineTabs));

    // Split the selection between the two lines.
    SplitSelection(nextStart, next);

    // Place it.
    m_startX = 0;
    if (format.GetAlignment() != TextAlignment::kLeft)
        Align(format, lineBreak.end);

    // Measure it.
    m_dirty = false;
    Measure();
}

std::vector<std::unique_ptr<CLine>> CLine::CutOffLines(const CTabStops& format)
{
    // Where each line that the characters fill starts, from the second on: each is
    // measured from its own start, as the line it becomes.
    std::vector<int32_t> starts;
    std::vector<float> tabAdvances;
    const std::span<const CChar> chars(m_chars);
    for (int32_t start = 0;;) {
        tabAdvances.clear();
        const int32_t taken = MeasureBreak(format, chars.subspan(static_cast<size_t>(start)), {}, tabAdvances)
                                  .lineBreak.nextStart;
        // A line takes at least one character; the one that takes the rest is the last.
        if (taken <= 0 || start + taken >= GetLength())
            break;
        start += taken;
        starts.push_back(start);
    }
    if (starts.size() < 2)
        return {};

    // Cut from the end, so that each piece is copied once and this line only shrinks.
    std::vector<std::unique_ptr<CLine>> lines(starts.size());
    for (size_t k = starts.size(); k-- > 0;) {
        const auto cut = m_chars.begin() + starts[k];
        lines[k] = std::make_unique<CLine>(m_textColor, m_backgroundColor);
        lines[k]->m_chars.assign(cut, m_chars.end());
        lines[k]->m_dirty = true;
        m_chars.erase(cut, m_chars.end());
        SplitSelection(starts[k], *lines[k]);
    }
    m_chars.shrink_to_fit();
    m_dirty = true;
    return lines;
}

void CLine::Align(const CTabStops& format, int32_t breakEnd)
{
    float divisor;
    switch (format.GetAlignment()) {
    case TextAlignment::kCentred: divisor = 2; break;
    case TextAlignment::kRight: divisor = 1; break;
    default: ZFAIL(); return;
    }
    if (!ZCHECK(0 <= breakEnd && breakEnd <= GetLength()))
        return;

    const float visible = m_visibleWidth;
    const float width = std::max(visible, format.GetAlignWidth());
    const float offset = (width - visible) / divisor;
    m_rightEnd += offset;
    const auto shown = m_chars.begin() + breakEnd;
    const auto tabs = std::count_if(m_chars.begin(), shown, [](const CChar& c) { return c.m_code == kTab; });
    if (tabs == 0) {
        m_startX = offset;
        return;
    }
    if (!ZCHECK(static_cast<size_t>(tabs) <= m_tabAdvances.size()))
        return;

    // Each tab segment from the right: the text after a tab moves as the segment it ends,
    // and the tab takes up what is left of its gap.
    float aligned = visible + offset;
    float plain = visible;
    size_t tab = static_cast<size_t>(tabs);
    for (int32_t i = breakEnd - 1; i >= 0; --i) {
        const CChar& c = m_chars[static_cast<size_t>(i)];
        ZCHECK(c.m_code != kParagraphMark);
        if (c.m_code != kTab) {
            const float advance = MeasureChar(c);
            aligned -= advance;
            plain -= advance;
            continue;
        }
        const float advance = m_tabAdvances[--tab];
        plain -= advance;
        const float start = plain + advance / divisor;
        m_tabAdvances[tab] = aligned - start;
        aligned = start;
    }
    m_startX = aligned;
}

void CLine::Measure()
{
    // The line's size: the largest whole size among its glyphs, a paragraph mark counting
    // only on a line of its own.
    float size = 0;
    for (CGlyphIterator glyph(*this); !glyph.IsDone(); glyph.Next()) {
        if (glyph.GetCode() == kParagraphMark && glyph.GetIndex() != 0)
            continue;
        size = std::max(size, std::floor(glyph.GetFont().GetSize()));
    }
    const CFont font(false, size);
    m_lineHeight = font.GetLineHeight();
    m_ascent = font.GetAscent();
    UpdateHighlight();
    NewUniqueKey(this);
}

void CLine::UpdateHighlight()
{
    m_highlightLeft = m_highlightRight = 0;
    if (!HasSelection())
        return;
    for (CGlyphIterator glyph(*this); !glyph.IsDone(); glyph.Next()) {
        if (glyph.GetIndex() == m_selStart)
            m_highlightLeft = glyph.GetLeft();
        if (glyph.GetIndex() == m_selEnd - 1)
            m_highlightRight = glyph.GetRight();
    }
}

CExtent CLine::GetCharExtent(int32_t index) const
{
    if (!ZCHECK(!m_dirty) || !ZCHECK(0 <= index && index < GetLength()))
        return {};
    CGlyphIterator glyph(*this);
    while (glyph.GetIndex() < index)
        glyph.Next();
    return { glyph.GetLeft(), glyph.GetRight() };
}

CHit CLine::HitTest(float x) const
{
    if (!ZCHECK(!m_dirty))
        return {};
    CHit hit { GetLength(), true };
    for (CGlyphIterator glyph(*this); !glyph.IsDone(); glyph.Next()) {
        if (glyph.GetRight() > x) {
            const bool trailingHalf = glyph.GetRight() - x <= x - glyph.GetLeft();
            hit = { glyph.GetIndex() + (trailingHalf ? 1 : 0), trailingHalf };
            break;
        }
    }
    // The caret never stands after the paragraph mark.
    if (hit.trailing && hit.index > 0 && m_chars[static_cast<size_t>(hit.index) - 1].m_code == kParagraphMark)
        hit = { hit.index - 1, false };
    return hit;
}

void CLine::Draw(CGraphics* graphics) const
{
    if (!ZCHECK(!m_dirty))
        return;

    // Text on its baseline, each text box on the background.
    graphics->SetTextAlignment(0, 5);
    graphics->SetFillColor(m_backgroundColor);
    graphics->SetTextColor(m_textColor);

    // Selected text in inverse video, black text on the system's selection colour.
    const bool blackText = m_textColor == ::GetTextColor();
    const CColor highlight = blackText ? GetSelectionColor() : m_textColor;
    const CColor selectedText = blackText ? ::GetTextColor() : m_backgroundColor;

    // The highlight behind the selected characters.
    if (m_highlightLeft < m_highlightRight) {
        graphics->SetFillColor(highlight);
        graphics->BeginPath(false, true, 1);
        graphics->AddRect(CRect(m_highlightLeft, 0, m_highlightRight, m_lineHeight));
        graphics->EndPath();
        graphics->SetFillColor(m_backgroundColor);
    }

    // Runs of one font and one selected state, each without its trailing white
    // space; tabs and the paragraph mark end a run and are not drawn.
    std::wstring run;
    CFont runFont;
    float runX = 0;
    bool runSelected = false;
    auto drawRun = [&] {
        while (!run.empty() && IsWhiteSpace(static_cast<int32_t>(run.back())))
            run.pop_back();
        if (run.empty())
            return;
        if (runSelected) {
            graphics->SetFillColor(highlight);
            graphics->SetTextColor(selectedText);
        }
        graphics->SetTextZ(runFont.GetSize() / 100);
        graphics->SetFont(runFont);
        graphics->DrawText(run, CPoint { runX, m_ascent });
        graphics->SetFillColor(m_backgroundColor);
        graphics->SetTextColor(m_textColor);
        run.clear();
    };
    for (CGlyphIterator glyph(*this); !glyph.IsDone(); glyph.Next()) {
        if (glyph.GetCode() == kTab || glyph.GetCode() == kParagraphMark) {
            drawRun();
            continue;
        }
        const bool selected = IsSelected(glyph.GetIndex());
        if (!run.empty() && (selected != runSelected || !glyph.GetFont().Equals(runFont)))
            drawRun();
        if (run.empty()) {
            runFont = glyph.GetFont();
            runSelected = selected;
            runX = glyph.GetLeft();
        }
        run += static_cast<wchar_t>(glyph.GetCode());
    }
    drawRun();
}

}
