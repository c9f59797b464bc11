#pragma once
// Turns the alignment codes of a box (0 near end, 1 middle, 2 far end on each axis) into the
// anchor's offset within the box and the direction in which values grow from it.

#include "Geometry.h"

#include <cstdint>

class CAlignAnchor {
public:
    // Horizontal: 0 gives offset 0 and direction +1, 1 half the width and +1, 2 the width and
    // -1. Vertical: 0 gives 0 and +1, 1 half the height and -1, 2 the height and -1. Any
    // other code fails a check and leaves that axis as it was.
    void Set(CSize size, int32_t horizontal, int32_t vertical);

    float m_offsetX { 0 };
    float m_offsetY { 0 };
    float m_directionX { 1 };
    float m_directionY { 1 };
};
