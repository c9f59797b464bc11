#include "shapes/ViewCamera.h"

#include "Archive.h"
#include "Check.h"
#include "GeometryMath.h"

#include <algorithm>
#include <cmath>

namespace {

CVector3 operator-(CVector3 a, CVector3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
CVector3 operator*(CVector3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
float Dot(CVector3 a, CVector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The stored eye height is offset so that heights up to 64767 fit 16 bits.
constexpr float kHeightOffset = 32000;
// The view sizes of the first two zoom-to-fit trials.
constexpr CSize kTallTrial { 2500, 10000 };
constexpr CSize kWideTrial { 10000, 2500 };

// A value held to what a field of that many bytes stores.
float Saturate(float value, int bytes)
{
    const float bound = static_cast<float>(1 << (8 * bytes - 1));
    return std::clamp(value, -bound, bound - 1);
}

}

void CViewCamera::Init(bool top)
{
    m_mode = Mode::ZoomToFit;
    m_heading = 0;
    m_pitch = top ? 0 : 45;
    m_viewRect = CRect();
    m_transform.SetIdentity();
    m_fitHeight = 0;
    m_camera = CCamera();
    m_camera.SetDepthRange(1, 10);
    UpdateRotation();
}

void CViewCamera::UpdateRotation()
{
    m_transform.SetRotationZ(static_cast<float>(m_heading));
    m_transform.RotateX(static_cast<float>(m_pitch));
}

void CViewCamera::SetViewSize(CSize size)
{
    // The camera cannot project through a view without area.
    if (size.width > 0 && size.height > 0)
        m_camera.SetView(size, size, CPoint {});
}

void CViewCamera::SetViewRect(const CRect& rect)
{
    if (rect == m_viewRect)
        return;
    m_viewRect = rect;
    // The fit height is the new rectangle's, found on first use.
    m_fitHeight = 0;
    if (m_mode == Mode::WholeCourse)
        FitWholeCourse(m_pitch == 0);
    else if (m_mode == Mode::ZoomToFit)
        ZoomToFit(m_pitch == 0);
}

void CViewCamera::SetViewportSize(CSize size)
{
    SetViewSize(size);
    if (m_mode == Mode::Free)
        return;
    FitWholeCourse(m_pitch == 0);
    m_mode = Mode::WholeCourse;
}

void CViewCamera::SetWholeCourseView(bool top)
{
    FitWholeCourse(top);
    m_mode = Mode::WholeCourse;
}

float CViewCamera::FitWholeCourse(bool top)
{
    // The pitch of the fit, looking north.
    if (top)
        m_pitch = 0;
    else if (m_pitch == 0 || m_mode == Mode::Free)
        m_pitch = 45;
    m_heading = 0;
    UpdateRotation();

    // The planes through the eye that hold the right and the top edge.
    const CVector3 b = GetScreenRay(0.5f, 1.0f);
    const CVector3 c = GetScreenRay(0.5f, 0.5f);
    const CVector3 r = GetScreenRay(1.0f, 0.5f);
    const CVector3 u = r - c;
    const CVector3 v = c - b;
    const CVector3 cOverLength = c * (1 / Dot(c, c));
    const CVector3 nw = u * (1 / Dot(u, u)) - cOverLength;
    const CVector3 nt = v * (1 / Dot(v, v)) - cOverLength;

    // The near edge's centre is seen at the bottom centre of the view.
    const float cx = (m_viewRect.x0 + m_viewRect.x1) / 2;
    const float z0 = b.y < 0 ? 360.0f : 0.0f;
    const float h = 360 - z0;
    const CVector3 anchor { cx, -m_viewRect.y1, z0 };

    // Back along the bottom ray until the near right corner and the far edge
    // (both 360 high) are inside the view.
    const float tw = -Dot(nw, CVector3 { m_viewRect.x1 - cx, 0, h }) / Dot(nw, b);
    const float tt = -Dot(nt, CVector3 { 0, m_viewRect.y1 - m_viewRect.y0, h }) / Dot(nt, b);
    m_transform.SetTranslation(anchor - b * std::max(tw, tt));

    // A top view zoomed to fit remembers the height it fits from.
    if (top && m_mode == Mode::ZoomToFit)
        m_fitHeight = GetPosition().z;
    return tw - tt;
}

void CViewCamera::SetFitAspect(float aspect)
{
    SetViewSize(aspect <= 1 ? CSize { 10000 * aspect, 10000 } : CSize { 10000, 10000 / aspect });
}

void CViewCamera::ZoomToFit(bool top)
{
    // A tall view where the width decides, and a wide one where the depth does, bracket the
    // aspect at which both decide equally.
    SetViewSize(kTallTrial);
    float f = FitWholeCourse(top);
    if (f > 0) {
        SetViewSize(kWideTrial);
        if (FitWholeCourse(top) < 0) {
            float lo = 0.25f;
            float hi = 4;
            float a = 2.125f;
            while (hi - lo > 0.00001f) {
                SetFitAspect(a);
                const float g = FitWholeCourse(top);
                if (f * g < 0) {
                    hi = a;
                } else {
                    lo = a;
                    f = g;
                }
                a = (lo + hi) / 2;
            }
            SetFitAspect(a);
            const CSize size = m_camera.GetViewSize();
            SetViewSize({ std::round(size.width), std::round(size.height) });
            FitWholeCourse(top);
        }
    }
    m_mode = Mode::ZoomToFit;
}

void CViewCamera::SetEyeLevelView(bool dog)
{
    const float height = dog ? kDogEyeHeight : kHumanEyeHeight;
    m_mode = Mode::Free;
    const CVector3 ground = GetGroundPoint();
    m_pitch = dog ? kDogEyePitch : kHumanEyePitch;
    UpdateRotation();
    const CVector3 b = GetScreenRay(0.5f, 1.0f);
    // Height exactly H, so that the preset is recognised.
    const float k = height / b.z;
    m_transform.SetTranslation(CVector3 { ground.x + b.x * k, ground.y + b.y * k, height });
}

bool CViewCamera::IsEyeLevelView(bool dog) const
{
    if (dog)
        return GetPosition().z == kDogEyeHeight && m_pitch == kDogEyePitch;
    return GetPosition().z == kHumanEyeHeight && m_pitch == kHumanEyePitch;
}

void CViewCamera::SetPosition(const CVector3& position)
{
    CVector3 clamped = position;
    s_positionBounds.Clamp(clamped);
    m_transform.SetTranslation(clamped);
    m_mode = Mode::Free;
}

void CViewCamera::SetHeading(int32_t degrees)
{
    const int32_t heading = static_cast<int32_t>(NormalizeDegrees(static_cast<float>(degrees)));
    if (heading == m_heading)
        return;
    m_heading = heading;
    UpdateRotation();
    m_mode = Mode::Free;
}

void CViewCamera::SetPitch(int32_t degrees)
{
    ZCHECK(static_cast<uint32_t>(degrees) <= 90);
    if (degrees == m_pitch)
        return;
    if (m_mode != Mode::Free) {
        m_pitch = degrees;
        UpdateRotation();
        FitWholeCourse(degrees == 0);
        m_mode = Mode::WholeCourse;
        return;
    }
    // A free camera tilts about the ground point at the bottom of its view.
    const CVector3 ground = GetGroundPoint();
    const float distance = (ground - GetPosition()).Length();
    m_pitch = degrees;
    UpdateRotation();
    const CVector3 b = GetScreenRay(0.5f, 1.0f);
    SetPosition(ground - b * (distance / b.Length()));
}

CVector3 CViewCamera::GetGroundPoint() const
{
    const CVector3 eye = GetPosition();
    const CVector3 b = GetScreenRay(0.5f, 1.0f);
    return { eye.x - b.x * eye.z / b.z, eye.y - b.y * eye.z / b.z, 0 };
}

CVector3 CViewCamera::GetScreenRay(float fx, float fy) const
{
    const CSize size = m_camera.GetViewSize();
    const CVector3 onNearPlane = m_camera.UnprojectPoint(0, CPoint { fx * size.width, fy * size.height });
    return m_transform.ApplyToVector(onNearPlane);
}

float CViewCamera::GetFitZoom()
{
    if (m_fitHeight == 0)
        ComputeFitZoom();
    return m_fitHeight;
}

void CViewCamera::ComputeFitZoom()
{
    const Mode mode = m_mode;
    const int32_t heading = m_heading;
    const int32_t pitch = m_pitch;
    const CVector3 eye = GetPosition();
    const CSize viewSize = m_camera.GetViewSize();

    m_mode = Mode::ZoomToFit;
    ZoomToFit(true);

    m_mode = mode;
    m_pitch = pitch;
    m_heading = heading;
    UpdateRotation();
    m_transform.SetTranslation(eye);
    SetViewSize(viewSize);
}

void CViewCamera::Serialize(CArchive& archive)
{
    int32_t mode = static_cast<int32_t>(m_mode);
    archive.SerializeInt8(mode);
    // The mode read decides which fields follow, whatever its value.
    if (mode != static_cast<int32_t>(Mode::ZoomToFit)) {
        CSize size = m_camera.GetViewSize();
        size = { Saturate(size.width, 2), Saturate(size.height, 2) };
        archive.SerializeFloat16(size.width);
        archive.SerializeFloat16(size.height);
        if (archive.IsReading())
            SetViewSize(size);
    }
    int32_t pitch = m_pitch;
    archive.SerializeInt8(pitch);
    int32_t heading = m_heading;
    CVector3 eye = GetPosition();
    if (mode == static_cast<int32_t>(Mode::Free)) {
        archive.SerializeInt16(heading);
        eye = { Saturate(eye.x, 3), Saturate(eye.y, 3), Saturate(eye.z - kHeightOffset, 2) };
        archive.SerializeFloat24(eye.x);
        archive.SerializeFloat24(eye.y);
        archive.SerializeFloat16(eye.z);
        eye.z += kHeightOffset;
    }
    if (!archive.IsReading())
        return;

    // A mode of no meaning counts as a whole-course camera, which refits at the next change.
    m_mode = mode >= 0 && mode <= 2 ? static_cast<Mode>(mode) : Mode::WholeCourse;
    m_pitch = std::clamp(pitch, 0, 90);
    if (m_mode == Mode::Free) {
        m_heading = static_cast<int32_t>(NormalizeDegrees(static_cast<float>(heading)));
        // A file may hold any eye; the views take only what SetPosition allows.
        s_positionBounds.Clamp(eye);
        m_transform.SetTranslation(eye);
    }
    UpdateRotation();
    m_viewRect = CRect();
}

bool CViewCamera::operator==(const CViewCamera& other) const
{
    const CSize a = m_camera.GetViewSize();
    const CSize b = other.m_camera.GetViewSize();
    const CRect& r = m_viewRect;
    const CRect& s = other.m_viewRect;
    return m_mode == other.m_mode && m_heading == other.m_heading && m_pitch == other.m_pitch && r.x0 == s.x0 &&
           r.y0 == s.y0 && r.x1 == s.x1 && r.y1 == s.y1 && m_transform == other.m_transform &&
           m_fitHeight == other.m_fitHeight && a.width == b.width && a.height == b.height;
}
