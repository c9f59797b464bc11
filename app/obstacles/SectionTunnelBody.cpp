#include "obstacles/SectionTunnelBody.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "StringTable.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/PipeTunnelDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/Tunnel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Samples of each segment's sides, an eighth of the segment apart.
constexpr int kSideSamples = 8;
constexpr float kOutlineTolerance = 10;
// A drag settles the points in at most this many passes.
constexpr int kDragPasses = 50;
// Points keep this share of the length between them at most.
constexpr float kSpacingShare = 1.25f;
constexpr int32_t kMaxSections = 8;
constexpr int32_t kMarker = -1;

const std::wstring kHintTopic = L"OpenTunnel";

// The sum of the lengths of the smooth curve's segments through the points.
float CurveLength(const std::vector<CPoint>& points)
{
    float length = 0;
    CBezier curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        CTunnelBody::MakeSegmentCurve(points, static_cast<int>(i), curve);
        length += curve.GetLength();
    }
    return length;
}

// The points of an outline that a smooth curve needs to pass within the tolerance of all of
// them: the ends, then, gap by gap, the sample nearest the middle of a gap where the smooth
// curve through the knots strays from a sample, until none strays.
std::vector<CPoint> SimplifyOutline(const std::vector<CPoint>& points, float tolerance)
{
    if (points.size() <= 2)
        return points;
    std::vector<float> along(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Length2D(points[i] - points[i - 1]);

    std::vector<size_t> knots { 0, points.size() - 1 };
    for (bool added = true; added;) {
        added = false;
        std::vector<size_t> next { knots.front() };
        for (size_t g = 0; g + 1 < knots.size(); ++g) {
            const size_t a = knots[g];
            const size_t b = knots[g + 1];
            if (b - a >= 2) {
                CBezier curve { points[a], points[a], points[b], points[b] };
                curve.SetSmoothControls(g > 0 ? &points[knots[g - 1]] : nullptr,
                                        g + 2 < knots.size() ? &points[knots[g + 2]] : nullptr);
                const float span = along[b] - along[a];
                bool strays = false;
                for (size_t j = a + 1; j < b && !strays; ++j) {
                    const float t = span > 0 ? (along[j] - along[a]) / span : 0.5f;
                    CPoint onCurve;
                    CPoint tangent;
                    curve.Evaluate(t, &onCurve, &tangent);
                    const CPoint off = points[j] - onCurve;
                    const float speed = Length2D(tangent);
                    const float deviation = speed >= 2 ? std::abs(off.x * tangent.y - off.y * tangent.x) / speed
                                                       : Length2D(off);
                    strays = deviation > tolerance;
                }
                if (strays) {
                    const float middle = (along[a] + along[b]) / 2;
                    size_t split = a + 1;
                    for (size_t j = a + 1; j < b; ++j)
                        if (std::abs(along[j] - middle) < std::abs(along[split] - middle))
                            split = j;
                    next.push_back(split);
                    added = true;
                }
            }
            next.push_back(b);
        }
        knots = std::move(next);
    }
    std::vector<CPoint> simplified;
    for (size_t k : knots)
        simplified.push_back(points[k]);
    return simplified;
}

// Bitwise, as the fit would see them.
bool SamePoints(const std::vector<CPoint>& a, const std::vector<CPoint>& b)
{
    return std::ranges::equal(a, b, [](CPoint p, CPoint q) { return p.x == q.x && p.y == q.y; });
}

// A fit depends on the length, the diameter and the points alone. Every read, undo or paste
// makes new tunnels of the same records, so the last few fits are kept across bodies: in
// fixed room, since memory a batch run keeps from one input to the next reads as a leak. The
// room holds every point a record can bring (its count is one signed byte), not only the
// dialog's sections: a spine of more points would be fitted again by every tunnel read of it.
constexpr size_t kMostFitPoints = std::numeric_limits<int8_t>::max();

struct CRecentFit {
    float length { 0 };
    float diameter { 0 };
    size_t pointCount { 0 };
    std::array<CPoint, kMostFitPoints> points {};
    size_t arcCount { 0 };
    std::array<CSpineArc, CBendTunnelBody::kMaxArcs> arcs {};
};

constexpr size_t kRecentFits = 16;

struct CRecentFits {
    std::array<CRecentFit, kRecentFits> fits {};
    size_t count { 0 };
    size_t next { 0 };
};

CRecentFits& RecentFits()
{
    static CRecentFits recent;
    return recent;
}

bool IsFitOf(const CRecentFit& fit, float length, float diameter, const std::vector<CPoint>& spine)
{
    return fit.length == length && fit.diameter == diameter && fit.pointCount == spine.size()
        && std::equal(spine.begin(), spine.end(), fit.points.begin(),
                      [](CPoint p, CPoint q) { return p.x == q.x && p.y == q.y; });
}

}

