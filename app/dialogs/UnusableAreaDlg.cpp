/*
 * Lets the user pick square, fully round or partly round corners, all kept as the one number
 * m_percent. The constructor feeds the remembered percentage through the same setter the shapes
 * use, OnInitDialog turns the number into a selected button, and OnDefault turns the button back
 * into a number. While the shapes differ the number is negative, which matches no button and is
 * not remembered.
 */
#include "dialogs/UnusableAreaDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::Id kSquare = UiText::UnusableSquareCorners;
constexpr CStringTable::Id kRound = UiText::UnusableFullyRoundedCorners;
constexpr CStringTable::Id kPartly = UiText::UnusableRounded;
constexpr int32_t kFull = 100;
// What the field shows while a square or fully round area is shown.
constexpr int32_t kFieldDefault = 50;
// Below the valid range, because 0 already means square corners.
constexpr int32_t kMixed = -1;

}

CUnusableAreaDlg::CUnusableAreaDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_square(&m_panel, GetString(kSquare), false),
      m_round(&m_panel, GetString(kRound), false), m_partly(&m_panel, GetString(kPartly), false)
{
    SetHelpKey(L"Unusable");
    for (CRadioButton* button : { &m_square, &m_round, &m_partly })
        button->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CUnusableAreaDlg::OnRoundingChanged);
    m_fieldRow.SetCellAt(0, &m_partly);
    m_fieldRow.SetCellAt(1, &CSpacer::HGap8);
    m_fieldRow.SetCellAt(2, &m_field);
    m_fieldRow.SetCellAt(3, &CSpacer::Fill);
    m_panel.SetCellAt(0, &m_square);
    m_panel.SetCellAt(1, &CSpacer::VGap6);
    m_panel.SetCellAt(2, &m_round);
    m_panel.SetCellAt(3, &CSpacer::VGap6);
    m_panel.SetCellAt(4, &m_fieldRow);
    SetPercentRounded(GetPrefInt(GetPrefPrefix(false) + L"PercentRounded", 0, { 0, kFull }));
    Layout(&m_panel);
}

void CUnusableAreaDlg::SetPercentRounded(int32_t percent)
{
    if (FeedMixed(IsFirstShape(), m_percent, percent))
        m_percent = kMixed;
    if (!IsFirstShape())
        return;
    // A first value of 30 shows as 30, but 0 or 100 shows 50, a starting point for a user who
    // switches to the partly rounded button.
    m_field.SetValue(percent == 0 || percent == kFull ? kFieldDefault : percent);
}

int32_t CUnusableAreaDlg::GetPercentRounded() const
{
    ZCHECK(m_percent >= 0);
    return m_percent;
}

void CUnusableAreaDlg::OnRoundingChanged(CRadioButton* sender)
{
    m_field.SetEnabled(sender == &m_partly);
}

void CUnusableAreaDlg::OnInitDialog()
{
    // Off first, which covers square, round and mixed; only the partly rounded branch turns it on
    // again.
    m_field.SetEnabled(false);
    if (m_percent == kFull) {
        m_round.Select();
    } else if (m_percent == 0) {
        m_square.Select();
    } else if (m_percent > 0) {
        m_partly.Select();
        m_field.SetEnabled(true);
    }
    CShapePropertiesDlg::OnInitDialog();
}

void CUnusableAreaDlg::OnDefault()
{
    // With no button selected none of the branches runs, and a mixed value stays negative.
    if (m_square.IsSelected()) {
        m_percent = 0;
    } else if (m_round.IsSelected()) {
        m_percent = kFull;
    } else if (m_partly.IsSelected()) {
        int32_t value = 0;
        if (!m_field.GetValue(value, true))
            return;
        // A typed 0 or 100 is kept as such, so a dialog fed that value selects the square or the
        // round button.
        m_percent = value;
    }
    if (m_percent >= 0)
        SetPrefInt(GetPrefPrefix(false) + L"PercentRounded", m_percent);
    CShapePropertiesDlg::OnDefault();
}
