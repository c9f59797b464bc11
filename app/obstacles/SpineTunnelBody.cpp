#include "obstacles/SpineTunnelBody.h"

#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "obstacles/Tunnel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The rings of the 3D tube have 32 sides; a row repeats its first vertex to close.
constexpr int kRingSides = 32;
constexpr int kRingRow = kRingSides + 1;

// The cosine and the sine round a ring, side by side: every ring of every tube uses them.
struct CRingAngles {
    std::array<float, kRingSides> cosines {};
    std::array<float, kRingSides> sines {};
};

const CRingAngles& RingAngles()
{
    static const CRingAngles angles = [] {
        CRingAngles made;
        for (int k = 0; k < kRingSides; ++k) {
            const double phi = static_cast<double>(k) * 2 * std::numbers::pi / kRingSides;
            made.cosines[static_cast<size_t>(k)] = static_cast<float>(std::cos(phi));
            made.sines[static_cast<size_t>(k)] = static_cast<float>(std::sin(phi));
        }
        return made;
    }();
    return angles;
}

// Colour parts of the 3D tube.
constexpr int32_t kOutsidePart = 30;
constexpr int32_t kRibPart = 31;

// The label stands over the fifth ring of a long tunnel, the third of a short one.
constexpr float kLongLabelLength = 960;
constexpr size_t kLongLabelRing = 5;
constexpr size_t kShortLabelRing = 3;

// Ring points closer than this are one point.
constexpr float kSamePoint = 0.00005f;

CPoint UnitOf(CPoint v)
{
    const float length = Length2D(v);
    return length > 0 ? v * (1 / length) : CPoint {};
}

// The four points of one wall between two rings: the rings, and the rib band's edges a
// half inner pitch inside them.
struct CSegmentPoints {
    CPoint p[4];
};

CSegmentPoints GetSegmentPoints(CPoint from, CPoint to, float innerPitch)
{
    if (Length2D(to - from) < kSamePoint)
        return { { from, from, to, to } };
    const CPoint v = UnitOf(to - from) * (innerPitch / 2);
    return { { from, from + v, to - v, to } };
}

}

void CSpineTunnelBody::SetDiameter(float diameter)
{
    m_diameter = diameter;
    m_radius = diameter / 2;
    m_ringPitch = m_radius / 2;
    m_innerPitch = m_ringPitch / 6;
    m_minBendRadius = 2 * m_radius * m_ringPitch / (m_ringPitch - m_innerPitch);
    m_minInnerRadius = m_minBendRadius - m_radius;
}

float CSpineTunnelBody::GetBendLimit(float length) const
{
    return static_cast<float>(
        std::floor(static_cast<double>(length) / m_minBendRadius * CTransform::kDegreesPerRadian));
}

bool CSpineTunnelBody::HasLength(const std::vector<CSpineArc>& spine)
{
    float total = 0;
    for (const CSpineArc& arc : spine)
        total += std::max(arc.GetLength(), 0.0f);
    return total > 0;
}

void CSpineTunnelBody::EnsureSpine()
{
    if (HasLength(m_spine))
        return;
    m_spine.assign(1, CSpineArc(m_radius, std::max(m_length, 1.0f), 0));
}

void CSpineTunnelBody::KeepArcsSound()
{
    for (CSpineArc& arc : m_spine) {
        arc.SetLength(std::clamp(arc.GetLength(), 1.0f, kMaxLength));
        const float limit = GetBendLimit(arc.GetLength());
        arc.SetAngle(std::clamp(arc.GetAngle(), -limit, limit));
    }
}

const std::vector<CPoint>& CSpineTunnelBody::GetWallA() const
{
    BuildWallsIfDue();
    return m_wallA;
}

const std::vector<CPoint>& CSpineTunnelBody::GetWallB() const
{
    BuildWallsIfDue();
    return m_wallB;
}

void CSpineTunnelBody::BuildWallsIfDue() const
{
    if (!m_wallsDue)
        return;
    m_wallsDue = false;
    m_wallA.clear();
    m_wallB.clear();
    // A body not yet given its outline.
    if (m_spine.empty())
        return;

    // The outer and the inner length, the inner side compressible down to the inner pitch.
    const float squeeze = m_ringPitch / m_innerPitch;
    float outer = 0;
    float inner = 0;
    for (const CSpineArc& arc : m_spine) {
        outer += arc.GetLength();
        inner += (arc.GetLength() - 2 * arc.GetInset()) * squeeze;
    }

    // Only a damaged spine fails these.
    ZCHECK(outer > 0);
    ZCHECK(inner > 0);
    ZCHECK(inner >= outer);

    // The measure the rings are spaced along: the outer side for a tunnel stretched to its
    // length or beyond, the inner side for one squeezed as far as it goes, a blend between.
    float weightOuter = 1;
    float weightInner = 0;
    float total = outer;
    if (outer < m_length) {
        if (m_length >= inner) {
            weightOuter = 0;
            weightInner = 1;
            total = inner;
        } else {
            const float t = (m_length - outer) / (inner - outer);
            weightOuter = 1 - t;
            weightInner = t;
            total = m_length;
        }
    }

    // The ring count: never fewer than the entry and the exit.
    const int count = std::max(static_cast<int>(std::floor(total / m_ringPitch + 1.0001f)), 2);
    EmitRings(total, weightOuter, weightInner, count);
}

