#include "PolygonGraphics.h"

#include "Bitmap.h"
#include "Check.h"
#include "MeshTesselator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One hatch tile spans 8 units along each diagonal.
constexpr float kHatchTileDiagonal = 11.3137085f;
// An outline is convex when the turns of one sense outweigh the other's this many times.
constexpr float kConvexRatio = 10000;
// Joins turning by at most 120 degrees are mitred.
constexpr float kMitreLimitCosine = -0.5f;

bool SamePoint(const CPoint& a, const CPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

float Dot(const CPoint& a, const CPoint& b)
{
    return a.x * b.x + a.y * b.y;
}

// The unit vector along v; a zero vector stays zero.
CPoint Normalised(const CPoint& v)
{
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? v * (1 / length) : v;
}

// Where a stroke's segments meet at a point: a and b end the incoming segment, c and d start
// the outgoing one, on the left and right of the direction of travel.
struct CStrokeCorner {
    CPoint a;
    CPoint b;
    CPoint c;
    CPoint d;

    // Nothing to fill between the two segments: the corner is mitred, or an open end.
    bool IsJoined() const { return SamePoint(a, c) && SamePoint(b, d); }
};

// `in` and `out` are unit directions.
CStrokeCorner MakeCorner(CPoint in, CPoint p, CPoint out, float halfWidth)
{
    // A gentle turn shares one mitre vector, whose length reaches the outer edges' crossing.
    if (Dot(in, out) >= kMitreLimitCosine) {
        const CPoint m = Normalised(in + out);
        in = out = m * (1 / Dot(m, in));
    }
    const CPoint qIn { in.y * halfWidth, -in.x * halfWidth };
    const CPoint qOut { out.y * halfWidth, -out.x * halfWidth };
    return { p + qIn, p - qIn, p + qOut, p - qOut };
}

}

void CPolygonGraphics::MoveToImpl(CPoint p)
{
    FlushSubpath(false);
    m_points.push_back(p);
}

void CPolygonGraphics::LineToImpl(CPoint p)
{
    m_points.push_back(p);
}

void CPolygonGraphics::ClosePathImpl()
{
    FlushSubpath(true);
}

void CPolygonGraphics::EndPathImpl()
{
    FlushSubpath(false);
}

void CPolygonGraphics::FlushSubpath(bool closed)
{
    // A closed outline that returns to its start needs no closing point.
    if (closed && m_points.size() >= 2 && SamePoint(m_points.back(), m_points.front()))
        m_points.pop_back();

    // The stroke is drawn over the fill.
    if (IsFilling() && m_points.size() >= 3)
        FillSubpath();
    if (IsStroking() && m_points.size() >= 2)
        StrokeSubpath(closed);
    m_points.clear();
}

void CPolygonGraphics::FillSubpath()
{
    CDrawingState& state = GetState();
    const CColor savedColor = state.m_color;
    const CBitmap* savedImage = state.m_image;
    BrushType brush = state.m_brushType;
    if (!ZCHECK(brush == kSolidBrush || brush == kHatchBrush))
        brush = kSolidBrush;

    if (brush == kSolidBrush) {
        SetColor(state.m_fillColor);
        SetImage(nullptr);
        FillOutline(state.m_fillZ);
    } else {
        // A white base, and the hatch lines in the fill colour over it.
        SetColor(0xFFFFFFFF);
        SetImage(nullptr);
        FillOutline(state.m_fillZ);
        SetColor(state.m_fillColor);
        SetImage(GetHatchBitmap());
        FillOutline(state.m_strokeZ);
    }

    SetColor(savedColor);
    SetImage(savedImage);
}

