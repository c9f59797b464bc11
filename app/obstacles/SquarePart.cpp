#include "obstacles/SquarePart.h"

#include "Graphics.h"
#include "shapes/Shape.h"

CSquarePart::CSquarePart(const CShape& shape, float side) : m_shape(shape), m_side(side)
{
    CArchiveWriter& key = SetTypeKey();
    float keySide = m_side;
    key.SerializeFloat16(keySide);
    for (int32_t index : { shape.GetForegroundColourIndex(), shape.GetFillColourIndex() })
        key.SerializeInt8(index);
}

void CSquarePart::Draw(CGraphics* graphics) const
{
    m_shape.PrepareDrawingStyle(graphics);
    const float half = m_side / 2;
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-half, -half, half, half));
    graphics->EndPath();
}
