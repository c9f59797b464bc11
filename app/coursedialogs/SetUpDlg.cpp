#include "coursedialogs/SetUpDlg.h"

#include "LayoutItem.h"
#include "Preferences.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"

#include <utility>

namespace {

constexpr CStringTable::Id kTitle = UiText::SetupCopySetUpCopy;
constexpr CStringTable::Id kHeading = UiText::SetupCopyLayOutObstacles;
constexpr CStringTable::Id kFirstChoiceText = UiText::SetupCopyNearestCorner;

// Where the list measures a set-up from the display origin: the bottom side when x counts from
// the left and y does not count from the top, else the left side.
CSetUpDlg::Choice DefaultChoice(const CCourse& course)
{
    if (!course.GetSpecList().UsesSetUpReferenceDefault())
        return CSetUpDlg::Choice::NearestCorner;
    const CCourseSettings& settings = course.GetSettings();
    return settings.displayOriginX == 1 && settings.displayOriginY != 1 ? CSetUpDlg::Choice::BottomSide
                                                                        : CSetUpDlg::Choice::LeftSide;
}

// The remembered choice; a value of no row checks the first.
CSetUpDlg::Choice RememberedChoice(const std::wstring& key, const CCourse& course)
{
    const int32_t stored = GetPrefInt(key, static_cast<int32_t>(DefaultChoice(course)));
    return stored >= 0 && stored < static_cast<int32_t>(CSetUpDlg::kChoiceCount) ? static_cast<CSetUpDlg::Choice>(stored)
                                                                                 : CSetUpDlg::Choice::NearestCorner;
}

}

CSetUpDlg::CSetUpDlg(const CCourse& course, OpenCopy openCopy)
    : CDialog(kTitle), m_prefKey(course.GetSpecList().GetShortName() + L"SetUp"), m_openCopy(std::move(openCopy)),
      m_heading(GetString(kHeading))
{
    SetHelpKey(L"Baseline");
    m_heading.SetWantsMnemonic(false);
    const size_t checked = static_cast<size_t>(RememberedChoice(m_prefKey, course));
    for (size_t row = 0; row < kChoiceCount; ++row) {
        m_buttons[row] = std::make_unique<CRadioButton>(
            &m_choices, GetString(kFirstChoiceText + static_cast<CStringTable::Id>(row)), row == checked);
        if (row > 0)
            m_choices.Append(&CSpacer::VGap6);
        m_choices.Append(m_buttons[row].get());
    }
    m_indent.SetCell(0, 0, &CSpacer::HGap14);
    m_indent.SetCell(1, 0, &m_choices);
    m_column.SetCellAt(0, &m_heading);
    m_column.SetCellAt(1, &CSpacer::VGap12);
    m_column.SetCellAt(2, &m_indent);
    SetContent(&m_column);
}

CSetUpDlg::Choice CSetUpDlg::GetChoice() const
{
    for (const Choice side : { Choice::LeftSide, Choice::BottomSide, Choice::RightSide, Choice::TopSide }) {
        if (IsChecked(side))
            return side;
    }
    return IsChecked(Choice::Baseline) ? Choice::Baseline : Choice::NearestCorner;
}

CPoint CSetUpDlg::GetReferencePoint(CPoint centre, CSize ringSize) const
{
    CPoint corner { centre.x > ringSize.width / 2 ? ringSize.width : 0,
                    centre.y > ringSize.height / 2 ? ringSize.height : 0 };
    switch (GetChoice()) {
    case Choice::NearestCorner:
    case Choice::Baseline:
        break;
    case Choice::LeftSide:
        corner.x = 0;
        break;
    case Choice::BottomSide:
        corner.y = ringSize.height;
        break;
    case Choice::RightSide:
        corner.x = ringSize.width;
        break;
    case Choice::TopSide:
        corner.y = 0;
        break;
    }
    return corner;
}

void CSetUpDlg::OnDefault()
{
    SetPrefInt(m_prefKey, static_cast<int32_t>(GetChoice()));
    if (m_openCopy)
        m_openCopy(*this);
    CDialog::OnDefault();
}
