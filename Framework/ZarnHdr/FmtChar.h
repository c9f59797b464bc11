#pragma once
// A character of formatted text: its code and the style index of its font in the
// process-wide font-style table (FontStyles.h). Strings of them are the content of the
// formatted-text lines and the argument of every call that moves formatted characters.

#include "Font.h"

#include <cstdint>
#include <vector>

namespace FmtText {

// Codes with a fixed meaning inside the model. A paragraph mark is the last character of
// every paragraph and occurs nowhere else; a carriage return never occurs (plain text is
// converted on its way in).
inline constexpr int32_t kTab = 9;
inline constexpr int32_t kParagraphMark = 10;
inline constexpr int32_t kCarriageReturn = 13;
inline constexpr int32_t kSpace = 32;

struct CChar {
    // A UTF-32 code.
    int32_t m_code { 0 };
    uint16_t m_style { 0 };

    CChar() = default;
    CChar(int32_t code, uint16_t style) : m_code(code), m_style(style) {}
    // The font is interned on the way in.
    CChar(int32_t code, const CFont& font);

    CFont GetFont() const;

    // Same code and same style index.
    bool operator==(const CChar&) const = default;
    // By code, and at equal codes by the fonts (CFont::IsLess).
    bool IsLess(const CChar& other) const;
};

using CCharString = std::vector<CChar>;

}
