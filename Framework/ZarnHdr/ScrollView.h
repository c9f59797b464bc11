#pragma once
// The scroll view: a window onto a larger document rectangle, shown by one custom-drawn panel.
// It moves no native views: the content panel stays at the visible size and the view scrolls by
// changing the panel's scene view (a translation and a scale), so that the panel draws the part
// of its scene in view. Two scroll bars, a fixed scale or three ways of fitting the document.

#include "Control.h"
#include "Geometry.h"
#include "ScrollBar.h"

#include <cstdint>

class CPanel;
struct CWheelDelta;

class CScrollView : public CControl {
public:
    enum class ZoomMode : uint32_t {
        FitWhole = 0,
        FitWidth = 1,
        FitHeight = 2,
        // The scale set by SetZoom.
        Fixed = 3,
    };

    // The panel is the owner's; the view shows it until the view goes. Fixed scale 1, document
    // (0, 0, 1, 1), both bars allowed, the first layout at the document's origin.
    explicit CScrollView(CPanel& content);
    // The panel's wheel turns no longer reach the view.
    ~CScrollView() override;

    // An empty rectangle fails a check and is taken all the same (nothing shows then). Each
    // setter that changes something lays the view out again.
    void SetDocumentRect(const CRect& rect);
    void SetZoomMode(ZoomMode mode);
    // Fixed mode at that scale, in document units per pixel; a scale not above 0 fails a check
    // and changes nothing.
    void SetZoom(float scale);
    // The document size the preferred size is computed from; 0 by 0 uses the document rectangle.
    void SetPreferredDocumentSize(CSize size) { m_preferredDocumentSize = size; }
    // Whether the content panel fills the visible area along the axis even where the document
    // at the present scale is smaller; off at construction.
    void SetFills(Axis axis, bool fills);
    // A bar that is not allowed stays hidden with the empty range; it does not lay out again.
    void SetScrollBarAllowed(Axis axis, bool allowed);
    // Scrolls the least distance that brings the document rectangle into view; along an axis
    // where it does not fit, centres it.
    void ScrollToVisible(const CRect& rect);
    // A turn of the wheel over the view: a line per notch, or the touchpad's pixels, along each
    // axis that has something to scroll; false when none along the turn has.
    bool ScrollWheel(const CWheelDelta& delta);
    // Fits the scale, sizes the content panel and the bars, keeps the position (or, after a
    // change of scale, the document point at the centre) and updates the panel's scene view.
    // Nothing while the frame is empty.
    void Layout();

    ZoomMode GetZoomMode() const { return m_zoomMode; }
    float GetZoom() const { return m_scale; }
    const CRect& GetDocumentRect() const { return m_documentRect; }
    CPanel& GetContent() const { return m_content; }
    CScrollBar& GetScrollBar(Axis axis) { return axis == Axis::Horizontal ? m_horizontalBar : m_verticalBar; }

    // CControl. Size-dependent unless the scale is fixed.
    bool IsSizeDependent() const override { return m_zoomMode != ZoomMode::Fixed; }
    // Fixed scale only (a failed check otherwise): the document at the scale, stretchable.
    void ComputeSizes() override;
    // In the fitting modes, the document's aspect within the offered size; at a fixed scale as
    // ComputeSizes, with room for the bars the offered size makes necessary.
    void ComputeSizesFor(CSize offered) override;
    // Then lays out.
    void SetFrame(const CRect& frame) override;
    // The view, then the content; showing shows each bar that has something to scroll.
    void SetVisible(bool visible) override;
    // The content panel when not yet created, then both bars.
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_created; }
    // The content, both bars, then the view.
    void Detach() override;
    void ApplyFrame() override {}
    void ApplyVisible() override {}

protected:
    // A scroll position (the bars' values) as a document point; the plain view takes it as is.
    virtual CPoint PositionToPoint(CPoint position) const;
    // The positions around a document point: x0, y0 the ones at or before it, x1, y1 the ones at
    // or after it; the plain view rounds the point down and up.
    virtual CRect PointToPositions(CPoint point) const;

private:
    bool IsBarAllowed(Axis axis) const;
    // The thickness of the bar that scrolls along the axis; 0 when it is not allowed.
    float BarThickness(Axis axis) const;
    CSize DocumentSize() const;
    // The scale for the fitting modes in the frame's size; the fixed scale otherwise.
    float FitScale(CSize frame) const;
    CSize NeededPixels(float scale) const;
    void ComputeFixedSizes();
    // The document point at the view's top-left corner.
    CPoint LeadingPoint() const;
    float PointOfPosition(Axis axis, int32_t position) const;
    // The panel's scene view from the bars' values.
    void UpdateView();
    void ScrollTo(CScrollBar& bar, int32_t position);
    // Moves the leading edge by the distance in document units, at least one position.
    void ScrollBack(CScrollBar& bar, float distance);
    void ScrollForward(CScrollBar& bar, float distance);
    // The visible length along the bar's axis, in document units.
    float PageUnits(const CScrollBar& bar) const;
    // Whether going from one position to the other moves the view by too few pixels to see.
    bool IsLineTooSmall(const CScrollBar& bar, int32_t from, int32_t to) const;
    // A line for each whole notch of the turns so far, the fraction kept for the next turn.
    void ScrollNotches(CScrollBar& bar, float& pending);
    // The whole positions that the touchpad's pixels so far cover, the rest kept.
    void ScrollPixels(CScrollBar& bar, float& pending);

    // The eight scroll handlers, each for the bar that sends it.
    void OnPageBack(CScrollBar* bar);
    void OnPageForward(CScrollBar* bar);
    void OnLineBack(CScrollBar* bar);
    void OnLineForward(CScrollBar* bar);
    void OnThumbMoved(CScrollBar* bar);

    CPanel& m_content;
    ZoomMode m_zoomMode { ZoomMode::Fixed };
    float m_scale { 1.0f };
    CRect m_documentRect { 0, 0, 1, 1 };
    CSize m_preferredDocumentSize;
    bool m_fillsWidth { false };
    bool m_fillsHeight { false };
    CScrollBar m_horizontalBar { false };
    CScrollBar m_verticalBar { true };
    bool m_horizontalAllowed { true };
    bool m_verticalAllowed { true };
    bool m_atInitialPosition { true };
    bool m_created { false };
    // The content panel's size as the last layout gave it.
    CSize m_visibleSize;
    // What the wheel turned along each axis that did not make a step yet: notches and pixels.
    CPoint m_pendingNotches;
    CPoint m_pendingPixels;
};

// A scroll view over rows of a fixed height: the vertical position counts whole rows.
class CListScrollView : public CScrollView {
public:
    CListScrollView(CPanel& content, float rowHeight);

    float GetRowHeight() const { return m_rowHeight; }
    bool IsSizeDependent() const override { return true; }

protected:
    CPoint PositionToPoint(CPoint position) const override;
    CRect PointToPositions(CPoint point) const override;

private:
    float m_rowHeight { 1 };
};
