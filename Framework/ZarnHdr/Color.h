#pragma once
// A 32-bit colour: bytes red, green, blue, alpha in memory order (red lowest).

#include <cstdint>

using CColor = uint32_t;

constexpr CColor MakeColor(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16) | ((a & 0xFF) << 24);
}
constexpr uint32_t ColorRed(CColor c) { return c & 0xFF; }
constexpr uint32_t ColorGreen(CColor c) { return (c >> 8) & 0xFF; }
constexpr uint32_t ColorBlue(CColor c) { return (c >> 16) & 0xFF; }
constexpr uint32_t ColorAlpha(CColor c) { return c >> 24; }

// The colour of selected text, and of text.
constexpr CColor GetSelectionColor() { return 0xFFFFD5B5; }
constexpr CColor GetTextColor() { return 0xFF000000; }