CSectionTunnelBody::CSectionTunnelBody(CTunnel* owner) : CTunnelBody(owner) {}

CSectionTunnelBody::~CSectionTunnelBody() = default;

void CSectionTunnelBody::RebuildOutlines()
{
    m_firstOutline.clear();
    m_secondOutline.clear();
    if (m_spine.size() < 2)
        return;
    const float r = m_diameter * 0.5f;
    CBezier curve;
    for (size_t i = 0; i + 1 < m_spine.size(); ++i) {
        MakeSegmentCurve(m_spine, static_cast<int>(i), curve);
        // The joins of the segments are sampled once.
        for (int j = i == 0 ? 0 : 1; j <= kSideSamples; ++j) {
            CPoint p;
            CPoint d;
            curve.Evaluate(static_cast<float>(j) / kSideSamples, &p, &d);
            const float speed = Length2D(d);
            if (!(speed > 0))
                continue;
            const CPoint m { -d.y * r / speed, d.x * r / speed };
            m_firstOutline.push_back(p - m);
            m_secondOutline.push_back(p + m);
        }
    }
    m_firstOutline = SimplifyOutline(m_firstOutline, kOutlineTolerance);
    m_secondOutline = SimplifyOutline(m_secondOutline, kOutlineTolerance);
}

float CSectionTunnelBody::GetOutlineLength() const
{
    return std::max(CurveLength(m_firstOutline), CurveLength(m_secondOutline));
}

float CSectionTunnelBody::GetCentrelineLength() const
{
    return CurveLength(m_spine);
}

void CSectionTunnelBody::PropertiesToDialog(CPipeTunnelDlg& dialog) const
{
    dialog.SetSections(static_cast<int32_t>(m_spine.size()) - 1);
}

void CSectionTunnelBody::PropertiesFromDialog(const CPipeTunnelDlg& dialog)
{
    // Nothing to change leaves the points as they are: a dragged tunnel may lie up to half
    // a unit over its length, which the shrink below would take in.
    const float length = dialog.GetRawLength() != 0 ? dialog.GetLength() : m_length;
    const float diameter = dialog.GetRawDiameter() != 0 ? dialog.GetDiameter() : m_diameter;
    const int32_t sections = std::min(dialog.GetRawSections(), kMaxSections);
    const int64_t old = static_cast<int64_t>(m_spine.size()) - 1;
    if (!m_spine.empty() && length == m_length && diameter == m_diameter && (sections <= 0 || sections == old))
        return;
    m_length = length;
    m_diameter = diameter;

    // A new tunnel: equal straight sections; a mixed count takes the style's default.
    if (m_spine.empty()) {
        const int32_t count =
            sections > 0 ? sections : CPipeTunnelDlg::GetDefaultSections(CPipeTunnelDlg::kSectionStyle);
        for (int32_t i = 0; i <= count; ++i)
            m_spine.push_back({ static_cast<float>(i) * m_length / static_cast<float>(count), 0 });
        RebuildOutlines();
        return;
    }

    // A new section count: the points at equal shares of the old sections.
    if (sections > 0 && sections != old) {
        std::vector<CPoint> resampled;
        CBezier curve;
        for (int64_t i = 0; i <= sections; ++i) {
            const int64_t u = old * i * 1000 / sections;
            const int64_t k = u / 1000;
            const int64_t f = u % 1000;
            if (f == 0) {
                resampled.push_back(m_spine[static_cast<size_t>(k)]);
            } else {
                MakeSegmentCurve(m_spine, static_cast<int>(k), curve);
                resampled.push_back(curve.GetPoint(static_cast<float>(f) / 1000));
            }
        }
        m_spine = std::move(resampled);
    }

    // Never longer than the length, never stretched: the outlines as they stood say how
    // long the tunnel is.
    const float outline = GetOutlineLength();
    if (outline > 0) {
        const float s = m_length / outline;
        if (s < 1)
            for (CPoint& p : m_spine)
                p = p * s;
    }

    RebuildOutlines();
}

