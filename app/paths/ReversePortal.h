#pragma once

#include "shapes/Portal.h"

// The other direction of a gate: the same owner, position and half-width as the portal it is
// made from, the direction negated. Crossed like a line portal, leaning the other way.
class CReversePortal final : public CPortal {
public:
    // Attaches itself to the owner of the other portal, which it does not own.
    explicit CReversePortal(const CPortal& other);
    // All fields zero, for an owner that places it itself; attaches itself to the owner.
    explicit CReversePortal(CShape* owner);

    uint32_t GetKindBits() const override { return kReverse; }
    int GetParamCount() const override { return GetHalfWidth() > 0 ? 1 : 0; }
    void PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const override;
};
