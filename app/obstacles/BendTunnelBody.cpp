#include "obstacles/BendTunnelBody.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"
#include "shapes/ShellServices.h"
#include "dialogs/PipeTunnelDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/SectionTunnelBody.h"
#include "obstacles/Tunnel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Polylines sample a spine or a curve every 60 units.
constexpr float kSampleStep = 60;
// No arc of a bend is shorter than its share of the length, nor than this.
constexpr float kMinShareCap = 180;
// What one more arc costs in the fit, against the squared distance of the points.
constexpr float kArcCost = 100;
// The handles' angle snap values: every 45 degrees.
constexpr float kAngleSnapStep = 45;
constexpr float kLengthSnapMaxWidth = 480;

// The help topic of the bend's hints.
const std::wstring kHintTopic = L"OpenTunnel";

// A bend that the curved style would draw as well.
constexpr float kUniformMinTurn = 45;
constexpr float kUniformMaxTurn = 180;
constexpr float kUniformTolerance = 30;

constexpr float kPi = 3.1415925f;
constexpr float kHalfPi = 1.5707963f;

// The bend codes of the old plain-text format.
constexpr int kCodeUp = 0;
constexpr int kCodeHalfUp = 1;
constexpr int kCodeHalfDown = 3;
constexpr int kCodeDown = 4;
constexpr long long kDefaultLegacyFeet = 180;
constexpr long long kMinLegacyFeet = 60;
constexpr long long kMaxLegacyFeet = 300;
constexpr float kCos45 = 0.70710677f;
constexpr float kOneMinusCos45 = 0.29289323f;

// The next whole number of an old text line; a missing or unreadable one gives the default.
long long ReadLegacyNumber(std::istream& stream, long long fallback)
{
    long long value = 0;
    if (stream >> value)
        return value;
    return fallback;
}

}

float CBendTunnelBody::GetTotalLength() const
{
    float total = 0;
    for (const CSpineArc& arc : m_spine)
        total += arc.GetLength();
    return total;
}

void CBendTunnelBody::AddArc(float angle, float length)
{
    length = std::floor(length + 0.5f);
    if (!m_spine.empty()) {
        CSpineArc& last = m_spine.back();
        // The same curvature, compared without dividing.
        if (last.GetAngle() * length == std::floor(last.GetLength() + 0.5f) * angle) {
            last.SetAngle(last.GetAngle() + angle);
            last.SetLength(last.GetLength() + length);
            return;
        }
    }
    m_spine.emplace_back(m_radius, length, angle);
}

void CBendTunnelBody::PropertiesToDialog(CPipeTunnelDlg& dialog) const
{
    dialog.SetSections(static_cast<int32_t>(m_spine.size()));
}

void CBendTunnelBody::PropertiesFromDialog(const CPipeTunnelDlg& dialog)
{
    // A new tunnel: straight arcs of equal share, the last taking what is left. A mixed
    // field keeps the body's value; a mixed count takes the style's default.
    if (m_spine.empty()) {
        if (dialog.GetRawDiameter() != 0)
            SetDiameter(dialog.GetRawDiameter());
        if (dialog.GetRawLength() != 0)
            m_length = dialog.GetRawLength();
        int32_t count = dialog.GetRawSections();
        if (count <= 0)
            count = CPipeTunnelDlg::GetDefaultSections(CPipeTunnelDlg::kBendStyle);
        count = std::min(count, kMaxArcs);
        const float share = std::floor(m_length / static_cast<float>(count) + 0.5f);
        for (int32_t i = 0; i + 1 < count; ++i)
            m_spine.emplace_back(m_radius, share, 0);
        m_spine.emplace_back(m_radius, m_length - share * static_cast<float>(count - 1), 0);
        RebuildWalls();
        return;
    }

    // An existing tunnel keeps its course, refitted where the new values ask for it.
    const std::vector<CPoint> polyline = SamplePolyline();
    bool refit = false;
    int count = static_cast<int>(m_spine.size());
    if (dialog.GetRawSections() != 0 && dialog.GetSections() != count) {
        count = std::min(dialog.GetSections(), kMaxArcs);
        refit = true;
    }
    if (dialog.GetRawLength() != 0) {
        m_length = dialog.GetLength();
        if (GetTotalLength() > m_length)
            refit = true;
    }
    if (dialog.GetRawDiameter() != 0 && dialog.GetDiameter() != m_diameter) {
        SetDiameter(dialog.GetDiameter());
        for (CSpineArc& arc : m_spine) {
            if (refit)
                break;
            if (std::abs(arc.GetAngleRadians()) * m_minBendRadius > arc.GetLength())
                refit = true;
            else
                arc.SetTubeRadius(m_radius);
        }
    }
    if (refit)
        FitSpine(polyline, count);

    RebuildWalls();
}

