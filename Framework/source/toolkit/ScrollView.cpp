/*
 * Scrolls and zooms a panel over a document rectangle with two scroll bars. Three measures meet
 * here: document units, pixels and whole bar positions. The scale is in document units per pixel,
 * so a larger scale shows the document smaller. Layout settles the scale, visible size, bar ranges
 * and frames, and UpdateView turns the bar values into the panel's scene view. Bar events and the
 * wheel end in a clamped bar value followed by UpdateView. CListScrollView has its own mapping
 * between points and positions, with rows as the vertical positions.
 */
#include "ScrollView.h"

#include "Check.h"
#include "Panel.h"
#include "Transform.h"

#include <algorithm>
#include <cmath>

namespace {
float Along(CPoint point, Axis axis)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}

float Along(CSize size, Axis axis)
{
    return axis == Axis::Horizontal ? size.width : size.height;
}

// Returns a reference so that ScrollWheel can update a stored leftover in place.
float& CoordinateAlong(CPoint& point, Axis axis)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}

// The positions at or before (x0, y0) and at or after (x1, y1).
int32_t Before(const CRect& positions, Axis axis)
{
    return static_cast<int32_t>(axis == Axis::Horizontal ? positions.x0 : positions.y0);
}

int32_t After(const CRect& positions, Axis axis)
{
    return static_cast<int32_t>(axis == Axis::Horizontal ? positions.x1 : positions.y1);
}

// The other coordinate stays 0, which does no harm because the position mappings treat x and y
// separately.
CPoint PointAlong(Axis axis, float coordinate)
{
    return axis == Axis::Horizontal ? CPoint { coordinate, 0 } : CPoint { 0, coordinate };
}

float Start(const CRect& rect, Axis axis)
{
    return axis == Axis::Horizontal ? rect.x0 : rect.y0;
}

float End(const CRect& rect, Axis axis)
{
    return axis == Axis::Horizontal ? rect.x1 : rect.y1;
}

Axis AxisOf(const CScrollBar& bar)
{
    return bar.IsVertical() ? Axis::Vertical : Axis::Horizontal;
}

// A line that moves the view by less than this many pixels moves it by an eighth of a page.
constexpr float kSmallestLinePixels = 4;
constexpr float kLineFractionOfPage = 0.125f;
// The visible size a hair larger, so that rounding up never leaves the far edge out of view.
constexpr float kVisibleSlack = 1.00001f;
}

CScrollView::CScrollView(CPanel& content) : m_content(content)
{
    m_content.SetWheelScrollView(this);
    for (CScrollBar* bar : { &m_horizontalBar, &m_verticalBar }) {
        // BarThickness reads the bars' preferred sizes, so they must be computed before the first
        // Layout.
        bar->ComputeSizes();
        bar->m_pageBackEvent = MakeMemberEvent<CScrollBar*>(this, &CScrollView::OnPageBack);
        bar->m_pageForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CScrollView::OnPageForward);
        bar->m_lineBackEvent = MakeMemberEvent<CScrollBar*>(this, &CScrollView::OnLineBack);
        bar->m_lineForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CScrollView::OnLineForward);
        bar->m_thumbMovedEvent = MakeMemberEvent<CScrollBar*>(this, &CScrollView::OnThumbMoved);
    }
}

CScrollView::~CScrollView()
{
    // The content is held by reference and used here, so it must outlive the scroll view.
    m_content.SetWheelScrollView(nullptr);
}

void CScrollView::SetDocumentRect(const CRect& rect)
{
    ZCHECK(!rect.IsEmpty());
    m_documentRect = rect;
    Layout();
}

void CScrollView::SetZoomMode(ZoomMode mode)
{
    if (mode == m_zoomMode)
        return;
    m_zoomMode = mode;
    Layout();
}

void CScrollView::SetZoom(float scale)
{
    if (!ZCHECK(scale > 0))
        return;
    // In a fitting mode the scale may already have the requested value, but the mode still has to
    // become Fixed.
    if (scale == m_scale && m_zoomMode == ZoomMode::Fixed)
        return;
    m_scale = scale;
    m_zoomMode = ZoomMode::Fixed;
    Layout();
}

