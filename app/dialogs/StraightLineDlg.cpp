/*
 * Shows a line's pen, arrow heads, length box and unit style, starting from the remembered
 * preferences. The setters then merge in each edited shape's values, marking a field mixed where
 * they differ, and OnDefault writes the unmixed fields back as preferences. The unit style is kept
 * twice, in m_units and in the chooser, because the chooser is laid out only on a course that is
 * not metric.
 */
#include "dialogs/StraightLineDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeCourse.h"

#include <algorithm>

namespace {

constexpr CStringTable::Id kPenLabel = UiText::LineLine;
constexpr CStringTable::Id kFirstPen = UiText::LineSolid;
constexpr CStringTable::Id kArrowLabel = UiText::LineArrowHeads;
constexpr CStringTable::Id kFirstArrow = UiText::LineNone;
constexpr CStringTable::Id kShowLength = UiText::LineShowLength;
constexpr int32_t kDefaultPen = 1;
constexpr int32_t kDefaultUnits = 3;

// The chooser's styles with yards: 2 to 5.
constexpr CPrefRange kUnitStyles { 2, 5 };

}

CStraightLineDlg::CStraightLineDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_penLabel(GetString(kPenLabel)), m_arrowLabel(GetString(kArrowLabel)),
      m_showLengthBox(GetString(kShowLength), false, false),
      m_unitChooser(GetPrefInt(PrefKey(L"UsUnits"), kDefaultUnits, kUnitStyles), true, true)
{
    SetHelpKey(L"StraightLine");
    // A null course counts as one in US units and gets the chooser.
    m_hasUnitChooser = !(course && course->IsMetric());
    m_units = m_unitChooser.GetUnits();
    // The labels are read by adding the index to the first id, so the three pen strings, and
    // likewise the three arrow strings, must keep consecutive ids in the order of the stored
    // values.
    for (int32_t i = 0; i < kChoices; ++i) {
        m_penPopup.AddItem(GetString(kFirstPen + i));
        m_arrowPopup.AddItem(GetString(kFirstArrow + i));
    }
    m_penPopup.SetSelection(GetPrefInt(PrefKey(L"Pen"), kDefaultPen, { 0, kChoices - 1 }));
    m_arrowPopup.SetSelection(GetPrefInt(PrefKey(L"ArrowHeads"), 0, { 0, kChoices - 1 }));
    m_showLengthBox.SetChecked(GetPrefInt(PrefKey(L"ShowLength"), 0) != 0);

    m_penRow.SetCellAt(0, &m_penLabel);
    m_penRow.SetCellAt(1, &CSpacer::HGap8);
    m_penRow.SetCellAt(2, &m_penPopup);
    m_arrowRow.SetCellAt(0, &m_arrowLabel);
    m_arrowRow.SetCellAt(1, &CSpacer::HGap8);
    m_arrowRow.SetCellAt(2, &m_arrowPopup);
    m_panel.Append(&m_penRow);
    m_panel.Append(&CSpacer::VGap16);
    m_panel.Append(&m_arrowRow);
    m_panel.Append(&CSpacer::VGap16);
    m_panel.Append(&m_showLengthBox);
    if (m_hasUnitChooser) {
        m_panel.Append(&CSpacer::VGap12);
        m_panel.Append(&m_unitChooser);
    }
    m_panel.AppendSpacer();
    Layout(&m_panel);
}

std::wstring CStraightLineDlg::PrefKey(const wchar_t* field) const
{
    return GetPrefPrefix(false) + field;
}

// A value outside 0 to 2 is pulled to the nearest choice before merging, so a pen of 5 is shown as
// 2.
void CStraightLineDlg::SetPen(int32_t pen)
{
    FeedChoice(m_penPopup, kChoices, std::clamp(pen, 0, kChoices - 1));
}

void CStraightLineDlg::SetArrowHeads(int32_t heads)
{
    FeedChoice(m_arrowPopup, kChoices, std::clamp(heads, 0, kChoices - 1));
}

void CStraightLineDlg::SetShowLength(bool show)
{
    FeedCheck(m_showLengthBox, show, GetPrefInt(PrefKey(L"ShowLength"), 0) != 0);
}

// 0 marks differing styles. It lies outside the chooser's 2 to 5, so it cannot be taken for one of
// its choices.
void CStraightLineDlg::SetUnits(int32_t style)
{
    if (FeedMixed(IsFirstShape(), m_units, style))
        m_units = 0;
    m_unitChooser.SetUnits(m_units);
}

// Without a chooser the user has no say in the style, so the value fed by the shapes is returned
// unchanged.
int32_t CStraightLineDlg::GetRawUnits() const
{
    return m_hasUnitChooser ? m_unitChooser.GetUnits() : m_units;
}

int32_t CStraightLineDlg::GetUnits() const
{
    const int32_t units = GetRawUnits();
    ZCHECK(units != 0);
    return units;
}

void CStraightLineDlg::OnDefault()
{
    if (!IsPenMixed())
        SetPrefInt(PrefKey(L"Pen"), m_penPopup.GetSelection());
    if (!IsArrowHeadsMixed())
        SetPrefInt(PrefKey(L"ArrowHeads"), m_arrowPopup.GetSelection());
    if (!IsShowLengthMixed())
        SetPrefInt(PrefKey(L"ShowLength"), m_showLengthBox.IsChecked() ? 1 : 0);
    // Mixed units read as 0, which must not be stored as a default: the constructor reads this
    // preference with the range 2 to 5.
    if (m_hasUnitChooser && m_unitChooser.GetUnits() != 0)
        SetPrefInt(PrefKey(L"UsUnits"), m_unitChooser.GetUnits());
    CShapePropertiesDlg::OnDefault();
}