std::vector<CPoint> CBendTunnelBody::SamplePolyline() const
{
    std::vector<CPoint> polyline { CPoint {} };
    CTransform frame;
    for (const CSpineArc& arc : m_spine) {
        const int steps = std::max(static_cast<int>(std::ceil(arc.GetCentrelineLength() / kSampleStep)), 1);
        for (int i = 1; i <= steps; ++i)
            polyline.push_back(frame.Apply2D(arc.GetChord(static_cast<float>(i) / static_cast<float>(steps))));
        arc.Advance(frame, 1);
    }
    return polyline;
}

void CBendTunnelBody::BeginHandleDrag(int handle)
{
    const int n = static_cast<int>(m_spine.size());
    if (!ZCHECK(handle >= 1 && handle <= n))
        return;
    const CSpineArc& arc = m_spine[static_cast<size_t>(handle - 1)];

    // The angle holds on every 45 degrees; it is mapped without its sign.
    m_angleSnap.Clear();
    for (float angle = -180; angle <= 180; angle += kAngleSnapStep)
        m_angleSnap.AddValue(angle);
    m_angleSnap.SetOffset(std::abs(arc.GetAngle()));

    // The length holds on the arc's share, the last arc on what the others leave.
    m_lengthSnap.Clear();
    const float share = std::floor(m_length / static_cast<float>(n));
    const float target = handle == n ? m_length - share * static_cast<float>(n - 1) : share;
    const float minimum = std::min(share, kMinShareCap);
    if (target > minimum + 1) {
        m_lengthSnap.AddValue(target);
        m_lengthSnap.SetWidth(std::min(kLengthSnapMaxWidth, 2 * (target - minimum) / 3));
    } else {
        m_lengthSnap.SetWidth(1);
    }
    m_lengthSnap.SetOffset(arc.GetLength());

    // An earlier handle dragged soon after a later one: the tunnel is being bent from its
    // exit, which undoes the work on the later sections.
    if (m_firstDraggedHandle == -1) {
        m_firstDraggedHandle = handle;
        m_dragClock.Restart();
    } else if (handle < m_firstDraggedHandle && GetTime() - m_dragClock.m_start < kOrderHintSeconds) {
        m_showOrderHint = true;
    }
}

void CBendTunnelBody::EndHandleDrag()
{
    m_angleSnap.Clear();
    m_lengthSnap.Clear();
    if (m_showOrderHint)
        ShowHint(UiText::TipBendTunnelStarting, kHintTopic, 1);
    if (IsUniformBend())
        ShowHint(UiText::TipEvenlyCurvedTunnel, kHintTopic, 1);
}

bool CBendTunnelBody::IsUniformBend() const
{
    if (m_spine.size() < 2)
        return false;
    float smallest = std::numeric_limits<float>::max();
    float largest = std::numeric_limits<float>::lowest();
    float turn = 0;
    for (const CSpineArc& arc : m_spine) {
        if (arc.GetLength() < 1)
            return false;
        const float ratio = arc.GetAngle() / arc.GetLength();
        smallest = std::min(smallest, ratio);
        largest = std::max(largest, ratio);
        turn += arc.GetAngle();
    }
    // Every arc bends, and all the same way.
    if (!(smallest * largest > 0))
        return false;
    if (turn < 0) {
        turn = -turn;
        std::swap(smallest, largest);
        smallest = -smallest;
        largest = -largest;
    }
    return turn >= kUniformMinTurn && turn <= kUniformMaxTurn
        && GetTotalLength() * (largest - smallest) < kUniformTolerance;
}

