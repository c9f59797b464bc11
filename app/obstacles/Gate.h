#pragma once
// The gate (type 113): a latticed panel 480 wide passed round either end. The previous format
// has no gate: it is written there as an unusable area of the panel's rectangle.

#include "obstacles/PortalPair.h"
#include "obstacles/SimpleObstacle.h"

class CGate final : public CSimpleObstacle {
public:
    // The two ends are two gates.
    bool PortalsDiffer(const CPortal* /*a*/, const CPortal* /*b*/) const override { return true; }
    bool HasReversePortal() const override { return false; }
    // Nothing in version 4; written to version 3 as an unusable area's record: the four
    // corners of the panel, then an 8-bit 0.
    void SerializeExtra(CArchive& archive) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CPortalPair m_left { this, { -240, -80 }, { -10000, 0 }, 0 };
    CPortalPair m_right { this, { 240, -80 }, { 10000, 0 }, 0 };
};