// Only stores the flag; the next Layout applies it.
void CScrollView::SetFills(Axis axis, bool fills)
{
    (axis == Axis::Horizontal ? m_fillsWidth : m_fillsHeight) = fills;
}

void CScrollView::SetScrollBarAllowed(Axis axis, bool allowed)
{
    (axis == Axis::Horizontal ? m_horizontalAllowed : m_verticalAllowed) = allowed;
    if (!allowed) {
        CScrollBar& bar = GetScrollBar(axis);
        // Layout skips a bar that isn't allowed, so its old range has to be emptied and the bar
        // hidden here.
        bar.SetRange(0, 0, 0, 0);
        bar.SetVisible(false);
    }
}

bool CScrollView::IsBarAllowed(Axis axis) const
{
    return axis == Axis::Horizontal ? m_horizontalAllowed : m_verticalAllowed;
}

// Gives 0 for a bar that isn't allowed, so callers can subtract the result without a test of their
// own.
float CScrollView::BarThickness(Axis axis) const
{
    // The bar that scrolls along the axis lies across the other one.
    if (!IsBarAllowed(axis))
        return 0;
    const CScrollBar& bar = axis == Axis::Horizontal ? m_horizontalBar : m_verticalBar;
    return static_cast<float>(axis == Axis::Horizontal ? bar.GetVerticalRange().pref : bar.GetHorizontalRange().pref);
}

CSize CScrollView::DocumentSize() const
{
    return { m_documentRect.x1 - m_documentRect.x0, m_documentRect.y1 - m_documentRect.y0 };
}

// Layout returns early on an empty frame, so the divisions by the frame's sides have a non-zero
// divisor.
float CScrollView::FitScale(CSize frame) const
{
    const CSize document = DocumentSize();
    const float w = document.width;
    const float h = document.height;
    const float frameW = frame.width;
    const float frameH = frame.height;
    switch (m_zoomMode) {
    case ZoomMode::FitWidth: {
        // The width across the frame, or beside the vertical bar when the height overflows.
        float scale = w / frameW;
        // A document of 1000 by 2000 in a frame of 500 by 400 gives scale 2 and needs 1000 pixels
        // of height. With a bar 20 thick, the width is then fitted to 480 pixels, at a scale of
        // about 2.08.
        if (std::ceil(h / scale) <= frameH)
            return scale;
        scale = w / std::max(frameW - BarThickness(Axis::Vertical), 1.0f);
        if (std::ceil(h / scale) > frameH)
            return scale;
        // Reached when the height overflows at full width but fits beside the bar, so neither
        // scale is consistent. For 1000 by 810 in 500 by 400, scale 2 needs 405 pixels, but 2.08
        // needs only 389 and no bar. The whole-document scale, max(2, 2.025), settles it.
        break;
    }
    case ZoomMode::FitHeight: {
        // The same across.
        float scale = h / frameH;
        if (std::ceil(w / scale) <= frameW)
            return scale;
        scale = h / std::max(frameH - BarThickness(Axis::Horizontal), 1.0f);
        if (std::ceil(w / scale) > frameW)
            return scale;
        break;
    }
    case ZoomMode::FitWhole:
        break;
    case ZoomMode::Fixed:
        return m_scale;
    default:
        ZFAIL();
        return m_scale;
    }
    // The whole document in the frame.
    return std::max(w / frameW, h / frameH);
}

CSize CScrollView::NeededPixels(float scale) const
{
    const CSize document = DocumentSize();
    // Rounded up, so a partly covered pixel counts: 1001 units at scale 2 need 501 pixels.
    return { std::ceil(document.width / scale), std::ceil(document.height / scale) };
}

