/*
 * Turns a drag in a view into a rectangle on the ground and draws it in map coordinates. Start
 * keeps the first corner both as a pixel and as a ground point; Rebuild projects the ground point
 * back to a pixel, and Draw pairs that pixel with the current one to find the corners between
 * them.
 */
#include "window/SelectionRect.h"

#include "Camera.h"
#include "Graphics.h"
#include "GraphicsSystems.h"
#include "Panel.h"
#include "Scene.h"

#include <array>

namespace {

constexpr CColor kFillColour = 0x55FF0000;
constexpr CColor kOutlineColour = 0xFFFF0000;
constexpr float kOutlineWidth = 0.1f;
constexpr float kMiddleDepth = 0.5f;

// Map y runs opposite to ground y: ground (3, 2, 0) lands at map (3, -2).
CPoint OnMap(const CVector3& ground)
{
    return { ground.x, -ground.y };
}

}

CVector3 CSelectionRect::GroundPointAt(const CPanel& view, CPoint pixel)
{
    const CCamera& camera = view.GetCamera();
    const CTransform transform = view.GetSceneView();
    if (HasAcceleratedSystem()) {
        CVector3 point = transform.Apply(camera.UnprojectPoint(kMiddleDepth, pixel));
        point.z = 0;
        return point;
    }
    const CVector3 nearPoint = transform.Apply(camera.UnprojectPoint(0, pixel));
    const CVector3 farPoint = transform.Apply(camera.UnprojectPoint(1, pixel));
    const float dz = farPoint.z - nearPoint.z;
    // The share of the way from near to far where the height is 0: heights 10 and -30 give dz -40
    // and t 0.25. A ray level with the ground has none, so t 0 takes the near point's x and y.
    const float t = dz != 0 ? -nearPoint.z / dz : 0;
    return { nearPoint.x + t * (farPoint.x - nearPoint.x), nearPoint.y + t * (farPoint.y - nearPoint.y), 0 };
}

void CSelectionRect::Start(CPoint pixel, const CPanel& view)
{
    m_view = &view;
    m_start = pixel;
    m_startPoint = GroundPointAt(view, pixel);
    m_current = pixel;
    m_running = true;
}

void CSelectionRect::Rebuild()
{
    if (m_running && m_view) {
        const CVector3 inView = m_view->GetSceneView().InverseApply(m_startPoint);
        m_view->GetCamera().ProjectPoint(inView, &m_start);
    }
    NewUniqueKey(this);
}

void CSelectionRect::Draw(CGraphics* graphics) const
{
    if (!m_running || !m_view)
        return;
    const std::array<CPoint, 4> corners {
        OnMap(m_startPoint),
        OnMap(GroundPointAt(*m_view, { m_current.x, m_start.y })),
        OnMap(GroundPointAt(*m_view, m_current)),
        OnMap(GroundPointAt(*m_view, { m_start.x, m_current.y })),
    };
    const bool fill = HasAcceleratedSystem();
    if (fill) {
        graphics->SetFillColor(kFillColour);
    } else {
        graphics->SetStrokeColor(kOutlineColour);
        graphics->SetLineWidth(kOutlineWidth);
    }
    graphics->BeginPath(!fill, fill, 1);
    graphics->MoveTo(corners[0]);
    for (size_t i = 1; i < corners.size(); ++i)
        graphics->LineTo(corners[i]);
    graphics->EndPath();
}
