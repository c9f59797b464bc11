/*
 * Sets the translation outright, then draws the part; the old translation is not put back.
 */
#include "obstacles/PlacedPart.h"

#include "Graphics.h"

void DrawAt(CGraphics* graphics, const CSubshape& part, const CVector3& at)
{
    graphics->GetTransform().SetTranslation(at);
    graphics->Subshape(&part, kAsDrawn, 0);
}
