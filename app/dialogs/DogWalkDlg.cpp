#include "dialogs/DogWalkDlg.h"

#include "MessageBox.h"
#include "course/Course.h"
#include "rules/SpecList.h"

namespace {

constexpr CStringTable::Id kTooSteep = 2721;
constexpr int kCriticalBox = 0;

std::vector<CPlankObstacleDlg::CSize> DogWalkSizes(const CCourse* course)
{
    std::vector<CPlankObstacleDlg::CSize> sizes;
    if (!course)
        return sizes;
    const CSpecList& list = course->GetSpecList();
    for (int32_t i = 0; i < list.GetDogWalkSizeCount(); ++i) {
        CPlankObstacleDlg::CSize size;
        list.GetDogWalkSize(i, size.plankLength, size.height);
        sizes.push_back(size);
    }
    return sizes;
}

}

CDogWalkDlg::CDogWalkDlg(CCourse* course)
    : CPlankObstacleDlg(course, { kNameId, 2394, 2395, 2396, 2397, 48, 192, 6, 10, 12, 72, 1440, 480 },
                        DogWalkSizes(course))
{
}

bool CDogWalkDlg::IsBuildable(float plankLength, float height) const
{
    if (static_cast<double>(plankLength) > 2 * (0.577 * height + 40))
        return true;
    CMessageBox::Show(GetString(kTooSteep), kCriticalBox, {});
    return false;
}
