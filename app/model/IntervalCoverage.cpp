/*
 * Keeps a line cut into stretches for a sweep over heights: each map key is where a stretch
 * starts, and its cover count holds until the next key. Add splits at both ends of an interval,
 * changes the counts between them and merges stretches that became equal. A stretch that stops
 * being free is reported as a strip, from the height where it became free to the current one.
 */
#include "model/IntervalCoverage.h"

#include "Check.h"

#include <algorithm>
#include <iterator>

CIntervalCoverage::Map::iterator CIntervalCoverage::SplitAt(float x)
{
    const auto after = m_stretches.lower_bound(x);
    if (after != m_stretches.end() && after->first == x)
        return after;
    const CStretch split = after == m_stretches.begin() ? CStretch {} : std::prev(after)->second;
    return m_stretches.emplace_hint(after, x, split);
}

void CIntervalCoverage::MergeFrom(Map::iterator first, Map::iterator last)
{
    // The key at `last` may itself be erased, so the end is fixed one past it beforehand; it is
    // included because the stretch to its left has changed.
    const auto stop = std::next(last);
    for (auto key = first; key != stop;) {
        const CStretch before = key == m_stretches.begin() ? CStretch {} : std::prev(key)->second;
        if (key->second == before)
            key = m_stretches.erase(key);
        else
            ++key;
    }
}

void CIntervalCoverage::ReportStrip(Map::const_iterator stretch, float y, CNearestPoint& nearest) const
{
    const auto next = std::next(stretch);
    // A free stretch always ends where the free domain does, and has a start height.
    if (!ZCHECK(next != m_stretches.end()) || !ZCHECK(stretch->second.m_since != kNoHeight))
        return;
    const float x0 = stretch->first;
    const float x1 = next->first;
    // With the target at x 50 and a stretch from 0 to 30, the strip is offered at x 30.
    nearest.ConsiderVertical(std::clamp(nearest.GetTarget().x, x0, x1), stretch->second.m_since, y);
}

void CIntervalCoverage::Add(float x0, float x1, int32_t delta, float y, CNearestPoint& nearest)
{
    if (!(x0 < x1))
        return;
    const auto first = SplitAt(x0);
    const auto last = SplitAt(x1);
    for (auto key = first; key != last; ++key) {
        CStretch& stretch = key->second;
        const bool wasFree = stretch.m_count == 0;
        const int64_t count = static_cast<int64_t>(stretch.m_count) + delta;
        stretch.m_count = ZCHECK(count >= 0) ? static_cast<uint32_t>(count) : 0;
        const bool isFree = stretch.m_count == 0;
        if (wasFree && !isFree) {
            ReportStrip(key, y, nearest);
            stretch.m_since = kNoHeight;
        } else if (!wasFree && isFree) {
            stretch.m_since = y;
        }
    }
    MergeFrom(first, last);
}

bool CIntervalCoverage::IsFree(float x) const
{
    const auto after = m_stretches.upper_bound(x);
    // Left of the first key nothing is free; a point on a key belongs to the stretch starting
    // there.
    return after != m_stretches.begin() && std::prev(after)->second.m_count == 0;
}

void CIntervalCoverage::StartStrips(float y)
{
    if (m_stretches.empty())
        return;
    for (auto& [x, stretch] : m_stretches) {
        if (stretch.m_count == 0)
            stretch.m_since = y;
    }
    // One common start height can make free neighbours equal, so the whole map is merged again.
    MergeFrom(m_stretches.begin(), std::prev(m_stretches.end()));
}

void CIntervalCoverage::ReportOpenStrips(float y, CNearestPoint& nearest) const
{
    for (auto stretch = m_stretches.begin(); stretch != m_stretches.end(); ++stretch) {
        if (stretch->second.m_count == 0)
            ReportStrip(stretch, y, nearest);
    }
}
