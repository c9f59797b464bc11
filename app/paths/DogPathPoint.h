#pragma once
// One point of a dog path, in course coordinates: the portal it passes (or none), whether
// its run is to be fitted again, while a course is read the index of its portal in the
// owner's portal set, and the discrimination marks ahead of it.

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
    // Another obstacle's entry lies within 2760 ahead of the dog leaving the point; and
    // within 2520.
    bool entryAhead { false };
    bool entryNear { false };
};
