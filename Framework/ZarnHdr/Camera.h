#pragma once
// The camera of a renderer: the pixel size of what is drawn, the part of the whole view it
// covers, an orthographic or perspective projection with near and far distances, and the
// conversions between view space and screen pixels. View space looks along -z (distances in
// front of the camera are -z); screen pixels have y down.

#include "Geometry.h"
#include "Transform.h"
#include "Vector3.h"

#include <vector>

class CCamera {
public:
    // Where a point or box lies against the view volume.
    enum Visibility : int { kOutside = 0, kOnBoundary = 1, kPartlyInside = 1, kInside = 2 };

    CCamera() { UpdateProjection(); }

    // A frustum size of 0 x 0 means the view size; the viewport becomes the whole view. A
    // frustum without area fails a check and the view stays as it was.
    void SetView(CSize viewSize, CSize frustumSize, CPoint centre);
    // Far must lie beyond near; otherwise a failed check and the range stays as it was.
    void SetDepthRange(float nearDistance, float farDistance);
    void SetOrthographic(bool orthographic);
    // The rectangle (the whole view when none) grown by the margin on every side.
    void SetViewportRect(float margin, const CRect* rect = nullptr);
    // A degenerate projection (a perspective with near or far at 0) fails a check and the
    // matrices stay as they were.
    void UpdateProjection();

    CSize GetViewSize() const { return m_viewSize; }
    CSize GetFrustumSize() const { return m_frustumSize; }
    CPoint GetCentre() const { return m_centre; }
    bool IsOrthographic() const { return m_orthographic; }
    float GetNear() const { return m_near; }
    float GetFar() const { return m_far; }
    const CRect& GetViewport() const { return m_viewport; }
    // Column-major, in OpenGL's form.
    const float* GetProjection() const { return m_projection; }
    const float* GetInverseProjection() const { return m_inverse; }

    // The box placed by the local-to-view transform; the screen rectangle it covers when asked.
    Visibility TestBox(const CBox& box, const CTransform& localToView, CRect* screenRect = nullptr) const;
    // A point nearer than near is projected as if on the near plane; the screen point is
    // always given (the viewport's centre for a point in the camera's own plane, which has no
    // projection).
    Visibility ProjectPoint(const CVector3& point, CPoint* screenPoint = nullptr) const;
    // The view-space point under a screen point at a depth from 0 (near) to 1 (far).
    CVector3 UnprojectPoint(float depth, CPoint screenPoint) const;
    // The view-space length of one pixel at depth z; 0 with a failed check when the viewport
    // has no width.
    float GetWorldPerPixel(float z) const;
    // Cuts a view-space polygon to the view volume in place.
    Visibility ClipPolygon(std::vector<CVector3>& polygon);

private:
    // Element (row r, column c) of a column-major matrix.
    static constexpr int At(int r, int c) { return 4 * c + r; }
    // The viewport that the projection covers: an empty one counts as the pixel at its corner.
    CRect GetCoveredViewport() const;
    // The projection rectangle at the near distance: left, right, bottom, top.
    void GetWholeRectangle(float& l, float& r, float& b, float& t) const;
    void SetFrustumMatrices(float l, float r, float b, float t);
    void SetOrthographicMatrices(float l, float r, float b, float t);
    // Normalised x and y of a view-space point, without the near clamp; false when the point
    // lies in the camera's own plane and has none.
    bool Normalise(const CVector3& point, CPoint& normalised) const;
    // The bounds of the points' normalised positions; a point in the camera's own plane has
    // none, and the points then count as reaching over the whole view.
    CRect NormalisedBounds(const CVector3* points, int count) const;
    CPoint ToScreen(CPoint normalised) const;

    CSize m_viewSize { 100, 100 };
    CSize m_frustumSize { 100, 100 };
    CPoint m_centre;
    bool m_orthographic { false };
    float m_near { -10000 };
    float m_far { 10000 };
    CRect m_viewport { 0, 0, 100, 100 };
    float m_projection[16] { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    float m_inverse[16] { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    std::vector<CVector3> m_scratch;
};
