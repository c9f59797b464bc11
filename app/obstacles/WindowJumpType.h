#pragma once
// The window jump (type id 380): a panel with a square opening hung in a pipe frame, the
// opening's sill at the jump height.

#include "obstacles/JumpType.h"

class CWindowJumpType final : public CJumpType {
public:
    explicit CWindowJumpType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::None; }
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    // At the frame's sides.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // A front view: the frame, its cords and the opening.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The frame, at least 620 high, its two rods, the panel and the window's frame.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    float GetWidth(const CJump& /*jump*/) const override { return 240; }

    // The top of the frame at a jump height: it does not shrink below 620.
    static float FrameHeight(float jumpHeight);
};
