/*
 * Does rectangle and box arithmetic one axis at a time, on plain low and high sides. The clamps
 * and includes of both types share the two axis helpers. The intersection and unions work in a
 * local and write the result last, so the result may be one of the inputs; when nothing is left
 * they store a default-built value and return false.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// One axis of a clamp: below the low side goes to it, else above the high side goes to it.
float ClampAxis(float v, float lo, float hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    // A NaN fails both tests and comes back unchanged.
    return v;
}

// One axis of an include: the low side drops to the coordinate, else the high side rises.
void IncludeAxis(float v, float& lo, float& hi)
{
    // One call moves at most one side, so the range must start in order: 10..0 given 5 becomes
    // 5..0.
    if (v < lo)
        lo = v;
    else if (v > hi)
        hi = v;
}

}

// The y axis flips, so the sides trade places: ymin 2 and ymax 5 give y0 -5 and y1 -2.
CRect::CRect(const CBox& box) : x0(box.xmin), y0(-box.ymax), x1(box.xmax), y1(-box.ymin) {}

CPoint& CRect::Clamp(CPoint& point) const
{
    point.x = ClampAxis(point.x, x0, x1);
    point.y = ClampAxis(point.y, y0, y1);
    return point;
}

void CRect::RoundOut()
{
    // Rounding outward never loses area: 1.2..3.5 becomes 1..4.
    x0 = std::floor(x0);
    y0 = std::floor(y0);
    x1 = std::ceil(x1);
    y1 = std::ceil(y1);
}

void CRect::Normalize()
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
}

void CRect::Include(const CPoint& point)
{
    IncludeAxis(point.x, x0, x1);
    IncludeAxis(point.y, y0, y1);
}

bool CRect::Intersect(CRect& result, const CRect& a, const CRect& b)
{
    // The larger low side and the smaller high side bound the overlap: 0..4 and 3..9 give 3..4.
    CRect r(std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1));
    result = r.IsEmpty() ? CRect() : r;
    return !r.IsEmpty();
}

bool CRect::Union(CRect& result, const CRect& a, const CRect& b)
{
    CRect r;
    if (a.IsEmpty())
        r = b;
    else if (b.IsEmpty())
        r = a;
    else
        r = CRect(std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1));
    result = r.IsEmpty() ? CRect() : r;
    return !r.IsEmpty();
}

bool CBox::IsZero() const
{
    return xmin == 0 && xmax == 0 && ymin == 0 && ymax == 0 && zmin == 0 && zmax == 0;
}

CVector3& CBox::Clamp(CVector3& point) const
{
    point.x = ClampAxis(point.x, xmin, xmax);
    point.y = ClampAxis(point.y, ymin, ymax);
    point.z = ClampAxis(point.z, zmin, zmax);
    return point;
}

void CBox::Inflate(float distance)
{
    // A negative distance shrinks the box and can make its sides cross.
    xmin -= distance;
    ymin -= distance;
    zmin -= distance;
    xmax += distance;
    ymax += distance;
    zmax += distance;
}

void CBox::Include(const CVector3& point)
{
    IncludeAxis(point.x, xmin, xmax);
    IncludeAxis(point.y, ymin, ymax);
    IncludeAxis(point.z, zmin, zmax);
}

void CBox::Offset(const CBox& other)
{
    // Sides add pairwise, so extents add too: 0..2 offset by 1..5 becomes 1..7.
    xmin += other.xmin;
    xmax += other.xmax;
    ymin += other.ymin;
    ymax += other.ymax;
    zmin += other.zmin;
    zmax += other.zmax;
}

bool CBox::Union(CBox& result, const CBox& a, const CBox& b)
{
    CBox r;
    if (a.IsEmpty())
        r = b;
    else if (b.IsEmpty())
        r = a;
    else
        Merge(r, a, b);
    result = r.IsEmpty() ? CBox() : r;
    return !r.IsEmpty();
}

void CBox::Merge(CBox& result, const CBox& a, const CBox& b)
{
    // Emptiness is not tested here; Union sorts out empty inputs before calling.
    result = CBox(std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin),
                  std::max(a.ymax, b.ymax), std::min(a.zmin, b.zmin), std::max(a.zmax, b.zmax));
}

void PrintCheckpointValue(std::ostream& out, const CSize& s)
{
    out << "CS(" << s.width << ',' << s.height << ')';
}

void PrintCheckpointValue(std::ostream& out, const CPoint& p)
{
    out << "CP(" << p.x << ',' << p.y << ')';
}

void PrintCheckpointValue(std::ostream& out, const CRect& r)
{
    out << "CR(" << r.x0 << ',' << r.y0 << ',' << r.x1 << ',' << r.y1 << ')';
}
