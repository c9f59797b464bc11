/*
 * Sets four gates at the same distance along both axes, each facing outward, and moves them
 * together later. Place leaves the half width as the constructor gave it.
 */
#include "obstacles/FourSideGates.h"

CFourSideGates::CFourSideGates(CShape* owner, float distance, float halfWidth)
    : m_left(owner, { -distance, 0 }, { -10000, 0 }, halfWidth),
      m_right(owner, { distance, 0 }, { 10000, 0 }, halfWidth),
      m_near(owner, { 0, -distance }, { 0, -10000 }, halfWidth),
      m_far(owner, { 0, distance }, { 0, 10000 }, halfWidth)
{
}

void CFourSideGates::Place(float distance)
{
    m_left.Place({ -distance, 0 }, { -10000, 0 });
    m_right.Place({ distance, 0 }, { 10000, 0 });
    m_near.Place({ 0, -distance }, { 0, -10000 });
    m_far.Place({ 0, distance }, { 0, 10000 });
}
