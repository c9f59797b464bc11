#pragma once
// The A-frame's property dialog, as far as the A-frame uses it: the plank length and the
// apex height.

#include "dialogs/PlankObstacleDlg.h"

class CAFrameDlg final : public CPlankObstacleDlg {
public:
    static constexpr CStringTable::Id kNameId = 2561;

    // The organisation's first A-frame size; 960 and 590 when it has none. The course is not
    // owned and must outlive the dialog.
    explicit CAFrameDlg(CCourse* course);
};