void CSectionTunnelBody::Mirror()
{
    for (std::vector<CPoint>* points : { &m_spine, &m_firstOutline, &m_secondOutline })
        for (CPoint& p : *points)
            p.x = -p.x;
}

void CSectionTunnelBody::EndHandleDrag()
{
    if (m_owner->GetCourse()->GetSettings().show3D && GetString(UiText::En) == L"en")
        ShowHint(UiText::Tip3DViewTunnel, kHintTopic, 1);
}

int CSectionTunnelBody::Bend(int handle, CPoint point)
{
    // 1, 2.
    if (!ZCHECK(handle >= 0 && handle < static_cast<int>(m_spine.size())))
        return handle;
    m_spine[static_cast<size_t>(handle)] = m_owner->GetPlacement().InverseApply2D(point);

    // The points settle round the dragged one.
    for (int pass = 0; pass < kDragPasses; ++pass) {
        bool changed = KeepSpacing(handle);
        RebuildOutlines();
        changed = KeepLength(handle) || changed;
        if (!changed)
            break;
    }

    const CTransform placement = Reanchor();
    RebuildOutlines();
    m_owner->SetPlacement(placement);
    return handle;
}

bool CSectionTunnelBody::KeepSpacing(int i)
{
    const size_t n = m_spine.size();
    if (n < 2)
        return false;
    const float r = m_diameter / 2;
    const float cap = m_length / (static_cast<float>(n - 1) * kSpacingShare);
    const size_t dragged = static_cast<size_t>(i);

    // The dragged point first, then the others by their distance from it.
    std::vector<float> distance(n);
    for (size_t k = 0; k < n; ++k)
        distance[k] = Length2D(m_spine[k] - m_spine[dragged]);
    std::vector<size_t> order { dragged };
    for (size_t k = 1; k < n; ++k) {
        const size_t index = k == dragged ? 0 : k;
        auto place = order.end();
        while (place != order.begin() + 1 && distance[*std::prev(place)] > distance[index])
            --place;
        order.insert(place, index);
    }

    // Each point is pushed away from those visited before it.
    bool changed = false;
    for (size_t m = 1; m < n; ++m) {
        const size_t b = order[m];
        for (size_t j = 0; j < m; ++j) {
            const size_t a = order[j];
            const bool neighbours = a + 1 == b || b + 1 == a;
            const float minimum = std::min(neighbours ? r : 2 * r, cap);
            const CPoint gap = m_spine[b] - m_spine[a];
            const float length = Length2D(gap);
            if (length < minimum + 0.5f) {
                m_spine[b] = length <= 0.001f ? m_spine[a] + CPoint { minimum, 0 }
                                              : m_spine[a] + gap * (minimum / length);
                changed = true;
            }
        }
    }
    return changed;
}

bool CSectionTunnelBody::KeepLength(int i)
{
    const float outline = GetOutlineLength();
    if (outline <= m_length + 0.5f)
        return false;
    const float s = m_length / outline;
    const std::vector<CPoint> old = m_spine;
    const size_t dragged = static_cast<size_t>(i);
    for (size_t k = dragged + 1; k < m_spine.size(); ++k)
        m_spine[k] = old[k - 1] + (old[k] - old[k - 1]) * s;
    for (size_t k = dragged; k-- > 0;)
        m_spine[k] = old[k + 1] + (old[k] - old[k + 1]) * s;
    return true;
}

CTransform CSectionTunnelBody::Reanchor()
{
    CTransform placement = m_owner->GetPlacement();
    if (m_spine.empty())
        return placement;
    for (CPoint& p : m_spine)
        p = placement.Apply2D(p);
    placement.SetTranslation2D(RecordOrigin(m_spine.front()));
    if (m_spine.size() >= 2) {
        CBezier curve;
        MakeSegmentCurve(m_spine, 0, curve);
        const CPoint tangent = curve.GetTangent(0);
        // Points on top of each other give no direction: the tunnel keeps its own.
        if (Length2D(tangent) > 0) {
            const double angle = std::atan2(tangent.y, tangent.x) * CTransform::kDegreesPerRadian;
            placement.SetRotationZ(-static_cast<float>(std::floor(angle + 0.5)));
        }
    }
    for (CPoint& p : m_spine)
        p = placement.InverseApply2D(p);
    return placement;
}

void CSectionTunnelBody::Straighten()
{
    const size_t n = m_spine.size();
    if (n >= 2)
        for (size_t i = 0; i < n; ++i)
            m_spine[i] = { static_cast<float>(i) * m_length / static_cast<float>(n - 1), 0 };
    RebuildOutlines();
    m_owner->Rebuild();
}

