#pragma once
// The panel jump (type id 210): a solid panel between two uprights, with optional wings, and
// rails on it every 40 down from the jump height.

#include "obstacles/BarJumpType.h"

class CPanelJumpType final : public CBarJumpType {
public:
    explicit CPanelJumpType(const CShapeKindRow& row) : CBarJumpType(row) {}

    // The old line carries nothing: posts 540 apart with wings of 300.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings, the panel in the foreground colour and the posts through it.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The uprights or wings, the panel up to 5 below the jump height and its rails.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
};
