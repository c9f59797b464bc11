/*
 * Finds the name for a character code by linear search, falling back to "space" for a code without
 * an entry.
 */
#include "GlyphNames.h"

#include <algorithm>
#include <array>

namespace {

struct CGlyphName {
    const char* name { nullptr };
    uint32_t code { 0 };
};

#include "GlyphNameTable.inc"

}

std::string_view GetGlyphName(uint32_t code)
{
    const auto found = std::ranges::find(kGlyphNames, code, &CGlyphName::code);
    return found != kGlyphNames.end() ? found->name : "space";
}
