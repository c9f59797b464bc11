#include "obstacles/PlankSize.h"

#include <algorithm>
#include <cmath>

namespace {

// std::clamp passes a value that is not a number through; this gives the low end for it.
float ClampOrLow(float value, float low, float high)
{
    if (!(value >= low))
        return low;
    return std::min(value, high);
}

}

float ClampPlankLength(float length)
{
    return ClampOrLow(length, 1, kMaxPlankLength);
}

float ClampPlankHeight(float height, float plankLength)
{
    return ClampOrLow(height, 1, ClampPlankLength(plankLength));
}

float ClampObstacleSize(float size)
{
    return ClampOrLow(size, 0, kMaxPlankLength);
}

float SafeAsin(double ratio)
{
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