void CSpineTunnelBody::EmitRings(float total, float weightOuter, float weightInner, int count) const
{
    m_wallA.reserve(static_cast<size_t>(count));
    m_wallB.reserve(static_cast<size_t>(count));
    const float squeeze = m_ringPitch / m_innerPitch;
    const auto measureOf = [&](const CSpineArc& arc) {
        return weightOuter * arc.GetLength() + weightInner * (arc.GetLength() - 2 * arc.GetInset()) * squeeze;
    };

    // Ring 0, the entry.
    const CPoint sideA { 0, -m_radius };
    const CPoint sideB { 0, m_radius };
    m_wallA.push_back(sideA);
    m_wallB.push_back(sideB);

    // Each further ring at its share of the measure, on the arc that holds it.
    CTransform frame;
    size_t next = 0;
    const CSpineArc* current = nullptr;
    float start = 0;
    float end = 0;
    for (int i = 1; i < count; ++i) {
        const float target = static_cast<float>(i) * total / static_cast<float>(count - 1);
        while (target > end && next < m_spine.size()) {
            if (current)
                current->Advance(frame, 1);
            current = &m_spine[next++];
            start = end;
            end = start + measureOf(*current);
        }
        const float f = end > start ? (target - start) / (end - start) : 1;
        const CTransform at(frame, current->GetFrameAt(f));
        m_wallA.push_back(at.Apply2D(sideA));
        m_wallB.push_back(at.Apply2D(sideB));
    }
}

CTransform CSpineTunnelBody::FrameAfter(size_t count) const
{
    CTransform frame;
    for (size_t i = 0; i < count && i < m_spine.size(); ++i)
        m_spine[i].Advance(frame, 1);
    return frame;
}

void CSpineTunnelBody::Mirror()
{
    CTransform turned = m_owner->GetPlacement();
    turned.SetRotationZ(turned.GetRotation() - 180);
    m_owner->SetPlacement(turned);
    for (CSpineArc& arc : m_spine)
        arc.SetAngle(-arc.GetAngle());
    RebuildWalls();
}

void CSpineTunnelBody::Straighten()
{
    for (CSpineArc& arc : m_spine)
        arc.SetAngle(0);
    RebuildWalls();
    m_owner->Rebuild();
}

CPoint CSpineTunnelBody::GetHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle <= static_cast<int>(m_spine.size())))
        return {};
    return FrameAfter(static_cast<size_t>(handle)).GetTranslation2D();
}

CPoint CSpineTunnelBody::GetCoordinatePoint(int i) const
{
    if (i < 1)
        return {};
    return FrameAfter(m_spine.size()).GetTranslation2D();
}

void CSpineTunnelBody::GetExit(CPoint& position, CPoint& direction) const
{
    const CTransform frame = FrameAfter(m_spine.size());
    position = frame.GetTranslation2D();
    direction = frame.ApplyToVector2D({ 10000, 0 });
}

float CSpineTunnelBody::GetCentrelineLength() const
{
    float length = 0;
    for (const CSpineArc& arc : m_spine)
        length += arc.GetCentrelineLength();
    return length;
}

void CSpineTunnelBody::Describe2D(CGraphics* graphics) const
{
    BuildWallsIfDue();
    // A body without walls draws nothing.
    if (m_wallA.empty())
        return;

    // 2 to 4. The rings as quadrilaterals between the walls, under everything else.
    const CColor fill = m_owner->GetFillColour();
    graphics->SetFillZ(0);
    graphics->SetFillColor(fill);
    graphics->BeginPath(false, true, 0);
    for (size_t i = 1; i < m_wallA.size(); ++i) {
        graphics->MoveTo(m_wallA[i - 1]);
        graphics->LineTo(m_wallB[i - 1]);
        graphics->LineTo(m_wallB[i]);
        graphics->LineTo(m_wallA[i]);
    }
    graphics->EndPath();
    graphics->SetFillZ(0.2f);

    // The length label over a ring near the entry (the last ring of a shorter wall).
    const size_t labelRing = std::min(m_length > kLongLabelLength ? kLongLabelRing : kShortLabelRing,
                                      m_wallA.size() - 1);
    DrawLengthLabel(graphics, m_wallA[labelRing]);
    graphics->SetFillColor(fill);

    // The two walls.
    graphics->BeginPolyline(0);
    for (const std::vector<CPoint>* wall : { &m_wallA, &m_wallB }) {
        graphics->MoveTo(wall->front());
        for (size_t i = 1; i < wall->size(); ++i)
            graphics->LineTo((*wall)[i]);
    }
    graphics->EndPath();

    // The openings at both ends.
    DrawOpening(graphics, m_wallA.front(), m_wallB.front());
    DrawOpening(graphics, m_wallA.back(), m_wallB.back());
}

