#include "window/CourseView.h"

#include "Check.h"
#include "course/Course.h"
#include "window/CourseScene.h"
#include "window/ShapePalette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinimumSide = 10;

CSize FrameSize(const CRect& frame)
{
    return { frame.x1 - frame.x0, frame.y1 - frame.y0 };
}

// The size scaled to fit the room (where the room bounds it), then up to the smallest side.
CSize FittedSize(CSize size, CSize room)
{
    if (size.width <= 0 || size.height <= 0)
        return { kMinimumSide, kMinimumSide };
    const float across = room.width > 0 ? room.width / size.width : 1;
    const float down = room.height > 0 ? room.height / size.height : 1;
    if (across < 1 || down < 1) {
        const float scale = std::min(across, down);
        size = { std::round(size.width * scale), std::round(size.height * scale) };
    }
    const float smaller = std::min(size.width, size.height);
    if (smaller < kMinimumSide) {
        const float scale = kMinimumSide / std::max(smaller, 1.0f);
        size = size.width < size.height ? CSize { kMinimumSide, std::round(size.height * scale) }
                                        : CSize { std::round(size.width * scale), kMinimumSide };
    }
    return size;
}

CSizeRange RangeOf(float preferred)
{
    const auto pref = static_cast<int32_t>(preferred);
    return { static_cast<int32_t>(kMinimumSide), pref, 0, pref == 0 ? 1 : 0 };
}

}

CCourseView::CCourseView(CCourseScene& scene, CMenu& contextMenu, CShapePalette& palette)
    : CPanel(false, false), m_scene(&scene), m_contextMenu(contextMenu), m_palette(palette)
{
    SetScene(&scene);
    SetAcceptsFocus(true);
}

CCourse& CCourseView::GetCourse() const
{
    return m_scene->GetCourse();
}

void CCourseView::ShowScene(CCourseScene& scene)
{
    m_scene = &scene;
    scene.SetViewSize(FrameSize(GetFrame()));
    SetScene(&scene);
}

void CCourseView::ComputeSizesFor(CSize offered)
{
    CCourse& course = GetCourse();
    const CSize viewport = course.GetViewSettings().GetViewportSize();
    m_preferredSize = FittedSize(viewport, offered);
    m_horizontal = RangeOf(m_preferredSize.width);
    m_vertical = RangeOf(m_preferredSize.height);
    ZTRACE_VALUE(CSize, offered);
    ZTRACE_VALUE(CSize, viewport);
    ZTRACE_VALUE(bool, course.GetSettings().show3D);
    ZTRACE_VALUE(bool, course.GetSettings().camera3D);
    ZTRACE_VALUE(CSize, m_preferredSize);
}

void CCourseView::SetFrame(const CRect& frame)
{
    const CSize size = FrameSize(frame);
    const bool resized = size.width != m_preferredSize.width || size.height != m_preferredSize.height;
    if (resized) {
        m_preferredSize = size;
        m_horizontal = RangeOf(size.width);
        m_vertical = RangeOf(size.height);
    }
    m_scene->SetViewSize(size);
    CPanel::SetFrame(frame);
    if (!resized)
        return;
    CCourse& course = GetCourse();
    course.SetViewportSize(size);
    course.StateChanged();
}

void CCourseView::OnContextClick(const CPanelEvent&)
{
    if (m_palette.GetTool() == CShapePalette::kNoTool)
        ShowContextMenu(m_contextMenu);
}
