#pragma once
// A 2D frame along a direction: local y runs along the direction, local x to its right.

#include "Geometry.h"

struct CLocalFrame {
    float dirX { 0 };
    float dirY { 1 };
    float dirLength { 1 };
    float originX { 0 };
    float originY { 0 };

    CLocalFrame() = default;
    CLocalFrame(const CPoint& origin, const CPoint& direction);

    // A frame whose direction has no length fails a check and passes vectors through.
    CPoint LocalToWorldVector(const CPoint& v) const;
    CPoint WorldToLocalVector(const CPoint& v) const;
    CPoint LocalToWorld(const CPoint& p) const;
    CPoint WorldToLocal(const CPoint& p) const;
};
