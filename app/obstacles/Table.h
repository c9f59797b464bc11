#pragma once
// The pause table (type 300): a square of 360 with a gate on each side, as wide as the side,
// standing at the course's jump height in 3D.

#include "obstacles/FourSideGates.h"
#include "obstacles/SimpleObstacle.h"

class CTable final : public CSimpleObstacle {
public:
    static constexpr float kHalfSide = 180;

    // The four sides are four gates.
    bool PortalsDiffer(const CPortal* /*a*/, const CPortal* /*b*/) const override { return true; }
    bool HasReversePortal() const override { return false; }
    // The course's jump height (16 bits): the table's height.
    void AddDrawKey(CArchiveWriter& key) const override;
    void Describe2D(CGraphics* graphics) const override;
    // Top and skirt at the jump height; legs only when it is above 40.
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CFourSideGates m_gates { this, kHalfSide, kHalfSide };
};
