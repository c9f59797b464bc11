#include "ButtonRow.h"

#include "Check.h"

#include <algorithm>

namespace {
int32_t AtLeastOne(int32_t buttonCount)
{
    return ZCHECK(buttonCount >= 1) ? buttonCount : 1;
}

// What the row stretches by on an axis: only where it prefers no size.
CSizeRange RowRange(const CSizeRange& grid)
{
    return { grid.min, grid.pref, grid.max, grid.pref == 0 ? 1 : 0 };
}
}

CButtonRow::CButtonRow(int32_t buttonCount, bool horizontal)
    : m_buttonCount(AtLeastOne(buttonCount))
    , m_isHorizontal(horizontal)
    , m_outer(horizontal ? 3 : 1, horizontal ? 1 : 3)
    , m_middle(horizontal ? 1 : 5, horizontal ? 5 : 1)
    , m_buttons(GridGrowth::Down)
{
    const int32_t n = m_buttonCount;
    if (horizontal) {
        // Margins left and right; content, buttons and their gaps top to bottom.
        m_outer.SetCellAt(0, &CSpacer::HGap20);
        m_outer.SetCellAt(2, &CSpacer::HGap20);
        m_middle.SetCellAt(0, &CSpacer::VGap14);
        m_middle.SetCellAt(2, &CSpacer::VGap12);
        m_middle.SetCellAt(4, &CSpacer::VGap20);
        // A lone button is centred between two empty cells; more are right-aligned after one,
        // 12 apart.
        if (n == 1) {
            m_buttons.Init(3, 1);
        } else {
            m_buttons.Init(2 * n, 1);
            for (int32_t cell = 2; cell < 2 * n; cell += 2)
                m_buttons.SetCellAt(cell, &CSpacer::HGap12);
        }
    } else {
        // Margins top and bottom; content, buttons and their gaps left to right.
        m_outer.SetCellAt(0, &CSpacer::VGap14);
        m_outer.SetCellAt(2, &CSpacer::VGap20);
        m_middle.SetCellAt(0, &CSpacer::HGap20);
        m_middle.SetCellAt(2, &CSpacer::HGap16);
        m_middle.SetCellAt(4, &CSpacer::HGap20);
        // Top-aligned, 12 apart, an empty cell below.
        m_buttons.Init(1, 2 * n);
        for (int32_t cell = 1; cell < 2 * n - 1; cell += 2)
            m_buttons.SetCellAt(cell, &CSpacer::VGap12);
    }
    m_outer.SetCellAt(1, &m_middle);
    m_middle.SetCellAt(3, &m_buttons);
}

void CButtonRow::SetButton(int32_t index, CControl* button)
{
    if (!ZCHECK(index >= 0 && index < m_buttonCount))
        return;
    m_buttons.SetCellAt(ButtonCell(index), button);
}

void CButtonRow::SetContent(CControl* content)
{
    m_middle.SetCellAt(1, content);
}

void CButtonRow::ComputeSizes()
{
    m_outer.ComputeSizes();
    CopyRanges();
}

void CButtonRow::ComputeSizesFor(CSize offered)
{
    m_outer.ComputeSizesFor(offered);
    CopyRanges();
}

void CButtonRow::SetFrame(const CRect& frame)
{
    CControl::SetFrame(frame);
    m_outer.SetFrame(frame);
}

void CButtonRow::SetVisible(bool visible)
{
    CControl::SetVisible(visible);
}

void CButtonRow::CollectLabels(std::vector<CLabelText*>& labels)
{
    m_outer.CollectLabels(labels);
}

void CButtonRow::Create(CWindow* window)
{
    m_outer.Create(window);
}

void CButtonRow::Detach()
{
    m_outer.Detach();
}

void CButtonRow::CopyRanges()
{
    m_horizontal = RowRange(m_outer.GetHorizontalRange());
    m_vertical = RowRange(m_outer.GetVerticalRange());
}

int32_t CButtonRow::ButtonCell(int32_t index) const
{
    // The platform's order: button 0, the default, rightmost in a row and lowest in a column.
    const int32_t k = m_buttonCount - 1 - index;
    return m_isHorizontal ? k * 2 + 1 : k * 2;
}
