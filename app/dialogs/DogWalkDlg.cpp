#include "dialogs/DogWalkDlg.h"

#include "course/Course.h"
#include "rules/SpecList.h"

CDogWalkDlg::CDogWalkDlg(CCourse* course) : CPlankObstacleDlg(course, kNameId, 1440, 480)
{
    if (!course || course->GetSpecList().GetDogWalkSizeCount() == 0)
        return;
    float plankLength = 0;
    float height = 0;
    course->GetSpecList().GetDogWalkSize(0, plankLength, height);
    SetPlankLength(plankLength);
    SetHeight(height);
}
