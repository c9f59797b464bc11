/*
 * Converts points and vectors between world coordinates and a frame whose y axis runs along a
 * given direction; vectors ignore the origin.
 */
#include "LocalFrame.h"

#include "Check.h"
#include "GeometryMath.h"

CLocalFrame::CLocalFrame(const CPoint& origin, const CPoint& direction)
    : dirX(direction.x), dirY(direction.y), dirLength(Length2D(direction)), originX(origin.x), originY(origin.y)
{
}

CPoint CLocalFrame::LocalToWorldVector(const CPoint& v) const
{
    if (!ZCHECK(dirLength > 0))
        return v;
    // Dividing by the length keeps distances: with direction (3, 4), local (0, 5) becomes world
    // (3, 4), and WorldToLocalVector turns it back.
    return { (dirY * v.x + dirX * v.y) / dirLength, (dirY * v.y - dirX * v.x) / dirLength };
}

CPoint CLocalFrame::WorldToLocalVector(const CPoint& v) const
{
    if (!ZCHECK(dirLength > 0))
        return v;
    return { (dirY * v.x - dirX * v.y) / dirLength, (dirY * v.y + dirX * v.x) / dirLength };
}

CPoint CLocalFrame::LocalToWorld(const CPoint& p) const
{
    CPoint v = LocalToWorldVector(p);
    return { originX + v.x, originY + v.y };
}

CPoint CLocalFrame::WorldToLocal(const CPoint& p) const
{
    return WorldToLocalVector({ p.x - originX, p.y - originY });
}
