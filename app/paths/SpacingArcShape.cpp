#include "paths/SpacingArcShape.h"

#include "Check.h"
#include "Graphics.h"
#include "colours/AutoColourList.h"
#include "paths/PartKey.h"

#include <cmath>

namespace {

constexpr float kSpacing = 2520;
constexpr float kWideSpacing = 2760;
constexpr float kInnerSpacing = 1800;
constexpr float kOuterSpacing = 2511.6f;
constexpr float kLineWidth = 30;
// cos 45 degrees, and the control-point factor of a quarter circle's Bezier.
constexpr float kCos45 = 0.70710677f;
constexpr float kControl = (1 - kCos45) * 4 / 3;
constexpr float kOuterControl = (1 - kCos45) * 4.3f / 3;
// How far the outer arc's ends rise from the axis, as a share of r cos 45.
constexpr float kOuterRise = 0.56f;

// The arc of radius r from +45 to -45 degrees, from the current point.
void ArcTo(CGraphics* graphics, float r, float control)
{
    graphics->CurveTo({ r * (kCos45 + control), r * (kCos45 - control) },
                      { r * (kCos45 + control), -r * (kCos45 - control) }, { r * kCos45, -r * kCos45 });
}

}

CSpacingArcShape::CSpacingArcShape()
{
    MakeKey();
}

void CSpacingArcShape::SetAutoColour()
{
    m_colourIndex = GetAutoColourList().Next(m_colourIndex);
    MakeKey();
}

void CSpacingArcShape::SetOuterArc(bool outer)
{
    m_outerArc = outer;
    MakeKey();
}

void CSpacingArcShape::MakeKey()
{
    CArchiveWriter& key = SetTypeKey();
    key.SerializeInt16(m_colourIndex);
    KeyBool(key, m_outerArc);
}

void CSpacingArcShape::Draw(CGraphics* graphics) const
{
    // The spacing arc with its lead-in from the point.
    graphics->SetLineWidth(kLineWidth);
    graphics->SetStrokeColor(GetAutoColourList().GetColor(ZCHECK(m_colourIndex >= 0) ? m_colourIndex : 0));
    graphics->BeginPath(true, false, 1);
    graphics->MoveTo({ 0, 0 });
    graphics->LineTo({ kSpacing * kCos45, kSpacing * kCos45 });
    ArcTo(graphics, kSpacing, kControl);
    graphics->EndPath();

    // The outer arc.
    if (m_outerArc) {
        const float r = kOuterSpacing;
        graphics->BeginPath(true, false, 1);
        graphics->MoveTo({ 0, 0 });
        graphics->LineTo({ r, kOuterRise * r * kCos45 });
        graphics->CurveTo({ r * (kCos45 + kOuterControl), r * (kCos45 - kOuterControl) },
                          { r * (kCos45 + kOuterControl), -r * (kCos45 - kOuterControl) },
                          { r, -kOuterRise * r * kCos45 });
        graphics->EndPath();
    }

    // The inner arc.
    graphics->BeginPolyline(1);
    graphics->MoveTo({ kInnerSpacing * kCos45, kInnerSpacing * kCos45 });
    ArcTo(graphics, kInnerSpacing, kControl);
    graphics->EndPath();
}

bool WithinSpacing(CPoint centre, CPoint direction, CPoint point, bool near)
{
    const CPoint d { point.x - centre.x, point.y - centre.y };
    if (std::hypot(d.x, d.y) > (near ? kSpacing : kWideSpacing))
        return false;
    const float dot = direction.x * d.x + direction.y * d.y;
    const float cross = direction.x * d.y - direction.y * d.x;
    return dot > std::abs(cross);
}
