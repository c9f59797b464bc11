#pragma once
// The left column of a course window, top to bottom: the organisation pop-up, the shape
// palette, the properties and colours buttons and the camera bar, with the shared gaps between
// them and a filler below. It never lays itself out lower than its minimum height, so that a
// short window cuts the strip off rather than squeezing it.

#include "Grid.h"

class CButton;
class CControl;
class CPopupList;

class CPanelStrip final : public CGrid {
public:
    // None of the controls is owned; they outlive the strip.
    CPanelStrip(CPopupList& specLists, CControl& palette, CButton& properties, CButton& colours, CControl& cameraBar);

    // The sizes are computed again for the rectangle, raised to the minimum height where it is
    // shorter, before and after the layout.
    void SetFrame(const CRect& frame) override;
};
