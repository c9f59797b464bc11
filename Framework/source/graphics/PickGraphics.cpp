#include "PickGraphics.h"

#include "Check.h"
#include "MeasureGraphics.h"
#include "Scene.h"
#include "Subshape.h"

#include <algorithm>

namespace {

// Runs of more indices than this are culled as a whole first.
constexpr size_t kCulledRun = 14;
// Runs of more indices than this are split into smaller runs.
constexpr size_t kSplitRun = 29;
constexpr size_t kMostParts = 6;
// A triangle and its clipped polygon: three corners, and one more for each of the six cuts.
constexpr size_t kClipRoom = 13;

// Whether the triangle, in the camera's frame (looking along -z from the origin), shows the
// camera its front, counter-clockwise: a 3D view culls the others.
bool FacesTheCamera(const CVector3& a, const CVector3& b, const CVector3& c, bool orthographic)
{
    const CVector3 u { b.x - a.x, b.y - a.y, b.z - a.z };
    const CVector3 v { c.x - a.x, c.y - a.y, c.z - a.z };
    const CVector3 normal { u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x };
    if (orthographic)
        return normal.z > 0;
    return normal.x * a.x + normal.y * a.y + normal.z * a.z < 0;
}

}

CPickGraphics::CPickGraphics(const CScene& scene, const CCamera& camera, CPoint point, float tolerance)
    : m_scene(&scene), m_hitColor(scene.m_background), m_camera(camera)
{
    m_clip.reserve(kClipRoom);

    // The pick region: the pixel's centre grown by the tolerance.
    const CPoint centre { point.x + 0.5f, point.y + 0.5f };
    const CRect region(centre.x, centre.y, centre.x, centre.y);
    m_camera.SetViewportRect(tolerance, &region);
    m_hitPoint = scene.m_viewTransform.Apply(m_camera.UnprojectPoint(1, centre));

    // The layers from the top down, until one is hit.
    for (size_t i = scene.m_layers.size(); i-- > 0 && m_hitKind == kNoHit;) {
        if (!scene.m_layers[i])
            continue;
        m_layer3D = i < scene.m_layer3D.size() && scene.m_layer3D[i];
        m_pickTransform = CTransform(scene.m_viewTransform, true);
        Subshape(scene.m_layers[i], kAsDrawn, 0);
    }
}

void CPickGraphics::Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag)
{
    if (!ZCHECK(drawable))
        return;
    CMeasureGraphics::GetObject().MeasureSubshape(drawable);
    const CTransform savedTransform = GetTransform();
    const CTransform savedPickTransform = m_pickTransform;
    const uint32_t savedTag = m_currentTag;

    // The drawable's frame, and whether its bounds reach the pick region there.
    ApplySubshapeTransform(mode, m_camera, m_pickTransform, m_scene->m_viewTransform, drawable);
    m_pickTransform = CTransform(m_pickTransform, GetTransform());
    const CBox bounds = drawable->GetBounds().EvaluateAtDepth(m_camera, m_pickTransform);
    if (m_camera.TestBox(bounds, m_pickTransform) != CCamera::kOutside) {
        PushState();
        ResetDrawingState({});
        if (tag != 0)
            m_currentTag = static_cast<uint32_t>(tag);
        drawable->Draw(this);
        PopState();
    }

    SetTransform(savedTransform);
    m_pickTransform = savedPickTransform;
    m_currentTag = savedTag;
}

void CPickGraphics::DrawText(const std::wstring& text, CPoint position)
{
    CRect box;
    LayoutText(text, position, &box, nullptr);
    PushState();
    SetBrushType(kSolidBrush);
    SetFillColor(GetState().m_textColor);
    SetFillZ(GetState().m_textZ);
    m_textMode = true;
    BeginPath(false, true, 1);
    AddRect(box);
    EndPath();
    m_textMode = false;
    PopState();
}

void CPickGraphics::EndPrimitive()
{
    const size_t count = GetIndices().size();
    TestRun(0, count - count % 3);
    ClearBatch();
}

void CPickGraphics::TestRun(size_t first, size_t count)
{
    if (count > kCulledRun && IsRunOutside(first, count))
        return;

    // A large run is tested in parts of about equal numbers of triangles.
    if (count > kSplitRun) {
        const size_t triangles = count / 3;
        const size_t parts = std::min(kMostParts, count / 15);
        for (size_t part = 0; part < parts; ++part) {
            const size_t begin = triangles * part / parts;
            const size_t end = triangles * (part + 1) / parts;
            TestRun(first + 3 * begin, 3 * (end - begin));
        }
        return;
    }

    for (size_t i = first; i < first + count; i += 3)
        TestTriangle(i);
}

bool CPickGraphics::IsRunOutside(size_t first, size_t count) const
{
    const std::deque<CVertex>& vertices = GetVertices();
    const std::deque<uint32_t>& indices = GetIndices();
    auto position = [&](size_t i) {
        const CVertex& v = vertices[indices[i]];
        return CVector3 { v.x, v.y, v.z };
    };
    CBox box(position(first));
    for (size_t i = first + 1; i < first + count; ++i)
        box.Include(position(i));
    return m_camera.TestBox(box, m_pickTransform) == CCamera::kOutside;
}

void CPickGraphics::TestTriangle(size_t first)
{
    // The part of the triangle inside the pick region, in the camera's frame.
    const std::deque<CVertex>& vertices = GetVertices();
    const std::deque<uint32_t>& indices = GetIndices();
    m_clip.clear();
    for (size_t i = first; i < first + 3; ++i) {
        const CVertex& v = vertices[indices[i]];
        m_clip.push_back(m_pickTransform.Apply({ v.x, v.y, v.z }));
    }
    // What a 3D view does not draw is not hit.
    if (m_layer3D && !FacesTheCamera(m_clip[0], m_clip[1], m_clip[2], m_camera.IsOrthographic()))
        return;
    m_camera.ClipPolygon(m_clip);
    if (m_clip.empty())
        return;

    // Its nearest point wins over the best so far in 3D; in 2D the last one drawn wins.
    const CVector3 candidate =
        *std::max_element(m_clip.begin(), m_clip.end(), [](const CVector3& a, const CVector3& b) { return a.z < b.z; });
    if (m_hitKind != kNoHit && m_layer3D && candidate.z < m_bestDepth)
        return;
    m_hitKind = m_textMode ? kTextHit : GetState().m_image ? kImageHit : kGeometryHit;
    m_hitTag = m_currentTag;
    m_hitPoint = m_scene->m_viewTransform.Apply(candidate);
    m_hitColor = vertices[indices[first]].color;
    m_bestDepth = candidate.z;
}
