#include "paths/JumpPortal.h"

#include "GeometryMath.h"
#include "shapes/Shape.h"

#include <algorithm>

namespace {

// A crossing runs straight for this many steps before and after the centre.
constexpr float kStraightSteps = 1.6f;

}

CJumpPortal::CJumpPortal(CShape* owner, CPoint position, CPoint direction) : CPortal(owner)
{
    SetPosition(position);
    SetDirection(direction);
    owner->AttachPortal(this, true);
}

float CJumpPortal::DistanceFromOpening(CPoint point) const
{
    const CPoint q = ToPortalCoordinates(point);
    const float w = GetHalfWidth();
    if (q.x >= -w && q.x < w && q.y > -m_depth && q.y <= m_depth)
        return 0;
    const CPoint nearest { std::clamp(q.x, -w, w), std::clamp(q.y, -m_depth, m_depth) };
    return Length2D(q - nearest);
}

void CJumpPortal::PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const
{
    crossing.depth = kStraightSteps * params.GetStep();
    const float w = GetHalfWidth();
    if (w <= 0)
        return;
    const float run = crossing.depth + reach;
    const float offset = params.GetParam(0);
    const float drift = params.GetParam(1);
    crossing.offset = offset;
    crossing.tangent = { drift, run };
    crossing.penalty = OffsetPenalty(offset, w, 0.25f * w, 0)
        + OffsetPenalty(drift * m_depth / run, w, m_depth * w / (2 * run), 0);
}
