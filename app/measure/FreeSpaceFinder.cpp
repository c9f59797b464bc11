#include "measure/FreeSpaceFinder.h"

#include "Check.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}

void CFreeSpaceFinder::Init(const CRect& bounds, CSize size)
{
    m_events.clear();
    m_snapshots.clear();
    m_size = {};
    m_halfSize = {};
    if (!ZCHECK(!bounds.IsEmpty() && size.width > 0 && size.height > 0))
        return;
    m_size = size;
    m_halfSize = { std::ceil(size.width / 2), std::ceil(size.height / 2) };

    // The centres where the rectangle lies within the bounds: a band that opens at the top of
    // the bounds shrunk by the half size and closes at its bottom.
    const float halfWidth = m_halfSize.width;
    const float halfHeight = m_halfSize.height;
    if (bounds.y1 - bounds.y0 > 2 * halfHeight && bounds.x1 - bounds.x0 > 2 * halfWidth) {
        const float x0 = bounds.x0 + halfWidth;
        const float x1 = bounds.x1 - halfWidth;
        Insert({ bounds.y0 + halfHeight, x0, x1, EventKind::kRelease, false });
        Insert({ bounds.y1 - halfHeight, x0, x1, EventKind::kOccupy, false });
    }
}

void CFreeSpaceFinder::AddOccupied(const CRect& rect, bool temporary)
{
    // The centres where the rectangle of the size would overlap this one.
    const float x0 = std::floor(rect.x0 - m_halfSize.width);
    const float y0 = std::floor(rect.y0 - m_halfSize.height);
    const float x1 = std::ceil(rect.x1 + m_halfSize.width);
    const float y1 = std::ceil(rect.y1 + m_halfSize.height);
    if (!(x0 < x1 && y0 < y1))
        return;
    Insert({ y0, x0, x1, EventKind::kOccupy, temporary });
    Insert({ y1, x0, x1, EventKind::kRelease, temporary });
}

void CFreeSpaceFinder::RemoveTemporary()
{
    std::erase_if(m_events, [](const CEvent& event) { return event.m_temporary; });
    m_snapshots.clear();
}

int32_t CFreeSpaceFinder::GetDelta(const CEvent& event)
{
    return event.m_kind == EventKind::kOccupy ? 1 : -1;
}

void CFreeSpaceFinder::Insert(const CEvent& event)
{
    const auto place = std::ranges::upper_bound(m_events, event, [](const CEvent& a, const CEvent& b) {
        return a.m_y < b.m_y || (a.m_y == b.m_y && a.m_kind < b.m_kind);
    });
    const size_t index = static_cast<size_t>(place - m_events.begin());
    m_events.insert(place, event);
    for (CSweep& snapshot : m_snapshots) {
        if (index >= snapshot.m_applied)
            continue;
        // Counts add up in any order; the strips of a kept coverage start afresh at each query.
        CNearestPoint ignored({});
        snapshot.m_coverage.Add(event.m_x0, event.m_x1, GetDelta(event), event.m_y, ignored);
        ++snapshot.m_applied;
    }
}

void CFreeSpaceFinder::UpdateSnapshots()
{
    if (!m_snapshots.empty() && m_events.size() < 2 * m_eventsAtSnapshots)
        return;
    m_snapshots.clear();
    CSweep sweep;
    CNearestPoint ignored({});
    for (const CEvent& event : m_events) {
        if (sweep.m_applied % kSnapshotSpacing == 0)
            m_snapshots.push_back(sweep);
        sweep.m_coverage.Add(event.m_x0, event.m_x1, GetDelta(event), event.m_y, ignored);
        ++sweep.m_applied;
    }
    m_eventsAtSnapshots = m_events.size();
}