void CScrollView::Layout()
{
    const CRect& frame = GetFrame();
    // The frame and the document can be set in either order; the call that supplies the second one
    // does the work.
    if (frame.IsEmpty() || m_documentRect.IsEmpty())
        return;
    ZTRACE();

    // The document point at the centre of the panel, and the scale it is shown at.
    const CRect& panelFrame = m_content.GetFrame();
    CPoint centre;
    float shownScale = 0;
    if (m_content.GetScene()) {
        // Read before anything is changed, because the old frame and view describe what was last
        // shown.
        const CTransform view = m_content.GetSceneView();
        centre = view.Apply2D({ (panelFrame.x1 - panelFrame.x0) / 2, (panelFrame.y1 - panelFrame.y0) / 2 });
        shownScale = view.GetScale();
    }

    // The scale, and the pixels the document needs at it.
    const CSize frameSize { frame.x1 - frame.x0, frame.y1 - frame.y0 };
    m_scale = FitScale(frameSize);
    const CSize needed = NeededPixels(m_scale);

    // The visible size: the frame, less the bars the document needs.
    const float tv = BarThickness(Axis::Vertical);
    const float th = BarThickness(Axis::Horizontal);
    CSize visible = frameSize;
    if (needed.width > frameSize.width || needed.height > frameSize.height) {
        const float besideBar = std::max(frameSize.width - tv, 1.0f);
        const float aboveBar = std::max(frameSize.height - th, 1.0f);
        // One bar can make the other necessary. In a frame of 500 by 400 with bars 20 thick, a
        // document needing 490 by 900 fits across until the vertical bar leaves 480, so both bars
        // are taken off.
        if (needed.width > besideBar && needed.height > aboveBar)
            visible = { besideBar, aboveBar };
        else if (needed.width > frameSize.width)
            visible = { frameSize.width, aboveBar };
        else
            visible = { besideBar, frameSize.height };
    }
    // An axis that doesn't fill shrinks the panel to a smaller document instead of covering the
    // frame.
    if (!m_fillsWidth)
        visible.width = std::min(visible.width, needed.width);
    if (!m_fillsHeight)
        visible.height = std::min(visible.height, needed.height);
    m_visibleSize = visible;

    for (Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        CScrollBar& bar = GetScrollBar(axis);
        if (!IsBarAllowed(axis))
            continue;
        // The range: from the origin to the last position that still shows the far edge.
        const float visiblePixels = Along(visible, axis);
        const float neededPixels = Along(needed, axis);
        const float visibleUnits = visiblePixels * m_scale * kVisibleSlack;
        const int32_t min = Before(PointToPositions(PointAlong(axis, Start(m_documentRect, axis))), axis);
        // For a document from 0 to 1000 at scale 2 with 300 visible pixels, visibleUnits is
        // 600.006. The far edge then needs position 399.994, which is rounded up to 400.
        int32_t max = After(PointToPositions(PointAlong(axis, End(m_documentRect, axis) - visibleUnits)), axis);
        max = std::max(max, min);
        // Once every pixel fits, rounding must not leave a stray position, or a needless bar would
        // appear.
        if (visiblePixels >= neededPixels)
            max = min;

        // The page: the knob shows the visible part of the document.
        int32_t page = 0;
        // The page relates to the range as the visible pixels do to the hidden ones. With a range
        // of 400, 300 pixels visible and 500 needed, it is 400 * 300 / 200 = 600. That makes 600
        // of 1000 positions, the same share as 300 of 500 pixels.
        if (neededPixels > visiblePixels)
            page = static_cast<int32_t>(std::ceil(static_cast<double>(max - min) * visiblePixels /
                                                  (neededPixels - visiblePixels)));

        // The position: the origin at first, the same centre after a change of scale, else
        // where the bar stands.
        int32_t value = min;
        if (!m_atInitialPosition) {
            if (m_scale != shownScale) {
                // Half the visible size is taken from the centre: with centre 500, 300 pixels and
                // a new scale of 1, the view starts at 350.
                float leading = Along(centre, axis) - visiblePixels * m_scale / 2;
                leading = std::clamp(leading, Start(m_documentRect, axis), End(m_documentRect, axis));
                value = Before(PointToPositions(PointAlong(axis, leading)), axis);
            } else {
                value = bar.GetValue();
            }
        }
        // The range may have shrunk since the bar's value was set.
        value = std::clamp(value, min, max);

        bar.SetRange(min, max, value, page);
    }
    // Cleared only after a full pass, so calls that returned early don't use up the start at the
    // origin.
    m_atInitialPosition = false;

    // The bars along the frame's right and bottom edges, shown when they have something to
    // scroll.
    const bool showsHorizontal = m_horizontalAllowed && !m_horizontalBar.IsRangeEmpty();
    const bool showsVertical = m_verticalAllowed && !m_verticalBar.IsRangeEmpty();
    // When both bars show, each stops short of the other and the corner where they would cross
    // stays free.
    if (m_verticalAllowed)
        m_verticalBar.SetFrame({ frame.x1 - tv, frame.y0, frame.x1, showsHorizontal ? frame.y1 - th : frame.y1 });
    if (m_horizontalAllowed)
        m_horizontalBar.SetFrame({ frame.x0, frame.y1 - th, showsVertical ? frame.x1 - tv : frame.x1, frame.y1 });
    // A hidden scroll view must not bring its bars back; SetVisible shows them later by the same
    // test.
    if (IsVisible()) {
        m_horizontalBar.SetVisible(showsHorizontal);
        m_verticalBar.SetVisible(showsVertical);
    }

    // The panel at the frame's top-left corner, showing the part in view.
    m_content.ComputeSizes();
    m_content.SetFrame({ frame.x0, frame.y0, frame.x0 + visible.width, frame.y0 + visible.height });
    UpdateView();
    ZTRACE();
}

