/*
 * Every piece is a solid rectangle filled as its own path; a bevel line is four such strips, one
 * unit thick.
 */
#include "colours/SwatchDrawing.h"

#include "Graphics.h"

void FillRect(CGraphics* graphics, const CRect& rect, CColor colour)
{
    graphics->SetFillColor(colour);
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(rect);
    graphics->EndPath();
}

void DrawBevelLine(CGraphics* graphics, const CRect& rect, CColor topLeft, CColor bottomRight)
{
    // With a rectangle from 0 to 10, the top and left strips end at 9, so no strip of the other
    // colour overlaps them.
    FillRect(graphics, { rect.x0, rect.y0, rect.x1 - 1, rect.y0 + 1 }, topLeft);
    FillRect(graphics, { rect.x0, rect.y0, rect.x0 + 1, rect.y1 - 1 }, topLeft);
    FillRect(graphics, { rect.x0, rect.y1 - 1, rect.x1, rect.y1 }, bottomRight);
    FillRect(graphics, { rect.x1 - 1, rect.y0, rect.x1, rect.y1 }, bottomRight);
}

// Nothing is clamped: 0 to 4 inset by 3 gives 3 to 1, an inverted rectangle.
CRect Inset(const CRect& rect, float by) { return { rect.x0 + by, rect.y0 + by, rect.x1 - by, rect.y1 - by }; }
