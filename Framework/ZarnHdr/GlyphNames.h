#pragma once
// PostScript glyph names of characters, from the Adobe Glyph List.

#include <cstdint>
#include <string_view>

// The first name in byte order (capitals first) whose character is `code`; "space" when the
// list names none.
std::string_view GetGlyphName(uint32_t code);