CPoint CScrollView::LeadingPoint() const
{
    // A bar with nothing to scroll shows the document from its start.
    const CPoint position { static_cast<float>(m_horizontalBar.GetValue()), static_cast<float>(m_verticalBar.GetValue()) };
    CPoint point = PositionToPoint(position);
    if (!m_horizontalAllowed || m_horizontalBar.IsRangeEmpty())
        point.x = m_documentRect.x0;
    if (!m_verticalAllowed || m_verticalBar.IsRangeEmpty())
        point.y = m_documentRect.y0;
    return point;
}

void CScrollView::UpdateView()
{
    // Without a scene there is nothing to place yet.
    if (!m_content.GetScene())
        return;
    CTransform view;
    // Puts the leading point at the panel's top-left corner. The next Layout reads the shown
    // centre and scale back from this view.
    view.SetTranslation2D(LeadingPoint());
    view.Scale(m_scale);
    m_content.SetSceneView(view);
}

float CScrollView::PointOfPosition(Axis axis, int32_t position) const
{
    const CPoint positions = axis == Axis::Horizontal ? CPoint { static_cast<float>(position), 0 }
                                                      : CPoint { 0, static_cast<float>(position) };
    return Along(PositionToPoint(positions), axis);
}

void CScrollView::ScrollTo(CScrollBar& bar, int32_t position)
{
    // Callers may pass a position beyond either end.
    bar.SetValue(std::clamp(position, bar.GetMin(), bar.GetMax()));
    UpdateView();
}

void CScrollView::ScrollBack(CScrollBar& bar, float distance)
{
    const Axis axis = AxisOf(bar);
    const int32_t current = bar.GetValue();
    const float leading = PointOfPosition(axis, current) - distance;
    int32_t position = bar.GetMin();
    if (leading > Start(m_documentRect, axis)) {
        position = Before(PointToPositions(PointAlong(axis, leading)), axis);
        // A distance too small to change the position still moves the view by one, so that the
        // action isn't lost.
        if (position == current && current > bar.GetMin())
            --position;
    }
    ScrollTo(bar, position);
}

void CScrollView::ScrollForward(CScrollBar& bar, float distance)
{
    const Axis axis = AxisOf(bar);
    const int32_t current = bar.GetValue();
    const float leading = PointOfPosition(axis, current) + distance;
    int32_t position = bar.GetMax();
    if (leading < PointOfPosition(axis, bar.GetMax())) {
        // Rounded down, so a row cut off at the bottom leads the next page. With rows of 20, 50
        // units visible and the view at row 5, the point 150 falls at 7.5 and row 7 comes first.
        position = Before(PointToPositions(PointAlong(axis, leading)), axis);
        // With rows of 20, a step of 10 from row 5 gives 5.5 and rounds back to 5; the view then
        // goes to row 6.
        if (position == current && current < bar.GetMax())
            ++position;
    }
    ScrollTo(bar, position);
}

