/*
 * Creates, reshapes, stores and draws a hatched area with four corners in the ring. The corners
 * are held relative to a placement, and Normalize() rearranges the two so that the placement is a
 * pure translation. A creating drag runs MoveTo(), DragTo() and EndMove(); a corner drag runs
 * BeginHandleDrag(), Bend() and EndHandleDrag(). Both fill the sticky X and Y values at the start,
 * map the pointer through them on the way and clear them at the end. Drawing only reads the
 * corners and the rounding.
 */
#include "paths/UnusableArea.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/UnusableAreaDlg.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// A press this near a ring edge starts on it.
constexpr float kEdgeReach = 180;
constexpr float kHintDistance = 120;
// A drag shorter than this leaves the default square.
constexpr float kClickDistance = 30;
constexpr float kDefaultHalfSide = 120;
constexpr float kUnitsPerInch = 10;
constexpr int32_t kFull = 100;
// The part of its size by which an old rectangle rounded fully is pulled in at each side, so
// that the ellipse drawn through the new corners matches the old rounded picture.
constexpr float kLegacyInset = 0.1464466f;
constexpr float kFillZ3D = -0.5f;
constexpr float kStrokeZ3D = -0.4f;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
float Round(float v)
{
    return std::floor(v + 0.5f);
}

CPoint RoundPoint(CPoint p)
{
    return { Round(p.x), Round(p.y) };
}

// The edge the coordinate starts on: 0 or the ring's size within reach, else itself.
float SnapToEdge(float v, float size)
{
    // The limits themselves are out of reach: 179 gives 0, 180 stays 180. The 0 edge is tried
    // first, so it wins in a ring too small to keep the two reaches apart.
    if (-kEdgeReach < v && v < kEdgeReach)
        return 0;
    if (size - kEdgeReach < v && v < size + kEdgeReach)
        return size;
    return Round(v);
}

CPoint Weighted(float a, CPoint p, float b, CPoint q, float c, CPoint r, float d, CPoint s)
{
    return p * a + q * b + r * c + s * d;
}

}

EditLevel CUnusableArea::GetEditLevel() const
{
    if (!IsSelected() && IsPinInPlace())
        return EditLevel::Fixed;
    return EditLevel::Handles;
}

CPoint CUnusableArea::GetHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle < kCorners))
        return {};
    return GetCorner(handle);
}

bool CUnusableArea::IsInsideRing(bool onlyWhenSelected) const
{
    return onlyWhenSelected && CShape::IsInsideRing(onlyWhenSelected);
}

void CUnusableArea::SetPercentRounded(int32_t percent)
{
    // Every later change of m_percent goes through here, so DrawArea() and the one-byte record can
    // count on 0 to 100.
    m_percent = std::clamp(percent, 0, kFull);
}

CPoint CUnusableArea::WorldCorner(int i) const
{
    return RoundPoint(GetPlacement().Apply2D(GetCorner(i)));
}

CRect CUnusableArea::CornerBounds() const
{
    // Starts from corner 0 and not from the origin, which need not lie among the corners.
    CRect bounds(m_corners[0].x, m_corners[0].y, m_corners[0].x, m_corners[0].y);
    for (const CPoint& corner : m_corners)
        bounds.Include(corner);
    return bounds;
}

void CUnusableArea::Normalize()
{
    CTransform placement = GetPlacement();
    CPoint translation = placement.GetTranslation2D();
    // With a rotation the corners take over the whole placement, translation included, so the old
    // translation is dropped; otherwise it would count twice. Without one they stay in their own
    // frame and the translation is added at the end.
    if (placement.GetRotation() != 0) {
        for (CPoint& corner : m_corners)
            corner = RoundPoint(placement.Apply2D(corner));
        translation = {};
    }
    const CRect bounds = CornerBounds();
    // The centre is rounded so that whole-unit corners stay whole. Corners from 0 to 5 get centre
    // 3 and become -3 to 2, while the placement moves by 3, so nothing shifts in the ring.
    const CPoint centre { Round((bounds.x0 + bounds.x1) / 2), Round((bounds.y0 + bounds.y1) / 2) };
    for (CPoint& corner : m_corners)
        corner = corner - centre;
    CTransform moved;
    moved.SetTranslation2D(translation + centre);
    SetPlacement(moved);
}

void CUnusableArea::ClearSticky()
{
    GetStickyX().Clear();
    GetStickyY().Clear();
}

