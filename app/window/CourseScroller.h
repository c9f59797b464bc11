#pragma once
// The course view with a horizontal and a vertical scroll bar, which pan the course: the bars
// move the eye of the course's current view record over the ground, along the view's own axes
// when the view is turned. Their range is how far the eye may go while the course stays in
// view at the present zoom; at the whole-course view there is nothing to scroll. The wheel
// over the view scrolls the bars by their lines.

#include "Geometry.h"
#include "Grid.h"
#include "ScrollBar.h"
#include "Transform.h"

class CCourseView;
struct CWheelDelta;

class CCourseScroller final : public CGrid {
public:
    // The view is not owned; it outlives the scroller and hands it the wheel until the
    // scroller goes.
    explicit CCourseScroller(CCourseView& view);
    ~CCourseScroller() override;

    // The bars' ranges, values and steps from the course's view record; nothing while the
    // scroller itself moves the record.
    void UpdateScrollBars();
    // Moves the eye by whole units along the turned axes, within the range (dy down the view).
    // A move that leaves the eye where it was records nothing.
    void ScrollBy(float dx, float dy);
    // A turn of the wheel: a line per notch along each bar that has something to scroll,
    // towards the start for a turn up or left, the fractions of fine wheels adding up; false
    // when neither bar along the turn has a range.
    bool ScrollWheel(const CWheelDelta& delta);

    CScrollBar& GetHorizontalBar() { return m_horizontal; }
    CScrollBar& GetVerticalBar() { return m_vertical; }
    // Left and right of the horizontal bar's range, top and bottom of the vertical one's.
    const CRect& GetRange() const { return m_range; }
    float GetLineStep() const { return m_lineStep; }
    float GetPageStep() const { return m_pageStep; }

private:
    void OnPageBack(CScrollBar* bar);
    void OnPageForward(CScrollBar* bar);
    void OnLineBack(CScrollBar* bar);
    void OnLineForward(CScrollBar* bar);
    void OnThumbMoved(CScrollBar* bar);
    // Along the bar's own axis.
    void ScrollAlong(const CScrollBar& bar, float step);
    // The whole notches of the turns so far as lines along the bar, the fraction kept.
    bool ScrollNotches(const CScrollBar& bar, float notches, float& pending);

    CCourseView& m_view;
    CScrollBar m_vertical { true };
    CScrollBar m_horizontal { false };
    // Turns course directions into the view's: by minus the view's heading.
    CTransform m_axis;
    CRect m_range;
    // The eye along the turned axes (y down), rounded, as the bars last took it.
    CPoint m_position;
    float m_pageStep { 8 };
    float m_lineStep { 1 };
    bool m_scrolling { false };
    // What the wheel turned along each axis that did not make a line yet.
    CPoint m_pendingNotches;
};
