#include "paths/EndCircle.h"

#include "Graphics.h"

void CEndCircle::Draw(CGraphics* graphics) const
{
    ApplyStyle(graphics);
    // Two Bezier halves, each through control points 4r/3 out.
    const float r = kRadius;
    const float k = 4 * r / 3;
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo({ 0, r });
    graphics->CurveTo({ k, r }, { k, -r }, { 0, -r });
    graphics->CurveTo({ -k, -r }, { -k, r }, { 0, r });
    graphics->EndPath();
    graphics->DrawText(GetText(), {});
}
