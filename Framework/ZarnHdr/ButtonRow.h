#pragma once
// The frame of a dialog's content: its margins and a row of buttons under it, or a column of
// buttons to its right. Button 0 is the default button and sits rightmost in a row (lowest in
// a column), the others to its left (above it) in order. The row owns neither its content nor
// its buttons.

#include "Control.h"
#include "Grid.h"

#include <cstdint>
#include <memory>

class CButtonRow : public CControl {
public:
    // A count below 1 fails a check and is taken as 1.
    CButtonRow(int32_t buttonCount, bool horizontal);

    // An index outside the buttons fails a check and changes nothing.
    void SetButton(int32_t index, CControl* button);
    void SetContent(CControl* content);
    int32_t GetButtonCount() const { return m_buttonCount; }
    bool IsHorizontal() const { return m_isHorizontal; }

    // CControl.
    // The outer grid's minimum, preferred and maximum; stretching on an axis only where it
    // prefers no size.
    void ComputeSizes() override;
    void ComputeSizesFor(CSize offered) override;
    bool IsSizeDependent() const override { return m_outer.IsSizeDependent(); }
    // Stored as a control's frame; the grid takes the rectangle as given.
    void SetFrame(const CRect& frame) override;
    // Stores only the row's own flag: content and buttons stay as they are.
    void SetVisible(bool visible) override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_outer.IsCreated(); }
    // The grids; the row's own flag stays unset.
    void Detach() override;
    void ApplyFrame() override {}
    void ApplyVisible() override {}

private:
    void CopyRanges();
    // The cell of button `index` in the buttons grid.
    int32_t ButtonCell(int32_t index) const;

    int32_t m_buttonCount { 1 };
    bool m_isHorizontal { true };
    CGrid m_outer;
    CGrid m_middle;
    CGrid m_buttons;
};
