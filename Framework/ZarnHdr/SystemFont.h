#pragma once
// Text measured in the platform's system font, the font of every native control.

#include "Geometry.h"

#include <cstdint>
#include <string>

class CSystemFont {
public:
    // The platform's font; only the platform layer sees inside it.
    struct CNative;

    // The system font at its default size, made once and kept.
    static const CNative& GetFont();

    // The text's size: its width rounded up plus 4, its height rounded up.
    static CSize MeasureText(const std::wstring& text);
    static int32_t GetTextWidth(const std::wstring& text);
    // The height of a line, rounded to the nearest whole unit.
    static int32_t GetLineHeight();
    // The width of 32 letters "x" as MeasureText gives it, divided by 32.
    static float GetAverageCharWidth();
    // The width of that many average characters, rounded up to whole units.
    static int32_t GetCharsWidth(int32_t chars);

private:
    // Measured once, on 32 letters "x".
    struct CMetrics {
        int32_t m_height32 { 0 };
        float m_width32 { 0 };
    };
    static const CMetrics& GetMetrics();

    // The text's size as the platform measures it, unrounded.
    static CSize MeasureNative(const std::wstring& text);
};
