/*
 * Keeps the pen buttons, the length box and the unit chooser in step with the preferences and with
 * the paths fed in. The constructor fills the controls from the remembered values, the setters
 * merge one path after another into them, and OnInitDialog turns the pen into a selected button.
 * OnDefault reads the buttons back into m_penType before it stores anything, so GetPenType
 * reflects the user's choice only after that.
 */
#include "dialogs/HumanPathDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeCourse.h"

namespace {

constexpr CStringTable::Id kDottedLabel = UiText::HandlerPathDottedLine;
constexpr CStringTable::Id kDashedLabel = UiText::HandlerPathDashedLine;
constexpr CStringTable::Id kShowLengthLabel = UiText::HandlerPathShowLength;
constexpr int32_t kDottedPen = 1;
constexpr int32_t kDashedPen = 2;
constexpr int32_t kDefaultUnits = 4;
// The chooser's styles with yards: 2 to 5.
constexpr CPrefRange kUnitStyles { 2, 5 };
// Pens, gaps and the length box; on a US course a gap and the chooser after them.
constexpr int32_t kMetricCells = 5;
constexpr int32_t kUsCells = 7;

}

// Members are initialised in the header's order, which this list relies on: m_metric decides the
// size of m_panel (5 cells, or 7 with the chooser), and both buttons take the address of m_panel.
CHumanPathDlg::CHumanPathDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_metric(IsMetricCourse(course)),
      m_panel(1, m_metric ? kMetricCells : kUsCells), m_dottedButton(&m_panel, GetString(kDottedLabel), false),
      m_dashedButton(&m_panel, GetString(kDashedLabel), false),
      m_showLength(GetString(kShowLengthLabel), GetPrefInt(GetPrefPrefix(false) + L"ShowLength", 0) != 0, false),
      m_units(GetPrefInt(GetPrefPrefix(false) + L"UsUnits", kDefaultUnits, kUnitStyles), true, true)
{
    m_penType = GetPrefInt(GetPrefPrefix(false) + L"PenType", kDottedPen, { kDottedPen, kDashedPen });
    // The paths show while their dialog is used.
    if (course && !course->GetSettings().showPaths)
        course->SetShowPaths(true);
    m_showLength.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CHumanPathDlg::OnShowLengthChanged);
    m_units.GetPopup().SetEnabled(m_showLength.IsChecked());

    m_panel.SetCellAt(0, &m_dottedButton);
    m_panel.SetCellAt(1, &CSpacer::VGap6);
    m_panel.SetCellAt(2, &m_dashedButton);
    m_panel.SetCellAt(3, &CSpacer::VGap16);
    m_panel.SetCellAt(4, &m_showLength);
    if (!m_metric) {
        m_panel.SetCellAt(5, &CSpacer::VGap12);
        m_panel.SetCellAt(6, &m_units);
    }
    SetHelpKey(L"HumanPath");
    Layout(&m_panel);
}

void CHumanPathDlg::SetPenType(int32_t pen)
{
    if (FeedMixed(IsFirstShape(), m_penType, pen))
        m_penMixed = true;
}

void CHumanPathDlg::SetShowLength(bool show)
{
    const bool remembered = GetPrefInt(GetPrefPrefix(false) + L"ShowLength", 0) != 0;
    FeedCheck(m_showLength, show, remembered);
}

void CHumanPathDlg::SetUnits(int32_t style)
{
    // The chooser's 0 doubles as the mixed mark, so the units need no flag of their own as the pen
    // does.
    int32_t units = m_units.GetUnits();
    m_units.SetUnits(FeedMixed(IsFirstShape(), units, style) ? 0 : units);
}

int32_t CHumanPathDlg::GetPenType() const
{
    ZCHECK(!m_penMixed);
    return m_penType;
}

bool CHumanPathDlg::GetShowLength() const
{
    return GetCheck(m_showLength);
}

int32_t CHumanPathDlg::GetUnits() const
{
    const int32_t units = m_units.GetUnits();
    ZCHECK(units != 0);
    return units;
}

void CHumanPathDlg::OnInitDialog()
{
    // Mixed pens leave both buttons unselected, which is how OnDefault can tell that the user
    // chose none.
    if (!m_penMixed) {
        ZCHECK(m_penType == kDottedPen || m_penType == kDashedPen);
        (m_penType == kDashedPen ? m_dashedButton : m_dottedButton).Select();
    }
    // A mixed box means that some of the paths do show their length, so the units stay editable
    // for them.
    m_units.GetPopup().SetEnabled(m_showLength.IsChecked() || m_showLength.IsMixed());
    CShapePropertiesDlg::OnInitDialog();
}

void CHumanPathDlg::OnDefault()
{
    // A selected button settles mixed pens: after paths with pens 1 and 2, choosing dashed gives
    // 2, clears the flag and lets the value be stored. With neither selected, both members stay as
    // they were fed.
    if (m_dashedButton.IsSelected()) {
        m_penType = kDashedPen;
        m_penMixed = false;
    } else if (m_dottedButton.IsSelected()) {
        m_penType = kDottedPen;
        m_penMixed = false;
    }
    const std::wstring prefix = GetPrefPrefix(false);
    if (!m_penMixed)
        SetPrefInt(prefix + L"PenType", m_penType);
    if (!m_showLength.IsMixed())
        SetPrefInt(prefix + L"ShowLength", m_showLength.IsChecked() ? 1 : 0);
    // The blank entry's 0 lies outside kUnitStyles and must not become the remembered default.
    if (!m_metric && m_units.GetUnits() != 0)
        SetPrefInt(prefix + L"UsUnits", m_units.GetUnits());
    CShapePropertiesDlg::OnDefault();
}

void CHumanPathDlg::OnShowLengthChanged(CCheckBox* box)
{
    m_units.GetPopup().SetEnabled(box->IsChecked());
}
