#pragma once

#include "shapes/Portal.h"

// An opening crossed the way its direction points: one free parameter, the offset across,
// when it has a half-width; the path then leans by the offset against the half-width.
class CLinePortal final : public CPortal {
public:
    // Attaches itself to the owner.
    CLinePortal(CShape* owner, CPoint position, CPoint direction, float halfWidth);

    uint32_t GetKindBits() const override { return kLine; }
    int GetParamCount() const override { return GetHalfWidth() > 0 ? 1 : 0; }
    void PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const override;
};
