#pragma once
// The gates on the four sides of an obstacle centred on the origin: left, right, near and far
// (-x, +x, -y, +y), each at a distance from the centre, facing away from it and passable
// both ways.

#include "obstacles/PortalPair.h"

class CFourSideGates {
public:
    // The portals attach themselves to the owner, in that order.
    CFourSideGates(CShape* owner, float distance, float halfWidth);

    // Moves the four gates to the distance.
    void Place(float distance);

private:
    CPortalPair m_left;
    CPortalPair m_right;
    CPortalPair m_near;
    CPortalPair m_far;
};
