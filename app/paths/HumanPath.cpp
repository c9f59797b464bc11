/*
 * Holds a walking line as a list of points in the shape's own coordinates and draws smooth curves
 * through them, with an arrow on the last. GetBez derives each curve afresh from the points, and
 * drawing, measuring and splitting all go through it. The length and the label's place are worked
 * out on demand by ComputeLength and kept, with a negative length meaning that they are out of
 * date. Text and records from outside are brought into range as they are read, and a lone point is
 * given a second.
 */
#include "paths/HumanPath.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "MemberSubshape.h"
#include "shapes/ShapeCourse.h"
#include "dialogs/HumanPathDlg.h"
#include "measure/LineLength.h"
#include "paths/PartKey.h"
#include "paths/TextLabel.h"
#include "shapes/ShapeFace.h"

#include <algorithm>
#include <limits>

namespace {

// A bent point nearer than this to a neighbour takes its place; a curve longer than the
// other gets a point at its middle.
constexpr float kMergeDistance = 180;
constexpr float kSplitDistance = 2400;
// Merging needs three points, so that two are left and the path still has a curve.
constexpr size_t kLeastPointsToMerge = 3;
// Old text gives at most this many points; fewer than two count as none.
constexpr int kMostLegacyPoints = 1000;
constexpr CPoint kClickEnd { 240, 0 };

// A record holds each coordinate in 16 bits, and reads one beyond them on the other side of
// the course.
CPoint WithinRecordRange(CPoint point)
{
    constexpr float low = std::numeric_limits<int16_t>::min();
    constexpr float high = std::numeric_limits<int16_t>::max();
    // Without the clamp an x of 40000 would come back from its 16 bits as -25536.
    return { std::clamp(point.x, low, high), std::clamp(point.y, low, high) };
}

bool IsPen(int32_t pen)
{
    return pen >= CHumanPath::kSolidPen && pen <= CHumanPath::kLastPen;
}

bool IsUnitKind(int32_t units)
{
    return units >= static_cast<int32_t>(LengthUnit::kInches) && units <= static_cast<int32_t>(LengthUnit::kMetres);
}

}

CPoint CHumanPath::GetHandle(int handle) const
{
    if (m_points.empty()) {
        ZFAIL();
        return {};
    }
    // The list is not empty here, so the clamp's upper bound is at least 0; a handle of 9 among
    // three points gives the last one.
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        handle = std::clamp(handle, 0, GetHandleCount() - 1);
    return m_points[static_cast<size_t>(handle)];
}

void CHumanPath::ApplyRotationOffset()
{
    // Mirroring can push a coordinate out of range by one: -32768 becomes 32768 and is held at
    // 32767.
    for (CPoint& point : m_points)
        point = WithinRecordRange({ -point.x, point.y });
    // Mirroring alters no length, so the kept label position is mirrored along with the points.
    m_labelPosition.x = -m_labelPosition.x;
}

CBezier CHumanPath::GetBez(int i) const
{
    const int n = GetHandleCount();
    if (n < 2) {
        ZFAIL();
        const CPoint point = n == 1 ? m_points.front() : CPoint {};
        // Four equal points make a curve of no length, which callers can still evaluate.
        return { point, point, point, point };
    }
    if (!ZCHECK(i >= 0 && i + 1 < n))
        i = std::clamp(i, 0, n - 2);
    const size_t k = static_cast<size_t>(i);
    CBezier curve { m_points[k], m_points[k], m_points[k + 1], m_points[k + 1] };
    // The controls take in the points on either side, null at the path's ends. Moving point j can
    // therefore bend the curves from j - 2 to j + 1.
    curve.SetSmoothControls(i > 0 ? &m_points[k - 1] : nullptr, i + 2 < n ? &m_points[k + 2] : nullptr);
    return curve;
}

