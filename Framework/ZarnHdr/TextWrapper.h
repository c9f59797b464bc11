#pragma once
// Plain text broken into lines that fit a width in a built-in font: at white space where the
// line would not be too short, after a hyphen, else inside a word at a hyphenation point (with
// a hyphen added), and as a last resort at the last character that fits. The white space at
// a break belongs to neither line.

#include "Font.h"
#include "Hyphenator.h"

#include <cstdint>
#include <string>

class CTextWrapper {
public:
    // A regular font of size 0, widths 0, the text a single blank.
    CTextWrapper();

    // Lines break at `width`; one that would end before `minWidth` at white space is
    // hyphenated instead when it can be. Starts again from the first line.
    void SetFormat(const CFont& font, float minWidth, float width);
    // An empty text is a single blank. Computes the first line.
    void SetText(const std::wstring& text);
    // Moves to the line after the current one and computes it; nothing once the current line
    // starts at the end of the text.
    void NextLine();
    // Counted once from the beginning (the current line moves to the end), then cached until
    // the next SetText or SetFormat.
    int32_t GetLineCount();

    // The current line, with a trailing "-" when hyphenated inside a word.
    const std::wstring& GetLine() const { return m_line; }
    int32_t GetLineStart() const { return m_lineStart; }
    int32_t GetNextStart() const { return m_nextStart; }
    const std::wstring& GetText() const { return m_text; }
    // True while the current line starts before the end of the text.
    bool HasLine() const { return m_lineStart < static_cast<int32_t>(m_text.size()); }

private:
    // The line that starts at m_lineStart, and the start of the one after it.
    void ComputeLine();

    CFont m_font { false, 0 };
    float m_minWidth { 0 };
    float m_width { 0 };
    std::wstring m_text;
    std::wstring m_line;
    int32_t m_lineCount { 0 };
    CHyphenator m_hyphenator;
    int32_t m_lineStart { 0 };
    int32_t m_nextStart { 0 };
};
