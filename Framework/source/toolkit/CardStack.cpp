#include "CardStack.h"

#include "Check.h"
#include "Grid.h"

namespace {
bool IsPlaced(const CRect& frame)
{
    return frame.x0 < frame.x1 && frame.y0 < frame.y1;
}
}

CCardStack::CCardStack(bool allChildren) : m_allChildren(allChildren) {}

void CCardStack::AddChild(CControl* child)
{
    if (!ZCHECK(child && !m_created))
        return;
    child->SetVisible(false);
    m_children.push_back(child);
}

void CCardStack::SetCurrent(CControl* child)
{
    if (!ZCHECK(child) || child == m_current)
        return;
    if (m_current)
        m_current->SetVisible(false);
    m_current = child;
    // In current-only mode the owner lays the window out again, and the next SetFrame sizes and
    // shows the child.
    if (!m_allChildren)
        return;
    if (IsPlaced(GetFrame()))
        child->SetFrame(GetFrame());
    if (IsVisible())
        child->SetVisible(true);
}

void CCardStack::ComputeSizes()
{
    ComputeSizesFor({ 0, 0 });
}

void CCardStack::ComputeSizesFor(CSize offered)
{
    // Merged as a grid merges the cells of one track, each axis on its own.
    CGridTrack horizontal;
    CGridTrack vertical;
    for (CControl* child : m_children) {
        if (!IsCounted(child))
            continue;
        child->ComputeSizesFor(offered);
        horizontal.Merge(child->GetHorizontalRange());
        vertical.Merge(child->GetVerticalRange());
    }
    m_horizontal = { horizontal.min, horizontal.pref, horizontal.max, horizontal.stretch };
    m_vertical = { vertical.min, vertical.pref, vertical.max, vertical.stretch };
}

void CCardStack::SetFrame(const CRect& frame)
{
    CControl::SetFrame(frame);
    if (m_current)
        m_current->SetFrame(GetFrame());
    // Children not yet created get their place too, so that their native views are made there.
    if (m_allChildren) {
        for (CControl* child : m_children) {
            if (child != m_current && !child->IsCreated())
                child->SetFrame(GetFrame());
        }
    } else if (m_current && IsVisible()) {
        m_current->SetVisible(true);
    }
}

void CCardStack::SetVisible(bool visible)
{
    if (m_current)
        m_current->SetVisible(visible);
    CControl::SetVisible(visible);
}

void CCardStack::CollectLabels(std::vector<CLabelText*>& labels)
{
    for (CControl* child : m_children)
        child->CollectLabels(labels);
}

void CCardStack::Create(CWindow* window)
{
    for (CControl* child : m_children)
        child->Create(window);
    m_created = true;
}

void CCardStack::Detach()
{
    for (CControl* child : m_children) {
        if (!child->IsDetached())
            child->Detach();
    }
    CControl::Detach();
}
