/*
 * Holds a scroll bar's range, value and page, and mirrors them to a native bar. The state may be
 * set before Create, which copies it to the new view; later changes go through ApplyState.
 * OnAction turns a hit on the native bar into an event. A thumb drag stores its value first, while
 * for pages and lines the receiver works out the position and sets it.
 */
#include "ScrollBar.h"

#include "Check.h"

CScrollBar::CScrollBar(bool vertical) : m_isVertical(vertical) {}

void CScrollBar::SetRange(int32_t min, int32_t max, int32_t value, int32_t page)
{
    ZCHECK(min <= value && value <= max && page >= 0);
    m_min = min;
    m_max = max;
    m_value = value;
    m_page = page == 0 ? 1 : page;
    ApplyState();
}

void CScrollBar::SetValue(int32_t value)
{
    m_value = value;
    ApplyState();
}

void CScrollBar::ComputeSizes()
{
    const auto thickness = static_cast<int32_t>(GetScrollBarThickness());
    // Fixed across the bar and stretching along it. CScrollView reads the preferred size across as
    // the bar's thickness.
    const CSizeRange across { thickness, thickness, thickness, 0 };
    const CSizeRange along { 0, 0, 0, 1 };
    m_horizontal = m_isVertical ? across : along;
    m_vertical = m_isVertical ? along : across;
}

void CScrollBar::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativeScrollBar> native = CreateNativeScrollBar(*window, m_isVertical, GetFrame());
    if (!ZCHECK(native))
        return;
    native->SetState(m_min, m_max, m_value, m_page);
    AdoptNativeView(std::move(native));
}

void CScrollBar::OnAction(CNativeView& sender)
{
    auto* native = dynamic_cast<CNativeScrollBar*>(&sender);
    if (!ZCHECK(native && native == GetNativeView()))
        return;
    switch (native->GetHitPart()) {
    case CNativeScrollBar::Part::PageBack:
        m_pageBackEvent.Fire(this);
        break;
    case CNativeScrollBar::Part::PageForward:
        m_pageForwardEvent.Fire(this);
        break;
    case CNativeScrollBar::Part::LineBack:
        m_lineBackEvent.Fire(this);
        break;
    case CNativeScrollBar::Part::LineForward:
        m_lineForwardEvent.Fire(this);
        break;
    case CNativeScrollBar::Part::Thumb:
        // The native knob is already there, so the value is only read back, before the event lets
        // a handler use it.
        m_value = native->GetKnobValue();
        m_thumbMovedEvent.Fire(this);
        break;
    case CNativeScrollBar::Part::None:
        break;
    }
}

CNativeScrollBar* CScrollBar::GetNative() const
{
    return static_cast<CNativeScrollBar*>(GetNativeView());
}

void CScrollBar::ApplyState() const
{
    if (CNativeScrollBar* native = GetNative())
        native->SetState(m_min, m_max, m_value, m_page);
}
