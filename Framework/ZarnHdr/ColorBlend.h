#pragma once
// Alpha blending and the distance between colours.

#include "Color.h"

#include <cstdint>

// The source painted over the destination by the source's alpha.
CColor BlendOver(CColor source, CColor destination);
void BlendOver(CColor& result, CColor source, CColor destination);
// The sum of the squared differences of red, green, blue and alpha.
uint32_t ColorDistance2(CColor c1, CColor c2);
