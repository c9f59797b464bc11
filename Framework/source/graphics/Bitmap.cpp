/*
 * Holds a bitmap's pixels in one flat array whose first row is the bottom of the picture, and does
 * the whole-image work on it: sizing, row walks, tests, blending, copying, flipping and shrinking.
 * The row methods hand out array offsets as start, step and end, and the loops below add these to
 * the array's beginning. The array's length must stay width times height, so m_size and m_pixels
 * change together. Requests that fail a check leave the bitmaps as they were.
 */
#include "Bitmap.h"

#include "Check.h"
#include "ColorBlend.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>

namespace {

bool IsWholeSize(CSize size)
{
    // The finite test is needed for infinity, which equals its own floor and would otherwise pass
    // as whole; NaN fails as well.
    auto whole = [](float v) { return std::isfinite(v) && v >= 0 && std::floor(v) == v; };
    return whole(size.width) && whole(size.height);
}

}

// A pixel that survives the resize keeps its place in the flat array, not its x and y: when the
// width changes, old pixels land in other columns. Callers that need a clean picture must write
// every pixel afterwards.
void CBitmap::SetSize(CSize size)
{
    if (!ZCHECK(IsWholeSize(size)))
        return;
    if (size.width == m_size.width && size.height == m_size.height)
        return;
    m_size = size;
    // Counted from the whole sides: their product in float is inexact above 2^24 pixels.
    m_pixels.resize(GetWidth() * GetHeight(), kOpaqueWhite);
}

CBitmap::CPixelIterator CBitmap::RowStartsUp() const
{
    const auto width = static_cast<ptrdiff_t>(GetWidth());
    return { 0, width, static_cast<ptrdiff_t>(GetHeight()) * width };
}

// Starts at the top row, which is last in the array. For 4 by 3 pixels the starts are 8, 4 and 0,
// and the end is -4, one step past the bottom row.
CBitmap::CPixelIterator CBitmap::RowStartsDown() const
{
    const auto width = static_cast<ptrdiff_t>(GetWidth());
    return { (static_cast<ptrdiff_t>(GetHeight()) - 1) * width, -width, -width };
}

// Counts y from the top: in a bitmap 4 wide and 3 high, row 0 covers offsets 8 to 11. A y out of
// range gives an empty walk.
CBitmap::CPixelIterator CBitmap::Row(size_t y) const
{
    if (!ZCHECK(y < GetHeight()))
        return { 0, 1, 0 };
    const auto start = static_cast<ptrdiff_t>((GetHeight() - 1 - y) * GetWidth());
    return { start, 1, start + static_cast<ptrdiff_t>(GetWidth()) };
}

// Either pointer may be null when that answer isn't wanted. A bitmap without pixels counts as both
// opaque and white, as the accumulator keeps its starting value.
void CBitmap::IsOpaqueOrWhite(bool* opaque, bool* white) const
{
    auto isOpaque = [](CColor c) { return ColorAlpha(c) == 255; };
    auto isWhite = [](CColor c) { return (c & 0x00FFFFFF) == 0x00FFFFFF; };

    // The bitwise and of all pixels keeps a bit only when every pixel has it.
    CColor all = kOpaqueWhite;
    const auto width = static_cast<ptrdiff_t>(GetWidth());
    for (ptrdiff_t start : RowStartsUp()) {
        const auto row = m_pixels.begin() + start;
        all = std::accumulate(row, row + width, all, std::bit_and<CColor>());
        const bool opaqueOpen = opaque && isOpaque(all);
        const bool whiteOpen = white && isWhite(all);
        // Further rows can only clear more bits, so an answer that has turned false stays false
        // and the walk can stop once no requested answer is still open.
        if (!opaqueOpen && !whiteOpen)
            break;
    }
    if (opaque)
        *opaque = isOpaque(all);
    if (white)
        *white = isWhite(all);
}

void CBitmap::CompositeOver(CColor color)
{
    // The pixel is the upper colour and the argument the backdrop, so opaque pixels keep their
    // colour and clear ones take the argument's.
    MapColors([color](CColor pixel) { return BlendOver(pixel, color); });
}

