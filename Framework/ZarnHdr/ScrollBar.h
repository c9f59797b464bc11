#pragma once
// The scroll bar: a thin control over the platform's scroller that keeps an integer range,
// value and page, and reports which part the user hit as one of five events.

#include "Control.h"
#include "Event.h"

#include <cstdint>
#include <memory>

class CScrollBar;

// The platform's scroller.
class CNativeScrollBar : public CNativeView {
public:
    // What the user's last action hit.
    enum class Part {
        None,
        PageBack,
        PageForward,
        LineBack,
        LineForward,
        // The knob was dragged or the slot clicked to jump there.
        Thumb,
    };

    // The knob covers page / (max - min + page) of the slot and stands at (value - min) /
    // (max - min), at the start when max equals min; the scroller is disabled then.
    virtual void SetState(int32_t min, int32_t max, int32_t value, int32_t page) = 0;
    // Valid while the action runs.
    virtual Part GetHitPart() const = 0;
    // The value, from min to max, at which the user has put the knob.
    virtual int32_t GetKnobValue() const = 0;
};

// The platform's part: a scroller in the window's content at the frame, shown; null for a
// window without a native window.
std::unique_ptr<CNativeScrollBar> CreateNativeScrollBar(CWindow& window, bool vertical, const CRect& frame);
// The thickness of the platform's scrollers, in pixels.
float GetScrollBarThickness();

class CScrollBar : public CControl {
public:
    // Range 0 to 0, page 1, value 0.
    explicit CScrollBar(bool vertical);

    // min above value, value above max or a negative page fails a check, and the values are
    // taken all the same. A page of 0 is stored as 1.
    void SetRange(int32_t min, int32_t max, int32_t value, int32_t page);
    void SetValue(int32_t value);

    bool IsVertical() const { return m_isVertical; }
    int32_t GetMin() const { return m_min; }
    int32_t GetMax() const { return m_max; }
    int32_t GetPage() const { return m_page; }
    int32_t GetValue() const { return m_value; }
    // Nothing to scroll: max equals min.
    bool IsRangeEmpty() const { return m_max == m_min; }

    // CControl: the scroller's thickness across, stretchable along.
    void ComputeSizes() override;
    // In a window without a native window a failed check, and the bar stays without a view.
    void Create(CWindow* window) override;
    // The hit part picks the event; the thumb first takes the value the knob shows. Other parts
    // do nothing. A scroll bar without a native view fails a check.
    void OnAction(CNativeView& sender) override;

    // Each fired with the scroll bar.
    CEvent<CScrollBar*> m_pageBackEvent;
    CEvent<CScrollBar*> m_pageForwardEvent;
    CEvent<CScrollBar*> m_lineBackEvent;
    CEvent<CScrollBar*> m_lineForwardEvent;
    CEvent<CScrollBar*> m_thumbMovedEvent;

private:
    CNativeScrollBar* GetNative() const;
    void ApplyState() const;

    bool m_isVertical { false };
    int32_t m_min { 0 };
    int32_t m_max { 0 };
    int32_t m_page { 1 };
    int32_t m_value { 0 };
};
