// Pixel alignment of the accelerated device's paths: points snap to whole pixels where the
// segments through them run along the pixel grid, and stroke widths become whole pixels.

#include "AcceleratedGraphics.h"

#include "Camera.h"
#include "Check.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps this close to the grid's directions, in pixels, count as on it.
constexpr float kAlignTolerance = 0.1f;
// A path plane whose normal leans further than this from the view direction is tilted.
constexpr float kTiltLimit = 0.001f;
constexpr float kSqrt2 = 1.4142135f;
// The hatch's repeat without a camera to fit it to, as the polygon device draws it.
constexpr float kPlainHatchRepeat = 8;
// The share of a curve's control offsets that its bulge reaches.
constexpr float kBulgePerOffset = 0.375f;
// A bulge is rounded to whole pixels only when that changes it by less than this share.
constexpr float kBulgeRounding = 0.2f;

float Length(CPoint v)
{
    return std::hypot(v.x, v.y);
}

float Dot(CPoint a, CPoint b)
{
    return a.x * b.x + a.y * b.y;
}

// A map point on the plane of depth z, in the plane's 3D coordinates.
CVector3 OnPlane(CPoint p, float z)
{
    return { p.x, -p.y, z };
}

bool IsPositive(float value)
{
    return value > 0 && std::isfinite(value);
}

}

uint32_t CAcceleratedGraphics::GetAlignMode() const
{
    const uint32_t flag = GetPathFlag();
    return flag <= 2 ? flag : 1;
}

void CAcceleratedGraphics::BeginPathImpl(bool stroke, bool fill)
{
    // The path's plane, and the size of a pixel on it where the view meets it first.
    const CDrawingState& state = GetState();
    ZCHECK(GetPathFlag() <= 2);
    m_alignState = kNoPoint;
    m_pathDepth = stroke ? state.m_strokeZ : state.m_fillZ;
    m_pixelOffset = 0;
    m_savedLineWidth = state.m_lineWidth;
    m_tilted = false;
    ResetThickness();
    const bool aligned = GetAlignMode() != 0;
    const bool hatched = fill && state.m_brushType == kHatchBrush;
    if (aligned || hatched) {
        m_pathPlane = CTransform(m_baseTransform, state.m_transform);
        CVector3 reference;
        const float unitsPerPixel = MeasurePathPlane(reference);
        // The hatch fitted to the pixels.
        if (hatched)
            SetUpHatch(reference, unitsPerPixel);
        // Strokes of whole pixels.
        if (aligned && stroke)
            SetUpStrokeWidth(unitsPerPixel);
    }
    CPolygonGraphics::BeginPathImpl(stroke, fill);
}

float CAcceleratedGraphics::MeasurePathPlane(CVector3& referencePoint) const
{
    // The pixel centre in the whole view's corner that the plane's normal leans towards.
    const CCamera& camera = GetCamera();
    const CVector3 normal = m_pathPlane.ApplyToVector({ 0, 0, 1 });
    const CSize frustum = camera.GetFrustumSize();
    const CPoint centre = camera.GetCentre();
    const CPoint corner { (normal.x >= 0 ? 0.5f : frustum.width - 0.5f) - centre.x,
                          (normal.y <= 0 ? 0.5f : frustum.height - 0.5f) - centre.y };
    if (!CastRay(corner, false, referencePoint))
        referencePoint = { 0, 0, m_pathDepth };

    const float scale = m_pathPlane.GetScale();
    if (!(scale > 0))
        return 0;
    return camera.GetWorldPerPixel(m_pathPlane.Apply(referencePoint).z) / scale;
}

void CAcceleratedGraphics::SetUpHatch(const CVector3& referencePoint, float unitsPerPixel)
{
    // A repeat of the hatch spans a whole number of pixels, its lines on pixel centres.
    const float hatchScale = GetState().m_hatchScale;
    float repeat = kPlainHatchRepeat * hatchScale;
    if (IsPositive(unitsPerPixel))
        repeat = 2 * std::ceil(hatchScale * 4 * kSqrt2 / unitsPerPixel) * unitsPerPixel / kSqrt2;
    if (!IsPositive(repeat))
        repeat = kPlainHatchRepeat;

    // The transform works on map points, as texture coordinates are taken from them.
    m_hatchTransform = CTransform();
    m_hatchTransform.RotateZ(45);
    m_hatchTransform.Scale(repeat);
    m_hatchTransform.SetTranslation(referencePoint.x, -referencePoint.y, 0);
    m_hatchTransform.TranslateLocal({ -0.0625f, 0.0625f, 0 });
}

void CAcceleratedGraphics::SetUpStrokeWidth(float unitsPerPixel)
{
    if (!IsPositive(unitsPerPixel))
        return;
    m_pixelsPerUnit = 1 / unitsPerPixel;

    // A tilted plane's lines vary in thickness: measured per segment, set per subpath.
    if (!IsPathPlaneFacing()) {
        m_tilted = true;
        m_pixelOffset = 0.5f;
        return;
    }

    // Facing the screen: whole pixels now, an odd number centred on pixel centres.
    m_smallestThickness = m_pixelsPerUnit;
    m_largestThickness = m_pixelsPerUnit;
    const float pixels = AdjustLineWidth();
    if (std::fmod(pixels, 2.0f) == 1)
        m_pixelOffset = 0.5f;
}

