/*
 * Supplies what the tunnel bodies share: smoothed curve segments, limits for recorded origins and
 * sizes, and the length label. The segment and limit functions are static and work on their
 * arguments alone, while the label reads the body's length and its owner.
 */
#include "obstacles/TunnelBody.h"

#include "Check.h"
#include "Graphics.h"
#include "Preferences.h"
#include "shapes/ShapeCourse.h"
#include "measure/Length.h"
#include "obstacles/Tunnel.h"
#include "paths/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kLabelScale = 0.7f;

}

void CTunnelBody::ReadLegacyText(const std::string& /*kindName*/, std::istream& /*stream*/)
{
    ZFAIL();
}

void CTunnelBody::MakeSegmentCurve(const std::vector<CPoint>& points, int i, CBezier& curve)
{
    // Signed, so that an empty or one-point list gives an upper bound below 0 and no index passes
    // the check.
    const int count = static_cast<int>(points.size());
    if (!ZCHECK(i >= 0 && i <= count - 2))
        return;
    const auto at = [&points](int k) { return points[static_cast<size_t>(k)]; };
    curve.p0 = at(i);
    curve.p3 = at(i + 1);
    // Local copies give the pointers below something to point to, as the lambda returns by value.
    // With four points, segment 0 has no previous point and point 2 as next; segment 2 has point 1
    // and no next.
    const CPoint previous = i > 0 ? at(i - 1) : CPoint {};
    const CPoint next = i + 2 < count ? at(i + 2) : CPoint {};
    curve.SetSmoothControls(i > 0 ? &previous : nullptr, i + 2 < count ? &next : nullptr);
}

CPoint CTunnelBody::RecordOrigin(CPoint origin)
{
    constexpr float low = std::numeric_limits<int16_t>::min();
    constexpr float high = std::numeric_limits<int16_t>::max();
    // Rounds halves upwards, then limits: 2.5 becomes 3, -2.5 becomes -2 and 40000 becomes 32767.
    return { std::clamp(std::floor(origin.x + 0.5f), low, high), std::clamp(std::floor(origin.y + 0.5f), low, high) };
}

float CTunnelBody::ClampLength(float length)
{
    return std::clamp(length, kMinLength, kMaxLength);
}

float CTunnelBody::ClampDiameter(float diameter)
{
    return std::clamp(diameter, kMinDiameter, kMaxDiameter);
}

void CTunnelBody::DrawLengthLabel(CGraphics* graphics, CPoint at) const
{
    if (!ShowTunnelLength())
        return;
    // The owner needs its course by now, since the units come from it.
    const bool metric = m_owner->GetCourse()->IsMetric();
    CTextLabel label(false);
    // A clear box: the label stands on the wall line, which shows through.
    label.SetFromShape(*m_owner, true);
    label.SetFace(CTextLabel::Face::Map);
    label.SetFramed(false);
    label.SetText(metric ? FormatLength(LengthUnit::kMetres, false, m_length)
                         : FormatLength(LengthUnit::kFeet, true, m_length));
    // In the frame the body draws in.
    label.SetPosition(at);
    label.DrawInto(graphics, kLabelScale);
}
