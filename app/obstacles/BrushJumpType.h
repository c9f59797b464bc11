#pragma once
// The brush jump (type id 40): a panel of brush under a bar between two uprights, with
// optional wings.

#include "obstacles/BarJumpType.h"

class CBrushJumpType final : public CBarJumpType {
public:
    explicit CBrushJumpType(const CShapeKindRow& row) : CBarJumpType(row) {}

    // The old line carries nothing: posts 540 apart with wings of 300.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings and the brush between the posts, bulging at its ends.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The uprights or wings, the brush panel up to 30 below the jump height, and the bar on it.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
};
