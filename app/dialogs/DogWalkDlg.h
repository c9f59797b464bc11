#pragma once
// The dog walk's property dialog, as far as the dog walk uses it: the plank length and the
// height of the top plank.

#include "dialogs/PlankObstacleDlg.h"

class CDogWalkDlg final : public CPlankObstacleDlg {
public:
    static constexpr CStringTable::Id kNameId = 2583;

    // The organisation's first dog-walk size; 1440 and 480 when it has none. The course is
    // not owned and must outlive the dialog.
    explicit CDogWalkDlg(CCourse* course);
};
