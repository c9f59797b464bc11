#pragma once
// The barrel (type 25): a standing barrel of radius 120 passed on any of its four sides at a
// point 240 from its centre. The previous format has no barrel: it is written there as an
// empty oval obstacle number.

#include "obstacles/FourSideGates.h"
#include "obstacles/SimpleObstacle.h"

class CBarrel final : public CSimpleObstacle {
public:
    // How far from the centre the path passes.
    static constexpr float kPassingDistance = 240;

    // Nothing in version 4; written to version 3 as an obstacle number's record: the oval
    // style, not hidden, no text.
    void SerializeExtra(CArchive& archive) override;
    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;
    // The four gates at the passing distance.
    void RebuildDerived() override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CFourSideGates m_gates { this, kPassingDistance, 0 };
};
