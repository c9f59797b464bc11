#pragma once
// One laid-out line of a paragraph of formatted text: the characters that fit on it, the
// part of the paragraph's selection that falls on it, its colours and what its layout
// measured. A line is a cacheable drawable whose key changes whenever its picture does.
//
// Indices are line-local. Every change of characters, fonts or colours makes the line dirty;
// only its block's layout (Reflow) makes it clean again. While it is dirty the laid-out values
// are stale: the calls that need them fail a check. Every failed check leaves the line as it
// was (or, for a read, gives an empty or zero result); nothing reads or writes outside the
// characters.

#include "Color.h"
#include "FmtChar.h"
#include "Subshape.h"
#include "TabStops.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CGraphics;

namespace FmtText {

// Where a point falls between characters: the index of the character boundary, and whether
// the point lies on the trailing half of the character before it.
struct CHit {
    int32_t index { 0 };
    bool trailing { false };

    bool operator==(const CHit&) const = default;
};

// Where a line breaks: after `end` the rest is blanks not shown; the next line starts at
// `nextStart`.
struct CBreak {
    int32_t end { 0 };
    int32_t nextStart { 0 };
};

// The left and right x of a character's glyph.
struct CExtent {
    float left { 0 };
    float right { 0 };
};

class CLine final : public CSubshape {
public:
    // The glyphs of a clean line from left to right. Made on a dirty line it fails a check
    // and yields nothing.
    class CGlyphIterator {
    public:
        explicit CGlyphIterator(const CLine& line);

        bool IsDone() const { return m_index >= m_line.GetLength(); }
        void Next();

        int32_t GetIndex() const { return m_index; }
        int32_t GetCode() const { return m_code; }
        const CFont& GetFont() const { return m_font; }
        float GetLeft() const { return m_left; }
        float GetRight() const { return m_right; }

    private:
        const CLine& m_line;
        int32_t m_index { -1 };
        int32_t m_code { 0 };
        CFont m_font;
        float m_left { 0 };
        float m_right { 0 };
        size_t m_nextTab { 0 };
    };

    // A line of only the paragraph mark in that font; dirty.
    CLine(CColor textColor, CColor backgroundColor, const CFont& font);
    // An empty line; clean.
    CLine(CColor textColor, CColor backgroundColor);

    int32_t GetLength() const { return static_cast<int32_t>(m_chars.size()); }
    const CCharString& GetChars() const { return m_chars; }
    bool EndsParagraph() const { return !m_chars.empty() && m_chars.back().m_code == kParagraphMark; }

    // The insertions need: nothing selected, 0 <= index <= length and not after a final
    // paragraph mark, and no paragraph mark or carriage return among the characters. They
    // give whether the characters went in (false after a failed check).
    bool InsertChar(int32_t code, const CFont& font, int32_t index);
    // An empty text changes nothing.
    bool InsertText(const std::wstring& text, const CFont& font, int32_t index);
    bool InsertChars(const CCharString& chars, int32_t index);
    // Erases the selected characters; the selection becomes (0, 0).
    void DeleteSelection();

    // 0 <= index < length, else a failed check and 0 or the default font.
    int32_t GetCharCode(int32_t index) const;
    CFont GetCharFont(int32_t index) const;
    void SetCharFont(const CFont& font, int32_t index);

    // 0 <= start <= end <= length, else a failed check and nothing. The paragraph mark comes
    // out of GetText as carriage return and line feed.
    std::wstring GetText(int32_t start, int32_t end) const;
    CCharString GetChars(int32_t start, int32_t end) const;

    // 0 <= start <= end <= length; start = end selects nothing. On a clean line the highlight
    // follows at once and the line takes a new key.
    void SetSelection(int32_t start, int32_t end);
    int32_t GetSelectionStart() const { return m_selStart; }
    int32_t GetSelectionEnd() const { return m_selEnd; }
    bool HasSelection() const { return m_selStart < m_selEnd; }

