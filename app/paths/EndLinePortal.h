#pragma once

#include "shapes/Portal.h"

// The gate of a start or finish line, whose half-width is the line's length less 400. With a
// half-width above 160 it has two free parameters: the offset across, free of cost within
// all but 160 of the half-width, and the lean of the crossing.
class CEndLinePortal final : public CPortal {
public:
    // Position, direction and half-width 0 until SetLine; attaches itself to the owner.
    CEndLinePortal(CShape* owner, bool isStart);

    uint32_t GetKindBits() const override { return m_isStart ? kStartLine : kFinishLine; }
    int GetParamCount() const override { return GetHalfWidth() > 160 ? 2 : 0; }
    void PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const override;

    bool IsStart() const { return m_isStart; }
    // From the line's vector in the owner's coordinates: half-width max(|v| - 400, 0) and
    // direction (v.y, -v.x); a vector shorter than 1 gives the direction (1, 0).
    void SetLine(CPoint vector);

private:
    bool m_isStart { false };
};
