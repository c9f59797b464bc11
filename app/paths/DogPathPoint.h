#pragma once
// One point of a dog path, in course coordinates: the portal it passes (or none), whether
// its run is to be fitted again, and while a course is read the index of its portal in the
// owner's portal set.

#include "Geometry.h"

#include <cstdint>

class CPortal;

struct CDogPathPoint {
    CPoint position;
    // Not owned: a portal of a shape of the course.
    const CPortal* portal { nullptr };
    bool refit { false };
    // -1 when none is pending.
    int32_t pendingPortal { -1 };
};
