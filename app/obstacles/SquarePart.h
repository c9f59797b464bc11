#pragma once
// A square on the map, centred on the origin: filled in the background colour of the shape
// it is made from and outlined in its line colour, hatched for a shape of the comparison
// course. It keeps the shape's colours, not the shape.

#include "Subshape.h"

#include <cstdint>

class CShape;

class CSquarePart final : public CSubshape {
public:
    CSquarePart(const CShape& shape, float side);

    void Draw(CGraphics* graphics) const override;

private:
    float m_halfSide { 0 };
    int32_t m_fillColourIndex { 0 };
    int32_t m_outlineColourIndex { 0 };
    bool m_hatched { false };
};
