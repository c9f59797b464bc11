/*
 * Stacks the given controls and shared gaps in one column, and lets the layout run past the bottom
 * of a frame that is too short.
 */
#include "window/PanelStrip.h"

#include "Button.h"
#include "LayoutItem.h"
#include "PopupList.h"

CPanelStrip::CPanelStrip(CPopupList& specLists, CControl& palette, CButton& properties, CButton& colours,
                         CControl& cameraBar)
    : CGrid(GridGrowth::Down)
{
    // The casts give the braced list one element type, without which it cannot be deduced.
    for (CLayoutItem* item : { static_cast<CLayoutItem*>(&specLists), static_cast<CLayoutItem*>(&CSpacer::VGap12),
                               static_cast<CLayoutItem*>(&palette), static_cast<CLayoutItem*>(&CSpacer::VGap20),
                               static_cast<CLayoutItem*>(&properties), static_cast<CLayoutItem*>(&CSpacer::VGap12),
                               static_cast<CLayoutItem*>(&colours), static_cast<CLayoutItem*>(&CSpacer::VGap20),
                               static_cast<CLayoutItem*>(&cameraBar), static_cast<CLayoutItem*>(&CSpacer::Fill) })
        Append(item);
}

void CPanelStrip::SetFrame(const CRect& frame)
{
    const CSize size { frame.x1 - frame.x0, frame.y1 - frame.y0 };
    ComputeSizesFor(size);
    CRect placed = frame;
    const auto minimum = static_cast<float>(GetVerticalRange().min);
    // With a minimum of 420, a frame from y 10 to 310 is laid out from 10 to 430: the top stays.
    if (placed.y1 - placed.y0 < minimum)
        placed.y1 = placed.y0 + minimum;
    CGrid::SetFrame(placed);
    ComputeSizesFor(size);
}