float CAcceleratedGraphics::AdjustLineWidth()
{
    const float s = std::max(m_pixelsPerUnit / 20, m_largestThickness);
    m_largestThickness = s;
    const float t = std::max(s / 10, m_smallestThickness);
    m_smallestThickness = t;
    const float w = m_savedLineWidth * s;
    const float pixels = std::floor(std::max({ std::min(s / t, std::max(2.0f, 1.5f * w)), w, 1.0f }) + 0.5f);
    SetLineWidth((pixels - 0.01f) / s);
    return pixels;
}

void CAcceleratedGraphics::ResetThickness()
{
    m_smallestThickness = 0;
    m_largestThickness = 0;
}

bool CAcceleratedGraphics::SnapPoint(CPoint p, CPoint& screen, CPoint& snapped)
{
    if (GetAlignMode() == 0)
        return false;
    const CCamera& camera = GetCamera();
    const CVector3 view = m_pathPlane.Apply(OnPlane(p, m_pathDepth));
    if (-view.z < camera.GetNear())
        return false;

    // The drawing now fits this view only.
    MarkViewDependent();
    camera.ProjectPoint(view, &screen);
    const CPoint target { std::floor(screen.x - m_pixelOffset + 0.5f) + m_pixelOffset,
                          std::floor(screen.y - m_pixelOffset + 0.5f) + m_pixelOffset };
    CVector3 hit;
    if (!CastRay(target, true, hit))
        return false;
    snapped = { hit.x, -hit.y };
    return true;
}

bool CAcceleratedGraphics::CastRay(CPoint screen, bool frontOnly, CVector3& hit) const
{
    const CCamera& camera = GetCamera();
    const CVector3 a = m_pathPlane.InverseApply(camera.UnprojectPoint(0, screen));
    const CVector3 b = m_pathPlane.InverseApply(camera.UnprojectPoint(1, screen));
    const float da = a.z - m_pathDepth;
    const float db = b.z - m_pathDepth;
    const bool fromFront = da > 0 && db < 0;
    if (!(fromFront || (!frontOnly && da < 0 && db > 0)))
        return false;
    const float t = da / (da - db);
    hit = { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, m_pathDepth };
    return true;
}

bool CAcceleratedGraphics::IsPathPlaneFacing() const
{
    CVector3 normal = m_pathPlane.ApplyToVector({ 0, 0, 1 });
    normal.Normalize();
    return !(std::fabs(normal.x) > kTiltLimit || std::fabs(normal.y) > kTiltLimit);
}

bool CAcceleratedGraphics::IsAlignedStep(CPoint step) const
{
    if (GetAlignMode() == 2)
        return true;
    // Horizontal, vertical or diagonal on screen.
    const float dx = std::fabs(step.x);
    const float dy = std::fabs(step.y);
    return (dx < kAlignTolerance && dy > kAlignTolerance) || (dy < kAlignTolerance && dx > kAlignTolerance)
        || std::fabs(dx - dy) < kAlignTolerance;
}

void CAcceleratedGraphics::MeasureThickness(CPoint from, CPoint to)
{
    // The unit across the segment; a very short one counts as running along x.
    const float length = Length(to - from);
    const CPoint along = length < m_savedLineWidth / 10 ? CPoint { 1, 0 } : (to - from) * (1 / length);
    const CPoint across { -along.y, along.x };

    // Ends nearer than the near plane have no sound projection: the reference's thickness stands in.
    const CCamera& camera = GetCamera();
    const CVector3 viewFrom = m_pathPlane.Apply(OnPlane(from, m_pathDepth));
    const CVector3 viewTo = m_pathPlane.Apply(OnPlane(to, m_pathDepth));
    if (-std::max(viewFrom.z, viewTo.z) < camera.GetNear()) {
        m_largestThickness = m_pixelsPerUnit;
        return;
    }

    for (const CPoint end : { from, to }) {
        CPoint a;
        CPoint b;
        camera.ProjectPoint(m_pathPlane.Apply(OnPlane(end, m_pathDepth)), &a);
        camera.ProjectPoint(m_pathPlane.Apply(OnPlane(end + across, m_pathDepth)), &b);
        const float thickness = Length(b - a);
        m_largestThickness = std::max(m_largestThickness, thickness);
        m_smallestThickness = m_smallestThickness > 0 ? std::min(m_smallestThickness, thickness) : thickness;
    }
}

void CAcceleratedGraphics::SetAlignState(AlignState state, CPoint screen, CPoint snapped)
{
    m_alignState = state;
    m_pendingScreen = screen;
    m_pendingSnapped = snapped;
}

void CAcceleratedGraphics::EmitPending(bool snapped)
{
    if (m_alignState != kStartPending && m_alignState != kPointPending)
        return;
    const CPoint p = snapped ? m_pendingSnapped : m_lastPoint;
    if (m_alignState == kStartPending)
        CPolygonGraphics::MoveToImpl(p);
    else
        CPolygonGraphics::LineToImpl(p);
    m_alignState = snapped ? kEmittedSnapped : kEmittedUnsnapped;
}

