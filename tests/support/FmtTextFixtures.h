#pragma once
// Formatted text for tests, in a font of size 2048, where every advance and metric reads
// directly in the units of the built-in tables: "a" and "b" 1139, a space (and the paragraph
// mark, measured as one) 569, a line 2355 high with its baseline at 1854.

#include "FmtBlock.h"
#include "FmtLine.h"
#include "GeometryPrint.h"
#include "TabStops.h"

#include <memory>
#include <ostream>
#include <string>

namespace fmt_test {

inline const CFont kUnit(false, 2048);
inline constexpr float kA = 1139;
inline constexpr float kSpace = 569;
inline constexpr float kLine = 2355;
inline constexpr float kAscent = 1854;

inline constexpr CColor kBlack = 0xFF000000;
inline constexpr CColor kWhite = 0xFFFFFFFF;

// A left-aligned format wrapping at `wrap` (0: not wrapped).
inline CTabStops Format(int32_t wrap, int32_t defaultTab = 2000)
{
    CTabStops format(defaultTab);
    format.SetWrapWidth(wrap);
    return format;
}

// A paragraph holding the text and its mark, in the unit font.
inline std::unique_ptr<FmtText::CBlock> MakeBlock(const std::wstring& text, const CTabStops& format,
                                                  const CFont& font = kUnit)
{
    auto block = std::make_unique<FmtText::CBlock>(format, font, kBlack, kWhite);
    block->InsertText(text, font, 0);
    return block;
}

// The texts of a paragraph's lines, the mark as "|".
inline std::vector<std::wstring> LineTexts(const FmtText::CBlock& block)
{
    std::vector<std::wstring> texts;
    block.Layout();
    for (size_t i = 0; i < block.GetLineCount(); ++i) {
        std::wstring text;
        for (const FmtText::CChar& c : block.GetLine(i).GetChars())
            text += c.m_code == FmtText::kParagraphMark ? L'|' : static_cast<wchar_t>(c.m_code);
        texts.push_back(text);
    }
    return texts;
}

}

namespace FmtText {
inline void PrintTo(const CHit& hit, std::ostream* out)
{
    *out << hit.index << (hit.trailing ? " trailing" : " leading");
}
}
