#pragma once
// How many occupied bands cover each x at one height of a sweep over y, kept as the ordered
// list of the x values where that count changes. Everything left of the first key counts once, so an
// empty coverage is occupied everywhere; a free band opens where an event lowers the count
// to 0. Each free stretch of x remembers the height since which it has been free, so that a
// sweep reports every free strip it passes (from that height to the one where the stretch
// closes) to a nearest-point accumulator.

#include "NearestPoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CIntervalCoverage {
public:
    // The height of a stretch that is not free.
    static constexpr float kNoHeight = 32766;

    // Occupied everywhere.
    void Clear() { m_stretches.clear(); }

    // Adds `delta` to the count over [x0, x1) at height y (x0 < x1). Each stretch that turns
    // from free to occupied reports its free strip to `nearest`; each that turns free starts
    // a strip at y. A count that would fall below 0 fails a check and stays 0.
    void Add(float x0, float x1, int32_t delta, float y, CNearestPoint& nearest);
    // Whether the count at x is 0 (a stretch is free from its left end up to, not including,
    // its right end).
    bool IsFree(float x) const;

    // Every free stretch starts its strip at y.
    void StartStrips(float y);
    // Reports the strip of every free stretch from its start height up to y, the stretches
    // staying open.
    void ReportOpenStrips(float y, CNearestPoint& nearest) const;

    // The number of keys, for tests of the list's compactness.
    size_t GetKeyCount() const { return m_stretches.size(); }

private:
    // The stretch from its x up to the next key's; as constructed, the state left of the
    // first key.
    struct CStretch {
        float m_x { 0 };
        uint32_t m_count { 1 };
        float m_since { kNoHeight };
    };

    static bool IsSameState(const CStretch& a, const CStretch& b)
    {
        return a.m_count == b.m_count && a.m_since == b.m_since;
    }
    // The index of the key at x, inserted with the state of the stretch it splits when absent.
    size_t SplitAt(float x);
    // Removes the keys from `first` to `last` (both included) that repeat their predecessor.
    void MergeFrom(size_t first, size_t last);
    void ReportStrip(size_t stretch, float y, CNearestPoint& nearest) const;

    std::vector<CStretch> m_stretches;
};
