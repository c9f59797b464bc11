#include "dialogs/AFrameDlg.h"

#include "course/Course.h"
#include "rules/SpecList.h"

CAFrameDlg::CAFrameDlg(CCourse* course) : CPlankObstacleDlg(course, kNameId, 960, 590)
{
    if (!course || course->GetSpecList().GetAFrameSizeCount() == 0)
        return;
    float plankLength = 0;
    float height = 0;
    course->GetSpecList().GetAFrameSize(0, plankLength, height);
    SetPlankLength(plankLength);
    SetHeight(height);
}
