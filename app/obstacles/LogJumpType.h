#pragma once
// The log jump (type id 170): a pile of logs as high as the jump, between T-footed stands or
// wings.

#include "obstacles/BarJumpType.h"

class CLogJumpType final : public CBarJumpType {
public:
    explicit CLogJumpType(const CShapeKindRow& row) : CBarJumpType(row) {}

    // The old line carries nothing: posts 480 apart without wings.
    void ReadLegacyText(CJump& jump, const std::string& fileName, std::istream& line) const override;
    // The wings, the pile from above and the approach zones while they are shown.
    void Describe2D(CGraphics* graphics, const CJump& jump) const override;
    // The wings or two stands, and rows of logs in close packing up to the jump height.
    void Describe3D(CGraphics* graphics, const CJump& jump) const override;
    float GetDefaultPostWidth(const CSpecList& /*list*/) const override { return 480; }
    float GetHandleMargin() const override { return 5; }

    // The rows of the pile above the bottom one at a jump height.
    static int UpperRows(float jumpHeight);
};
