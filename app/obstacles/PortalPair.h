#pragma once
// The two directions of one gate of an obstacle: a line portal and the reverse portal made
// from it, so that the path may pass either way.

#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"

class CPortalPair {
public:
    // Both attach themselves to the owner.
    CPortalPair(CShape* owner, CPoint position, CPoint direction, float halfWidth)
        : m_line(owner, position, direction, halfWidth), m_reverse(m_line) {}

    // Moves both: the reverse portal keeps the negated direction.
    void Place(CPoint position, CPoint direction);
    // Attaches both to their owner, or takes both out of its portals.
    void Attach(bool attach);

    const CLinePortal& GetLine() const { return m_line; }
    const CReversePortal& GetReverse() const { return m_reverse; }

private:
    CLinePortal m_line;
    CReversePortal m_reverse;
};