CBendTunnelBody& CSectionTunnelBody::GetFittedBend() const
{
    if (!m_fitted || m_fittedLength != m_length || m_fittedDiameter != m_diameter || !SamePoints(m_fittedSpine, m_spine)) {
        m_fitted = std::make_unique<CBendTunnelBody>(m_owner);
        FitOrRecall(*m_fitted);
        m_fittedLength = m_length;
        m_fittedDiameter = m_diameter;
        m_fittedSpine = m_spine;
    }
    return *m_fitted;
}

void CSectionTunnelBody::FitOrRecall(CBendTunnelBody& fresh) const
{
    CRecentFits& recent = RecentFits();
    const auto kept = recent.fits.begin() + static_cast<ptrdiff_t>(recent.count);
    const auto known = std::find_if(recent.fits.begin(), kept, [this](const CRecentFit& fit) {
        return IsFitOf(fit, m_length, m_diameter, m_spine);
    });
    if (known != kept) {
        fresh.TakeFittedOutline(known->length, known->diameter,
                                { known->arcs.begin(), known->arcs.begin() + static_cast<ptrdiff_t>(known->arcCount) });
        return;
    }
    fresh.CopyFrom(*this);
    const std::vector<CSpineArc>& arcs = fresh.GetSpine();
    if (m_spine.size() > kMostFitPoints || arcs.size() > CBendTunnelBody::kMaxArcs)
        return;
    CRecentFit& fit = recent.fits[recent.next];
    fit.length = m_length;
    fit.diameter = m_diameter;
    fit.pointCount = m_spine.size();
    std::ranges::copy(m_spine, fit.points.begin());
    fit.arcCount = arcs.size();
    std::ranges::copy(arcs, fit.arcs.begin());
    recent.next = (recent.next + 1) % kRecentFits;
    recent.count = std::min(recent.count + 1, kRecentFits);
}

void CSectionTunnelBody::CopyFrom(const CTunnelBody& other)
{
    TakeSizeOf(other);
    if (!ZCHECK(other.GetKind() != TunnelBodyKind::Section))
        return;

    // A body without arcs leaves the points as they are.
    const std::vector<CSpineArc>& arcs = static_cast<const CSpineTunnelBody&>(other).GetSpine();
    if (arcs.empty())
        return;
    m_spine = PointsAlong(arcs);
    RebuildOutlines();
}

void CSectionTunnelBody::TakeSizeOf(const CTunnelBody& other)
{
    m_length = other.GetLength();
    m_diameter = other.GetDiameter();
}

std::vector<CPoint> CSectionTunnelBody::PointsAlong(const std::vector<CSpineArc>& arcs)
{
    if (!ZCHECK(!arcs.empty()))
        return {};

    // Weights along the arcs that count their turn as well as their length.
    float centreline = 0;
    for (const CSpineArc& arc : arcs)
        centreline += arc.GetCentrelineLength();
    const float half = centreline * 0.5f;
    std::vector<float> weight { 0 };
    for (const CSpineArc& arc : arcs) {
        const float turn = arc.GetAngleRadians() * half;
        const float s = arc.GetCentrelineLength();
        weight.push_back(weight.back() + std::sqrt(s * s + turn * turn));
    }
    const float total = weight.back();

    // Five points at equal shares of the weight.
    std::vector<CPoint> points;
    for (int k = 0; k <= 4; ++k) {
        const float w = static_cast<float>(k) * total * 0.25f;
        CTransform frame;
        size_t j = 0;
        while (j + 1 < arcs.size() && w > weight[j + 1]) {
            arcs[j].Advance(frame, 1);
            ++j;
        }
        // An arc of no weight is passed at its start.
        const float span = weight[j + 1] - weight[j];
        const float f = span > 0 ? (w - weight[j]) / span : 0;
        points.push_back(frame.Apply2D(arcs[j].GetChord(f)));
    }
    return points;
}

void CSectionTunnelBody::WriteRecord(CArchive& archive, float length, const std::vector<CPoint>& points)
{
    if (archive.GetVersionMajor() < 4) {
        int32_t marker = kMarker;
        archive.SerializeFloat16(length);
        archive.SerializeInt16(marker);
    }
    int32_t count = static_cast<int32_t>(points.size());
    archive.SerializeInt8(count);
    for (CPoint p : points)
        archive.SerializePoint(p);
}