// Moves one point, then splits or merges towards each neighbour. The returned index is where the
// moved point ended up, which the caller must use from then on.
int CHumanPath::Bend(int handle, CPoint point)
{
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        return handle;
    size_t j = static_cast<size_t>(handle);
    m_points[j] = WithinRecordRange(RoundToWholeUnits(GetPlacement().InverseApply2D(point)));
    // The neighbour before.
    if (j > 0) {
        const float d = Length2D(m_points[j] - m_points[j - 1]);
        if (d > kSplitDistance && HasRoomForAPoint()) {
            m_points.insert(m_points.begin() + static_cast<long>(j),
                            WithinRecordRange(RoundToWholeUnits(GetBez(static_cast<int>(j) - 1).GetPoint(0.5f))));
            // The new point took index j and pushed the bent one up by one.
            ++j;
        } else if (d < kMergeDistance && m_points.size() >= kLeastPointsToMerge) {
            // The neighbour goes and the bent point stays, even where the neighbour was the path's
            // start.
            m_points.erase(m_points.begin() + static_cast<long>(j) - 1);
            --j;
        }
    }
    // The neighbour after.
    if (j + 1 < m_points.size()) {
        const float d = Length2D(m_points[j] - m_points[j + 1]);
        // The size is tested afresh after the first half. With three points all within 180 of each
        // other, the first half removes one and this half leaves the remaining two.
        if (d > kSplitDistance && HasRoomForAPoint()) {
            m_points.insert(m_points.begin() + static_cast<long>(j) + 1,
                            WithinRecordRange(RoundToWholeUnits(GetBez(static_cast<int>(j)).GetPoint(0.5f))));
        } else if (d < kMergeDistance && m_points.size() >= kLeastPointsToMerge) {
            m_points.erase(m_points.begin() + static_cast<long>(j) + 1);
        }
    }
    PointsChanged();
    return static_cast<int>(j);
}

void CHumanPath::AppendPoint(CPoint point)
{
    // Once the path is full, further points are dropped without a message.
    if (HasRoomForAPoint())
        m_points.push_back(WithinRecordRange(point));
}

void CHumanPath::ReverseDirection()
{
    std::reverse(m_points.begin(), m_points.end());
    PointsChanged();
    Rebuild();
}

void CHumanPath::CompletePoints()
{
    // A path needs two points to have a curve: (100, 50) alone gains (340, 50). An empty path
    // stays empty.
    if (m_points.size() == 1)
        m_points.push_back(WithinRecordRange(m_points.front() + kClickEnd));
}

void CHumanPath::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    m_showLength = false;
    m_points.clear();
    PointsChanged();
    int count = 0;
    int unused = 0;
    int pen = kDefaultPen;
    if (!(line >> count) || count < 2 || count > kMostLegacyPoints)
        count = 0;
    // A failed conversion writes 0 into pen, and 0 is itself a pen, so the default has to be put
    // back.
    if (line >> unused && !(line >> pen))
        pen = kDefaultPen;
    // 0, 1 and 2 are the pens; anything else is the usual dashes.
    m_pen = IsPen(pen) ? pen : kDefaultPen;
    // A failed read above leaves the stream refusing all further input; clearing it lets the
    // points be read.
    line.clear();
    ReadLegacyPoints(count, line);
    CompletePoints();
}

void CHumanPath::WriteRecord(CArchive& archive) const
{
    // The archive's calls take variables they could also read into, so this const method hands
    // them copies. The order and widths must match the reading half of SerializeExtra.
    bool showLength = m_showLength;
    int32_t units = m_units;
    int32_t pen = m_pen;
    archive.Serialize(showLength);
    archive.SerializeInt8(units);
    archive.SerializeInt8(pen);
    int32_t count = static_cast<int32_t>(std::min(m_points.size(), kMostPoints));
    archive.SerializeInt16(count);
    for (int32_t i = 0; i < count; ++i) {
        CPoint point = m_points[static_cast<size_t>(i)];
        archive.SerializePoint(point);
    }
}

void CHumanPath::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* pathDialog = dynamic_cast<CHumanPathDlg*>(dialog);
    if (!ZCHECK(pathDialog))
        return;
    pathDialog->SetPenType(m_pen);
    pathDialog->SetShowLength(m_showLength);
    pathDialog->SetUnits(m_units);
}

void CHumanPath::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* pathDialog = dynamic_cast<const CHumanPathDlg*>(dialog);
    if (!ZCHECK(pathDialog))
        return;
    // A mixed field stands for differing values, so the path keeps its own.
    if (!pathDialog->IsPenTypeMixed())
        m_pen = pathDialog->GetPenType();
    if (!pathDialog->IsShowLengthMixed())
        m_showLength = pathDialog->GetShowLength();
    if (!pathDialog->IsUnitsMixed())
        m_units = pathDialog->GetUnits();
}

