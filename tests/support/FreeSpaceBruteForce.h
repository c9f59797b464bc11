#pragma once
// The free-space search by brute force, to check the finder against and to time it by.
//
// A centre is free when the rectangle of the size placed there lies within the bounds and
// overlaps no occupied rectangle, touching allowed: the centre stays out of the open
// rectangles the occupied ones make when grown by half the size (each half rounded up to a
// whole unit, the grown edges rounded outward). Of the free centres, those that a small
// move in some direction keeps free count: a line of width 0 between two grown rectangles
// that touch does not. The nearest such centre to a wanted point lies on a line through an
// edge of the domain or of a grown rectangle, or through the wanted point, in each
// direction, so trying every crossing of those lines finds it.

#include "Geometry.h"

#include <cmath>
#include <vector>

struct CFreeSpaceProblem {
    CRect bounds;
    CSize size;
    std::vector<CRect> occupied;
};

class CBruteForceFreeSpace {
public:
    explicit CBruteForceFreeSpace(const CFreeSpaceProblem& problem)
    {
        const float halfWidth = std::ceil(problem.size.width / 2);
        const float halfHeight = std::ceil(problem.size.height / 2);
        const CRect& b = problem.bounds;
        m_hasDomain = b.x1 - b.x0 > 2 * halfWidth && b.y1 - b.y0 > 2 * halfHeight;
        m_domain = CRect(b.x0 + halfWidth, b.y0 + halfHeight, b.x1 - halfWidth, b.y1 - halfHeight);
        for (const CRect& r : problem.occupied) {
            m_grown.emplace_back(std::floor(r.x0 - halfWidth), std::floor(r.y0 - halfHeight),
                                 std::ceil(r.x1 + halfWidth), std::ceil(r.y1 + halfHeight));
        }
    }

    bool IsFree(CPoint c) const
    {
        if (!m_hasDomain)
            return false;
        for (const int sx : { -1, 1 })
            for (const int sy : { -1, 1 }) {
                if (IsQuadrantFree(c, sx, sy))
                    return true;
            }
        return false;
    }

    // The free centre nearest to `wanted`; `wanted` itself when none is free.
    CPoint FindNearest(CPoint wanted) const
    {
        std::vector<float> xs { wanted.x, m_domain.x0, m_domain.x1 };
        std::vector<float> ys { wanted.y, m_domain.y0, m_domain.y1 };
        for (const CRect& r : m_grown) {
            xs.insert(xs.end(), { r.x0, r.x1 });
            ys.insert(ys.end(), { r.y0, r.y1 });
        }
        CPoint best = wanted;
        double bestDistance2 = -1;
        for (float x : xs)
            for (float y : ys) {
                const double dx = static_cast<double>(x) - wanted.x;
                const double dy = static_cast<double>(y) - wanted.y;
                const double distance2 = dx * dx + dy * dy;
                if ((bestDistance2 < 0 || distance2 < bestDistance2) && IsFree({ x, y })) {
                    best = { x, y };
                    bestDistance2 = distance2;
                }
            }
        return best;
    }

private:
    // Whether the points just beside c, toward (sx, sy), are free.
    bool IsQuadrantFree(CPoint c, int sx, int sy) const
    {
        if (!Within(c.x, m_domain.x0, m_domain.x1, sx) || !Within(c.y, m_domain.y0, m_domain.y1, sy))
            return false;
        for (const CRect& r : m_grown) {
            if (Within(c.x, r.x0, r.x1, sx) && Within(c.y, r.y0, r.y1, sy))
                return false;
        }
        return true;
    }

    // Whether v + s * epsilon lies in (lo, hi) for small epsilon.
    static bool Within(float v, float lo, float hi, int s) { return s > 0 ? lo <= v && v < hi : lo < v && v <= hi; }

    bool m_hasDomain { false };
    CRect m_domain;
    std::vector<CRect> m_grown;
};
