#include "Camera.h"

#include "Check.h"
#include "PolygonClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

// The spans of the perspective's sides at the near distance, per unit of distance: 45 degrees
// for the shorter side, and never more than 120 degrees for the longer one.
constexpr float kNarrowSpan = 0.82842714f;
constexpr float kWideSpan = 3.4641016f;
// The aspect ratios (height / width) from which the longer side reaches 120 degrees.
constexpr float kTallLimit = 4.1815405f;
constexpr float kWideLimit = 0.23914632f;

}

void CCamera::SetView(CSize viewSize, CSize frustumSize, CPoint centre)
{
    const bool useView = frustumSize.width == 0 && frustumSize.height == 0;
    const CSize frustum = useView ? viewSize : frustumSize;
    // The projection divides by the frustum's sides.
    if (!ZCHECK(frustum.width > 0 && frustum.height > 0))
        return;
    m_viewSize = viewSize;
    m_frustumSize = frustum;
    m_centre = centre;
    m_viewport = CRect(0, 0, viewSize.width, viewSize.height);
    UpdateProjection();
}

void CCamera::SetDepthRange(float nearDistance, float farDistance)
{
    if (!ZCHECK(farDistance > nearDistance))
        return;
    m_near = nearDistance;
    m_far = farDistance;
    UpdateProjection();
}

void CCamera::SetOrthographic(bool orthographic)
{
    m_orthographic = orthographic;
    UpdateProjection();
}

void CCamera::SetViewportRect(float margin, const CRect* rect)
{
    CRect viewport = rect ? *rect : CRect(0, 0, m_viewSize.width, m_viewSize.height);
    m_viewport = CRect(viewport.x0 - margin, viewport.y0 - margin, viewport.x1 + margin, viewport.y1 + margin);
    UpdateProjection();
}

void CCamera::UpdateProjection()
{
    // A perspective divides by near and far.
    if (!ZCHECK(m_orthographic || (m_near != 0 && m_far != 0)))
        return;

    // The whole view's rectangle at the near distance.
    float l = 0;
    float r = 0;
    float b = 0;
    float t = 0;
    GetWholeRectangle(l, r, b, t);

    // The part of it that the viewport covers.
    const CRect v = GetCoveredViewport();
    const float fw = m_frustumSize.width;
    const float fh = m_frustumSize.height;
    const float dx = r - l;
    const float dy = t - b;
    const float left = l + (v.x0 + m_centre.x) * dx / fw;
    const float right = l + (v.x1 + m_centre.x) * dx / fw;
    const float bottom = b + (fh - (v.y1 + m_centre.y)) * dy / fh;
    const float top = b + (fh - (v.y0 + m_centre.y)) * dy / fh;

    // The matrices of that rectangle.
    std::fill(std::begin(m_projection), std::end(m_projection), 0.0f);
    std::fill(std::begin(m_inverse), std::end(m_inverse), 0.0f);
    if (m_orthographic)
        SetOrthographicMatrices(left, right, bottom, top);
    else
        SetFrustumMatrices(left, right, bottom, top);
}

CRect CCamera::GetCoveredViewport() const
{
    CRect v = m_viewport;
    if (v.IsEmpty()) {
        v.x1 = v.x0 + 1;
        v.y1 = v.y0 + 1;
    }
    return v;
}

void CCamera::GetWholeRectangle(float& l, float& r, float& b, float& t) const
{
    const float fw = m_frustumSize.width;
    const float fh = m_frustumSize.height;
    if (m_orthographic) {
        l = 0;
        r = fw;
        b = -fh;
        t = 0;
        return;
    }

    const float aspect = fh / fw;
    float width = 0;
    float height = 0;
    if (aspect >= kTallLimit) {
        height = m_near * kWideSpan;
        width = height / aspect;
    } else if (aspect <= kWideLimit) {
        width = m_near * kWideSpan;
        height = width * aspect;
    } else if (aspect >= 1) {
        width = m_near * kNarrowSpan;
        height = width * aspect;
    } else {
        height = m_near * kNarrowSpan;
        width = height / aspect;
    }
    l = -width / 2;
    r = width / 2;
    b = -height / 2;
    t = height / 2;
}

