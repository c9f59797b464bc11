#include "model/FreeSpaceFinder.h"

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
    m_down = {};
    m_up = {};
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
    m_down = {};
    m_up = {};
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
    for (CSweep* sweep : { &m_down, &m_up }) {
        if (index >= sweep->m_applied)
            continue;
        // The strips of a kept coverage start afresh at the next query.
        CNearestPoint ignored({});
        sweep->m_coverage.Add(event.m_x0, event.m_x1, GetDelta(event), event.m_y, ignored);
        ++sweep->m_applied;
    }
}

float CFreeSpaceFinder::GetHeightBefore(const CSweep& sweep) const
{
    return sweep.m_applied > 0 ? m_events[sweep.m_applied - 1].m_y : -kInfinity;
}

float CFreeSpaceFinder::GetHeightAfter(const CSweep& sweep) const
{
    return sweep.m_applied < m_events.size() ? m_events[sweep.m_applied].m_y : kInfinity;
}

float CFreeSpaceFinder::DistanceToSweep(const CSweep& sweep, float y) const
{
    return std::max({ GetHeightBefore(sweep) - y, y - GetHeightAfter(sweep), 0.0f });
}

void CFreeSpaceFinder::TakeWantedOnTheWay(const CSweep& sweep, float toY, CNearestPoint& nearest)
{
    const CPoint wanted = nearest.GetTarget();
    if (std::min(sweep.m_y, toY) <= wanted.y && wanted.y <= std::max(sweep.m_y, toY)
        && sweep.m_coverage.IsFree(wanted.x))
        nearest.ConsiderPoint(wanted.x, wanted.y);
}

void CFreeSpaceFinder::StepUp(CSweep& sweep, CNearestPoint& nearest) const
{
    const CEvent& event = m_events[sweep.m_applied];
    TakeWantedOnTheWay(sweep, event.m_y, nearest);
    sweep.m_coverage.Add(event.m_x0, event.m_x1, GetDelta(event), event.m_y, nearest);
    sweep.m_y = event.m_y;
    ++sweep.m_applied;
}

void CFreeSpaceFinder::StepDown(CSweep& sweep, CNearestPoint& nearest) const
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
        // 1. Both sweeps start from the kept one nearer to the wanted height, at the height
        //    nearest to it where that coverage holds.
        if (DistanceToSweep(m_down, wanted.y) <= DistanceToSweep(m_up, wanted.y))
            m_up = m_down;
        else
            m_down = m_up;
        const float startY = std::clamp(wanted.y, GetHeightBefore(m_down), GetHeightAfter(m_down));
        for (CSweep* sweep : { &m_down, &m_up }) {
            sweep->m_y = startY;
            sweep->m_coverage.StartStrips(startY);
        }

        // 2. Sweep both ways, the nearer event first, while an event could still bring a
        //    nearer free position.
        for (;;) {
            const bool canDown = m_down.m_applied > 0 && !nearest.IsBeyond(GetHeightBefore(m_down));
            const bool canUp = m_up.m_applied < m_events.size() && !nearest.IsBeyond(GetHeightAfter(m_up));
            if (!canDown && !canUp)
                break;
            const bool goDown = canDown
                && (!canUp || std::abs(wanted.y - GetHeightBefore(m_down)) <= std::abs(GetHeightAfter(m_up) - wanted.y));
            if (goDown)
                StepDown(m_down, nearest);
            else
                StepUp(m_up, nearest);
        }

        // 3. The strips still open reach to the next event each way (none is open beyond the
        //    last event).
        m_down.m_coverage.ReportOpenStrips(GetHeightBefore(m_down), nearest);
        m_up.m_coverage.ReportOpenStrips(GetHeightAfter(m_up), nearest);
    }

    const CPoint result = nearest.GetBest();
    if (mark) {
        const float halfWidth = m_size.width / 2;
        const float halfHeight = m_size.height / 2;
        AddOccupied({ result.x - halfWidth, result.y - halfHeight, result.x + halfWidth, result.y + halfHeight }, true);
    }
    return result;
}