float CScrollView::PageUnits(const CScrollBar& bar) const
{
    // In document units: 300 visible pixels at scale 2 make a page of 600.
    return Along(m_visibleSize, AxisOf(bar)) * m_scale;
}

bool CScrollView::IsLineTooSmall(const CScrollBar& bar, int32_t from, int32_t to) const
{
    const Axis axis = AxisOf(bar);
    // At scale 2, a position of one unit moves the view half a pixel and is too small. A row of 20
    // units moves it 10 pixels and stays a line.
    return std::abs(PointOfPosition(axis, to) - PointOfPosition(axis, from)) / m_scale < kSmallestLinePixels;
}

void CScrollView::OnPageBack(CScrollBar* bar)
{
    ScrollBack(*bar, PageUnits(*bar));
}

void CScrollView::OnPageForward(CScrollBar* bar)
{
    ScrollForward(*bar, PageUnits(*bar));
}

void CScrollView::OnLineBack(CScrollBar* bar)
{
    const int32_t current = bar->GetValue();
    // At the minimum the position doesn't change, the distance counts as too small, and ScrollBack
    // settles on the minimum again.
    const int32_t position = current > bar->GetMin() ? current - 1 : current;
    if (IsLineTooSmall(*bar, current, position))
        ScrollBack(*bar, PageUnits(*bar) * kLineFractionOfPage);
    else
        ScrollTo(*bar, position);
}

void CScrollView::OnLineForward(CScrollBar* bar)
{
    const int32_t current = bar->GetValue();
    const int32_t position = current < bar->GetMax() ? current + 1 : current;
    if (IsLineTooSmall(*bar, current, position))
        ScrollForward(*bar, PageUnits(*bar) * kLineFractionOfPage);
    else
        ScrollTo(*bar, position);
}

void CScrollView::OnThumbMoved(CScrollBar*)
{
    // The bar stored its new value before firing the event, so only the view has to follow.
    UpdateView();
}

// Returns true when a bar with something to scroll received a turn, even if it already stands at
// its end.
bool CScrollView::ScrollWheel(const CWheelDelta& delta)
{
    bool used = false;
    for (Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        CScrollBar& bar = GetScrollBar(axis);
        const float pixels = Along(delta.pixels, axis);
        const float notches = Along(delta.notches, axis);
        if (!IsBarAllowed(axis) || bar.IsRangeEmpty() || (pixels == 0 && notches == 0))
            continue;
        used = true;
        // A touchpad's pixels say more than the notches it makes of them.
        float& pending = CoordinateAlong(pixels != 0 ? m_pendingPixels : m_pendingNotches, axis);
        const float turn = pixels != 0 ? pixels : notches;
        // What was left of a turn the other way is forgotten.
        if (pending * turn < 0)
            pending = 0;
        // Leftovers stay in members between calls, with pixels and notches apart because their
        // units differ.
        pending += turn;
        if (pixels != 0)
            ScrollPixels(bar, pending);
        else
            ScrollNotches(bar, pending);
    }
    return used;
}

void CScrollView::ScrollNotches(CScrollBar& bar, float& pending)
{
    // A positive notch goes back. Turns of 0.5, 0.25 and 0.5 add up to 1.25, which moves one line
    // and leaves 0.25 for the next call.
    for (; pending >= 1; pending -= 1)
        OnLineBack(&bar);
    for (; pending <= -1; pending += 1)
        OnLineForward(&bar);
}

