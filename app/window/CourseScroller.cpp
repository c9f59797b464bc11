/*
 * Keeps two scroll bars and the eye of the course's view record in step. UpdateScrollBars goes
 * from the record to the bars, working out range, value and steps; ScrollBy goes from the bars
 * back to the record, and the wheel, page, line and thumb events all end there. Both use m_axis,
 * which turns course directions into the view's, and m_position, the rounded eye with y down.
 * While ScrollBy stores the record, m_scrolling keeps UpdateScrollBars from recomputing the bars.
 */
#include "window/CourseScroller.h"

#include "Camera.h"
#include "Panel.h"
#include "course/Course.h"
#include "shapes/ViewCamera.h"
#include "window/CourseView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLinesPerArea = 8;
constexpr float kLinesPerPage = 8;

int32_t Whole(float value)
{
    return static_cast<int32_t>(std::lround(value));
}

}

CCourseScroller::CCourseScroller(CCourseView& view) : CGrid(2, 2), m_view(view)
{
    SetCell(0, 0, &view);
    SetCell(1, 0, &m_vertical);
    SetCell(0, 1, &m_horizontal);
    // Both bars share the handlers; the bar passed to them tells the axis.
    for (CScrollBar* bar : { &m_horizontal, &m_vertical }) {
        bar->m_pageBackEvent = MakeMemberEvent<CScrollBar*>(this, &CCourseScroller::OnPageBack);
        bar->m_pageForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CCourseScroller::OnPageForward);
        bar->m_lineBackEvent = MakeMemberEvent<CScrollBar*>(this, &CCourseScroller::OnLineBack);
        bar->m_lineForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CCourseScroller::OnLineForward);
        bar->m_thumbMovedEvent = MakeMemberEvent<CScrollBar*>(this, &CCourseScroller::OnThumbMoved);
    }
    view.SetScroller(this);
}

CCourseScroller::~CCourseScroller()
{
    // The view outlives the scroller and must not keep a pointer to it.
    m_view.SetScroller(nullptr);
}

void CCourseScroller::UpdateScrollBars()
{
    CCourse& course = m_view.GetCourse();
    // The record, and the turn of its axes.
    const CViewCamera record = course.GetViewSettings();
    m_axis.SetIdentity();
    m_axis.SetRotationZ(static_cast<float>(-record.GetHeading()));

    // The drawing area along the turned axes.
    const CRect area = m_axis.ApplyToRect2D(course.GetDrawingBounds({ .grow10 = true, .withFooter = true }));
    const float areaWidth = area.x1 - area.x0;
    const float areaHeight = area.y1 - area.y0;

    // The eye along them.
    const CVector3 p = m_axis.Apply(record.GetPosition());
    // The record has y up and the bars y down, hence the sign. Rounding lets ScrollBy compare the
    // eye with its whole-unit target exactly.
    m_position = { static_cast<float>(Whole(p.x)), static_cast<float>(Whole(-p.y)) };

    // The axis and the eye are refreshed even during a scroll; the range and the steps stay, as
    // panning does not change the zoom.
    if (m_scrolling)
        return;

    // The whole-course view at the record's pitch, whose eye is the zoom's measure.
    CViewCamera whole;
    whole.Init(record.GetPitch() == 0);
    whole.SetViewportSize(record.GetViewportSize());
    whole.SetViewRect(area);
    whole.SetPitch(record.GetPitch());
    const CVector3 q = whole.GetPosition();
    // The zoom is the ratio of the eye heights: a whole-course eye at 2000 and a present one at
    // 1000 give 2. An eye not above the ground counts as 1, which avoids a division by zero.
    const float zoom = p.z > 0 ? q.z / p.z : 1;
    const CVector3 g = whole.GetGroundPoint();
    // The eye's offset from the ground point shrinks with the zoom. With q.y -900, g.y -300 and
    // zoom 2 it goes from -600 to -300, so the bottom is 600 with y down.
    const float bottom = -((q.y - g.y) / zoom + g.y);

    // Zoomed in, the eye may go as far as keeps the area in view.
    CRect range { q.x, bottom, q.x, bottom };
    if (q.z > p.z) {
        CCamera camera;
        camera.SetView(record.GetViewportSize(), record.GetViewportSize(), {});
        camera.SetDepthRange(1, 10);
        const float depth = std::fabs(whole.GetTransform().InverseApply(g).z);
        // At zoom 2, with 800 pixels across and 2 units per pixel, half is 0.5 * 800 * 2 * 0.5 =
        // 400: the eye may go 400 units to either side of the ground point.
        const float half = (1 - 1 / zoom) * record.GetViewportSize().width * camera.GetWorldPerPixel(depth) * 0.5f;
        range = { g.x - half, area.y0 - ((q.y + area.y0) * p.z) / q.z, g.x + half, bottom };
    }

    // The eye lies in it, and it runs over whole units.
    m_range = { std::floor(std::min(range.x0, m_position.x)), std::floor(std::min(range.y0, m_position.y)),
                std::ceil(std::max(range.x1, m_position.x)), std::ceil(std::max(range.y1, m_position.y)) };

    m_horizontal.SetRange(Whole(m_range.x0), Whole(m_range.x1), Whole(m_position.x), Whole(areaWidth / zoom));
    m_vertical.SetRange(Whole(m_range.y0), Whole(m_range.y1), Whole(m_position.y), Whole(areaHeight / zoom));

    // A line is an eighth of the width in view, for both bars: an area 1600 wide at zoom 2 gives a
    // line of 100 and a page of 800.
    m_lineStep = std::floor(areaWidth / (zoom * kLinesPerArea));
    m_pageStep = kLinesPerPage * m_lineStep;
}

