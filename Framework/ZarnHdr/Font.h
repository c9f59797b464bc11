#pragma once
// A font value: an em size and one of the two built-in faces, regular (drawn as "ArialMT") and
// bold ("Arial-BoldMT"). Text is measured only with the built-in advance tables, never with
// the platform's fonts, so that it lays out alike on screen, in print and in every export.

#include <array>
#include <cstdint>
#include <string>

class CFont {
public:
    // Entry b names the advance page of the characters b * 64 to b * 64 + 63.
    using PageMap = std::array<uint8_t, 1024>;

    CFont() = default;
    CFont(bool bold, float size);

    void SetBold(bool bold);
    bool IsBold() const;
    void SetSize(float size) { m_size = size; }
    float GetSize() const { return m_size; }

    // A character beyond U+FFFF, or a negative code, advances by one em.
    float GetCharAdvance(wchar_t c) const;
    // The sum of the advances: no kerning, no shaping.
    float GetTextWidth(const std::wstring& text) const;

    // Vertical metrics, the same in both faces. The text box runs from its top down through
    // the top inset to the top of the glyphs, the glyph ascent to the baseline, and the
    // descent to its bottom; lines are the box height plus the line gap apart.
    float GetTopInset() const { return Scaled(240); }
    float GetGlyphAscent() const { return Scaled(1614); }
    float GetAscent() const { return Scaled(1854); }
    float GetDescent() const { return Scaled(434); }
    float GetBoxHeight() const { return Scaled(2288); }
    float GetLineGap() const { return Scaled(67); }
    float GetLineHeight() const { return Scaled(2355); }

    // Same size and same face.
    bool Equals(const CFont& other) const;
    // Smaller size first; at equal sizes regular before bold.
    bool IsLess(const CFont& other) const;

private:
    // `units` in 1/2048 em, in drawing units.
    float Scaled(float units) const { return units * m_size / 2048; }

    float m_size { 0 };
    const PageMap* m_face { &GetRegularFace() };

    static const PageMap& GetRegularFace();
    static const PageMap& GetBoldFace();
};
