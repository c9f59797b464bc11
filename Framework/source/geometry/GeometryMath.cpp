#include "GeometryMath.h"

#include "Check.h"

#include <cmath>

float Length2D(const CPoint& v)
{
    return std::hypot(v.x, v.y);
}

CPoint RoundToWholeUnits(const CPoint& p)
{
    return { std::floor(p.x + 0.5f), std::floor(p.y + 0.5f) };
}

float LegLength(float a, float b)
{
    double da = a;
    double db = b;
    return static_cast<float>(std::sqrt(da * da - db * db));
}

CSize FitAspect(const CSize& shape, const CSize& bounds)
{
    float c = shape.width * bounds.height - bounds.width * shape.height;
    if (c > 0) {
        if (!ZCHECK(shape.width != 0))
            return bounds;
        return { bounds.width, static_cast<float>(double(shape.height) * bounds.width / shape.width) };
    }
    if (c < 0) {
        if (!ZCHECK(shape.height != 0))
            return bounds;
        return { static_cast<float>(double(shape.width) * bounds.height / shape.height), bounds.height };
    }
    return bounds;
}

float NormalizeDegrees(float angle)
{
    // The remainder by std::fmod is exact, however large the angle: a quotient rounded to a
    // float would leave a large angle off by whole degrees, or outside the range.
    float a = std::fmod(angle, 360.0f);
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    return a;
}

float Sinc(float x)
{
    if (x >= -0.0001f && x <= 0.0001f)
        return 1;
    return std::sin(x) / x;
}

int32_t DivRound(int32_t n, int32_t d)
{
    if (!ZCHECK(d != 0))
        return 0;
    // In 64 bits the bias cannot overflow; inside the valid range the result is the 32-bit one.
    int64_t q = (int64_t(n) + 32766 * int64_t(d) + d / 2) / d - 32766;
    return static_cast<int32_t>(q);
}
