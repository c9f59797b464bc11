#pragma once
// Small scalar and 2D helpers.

#include "Geometry.h"

#include <cstdint>

float Length2D(const CPoint& v);
// Each coordinate rounded to the nearest whole unit, halves upward.
CPoint RoundToWholeUnits(const CPoint& p);
// The other side of a right triangle with hypotenuse a and side b.
float LegLength(float a, float b);
// The largest size with the aspect ratio of `shape` that fits into `bounds`.
CSize FitAspect(const CSize& shape, const CSize& bounds);
// The angle in degrees brought into (-180, 180].
float NormalizeDegrees(float angle);
// sin(x) / x, and 1 near 0.
float Sinc(float x);
// n / d rounded to the nearest integer, halves upward; valid for d > 0 and n >= -32766 d.
// A zero divisor fails a check and gives 0.
int32_t DivRound(int32_t n, int32_t d);
