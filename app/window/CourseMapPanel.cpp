/*
 * Shows a course's map through a scene that is a member of the panel, fitted again whenever the
 * panel gets a frame with an area.
 */
#include "window/CourseMapPanel.h"

namespace {

constexpr int32_t kMinimumWidth = 200;
constexpr int32_t kMinimumHeight = 150;
constexpr int32_t kPreferredWidth = 900;
constexpr int32_t kPreferredHeight = 640;

}

CCourseMapPanel::CCourseMapPanel(const CCourse& course, CMenu& contextMenu)
    : CPanel(false, false), m_scene(course), m_contextMenu(contextMenu)
{
    SetScene(&m_scene);
    SetAcceptsFocus(true);
}

void CCourseMapPanel::ComputeSizes()
{
    m_horizontal = { kMinimumWidth, kPreferredWidth, 0, 1 };
    m_vertical = { kMinimumHeight, kPreferredHeight, 0, 1 };
}

void CCourseMapPanel::SetFrame(const CRect& frame)
{
    CPanel::SetFrame(frame);
    const CSize size { frame.x1 - frame.x0, frame.y1 - frame.y0 };
    // A frame without width or height keeps the previous fit, so the scene is not fitted to an
    // empty size.
    if (size.width > 0 && size.height > 0) {
        m_scene.FitToImage(size, {});
        Invalidate();
    }
}

void CCourseMapPanel::OnContextClick(const CPanelEvent&)
{
    ShowContextMenu(m_contextMenu);
}
