/*
 * Derives an opening and a direction from the vector between a line's middle and one of its ends,
 * and sets the cost of crossing off centre or at a slant.
 */
#include "paths/EndLinePortal.h"

#include "GeometryMath.h"
#include "shapes/Shape.h"

#include <algorithm>

namespace {

// The part of the opening near either end that costs the path.
constexpr float kEdgeWidth = 160;
// The line's length beyond its opening.
constexpr float kLineEnds = 400;

}

CEndLinePortal::CEndLinePortal(CShape* owner, bool isStart) : CPortal(owner), m_isStart(isStart)
{
    SetDirection({});
    owner->AttachPortal(this, true);
}

void CEndLinePortal::SetLine(CPoint vector)
{
    const float length = Length2D(vector);
    SetHalfWidth(std::max(length - kLineEnds, 0.0f));
    // The vector turned a quarter, at its full length: (1000, 0) gives (0, -1000), with a half
    // width of 600.
    SetDirection(length >= 1 ? CPoint { vector.y, -vector.x } : CPoint { 1, 0 });
}

void CEndLinePortal::PlaceCrossing(const CPortalParams& params, CPortalCrossing& crossing, float reach) const
{
    const float w = GetHalfWidth();
    // The costly edges leave no free middle here, so the crossing stays as the caller passed it.
    if (w <= kEdgeWidth)
        return;
    const float offset = params.GetParam(0);
    const float lean = params.GetParam(1);
    crossing.offset = offset;
    crossing.tangent = { lean, reach };
    crossing.penalty = OffsetPenalty(offset, kEdgeWidth, kEdgeWidth / 2, w - kEdgeWidth)
        + OffsetPenalty(lean, reach, 0.5f * reach, 0);
}