void CBitmap::Blit(CBitmap& destination, const CBitmap& source, CPoint sourcePosition, CPoint destinationPosition,
                   CSize size)
{
    if (!ZCHECK(sourcePosition.x >= 0 && sourcePosition.y >= 0 && destinationPosition.x >= 0
                && destinationPosition.y >= 0))
        return;

    // The rectangle that fits both bitmaps and the size.
    const auto sx = static_cast<ptrdiff_t>(sourcePosition.x);
    const auto sy = static_cast<ptrdiff_t>(sourcePosition.y);
    const auto dx = static_cast<ptrdiff_t>(destinationPosition.x);
    const auto dy = static_cast<ptrdiff_t>(destinationPosition.y);
    const auto sw = static_cast<ptrdiff_t>(source.GetWidth());
    const auto sh = static_cast<ptrdiff_t>(source.GetHeight());
    const auto dw = static_cast<ptrdiff_t>(destination.GetWidth());
    const auto dh = static_cast<ptrdiff_t>(destination.GetHeight());
    ptrdiff_t width = std::min(sw - sx, dw - dx);
    ptrdiff_t height = std::min(sh - sy, dh - dy);
    // A size with a zero or negative side sets no limit, and the whole overlap is copied. Copying
    // from x 6 of a source 10 wide to x 0 of a destination 8 wide gives min(4, 8) = 4 columns.
    if (size.width > 0 && size.height > 0) {
        width = std::min(width, static_cast<ptrdiff_t>(size.width));
        height = std::min(height, static_cast<ptrdiff_t>(size.height));
    }
    if (width <= 0 || height <= 0)
        return;

    // One contiguous copy per row; row r from the top is array row height - 1 - r.
    for (ptrdiff_t r = 0; r < height; ++r) {
        const auto from = source.m_pixels.begin() + (sh - 1 - (sy + r)) * sw + sx;
        const auto to = destination.m_pixels.begin() + (dh - 1 - (dy + r)) * dw + dx;
        std::copy_n(from, width, to);
    }
}

void CBitmap::CopyFlipped(CBitmap& destination, const CBitmap& source)
{
    // Built aside, so that a bitmap may be flipped into itself.
    std::vector<CColor> flipped;
    flipped.reserve(source.m_pixels.size());
    const auto width = static_cast<ptrdiff_t>(source.GetWidth());
    for (ptrdiff_t start : source.RowStartsDown())
        flipped.insert(flipped.end(), source.m_pixels.begin() + start, source.m_pixels.begin() + start + width);
    destination.m_size = source.m_size;
    destination.m_pixels = std::move(flipped);
}

void DownscaleBitmap(CBitmap& destination, const CBitmap& source, int factor)
{
    const auto width = static_cast<size_t>(source.GetWidth());
    const auto height = static_cast<size_t>(source.GetHeight());
    if (!ZCHECK(factor >= 1) || !ZCHECK(width >= 1) || !ZCHECK(height >= 1))
        return;

    // The destination's size and the blocks that make each of its pixels.
    const auto n = static_cast<size_t>(factor);
    // A side shorter than the factor becomes one pixel made from the whole side. With factor 4, a
    // width of 10 gives 2 pixels from blocks of 5, while 11 is refused because 2 blocks of 5 leave
    // a column over.
    const size_t outWidth = std::max<size_t>(width / n, 1);
    const size_t outHeight = std::max<size_t>(height / n, 1);
    const size_t blockWidth = width / outWidth;
    const size_t blockHeight = height / outHeight;
    if (!ZCHECK(width == blockWidth * outWidth) || !ZCHECK(height == blockHeight * outHeight))
        return;

    // The premultiplied colours and the alpha summed per block.
    std::vector<std::array<uint64_t, 4>> sums(outWidth * outHeight);
    const std::vector<CColor>& pixels = source.GetPixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const CColor p = pixels[i];
        const uint32_t a = ColorAlpha(p);
        // Source and destination both store the bottom row first, so block rows need no flipping
        // and the sums are already in the destination's order.
        auto& sum = sums[(i / width / blockHeight) * outWidth + (i % width) / blockWidth];
        sum[0] += ColorRed(p) * a / 255;
        sum[1] += ColorGreen(p) * a / 255;
        sum[2] += ColorBlue(p) * a / 255;
        sum[3] += a;
    }

    // The rounded averages, un-premultiplied; a transparent block divides by 255.
    const uint64_t count = blockWidth * blockHeight;
    const uint64_t half = count / 2;
    // The source has been fully read by now, so resizing the destination can't disturb the sums.
    destination.SetSize({ static_cast<float>(outWidth), static_cast<float>(outHeight) });
    std::vector<CColor>& out = destination.GetPixels();
    for (size_t k = 0; k < sums.size(); ++k) {
        const auto& sum = sums[k];
        const uint64_t alpha = (sum[3] + half) / count;
        const uint64_t divisor = alpha == 0 ? 255 : alpha;
        // Each premultiplied term is at most its pixel's alpha, so a channel's average can't
        // exceed the average alpha and the result stays within 255. One opaque pixel of red 200
        // and one clear pixel give alpha (255 + 1) / 2 = 128 and red (200 + 1) / 2 = 100, which
        // becomes 100 * 255 / 128 = 199.
        auto channel = [&](int c) { return static_cast<uint32_t>((sum[c] + half) / count * 255 / divisor); };
        out[k] = MakeColor(channel(0), channel(1), channel(2), static_cast<uint32_t>(alpha));
    }
}
