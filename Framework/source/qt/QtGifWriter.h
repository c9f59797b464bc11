#pragma once
// GIF writing, which the platform's image codecs do not offer; for the platform layer only.

#include "Bitmap.h"
#include "IndexedPalette.h"

#include <QIODevice>

// The bitmap as a GIF whose colour table is the palette, each pixel its nearest entry.
// False when the GIF cannot be made (no colours or more than 256, a side beyond 65535 or
// empty) or the device does not take it.
bool WriteGif(const CBitmap& bitmap, CIndexedPalette& palette, QIODevice& device);
