#pragma once
// The wishing-well jump (type id 390): a round brick wall under a small tiled roof on two
// posts, with a bar across at the jump height. Its depth and roof height follow the jump
// height; its width does not.

#include "obstacles/JumpType.h"

class CWishingWellType final : public CJumpType {
public:
    explicit CWishingWellType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::None; }
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The well from above under its roof and ridge.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The wall two thirds of the jump height high, the roof from twice to two and a half
    // times it, its posts and the bar in cups between them.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    int GetPortalDepthUnits(const CJump& /*jump*/) const override { return 2; }
    float GetWidth(const CJump& /*jump*/) const override { return 305; }

private:
    void DrawWall(CGraphics* graphics, float height) const;
    void DrawRoof(CGraphics* graphics, float height) const;
};
