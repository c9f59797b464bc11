#pragma once
// The water jump (type id 360): a shallow pool as long as the course's long jump, edged and
// with a stand at each corner, its water translucent blue.

#include "Color.h"
#include "obstacles/JumpType.h"

class CWaterJumpType final : public CJumpType {
public:
    explicit CWaterJumpType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::None; }
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The pool and three rows of waves.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The stands, the edging and the water inside it.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    // One unit per foot of the course's long-jump length, at least one.
    int GetPortalDepthUnits(const CJump& jump) const override;
    float GetWidth(const CJump& /*jump*/) const override { return 240; }

    // Blue at a quarter: the water; for a compared shape the edging's colour instead.
    static constexpr CColor kWaterColour = 0x40FF0000;
    static CColor WaterColour(const CJump& jump);
};