void CUnusableArea::MoveTo(CPoint point)
{
    // A fresh placement makes the corners' frame the ring's own, so DragTo() can store ring points
    // directly.
    SetPlacement(CTransform());
    const CShapeCourse& course = *GetCourse();
    const CPoint start { SnapToEdge(point.x, course.GetWidth()), SnapToEdge(point.y, course.GetHeight()) };
    m_corners[0] = start;
    for (const float x : { 0.0f, course.GetWidth() })
        GetStickyX().AddValue(x);
    for (const float y : { 0.0f, course.GetHeight() })
        GetStickyY().AddValue(y);
    GetStickyX().SetOffset(point.x);
    GetStickyY().SetOffset(point.y);
    // Corner 0 stays put during the drag. Corners 1 and 3 each share one coordinate with it, set
    // here; DragTo() takes their other one from the moving corner 2.
    m_corners[1].y = start.y;
    m_corners[3].x = start.x;
    DragTo(point);
}

void CUnusableArea::DragTo(CPoint point)
{
    const CPoint p = RoundPoint({ GetStickyX().Map(point.x), GetStickyY().Map(point.y) });
    m_corners[2] = p;
    m_corners[1].x = p.x;
    m_corners[3].y = p.y;
}

void CUnusableArea::EndMove()
{
    // Must come first: it puts the local origin at the middle of the drag, which is where the
    // default square then lands.
    Normalize();
    // The diagonal between corners that are already snapped. A drag of 18 by 24 has length 30, so
    // it brings the hint but keeps its rectangle.
    const float span = Length2D(m_corners[0] - m_corners[2]);
    if (span < kHintDistance)
        ShowHint(UiText::TipDragDrawShape, L"Unusable", 1);
    if (span < kClickDistance) {
        const float h = kDefaultHalfSide;
        m_corners = { CPoint { -h, -h }, CPoint { h, -h }, CPoint { h, h }, CPoint { -h, h } };
    }
    ClearSticky();
}

void CUnusableArea::ApplyRotationOffset()
{
    // A half turn about the local origin; the corners keep their order round the outline.
    for (CPoint& corner : m_corners)
        corner = corner * -1.0f;
}

void CUnusableArea::BeginDrag()
{
    Normalize();
    Rebuild();
    const CRect bounds = CornerBounds();
    const CShapeCourse& course = *GetCourse();
    // The sticky values are positions of the placement, not of the edges. With corners from -120
    // to 120 and a ring 10000 wide, the left edge meets 0 at 120 and the right edge meets the
    // ring's at 9880. This holds only without rotation, hence Normalize() above.
    GetStickyX().AddValue(-bounds.x0);
    GetStickyX().AddValue(course.GetWidth() - bounds.x1);
    GetStickyY().AddValue(-bounds.y0);
    GetStickyY().AddValue(course.GetHeight() - bounds.y1);
    const CPoint at = GetPlacement().GetTranslation2D();
    GetStickyX().SetOffset(at.x);
    GetStickyY().SetOffset(at.y);
}

void CUnusableArea::BeginHandleDrag(int handle)
{
    if (!ZCHECK(handle >= 0 && handle < kCorners))
        return;
    Normalize();
    // Lines through the opposite corner are not offered, since a corner pulled onto one would
    // flatten a rectangle. Exact comparison of corners works because WorldCorner() gives whole
    // units.
    const CPoint opposite = WorldCorner((handle + 2) % kCorners);
    const auto addX = [&](float x) {
        if (x != opposite.x)
            GetStickyX().AddValue(x);
    };
    const auto addY = [&](float y) {
        if (y != opposite.y)
            GetStickyY().AddValue(y);
    };
    const CShapeCourse& course = *GetCourse();
    addX(0);
    addX(course.GetWidth());
    addY(0);
    addY(course.GetHeight());
    // For a rectangle from 0, 0 to 400, 300 with corner 0 dragged, corner 1 offers y 0, corner 3
    // offers x 0 and corner 2 offers nothing.
    for (int j = 0; j < kCorners; ++j) {
        if (j == handle)
            continue;
        const CPoint corner = WorldCorner(j);
        addX(corner.x);
        addY(corner.y);
    }
    const CPoint dragged = WorldCorner(handle);
    GetStickyX().SetOffset(dragged.x);
    GetStickyY().SetOffset(dragged.y);
}

void CUnusableArea::EndHandleDrag()
{
    ClearSticky();
}

int CUnusableArea::Bend(int handle, CPoint point)
{
    if (!ZCHECK(handle >= 0 && handle < kCorners))
        return handle;
    const CPoint snapped { GetStickyX().Map(point.x), GetStickyY().Map(point.y) };
    // The placement must be a pure translation before the point is taken into the corners' frame.
    // The second Normalize() recentres the corners, as the moved one may have changed the bounds.
    // Neither call reorders them, so the handle index stays valid.
    Normalize();
    m_corners[static_cast<size_t>(handle)] = RoundPoint(GetPlacement().InverseApply2D(snapped));
    Normalize();
    return handle;
}

