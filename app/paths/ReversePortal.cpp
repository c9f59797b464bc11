/*
 * Builds a portal facing against another on the same owner, or a blank one, and places a crossing
 * on it from a single offset parameter.
 */
#include "paths/ReversePortal.h"

#include "shapes/Shape.h"

CReversePortal::CReversePortal(const CPortal& other) : CPortal(other.GetOwner())
{
    SetPosition(other.GetPosition());
    SetDirection(other.GetDirection() * -1);
    SetHalfWidth(other.GetHalfWidth());
    GetOwner()->AttachPortal(this, true);
}

CReversePortal::CReversePortal(CShape* owner) : CPortal(owner)
{
    SetDirection({});
    owner->AttachPortal(this, true);
}

void CReversePortal::PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const
{
    const float w = GetHalfWidth();
    // A portal of no width has no parameter to read, so the crossing stays untouched.
    if (w <= 0)
        return;
    const float offset = params.GetParam(0);
    crossing.offset = offset;
    crossing.tangent = { -offset, w };
    crossing.penalty = OffsetPenalty(offset, w, w * 2 * w / (2 * w + reach), 0);
}