void CCamera::SetFrustumMatrices(float l, float r, float b, float t)
{
    const float n = m_near;
    const float f = m_far;
    m_projection[At(0, 0)] = 2 * n / (r - l);
    m_projection[At(0, 2)] = (r + l) / (r - l);
    m_projection[At(1, 1)] = 2 * n / (t - b);
    m_projection[At(1, 2)] = (t + b) / (t - b);
    m_projection[At(2, 2)] = -(f + n) / (f - n);
    m_projection[At(2, 3)] = -2 * f * n / (f - n);
    m_projection[At(3, 2)] = -1;

    m_inverse[At(0, 0)] = (r - l) / (2 * n);
    m_inverse[At(0, 3)] = (r + l) / (2 * n);
    m_inverse[At(1, 1)] = (t - b) / (2 * n);
    m_inverse[At(1, 3)] = (t + b) / (2 * n);
    m_inverse[At(2, 3)] = -1;
    m_inverse[At(3, 2)] = -(f - n) / (2 * f * n);
    m_inverse[At(3, 3)] = (f + n) / (2 * f * n);
}

void CCamera::SetOrthographicMatrices(float l, float r, float b, float t)
{
    const float n = m_near;
    const float f = m_far;
    m_projection[At(0, 0)] = 2 / (r - l);
    m_projection[At(0, 3)] = -(r + l) / (r - l);
    m_projection[At(1, 1)] = 2 / (t - b);
    m_projection[At(1, 3)] = -(t + b) / (t - b);
    m_projection[At(2, 2)] = -2 / (f - n);
    m_projection[At(2, 3)] = -(f + n) / (f - n);
    m_projection[At(3, 3)] = 1;

    m_inverse[At(0, 0)] = (r - l) / 2;
    m_inverse[At(0, 3)] = (r + l) / 2;
    m_inverse[At(1, 1)] = (t - b) / 2;
    m_inverse[At(1, 3)] = (t + b) / 2;
    m_inverse[At(2, 2)] = -(f - n) / 2;
    m_inverse[At(2, 3)] = -(f + n) / 2;
    m_inverse[At(3, 3)] = 1;
}

bool CCamera::Normalise(const CVector3& p, CPoint& normalised) const
{
    auto row = [&](int r) {
        return m_projection[At(r, 0)] * p.x + m_projection[At(r, 1)] * p.y + m_projection[At(r, 2)] * p.z
            + m_projection[At(r, 3)];
    };
    const float w = row(3);
    if (w == 0)
        return false;
    normalised = { row(0) / w, row(1) / w };
    return true;
}

CRect CCamera::NormalisedBounds(const CVector3* points, int count) const
{
    CPoint n;
    if (!Normalise(points[0], n))
        return CRect(-2, -2, 2, 2);
    CRect bounds(n.x, n.y, n.x, n.y);
    for (int i = 1; i < count; ++i) {
        if (!Normalise(points[i], n))
            return CRect(-2, -2, 2, 2);
        bounds.Include(n);
    }
    return bounds;
}

CPoint CCamera::ToScreen(CPoint n) const
{
    const CRect v = GetCoveredViewport();
    return { (v.x0 + v.x1) / 2 + n.x * (v.x1 - v.x0) / 2, (v.y0 + v.y1) / 2 - n.y * (v.y1 - v.y0) / 2 };
}

CCamera::Visibility CCamera::ProjectPoint(const CVector3& point, CPoint* screenPoint) const
{
    // A point nearer than near takes its place on the near plane.
    const float distance = -point.z;
    CVector3 p = point;
    if (distance < m_near)
        p.z = -m_near;

    CPoint n;
    const bool projected = Normalise(p, n);
    if (screenPoint)
        *screenPoint = ToScreen(n);
    if (!projected)
        return kOutside;

    const bool openInside = -1 < n.x && n.x < 1 && -1 < n.y && n.y < 1;
    if (openInside && m_near <= distance && distance < m_far)
        return kInside;
    const bool closedInside = -1 <= n.x && n.x <= 1 && -1 <= n.y && n.y <= 1;
    if (closedInside && m_near <= distance && distance <= m_far)
        return kOnBoundary;
    return kOutside;
}

CVector3 CCamera::UnprojectPoint(float depth, CPoint screenPoint) const
{
    const CRect v = GetCoveredViewport();
    const float n[4] = { (screenPoint.x - (v.x0 + v.x1) / 2) * 2 / (v.x1 - v.x0),
                         ((v.y0 + v.y1) / 2 - screenPoint.y) * 2 / (v.y1 - v.y0), 2 * depth - 1, 1 };
    float out[4] = {};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r] += m_inverse[At(r, c)] * n[c];
    // A w of 0 is a point at infinity; it keeps its direction.
    const float w = out[3] == 0 ? 1 : out[3];
    return { out[0] / w, out[1] / w, out[2] / w };
}

