#include "dialogs/AFrameDlg.h"

#include "MessageBox.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"

namespace {

constexpr CStringTable::Id kPlanksTooShort = UiText::MessagePlanksAFrameMust;
constexpr int kCriticalBox = 0;

}

CAFrameDlg::CAFrameDlg(CCourse* course)
    : CPlankObstacleDlg(course,
                        { kNameId, UiText::AFramePlanksApex, UiText::AFrameCustomSize, UiText::AFramePlankLength,
                          UiText::AFrameApexHeight, 48, 144, 1, 5, 24, 96, 960, 590 },
                        StandardSizes(course, &CSpecList::GetAFrameSizeCount, &CSpecList::GetAFrameSize))
{
}

bool CAFrameDlg::IsBuildable(float plankLength, float height) const
{
    if (plankLength > height)
        return true;
    CMessageBox::Show(GetString(kPlanksTooShort), kCriticalBox, {});
    return false;
}
