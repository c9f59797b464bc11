/*
 * Brings sizes and the arguments of inverse sine and square root into range, including values that
 * are not numbers.
 */
#include "obstacles/PlankSize.h"

#include <algorithm>
#include <cmath>

float HoldWithin(float size, float low, float high)
{
    // std::clamp passes a value that is not a number through.
    if (!(size >= low))
        return low;
    return std::min(size, high);
}

float ClampPlankLength(float length)
{
    return HoldWithin(length, 1, kMaxPlankLength);
}

float ClampPlankHeight(float height, float plankLength)
{
    // The length is clamped first, so it bounds the height: 500 on a plank of 400 gives 400.
    return HoldWithin(height, 1, ClampPlankLength(plankLength));
}

float ClampObstacleSize(float size)
{
    return HoldWithin(size, 0, kMaxPlankLength);
}

float SafeAsin(double ratio)
{
    // The negated test catches both a ratio below -1 and one that is not a number; isnan then
    // tells them apart.
    if (!(ratio >= -1))
        return std::isnan(ratio) ? 0.0f : static_cast<float>(std::asin(-1.0));
    return static_cast<float>(std::asin(std::min(ratio, 1.0)));
}

float SafeSqrt(double value)
{
    if (!(value > 0))
        return 0;
    return static_cast<float>(std::sqrt(value));
}
