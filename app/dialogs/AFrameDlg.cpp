#include "dialogs/AFrameDlg.h"

#include "measure/AppTexts.h"
#include "rules/SpecList.h"

CAFrameDlg::CAFrameDlg(CShapeCourse* course)
    : CPlankObstacleDlg(course,
                        { kNameId, UiText::AFramePlanksApex, UiText::AFrameCustomSize, UiText::AFramePlankLength,
                          UiText::AFrameApexHeight, 48, 144, 1, 5, 24, 96, 960, 590 },
                        StandardSizes(course, &CSpecList::GetAFrameSizeCount, &CSpecList::GetAFrameSize))
{
}

bool CAFrameDlg::IsBuildable(float plankLength, float height) const
{
    return plankLength > height;
}

CStringTable::Id CAFrameDlg::GetUnbuildableMessage() const
{
    return UiText::MessagePlanksAFrameMust;
}