void CPolygonGraphics::FillOutline(float z)
{
    // Sum the turns of each sense, counter-clockwise as seen from above (y up) counting positive.
    const size_t n = m_points.size();
    float positive = 0;
    float negative = 0;
    for (size_t i = 0; i < n; ++i) {
        const CPoint& prev = m_points[(i + n - 1) % n];
        const CPoint& p = m_points[i];
        const CPoint& next = m_points[(i + 1) % n];
        const float cross = (p.y - prev.y) * (next.x - p.x) - (p.x - prev.x) * (next.y - p.y);
        if (cross > 0)
            positive += cross;
        else
            negative -= cross;
    }

    // A convex outline is one fan, turned so that both senses face the same way; any other
    // goes to the tesselator.
    if (negative > kConvexRatio * positive)
        FillFan(m_points, true, z);
    else if (positive > kConvexRatio * negative)
        FillFan(m_points, false, z);
    else
        GetMeshTesselator().TesselatePolygon(m_points, *this, z);
}

void CPolygonGraphics::FillFan(const std::deque<CPoint>& points, bool flip, float z)
{
    const float tile = kHatchTileDiagonal * GetState().m_hatchScale;
    SetNormal({ 0, 0, 1 }, true);
    BeginPrimitive(kFan, flip, 2);
    for (const CPoint& p : points) {
        SetTextureCoords((p.x + p.y) / tile, (p.x - p.y) / tile);
        AddVertex(p.x, -p.y, z);
    }
    EndPrimitive();
}

void CPolygonGraphics::StrokeSubpath(bool closed)
{
    // Repeated points have no direction to join along.
    std::vector<CPoint> points(m_points.begin(), m_points.end());
    points.erase(std::unique(points.begin(), points.end(), SamePoint), points.end());
    while (closed && points.size() >= 2 && SamePoint(points.back(), points.front()))
        points.pop_back();
    const size_t n = points.size();
    if (n < 2)
        return;

    // Each point's corner; an open end takes the one direction it has for both.
    const float halfWidth = GetState().m_lineWidth / 2;
    std::vector<CStrokeCorner> corners;
    corners.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        CPoint in = hasPrev ? Normalised(points[i] - points[(i + n - 1) % n]) : CPoint();
        CPoint out = hasNext ? Normalised(points[(i + 1) % n] - points[i]) : CPoint();
        if (!hasPrev)
            in = out;
        if (!hasNext)
            out = in;
        corners.push_back(MakeCorner(in, points[i], out, halfWidth));
    }

    // One strip of rows of two, facing up as fills do, so that a 3D view that culls the
    // faces turned away from it shows the line. A corner that is not joined gets its bevel
    // as two rows that meet at the corner point on the inner side.
    CDrawingState& state = GetState();
    const CColor savedColor = state.m_color;
    const float z = state.m_strokeZ;
    SetColor(state.m_strokeColor);
    SetNormal({ 0, 0, 1 }, true);
    BeginPrimitive(kStrip, true, 2);
    auto addRow = [&](const CPoint& left, const CPoint& right) {
        AddVertex(left.x, -left.y, z);
        AddVertex(right.x, -right.y, z);
    };
    addRow(corners[0].c, corners[0].d);
    const size_t last = closed ? n : n - 1;
    for (size_t i = 1; i <= last; ++i) {
        const CStrokeCorner& corner = corners[i % n];
        addRow(corner.a, corner.b);
        if (corner.IsJoined())
            continue;
        const CPoint& p = points[i % n];
        const CPoint in = corner.a - corner.b;
        const CPoint out = corner.c - corner.d;
        // The left edge is outside when the line turns right (y down).
        if (in.x * out.y - in.y * out.x > 0) {
            addRow(corner.a, p);
            addRow(corner.c, p);
        } else {
            addRow(p, corner.b);
            addRow(p, corner.d);
        }
        addRow(corner.c, corner.d);
    }
    EndPrimitive();
    SetColor(savedColor);
}

const CBitmap* CPolygonGraphics::GetHatchBitmap()
{
    static const CBitmap hatch = [] {
        constexpr int kSize = 8;
        CBitmap bitmap(CSize { kSize, kSize });
        // Opaque white in the first column and the last row (array order), clear elsewhere.
        std::vector<CColor>& pixels = bitmap.GetPixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels[y * kSize + x] = x == 0 || y == kSize - 1 ? 0xFFFFFFFF : 0x00FFFFFF;
        return bitmap;
    }();
    return &hatch;
}
