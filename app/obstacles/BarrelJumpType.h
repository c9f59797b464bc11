#pragma once
// The barrel jump (type id 30): a bar between two standing barrels, with a second bar at
// half the height.

#include "obstacles/JumpType.h"

class CBarrelJumpType final : public CJumpType {
public:
    explicit CBarrelJumpType(const CShapeKindRow& row) : CJumpType(row) {}

    CJumpData::Kind GetJumpDataKind() const override { return CJumpData::Kind::None; }
    void ReadLegacyText(CJump& /*jump*/, const std::string& /*fileName*/, std::istream& /*line*/) const override {}
    // Beyond the barrels.
    CPoint GetHandle(int index, const CJump& jump) const override;
    // The bar and the two barrels seen from above.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The barrels, the marks beside them and the two bars.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    float GetWidth(const CJump& /*jump*/) const override { return 540; }

private:
    class CBarrelPart;
};
