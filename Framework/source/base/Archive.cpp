#include "Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A value outside the 32-bit range has no integer to convert to: it is held at the range.
int32_t ClampToInt(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(x, low, high));
}

}

int32_t CArchive::RoundToInt(float x)
{
    // floor(x + 0.5) by truncation: a call to the library's floor costs more than the write.
    const double shifted = static_cast<double>(x) + 0.5;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    if (!(shifted > low && shifted < high))
        return ClampToInt(shifted);
    const auto truncated = static_cast<int32_t>(shifted);
    return truncated > shifted ? truncated - 1 : truncated;
}

int32_t CArchive::TruncateToInt(float x)
{
    return ClampToInt(x);
}
