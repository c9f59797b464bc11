#pragma once
// One paragraph of formatted text: its lines, its format, its colours and its selection,
// laid out on demand. Edits only mark lines dirty; every query of a laid-out value lays the
// block out first, re-breaking only the dirty lines and the clean line in front of each, and
// stopping where a following line keeps its characters. What changed in the picture gathers
// in the changed area until a client clears it. A block is a cacheable drawable.
//
// Indices are block-local, 0 to the character count - 1; the paragraph mark is the last.
// Every failed check leaves the block as it was (or, for a read, gives an empty or zero
// result).
//
// The layout is a cache of the content: the lines and the laid-out values are kept mutable so
// that reading a block, and drawing it, lay it out.

#include "Color.h"
#include "FmtLine.h"
#include "Geometry.h"
#include "Subshape.h"
#include "TabStops.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGraphics;

namespace FmtText {

class CBlock final : public CSubshape {
public:
    // The lines from the top: each line's first and end character index and its top and
    // bottom y, the first line's top being 0. Reads the line heights as they stand; they are
    // stale on dirty lines.
    class CLineIterator {
    public:
        explicit CLineIterator(const CBlock& block);

        bool IsDone() const { return m_index >= m_block.m_lines.size(); }
        void Next();

        const CLine& GetLine() const { return *m_block.m_lines[m_index]; }
        size_t GetLineIndex() const { return m_index; }
        int32_t GetFirst() const { return m_first; }
        int32_t GetEnd() const { return m_first + GetLine().GetLength(); }
        float GetTop() const { return m_top; }
        float GetBottom() const { return m_top + GetLine().GetLineHeight(); }

    private:
        const CBlock& m_block;
        size_t m_index { 0 };
        int32_t m_first { 0 };
        float m_top { 0 };
    };

    // One line holding the paragraph mark in the font; laid out in full on first use.
    CBlock(const CTabStops& format, const CFont& font, CColor textColor, CColor backgroundColor);

    int32_t GetCharCount() const { return m_charCount; }
    size_t GetLineCount() const { return m_lines.size(); }
    const CLine& GetLine(size_t index) const { return *m_lines[index]; }

    // The line that holds the character; `index` becomes local to it. 0 <= index < count,
    // else a failed check and nullptr.
    CLine* FindLine(int32_t& index);
    const CLine* FindLine(int32_t& index) const;

    // As the line's insertions (FmtLine.h), at a block index up to and including the
    // paragraph mark's, before which the characters go.
    bool InsertChar(int32_t code, const CFont& font, int32_t index);
    bool InsertText(const std::wstring& text, const CFont& font, int32_t index);
    bool InsertChars(const CCharString& chars, int32_t index);

    int32_t GetCharCode(int32_t index) const;
    CFont GetCharFont(int32_t index) const;
    void SetCharFont(const CFont& font, int32_t index);

    // 0 <= start <= end <= count, else a failed check and nothing; the paragraph mark comes
    // out of GetText as carriage return and line feed.
    std::wstring GetText(int32_t start, int32_t end) const;
    CCharString GetChars(int32_t start, int32_t end) const;

    // 0 <= start <= end <= count. Each line gets its part; the lines whose selection changed
    // join the changed area.
    void SetSelection(int32_t start, int32_t end);
    int32_t GetSelectionStart() const { return m_selStart; }
    int32_t GetSelectionEnd() const { return m_selEnd; }
    // Erases the selected characters; the selection becomes (0, 0). The paragraph mark
    // cannot be erased: a selection that holds it fails a check and nothing is erased.
    void DeleteSelection();

    // Each lays the whole block out again.
    const CTabStops& GetFormat() const { return m_format; }
    void SetFormat(const CTabStops& format);
    void SetTextColor(CColor color);
    void SetBackgroundColor(CColor color);
    CColor GetTextColor() const { return m_textColor; }
    CColor GetBackgroundColor() const { return m_backgroundColor; }

    // Whether the next query will lay the block out.
    bool NeedsLayout() const { return m_dirty || m_relayoutAll; }
    void Layout() const;

    // Laid-out metrics: the total height, the largest right end of a line, and the natural
    // width (the visible width of a single line, else the wrap width).
    float GetHeight() const;
    float GetMaxRight() const;
    float GetNaturalWidth() const;
    // The character's glyph extent across its line's height; 0 <= index < count, else a
    // failed check and the empty rectangle.
    CRect GetCharRect(int32_t index) const;
    // The line under y answers; y outside 0 to the height fails a check and the nearest
    // line answers.
    CHit HitTest(CPoint point) const;

    // The area, in block coordinates, whose picture changed since it was last cleared (the
    // all-zero rectangle when nothing did). A non-empty area gives the block a new key.
    CRect GetChangedRect();
    void ClearChangedRect();

    // Each line as a sub-shape below the one before.
    void Draw(CGraphics* graphics) const override;

private:
    class CLinesAhead;

    // Re-breaks the line with the lines ahead of it until one keeps characters; those it
    // empties go, and a line is added when the paragraph grows. A line handed characters by
    // the one before (`handedOn`) first cuts off what fills more than two lines. Answers
    // whether it handed characters on to the line ahead.
    bool Rewrap(CLine& line, CLinesAhead& ahead, bool handedOn) const;
    void AddChanged(const CRect& rect) const;
    bool IsIndexInBlock(int32_t index) const { return 0 <= index && index < m_charCount; }

    mutable std::vector<std::unique_ptr<CLine>> m_lines;
    mutable bool m_dirty { false };
    mutable bool m_relayoutAll { true };
    int32_t m_charCount { 1 };
    int32_t m_selStart { 0 };
    int32_t m_selEnd { 0 };
    CColor m_textColor { 0 };
    CColor m_backgroundColor { 0 };
    CTabStops m_format;
    mutable float m_height { 0 };
    mutable float m_rightEnd { 0 };
    mutable float m_naturalWidth { 0 };
    mutable CRect m_changedArea;
};

}
