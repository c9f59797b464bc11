#pragma once
// The dog walk's property dialog: the organisation's standard sizes or a custom plank length
// and height, whose ramps must not be steeper than 30 degrees.

#include "dialogs/PlankObstacleDlg.h"
#include "measure/AppTexts.h"

class CDogWalkDlg final : public CPlankObstacleDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindDogWalk;

    // The course is not owned and must outlive the dialog.
    explicit CDogWalkDlg(CShapeCourse* course);

protected:
    // The plank must be longer than 2 (0.577 height + 40): a ramp rises at most 30 degrees to
    // the top plank, which needs 4 inches on each side.
    bool IsBuildable(float plankLength, float height) const override;
    CStringTable::Id GetUnbuildableMessage() const override;
};
