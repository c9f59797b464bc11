/*
 * Evaluates, measures, splits and shapes a cubic curve with end points p0 and p3 and control
 * points p1 and p2. Points, tangents and curvature all go through Evaluate, while the length reads
 * the derivative table directly. SetSmoothControls derives the inner controls from the curve's
 * ends and the neighbouring points.
 */
#include "Bezier.h"

#include "Check.h"
#include "GeometryMath.h"

#include <cmath>
#include <utility>

namespace {

// Bernstein weights at t = k / 4 for p0..p3, times 512.
constexpr float kPointRows[5][4] = {
    { 512, 0, 0, 0 }, { 216, 216, 72, 8 }, { 64, 192, 192, 64 }, { 8, 72, 216, 216 }, { 0, 0, 0, 512 },
};
// First-derivative weights, also times 512: row 0 gives 3 (p1 - p0), as 1536 = 3 * 512. Each row
// sums to 0, so moving the curve leaves the derivative alone.
constexpr float kFirstRows[5][4] = {
    { -1536, 1536, 0, 0 }, { -864, 288, 480, 96 }, { -384, -384, 384, 384 }, { -96, -480, -288, 864 }, { 0, 0, -1536, 1536 },
};
// Second-derivative weights on the same scale: row 0 is 6 (p0 - 2 p1 + p2).
constexpr float kSecondRows[5][4] = {
    { 3072, -6144, 3072, 0 }, { 2304, -3840, 768, 768 }, { 1536, -1536, -1536, 1536 }, { 768, 768, -3840, 2304 }, { 0, 3072, -6144, 3072 },
};
constexpr float kRowScale = 1.0f / 512;

CPoint Plus(const CPoint& a, const CPoint& b)
{
    return { a.x + b.x, a.y + b.y };
}

CPoint Minus(const CPoint& a, const CPoint& b)
{
    return { a.x - b.x, a.y - b.y };
}

CPoint Times(float k, const CPoint& p)
{
    return { k * p.x, k * p.y };
}

CPoint Over(const CPoint& p, float d)
{
    return { p.x / d, p.y / d };
}

// s a + t b: one step of de Casteljau.
CPoint Mix(float s, const CPoint& a, float t, const CPoint& b)
{
    return { s * a.x + t * b.x, s * a.y + t * b.y };
}

CPoint WeightedSum(const float (&w)[4], const CBezier& b)
{
    return { (w[0] * b.p0.x + w[1] * b.p1.x + w[2] * b.p2.x + w[3] * b.p3.x) * kRowScale,
             (w[0] * b.p0.y + w[1] * b.p1.y + w[2] * b.p2.y + w[3] * b.p3.y) * kRowScale };
}

bool SamePoint(const CPoint& a, const CPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// The curve's polar form: de Casteljau with a parameter of its own at each level.
CPoint Blossom(const CBezier& b, float u1, float u2, float u3)
{
    CPoint a0 = Mix(1 - u1, b.p0, u1, b.p1);
    CPoint a1 = Mix(1 - u1, b.p1, u1, b.p2);
    CPoint a2 = Mix(1 - u1, b.p2, u1, b.p3);
    CPoint c0 = Mix(1 - u2, a0, u2, a1);
    CPoint c1 = Mix(1 - u2, a1, u2, a2);
    return Mix(1 - u3, c0, u3, c1);
}

}

void CBezier::Reverse()
{
    std::swap(p0, p3);
    std::swap(p1, p2);
}

void CBezier::Evaluate(float t, CPoint* point, CPoint* first, CPoint* second) const
{
    // Quarter steps come from the tables.
    float k = 4 * t;
    // The range test must precede the cast, since k becomes a row index: t = 0.75 gives row 3. A t
    // outside 0 to 1, or NaN, falls through to the general path.
    if (k >= 0 && k <= 4 && k == std::floor(k)) {
        int row = static_cast<int>(k);
        if (point)
            *point = WeightedSum(kPointRows[row], *this);
        if (first)
            *first = WeightedSum(kFirstRows[row], *this);
        if (second)
            *second = WeightedSum(kSecondRows[row], *this);
        return;
    }

    // Anywhere else by de Casteljau.
    float s = 1 - t;
    CPoint a = Mix(s, p0, t, p1);
    CPoint b = Mix(s, p1, t, p2);
    CPoint c = Mix(s, p2, t, p3);
    // The point lies between d and e, and 3 (e - d) is the first derivative there; 6 (a - 2b + c)
    // is the second.
    CPoint d = Mix(s, a, t, b);
    CPoint e = Mix(s, b, t, c);
    if (point)
        *point = Mix(s, d, t, e);
    if (first)
        *first = Times(3, Minus(e, d));
    if (second)
        *second = Minus(Times(6, Plus(a, c)), Times(12, b));
}

CPoint CBezier::GetPoint(float t) const
{
    CPoint point;
    Evaluate(t, &point);
    return point;
}

CPoint CBezier::GetTangent(float t) const
{
    CPoint first;
    Evaluate(t, nullptr, &first);
    return first;
}

// Signed curvature, positive where the tangent turns from x towards y. The point is filled in even
// when the speed is too small to divide by and the result is 0.
float CBezier::GetCurvature(float t, CPoint* point) const
{
    CPoint first;
    CPoint second;
    Evaluate(t, point, &first, &second);
    double speed = std::hypot(double(first.x), double(first.y));
    if (speed < 1e-15)
        return 0;
    return static_cast<float>((double(first.x) * second.y - double(first.y) * second.x) / (speed * speed * speed));
}

float CBezier::GetLength() const
{
    // Boole's rule over the speed at the five quarter steps.
    constexpr float kWeights[5] = { 14, 64, 24, 64, 14 };
    float sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += kWeights[k] * Length2D(WeightedSum(kFirstRows[k], *this));
    // The weights add up to 180, so a constant speed of 10 gives 1800 / 180 = 10. A NaN fails the
    // check below as well.
    float length = sum / 180;
    if (!ZCHECK(length >= 0))
        return 0;
    return length;
}

// Adds the distances of p1 and p2 from the chord's line. With a chord from (0, 0) to (10, 0),
// controls (3, 2) and (7, -1) give 2 + 1 = 3; the absolute values keep opposite sides from
// cancelling. A closed curve has no chord direction, so distances from p0 serve instead.
float CBezier::GetFlatness() const
{
    CPoint chord = Minus(p3, p0);
    float length = Length2D(chord);
    CPoint d1 = Minus(p1, p0);
    CPoint d2 = Minus(p2, p0);
    if (length == 0)
        return Length2D(d1) + Length2D(d2);
    CPoint normal { chord.y / length, -chord.x / length };
    return std::fabs(d1.x * normal.x + d1.y * normal.y) + std::fabs(d2.x * normal.x + d2.y * normal.y);
}

CBezier CBezier::GetPart(float t0, float t1) const
{
    if (t0 == 0 && t1 == 1)
        return *this;
    // The inner controls are polar values with mixed parameters: for the part from 0 to 0.5 the
    // first is the midpoint of p0 and p1.
    return { GetPoint(t0), Blossom(*this, t0, t0, t1), Blossom(*this, t0, t1, t1), GetPoint(t1) };
}

void CBezier::SetSmoothControls(const CPoint* previous, const CPoint* next)
{
    if (previous)
        p1 = SmoothControlPoint(p3, p0, *previous);
    if (next)
        p2 = SmoothControlPoint(p0, p3, *next);
    // With one neighbour, the control on its side must already be set, because the other one is
    // derived from it.
    if (previous && !next)
        p2 = ThirdPointControl(p0, p1, p3);
    if (next && !previous)
        p1 = ThirdPointControl(p3, p2, p0);
    // With no neighbours each control goes to the opposite end, which keeps the curve on the
    // straight line between p0 and p3.
    if (!previous && !next) {
        p1 = p3;
        p2 = p0;
    }
}

// Finds the control next to b, on the side of a. For a = (3, 0), b = (0, 0), c = (-3, 0) both arms
// are 3 long, k1 and k2 are 1.5, and the result is (1, 0), a third of the way to a.
CPoint CBezier::SmoothControlPoint(const CPoint& a, const CPoint& b, const CPoint& c)
{
    // The arms from b, and their lengths.
    CPoint u = Minus(a, b);
    CPoint v = Minus(c, b);
    float lu = Length2D(u);
    float lv = Length2D(v);
    float s = lu + lv;

    // Off b along the tangent that balances both arms; without a forward arm, a itself.
    CPoint result = a;
    if (s > 0 && 3 * lv > 0) {
        float k1 = lu * lu / s;
        float k2 = lv * lv / s;
        result = Minus(b, Over(Minus(Times(k1, v), Times(k2, u)), 3 * lv));
    }
    if (!ZCHECK(!std::isnan(result.x) && !std::isnan(result.y)))
        return a;
    return result;
}

CPoint CBezier::ThirdPointControl(const CPoint& a, const CPoint& b, const CPoint& c)
{
    // A control that would land on c gives way: a = (0, 0), b = (6, 0), c = (9, 0) yields (9, 0),
    // so b is returned.
    CPoint p = Plus(b, Over(Minus(c, a), 3));
    if (SamePoint(p, c))
        p = SamePoint(b, c) ? a : b;
    return p;
}
