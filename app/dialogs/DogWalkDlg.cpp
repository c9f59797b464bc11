/*
 * Supplies the plank obstacle dialog with the dog walk's texts, numbers and standard sizes, and
 * with its test of plank length against height.
 */
#include "dialogs/DogWalkDlg.h"

#include "measure/AppTexts.h"
#include "rules/SpecList.h"

CDogWalkDlg::CDogWalkDlg(CShapeCourse* course)
    : CPlankObstacleDlg(course,
                        { kNameId, UiText::DogWalkPlanksHigh, UiText::DogWalkCustomSize, UiText::DogWalkPlankLength,
                          UiText::DogWalkHeight, 48, 192, 6, 10, 12, 72, 1440, 480 },
                        StandardSizes(course, &CSpecList::GetDogWalkSizeCount, &CSpecList::GetDogWalkSize))
{
}

bool CDogWalkDlg::IsBuildable(float plankLength, float height) const
{
    // At height 48 the bound is 2 * (27.696 + 40) = 135.392.
    return static_cast<double>(plankLength) > 2 * (0.577 * height + 40);
}

CStringTable::Id CDogWalkDlg::GetUnbuildableMessage() const
{
    return UiText::MessagePlanksTooShort;
}
