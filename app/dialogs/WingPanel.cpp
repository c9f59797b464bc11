/*
 * Holds the post width, the wings choice and the wing width of bar jumps, and moves them between
 * the dialog, the controls and the preferences. LoadDefaults goes through the same setters as
 * values fed from outside, and these keep track of values that differ. ShowValues brings the
 * controls in line with the members, a click on a radio button updates the wings choice at once,
 * and Validate takes in edited widths. StoreDefaults writes the members, not the field texts, so
 * Validate has to run first for typed widths to be remembered.
 */
#include "dialogs/WingPanel.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/AppTexts.h"
#include "measure/HouseMode.h"
#include "obstacles/BarJumpType.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kHouseWingWidth = 240;

float ReadWidth(float width)
{
    if (!ZCHECK(width > 0))
        return 0;
    return width;
}

// A field the user left alone keeps the value; an edited one must read.
bool ReadEdited(CLengthEdit& field, float& value)
{
    if (!field.IsModified())
        return true;
    // Read into a local, so a refused text leaves the caller's value unchanged.
    float read = 0;
    if (!field.GetValue(read, true))
        return false;
    value = read;
    return true;
}

void ShowLength(CLengthEdit& field, float length)
{
    if (length > 0)
        field.SetValue(length);
    else
        field.SetText(L"");
}

}

CWingPanel::CWingPanel(const CShapeCourse* course)
    : CJumpDataPanel(course), m_winglessRadio(this, GetString(UiText::JumpWithoutWings), false),
      m_wingedRadio(this, GetString(UiText::JumpWingsWingWidth), false), m_wingWidthEdit(8, 60, 1, 5, IsMetric()),
      m_postLabel(GetString(UiText::JumpWidthBetweenUprights)), m_postWidthEdit(24, 72, 1, 5, IsMetric())
{
    for (CRadioButton* radio : { &m_winglessRadio, &m_wingedRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CWingPanel::OnRadioClicked);
    m_wingedRow.Append(&m_wingedRadio);
    m_wingedRow.Append(&CSpacer::HGap8);
    m_wingedRow.Append(&m_wingWidthEdit);
    m_wingedRow.AppendSpacer();
    m_postRow.Append(&m_postLabel);
    m_postRow.Append(&CSpacer::HGap8);
    m_postRow.Append(&m_postWidthEdit);
    m_postRow.AppendSpacer();
    Append(&m_winglessRadio);
    Append(&CSpacer::VGap6);
    Append(&m_wingedRow);
    Append(&CSpacer::VGap16);
    Append(&m_postRow);
    AppendSpacer();
}

// TakesValue is told whether the width is mixed. If it declines, a different value marks the width
// mixed before initialisation and leaves the member alone afterwards: 480 and then 540 gives 0.
void CWingPanel::SetPostWidth(float postWidth)
{
    ZCHECK(postWidth != 0);
    if (TakesValue(!HasPostWidth()))
        m_postWidth = postWidth;
    else if (!IsInitialised() && postWidth != m_postWidth)
        m_postWidth = 0;
    // The field gets every value fed, even one that makes the width mixed; ShowValues later blanks
    // the text in that case.
    m_postWidthEdit.SetValue(postWidth);
}

void CWingPanel::SetWinged(bool winged)
{
    // Both bool values are real choices, so the mix needs a flag of its own. m_winged still holds
    // the first value while the flag is set and must not be read without checking it.
    if (TakesValue(m_wingedMixed)) {
        m_winged = winged;
        m_wingedMixed = false;
    } else if (!IsInitialised() && winged != m_winged) {
        m_wingedMixed = true;
    }
}

void CWingPanel::SetWingWidth(float wingWidth)
{
    ZCHECK(wingWidth != 0);
    if (TakesValue(!HasWingWidth()))
        m_wingWidth = wingWidth;
    else if (!IsInitialised() && wingWidth != m_wingWidth)
        m_wingWidth = 0;
    m_wingWidthEdit.SetValue(wingWidth);
}

float CWingPanel::GetPostWidth() const
{
    return ReadWidth(m_postWidth);
}

bool CWingPanel::GetWinged() const
{
    if (!ZCHECK(!m_wingedMixed))
        return false;
    return m_winged;
}

float CWingPanel::GetWingWidth() const
{
    return ReadWidth(m_wingWidth);
}

void CWingPanel::LoadDefaults(const CJumpType* type)
{
    const auto* barType = dynamic_cast<const CBarJumpType*>(type);
    // Any other jump type fails the check and leaves the panel's values as they were.
    if (!ZCHECK(barType))
        return;
    const std::wstring prefix = PrefPrefix(type);
    const float postWidth = GetSpecList() ? barType->GetDefaultPostWidth(*GetSpecList()) : CWingData::kDefaultPostWidth;
    SetPostWidth(m_postWidthEdit.GetRememberedLength(prefix + L"PostWidth", postWidth));
    SetWinged(GetPrefInt(prefix + L"Winged", 0) != 0);
    const float wingWidth = barType->GetDefaultWingWidth();
    SetWingWidth(IsHouseMode() ? kHouseWingWidth : m_wingWidthEdit.GetRememberedLength(prefix + L"WingWidth", wingWidth));
}

void CWingPanel::ShowValues()
{
    if (!m_wingedMixed)
        (m_winged ? m_wingedRadio : m_winglessRadio).Select();
    EnableWingWidth();
    ShowLength(m_wingWidthEdit, m_wingWidth);
    ShowLength(m_postWidthEdit, m_postWidth);
}

void CWingPanel::EnableWingWidth()
{
    // A mixed choice can include winged jumps, so their width stays editable; house style mode
    // locks the field whatever the choice.
    m_wingWidthEdit.SetEnabled((m_winged || m_wingedMixed) && !IsHouseMode());
}

void CWingPanel::OnRadioClicked(CRadioButton* radio)
{
    // A click ends the mixed state, since one choice now stands for all the jumps.
    m_winged = radio == &m_wingedRadio;
    m_wingedMixed = false;
    EnableWingWidth();
}

void CWingPanel::StoreDefaults(const CJumpType* type)
{
    const std::wstring prefix = PrefPrefix(type);
    if (!m_wingedMixed)
        SetPrefInt(prefix + L"Winged", m_winged ? 1 : 0);
    // A wingless jump makes no use of its wing width, so that width does not replace the
    // remembered one.
    if (HasWingWidth() && (m_winged || m_wingedMixed))
        SetPrefWhole(prefix + L"WingWidth", m_wingWidth);
    if (HasPostWidth())
        SetPrefWhole(prefix + L"PostWidth", m_postWidth);
}

bool CWingPanel::Validate()
{
    // m_postWidth is updated here even if the wing width below is then refused.
    if (!ReadEdited(m_postWidthEdit, m_postWidth))
        return false;
    // Wingless jumps skip the wing field, so text left in it cannot hold up the dialog.
    if (!m_wingedMixed && !m_winged)
        return true;
    return ReadEdited(m_wingWidthEdit, m_wingWidth);
}
