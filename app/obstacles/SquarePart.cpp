/*
 * Copies two colour indexes, half the side and a hatch flag out of a shape once, then draws the
 * square from those copies, looking the colours up in the palette at each draw.
 */
#include "obstacles/SquarePart.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "paths/PartKey.h"
#include "shapes/Shape.h"

CSquarePart::CSquarePart(const CShape& shape, float side)
    : m_halfSide(side / 2), m_fillColourIndex(shape.GetBackgroundColourIndex()),
      m_outlineColourIndex(shape.GetForegroundColourIndex()),
      m_hatched(shape.GetDisplayState() == DisplayState::Comparison)
{
    // Each of the four values that Draw reads from this object goes into the key; a new one that
    // changes the picture belongs here too.
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_halfSide);
    KeyInt8(key, m_fillColourIndex);
    KeyInt8(key, m_outlineColourIndex);
    KeyInt8(key, m_hatched ? 1 : 0);
}

void CSquarePart::Draw(CGraphics* graphics) const
{
    const CApplicationPalette& palette = GetPalette();
    graphics->SetDashMode(0);
    graphics->SetStrokeColor(palette.GetColor(m_outlineColourIndex));
    graphics->SetLineWidth(30);
    graphics->SetHatchScale(10);
    graphics->SetBrushType(m_hatched ? kHatchBrush : kSolidBrush);
    graphics->SetFillColor(palette.GetColor(m_fillColourIndex));
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-m_halfSide, -m_halfSide, m_halfSide, m_halfSide));
    graphics->EndPath();
}
