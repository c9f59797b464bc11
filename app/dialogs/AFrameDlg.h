#pragma once
// The A-frame's property dialog: the organisation's standard sizes or a custom plank length
// and apex height; the planks must be longer than the apex is high.

#include "dialogs/PlankObstacleDlg.h"
#include "measure/AppTexts.h"

class CAFrameDlg final : public CPlankObstacleDlg {
public:
    static constexpr CStringTable::Id kNameId = UiText::KindAFrame;

    // The course is not owned and must outlive the dialog.
    explicit CAFrameDlg(CShapeCourse* course);

protected:
    bool IsBuildable(float plankLength, float height) const override;
    CStringTable::Id GetUnbuildableMessage() const override;
};