int CBendTunnelBody::Bend(int handle, CPoint point)
{
    if (!ZCHECK(handle >= 1 && handle <= static_cast<int>(m_spine.size())))
        return handle;
    BendTo(handle - 1, m_owner->GetPlacement().InverseApply2D(point));
    RebuildWalls();
    return handle;
}

void CBendTunnelBody::BendTo(int k, CPoint point)
{
    // The least share of an arc, and what the arcs after k keep back.
    const int n = static_cast<int>(m_spine.size());
    if (!ZCHECK(k >= 0 && k < n))
        return;
    const float minimum = std::min(std::floor(m_length / static_cast<float>(n)), kMinShareCap);
    const float reserve = static_cast<float>(n - 1 - k) * minimum;
    float before = 0;
    float after = GetTotalLength();

    // Along the arcs; those before k stay as they are.
    CTransform frame;
    for (int j = 0; j < n; ++j) {
        CSpineArc& arc = m_spine[static_cast<size_t>(j)];
        after -= arc.GetLength();
        if (j >= k) {
            float length = arc.GetLength();
            float turn = std::abs(arc.GetAngle());
            float sign = arc.GetAngle() < 0 ? -1.0f : 1.0f;
            if (j == k) {
                // The arc whose end passes through the point, on the point's side.
                const CPoint q = frame.InverseApply2D(point);
                sign = q.y < 0 ? -1.0f : 1.0f;
                const float y = std::abs(q.y);
                const float x = std::max(q.x, 0.0f);
                const float half = std::atan2(y, x);
                const float c = Sinc(half);
                const float d = std::hypot(x, y);
                float angle = 0;
                if (c < 0.001f || d < 0.1f) {
                    length = minimum;
                } else {
                    angle = 2 * half;
                    const float outer = m_radius * 2 * half + d / c;
                    if (minimum > outer) {
                        angle *= minimum / outer;
                        length = minimum;
                    } else {
                        length = outer;
                    }
                }
                const float cap = m_length - (before + reserve);
                length = std::min(length, cap);
                angle = std::min(angle, length / m_minBendRadius);
                turn = std::max(m_angleSnap.Map(static_cast<float>(angle * CTransform::kDegreesPerRadian)), 0.0f);
                // Snapping never takes the arc past what the length leaves it.
                length = std::min(m_lengthSnap.Map(length), cap);
            } else {
                // A later arc shrinks, keeping its curvature, when the length runs out.
                const float available = std::max(m_length - (before + after), minimum);
                if (length > available) {
                    turn *= available / length;
                    length = available;
                }
            }
            // Whole units and whole degrees, never tighter than the bend limit.
            length = std::max(std::floor(length + 0.5f), 1.0f);
            const float limit = static_cast<float>(length / m_minBendRadius * CTransform::kDegreesPerRadian);
            arc.SetLength(length);
            arc.SetAngle(std::floor(std::min(limit, turn + 0.5f)) * sign);
        }
        arc.Advance(frame, 1);
        before += arc.GetLength();
    }
}

