#pragma once
// The process-wide font-style table: the font values of formatted text in order of first use,
// each known by its position, a 16-bit style index. The table only grows.

#include "Font.h"

#include <cstdint>

// The index of an equal font (same size and face) when there is one, else the next index, the
// font being entered. A font beyond the 65536 the indices can tell fails a check, is not
// entered and gets the last index.
uint16_t InternFontStyle(const CFont& font);

// The font of an index; an index not yet given out fails a check and gives the default font.
CFont GetFontStyle(uint16_t index);