void CScrollView::ScrollPixels(CScrollBar& bar, float& pending)
{
    // Positive pixels move the content down, towards the document's start; the view goes
    // no further than the pixels reach.
    const Axis axis = AxisOf(bar);
    const int32_t current = bar.GetValue();
    const float leading = PointOfPosition(axis, current);
    const CRect around = PointToPositions(PointAlong(axis, leading - pending * m_scale));
    // Rounds towards the current position. With rows of 20 at scale 1, 30 pixels back from row 5
    // reach 70, or row 3.5, so the view goes to row 4. That uses 20 pixels and leaves 10 pending.
    // Turns too short for a whole position add up in the same way.
    const int32_t position = pending > 0 ? After(around, axis) : Before(around, axis);
    const int32_t clamped = std::clamp(position, bar.GetMin(), bar.GetMax());
    // At an end the rest is dropped instead of building up against the limit.
    if (clamped != position)
        pending = 0;
    else
        pending -= (leading - PointOfPosition(axis, position)) / m_scale;
    if (clamped != current)
        ScrollTo(bar, clamped);
}

void CScrollView::ScrollToVisible(const CRect& rect)
{
    for (Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        CScrollBar& bar = GetScrollBar(axis);
        if (!IsBarAllowed(axis) || bar.IsRangeEmpty())
            continue;
        const float visibleUnits = Along(m_visibleSize, axis) * m_scale;
        const float leading = PointOfPosition(axis, bar.GetValue());
        const float start = Start(rect, axis);
        const float end = End(rect, axis);
        // Kept when the rectangle is already in view, so the view moves only as far as needed.
        int32_t position = bar.GetValue();
        if (end - start > visibleUnits) {
            // Too long to fit: its middle in the middle.
            const float middle = std::floor((start + end) / 2);
            position = Before(PointToPositions(PointAlong(axis, middle - visibleUnits / 2)), axis);
        } else if (start < leading) {
            position = Before(PointToPositions(PointAlong(axis, start)), axis);
        } else if (end > leading + visibleUnits) {
            // Rounded up so that the end comes fully into view. With rows of 20 and 90 units
            // visible, an end at 120 gives 1.5 and so row 2, showing 40 to 130; row 1 would stop
            // at 110.
            position = After(PointToPositions(PointAlong(axis, end - visibleUnits)), axis);
        }
        bar.SetValue(std::clamp(position, bar.GetMin(), bar.GetMax()));
    }
    // Called once after both bars are set, so the view moves in a single step.
    UpdateView();
}

// For the Fixed mode only. The fitting modes depend on the space on offer and go through
// ComputeSizesFor.
void CScrollView::ComputeSizes()
{
    if (!ZCHECK(m_zoomMode == ZoomMode::Fixed))
        return;
    ComputeFixedSizes();
}

void CScrollView::ComputeFixedSizes()
{
    m_content.ComputeSizes();
    const CSize document = DocumentSize();
    // A positive preferred size replaces the document's own, separately for each axis.
    const CSize preferred { m_preferredDocumentSize.width > 0 ? m_preferredDocumentSize.width : document.width,
                            m_preferredDocumentSize.height > 0 ? m_preferredDocumentSize.height : document.height };
    const auto thickness = static_cast<int32_t>(std::max(BarThickness(Axis::Horizontal), BarThickness(Axis::Vertical)));
    for (Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        CSizeRange& range = axis == Axis::Horizontal ? m_horizontal : m_vertical;
        range.pref = static_cast<int32_t>(std::ceil(Along(preferred, axis) / m_scale));
        // With bars 20 thick the minimum is 40, or the preferred size if that is smaller.
        range.min = std::min(2 * thickness, range.pref);
        range.max = 0;
        range.stretch = 1;
    }
}