void CUnusableArea::ResetToDefaults()
{
    m_corners.fill({});
}

void CUnusableArea::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    // Numbers missing from the end of the line count as 0.
    line >> a >> b >> c >> d >> e;
    // 0, 1 and 2 become 0, 50 and 100; a 3 also ends at 100 through the clamp.
    SetPercentRounded(50 * e);
    const float t = static_cast<float>(m_percent) * kLegacyInset / kFull;
    const auto pull = [t](int from, int to) {
        return Round(kUnitsPerInch * (t * static_cast<float>(from) + (1 - t) * static_cast<float>(to)));
    };
    // Each result lies nearer the second argument, so x0 is on the side of c and x1 on that of a.
    // With a 0, c 100 and e 2, x0 is 854 and x1 is 146. The ellipse through corners 708 apart is
    // about 1000 units wide, the old 100 inches.
    const float x0 = pull(a, c), x1 = pull(c, a), y0 = pull(b, d), y1 = pull(d, b);
    m_corners = { CPoint { x0, y0 }, CPoint { x1, y0 }, CPoint { x1, y1 }, CPoint { x0, y1 } };
}

void CUnusableArea::SerializeExtra(CArchive& archive)
{
    for (CPoint& corner : m_corners)
        archive.SerializePoint(corner);
    // The local copy makes a percentage read from a record pass through the clamp instead of going
    // straight into the field.
    int32_t percent = m_percent;
    archive.SerializeInt8(percent);
    if (archive.IsReading())
        SetPercentRounded(percent);
}

void CUnusableArea::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* area = dynamic_cast<CUnusableAreaDlg*>(dialog);
    if (!ZCHECK(area))
        return;
    area->SetPercentRounded(m_percent);
}

void CUnusableArea::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* area = dynamic_cast<const CUnusableAreaDlg*>(dialog);
    if (!ZCHECK(area))
        return;
    // A negative raw value leaves the area's rounding as it was.
    if (area->GetRawPercentRounded() >= 0)
        SetPercentRounded(area->GetPercentRounded());
}

void CUnusableArea::Describe2D(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    DrawArea(graphics);
}

void CUnusableArea::Describe3D(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    graphics->SetFillZ(kFillZ3D);
    graphics->SetStrokeZ(kStrokeZ3D);
    DrawArea(graphics);
}

void CUnusableArea::DrawArea(CGraphics* graphics) const
{
    graphics->SetBrushType(kHatchBrush);
    graphics->SetFillColor(GetForegroundColour());
    graphics->BeginPath(false, true, 0);
    const auto corner = [this](int i) { return m_corners[static_cast<size_t>(i % kCorners)]; };
    if (m_percent == 0) {
        graphics->MoveTo(corner(0));
        for (int i = 1; i < kCorners; ++i)
            graphics->LineTo(corner(i));
        graphics->EndPath();
        return;
    }
    // Weights of a cubic that, fully rounded, is the quarter of the ellipse through the
    // corners about corner Q, and at no rounding collapses onto Q.
    const float r = static_cast<float>(m_percent) / kFull;
    // a + b + 2c and k + e + f + g both come to 1 at any r, so the outline moves along with the
    // corners; a change to one weight must be balanced within its group. Fully rounded, a square
    // with corners at 100 either side of the origin starts its first curve at 0, -141, on the
    // circle through the corners.
    const float a = 0.6036f * r;
    const float b = (1 - r) + 0.6036f * r;
    const float c = -0.1036f * r;
    const float k = 1.1321f * r + (1 - r);
    const float e = 0.075f * r;
    const float f = -0.2416f * r;
    const float g = 0.0345f * r;
    CPoint first;
    for (int i = 0; i < kCorners; ++i) {
        // Curve i rounds corner Q, between its neighbours P and R, with S opposite. The indexes
        // run up to 6, which corner() wraps.
        const CPoint P = corner(i), Q = corner(i + 1), R = corner(i + 2), S = corner(i + 3);
        const CPoint start = Weighted(a, P, b, Q, c, R, c, S);
        if (i == 0) {
            first = start;
            graphics->MoveTo(start);
        } else {
            // The straight part of a side between two rounded corners; at 100 % a equals b and it
            // shrinks to nothing.
            graphics->LineTo(start);
        }
        const CPoint end = i == kCorners - 1 ? first : Weighted(a, R, c, P, b, Q, c, S);
        graphics->CurveTo(Weighted(f, R, e, P, k, Q, g, S), Weighted(e, R, f, P, k, Q, g, S), end);
    }
    graphics->EndPath();
}
