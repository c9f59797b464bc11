/*
 * Reduces each segment to its closest point by clamping the target onto it, then keeps the
 * smallest squared distance.
 */
#include "measure/NearestPoint.h"

#include <algorithm>

void CNearestPoint::ConsiderPoint(float x, float y)
{
    const double dx = static_cast<double>(x) - m_target.x;
    const double dy = static_cast<double>(y) - m_target.y;
    const double distance2 = dx * dx + dy * dy;
    // The first candidate wins at any distance; afterwards a tie keeps the earlier one.
    if (m_found && distance2 >= m_bestDistance2)
        return;
    m_found = true;
    m_best = { x, y };
    m_bestDistance2 = distance2;
}

void CNearestPoint::ConsiderHorizontal(float y, float x0, float x1)
{
    ConsiderPoint(std::clamp(m_target.x, std::min(x0, x1), std::max(x0, x1)), y);
}

void CNearestPoint::ConsiderVertical(float x, float y0, float y1)
{
    ConsiderPoint(x, std::clamp(m_target.y, std::min(y0, y1), std::max(y0, y1)));
}

bool CNearestPoint::IsBeyond(float y) const
{
    if (!m_found)
        return false;
    const double dy = static_cast<double>(y) - m_target.y;
    // With a best of 25, a row 5 away is not yet beyond, one 6 away (36) is.
    return dy * dy > m_bestDistance2;
}
