/*
 * Gathers the length and diameter of the tunnels shown, offers each as radio buttons with a field
 * for a typed value, and takes the choice back on OK. The constructor starts from remembered
 * values, then SetLength and SetDiameter feed the shapes' own, with 0 standing for values that
 * differ. OnInitDialog turns the members into selected buttons, so feeding has to come before it.
 * OnDefault goes the other way and changes the members only once both sizes have been read.
 */
#include "dialogs/TunnelDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "rules/SpecList.h"
#include "shapes/ShapeCourse.h"

#include <algorithm>

// A null course is accepted: the diameter falls back to 240 and the custom row is the only choice
// of length.
CTunnelDlg::CTunnelDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_lengthHeading(GetString(UiText::ChuteLength)),
      m_customLengthRadio(&m_lengthColumn, GetString(UiText::ChuteCustom), false), m_lengthEdit(96, 240, 6, 10, IsMetricCourse(course)),
      m_diameterHeading(GetString(UiText::TunnelDiameter)),
      m_diameterGroup(GetString(UiText::TunnelStandard2, LengthText(course, LengthUnit::kInches,
                                                 course ? course->GetSpecList().GetChuteDiameter() : 240)),
                      GetString(UiText::TunnelCustom2), 12, 36, 1, 5, IsMetricCourse(course))
{
    const std::wstring prefix = GetPrefPrefix(true);
    m_standardDiameter = course ? course->GetSpecList().GetChuteDiameter() : 240;
    m_diameter = GetDiameterField().GetRememberedLength(prefix + L"Diam", m_standardDiameter);
    // The fallback 0 means that no length is remembered; the loop below then takes the first
    // standard one, and kDefaultLength steps in if there is none.
    m_length = m_lengthEdit.GetRememberedLength(prefix + L"Len", 0);
    const int32_t count = course ? course->GetSpecList().GetChuteLengthCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        float length = 0;
        course->GetSpecList().GetChuteLength(i, length);
        if (i == 0 && m_length <= 0)
            m_length = length;
        // m_presets owns the button while the column holds a plain pointer to it. The button stays
        // put when the vector grows, and m_presets is declared before the column, so the buttons
        // are destroyed after it.
        auto radio = std::make_unique<CRadioButton>(&m_lengthColumn,
                                                    GetString(UiText::ChuteEmpty, LengthText(course, LengthUnit::kFeetInches, length)), false);
        radio->SetWantsMnemonic(false);
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CTunnelDlg::OnRadioClicked);
        m_lengthColumn.Append(radio.get());
        m_lengthColumn.Append(&CSpacer::VGap6);
        m_presets.push_back({ length, std::move(radio) });
    }
    m_customLengthRow.SetCell(0, 0, &m_customLengthRadio);
    m_customLengthRow.SetCell(1, 0, &CSpacer::HGap8);
    m_customLengthRow.SetCell(2, 0, &m_lengthEdit);
    m_lengthColumn.Append(&m_customLengthRow);
    if (m_length <= 0)
        m_length = kDefaultLength;
    m_lengthEdit.SetValue(m_length);
    GetDiameterField().SetValue(m_diameter);
    m_customLengthRadio.m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CTunnelDlg::OnRadioClicked);
    GetStandardDiameterRadio().SetPriority(-1);
    m_lengthHeading.SetWantsMnemonic(false);
    m_diameterHeading.SetWantsMnemonic(false);

    m_lengthIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_lengthIndent.SetCell(1, 0, &m_lengthColumn);
    m_diameterIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_diameterIndent.SetCell(1, 0, &m_diameterGroup);
    m_column.SetCellAt(0, &m_lengthHeading);
    m_column.SetCellAt(1, &CSpacer::VGap12);
    m_column.SetCellAt(2, &m_lengthIndent);
    m_column.SetCellAt(3, &CSpacer::VGap16);
    m_column.SetCellAt(4, &m_diameterHeading);
    m_column.SetCellAt(5, &CSpacer::VGap12);
    m_column.SetCellAt(6, &m_diameterIndent);
    Layout(&m_column);
}

// Only the first shape writes to the field. With tunnels of 1740 and then 1800, m_length ends as 0
// and the field still holds 1740.
void CTunnelDlg::SetLength(float length)
{
    FeedNumber(m_length, length);
    if (IsFirstShape())
        m_lengthEdit.SetValue(length);
}

void CTunnelDlg::SetDiameter(float diameter)
{
    FeedNumber(m_diameter, diameter);
    if (IsFirstShape())
        GetDiameterField().SetValue(diameter);
}

float CTunnelDlg::GetLength() const
{
    ZCHECK(m_length > 0);
    return m_length;
}

float CTunnelDlg::GetDiameter() const
{
    ZCHECK(m_diameter != 0);
    return m_diameter;
}

void CTunnelDlg::OnRadioClicked(CRadioButton* radio)
{
    m_lengthEdit.SetEnabled(radio == &m_customLengthRadio);
}

void CTunnelDlg::OnInitDialog()
{
    if (m_length > 0) {
        // The match is exact: with standard lengths of 1200 and 1800, a length of 1740 selects the
        // custom button.
        const auto shown =
            std::ranges::find_if(m_presets, [this](const CPreset& preset) { return preset.length == m_length; });
        CRadioButton& radio = shown == m_presets.end() ? m_customLengthRadio : *shown->radio;
        radio.Select();
    }
    // Set outright, so the state does not depend on a click having been reported; with a mixed
    // length no button was selected above and the field is disabled.
    m_lengthEdit.SetEnabled(m_customLengthRadio.IsSelected());
    m_diameterGroup.Show(m_diameter, m_standardDiameter);
    CShapePropertiesDlg::OnInitDialog();
}

void CTunnelDlg::OnDefault()
{
    // These are copies, so that a field that does not read leaves both members as they were. A
    // mixed length with no button chosen passes through as 0.
    float length = m_length;
    float diameter = m_diameter;
    // Both fields were last given the dialog's values unless these are mixed.
    if (m_customLengthRadio.IsSelected()) {
        if (!m_lengthEdit.GetEditedValue(length, true))
            return;
    } else {
        for (const CPreset& preset : m_presets) {
            if (preset.radio->IsSelected()) {
                length = preset.length;
                break;
            }
        }
    }
    if (!m_diameterGroup.Read(diameter, m_standardDiameter))
        return;
    m_length = length;
    m_diameter = diameter;
    const std::wstring prefix = GetPrefPrefix(true);
    // A mixed size is not written, so the earlier preference survives.
    if (m_length > 0)
        SetPrefWhole(prefix + L"Len", m_length);
    if (m_diameter != 0)
        SetPrefWhole(prefix + L"Diam", m_diameter);
    CShapePropertiesDlg::OnDefault();
}
