#pragma once
// How far a floor's picture is from the picture it stands beside, so that a floor is seen to
// draw the same.

#include "Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The percentage of the bitmap's pixels that differ by more than 8 in a channel from
// floorPixel(x, y), with x and y counted from the top left.
template <typename Pixel>
double DifferingPercent(const CBitmap& exported, Pixel floorPixel)
{
    const auto far = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
                return true;
        return false;
    };
    const size_t width = exported.GetWidth();
    const size_t height = exported.GetHeight();
    size_t differing = 0;
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x)
            differing += far(exported.GetPixel(x, y), floorPixel(static_cast<int>(x), static_cast<int>(y)));
    return width * height == 0 ? 0 : 100.0 * static_cast<double>(differing) / static_cast<double>(width * height);
}
