#pragma once
// The ring's outline: its rectangle stroked 20 wide, black or light grey at the opacity.

#include "Geometry.h"
#include "Subshape.h"

#include <cstdint>

class CGridOutline final : public CSubshape {
public:
    // `alpha`, 0 to 255: 255 on the map, 64 in 3D.
    CGridOutline(CSize ringSize, int32_t alpha);
    void Draw(CGraphics* graphics) const override;

private:
    CSize m_size;
    int32_t m_alpha { 255 };
    bool m_light { false };
};
