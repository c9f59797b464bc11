/*
 * Lays out two panes with a grip strip between them and turns pointer drags on the strip into a
 * new left width. ComputeSizesFor measures the panes, SetFrame fits the kept left width to those
 * measurements, and PlacePanes derives the frames from it. A drag runs from the divider's mouse
 * handlers through GrabGrip and DragGrip to PlacePanes, without measuring again. A left width of 0
 * means that no layout has happened yet, and the left pane's preferred width stands in for it.
 */
#include "window/Splitter.h"

#include "Check.h"
#include "ColorBlend.h"
#include "Cursor.h"
#include "Window.h"

#include <algorithm>

namespace {

constexpr CColor kGripShade = 0x40000000;
constexpr CColor kRuleColour = 0xFF000000;
constexpr float kRuleHeight = 1;

float Width(const CRect& rect)
{
    return rect.x1 - rect.x0;
}

}

CDivider::CDivider(CColor colour, CSplitter* splitter) : CPanel(true, false), m_splitter(splitter)
{
    m_scene.m_background = colour;
    SetScene(&m_scene);
    SetCursor(&CCursor::ResizeLeftRight());
}

void CDivider::ComputeSizes()
{
    const auto width = static_cast<int32_t>(CSplitter::kGripWidth);
    m_horizontal = { width, width, width, 0 };
    m_vertical = { 0, 0, 0, 1 };
}

void CDivider::OnMouseDown(const CPanelEvent& event)
{
    if (m_splitter)
        m_splitter->GrabGrip(event.point.x);
}

// Moves without the button held are ignored, as the offset from the last grab no longer applies.
void CDivider::OnMouseMove(const CPanelEvent& event)
{
    if (m_splitter && event.buttonHeld)
        m_splitter->DragGrip(event.point.x);
}

CSplitter::CSplitter(CControl& leftPane, CControl& rightPane)
    : m_left(leftPane), m_right(rightPane),
      m_grip(BlendOver(kGripShade, GetWindowBackgroundColor()), this), m_rule(kRuleColour, nullptr)
{
    m_grip.ComputeSizes();
    m_rule.ComputeSizes();
}

void CSplitter::ComputeSizesFor(CSize offered)
{
    ZCHECK(offered.width >= 0 && offered.height >= 0);
    // The left pane is measured first, as the width offered to the right one depends on its
    // result: of 800 offered with a left width of 200, the right pane is offered 588. ComputeSizes
    // offers 0, which leaves 0 for the right.
    m_left.ComputeSizesFor(offered);
    const CSizeRange& left = m_left.GetHorizontalRange();
    const float leftWidth = m_leftWidth > 0 ? m_leftWidth : static_cast<float>(left.pref);
    const float rest = offered.width > 0 ? std::max(0.0f, offered.width - leftWidth - kGripWidth) : 0;
    m_right.ComputeSizesFor({ rest, offered.height });
    const CSizeRange& right = m_right.GetHorizontalRange();
    const auto grip = static_cast<int32_t>(kGripWidth);
    m_horizontal = { left.min + grip + right.min, static_cast<int32_t>(leftWidth) + grip + right.pref, 0,
                     std::max(right.stretch, 1) };
    // The strip may be cut off below; the view may not.
    const CSizeRange& rightDown = m_right.GetVerticalRange();
    m_vertical = { rightDown.min, std::max(m_left.GetVerticalRange().pref, rightDown.pref), 0,
                   std::max(rightDown.stretch, 1) };
}

float CSplitter::ClampLeftWidth(float width, float frameWidth) const
{
    const auto leftMinimum = static_cast<float>(m_left.GetHorizontalRange().min);
    const auto rightMinimum = static_cast<float>(m_right.GetHorizontalRange().min);
    // The left minimum is applied last, so it wins in a frame too narrow for both. With minimums
    // of 150 and 300 in a frame of 400, the upper limit is 88, yet the result is 150.
    return std::max(std::min(width, frameWidth - (kGripWidth + rightMinimum)), leftMinimum);
}

void CSplitter::SetFrame(const CRect& frame)
{
    CControl::SetFrame(frame);
    const float preferred = static_cast<float>(m_left.GetHorizontalRange().pref);
    // The ranges must have been computed by now. The clamped width is stored, so later layouts and
    // drags start from it.
    m_leftWidth = ClampLeftWidth(m_leftWidth > 0 ? m_leftWidth : preferred, Width(frame));
    PlacePanes(frame);
}

void CSplitter::PlacePanes(const CRect& frame)
{
    const float split = frame.x0 + m_leftWidth;
    m_left.SetFrame({ frame.x0, frame.y0, split, frame.y1 });
    m_grip.SetFrame({ split, frame.y0, split + kGripWidth, frame.y1 });
    // The rule lies over the top of the grip and takes no room from the panes.
    m_rule.SetFrame({ split, frame.y0, split + kGripWidth, frame.y0 + kRuleHeight });
    m_right.SetFrame({ split + kGripWidth, frame.y0, frame.x1, frame.y1 });
}

void CSplitter::DragGrip(float x)
{
    const CRect& frame = GetFrame();
    // `x` is measured from the grip, which moves with each drag, so the difference is only the
    // distance still to go. Grabbed at 5 with the pointer now at 9, the width grows by 4, and the
    // pointer is at 5 again.
    m_leftWidth = ClampLeftWidth(m_leftWidth + x - m_grabOffset, Width(frame));
    PlacePanes(frame);
}

void CSplitter::SetVisible(bool visible)
{
    // The casts give the list a single element type, without which the loop over the braces would
    // not compile.
    for (CControl* control : { &m_left, static_cast<CControl*>(&m_grip), &m_right, static_cast<CControl*>(&m_rule) })
        control->SetVisible(visible);
    CControl::SetVisible(visible);
}

void CSplitter::Create(CWindow* window)
{
    // The panes belong to the caller and may have been created before, so existing controls are
    // skipped.
    for (CControl* control : { &m_left, static_cast<CControl*>(&m_grip), &m_right, static_cast<CControl*>(&m_rule) })
        if (!control->IsCreated())
            control->Create(window);
    m_created = true;
}

void CSplitter::Detach()
{
    for (CControl* control : { &m_left, static_cast<CControl*>(&m_grip), &m_right, static_cast<CControl*>(&m_rule) })
        if (!control->IsDetached())
            control->Detach();
    CControl::Detach();
}
