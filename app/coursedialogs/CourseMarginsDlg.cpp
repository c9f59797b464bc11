/*
 * Edits the four margins of a course in length fields that share one range. The constructor fills
 * them from the course, and OnDefault reads them all into a local record, checks the total extent
 * and only then changes the course. The margins are set one at a time, in an order that depends on
 * which of them shrink, and a single undo step closes the change.
 */
#include "coursedialogs/CourseMarginsDlg.h"

#include "LayoutItem.h"
#include "StringTable.h"
#include "course/Course.h"
#include "dialogs/CourseExtent.h"
#include "measure/AppTexts.h"

#include <array>
#include <utility>

namespace {

constexpr CStringTable::Id kCommand = UiText::EditMenuCourseMargins;
constexpr CStringTable::Id kTitle = UiText::MarginsCourseMargins;
// Up to 200 feet, stepped by a foot or a metre.
constexpr int32_t kMaxInches = 2400;
constexpr int32_t kUsStep = 12;
constexpr int32_t kMetricStep = 100;

CLengthEdit MarginField(const CCourse& course)
{
    return CLengthEdit(0, kMaxInches, kUsStep, kMetricStep, course.IsMetric(), LengthUnit::kFeetInches);
}

}

CCourseMarginsDlg::CCourseMarginsDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_topLabel(GetString(UiText::MarginsTop)), m_bottomLabel(GetString(UiText::MarginsBottom)),
      m_leftLabel(GetString(UiText::MarginsLeft)), m_rightLabel(GetString(UiText::MarginsRight)), m_top(MarginField(*course)),
      m_bottom(MarginField(*course)), m_left(MarginField(*course)), m_right(MarginField(*course))
{
    SetHelpKey(L"CourseSize");
    const CMargins& margins = course->GetMargins();
    m_top.SetValue(margins.top);
    m_bottom.SetValue(margins.bottom);
    m_left.SetValue(margins.left);
    m_right.SetValue(margins.right);

    // The fields form a cross: top and bottom use columns 3 to 5 in rows 0 and 4, left uses
    // columns 0 to 2 and right 6 to 8 in row 2. Columns 3 to 5 of row 2 stay empty for the ring.
    m_grid.SetCell(3, 0, &m_topLabel);
    m_grid.SetCell(4, 0, &CSpacer::HGap8);
    m_grid.SetCell(5, 0, &m_top);
    m_grid.SetCell(0, 1, &CSpacer::VGap16);
    m_grid.SetCell(0, 2, &m_leftLabel);
    m_grid.SetCell(1, 2, &CSpacer::HGap8);
    m_grid.SetCell(2, 2, &m_left);
    m_grid.SetCell(6, 2, &m_rightLabel);
    m_grid.SetCell(7, 2, &CSpacer::HGap8);
    m_grid.SetCell(8, 2, &m_right);
    m_grid.SetCell(0, 3, &CSpacer::VGap16);
    m_grid.SetCell(3, 4, &m_bottomLabel);
    m_grid.SetCell(5, 4, &m_bottom);
    SetContent(&m_grid);
}

void CCourseMarginsDlg::OnDefault()
{
    CMargins margins;
    if (!m_top.GetEditedValue(margins.top, true) || !m_bottom.GetEditedValue(margins.bottom, true)
        || !m_left.GetEditedValue(margins.left, true) || !m_right.GetEditedValue(margins.right, true))
        return;
    // The limit applies to the ring plus the margins on both sides, so each direction is summed
    // before anything is set.
    if (!CheckCourseExtent(m_course->IsMetric(), margins.left + margins.right + m_course->GetWidth(),
                           margins.top + margins.bottom + m_course->GetHeight()))
        return;
    // The margins that shrink go first, so that no step on the way passes the limit that the
    // whole change keeps to.
    const CMargins& old = m_course->GetMargins();
    // The old values are copied into the table, so the comparisons below do not shift while the
    // loop changes the course.
    const std::array<std::pair<CourseLength, std::pair<float, float>>, 4> sides { {
        { CourseLength::TopMargin, { old.top, margins.top } },
        { CourseLength::BottomMargin, { old.bottom, margins.bottom } },
        { CourseLength::LeftMargin, { old.left, margins.left } },
        { CourseLength::RightMargin, { old.right, margins.right } },
    } };
    // Say left goes from 100 to 400 and right from 500 to 100: the sum falls from 600 to 500.
    // Right is set first, giving 200 and then 500; left first would pass through 900.
    for (const bool shrinking : { true, false }) {
        for (const auto& [side, values] : sides) {
            // An unchanged margin does not count as shrinking and is set in the second pass.
            if ((values.second < values.first) == shrinking)
                m_course->SetNonNegativeLength(side, values.second);
        }
    }
    m_course->DeselectAll();
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    CDialog::OnDefault();
}
