/*
 * Turns a mouse drag into the points of a path. DragTo gathers samples, Describe2D shows them as a
 * plain line meanwhile, and EndMove fits knots to them, passes each knot to the kind through
 * AppendPoint and empties the sample list. Old text files reach the same AppendPoint through
 * ReadLegacyPoints, without samples or fitting. The constructor's first sample is the origin,
 * which stands for the placement's own position.
 */
#include "paths/Path.h"

#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"
#include "paths/PartKey.h"
#include "paths/PathSampleList.h"
#include "shapes/ShapeFace.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <cmath>

namespace {

// A drag that never leaves this distance of its start is taken for a click.
constexpr float kFarDistance = 120;
// A click draws this far to the right.
constexpr CPoint kClickEnd { 240, 0 };
constexpr float kArrowSize = 150;
// Old text coordinates are inches.
constexpr float kUnitsPerInch = 10;

// The text "12 34" becomes (120, 340). On failure the point keeps its former value.
bool ReadPoint(std::istream& line, CPoint& point)
{
    int x = 0;
    int y = 0;
    if (!(line >> x >> y))
        return false;
    point = { static_cast<float>(x) * kUnitsPerInch, static_cast<float>(y) * kUnitsPerInch };
    return true;
}

}

CPath::CPath()
{
    m_samples.push_back({});
}

CPoint CPath::GetPosition() const
{
    const CBox box = GetBounds2D().Evaluate(48);
    if (box.IsEmpty())
        return CShape::GetPosition();
    const CRect bounds(GetPlacement().ApplyToBox(box));
    return RoundToWholeUnits({ (bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2 });
}

void CPath::DragTo(CPoint point)
{
    if (!ZCHECK(!m_samples.empty()))
        m_samples.push_back({});
    // Only the translation is taken off; a rotation in the placement is not undone.
    const CPoint sample = point - GetPlacement().GetTranslation2D();
    const CPoint last = m_samples.back();
    // A repeat of the last sample is dropped, so a mouse at rest adds nothing.
    if (sample.x != last.x || sample.y != last.y)
        m_samples.push_back(sample);
    // Once set, the flag stays: a drag that goes far out and returns to its start is no click.
    if (Length2D(sample - m_samples.front()) > kFarDistance)
        m_movedFar = true;
}

void CPath::EndMove()
{
    if (m_samples.size() <= 1)
        m_samples.push_back(kClickEnd);
    if (!m_movedFar) {
        const bool dogPath = GetType() && GetType()->GetTypeId(nullptr) == Kind::DogPath.typeId;
        ShowHint(UiText::TipDragDrawShape, dogPath ? L"DogPath" : L"HumanPath", 1);
    }
    const float tolerance = GetFitTolerance();
    if (tolerance >= 0) {
        CPathSampleList list;
        for (CPoint sample : m_samples)
            list.Append(sample, CPathSampleList::kNotAKnot);
        list.FitKnots(false, tolerance);
        // FitKnots has made both ends knots, so the kind gets at least two points, in stroke
        // order. NextKnot returns the size when no knot is left, which ends the loop.
        for (int i = list.NextKnot(-1); i < list.GetSize(); i = list.NextKnot(i))
            AppendPoint(list.GetPoint(i));
    }
    // From here the kind's own points carry the path; Describe2D has no samples left to draw.
    m_samples.clear();
}

void CPath::Describe2D(CGraphics* graphics) const
{
    if (!ZCHECK(!m_samples.empty()))
        return;
    graphics->BeginPolyline(1);
    graphics->MoveTo(m_samples.front());
    // A lone sample becomes a line one unit long, so that the path has some extent.
    if (m_samples.size() == 1)
        graphics->LineTo(m_samples.front() + CPoint { 1, 0 });
    for (size_t i = 1; i < m_samples.size(); ++i)
        graphics->LineTo(m_samples[i]);
    graphics->EndPath();
}

void CPath::AddCurveWithArrow(CGraphics* graphics, const CBezier& curve)
{
    const CPoint points[4] = { curve.p0, curve.p1, curve.p2, curve.p3 };
    graphics->AddBezier(points);
    const CPoint tangent = curve.GetTangent(1);
    // Without a direction there is no head, and the open line simply goes on.
    if (tangent.x == 0 && tangent.y == 0)
        return;
    // The head is a path of its own; the line goes on after it.
    const uint32_t flag = graphics->GetPathFlag();
    graphics->EndPath();
    graphics->DrawArrowHead(curve.p3, tangent, kArrowSize);
    graphics->BeginPolyline(flag);
    graphics->MoveTo(curve.p3);
}

void CPath::WriteDrawingKey(CArchiveWriter& key) const
{
    KeyInt8(key, static_cast<int32_t>(GetFaceMode()));
    KeyInt8(key, GetForegroundColourIndex());
    KeyInt8(key, static_cast<int32_t>(GetDisplayState()));
    SetRecordKeyVersion(key);
    WriteRecord(key);
}

// The first point counts as one value and each curve as three: a count of 7 reads two curves and
// appends 1 + 6 = 7 points. A curve cut short adds nothing, but the points before it stay.
void CPath::ReadLegacyPoints(int count, std::istream& line)
{
    CPoint end;
    if (!ReadPoint(line, end))
        return;
    AppendPoint(end);
    for (int read = 1; read < count; read += 3) {
        CBezier curve { end, {}, {}, {} };
        if (!ReadPoint(line, curve.p1) || !ReadPoint(line, curve.p2) || !ReadPoint(line, curve.p3))
            return;
        AppendPoint(curve.GetPoint(1.0f / 3));
        AppendPoint(curve.GetPoint(2.0f / 3));
        AppendPoint(curve.p3);
        end = curve.p3;
    }
}
