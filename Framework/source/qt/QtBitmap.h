#pragma once
// Bitmaps to and from the platform's images, for the platform layer only. This is the one
// place where the bottom-row-first CBitmap meets the top-row-first QImage.

#include "Bitmap.h"
#include "IndexedPalette.h"

#include <QImage>

// The rows flipped so that the image's first row is the top one; without alpha every pixel
// is opaque and keeps its colour.
QImage ToPlatformImage(const CBitmap& bitmap, bool withAlpha);
// The same with alpha, in the form painters take without a copy of their own: ARGB32. With
// `opaqueWithoutAlpha` an image whose every pixel is opaque comes as RGB32, which spares the
// PDF writer its search for a mask (raster painters draw its edges otherwise).
QImage ToPaintedImage(const CBitmap& bitmap, bool opaqueWithoutAlpha);
// ToPlatformImage's image made in the bitmap's own pixels, for a bitmap not used again: its
// rows are turned top first and, without alpha, its pixels made opaque. The image shows those
// pixels while the bitmap keeps them.
QImage ToPlatformImageInPlace(CBitmap& bitmap, bool withAlpha);
// The image of a bitmap whose every colour the palette holds, as indices into it; rows top
// first, and without alpha every colour opaque.
QImage ToIndexedPlatformImage(const CBitmap& bitmap, CIndexedPalette& palette, bool withAlpha);
// Whether a bitmap can hold the image: neither side above CBitmap::kMaxSide.
bool FitsBitmap(const QImage& image);
// Non-premultiplied, whatever form the image has. An image that does not fit a bitmap fails a
// check and gives an empty one.
CBitmap FromPlatformImage(const QImage& image);