void CSectionTunnelBody::Serialize(CArchive& archive)
{
    if (!archive.IsReading()) {
        WriteRecord(archive, m_length, m_spine);
        return;
    }
    if (archive.GetVersionMajor() < 4) {
        // The tunnel has read the length and the marker.
        m_diameter = kDefaultDiameter;
        m_length = ClampLength(static_cast<float>(m_oldLength));
    }
    int32_t count = static_cast<int32_t>(m_spine.size());
    archive.SerializeInt8(count);

    // Reading: fewer than two points make a straight tunnel of the length.
    m_spine.clear();
    for (int32_t i = 0; i < count; ++i) {
        CPoint p;
        archive.SerializePoint(p);
        m_spine.push_back(p);
    }
    if (m_spine.size() < 2)
        m_spine = { CPoint {}, CPoint { m_length, 0 } };
    // A spine that starts at the origin, as every written one does, stays as it was read, so
    // that what is read writes back the same; any other is anchored there, in the whole units
    // a record holds.
    if (m_spine.front().x != 0 || m_spine.front().y != 0) {
        const CTransform placement = Reanchor();
        KeepInRecordRange();
        RebuildOutlines();
        m_owner->SetPlacement(placement);
        return;
    }
    RebuildOutlines();
}

void CSectionTunnelBody::KeepInRecordRange()
{
    // A record's points are whole units of 16 bits.
    constexpr float low = std::numeric_limits<int16_t>::min();
    constexpr float high = std::numeric_limits<int16_t>::max();
    for (CPoint& p : m_spine)
        p = { std::clamp(std::floor(p.x + 0.5f), low, high), std::clamp(std::floor(p.y + 0.5f), low, high) };
    m_spine.front() = {};
}

CPoint CSectionTunnelBody::GetHandle(int handle) const
{
    if (!ZCHECK(handle >= 0 && handle < static_cast<int>(m_spine.size())))
        return {};
    return m_spine[static_cast<size_t>(handle)];
}

CPoint CSectionTunnelBody::GetCoordinatePoint(int i) const
{
    if (m_spine.empty())
        return {};
    return i < 1 ? m_spine.front() : m_spine.back();
}

void CSectionTunnelBody::GetExit(CPoint& position, CPoint& direction) const
{
    if (m_spine.size() < 2)
        return;
    position = m_spine.back();
    CBezier curve;
    MakeSegmentCurve(m_spine, static_cast<int>(m_spine.size()) - 2, curve);
    direction = curve.GetTangent(1);
}

void CSectionTunnelBody::Describe2D(CGraphics* graphics) const
{
    if (m_spine.empty() || m_firstOutline.empty() || m_secondOutline.empty())
        return;

    // The tube between the outlines: the first outline along, the second one back.
    graphics->SetFillColor(m_owner->GetFillColour());
    graphics->BeginPath(true, true, 0);
    CBezier curve;
    for (size_t i = 0; i + 1 < m_firstOutline.size(); ++i) {
        MakeSegmentCurve(m_firstOutline, static_cast<int>(i), curve);
        graphics->AddBezier(&curve.p0);
    }
    for (size_t i = m_secondOutline.size() - 1; i-- > 0;) {
        MakeSegmentCurve(m_secondOutline, static_cast<int>(i), curve);
        curve.Reverse();
        graphics->AddBezier(&curve.p0);
    }
    graphics->EndPath();

    // The length label over the middle point.
    DrawLengthLabel(graphics, m_spine[m_spine.size() / 2]);

    // The openings.
    graphics->SetFillColor(m_owner->GetForegroundColour());
    graphics->BeginPath(true, true, 0);
    DrawOpening(graphics, m_firstOutline.front(), m_secondOutline.front());
    DrawOpening(graphics, m_firstOutline.back(), m_secondOutline.back());
    graphics->EndPath();
}

void CSectionTunnelBody::DrawOpening(CGraphics* graphics, CPoint b, CPoint c) const
{
    // An oval across the mouth whose control points stand a sixth of its width to either side.
    const CPoint d { (c.y - b.y) / 6, (b.x - c.x) / 6 };
    graphics->MoveTo(c);
    graphics->CurveTo(c + d, b + d, b);
    graphics->CurveTo(b - d, c - d, c);
}

void CSectionTunnelBody::Describe3D(CGraphics* graphics) const
{
    GetFittedBend().Describe3D(graphics);
}