    // A change of value makes the line dirty.
    void SetTextColor(CColor color);
    void SetBackgroundColor(CColor color);
    CColor GetTextColor() const { return m_textColor; }
    CColor GetBackgroundColor() const { return m_backgroundColor; }

    bool IsDirty() const { return m_dirty; }

    // Layout. FindBreak measures the line as it stands (right end, visible width, tab
    // advances) and says where it breaks for the format's wrap width. Reflow breaks the line
    // as if it held `next` (the following line of the paragraph, or a new empty one) too,
    // gives everything from the break's next start to `next` (dirty when that changed it),
    // aligns and measures: the line comes out clean with a new key. Either reads no further
    // than one character past the first word that overflows, and Reflow moves only the
    // characters that change lines. Align places a measured line by a centred or right
    // alignment; a left alignment fails a check.
    CBreak FindBreak(const CTabStops& format);
    void Reflow(const CTabStops& format, CLine& next);
    void Align(const CTabStops& format, int32_t breakEnd);
    // When the line's own characters fill more than two lines, as a long word pasted or read
    // does, cuts off each line after the first as a line of its own (in order, dirty, in the
    // line's colours, with its part of the selection) and keeps the first: every character
    // moves once, where reflowing would hand the rest on from line to line. Else nothing.
    std::vector<std::unique_ptr<CLine>> CutOffLines(const CTabStops& format);

    // Laid-out values; stale while the line is dirty.
    float GetLineHeight() const { return m_lineHeight; }
    float GetAscent() const { return m_ascent; }
    // x after the last character, trailing blanks included, alignment included.
    float GetRightEnd() const { return m_rightEnd; }
    // x of the first character: the alignment offset.
    float GetStartX() const { return m_startX; }
    float GetHighlightLeft() const { return m_highlightLeft; }
    float GetHighlightRight() const { return m_highlightRight; }
    // x after the last non-blank character, before alignment; a failed check when dirty.
    float GetVisibleWidth() const;

    // Need a clean line (else a failed check and a zero result). GetCharExtent needs
    // 0 <= index < length. A point past the last glyph hits the end; a hit after the
    // paragraph mark lands before it.
    CExtent GetCharExtent(int32_t index) const;
    CHit HitTest(float x) const;

    // The line at its own origin: top at y = 0, text on the baseline at the ascent. A dirty
    // line fails a check and draws nothing.
    void Draw(CGraphics* graphics) const override;

private:
    // What the walk to a break measured.
    struct CMeasuredBreak {
        CBreak lineBreak;
        float rightEnd { 0 };
        float visibleWidth { 0 };
    };

    bool CanInsertAt(int32_t index) const;
    // The advance a non-tab character gets: a paragraph mark measures as a space.
    static float MeasureChar(const CChar& c);
    // The break of a line holding `own` and then `more`, read in place from x = 0; the advance
    // of each tab walked is appended to `tabAdvances`.
    static CMeasuredBreak MeasureBreak(const CTabStops& format, std::span<const CChar> own,
                                       std::span<const CChar> more, std::vector<float>& tabAdvances);
    // The selection, given in this line's characters followed by the next line's, split at
    // `index` of them: the next line's part counts from there.
    void SplitSelection(int32_t index, CLine& next);
    // Largest whole font size on the line, line height and ascent, highlight; new key.
    void Measure();
    void UpdateHighlight();
    bool IsSelected(int32_t index) const { return m_selStart <= index && index < m_selEnd; }

    CCharString m_chars;
    int32_t m_selStart { 0 };
    int32_t m_selEnd { 0 };
    CColor m_textColor { 0 };
    CColor m_backgroundColor { 0 };
    bool m_dirty { false };
    float m_lineHeight { 0 };
    float m_rightEnd { 0 };
    float m_visibleWidth { 0 };
    float m_highlightLeft { 0 };
    float m_highlightRight { 0 };
    float m_startX { 0 };
    // The advance each tab of the line received, in order.
    std::vector<float> m_tabAdvances;
    float m_ascent { 0 };
};

}