bool CBendTunnelBody::FitSpine(const std::vector<CPoint>& input, int count)
{
    // Repeated points make segments of no length: they are left out.
    std::vector<CPoint> points;
    for (const CPoint& p : input)
        if (points.empty() || Length2D(p - points.back()) > 0)
            points.push_back(p);
    if (points.size() < 2)
        return false;
    const size_t m = points.size();

    // Half the size of the points' extent.
    CRect extent(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const CPoint& p : points)
        extent.Include(p);
    const float half = Length2D({ extent.x1 - extent.x0, extent.y1 - extent.y0 }) / 2;

    // A measure along the smooth curve through the points that grows where it bends, so
    // that the arcs' ends gather where the curve turns.
    const auto weight = [&](float curvature) {
        const float k = std::min(std::abs(curvature), 1 / m_minInnerRadius) * half;
        return std::sqrt(1 + k * k);
    };
    std::vector<float> weights(m);
    CBezier curve;
    for (size_t i = 0; i + 1 < m; ++i) {
        MakeSegmentCurve(points, static_cast<int>(i), curve);
        if (i == 0)
            weights[0] = weight(curve.GetCurvature(0));
        weights[i + 1] = weight(curve.GetCurvature(1));
    }
    std::vector<float> measure(m, 0);
    for (size_t i = 1; i < m; ++i)
        measure[i] = measure[i - 1] + (weights[i - 1] + weights[i]) / 2 * Length2D(points[i] - points[i - 1]);

    // The counts to try; the best so far.
    std::vector<int> candidates;
    if (count > 0)
        candidates.push_back(std::min(count, kMaxArcs));
    else
        for (int n = 1; n <= kMaxArcs; ++n)
            candidates.push_back(n);
    float bestCost = 4 * half * half;
    std::vector<CSpineArc> best;
    bool hasBest = false;

    // Each candidate bent through the curve and costed.
    for (size_t c = 0; c < candidates.size(); ++c) {
        const int n = candidates[c];
        BendThrough(points, measure, n, half);
        if (c + 1 == candidates.size() && !hasBest)
            return true;
        const float cost = FitCost(points, n);
        if (cost < bestCost || !hasBest) {
            best = m_spine;
            bestCost = cost;
            hasBest = true;
        }
    }

    if (hasBest)
        m_spine = best;
    return true;
}

void CBendTunnelBody::BendThrough(const std::vector<CPoint>& polyline, const std::vector<float>& measure, int n,
                                  float halfSize)
{
    // a. n fresh arcs of the body's tube.
    m_spine.resize(static_cast<size_t>(n));
    for (CSpineArc& arc : m_spine) {
        arc.Init();
        arc.SetTubeRadius(m_radius);
    }
    const float total = measure.back();
    const float size2 = 4 * halfSize * halfSize;

    // b. The end of each arc but the last at its share of the measure, aimed so that the arc
    // leaves towards the curve's direction there as far as its chord allows.
    CTransform frame;
    CBezier curve;
    for (int k = 0; k + 1 < n; ++k) {
        const float target = static_cast<float>(k + 1) * total / static_cast<float>(n);
        size_t j = 0;
        while (j + 2 < measure.size() && !(target <= measure[j + 1]))
            ++j;
        const float gap = measure[j + 1] - measure[j];
        const float t = gap > 0 ? std::clamp((target - measure[j]) / gap, 0.0f, 1.0f) : 1;
        MakeSegmentCurve(polyline, static_cast<int>(j), curve);
        CPoint onCurve;
        CPoint tangent;
        curve.Evaluate(t, &onCurve, &tangent);
        const CPoint q = frame.InverseApply2D(onCurve);
        const CPoint v = frame.InverseApplyToVector2D(tangent);
        const float beta = std::atan2(q.y, q.x);
        float psi = std::atan2(v.y, v.x) / 2;
        if (psi < beta - kHalfPi)
            psi += kPi;
        else if (psi > beta + kHalfPi)
            psi -= kPi;
        const float q2 = q.x * q.x + q.y * q.y;
        const float blend = (psi * size2 + beta * q2) / (size2 + q2 + 0.000001f);
        const float reach = std::sqrt(q2) * std::cos(blend - beta);
        BendTo(k, frame.Apply2D({ std::cos(blend) * reach, std::sin(blend) * reach }));
        m_spine[static_cast<size_t>(k)].Advance(frame, 1);
    }

    // c. The last arc ends at the polyline's end.
    BendTo(n - 1, polyline.back());
}

