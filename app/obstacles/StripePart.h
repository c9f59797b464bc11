#pragma once
// A slat across a plank: a strip 10 wide and 5 high with a rounded top, running along y and
// centred on the origin. Its bottom is left open, since it lies on the plank.

#include "Subshape.h"

#include <cstdint>

class CStripePart final : public CSubshape {
public:
    CStripePart(int32_t length, int32_t colourIndex);

    void Draw(CGraphics* graphics) const override;

private:
    int32_t m_length { 0 };
    int32_t m_colourIndex { 0 };
};
