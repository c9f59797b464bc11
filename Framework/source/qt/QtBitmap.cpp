/*
 * Converts between the framework's bitmaps, stored bottom row first, and Qt's images, whose lines
 * start at the top. Each conversion therefore turns the rows over, through Row or by swapping them
 * in place. The results are 32-bit RGBA, palette indices or ARGB for painting; the reverse
 * direction brings the image to RGBA first. The clipboard gets the plain conversion without alpha.
 */
#include "QtBitmap.h"

#include "Check.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <bit>
#include <cstring>

// Format_RGBA8888 keeps the bytes R, G, B, A in memory, which is CColor's layout only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little);

QImage ToPlatformImage(const CBitmap& bitmap, bool withAlpha)
{
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    QImage image(width, height, withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (image.isNull())
        return image;
    const std::vector<CColor>& pixels = bitmap.GetPixels();
    for (int y = 0; y < height; ++y) {
        const CColor* row = pixels.data() + *bitmap.Row(static_cast<size_t>(y));
        auto* line = reinterpret_cast<CColor*>(image.scanLine(y));
        // An RGBX image requires its unused fourth byte to be 255, so it is set when alpha is left
        // out.
        std::transform(row, row + width, line, [withAlpha](CColor c) { return withAlpha ? c : c | 0xFF000000; });
    }
    return image;
}

// The bitmap's own pixels become the image: afterwards they lie top row first, so the bitmap no
// longer keeps its usual row order.
QImage ToPlatformImageInPlace(CBitmap& bitmap, bool withAlpha)
{
    const size_t width = bitmap.GetWidth();
    const size_t height = bitmap.GetHeight();
    std::vector<CColor>& pixels = bitmap.GetPixels();
    if (pixels.empty())
        return {};
    const auto shown = [withAlpha](CColor c) { return withAlpha ? c : c | 0xFF000000; };
    // Row pairs from the outside in trade places; the middle row of an odd height meets itself.
    for (size_t y = 0; y < (height + 1) / 2; ++y) {
        // With height 5, rows 0 and 4 swap, then 1 and 3; row 2 is still visited so that its alpha
        // is set too.
        CColor* const low = pixels.data() + y * width;
        CColor* const high = pixels.data() + (height - 1 - y) * width;
        for (size_t x = 0; x < width; ++x) {
            const CColor lowPixel = low[x];
            low[x] = shown(high[x]);
            high[x] = shown(lowPixel);
        }
    }
    // The image uses this memory without copying it, so the pixels must stay alive and in place
    // while the image is in use.
    return QImage(reinterpret_cast<uchar*>(pixels.data()), static_cast<int>(width), static_cast<int>(height),
                  static_cast<qsizetype>(width * sizeof(CColor)),
                  withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
}

QImage ToIndexedPlatformImage(const CBitmap& bitmap, CIndexedPalette& palette, bool withAlpha)
{
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    QList<QRgb> table;
    for (CColor c : palette.GetColors())
        table.push_back(withAlpha ? qRgba(ColorRed(c), ColorGreen(c), ColorBlue(c), ColorAlpha(c))
                                  : qRgb(ColorRed(c), ColorGreen(c), ColorBlue(c)));
    image.setColorTable(table);
    // Pictures run in spans of one colour: a lookup only where the colour changes.
    CColor last = bitmap.GetPixels().front();
    // One byte per pixel holds indices 0 to 255, so the palette may have at most 256 colours. A
    // first pixel exists here, as an empty bitmap has already left with the null image.
    uchar lastIndex = static_cast<uchar>(palette.GetIndex(last));
    for (int y = 0; y < height; ++y) {
        const CColor* row = bitmap.GetPixels().data() + *bitmap.Row(static_cast<size_t>(y));
        std::transform(row, row + width, image.scanLine(y), [&](CColor c) {
            if (c != last) {
                last = c;
                lastIndex = static_cast<uchar>(palette.GetIndex(c));
            }
            return lastIndex;
        });
    }
    return image;
}

QImage ToPaintedImage(const CBitmap& bitmap, bool opaqueWithoutAlpha)
{
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const std::vector<CColor>& pixels = bitmap.GetPixels();
    // ANDed with each pixel: it stays 0xFF000000 only if every alpha is 255, and a single alpha of
    // 0x80 leaves 0x80000000.
    CColor alphas = 0xFF000000;
    for (int y = 0; y < height; ++y) {
        const CColor* row = pixels.data() + *bitmap.Row(static_cast<size_t>(y));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Red and blue change places.
            const CColor c = row[x];
            // For example, 0x80112233 becomes 0x80332211: alpha and green keep their places.
            line[x] = (c & 0xFF00FF00) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF);
            alphas &= c;
        }
    }
    // Only the format label changes, not the pixels; RGB32 needs the alpha byte at 255, which the
    // AND has just shown.
    if (opaqueWithoutAlpha && alphas == 0xFF000000)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

bool FitsBitmap(const QImage& image)
{
    return static_cast<size_t>(image.width()) <= CBitmap::kMaxSide
        && static_cast<size_t>(image.height()) <= CBitmap::kMaxSide;
}

CBitmap FromPlatformImage(const QImage& image)
{
    // An image too large for a bitmap gives an empty one.
    if (!ZCHECK(FitsBitmap(image)))
        return {};
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    CBitmap bitmap({ static_cast<float>(pixels.width()), static_cast<float>(pixels.height()) });
    const size_t rowBytes = bitmap.GetWidth() * sizeof(CColor);
    for (int y = 0; y < pixels.height(); ++y) {
        const ptrdiff_t start = *bitmap.Row(static_cast<size_t>(y));
        std::memcpy(bitmap.GetPixels().data() + start, pixels.constScanLine(y), rowBytes);
    }
    return bitmap;
}

void CBitmap::CopyToPasteboard() const
{
    QGuiApplication::clipboard()->setImage(ToPlatformImage(*this, false));
}
