#pragma once
// The one-bar kinds: the single bar jump (type id 260), whose model has a lower second bar,
// and the one-bar jump (200), which has its top bar only and shows a "1" on the map.

#include "obstacles/BarJumpBaseType.h"

class CSingleBarJumpType final : public CBarJumpBaseType {
public:
    explicit CSingleBarJumpType(const CShapeKindRow& row) : CBarJumpBaseType(row) {}

    // The uprights or wings and the top bar at the jump height; below it the single bar
    // jump's second bar at half the height (on the ground when that is too low), or leaning
    // from the ground when the organisation asks for a diagonal one and the jump is above 40.
    void DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const override;
    // The handles stand at the wings' ends.
    float GetHandleMargin() const override { return 0; }
};
