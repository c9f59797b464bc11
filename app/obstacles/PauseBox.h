#pragma once
// The pause box (type 220): a square of 480 marked on the ground, in which the dog stops. A
// path may pass through any of its four sides either way. It has no data of its own; the
// previous format also stores the tango mat as one.

#include "Subshape.h"
#include "obstacles/FourSideGates.h"
#include "obstacles/SimpleObstacle.h"

#include <cstdint>

class CPauseBox final : public CSimpleObstacle {
public:
    // One side of the 3D frame, along +x at y = -240: pipes lying on the ground with three
    // bands between them and the corner fitting at its start.
    class CQuarter final : public CSubshape {
    public:
        CQuarter(int32_t bandColourIndex, int32_t frameColourIndex);
        void Draw(CGraphics* graphics) const override;

    private:
        int32_t m_bandColourIndex { 0 };
        int32_t m_frameColourIndex { 0 };
    };

    static constexpr float kHalfSide = 240;

    // The four sides are four gates.
    bool PortalsDiffer(const CPortal* /*a*/, const CPortal* /*b*/) const override { return true; }
    bool HasReversePortal() const override { return false; }
    // The corner of the handle's index modulo 4.
    CPoint GetHandle(int handle) const override;
    // The square with its letter.
    void Describe2D(CGraphics* graphics) const override;
    // The frame, each side in its own band colour.
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CFourSideGates m_gates { this, kHalfSide, kHalfSide };
};
