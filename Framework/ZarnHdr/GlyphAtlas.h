#pragma once
// The glyphs of the accelerated device's text. The process's one atlas renders the characters
// of a font once, through the platform painter's graphics system, into bitmaps it keeps for
// the process, and remembers where each glyph's cell lies. Cell positions are pixels from the
// top left of their bitmap.

#include "Bitmap.h"
#include "Font.h"
#include "Subshape.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

class CGlyphAtlas final : public CSubshape {
public:
    enum Mode : uint32_t {
        // A white coverage mask, tinted by the text colour.
        kMask = 0,
        // Black text on white, in the colours the painter gave it; for pixel-sized text.
        kBlackOnWhite = 1,
    };

    struct CGlyph {
        const CBitmap* m_bitmap { nullptr };
        float m_x { 0 };
        float m_baseline { 0 };
    };

    static CGlyphAtlas& GetObject();

    // Renders the characters not yet held, in one new bitmap; a regular face loads the
    // printable ASCII characters with its first request.
    void AddChars(const CFont& font, const std::wstring& chars, uint32_t mode);
    // A glyph the atlas does not hold fails a check and comes without a bitmap.
    CGlyph GetGlyph(const CFont& font, wchar_t c, uint32_t mode) const;

    // Draws the batch being rendered, each character at its cell.
    void Draw(CGraphics* graphics) const override;

private:
    // Character first, then size, regular before bold, then mode.
    struct CGlyphKey {
        wchar_t m_char { 0 };
        float m_size { 0 };
        bool m_bold { false };
        uint32_t m_mode { kMask };

        bool operator<(const CGlyphKey& other) const;
    };

    CGlyphAtlas() = default;

    static CGlyphKey MakeKey(const CFont& font, wchar_t c, uint32_t mode);
    // Lays the new characters out in rows of cells of one new bitmap and sizes it.
    CBitmap* PlaceBatch(const CFont& font, const std::wstring& chars, uint32_t mode);
    void RenderBatch(CBitmap& bitmap);
    static void ConvertPixels(CBitmap& bitmap, uint32_t mode);

    std::map<CGlyphKey, CGlyph> m_glyphs;
    // Never freed: textures and glyph entries point into them.
    std::deque<CBitmap> m_bitmaps;
    std::wstring m_batch;
    CFont m_batchFont;
    uint32_t m_batchMode { kMask };
};
