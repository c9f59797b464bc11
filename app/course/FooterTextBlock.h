#pragma once
// One text block of the scoring footer printed under the map: a text in the regular or the
// bold face, optionally followed by a blank field line to fill in by hand.

#include "Geometry.h"

#include <cstdint>
#include <string>

class CGraphics;

class CFooterTextBlock {
public:
    enum class Alignment : uint8_t { kLeft = 0, kCentre = 1, kRight = 2 };

    // `text` is not owned and may be null; it must outlive the block.
    CFooterTextBlock(const std::wstring* text, bool field, bool bold, Alignment alignment)
        : m_text(text), m_field(field), m_bold(bold), m_alignment(alignment) {}

    // 0 without text; else the text's width at font size s plus s, plus 4.5 s for the field.
    float GetWidth(float fontSize) const;
    // The glyphs' ascent and descent with a margin of half the font size above and below.
    float GetHeight(float fontSize) const;
    // Draws the block with its top at position.y, aligned at position.x: left aligned blocks
    // start there, centred ones are centred on it, right aligned ones end there.
    void Draw(CGraphics& graphics, CPoint position, float fontSize) const;

private:
    const std::wstring* m_text { nullptr };
    bool m_field { false };
    bool m_bold { false };
    Alignment m_alignment { Alignment::kLeft };
};
