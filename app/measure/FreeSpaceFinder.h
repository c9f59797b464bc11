#pragma once
// Finds where a rectangle of a given size can stand nearest to a wanted centre inside a
// bounds rectangle without overlapping occupied rectangles (touching is allowed); the course
// places coordinate labels with it. The occupied rectangles, grown by half the size, are
// bands of a sweep over y that runs from the wanted height both ways until no nearer
// position can come. Coverages are kept at every few events, so that a sweep starts near
// the wanted height. A place free only along a line between two occupied rectangles that
// leave exactly the size between them is not found.

#include "Geometry.h"
#include "IntervalCoverage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CFreeSpaceFinder {
public:
    // Starts afresh: no occupied rectangles, and free centres wherever the rectangle of that
    // size lies within the bounds. Bounds that are empty or a size not above 0 in either
    // direction fail a check and leave no free position; so do bounds smaller than the size,
    // without a check.
    void Init(const CRect& bounds, CSize size);
    // A temporary rectangle goes again with RemoveTemporary. A rectangle of no width or
    // height (a point, a line) still keeps the rectangle of the size off it.
    void AddOccupied(const CRect& rect, bool temporary);
    void RemoveTemporary();

    // The free centre nearest to `wanted`; the wanted point itself when no position is free.
    // With `mark` the rectangle at the result is added as a temporary occupied rectangle.
    CPoint FindNearest(CPoint wanted, bool mark);

    // Half the size, each rounded up to a whole unit.
    CSize GetHalfSize() const { return m_halfSize; }

private:
    enum class EventKind : uint8_t {
        // At equal heights bands open before others close, so no free strip of height 0
        // appears between a band that ends and one that starts there.
        kOccupy = 0,
        kRelease = 1,
    };
    struct CEvent {
        float m_y { 0 };
        float m_x0 { 0 };
        float m_x1 { 0 };
        EventKind m_kind { EventKind::kOccupy };
        bool m_temporary { false };
    };
    // A coverage with the events before `m_applied` applied, in order, and the height the
    // sweep has reached.
    struct CSweep {
        CIntervalCoverage m_coverage;
        size_t m_applied { 0 };
        float m_y { 0 };
    };

    // Inserts the event in order; a kept coverage past its place takes it at once.
    void Insert(const CEvent& event);
    // Keeps a coverage at every kSnapshotSpacing events; again once the events have doubled.
    void UpdateSnapshots();
    const CSweep& GetSnapshotNear(float y) const;
    // The heights between which a sweep's coverage holds: the events before and after it.
    float GetHeightBefore(const CSweep& sweep) const;
    float GetHeightAfter(const CSweep& sweep) const;
    // Moves the sweep over one event toward greater heights, or back over the previous one
    // toward smaller heights; the wanted point is taken when it lies free on the way.
    void StepForward(CSweep& sweep, CNearestPoint& nearest) const;
    void StepBack(CSweep& sweep, CNearestPoint& nearest) const;
    static void TakeWantedOnTheWay(const CSweep& sweep, float toY, CNearestPoint& nearest);
    static int32_t GetDelta(const CEvent& event);

    static constexpr size_t kSnapshotSpacing = 16;

    CSize m_size;
    CSize m_halfSize;
    // Ordered by height, then kind; among equals in the order added.
    std::vector<CEvent> m_events;
    // In the order of their positions; none until the first query after a change of the
    // permanent events.
    std::vector<CSweep> m_snapshots;
    size_t m_eventsAtSnapshots { 0 };
};
