#pragma once
// A bar of pipe painted in bands, along x and centred on the origin, its top at z = 0: four
// long bands of colour A with three bands of colour B, 40 long, between them; the pipe is
// hollow, its dark inside showing through a rim at each end.

#include "Subshape.h"

#include <cstdint>

class CBandedPart final : public CSubshape {
public:
    CBandedPart(int32_t colourIndexA, int32_t colourIndexB, float length, float diameter);

    void Draw(CGraphics* graphics) const override;

    float GetLength() const { return m_length; }

private:
    float m_length { 0 };
    int32_t m_colourIndexA { 0 };
    int32_t m_colourIndexB { 0 };
    float m_diameter { 0 };
};
