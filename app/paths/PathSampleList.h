#pragma once
// The points of a drawn or redrawn stroke, each marked whether it is a knot, and the
// reduction of the stroke to few knots: the knots are the points a smooth curve through them
// must pass so that every other sample lies within a tolerance of the curve.

#include "Geometry.h"

#include <cstdint>
#include <deque>

class CPathSampleList {
public:
    // What makes a sample a knot; the numbers are the ones the dog path tests.
    enum KnotKind : int32_t {
        kNotAKnot = 0,
        // Fixed where the path crosses a portal.
        kPortalKnot = 1,
        // An end of the list.
        kEndKnot = 2,
        // Added by FitKnots.
        kFittedKnot = 3,
    };

    void Append(CPoint point, int32_t kind);
    // An index outside the list fails a check and changes nothing.
    void RemoveAt(int i);

    int GetSize() const { return static_cast<int>(m_samples.size()); }
    int GetKnotCount() const { return m_knotCount; }
    // An index outside the list fails a check: the getters give the origin and kind 0, the
    // setters change nothing.
    CPoint GetPoint(int i) const;
    void SetPoint(int i, CPoint point);
    int32_t GetKnotKind(int i) const;
    void SetKnotKind(int i, int32_t kind);
    // The first knot above i (from the start for a negative i), or the size when none is.
    int NextKnot(int i) const;
    // The last knot below i (and below the size), or -1 when none is.
    int PrevKnot(int i) const;

    // Makes the ends knots, then adds knots where the smooth curve through the knots strays
    // more than `tolerance` from a sample, halving each such gap until none strays. With
    // `keepPortalGaps` the first round also halves every gap between two portal knots, so
    // that the path between two obstacles keeps a point of its own. A negative tolerance
    // fails a check and counts as 0.
    void FitKnots(bool keepPortalGaps, float tolerance);

private:
    struct CSample {
        CPoint point;
        int32_t kind { kNotAKnot };
        // Along the stroke from the first sample.
        float length { 0 };
    };

    bool IsIndex(int i) const { return i >= 0 && i < GetSize(); }
    void MakeKnot(CSample& sample, int32_t kind);
    // One round over every gap; whether it added a knot.
    bool FitPass(bool keepPortalGaps, float tolerance);

    std::deque<CSample> m_samples;
    int m_knotCount { 0 };
};
