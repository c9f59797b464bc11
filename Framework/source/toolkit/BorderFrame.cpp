/*
 * Puts a sunken border around a child control by means of four strips that all show one drawing.
 * An outer grid stacks the top strip, an inner grid and the bottom strip; the inner grid holds the
 * left strip, the child and the right strip. SetFrame gives each strip the offset of its part and
 * renews the drawing's key on a new size before the grid places the cells; Draw paints the bevel
 * for that stored size.
 */
#include "BorderFrame.h"

#include "Graphics.h"

CBorderFrame::CBorder::CBorder(CBorderFrame& frame, bool vertical) : CPanel(true, false), m_isVertical(vertical)
{
    m_scene.m_layers[0] = &frame;
    SetScene(&m_scene);
}

void CBorderFrame::CBorder::ComputeSizes()
{
    // A range is min, preferred, max and stretch: fixed at the thickness across the strip, free to
    // grow along it.
    const CSizeRange across { kThickness, kThickness, kThickness, 0 };
    const CSizeRange along { 0, 0, 0, 1 };
    m_horizontal = m_isVertical ? across : along;
    m_vertical = m_isVertical ? along : across;
}

void CBorderFrame::CBorder::SetOffset(CPoint offset)
{
    if (offset.x == m_offset.x && offset.y == m_offset.y)
        return;
    m_offset = offset;
    // The view transform places the view in the drawing.
    CTransform view;
    view.SetTranslation2D(offset);
    SetSceneView(view);
}

CBorderFrame::CBorderFrame(CControl* child)
{
    m_grid.SetCellAt(0, &m_top);
    m_grid.SetCellAt(1, &m_inner);
    m_grid.SetCellAt(2, &m_bottom);
    m_inner.SetCellAt(0, &m_left);
    m_inner.SetCellAt(2, &m_right);
    SetChild(child);
}

void CBorderFrame::SetChild(CControl* child)
{
    m_child = child;
    // Without a child a spacer fills the middle cell between the left and right strips.
    m_inner.SetCellAt(1, child ? static_cast<CLayoutItem*>(child) : &CSpacer::Fill);
}

void CBorderFrame::ComputeSizes()
{
    ComputeSizesFor({ 0, 0 });
}

void CBorderFrame::ComputeSizesFor(CSize offered)
{
    m_grid.ComputeSizesFor(offered);
    // A framed area never stretches.
    const CSizeRange& h = m_grid.GetHorizontalRange();
    const CSizeRange& v = m_grid.GetVerticalRange();
    m_horizontal = { h.min, h.pref, h.max, 0 };
    m_vertical = { v.min, v.pref, v.max, 0 };
}

bool CBorderFrame::IsSizeDependent() const
{
    return m_child && m_child->IsSizeDependent();
}

void CBorderFrame::SetFrame(const CRect& frame)
{
    // Each strip shows its own part of the frame's drawing.
    const float width = frame.x1 - frame.x0;
    const float height = frame.y1 - frame.y0;
    m_top.SetOffset({ 0, 0 });
    // The side strips start below the top one, so their part of the drawing starts kThickness
    // down.
    m_left.SetOffset({ 0, kThickness });
    m_right.SetOffset({ width - kThickness, kThickness });
    m_bottom.SetOffset({ 0, height - kThickness });
    // The drawing depends on the size: a new size is a new look.
    if (width != m_drawnSize.width || height != m_drawnSize.height) {
        // Draw reads this size, so it is stored together with the new key.
        m_drawnSize = { width, height };
        auto widthKey = static_cast<int32_t>(width);
        auto heightKey = static_cast<int32_t>(height);
        CArchiveWriter& key = SetTypeKey();
        key.SerializeInt32(widthKey);
        key.SerializeInt32(heightKey);
    }
    m_grid.SetFrame(frame);
}

void CBorderFrame::SetVisible(bool visible)
{
    CControl::SetVisible(visible);
    m_grid.SetVisible(visible);
}

void CBorderFrame::CollectLabels(std::vector<CLabelText*>& labels)
{
    m_grid.CollectLabels(labels);
}

void CBorderFrame::Create(CWindow* window)
{
    m_grid.Create(window);
}

void CBorderFrame::Detach()
{
    CControl::Detach();
    m_grid.Detach();
}

void CBorderFrame::Draw(CGraphics* graphics) const
{
    // Two lines lit from the bottom right around two shaded from the top left: a sunken bevel.
    struct CBevelLine {
        CColor color;
        CPoint from;
        CPoint corner;
        CPoint to;
    };
    const float w = m_drawnSize.width;
    const float h = m_drawnSize.height;
    // The half offsets centre a line of width 1 on a whole unit: 0.5 covers 0 to 1, and with a
    // width of 100 the right line at 99.5 covers 99 to 100. The second and fourth lines lie one
    // further in, so the bevel is 2 wide.
    const CBevelLine lines[] = {
        { MakeColor(172, 168, 153), { 0.5f, h }, { 0.5f, 0.5f }, { w, 0.5f } },
        { MakeColor(113, 111, 100), { 1.5f, h }, { 1.5f, 1.5f }, { w, 1.5f } },
        { MakeColor(255, 255, 255), { 0, h - 0.5f }, { w - 0.5f, h - 0.5f }, { w - 0.5f, 0 } },
        { MakeColor(241, 239, 226), { 1, h - 1.5f }, { w - 1.5f, h - 1.5f }, { w - 1.5f, 1 } },
    };
    graphics->SetLineWidth(1);
    for (const CBevelLine& line : lines) {
        graphics->SetStrokeColor(line.color);
        graphics->BeginPolyline(0);
        graphics->MoveTo(line.from);
        graphics->LineTo(line.corner);
        graphics->LineTo(line.to);
        graphics->EndPath();
    }
}
