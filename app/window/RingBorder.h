#pragma once
// The border of the drawing area: the outer edge of the ring grown by its margins, stroked
// 20 wide in black, or light grey with the light grid, at the opacity. A side whose margin is
// 0 lies on the ring's own edge, which the ring's outline draws: that part is left out.

#include "Geometry.h"
#include "Subshape.h"

#include <cstdint>

class CRingBorder final : public CSubshape {
public:
    // `area` is the ring (0, 0, width, height) grown by the margins; `alpha` 0 to 255.
    CRingBorder(CSize ringSize, const CRect& area, int32_t alpha);
    void Draw(CGraphics* graphics) const override;

private:
    CSize m_ring;
    CRect m_area;
    int32_t m_alpha { 255 };
    bool m_light { false };
};
