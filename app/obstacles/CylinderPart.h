#pragma once
// A pipe or pole segment up the current z axis from 0: a cylinder of a palette colour and,
// when a connector is to sit on its far end, a short collar below it. The part leaves the
// connector to its caller, who places it at the part's length.

#include "Subshape.h"

#include <cstdint>

class CTubeJointPart;

class CCylinderPart final : public CSubshape {
public:
    // With a cap the body stops short of the length by the cap's height and a collar of 0.2
    // of the diameter; the cap is only measured, never kept.
    CCylinderPart(int32_t colourIndex, const CTubeJointPart* cap, float length, float diameter);

    // The body without end disks and the collar's ring, in the palette colour of the index.
    void Draw(CGraphics* graphics) const override;

    float GetBodyLength() const { return m_bodyLength; }
    float GetCollarHeight() const { return m_collarHeight; }

private:
    float m_diameter { 0 };
    int32_t m_colourIndex { 0 };
    float m_collarHeight { 0 };
    float m_bodyLength { 0 };
};