void CAcceleratedGraphics::MoveToImpl(CPoint p)
{
    // The subpath before is painted with the width its own segments asked for.
    const bool hadSubpath = m_alignState != kNoPoint;
    FlushPending();
    if (m_tilted && hadSubpath) {
        AdjustLineWidth();
        ResetThickness();
    }

    // A start is held back until the first segment shows whether it may move.
    m_lastPoint = p;
    CPoint screen;
    CPoint snapped;
    if (SnapPoint(p, screen, snapped)) {
        SetAlignState(kStartPending, screen, snapped);
    } else {
        CPolygonGraphics::MoveToImpl(p);
        m_alignState = kEmittedUnsnapped;
    }
}

void CAcceleratedGraphics::LineToImpl(CPoint p)
{
    if (m_tilted)
        MeasureThickness(m_lastPoint, p);
    if (m_alignState == kInCurve) {
        CPolygonGraphics::LineToImpl(p);
        m_lastPoint = p;
        return;
    }

    CPoint screen;
    CPoint snapped;
    if (!SnapPoint(p, screen, snapped)) {
        // A point that cannot move holds none back.
        FlushPending();
        CPolygonGraphics::LineToImpl(p);
        m_alignState = kEmittedUnsnapped;
    } else if (m_alignState == kEmittedUnsnapped || m_alignState == kNoPoint) {
        SetAlignState(kPointPending, screen, snapped);
    } else if (IsAlignedStep(screen - m_pendingScreen)) {
        // A step along the grid moves both its ends onto it.
        EmitPending(true);
        CPolygonGraphics::LineToImpl(snapped);
        SetAlignState(kEmittedSnapped, screen, snapped);
    } else {
        FlushPending();
        SetAlignState(kPointPending, screen, snapped);
    }
    m_lastPoint = p;
}

void CAcceleratedGraphics::CurveToImpl(const CPoint curve[4])
{
    // Every point of the curve must snap for its ends to move.
    CPoint screen[4];
    CPoint snapped[4];
    bool snaps = true;
    for (int i = 0; i < 4; ++i)
        snaps = SnapPoint(curve[i], screen[i], snapped[i]) && snaps;
    if (!snaps) {
        FlushPending();
        m_alignState = kInCurve;
        CPolygonGraphics::CurveToImpl(curve);
        m_alignState = kEmittedUnsnapped;
        m_lastPoint = curve[3];
        return;
    }

    // An end moves when the curve leaves or meets it along the grid, its control point with it.
    const bool startAligned = m_alignState == kEmittedSnapped
        || (m_alignState != kEmittedUnsnapped && IsAlignedStep(screen[1] - screen[0]));
    const bool endAligned = IsAlignedStep(screen[3] - screen[2]);
    EmitPending(startAligned);
    CPoint moved[4] = { curve[0], curve[1], curve[2], curve[3] };
    if (startAligned) {
        moved[0] = snapped[0];
        moved[1] = curve[1] + (snapped[0] - curve[0]);
    }
    if (endAligned) {
        moved[3] = snapped[3];
        moved[2] = curve[2] + (snapped[3] - curve[3]);
    }

    // A symmetric arch bulges by a whole number of pixels.
    const CPoint first = curve[1] - curve[0];
    const CPoint last = curve[2] - curve[3];
    const CPoint chord = curve[3] - curve[0];
    const float tolerance = 1e-4f * Length(first) * std::max(Length(chord), 1.0f);
    const bool symmetric = Length(first - last) <= 1e-4f * Length(first) && std::fabs(Dot(first, chord)) <= tolerance;
    if (startAligned && endAligned && symmetric) {
        const float bulge = kBulgePerOffset * (Length(screen[1] - screen[0]) + Length(screen[3] - screen[2]));
        const float rounded = std::round(bulge);
        if (bulge > 0 && std::fabs(rounded - bulge) < kBulgeRounding * bulge) {
            const float factor = rounded / bulge;
            moved[1] = moved[0] + (moved[1] - moved[0]) * factor;
            moved[2] = moved[3] + (moved[2] - moved[3]) * factor;
        }
    }

    // Flattened as it now stands, its points passed on as they come.
    m_alignState = kInCurve;
    CPolygonGraphics::CurveToImpl(moved);
    m_lastPoint = curve[3];
    if (endAligned)
        SetAlignState(kEmittedSnapped, screen[3], snapped[3]);
    else
        m_alignState = kEmittedUnsnapped;
}

void CAcceleratedGraphics::ClosePathImpl()
{
    FlushPending();
    if (m_tilted)
        AdjustLineWidth();
    CPolygonGraphics::ClosePathImpl();
    if (m_tilted)
        ResetThickness();
    m_alignState = kNoPoint;
}

void CAcceleratedGraphics::EndPathImpl()
{
    FlushPending();
    if (m_tilted)
        AdjustLineWidth();
    CPolygonGraphics::EndPathImpl();
    SetLineWidth(m_savedLineWidth);
    m_alignState = kNoPoint;
}
