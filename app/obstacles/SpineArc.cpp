#include "obstacles/SpineArc.h"

#include "GeometryMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a length or a turn counts as none.
constexpr float kTiny = 0.0001f;
constexpr float kHalfTurn = 180;

}

void CSpineArc::SetTubeRadius(float radius)
{
    m_tubeRadius = radius;
    UpdateInset();
}

void CSpineArc::SetAngle(float angle)
{
    m_angle = angle;
    m_halfAngle = angle / 2;
    UpdateInset();
}

float CSpineArc::GetAngleRadians() const
{
    return static_cast<float>(m_angle / CTransform::kDegreesPerRadian);
}

void CSpineArc::UpdateInset()
{
    m_inset = std::abs(GetAngleRadians()) * m_tubeRadius;
}

CPoint CSpineArc::GetChord(float t) const
{
    if (t == 0)
        return {};
    // The chord points half way round the part of the turn passed.
    const float x = t == 1 ? static_cast<float>(m_halfAngle / CTransform::kDegreesPerRadian)
                           : static_cast<float>(m_angle * t * 0.5f / CTransform::kDegreesPerRadian);
    const float length = GetCentrelineLength() * t * Sinc(x);
    return { length * std::cos(x), length * std::sin(x) };
}

CTransform CSpineArc::GetFrameAt(float t) const
{
    CTransform frame;
    frame.SetTranslation2D(GetChord(t));
    frame.SetRotationZ(-(t * m_angle));
    return frame;
}

void CSpineArc::Advance(CTransform& frame, float t) const
{
    const CPoint p = frame.Apply2D(GetChord(t));
    frame.SetTranslation2D(p);
    frame.SetRotationZ(frame.GetRotation() - t * m_angle);
}

float CSpineArc::DistanceTo(CPoint p, const CTransform& endFrame) const
{
    // The point in the end frame.
    const CPoint q = endFrame.InverseApply2D(p);

    // Between the normals at the two ends: the point faces the arc itself. A turn of more
    // than half a circle covers all but the wedge between the two normals.
    const float s = GetCentrelineLength();
    const float turn = std::abs(m_angle);
    const bool inSpan = s >= kTiny
        && ((turn <= kHalfTurn && p.x > 0 && q.x < 0) || (turn > kHalfTurn && (p.x > 0 || q.x < 0)));

    // Within the span: the distance from the circle, or from the straight line.
    if (inSpan) {
        const float theta = GetAngleRadians();
        if (std::abs(theta) <= kTiny) {
            const float k = theta / s;
            return std::abs((k * p.y + 1) * (-0.5f * p.x * p.x * k) + p.y);
        }
        const double rho = static_cast<double>(s) / theta;
        return static_cast<float>(std::abs(std::hypot(static_cast<double>(p.x), rho - p.y) - std::abs(rho)));
    }

    // Outside it: the nearer end.
    const CPoint end = GetChord(1);
    return std::min(Length2D(p), Length2D(p - end));
}
