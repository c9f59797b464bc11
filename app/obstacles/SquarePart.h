#pragma once
// A filled square with an outline, centred on the origin, in the colours of the shape whose
// face draws it.

#include "Subshape.h"

class CShape;

class CSquarePart final : public CSubshape {
public:
    // The shape is not owned and must outlive the part.
    CSquarePart(const CShape& shape, float side);

    void Draw(CGraphics* graphics) const override;

private:
    const CShape& m_shape;
    float m_side { 0 };
};
