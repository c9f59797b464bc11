#include "dialogs/DogWalkDlg.h"

#include "MessageBox.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"

namespace {

constexpr CStringTable::Id kTooSteep = UiText::MessagePlanksTooShort;
constexpr int kCriticalBox = 0;

}

CDogWalkDlg::CDogWalkDlg(CCourse* course)
    : CPlankObstacleDlg(course,
                        { kNameId, UiText::DogWalkPlanksHigh, UiText::DogWalkCustomSize, UiText::DogWalkPlankLength,
                          UiText::DogWalkHeight, 48, 192, 6, 10, 12, 72, 1440, 480 },
                        StandardSizes(course, &CSpecList::GetDogWalkSizeCount, &CSpecList::GetDogWalkSize))
{
}

bool CDogWalkDlg::IsBuildable(float plankLength, float height) const
{
    if (static_cast<double>(plankLength) > 2 * (0.577 * height + 40))
        return true;
    CMessageBox::Show(GetString(kTooSteep), kCriticalBox, {});
    return false;
}