const CFreeSpaceFinder::CSweep& CFreeSpaceFinder::GetSnapshotNear(float y) const
{
    // The last snapshot before the first event above y.
    const auto above = std::ranges::upper_bound(m_events, y, {}, &CEvent::m_y);
    const size_t events = static_cast<size_t>(above - m_events.begin());
    const auto after = std::ranges::upper_bound(m_snapshots, events, {}, &CSweep::m_applied);
    return *std::prev(after);
}

float CFreeSpaceFinder::GetHeightBefore(const CSweep& sweep) const
{
    return sweep.m_applied > 0 ? m_events[sweep.m_applied - 1].m_y : -kInfinity;
}

float CFreeSpaceFinder::GetHeightAfter(const CSweep& sweep) const
{
    return sweep.m_applied < m_events.size() ? m_events[sweep.m_applied].m_y : kInfinity;
}

void CFreeSpaceFinder::TakeWantedOnTheWay(const CSweep& sweep, float toY, CNearestPoint& nearest)
{
    const CPoint wanted = nearest.GetTarget();
    if (std::min(sweep.m_y, toY) <= wanted.y && wanted.y <= std::max(sweep.m_y, toY)
        && sweep.m_coverage.IsFree(wanted.x))
        nearest.ConsiderPoint(wanted.x, wanted.y);
}

void CFreeSpaceFinder::StepForward(CSweep& sweep, CNearestPoint& nearest) const
{
    const CEvent& event = m_events[sweep.m_applied];
    TakeWantedOnTheWay(sweep, event.m_y, nearest);
    sweep.m_coverage.Add(event.m_x0, event.m_x1, GetDelta(event), event.m_y, nearest);
    sweep.m_y = event.m_y;
    ++sweep.m_applied;
}

void CFreeSpaceFinder::StepBack(CSweep& sweep, CNearestPoint& nearest) const
{
    const CEvent& event = m_events[sweep.m_applied - 1];
    TakeWantedOnTheWay(sweep, event.m_y, nearest);
    sweep.m_coverage.Add(event.m_x0, event.m_x1, -GetDelta(event), event.m_y, nearest);
    sweep.m_y = event.m_y;
    --sweep.m_applied;
}

CPoint CFreeSpaceFinder::FindNearest(CPoint wanted, bool mark)
{
    CNearestPoint nearest(wanted);
    if (!m_events.empty()) {
        // Both sweeps start from the last kept coverage before the wanted height, at the
        //    height nearest to it where that coverage holds.
        UpdateSnapshots();
        CSweep back = GetSnapshotNear(wanted.y);
        const float startY = std::clamp(wanted.y, GetHeightBefore(back), GetHeightAfter(back));
        back.m_y = startY;
        back.m_coverage.StartStrips(startY);
        CSweep forward = back;

        // Sweep both ways, the nearer event first, while an event could still bring a
        //    nearer free position.
        for (;;) {
            const bool canBack = back.m_applied > 0 && !nearest.IsBeyond(GetHeightBefore(back));
            const bool canForward = forward.m_applied < m_events.size() && !nearest.IsBeyond(GetHeightAfter(forward));
            if (!canBack && !canForward)
                break;
            const bool goBack = canBack
                && (!canForward || std::abs(wanted.y - GetHeightBefore(back)) <= std::abs(GetHeightAfter(forward) - wanted.y));
            if (goBack)
                StepBack(back, nearest);
            else
                StepForward(forward, nearest);
        }

        // The strips still open reach to the next event each way (none is open beyond the
        //    first or the last event).
        back.m_coverage.ReportOpenStrips(GetHeightBefore(back), nearest);
        forward.m_coverage.ReportOpenStrips(GetHeightAfter(forward), nearest);
    }

    const CPoint result = nearest.GetBest();
    if (mark) {
        const float halfWidth = m_size.width / 2;
        const float halfHeight = m_size.height / 2;
        AddOccupied({ result.x - halfWidth, result.y - halfHeight, result.x + halfWidth, result.y + halfHeight }, true);
    }
    return result;
}
