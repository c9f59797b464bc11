/*
 * Turns a portal's local position and direction into course geometry, and a kind's crossing rule
 * into five path points. Course positions are worked out from the owner's placement at each call,
 * so a moved owner is followed at once, but an owner is required. Place fills one crossing at a
 * time; LimitControls then adjusts two neighbouring crossings and must follow both placements,
 * since placing again overwrites its result.
 */
#include "shapes/Portal.h"

#include "Check.h"
#include "GeometryMath.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <cmath>

namespace {

float Dot(CPoint a, CPoint b)
{
    return a.x * b.x + a.y * b.y;
}

// A quarter turn from x towards y.
CPoint QuarterTurn(CPoint v)
{
    return { -v.y, v.x };
}

CPoint UnitOrZero(CPoint v)
{
    const float length = Length2D(v);
    // A zero vector stays zero instead of causing a division by zero. A portal with no direction
    // therefore maps any point to (0, 0).
    return length > 0 ? v * (1 / length) : CPoint {};
}

// Steeper than this the path slides along its own direction onto the opening.
constexpr float kSlideRatio = 5;

// The controls of a crossing reach no further than this share of the chord to the next.
constexpr float kControlShare = 0.4f;

}

// Kinds attach themselves, so the portal may not be in the set; the test avoids detaching one that
// was never added. A non-null owner must still be alive here.
CPortal::~CPortal()
{
    if (m_owner && m_owner->HasPortal(this))
        m_owner->AttachPortal(this, false);
}

float CPortal::DistanceFromOpening(CPoint point) const
{
    return Length2D(point - ClampToOpening(point));
}

CPoint CPortal::GetWorldPosition() const
{
    return m_owner->GetPlacement().Apply2D(m_position);
}

CPoint CPortal::GetWorldUnitDirection() const
{
    return UnitOrZero(m_owner->GetPlacement().ApplyToVector2D(m_direction));
}

float CPortal::ComponentAlong(CPoint vector) const
{
    return Dot(vector, GetWorldUnitDirection());
}

CLocalFrame CPortal::GetFrame() const
{
    const CPoint d = GetWorldUnitDirection();
    return CLocalFrame(GetWorldPosition(), { -d.x, -d.y });
}

CPoint CPortal::ToPortalCoordinates(CPoint point) const
{
    return GetWorldAxes().ToPortal(point);
}

CPoint CPortal::FromPortalCoordinates(CPoint acrossAlong) const
{
    return GetWorldAxes().FromPortal(acrossAlong);
}

CPortal::CWorldAxes CPortal::GetWorldAxes() const
{
    return { GetWorldPosition(), GetWorldUnitDirection() };
}

CPoint CPortal::CWorldAxes::ToPortal(CPoint point) const
{
    const CPoint v = point - origin;
    return { Dot(v, QuarterTurn(along)), Dot(v, along) };
}

// Undoes ToPortal because the two axes are perpendicular and of unit length.
CPoint CPortal::CWorldAxes::FromPortal(CPoint acrossAlong) const
{
    return origin + QuarterTurn(along) * acrossAlong.x + along * acrossAlong.y;
}

CRect CPortal::GetOpeningBounds() const
{
    const CWorldAxes axes = GetWorldAxes();
    const CPoint a = axes.FromPortal({ -m_halfWidth, 0 });
    CRect bounds(a.x, a.y, a.x, a.y);
    bounds.Include(axes.FromPortal({ m_halfWidth, 0 }));
    return bounds;
}

CRect CPortal::GetReachBounds() const
{
    return GetOpeningBounds();
}

// The half-width must not be negative, as std::clamp needs its lower bound no greater than its
// upper.
CPoint CPortal::ClampToOpening(CPoint point) const
{
    const CWorldAxes axes = GetWorldAxes();
    const float across = axes.ToPortal(point).x;
    return axes.FromPortal({ std::clamp(across, -m_halfWidth, m_halfWidth), 0 });
}

