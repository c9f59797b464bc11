#pragma once
// The tango mat (type 410): a mat of 720 by 360 with a post at each corner, passed round
// either end. The previous format stores it as a pause box.

#include "obstacles/PortalPair.h"
#include "obstacles/SimpleObstacle.h"

class CTangoMat final : public CSimpleObstacle {
public:
    bool HasReversePortal() const override { return false; }
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CPortalPair m_left { this, { -360, 0 }, { -10000, 0 }, 0 };
    CPortalPair m_right { this, { 360, 0 }, { 10000, 0 }, 0 };
};
