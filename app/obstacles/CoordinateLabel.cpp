#include "obstacles/CoordinateLabel.h"

#include "GeometryMath.h"
#include "Graphics.h"
#include "MeasureGraphics.h"
#include "shapes/AlignAnchor.h"
#include "shapes/ShapeCourse.h"
#include "measure/Length.h"
#include "measure/RegionSettings.h"

#include <cmath>
#include <utility>

namespace {

// The leader starts once the text has moved this far from its point, and stops this short of
// it, where the arrow head begins.
constexpr float kLeaderGap = 80;
constexpr float kLeaderWidth = 30;
constexpr float kArrowHeadSize = 150;
constexpr float kLeaderDepth = 0.1f;
// The label measures from a point just right of and below the anchor.
constexpr CPoint kAnchorOffset { 3, 3 };
// The origin code that puts the origin in the middle of the ring.
constexpr int32_t kMiddleOrigin = 1;

}

void CCoordinateLabel::CArrow::SetTip(CPoint tip)
{
    m_tip = RoundToWholeUnits(tip);
    UpdateKey();
}

void CCoordinateLabel::CArrow::SetTail(CPoint tail)
{
    m_tail = RoundToWholeUnits(tail);
    UpdateKey();
}

void CCoordinateLabel::CArrow::UpdateKey()
{
    CArchiveWriter& key = SetTypeKey();
    key.SerializePoint(m_tip);
    key.SerializePoint(m_tail);
}

void CCoordinateLabel::CArrow::Draw(CGraphics* graphics) const
{
    const CPoint d { m_tip.x - m_tail.x, m_tip.y - m_tail.y };
    const float length = Length2D(d);
    if (length <= kLeaderGap)
        return;
    graphics->SetStrokeZ(kLeaderDepth);
    graphics->SetStrokeColor(0xFF000000);
    graphics->SetDashMode(0);
    graphics->SetLineWidth(kLeaderWidth);
    graphics->BeginPolyline(1);
    graphics->MoveTo(m_tail);
    const float shorten = kLeaderGap / length;
    graphics->LineTo({ m_tip.x - d.x * shorten, m_tip.y - d.y * shorten });
    graphics->EndPath();
    graphics->DrawArrowHead(m_tip, d, kArrowHeadSize);
}

CCoordinateLabel::CCoordinateLabel(CPoint anchor, const CShapeCourse& course) : m_course(&course)
{
    // Arrow and text on the anchor.
    m_arrow.SetTip(anchor);
    m_arrow.SetTail(anchor);
    m_text.SetPosition(anchor);

    // The text, then 6. its style and measure.
    m_text.SetFace(CTextLabel::Face::Map);
    m_text.SetFromCourse(course, 0, false);
    m_text.SetText(FormatCoordinates(anchor, course));
    CMeasureGraphics::GetObject().MeasureSubshape(&m_text);
}

std::wstring CCoordinateLabel::FormatCoordinates(CPoint point, const CShapeCourse& course)
{
    // The course's coordinate frame: origin and the direction in which values grow.
    const CCourseSettings& settings = course.GetSettings();
    CAlignAnchor frame;
    frame.Set({ course.GetWidth(), course.GetHeight() }, settings.displayOriginX, settings.displayOriginY);
    float first = (point.x - frame.m_offsetX) * frame.m_directionX;
    float second = (point.y - frame.m_offsetY) * frame.m_directionY;

    // The units: metres on a metric course, else the course's units for each axis.
    LengthUnit firstUnit = settings.metric ? LengthUnit::kMetres : static_cast<LengthUnit>(settings.usCoordUnitsX);
    LengthUnit secondUnit = settings.metric ? LengthUnit::kMetres : static_cast<LengthUnit>(settings.usCoordUnitsY);

    // Measured from the middle of the baseline, the distance along the baseline comes second
    // unless the course asks for it first.
    if (settings.baselineCoordFirst && settings.displayOriginX == kMiddleOrigin
        && settings.displayOriginY != kMiddleOrigin) {
        std::swap(first, second);
        std::swap(firstUnit, secondUnit);
    }

    return L"(" + FormatLength(firstUnit, false, first) + GetRegionSettings().m_listSeparator
           + FormatLength(secondUnit, false, second) + L")";
}

CPoint CCoordinateLabel::GetAnchor() const
{
    const CPoint tip = m_arrow.GetTip();
    return { tip.x + kAnchorOffset.x, tip.y + kAnchorOffset.y };
}

void CCoordinateLabel::MoveTo(CPoint point, bool reset)
{
    m_arrow.SetTail(point);
    m_text.SetPosition(point);
    const CPoint anchor = GetAnchor();
    const float distance = Length2D(point - anchor);
    if (reset) {
        m_squaredMovement = 0;
        m_averageMovement = -1;
        m_referenceDistance = distance;
        return;
    }
    const float change = distance - m_referenceDistance;
    m_squaredMovement = change * change;
    if (m_squaredMovement > 0)
        m_moved = true;
    m_averageMovement = m_averageMovement < 0 ? m_squaredMovement : (3 * m_averageMovement + m_squaredMovement) / 4;
}

CTextLabel& CCoordinateLabel::GetTextLabel(std::optional<CTextLabel::Face> face)
{
    if (face) {
        m_text.SetFace(*face);
        m_text.SetFromCourse(*m_course, 0, false);
    }
    return m_text;
}
