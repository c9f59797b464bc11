#pragma once
// The flat pieces that the colour swatch panels (the palette and the colour pop-up) draw their
// bevelled cells with, in whole pixels of the panel.

#include "Color.h"
#include "Geometry.h"

class CGraphics;

void FillRect(CGraphics* graphics, const CRect& rect, CColor colour);
// One line of a bevel just inside the rectangle: the top and left in one colour, the bottom and
// right (with the corners they share with the other two) in the other.
void DrawBevelLine(CGraphics* graphics, const CRect& rect, CColor topLeft, CColor bottomRight);
CRect Inset(const CRect& rect, float by);
