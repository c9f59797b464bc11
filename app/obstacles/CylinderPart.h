#pragma once
// A pipe up the current z axis from 0 to its length, optionally capped at its far end by
// another drawable.

#include "Subshape.h"

#include <cstdint>

class CCylinderPart final : public CSubshape {
public:
    // The cap is not owned and must outlive the part; null for none.
    CCylinderPart(uint32_t colour, const CSubshape* cap, float length, float diameter);

    // In the palette colour of the colour index, at the current transform.
    void Draw(CGraphics* graphics) const override;

private:
    uint32_t m_colour { 0 };
    const CSubshape* m_cap { nullptr };
    float m_length { 0 };
    float m_diameter { 0 };
};
