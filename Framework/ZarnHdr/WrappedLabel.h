#pragma once
// A text word-wrapped (and hyphenated where a line would be too short) into as many static
// lines as it needs, at a width given in average characters of the system font. The label is a
// one-column grid of its lines, which it owns; the lines take no mnemonics.

#include "Grid.h"
#include "StaticText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CWrappedLabel : public CGrid {
public:
    // A width below 1 or an empty text fails a check; the label then has no lines.
    CWrappedLabel(const std::wstring& text, int32_t widthChars);
    ~CWrappedLabel() override;

    const std::vector<std::unique_ptr<CStaticText>>& GetLines() const { return m_lines; }

private:
    std::vector<std::unique_ptr<CStaticText>> m_lines;
};

// The lines of a label's text as the wrapped label breaks it: in the built-in regular font one
// system-font line high, at `widthChars` average characters wide, no line shorter than three
// quarters of that where a break allows.
std::vector<std::wstring> WrapLabelText(const std::wstring& text, int32_t widthChars);
