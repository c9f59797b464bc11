/*
 * Lets a course cross a line of given half-width at a free offset, slanting more the farther it
 * passes from the centre.
 */
#include "paths/LinePortal.h"

#include "shapes/Shape.h"

CLinePortal::CLinePortal(CShape* owner, CPoint position, CPoint direction, float halfWidth) : CPortal(owner)
{
    SetPosition(position);
    SetDirection(direction);
    SetHalfWidth(halfWidth);
    owner->AttachPortal(this, true);
}

void CLinePortal::PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const
{
    const float w = GetHalfWidth();
    if (w <= 0)
        return;
    const float offset = params.GetParam(0);
    crossing.offset = offset;
    // Offset 0 crosses straight; at offset w the tangent is (w, w), 45 degrees outward.
    crossing.tangent = { offset, w };
    crossing.penalty = OffsetPenalty(offset, w, w * 2 * w / (2 * w + reach), 0);
}
