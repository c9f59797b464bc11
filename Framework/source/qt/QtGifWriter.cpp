/*
 * Writes a bitmap through giflib as a GIF of one image. WriteGif checks the limits, builds the
 * colour table and opens the encoder, PutImage sends the headers and rows, and the library hands
 * its encoded bytes to WriteToDevice. WriteGif owns the colour table and frees it on both success
 * and failure once the encoder exists no more.
 */
#include "QtGifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxSide = 65535;
constexpr size_t kMaxColors = 256;

// giflib takes the result as the number of bytes written, so a device error of -1 counts as a
// failed write.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(data), length));
}

// A GIF colour table holds a power of two of colours, at least 2.
int ColorTableSize(size_t colorCount)
{
    // Doubling from 2 gives 2 for one colour, 8 for five and 256 for 256.
    int size = 2;
    while (static_cast<size_t>(size) < colorCount)
        size *= 2;
    return size;
}

// The palette's colours, padded with black; alpha has no place in a GIF.
ColorMapObject* MakeColorTable(const std::vector<CColor>& colors)
{
    std::vector<GifColorType> entries(static_cast<size_t>(ColorTableSize(colors.size())));
    std::transform(colors.begin(), colors.end(), entries.begin(), [](CColor c) {
        return GifColorType { static_cast<GifByteType>(ColorRed(c)), static_cast<GifByteType>(ColorGreen(c)),
                              static_cast<GifByteType>(ColorBlue(c)) };
    });
    // giflib copies the entries, so the vector may end here; it refuses a count that is no power
    // of two.
    return GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
}

bool PutImage(GifFileType* gif, const CBitmap& bitmap, CIndexedPalette& palette, const ColorMapObject* table)
{
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    // The table goes in as the screen's, and the image, given null, uses it too.
    if (EGifPutScreenDesc(gif, width, height, GifBitSize(table->ColorCount), 0, table) != GIF_OK
        || EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK)
        return false;

    // Rows from the top, each pixel as the index of its nearest palette colour.
    std::vector<GifPixelType> line(bitmap.GetWidth());
    for (size_t y = 0; y < bitmap.GetHeight(); ++y) {
        const CColor* row = bitmap.GetPixels().data() + *bitmap.Row(y);
        std::transform(row, row + width, line.begin(),
                       [&palette](CColor c) { return static_cast<GifPixelType>(palette.GetIndex(c)); });
        if (EGifPutLine(gif, line.data(), width) != GIF_OK)
            return false;
    }
    return true;
}

}

bool WriteGif(const CBitmap& bitmap, CIndexedPalette& palette, QIODevice& device)
{
    const size_t colorCount = palette.GetColors().size();
    if (colorCount == 0 || colorCount > kMaxColors)
        return false;
    // GIF stores each side in 16 bits.
    if (bitmap.GetWidth() < 1 || bitmap.GetHeight() < 1 || bitmap.GetWidth() > kMaxSide
        || bitmap.GetHeight() > kMaxSide)
        return false;

    ColorMapObject* table = MakeColorTable(palette.GetColors());
    if (!table)
        return false;
    int error = 0;
    GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
    // The close below stands first in its condition, so it runs even after a failed image, and its
    // own failure also makes the result false.
    bool written = gif && PutImage(gif, bitmap, palette, table);
    // Closing writes the trailer and frees the file record whatever happened before.
    if (gif)
        written = EGifCloseFile(gif, &error) == GIF_OK && written;
    GifFreeMapObject(table);
    return written;
}
