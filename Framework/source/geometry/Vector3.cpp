/*
 * Measures a vector and scales it to length 1, leaving a zero one unchanged.
 */
#include "Vector3.h"

#include "Check.h"

#include <cmath>

float CVector3::Length() const
{
    return std::hypot(x, std::hypot(y, z));
}

void CVector3::Normalize()
{
    float length = Length();
    if (!ZCHECK(length > 0))
        return;
    x /= length;
    y /= length;
    z /= length;
}
