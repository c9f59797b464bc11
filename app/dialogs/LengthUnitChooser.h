#pragma once
// The pop-up of how a line or a path shows its length, with an optional label: feet and
// inches (style 2), feet with one decimal (5), feet (3) and, when offered, yards (4). Style 0
// is a mixed value: a blank entry, appended the first time it is needed.

#include "Grid.h"
#include "PopupList.h"
#include "StaticText.h"

#include <cstdint>

class CLengthUnitChooser final : public CGrid {
public:
    // With the label the row is a 14-pixel gap, the label, an 8-pixel gap, the pop-up and an
    // empty cell; without it the pop-up and an empty cell.
    CLengthUnitChooser(int32_t style, bool offerYards, bool withLabel);

    // A style outside 0, 2, 3, 5 (and 4 when yards are offered) fails a check and selects the
    // blank entry.
    void SetUnits(int32_t style);
    // The chosen style; 0 for the blank entry.
    int32_t GetUnits() const;

    CPopupList& GetPopup() { return m_popup; }

private:
    // -1 while there is none.
    int32_t m_blankEntry { -1 };
    CStaticText m_label;
    CPopupList m_popup { false };
    bool m_offersYards { false };
};
