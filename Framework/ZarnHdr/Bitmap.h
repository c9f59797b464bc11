#pragma once
// An image in memory: 32-bit non-premultiplied pixels (CColor: red in the lowest byte, alpha
// in the highest), the bottom row first. New pixels are opaque white.

#include "Color.h"
#include "Geometry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

class CBitmap {
public:
    // A walk over indices into the pixel array: all pixels, the starts of the rows, or one row.
    class CPixelIterator {
    public:
        CPixelIterator(ptrdiff_t start, ptrdiff_t step, ptrdiff_t end) : m_index(start), m_step(step), m_end(end) {}

        ptrdiff_t operator*() const { return m_index; }
        CPixelIterator& operator++()
        {
            m_index += m_step;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return m_index == m_end; }
        CPixelIterator begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }

    private:
        ptrdiff_t m_index { 0 };
        ptrdiff_t m_step { 1 };
        ptrdiff_t m_end { 0 };
    };

    CBitmap() = default;
    explicit CBitmap(CSize size) { SetSize(size); }

    CSize GetSize() const { return m_size; }
    size_t GetWidth() const { return static_cast<size_t>(m_size.width); }
    size_t GetHeight() const { return static_cast<size_t>(m_size.height); }
    std::vector<CColor>& GetPixels() { return m_pixels; }
    const std::vector<CColor>& GetPixels() const { return m_pixels; }
    // The pixel in column x of row y counted from the top.
    CColor GetPixel(size_t x, size_t y) const { return m_pixels[(GetHeight() - 1 - y) * GetWidth() + x]; }

    // Keeps the existing entries in array order and fills new ones with opaque white. A size
    // that is not made of whole numbers from 0 up fails a check and is not taken.
    void SetSize(CSize size);

    CPixelIterator AllPixels() const { return { 0, 1, static_cast<ptrdiff_t>(m_pixels.size()) }; }
    CPixelIterator RowStartsUp() const;
    CPixelIterator RowStartsDown() const;
    // Row y counted from the top.
    CPixelIterator Row(size_t y) const;

    // Whether every pixel has alpha 255, and whether every pixel is white; either may be omitted.
    void IsOpaqueOrWhite(bool* opaque, bool* white = nullptr) const;
    // Every pixel painted over the colour.
    void CompositeOver(CColor color);
    template <typename Mapping>
    void MapColors(Mapping mapping) { std::ranges::transform(m_pixels, m_pixels.begin(), mapping); }

    // The general pasteboard's only content becomes this bitmap, without alpha.
    void CopyToPasteboard() const;

    // Copies the largest rectangle that fits both bitmaps, capped by the size when both of its
    // sides are positive; positions and rows count from the top. A negative position fails a
    // check and copies nothing.
    static void Blit(CBitmap& destination, const CBitmap& source, CPoint sourcePosition, CPoint destinationPosition,
                     CSize size = {});
    // The destination takes the source's size and its rows in reverse order.
    static void CopyFlipped(CBitmap& destination, const CBitmap& source);

    static constexpr CColor kOpaqueWhite = 0xFFFFFFFF;
    // The longest side a CSize holds exactly, together with every shorter one.
    static constexpr size_t kMaxSide = size_t { 1 } << 24;

private:
    CSize m_size;
    std::vector<CColor> m_pixels;
};

// The source shrunk by a whole factor, each destination pixel the average of its block
// (taken on premultiplied colours). A factor below 1, an empty source, or a source whose
// sides are not whole multiples of the blocks fails a check and leaves the destination as it
// was.
void DownscaleBitmap(CBitmap& destination, const CBitmap& source, int factor);