void CHumanPath::SerializeExtra(CArchive& archive)
{
    if (!archive.IsReading()) {
        WriteRecord(archive);
        return;
    }
    archive.Serialize(m_showLength);
    archive.SerializeInt8(m_units);
    archive.SerializeInt8(m_pen);
    int32_t count = 0;
    archive.SerializeInt16(count);
    m_points.clear();
    PointsChanged();
    // A count of 0 or below reads no points and leaves the path empty.
    for (int32_t i = 0; i < count; ++i) {
        CPoint point;
        archive.SerializePoint(point);
        m_points.push_back(point);
    }
    // What another writer or a damaged file may hold.
    if (!IsUnitKind(m_units))
        m_units = static_cast<int32_t>(kDefaultUnits);
    if (!IsPen(m_pen))
        m_pen = kDefaultPen;
    CompletePoints();
}

void CHumanPath::AddDrawKey(CArchiveWriter& key) const
{
    // Both course settings change the drawing while the path itself stays the same, so they have
    // to be part of the key.
    KeyInt8(key, GetCourse()->IsMetric() ? 1 : 0);
    KeyInt8(key, GetCourse()->GetSettings().showPaths ? 1 : 0);
}

bool CHumanPath::IsVisible() const
{
    return GetCourse()->GetSettings().showPaths;
}

void CHumanPath::ComputeLength() const
{
    if (m_length >= 0)
        return;
    // Leaving the negative mark behind also settles a path without curves: its length is 0 and is
    // not worked out again.
    m_length = 0;
    const int curves = GetHandleCount() - 1;
    for (int i = 0; i < curves; ++i)
        m_length += GetBez(i).GetLength();
    const float half = m_length / 2;
    float run = 0;
    for (int i = 0; i < curves; ++i) {
        const CBezier curve = GetBez(i);
        run += curve.GetLength();
        // The label sits at the middle of the curve that holds the half-way mark. With lengths
        // 100, 300 and 200 the half is 300, the running sum reaches 400 at the second curve, and
        // that curve's midpoint is taken.
        if (run >= half) {
            m_labelPosition = curve.GetPoint(0.5f);
            break;
        }
    }
}

float CHumanPath::GetLength() const
{
    ComputeLength();
    return m_length;
}

CPoint CHumanPath::GetLabelPosition() const
{
    // The label position is set as a by-product of the length, so it must be brought up to date
    // first.
    ComputeLength();
    return m_labelPosition;
}

void CHumanPath::DrawPath(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    const int curves = GetHandleCount() - 1;
    if (curves < 1)
        return;
    // PropertiesFromDialog stores the pen as it comes, so the range is tested again before the
    // value is used.
    graphics->SetDashMode(static_cast<uint32_t>(IsPen(m_pen) ? m_pen : kDefaultPen));
    graphics->BeginPolyline(1);
    for (int i = 0; i < curves; ++i) {
        const CBezier curve = GetBez(i);
        if (i + 1 < curves) {
            const CPoint points[4] = { curve.p0, curve.p1, curve.p2, curve.p3 };
            graphics->AddBezier(points);
        } else {
            AddCurveWithArrow(graphics, curve);
        }
    }
    graphics->EndPath();
}

void CHumanPath::Describe2D(CGraphics* graphics) const
{
    // With no points there is no curve to draw, and the base class describes the shape instead.
    if (m_points.empty()) {
        CPath::Describe2D(graphics);
        return;
    }
    CMemberSubshape<const CHumanPath, void (CHumanPath::*)(CGraphics*) const> path(this, &CHumanPath::DrawPath);
    WriteDrawingKey(path.SetTypeKey());

    CTextLabel label(false);
    if (m_showLength) {
        // The length and label position are read straight from the members below, so they must be
        // current by now.
        ComputeLength();
        const LengthUnit units = IsUnitKind(m_units) ? static_cast<LengthUnit>(m_units) : kDefaultUnits;
        label.SetText(FormatLineLength(GetCourse()->IsMetric(), units, m_length));
        label.SetFace(static_cast<CTextLabel::Face>(GetFaceMode()));
        label.SetFromShape(*this, false);
        label.SetPosition(m_labelPosition);
    }
    graphics->Subshape(&path, kAsDrawn, 0);
    if (m_showLength)
        label.DrawInto(graphics, 1.0f);
}
