#pragma once

#include "shapes/Portal.h"

// The gate of a jump: an opening with a depth, half the jump's extent along the direction.
// With a half-width it has two free parameters, the offset across and the drift over the
// depth; every crossing runs straight for 1.6 steps on either side of the centre.
class CJumpPortal final : public CPortal {
public:
    static constexpr float kDefaultDepth = 60;

    // Half-width 0 and the default depth; attaches itself to the owner.
    CJumpPortal(CShape* owner, CPoint position, CPoint direction);

    uint32_t GetKindBits() const override { return kJump; }
    // 0 anywhere inside the box -half-width <= across < half-width, -depth < along <= depth;
    // else the distance to the box.
    float DistanceFromOpening(CPoint point) const override;
    // The box's corners; infinite when the placement leaves no direction, which puts every
    // point at the centre.
    CRect GetReachBounds() const override;
    int GetParamCount() const override { return GetHalfWidth() > 0 ? 2 : 0; }
    void PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const override;

    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

private:
    float m_depth { kDefaultDepth };
};
