#pragma once
// Keeps, of the candidate points offered, the one nearest to a target point; of candidates
// at equal distance the first.

#include "Geometry.h"

class CNearestPoint {
public:
    explicit CNearestPoint(CPoint target) : m_target(target), m_best(target) {}

    void ConsiderPoint(float x, float y);
    // The point of the horizontal segment at y between x0 and x1 (either order) nearest to the target.
    void ConsiderHorizontal(float y, float x0, float x1);
    // The point of the vertical segment at x between y0 and y1 (either order) nearest to the
    // target.
    void ConsiderVertical(float x, float y0, float y1);
    // Whether no point at height y can beat the best so far; false while nothing was found.
    bool IsBeyond(float y) const;

    CPoint GetTarget() const { return m_target; }
    // The best point so far; the target while nothing was found.
    CPoint GetBest() const { return m_best; }
    bool HasFound() const { return m_found; }
    double GetBestDistance2() const { return m_bestDistance2; }

private:
    CPoint m_target;
    CPoint m_best;
    bool m_found { false };
    double m_bestDistance2 { 0 };
};
