#include "dialogs/CourseExtent.h"

#include "MessageBox.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "shapes/ShapeCourse.h"

#include <string>

namespace {

constexpr CStringTable::Id kTooWide = UiText::MessageRingLeftRight;
constexpr CStringTable::Id kTooLong = UiText::MessageRingTopBottom;
// The limit as a metric course shows it: 76 metres, the most whole metres inside it.
constexpr float kMetricLimit = 29921;

}

bool CheckCourseExtent(bool metric, float totalWidth, float totalHeight)
{
    const std::wstring limit = metric ? FormatLength(LengthUnit::kMetres, true, kMetricLimit)
                                      : FormatLength(LengthUnit::kFeet, true, CShapeCourse::kMaxExtent);
    // A total that is no number is no ring that fits.
    const auto fits = [](float total) { return total <= CShapeCourse::kMaxExtent; };
    if (!fits(totalWidth)) {
        CMessageBox::Show(GetString(kTooWide, limit), CMessageBox::kCritical, {});
        return false;
    }
    if (!fits(totalHeight)) {
        CMessageBox::Show(GetString(kTooLong, limit), CMessageBox::kCritical, {});
        return false;
    }
    return true;
}
