/*
 * Fits one run by laying the parameters of its portals end to end in the minimiser's vector, over
 * which Func sums the cost. A walk of m_point and m_offset ties each point to its slice of that
 * vector, and Next moves the two together. Func and the caller's later reading use the same walk,
 * so Func starts with a Rewind and the constructor ends with one. The caller then alternates
 * GetIdealPath and Next while More holds.
 */
#include "paths/DogPathFitter.h"

#include "Bezier.h"
#include "Check.h"
#include "GeometryMath.h"

namespace {

// The minimiser's largest step and its tolerances, in units and in cost.
constexpr float kInitialStep = 120;
constexpr float kTolerance = 0.1f;
// The gradient's differences are taken this far each way.
constexpr float kGradientStep = 60;
constexpr int kMostParameters = 2;

int ParameterCount(const CDogPathPoint& point)
{
    return point.portal ? point.portal->GetParamCount() : 0;
}

}

CDogPathFitter::CDogPathFitter(Iterator first, Iterator end, float step)
    : m_first(first), m_point(first), m_end(end), m_step(step)
{
    int n = 0;
    for (Iterator point = first; point != end; ++point)
        n += ParameterCount(*point);
    if (n >= 1) {
        SetDimension(n);
        m_cost = FindMinimum(kInitialStep, kTolerance, kTolerance);
    }
    // An evaluation of Func leaves the walk at the run's end, while the caller starts reading at
    // the first point.
    Rewind();
}

void CDogPathFitter::Rewind()
{
    m_point = m_first;
    m_offset = 0;
}

void CDogPathFitter::Next()
{
    if (!ZCHECK(More()))
        return;
    // A point without portal has no parameters, and the walk goes on past it.
    if (ZCHECK(m_point->portal))
        m_offset += m_point->portal->GetParamCount();
    ++m_point;
}

void CDogPathFitter::Place(const CPortal& portal, int offset, CPortalParams& record) const
{
    const int count = portal.GetParamCount();
    // Both slots are written each time, since Func reuses its records from portal to portal: one
    // with a single parameter gets 0 in slot 1, not a value left from before.
    for (int i = 0; i < kMostParameters; ++i)
        record.SetParam(i, i < count ? GetCurrent(offset + i) : 0);
    record.SetStep(m_step);
    portal.Place(record);
}

void CDogPathFitter::GetIdealPath(CPortalParams& record) const
{
    if (!ZCHECK(More()) || !ZCHECK(m_point->portal))
        return;
    Place(*m_point->portal, m_offset, record);
}

// The controls are shortened on copies, so the same crossing can be measured against its other
// neighbour with its full controls.
float CDogPathFitter::JoinLength(CPortalParams a, CPortalParams b)
{
    CPortalParams::LimitControls(a, b);
    const CBezier join { a.GetExit(), a.GetDeparture(), b.GetApproach(), b.GetEntry() };
    return Length2D(a.GetExit() - a.GetCentre()) + join.GetLength() + Length2D(b.GetCentre() - b.GetEntry());
}

float CDogPathFitter::SegmentCost(const CPortalParams* previous, const CPortalParams& current,
                                  const CPortalParams* next)
{
    float cost = current.GetPenalty();
    if (previous)
        cost += JoinLength(*previous, current);
    if (next)
        cost += JoinLength(current, *next);
    return cost;
}

float CDogPathFitter::Func(bool wantGradient)
{
    Rewind();
    if (!ZCHECK(More()))
        return 0;
    CPortalParams previous(0);
    CPortalParams current(0);
    CPortalParams next(0);
    GetIdealPath(next);
    float total = 0;
    // The join into this portal is the one out of the portal before: measured once, added in
    // the order SegmentCost adds it.
    float joinIn = 0;
    for (bool first = true; More(); first = false) {
        previous = current;
        current = next;
        const CPortal* portal = m_point->portal;
        // Kept before Next moves on, so that offset up to m_offset is this portal's slice: at
        // offset 3 with two parameters the gradient loop covers 3 and 4.
        const int offset = m_offset;
        Next();
        const bool hasNext = More();
        if (hasNext)
            GetIdealPath(next);
        const CPortalParams* before = first ? nullptr : &previous;
        const CPortalParams* after = hasNext ? &next : nullptr;
        float cost = current.GetPenalty();
        if (before)
            cost += joinIn;
        if (after) {
            joinIn = JoinLength(current, next);
            cost += joinIn;
        }
        total += cost;
        if (!wantGradient || !portal)
            continue;
        // Only the terms that hold this portal change with its parameters.
        for (int i = offset; i < m_offset; ++i) {
            float& x = Current()[static_cast<size_t>(i)];
            const float saved = x;
            CPortalParams scratch = current;
            x = saved + kGradientStep;
            Place(*portal, offset, scratch);
            const float above = SegmentCost(before, scratch, after);
            x = saved - kGradientStep;
            Place(*portal, offset, scratch);
            const float below = SegmentCost(before, scratch, after);
            // Restored before the next parameter is tried, so that each is varied with the others
            // at their current values.
            x = saved;
            // The difference stays undivided: costs of 510 above and 498 below store 12, not a
            // slope of 0.1.
            SetGrad(i, above - below);
        }
    }
    return total;
}
