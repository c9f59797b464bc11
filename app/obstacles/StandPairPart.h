#pragma once
// The four jump stands at the corners of a long or water jump: at (+-249, +-Y) with Y half the
// width plus 9 (at least 65). Below a width of 240 two diagonal stands move out to 267.

#include "Subshape.h"

#include <cstdint>

class CStandPairPart final : public CSubshape {
public:
    CStandPairPart(int32_t colourIndexA, int32_t colourIndexB, float width);

    void Draw(CGraphics* graphics) const override;

private:
    float m_width { 0 };
    int32_t m_colourIndexA { 0 };
    int32_t m_colourIndexB { 0 };
};
