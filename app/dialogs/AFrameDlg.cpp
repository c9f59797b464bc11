#include "dialogs/AFrameDlg.h"

#include "MessageBox.h"
#include "course/Course.h"
#include "rules/SpecList.h"

namespace {

constexpr CStringTable::Id kPlanksTooShort = 2713;
constexpr int kCriticalBox = 0;

std::vector<CPlankObstacleDlg::CSize> AFrameSizes(const CCourse* course)
{
    std::vector<CPlankObstacleDlg::CSize> sizes;
    if (!course)
        return sizes;
    const CSpecList& list = course->GetSpecList();
    for (int32_t i = 0; i < list.GetAFrameSizeCount(); ++i) {
        CPlankObstacleDlg::CSize size;
        list.GetAFrameSize(i, size.plankLength, size.height);
        sizes.push_back(size);
    }
    return sizes;
}

}

CAFrameDlg::CAFrameDlg(CCourse* course)
    : CPlankObstacleDlg(course, { kNameId, 2271, 2272, 2273, 2274, 48, 144, 1, 5, 24, 96, 960, 590 },
                        AFrameSizes(course))
{
}

bool CAFrameDlg::IsBuildable(float plankLength, float height) const
{
    if (plankLength > height)
        return true;
    CMessageBox::Show(GetString(kPlanksTooShort), kCriticalBox, {});
    return false;
}