float CBendTunnelBody::FitCost(const std::vector<CPoint>& polyline, int n) const
{
    // The squared distance of each point from the spine, integrated along the polyline.
    std::vector<CTransform> frames;
    std::vector<CTransform> ends;
    CTransform frame;
    for (const CSpineArc& arc : m_spine) {
        frames.emplace_back(frame, true);
        ends.push_back(arc.GetFrameAt(1));
        arc.Advance(frame, 1);
    }
    float area = 0;
    float length = 0;
    float previous = 0;
    for (size_t i = 1; i < polyline.size(); ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t a = 0; a < m_spine.size(); ++a)
            nearest = std::min(nearest, m_spine[a].DistanceTo(frames[a].Apply2D(polyline[i]), ends[a]));
        const float e = nearest * nearest;
        const float step = Length2D(polyline[i] - polyline[i - 1]);
        area += (previous + e) / 2 * step;
        length += step;
        previous = e;
    }
    return kArcCost * static_cast<float>(n) + (length > 0 ? area / length : 0);
}

void CBendTunnelBody::ReadLegacyText(const std::string& /*kindName*/, std::istream& stream)
{
    // The entry's and the exit's bend codes, then the length in feet.
    const long long entry = ReadLegacyNumber(stream, -1);
    const long long exit = ReadLegacyNumber(stream, -1);
    const long long feet = ReadLegacyNumber(stream, kDefaultLegacyFeet);
    m_length = static_cast<float>(std::clamp(feet, kMinLegacyFeet, kMaxLegacyFeet) * 10);
    SetDiameter(kDefaultDiameter);

    // Each half from its code; the entry's code also says where the entry lies from the
    // stored position and how far the tunnel is turned there.
    const float L = m_length;
    const float H = std::sqrt(2.0f) * L / 4;
    const float D = L / std::numbers::pi_v<float> - m_radius;
    const float diagonalX = -(kCos45 * D + kCos45 * H);
    const float diagonalY = kOneMinusCos45 * D + kCos45 * H;
    m_spine.clear();
    CPoint offset { -L / 2, 0 };
    float turn = 0;
    switch (entry) {
    case kCodeUp:
        AddArc(-90, L / 2);
        offset = { -D, -D };
        turn = 90;
        break;
    case kCodeHalfUp:
        AddArc(0, H);
        AddArc(-45, L / 4);
        offset = { diagonalX, -diagonalY };
        turn = 45;
        break;
    case kCodeHalfDown:
        AddArc(0, H);
        AddArc(45, L / 4);
        offset = { diagonalX, diagonalY };
        turn = -45;
        break;
    case kCodeDown:
        AddArc(90, L / 2);
        offset = { -D, D };
        turn = -90;
        break;
    default:
        AddArc(0, L / 2);
        break;
    }
    switch (exit) {
    case kCodeUp:
        AddArc(-90, L / 2);
        break;
    case kCodeHalfUp:
        AddArc(-45, L / 4);
        AddArc(0, H);
        break;
    case kCodeHalfDown:
        AddArc(45, L / 4);
        AddArc(0, H);
        break;
    case kCodeDown:
        AddArc(90, L / 2);
        break;
    default:
        AddArc(0, L / 2);
        break;
    }
    // A short tunnel cannot make the old format's bends: they are kept within its limit.
    KeepArcsSound();
    RebuildWalls();

    // The old format placed the tunnel by its middle; it is placed at its entry.
    CTransform placement = m_owner->GetPlacement();
    const CPoint entryPoint = placement.Apply2D(offset);
    placement.SetTranslation2D(RecordOrigin(entryPoint));
    placement.SetRotationZ(placement.GetRotation() - turn);
    m_owner->SetPlacement(placement);
}

void CBendTunnelBody::Serialize(CArchive& archive)
{
    if (!ZCHECK(archive.GetVersionMajor() >= 4))
        return;
    float length = m_length;
    float diameter = m_diameter;
    if (!archive.IsReading()) {
        // A body not yet given its outline is written as the straight arc it reads back as.
        WriteOutline(archive, length, diameter, m_spine);
        return;
    }
    archive.SerializeFloat16(length);
    archive.SerializeFloat16(diameter);
    int32_t count = 0;
    archive.SerializeInt8(count);

    // Reading: each arc needs both its values before it is appended.
    m_length = ClampLength(length);
    SetDiameter(ClampDiameter(diameter));
    m_spine.clear();
    for (int32_t i = 0; i < count; ++i) {
        float angle = 0;
        float arcLength = 0;
        archive.SerializeFloat16(angle);
        archive.SerializeFloat16(arcLength);
        if (i < kMaxArcs)
            m_spine.emplace_back(m_radius, arcLength, angle);
    }
    EnsureSpine();
    KeepArcsSound();
    RebuildWalls();
}