void CCourseScroller::ScrollBy(float dx, float dy)
{
    // The new place within the range, on whole units.
    const CPoint target { std::round(std::clamp(static_cast<float>(m_horizontal.GetValue()) + dx, m_range.x0, m_range.x1)),
                          std::round(std::clamp(static_cast<float>(m_vertical.GetValue()) + dy, m_range.y0, m_range.y1)) };
    // The bars are set before the test below, so they show whole, clamped values even when the eye
    // stays.
    if (Whole(target.x) != m_horizontal.GetValue())
        m_horizontal.SetValue(Whole(target.x));
    if (Whole(target.y) != m_vertical.GetValue())
        m_vertical.SetValue(Whole(target.y));

    // Nothing moves when the eye is there already.
    if (target.x == m_position.x && target.y == m_position.y)
        return;
    CCourse& course = m_view.GetCourse();
    CViewCamera record = course.GetViewSettings();
    const CVector3 eye = m_axis.InverseApply(CVector3 { target.x, -target.y, 0 });

    // The record moves as the course's view motion.
    record.SetPosition({ eye.x, eye.y, record.GetPosition().z });
    m_position = target;
    m_scrolling = true;
    course.SetViewSettings(record);
    course.StateChanged();
    m_scrolling = false;
}

bool CCourseScroller::ScrollWheel(const CWheelDelta& delta)
{
    // Both calls are made before the results are joined; a short-circuit would drop the vertical
    // part of a diagonal turn.
    const bool across = ScrollNotches(m_horizontal, delta.notches.x, m_pendingNotches.x);
    const bool down = ScrollNotches(m_vertical, delta.notches.y, m_pendingNotches.y);
    return across || down;
}

bool CCourseScroller::ScrollNotches(const CScrollBar& bar, float notches, float& pending)
{
    if (bar.IsRangeEmpty() || notches == 0)
        return false;
    // What was left of a turn the other way is forgotten.
    if (pending * notches < 0)
        pending = 0;
    pending += notches;
    // Three turns of 0.4 add up to 1.2: the third scrolls one line and 0.2 stays pending. A turn
    // that makes no whole line still counts as taken.
    const float lines = std::trunc(pending);
    pending -= lines;
    if (lines != 0)
        ScrollAlong(bar, -lines * m_lineStep);
    return true;
}

void CCourseScroller::ScrollAlong(const CScrollBar& bar, float step)
{
    if (bar.IsVertical())
        ScrollBy(0, step);
    else
        ScrollBy(step, 0);
}

void CCourseScroller::OnPageBack(CScrollBar* bar)
{
    ScrollAlong(*bar, -m_pageStep);
}

void CCourseScroller::OnPageForward(CScrollBar* bar)
{
    ScrollAlong(*bar, m_pageStep);
}

void CCourseScroller::OnLineBack(CScrollBar* bar)
{
    ScrollAlong(*bar, -m_lineStep);
}

void CCourseScroller::OnLineForward(CScrollBar* bar)
{
    ScrollAlong(*bar, m_lineStep);
}

void CCourseScroller::OnThumbMoved(CScrollBar*)
{
    // The bar already holds the thumb's new value, and ScrollBy starts from the bars' values, so a
    // step of zero carries it over to the eye.
    ScrollBy(0, 0);
}