void CScrollView::ComputeSizesFor(CSize offered)
{
    if (m_zoomMode == ZoomMode::Fixed) {
        // The document at its scale, with room for each bar that the offered size makes needed.
        ComputeFixedSizes();
        const bool needsHorizontal = m_horizontalAllowed && static_cast<float>(m_horizontal.pref) > offered.width;
        const int32_t heightWithBar =
            m_vertical.pref + (needsHorizontal ? static_cast<int32_t>(BarThickness(Axis::Horizontal)) : 0);
        // The order matters, since the width added here can call for the horizontal bar below. A
        // document of 490 by 900 pixels offered 500 by 400, with bars 20 thick, first becomes 510
        // wide and then 920 high.
        if (m_verticalAllowed && static_cast<float>(heightWithBar) > offered.height)
            m_horizontal.pref += static_cast<int32_t>(BarThickness(Axis::Vertical));
        if (m_horizontalAllowed && static_cast<float>(m_horizontal.pref) > offered.width)
            m_vertical.pref += static_cast<int32_t>(BarThickness(Axis::Horizontal));
        return;
    }

    // The fitting modes: the document's aspect within the offered size.
    m_content.ComputeSizes();
    const auto thickness = static_cast<int32_t>(std::max(BarThickness(Axis::Horizontal), BarThickness(Axis::Vertical)));
    const CSize document = DocumentSize();
    const float aspect = document.height > 0 ? document.width / document.height : 1;
    bool byWidth = m_zoomMode == ZoomMode::FitWidth;
    // The tighter side decides. An aspect of 2 in 500 by 400, itself 1.25, goes by width and gives
    // 500 by 250.
    if (m_zoomMode == ZoomMode::FitWhole)
        byWidth = offered.height <= 0 || offered.width / offered.height <= aspect;
    CSize preferred = byWidth ? CSize { offered.width, aspect > 0 ? offered.width / aspect : 0 }
                              : CSize { offered.height * aspect, offered.height };
    // Fitting one side can overshoot the other: FitWidth with an aspect of 0.5 in 500 by 400 asks
    // for a height of 1000 and is held to 400.
    preferred.width = std::min(preferred.width, offered.width);
    preferred.height = std::min(preferred.height, offered.height);
    m_horizontal = { 2 * thickness, static_cast<int32_t>(preferred.width), 0, 1 };
    m_vertical = { 2 * thickness, static_cast<int32_t>(preferred.height), 0, 1 };
}

void CScrollView::SetFrame(const CRect& frame)
{
    // The base call comes first because Layout reads the new frame through GetFrame.
    CControl::SetFrame(frame);
    Layout();
}

void CScrollView::SetVisible(bool visible)
{
    CControl::SetVisible(visible);
    m_content.SetVisible(visible);
    m_horizontalBar.SetVisible(visible && m_horizontalAllowed && !m_horizontalBar.IsRangeEmpty());
    m_verticalBar.SetVisible(visible && m_verticalAllowed && !m_verticalBar.IsRangeEmpty());
}

void CScrollView::Create(CWindow* window)
{
    // The content may have been created already, and must not be created twice.
    if (!m_content.IsCreated())
        m_content.Create(window);
    m_horizontalBar.Create(window);
    m_verticalBar.Create(window);
    m_created = true;
}

void CScrollView::Detach()
{
    m_content.Detach();
    m_horizontalBar.Detach();
    m_verticalBar.Detach();
    CControl::Detach();
}

CPoint CScrollView::PositionToPoint(CPoint position) const
{
    return position;
}

CRect CScrollView::PointToPositions(CPoint point) const
{
    // One position is one document unit here. A point at 12.5 gives 12 as the position before and
    // 13 as the one after.
    CRect positions { point.x, point.y, point.x, point.y };
    positions.RoundOut();
    return positions;
}

// A row height that isn't positive is replaced by 1, because PointToPositions divides by it.
CListScrollView::CListScrollView(CPanel& content, float rowHeight)
    : CScrollView(content), m_rowHeight(ZCHECK(rowHeight > 0) ? rowHeight : 1)
{
}

CPoint CListScrollView::PositionToPoint(CPoint position) const
{
    // Only the vertical axis counts in rows: with rows of 20, position 3 is at y 60, while x stays
    // in document units.
    return { position.x, position.y * m_rowHeight };
}

CRect CListScrollView::PointToPositions(CPoint point) const
{
    // Must remain the inverse of PositionToPoint, since scrolling converts both ways. With rows of
    // 20, y 50 gives rows 2 and 3, and y 40 gives row 2 for both.
    CRect positions { point.x, point.y / m_rowHeight, point.x, point.y / m_rowHeight };
    positions.RoundOut();
    return positions;
}
