#include "coursedialogs/ResizeCourseDlg.h"

#include "LayoutItem.h"
#include "StringTable.h"
#include "course/Course.h"
#include "dialogs/CourseExtent.h"
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::Id kCommand = UiText::EditMenuCourseSize;
constexpr CStringTable::Id kTitle = UiText::CourseSizeCourseSize;
constexpr CStringTable::Id kWidthLabel = UiText::CourseSizeWidth;
constexpr CStringTable::Id kHeightLabel = UiText::CourseSizeLength;
// The ring from 10 to 250 feet, stepped by 10 feet or a metre.
constexpr int32_t kMinInches = 120;
constexpr int32_t kMaxInches = 3000;
constexpr int32_t kUsStep = 120;
constexpr int32_t kMetricStep = 100;

}

CResizeCourseDlg::CResizeCourseDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_widthLabel(GetString(kWidthLabel)), m_heightLabel(GetString(kHeightLabel)),
      m_width(kMinInches, kMaxInches, kUsStep, kMetricStep, course->IsMetric()),
      m_height(kMinInches, kMaxInches, kUsStep, kMetricStep, course->IsMetric())
{
    SetHelpKey(L"CourseSize");
    m_width.SetValue(course->GetWidth());
    m_height.SetValue(course->GetHeight());
    m_grid.SetCell(0, 0, &m_widthLabel);
    m_grid.SetCell(1, 0, &CSpacer::HGap8);
    m_grid.SetCell(2, 0, &m_width);
    m_grid.SetCell(0, 1, &CSpacer::VGap16);
    m_grid.SetCell(0, 2, &m_heightLabel);
    m_grid.SetCell(2, 2, &m_height);
    SetContent(&m_grid);
}

void CResizeCourseDlg::OnDefault()
{
    float width = 0;
    float height = 0;
    if (!m_width.GetEditedValue(width, true) || !m_height.GetEditedValue(height, true))
        return;
    const CMargins& margins = m_course->GetMargins();
    if (!CheckCourseExtent(m_course->IsMetric(), width + margins.left + margins.right,
                           height + margins.top + margins.bottom))
        return;
    m_course->SetRingSize({ width, height });
    m_course->DeselectAll();
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    CDialog::OnDefault();
}
