#pragma once
// What a course body can store: coordinates and lengths as whole units in 16 bits. Values are
// held to it where they enter the model, so that a course saved and read again is the course
// that was shown, and nothing wraps to the other side on the way.

#include "Geometry.h"

#include <algorithm>
#include <cmath>

constexpr float kMinStorableCoordinate = -32768;
constexpr float kMaxStorableCoordinate = 32767;

// Held to the 16-bit range; NaN gives 0.
inline float StorableCoordinate(float value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp(value, kMinStorableCoordinate, kMaxStorableCoordinate);
}

inline CPoint StorablePoint(CPoint point)
{
    return { StorableCoordinate(point.x), StorableCoordinate(point.y) };
}

// A length a reader takes as it is: 0 up to the 16-bit bound; NaN gives 0.
inline float StorableLength(float length)
{
    return std::max(StorableCoordinate(length), 0.0f);
}