void CBendTunnelBody::WriteOutline(CArchive& archive, float length, float diameter, const std::vector<CSpineArc>& spine)
{
    archive.SerializeFloat16(length);
    archive.SerializeFloat16(diameter);
    int32_t count = spine.empty() ? 1 : static_cast<int32_t>(spine.size());
    archive.SerializeInt8(count);
    const auto writeArc = [&archive](float angle, float arcLength) {
        archive.SerializeFloat16(angle);
        archive.SerializeFloat16(arcLength);
    };
    if (spine.empty())
        writeArc(0, std::max(length, 1.0f));
    for (const CSpineArc& arc : spine)
        writeArc(arc.GetAngle(), arc.GetLength());
}

void CBendTunnelBody::WriteOutlineOf(CArchive& archive, const CSpineTunnelBody& other)
{
    // The spine EnsureSpine would keep, or none for the straight arc it would make.
    static const std::vector<CSpineArc> kNoSpine;
    const std::vector<CSpineArc>& spine = other.GetSpine();
    WriteOutline(archive, other.GetLength(), other.GetDiameter(), HasLength(spine) ? spine : kNoSpine);
}

std::vector<CSpineArc> CBendTunnelBody::OutlineSpineOf(const CSpineTunnelBody& other)
{
    // As SetDiameter and EnsureSpine would make them.
    if (HasLength(other.GetSpine()))
        return other.GetSpine();
    return { CSpineArc(other.GetDiameter() / 2, std::max(other.GetLength(), 1.0f), 0) };
}

void CBendTunnelBody::TakeFittedOutline(float length, float diameter, std::span<const CSpineArc> arcs)
{
    m_length = length;
    SetDiameter(diameter);
    m_spine.assign(arcs.begin(), arcs.end());
    RebuildWalls();
}

void CBendTunnelBody::CopyFrom(const CTunnelBody& other)
{
    m_length = other.GetLength();
    SetDiameter(other.GetDiameter());
    switch (other.GetKind()) {
    case TunnelBodyKind::Arc: {
        // An arc of more than half a circle becomes two halves, as a drag could bend them.
        m_spine = static_cast<const CSpineTunnelBody&>(other).GetSpine();
        if (!m_spine.empty() && std::abs(m_spine.front().GetAngle()) > 180) {
            CSpineArc& first = m_spine.front();
            first.SetAngle(first.GetAngle() / 2);
            first.SetLength(first.GetLength() / 2);
            m_spine.push_back(first);
        }
        RebuildWalls();
        return;
    }
    case TunnelBodyKind::Section: {
        // The section curve as a polyline, fitted with room to spare in the length.
        const std::vector<CPoint>& controls = static_cast<const CSectionTunnelBody&>(other).GetSpinePoints();
        std::vector<CPoint> polyline { CPoint {} };
        CBezier curve;
        for (size_t i = 0; i + 1 < controls.size(); ++i) {
            MakeSegmentCurve(controls, static_cast<int>(i), curve);
            const float chord = Length2D(curve.GetPoint(1) - curve.GetPoint(0));
            const int steps = static_cast<int>(chord / kSampleStep) + 1;
            for (int j = 1; j <= steps; ++j)
                polyline.push_back(curve.GetPoint(static_cast<float>(j) / static_cast<float>(steps)));
        }
        const float length = m_length;
        m_length = 2 * length;
        const bool fitted = FitSpine(polyline, 0);
        m_length = length;
        // A section body without a curve gives a straight tunnel.
        if (!fitted) {
            m_spine.clear();
            EnsureSpine();
        }
        RebuildWalls();
        return;
    }
    default:
        ZFAIL();
        return;
    }
}