float CCamera::GetWorldPerPixel(float z) const
{
    const float width = m_viewport.x1 - m_viewport.x0;
    if (!ZCHECK(width > 0))
        return 0;
    const float w = m_projection[At(3, 3)] - std::fabs(z) * m_projection[At(3, 2)];
    return 2 * w / (m_projection[At(0, 0)] * width);
}

CCamera::Visibility CCamera::TestBox(const CBox& box, const CTransform& localToView, CRect* screenRect) const
{
    // The box's corners in view space (only those of its lowest face when it is flat) and
    // their bounds.
    const int cornerCount = box.zmin == box.zmax ? 4 : 8;
    std::array<CVector3, 8> corners;
    for (int i = 0; i < cornerCount; ++i)
        corners[i] = localToView.Apply({ i & 1 ? box.xmax : box.xmin, i & 2 ? box.ymax : box.ymin,
                                         i & 4 ? box.zmax : box.zmin });
    CBox view(corners[0]);
    for (int i = 1; i < cornerCount; ++i)
        view.Include(corners[i]);

    // Wholly nearer than near or beyond far.
    const float farthest = -view.zmin;
    const float nearest = -view.zmax;
    if (farthest < m_near || nearest > m_far) {
        if (screenRect)
            *screenRect = CRect();
        return kOutside;
    }

    // The points whose projections bound the box's: a box that reaches in front of the near
    // plane is bounded by its extent at the far end and on the near plane.
    const bool crossesNear = nearest < m_near;
    std::array<CVector3, 8> points;
    int pointCount = 0;
    if (crossesNear || m_orthographic) {
        points[pointCount++] = { view.xmin, view.ymin, view.zmin };
        points[pointCount++] = { view.xmax, view.ymax, view.zmin };
        if (!m_orthographic) {
            points[pointCount++] = { view.xmin, view.ymin, -m_near };
            points[pointCount++] = { view.xmax, view.ymax, -m_near };
        }
    } else {
        points = corners;
        pointCount = cornerCount;
    }

    // Their bounds in normalised coordinates.
    const CRect bounds = NormalisedBounds(points.data(), pointCount);
    if (screenRect) {
        const CPoint topLeft = ToScreen({ bounds.x0, bounds.y1 });
        const CPoint bottomRight = ToScreen({ bounds.x1, bounds.y0 });
        *screenRect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }

    // Against the open square of the view and the depth range.
    if (bounds.x1 <= -1 || bounds.x0 >= 1 || bounds.y1 <= -1 || bounds.y0 >= 1)
        return kOutside;
    if (bounds.x0 < -1 || bounds.x1 > 1 || bounds.y0 < -1 || bounds.y1 > 1 || crossesNear || farthest > m_far)
        return kPartlyInside;
    return kInside;
}

CCamera::Visibility CCamera::ClipPolygon(std::vector<CVector3>& polygon)
{
    // The six faces of the view volume: row 3 of the projection plus and minus rows 0 to 2.
    std::array<std::array<float, 4>, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        for (int c = 0; c < 4; ++c)
            planes[i][c] = m_projection[At(3, c)] + sign * m_projection[At(i / 2, c)];
    }

    // A face that leaves every point outside empties the polygon; faces that every point
    // satisfies need no cut.
    std::vector<const std::array<float, 4>*> cuts;
    for (const auto& plane : planes) {
        const auto inside = std::count_if(polygon.begin(), polygon.end(), [&](const CVector3& p) {
            return plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3] >= 0;
        });
        if (inside == 0) {
            polygon.clear();
            return kOutside;
        }
        if (static_cast<size_t>(inside) < polygon.size())
            cuts.push_back(&plane);
    }
    if (cuts.empty())
        return kInside;

    // Cut by each remaining face in turn.
    m_scratch.reserve(polygon.size() + 10);
    for (const auto* plane : cuts) {
        ClipPolygonToPlane((*plane)[0], (*plane)[1], (*plane)[2], (*plane)[3], polygon, m_scratch);
        polygon.swap(m_scratch);
    }
    return polygon.empty() ? kOutside : kPartlyInside;
}
