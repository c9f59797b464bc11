/*
 * Draws a marker as two filled polygons around the origin, a black one and a coloured one a unit
 * smaller, whose uncovered rim forms the outline. The kind picks both polygons and the inner
 * colour from a table built on first use. Callers share three long-lived marker objects, one for
 * each kind.
 */
#include "shapes/MarkerShape.h"

#include "Check.h"
#include "Graphics.h"

#include <array>
#include <vector>

namespace {

constexpr float kInnerDepth = 0.01f;

struct CMarkerLook {
    std::vector<CPoint> outer;
    std::vector<CPoint> inner;
    CColor innerColour;
};

std::vector<CPoint> Square(float half)
{
    return { { -half, -half }, { half, -half }, { half, half }, { -half, half } };
}

// Corners cut one unit from the square's half side r.
std::vector<CPoint> Octagon(float r)
{
    // The four straight sides are 2 long whatever r is: with r 4, one runs from (4, -1) to (4, 1)
    // and a slanted edge joins it to (1, 4).
    return { { r, -1 }, { 1, -r }, { -1, -r }, { -r, -1 }, { -r, 1 }, { -1, r }, { 1, r }, { r, 1 } };
}

std::vector<CPoint> Diamond(float r)
{
    return { { r, 0 }, { 0, -r }, { -r, 0 }, { 0, r } };
}

const CMarkerLook& LookOf(CMarkerShape::Kind kind)
{
    static const std::array<CMarkerLook, 3> looks { {
        { Square(3.5f), Square(2.5f), 0xFFFF4040 },
        { Octagon(4), Octagon(3), 0xFF00FF00 },
        { Diamond(5), Diamond(4), 0xFF0000FF },
    } };
    // Kinds start at 1 and the array at 0. A kind outside 1 to 3 makes at() throw, so Draw checks
    // the kind before asking.
    return looks.at(static_cast<size_t>(kind) - 1);
}

void FillPolygon(CGraphics* graphics, const std::vector<CPoint>& points)
{
    graphics->BeginPath(false, true, 1);
    graphics->MoveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        graphics->LineTo(points[i]);
    graphics->EndPath();
}

bool IsKnownKind(int32_t kind)
{
    return kind >= 1 && kind <= 3;
}

}

CMarkerShape::CMarkerShape(Kind kind) : m_kind(kind)
{
    int32_t value = static_cast<int32_t>(kind);
    // The three markers share one class and differ only in kind, so the kind is written into the
    // type key.
    SetTypeKey().SerializeInt8(value);
}

void CMarkerShape::Draw(CGraphics* graphics) const
{
    const int32_t value = static_cast<int32_t>(m_kind);
    const CMarkerLook& look = LookOf(ZCHECK(IsKnownKind(value)) ? m_kind : Kind::Square);
    graphics->SetFillColor(0xFF000000);
    FillPolygon(graphics, look.outer);
    // Set after the outer polygon is filled, so the depth applies to the inner one only.
    graphics->SetFillZ(kInnerDepth);
    graphics->SetFillColor(look.innerColour);
    FillPolygon(graphics, look.inner);
}

const CMarkerShape& GetMarkerShape(int32_t kind)
{
    // The first call builds all three, whichever kind it asks for; the references returned stay
    // valid until the program ends.
    static const CMarkerShape square(CMarkerShape::Kind::Square);
    static const CMarkerShape octagon(CMarkerShape::Kind::Octagon);
    static const CMarkerShape diamond(CMarkerShape::Kind::Diamond);
    if (!ZCHECK(IsKnownKind(kind)))
        return square;
    switch (static_cast<CMarkerShape::Kind>(kind)) {
    case CMarkerShape::Kind::Octagon:
        return octagon;
    case CMarkerShape::Kind::Diamond:
        return diamond;
    default:
        return square;
    }
}
