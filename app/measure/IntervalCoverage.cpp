/*
 * Keeps the counts over x as sorted keys, each holding the state up to the next. Add splits the
 * list at both ends of a range, changes the counts between and merges keys that no longer mark a
 * change.
 */
#include "measure/IntervalCoverage.h"

#include "Check.h"

#include <algorithm>

size_t CIntervalCoverage::SplitAt(float x)
{
    const auto after = std::ranges::lower_bound(m_stretches, x, {}, &CStretch::m_x);
    const size_t index = static_cast<size_t>(after - m_stretches.begin());
    if (after != m_stretches.end() && after->m_x == x)
        return index;
    CStretch split = index == 0 ? CStretch {} : m_stretches[index - 1];
    split.m_x = x;
    m_stretches.insert(after, split);
    return index;
}

void CIntervalCoverage::MergeFrom(size_t first, size_t last)
{
    // The key at `last` is checked too, since the stretch before it may have just come to match
    // it.
    size_t stop = std::min(last + 1, m_stretches.size());
    for (size_t key = first; key < stop;) {
        const CStretch before = key == 0 ? CStretch {} : m_stretches[key - 1];
        if (IsSameState(m_stretches[key], before)) {
            m_stretches.erase(m_stretches.begin() + static_cast<std::ptrdiff_t>(key));
            --stop;
        } else {
            ++key;
        }
    }
}

void CIntervalCoverage::ReportStrip(size_t stretch, float y, CNearestPoint& nearest) const
{
    // A free stretch always ends where the free domain does, and has a start height.
    if (!ZCHECK(stretch + 1 < m_stretches.size()) || !ZCHECK(m_stretches[stretch].m_since != kNoHeight))
        return;
    const float x0 = m_stretches[stretch].m_x;
    const float x1 = m_stretches[stretch + 1].m_x;
    // The strip's x nearest to the target: for a strip from 10 to 20 and a target at 35, that is
    // 20.
    nearest.ConsiderVertical(std::clamp(nearest.GetTarget().x, x0, x1), m_stretches[stretch].m_since, y);
}

void CIntervalCoverage::Add(float x0, float x1, int32_t delta, float y, CNearestPoint& nearest)
{
    if (!(x0 < x1))
        return;
    const size_t first = SplitAt(x0);
    // Splitting at x1 second keeps `first` valid, as a new key lands behind it.
    const size_t last = SplitAt(x1);
    for (size_t key = first; key < last; ++key) {
        CStretch& stretch = m_stretches[key];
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
    // Adding -1 over [0, 10) to an empty list leaves keys 0 (free) and 10 (occupied); adding 1
    // there again makes both repeat the occupied state, so the list empties.
    MergeFrom(first, last);
}

bool CIntervalCoverage::IsFree(float x) const
{
    const auto after = std::ranges::upper_bound(m_stretches, x, {}, &CStretch::m_x);
    return after != m_stretches.begin() && std::prev(after)->m_count == 0;
}

void CIntervalCoverage::StartStrips(float y)
{
    if (m_stretches.empty())
        return;
    for (CStretch& stretch : m_stretches) {
        if (stretch.m_count == 0)
            stretch.m_since = y;
    }
    // Free neighbours that differed only in their start height now match, so they join.
    MergeFrom(0, m_stretches.size() - 1);
}

void CIntervalCoverage::ReportOpenStrips(float y, CNearestPoint& nearest) const
{
    for (size_t stretch = 0; stretch < m_stretches.size(); ++stretch) {
        if (m_stretches[stretch].m_count == 0)
            ReportStrip(stretch, y, nearest);
    }
}
