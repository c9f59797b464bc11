/*
 * Bounds a double before converting it to int32_t.
 */
#include "Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t CArchive::ClampToInt(double x)
{
    // std::clamp would pass NaN on to an undefined cast.
    if (std::isnan(x))
        return 0;
    return static_cast<int32_t>(std::clamp(x, kIntLow, kIntHigh));
}
