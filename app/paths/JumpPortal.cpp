/*
 * Measures how far a point lies from a jump's box-shaped gate and lays a straight crossing through
 * it. The work is done in portal coordinates, x across and y along, and GetReachBounds turns the
 * box's corners back into world coordinates.
 */
#include "paths/JumpPortal.h"

#include "GeometryMath.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <limits>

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
    // With half-width 50 and depth 60, the point (53, 64) is nearest to (50, 60) and lies 5 away.
    const CPoint nearest { std::clamp(q.x, -w, w), std::clamp(q.y, -m_depth, m_depth) };
    return Length2D(q - nearest);
}

CRect CJumpPortal::GetReachBounds() const
{
    const CWorldAxes axes = GetWorldAxes();
    if (axes.along.x == 0 && axes.along.y == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return { -kFar, -kFar, kFar, kFar };
    }
    const float w = GetHalfWidth();
    const CPoint a = axes.FromPortal({ -w, -m_depth });
    CRect bounds(a.x, a.y, a.x, a.y);
    for (const CPoint corner : { CPoint { w, -m_depth }, CPoint { -w, m_depth }, CPoint { w, m_depth } })
        bounds.Include(axes.FromPortal(corner));
    return bounds;
}

void CJumpPortal::PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const
{
    crossing.depth = kStraightSteps * params.GetStep();
    const float w = GetHalfWidth();
    // Without a width there are no parameters to read, so just the depth is set.
    if (w <= 0)
        return;
    const float run = crossing.depth + reach;
    const float offset = params.GetParam(0);
    const float drift = params.GetParam(1);
    crossing.offset = offset;
    crossing.tangent = { drift, run };
    // The second term judges the sideways shift at the box's end: a drift of 20 over a run of 100
    // shifts by 12 at depth 60.
    crossing.penalty = OffsetPenalty(offset, w, 0.25f * w, 0)
        + OffsetPenalty(drift * m_depth / run, w, m_depth * w / (2 * run), 0);
}