CPoint CPortal::ClampAlong(CPoint point, CPoint vector) const
{
    CPoint q = ToPortalCoordinates(point);
    const CPoint d = GetWorldUnitDirection();
    const CPoint w { Dot(vector, QuarterTurn(d)), Dot(vector, d) };
    // A point at (10, 20) with a vector of (1, 10) slides to across 10 - 1 * 20 / 10 = 8. The
    // strict test also rules out w.y being 0, and keeps the slide below a fifth of the distance
    // along.
    if (std::abs(w.y) > kSlideRatio * std::abs(w.x))
        q.x -= w.x * q.y / w.y;
    return FromPortalCoordinates({ std::clamp(q.x, -m_halfWidth, m_halfWidth), 0 });
}

void CPortal::Place(CPortalParams& params) const
{
    ZCHECK(params.m_step > 0);
    const float reach = 2.8f * params.m_step;
    CPortalCrossing crossing;
    PlaceCrossing(params, crossing, reach);

    // The centre lies on the opening, however far the fit pushes the offset (its penalty still
    // grows): a path's link is found again there. The crossing runs straight through it for
    // its depth, and the controls reach on beyond.
    const CPoint centre = FromPortalCoordinates({ std::clamp(crossing.offset, -m_halfWidth, m_halfWidth), 0 });
    const CPoint d = GetWorldUnitDirection();
    const CPoint tangent = UnitOrZero(QuarterTurn(d) * crossing.tangent.x + d * crossing.tangent.y);
    // With step 100 and depth 50, reach is 280: entry and exit lie 50 from the centre and the
    // controls 330. With depth 0, entry, centre and exit coincide.
    const float reachBeyond = reach + crossing.depth;
    params.m_approach = centre - tangent * reachBeyond;
    params.m_entry = centre - tangent * crossing.depth;
    params.m_centre = centre;
    params.m_exit = centre + tangent * crossing.depth;
    params.m_departure = centre + tangent * reachBeyond;
    params.m_penalty = crossing.penalty;
}

// With w 20, s 5 and m 10, x = 40 gives d = 30 and (60 - 20) * 20 / 10 = 80. At d = 20 both
// formulas give 40 and both slopes are w / s = 4, so cost and slope have no jump there.
float CPortal::OffsetPenalty(float x, float w, float s, float m)
{
    ZCHECK(w > 0);
    ZCHECK(m >= 0);
    if (!ZCHECK(s > 0))
        s = 1;
    const float d = std::abs(x) - m;
    if (d <= 0)
        return 0;
    if (d <= w)
        return d * d / (2 * s);
    return (2 * d - w) * w / (2 * s);
}

float CPortalParams::GetParam(int index) const
{
    switch (index) {
    case 0:
        return m_p0;
    case 1:
        return m_p1;
    default:
        ZFAIL();
        return 0;
    }
}

void CPortalParams::SetParam(int index, float value)
{
    switch (index) {
    case 0:
        m_p0 = value;
        break;
    case 1:
        m_p1 = value;
        break;
    default:
        ZFAIL();
        break;
    }
}

namespace {

// Scales the pair about the centre so that the control point reaches at most the share of
// the chord along it.
void LimitPair(CPoint centre, CPoint chord, float chordLength, CPoint& inner, CPoint& control)
{
    // Coinciding centres give no direction to measure along, and the division below would be by
    // zero.
    if (chordLength == 0) {
        inner = centre;
        control = centre;
        return;
    }
    const float limit = kControlShare * chordLength;
    const float reach = Dot(control - centre, chord) / chordLength;
    if (reach <= limit)
        return;
    // One factor for both points keeps them on their line through the centre, so the path's
    // direction there is unchanged. On a chord of 100 the limit is 40: a control reaching 80 gives
    // 0.5, and an inner point 10 away moves to 5.
    const float scale = limit / reach;
    inner = centre + (inner - centre) * scale;
    control = centre + (control - centre) * scale;
}

}

void CPortalParams::LimitControls(CPortalParams& a, CPortalParams& b)
{
    const CPoint chord = b.m_centre - a.m_centre;
    const float length = Length2D(chord);
    LimitPair(a.m_centre, chord, length, a.m_exit, a.m_departure);
    // The chord is reversed because b's entry side is measured back towards a.
    LimitPair(b.m_centre, chord * -1, length, b.m_entry, b.m_approach);
}