void CSpineTunnelBody::DrawOpening(CGraphics* graphics, CPoint a, CPoint b) const
{
    // A lens across the rim: its control points stand a sixth of the rim to either side.
    const CPoint d { (b.y - a.y) / 6, (a.x - b.x) / 6 };
    graphics->SetFillColor(m_owner->GetForegroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo(b);
    graphics->CurveTo(b + d, a + d, a);
    graphics->CurveTo(a - d, b - d, b);
    graphics->EndPath();
}

void CSpineTunnelBody::EmitRing(CGraphics* graphics, CPoint a, CPoint b, CColor colour, bool inside) const
{
    graphics->SetColor(colour);
    const CPoint m = (a + b) * 0.5f;
    const CPoint h = (b - a) * 0.5f;
    const CPoint u = UnitOf(h);
    const float s = inside ? -1.0f : 1.0f;
    const float r = m_radius;
    if (inside) {
        // Darker away from the openings.
        const float dA = Length2D(m - (m_wallA.front() + m_wallB.front()) * 0.5f);
        const float dB = Length2D(m - (m_wallA.back() + m_wallB.back()) * 0.5f);
        const float shade = 0.1f + 0.9f * (r * r / (2 * (dA + r) * (dA + r)) + r * r / (2 * (dB + r) * (dB + r)));
        graphics->SetShade(std::min(shade, 1.0f));
    }
    const CRingAngles& angles = RingAngles();
    for (int k = 0; k < kRingRow; ++k) {
        const float c = angles.cosines[static_cast<size_t>(k % kRingSides)];
        const float sn = angles.sines[static_cast<size_t>(k % kRingSides)];
        graphics->SetNormal({ s * u.x * c, -s * u.y * c, s * sn }, true);
        graphics->AddVertex(m.x + h.x * c, -(m.y + h.y * c), r * (1 + sn));
    }
    if (inside)
        graphics->SetShade(1);
}

void CSpineTunnelBody::Describe3D(CGraphics* graphics) const
{
    BuildWallsIfDue();
    if (m_wallA.size() < 2)
        return;

    // The colours.
    const CColor outside = m_owner->GetPartColour(kOutsidePart);
    const CColor rib = m_owner->GetPartColour(kRibPart);

    // Each segment's points on both walls.
    const size_t segments = m_wallA.size() - 1;
    const auto pointsOf = [&](size_t i) {
        return std::pair { GetSegmentPoints(m_wallA[i], m_wallA[i + 1], m_innerPitch),
                           GetSegmentPoints(m_wallB[i], m_wallB[i + 1], m_innerPitch) };
    };

    // The outside: a rib band round every inner ring, the tube between in its colour.
    graphics->BeginPrimitive(CGraphics::kStrip, false, kRingRow);
    for (size_t i = 0; i < segments; ++i) {
        const auto [a, b] = pointsOf(i);
        const bool last = i + 1 == segments;
        if (i == 0) {
            EmitRing(graphics, a.p[0], b.p[0], outside, false);
        } else {
            EmitRing(graphics, a.p[1], b.p[1], rib, false);
            EmitRing(graphics, a.p[1], b.p[1], outside, false);
        }
        if (!last) {
            EmitRing(graphics, a.p[2], b.p[2], outside, false);
            EmitRing(graphics, a.p[2], b.p[2], rib, false);
        } else {
            EmitRing(graphics, a.p[3], b.p[3], outside, false);
        }
    }
    graphics->EndPrimitive();

    // The inside, facing in.
    graphics->BeginPrimitive(CGraphics::kStrip, true, kRingRow);
    for (size_t i = 0; i < segments; ++i) {
        const auto [a, b] = pointsOf(i);
        const bool last = i + 1 == segments;
        const int first = i == 0 ? 0 : 1;
        EmitRing(graphics, a.p[first], b.p[first], outside, true);
        EmitRing(graphics, a.p[last ? 3 : 2], b.p[last ? 3 : 2], outside, true);
    }
    graphics->EndPrimitive();
}
