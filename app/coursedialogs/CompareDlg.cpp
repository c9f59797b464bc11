/*
 * Lets the user choose which course is laid over this one and applies the choice on OK. The
 * constructor filters the open courses and notes whether a comparison exists already; those two
 * facts decide which radios are laid out, and OnDefault tests them again before it trusts a radio.
 * List position and index in m_others are the same number, which is how the chosen title leads
 * back to its course.
 */
#include "coursedialogs/CompareDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::Id kCommand = UiText::ViewMenuCompareCourses;
constexpr CStringTable::Id kTitle = UiText::CompareCompareCourses;
const wchar_t* const kNumbersPreference = L"DiffObsNums";
const wchar_t* const kLinesPreference = L"DiffLines";

// Drops null entries and the dialog's own course and keeps the order of the rest.
std::vector<const CCourse*> OthersThan(const CCourse* course, const std::vector<const CCourse*>& open)
{
    std::vector<const CCourse*> others;
    for (const CCourse* other : open) {
        if (other && other != course)
            others.push_back(other);
    }
    return others;
}

}

// m_showsKeep is declared before the radios because their initial states use it: keep starts
// chosen when the course has comparison shapes, none when it has not, so exactly one is on.
CCompareDlg::CCompareDlg(CCourse* course, const std::vector<const CCourse*>& openCourses)
    : CDialog(kTitle), m_course(course), m_others(OthersThan(course, openCourses)),
      m_showsKeep(!course->GetComparisonShapes().empty()), m_heading(GetString(UiText::CompareCompareCourse)),
      m_none(&m_choices, GetString(UiText::CompareNoOtherCourse), !m_showsKeep), m_keep(&m_choices, GetString(UiText::CompareCourseComparedNow), m_showsKeep),
      m_other(&m_choices, L"", false), m_numbers(GetString(UiText::CompareIncludeObstacleNumbers), GetPrefInt(kNumbersPreference, 0) != 0, false),
      m_lines(GetString(UiText::CompareIncludeLines), GetPrefInt(kLinesPreference, 0) != 0, false)
{
    SetHelpKey(L"Diff");
    m_heading.SetWantsMnemonic(false);
    for (const CCourse* other : m_others)
        m_courses.AddItem(other->GetTitle());
    // With a first entry selected, OnDefault has a valid index even if the user never opens the
    // list.
    if (!m_others.empty())
        m_courses.SetSelection(0);
    // The other-course radio starts off, so its list starts disabled.
    m_courses.SetEnabled(false);
    for (CRadioButton* radio : { &m_none, &m_keep, &m_other })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CCompareDlg::OnChoiceChanged);
    LayOut();
}

void CCompareDlg::LayOut()
{
    m_radios.Append(&m_none);
    // The gap is added together with the radio, so a choice left out leaves no empty space behind.
    if (m_showsKeep) {
        m_radios.Append(&CSpacer::VGap6);
        m_radios.Append(&m_keep);
    }
    if (ShowsOtherChoice()) {
        m_otherRow.SetCellAt(0, &m_other);
        m_otherRow.SetCellAt(1, &m_courses);
        m_radios.Append(&CSpacer::VGap6);
        m_radios.Append(&m_otherRow);
    }
    m_choices.SetCellAt(0, &CSpacer::HGap14);
    m_choices.SetCellAt(1, &m_radios);
    m_content.SetCellAt(0, &m_heading);
    m_content.SetCellAt(1, &CSpacer::VGap12);
    m_content.SetCellAt(2, &m_choices);
    m_content.SetCellAt(3, &CSpacer::VGap16);
    m_content.SetCellAt(4, &m_numbers);
    m_content.SetCellAt(5, &CSpacer::VGap12);
    m_content.SetCellAt(6, &m_lines);
    SetContent(&m_content);
}

void CCompareDlg::OnChoiceChanged(CRadioButton* radio)
{
    m_courses.SetEnabled(radio == &m_other);
}

void CCompareDlg::OnDefault()
{
    const bool numbers = m_numbers.IsChecked();
    const bool lines = m_lines.IsChecked();
    // Both boxes are stored whichever radio is chosen, and set the starting state of the next
    // dialog.
    SetPrefInt(kNumbersPreference, numbers ? 1 : 0);
    SetPrefInt(kLinesPreference, lines ? 1 : 0);
    if (ShowsOtherChoice() && m_other.IsSelected()) {
        m_course->LoadComparisonCourse(*m_others[static_cast<size_t>(m_courses.GetSelection())], numbers, lines);
    } else if (m_showsKeep && m_keep.IsSelected()) {
        // The flags go in as lines, then numbers, the reverse of LoadComparisonCourse above;
        // swapping them would still compile.
        m_course->FilterComparisonCourse(true, lines, numbers);
    } else {
        ZCHECK(m_none.IsSelected());
        // No comparison is kept, so both flags are false whatever the boxes say.
        m_course->FilterComparisonCourse(false, false, false);
    }
    // The undo step is taken after the comparison has changed, so that it covers the change.
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    CDialog::OnDefault();
}
