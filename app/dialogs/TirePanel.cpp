#include "dialogs/TirePanel.h"

#include "Check.h"
#include "LayoutItem.h"
#include "MessageBox.h"
#include "Preferences.h"
#include "StringTable.h"
#include "measure/Length.h"
#include "shapes/ShapeType.h"

namespace {

constexpr uint32_t kTireTypeId = 320;
constexpr CStringTable::Id kTireTooWide = UiText::MessageTireMustMore;
// The tire must leave more than 8 inches of the frame's width.
constexpr double kLeastMargin = 80;
constexpr int kWarningBox = 3;

std::wstring SizeText(bool metric, LengthUnit usUnit, float length)
{
    return FormatLength(metric ? LengthUnit::kCentimetres : usUnit, true, length);
}

float ReadSize(float value)
{
    if (!ZCHECK(value > 0))
        return 0;
    return value;
}

}

CTirePanel::CSizeGroup::CSizeGroup(const std::wstring& standardLabel, const std::wstring& otherLabel,
                                   int32_t minInches, int32_t maxInches, int32_t usStep, bool metric)
    : standard(&column, standardLabel, false), other(&column, otherLabel, false),
      field(minInches, maxInches, usStep, 5, metric)
{
    standard.SetWantsMnemonic(false);
    otherRow.Append(&other);
    otherRow.Append(&CSpacer::HGap8);
    otherRow.Append(&field);
    otherRow.AppendSpacer();
    column.Append(&standard);
    column.Append(&CSpacer::VGap6);
    column.Append(&otherRow);
}

void CTirePanel::CSizeGroup::Show(float value, float standardValue)
{
    if (value > 0) {
        field.SetValue(value);
        (value == standardValue ? standard : other).Select();
    } else {
        field.SetText(L"");
    }
    field.SetEnabled(value > 0 && value != standardValue);
}

bool CTirePanel::CSizeGroup::Read(float& value, float standardValue)
{
    if (standard.IsSelected()) {
        value = standardValue;
        return true;
    }
    if (!other.IsSelected())
        return true;
    float read = 0;
    if (!field.GetEditedValue(read, true))
        return false;
    value = read;
    return true;
}

CTirePanel::CTirePanel(const CCourse* course)
    : CJumpDataPanel(course),
      m_widthGroup(GetString(UiText::TireStandardWidth, SizeText(IsMetric(), LengthUnit::kFeetInches, kStandardWidth)), GetString(UiText::TireOtherWidth), 24,
                   144, 2, IsMetric()),
      m_diameterGroup(GetString(UiText::TireStandardTire, SizeText(IsMetric(), LengthUnit::kInches, kStandardDiameter)), GetString(UiText::TireOtherTireDiameter),
                      12, 48, 1, IsMetric())
{
    for (CSizeGroup* group : { &m_widthGroup, &m_diameterGroup }) {
        for (CRadioButton* radio : { &group->standard, &group->other })
            radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CTirePanel::OnRadioClicked);
    }
    Append(&m_widthGroup.column);
    Append(&CSpacer::VGap16);
    Append(&m_diameterGroup.column);
    AppendSpacer();
}

void CTirePanel::SetWidth(float width)
{
    if (TakesValue(!HasWidth()))
        m_width = width;
    else if (!IsInitialised() && width != m_width)
        m_width = 0;
    m_widthGroup.field.SetValue(width);
}

void CTirePanel::SetTireDiameter(float diameter)
{
    if (TakesValue(!HasTireDiameter()))
        m_tireDiameter = diameter;
    else if (!IsInitialised() && diameter != m_tireDiameter)
        m_tireDiameter = 0;
    m_diameterGroup.field.SetValue(diameter);
}

float CTirePanel::GetWidth() const
{
    return ReadSize(m_width);
}

float CTirePanel::GetTireDiameter() const
{
    return ReadSize(m_tireDiameter);
}

std::wstring CTirePanel::Key(const std::wstring& word) const
{
    return PrefPrefix(FindShapeType(kTireTypeId)) + word;
}

void CTirePanel::LoadDefaults(const CJumpType*)
{
    m_width = m_widthGroup.field.GetRememberedLength(Key(L"Width"), kStandardWidth);
    m_tireDiameter = m_diameterGroup.field.GetRememberedLength(Key(L"TireDiam"), kStandardDiameter);
}

void CTirePanel::ShowValues()
{
    m_widthGroup.Show(m_width, kStandardWidth);
    m_diameterGroup.Show(m_tireDiameter, kStandardDiameter);
}

void CTirePanel::OnRadioClicked(CRadioButton*)
{
    m_widthGroup.Enable();
    m_diameterGroup.Enable();
}

void CTirePanel::StoreDefaults(const CJumpType*)
{
    if (HasWidth())
        SetPrefWhole(Key(L"Width"), m_width);
    if (HasTireDiameter())
        SetPrefWhole(Key(L"TireDiam"), m_tireDiameter);
}

bool CTirePanel::Validate()
{
    float width = m_width;
    float diameter = m_tireDiameter;
    if (!m_widthGroup.Read(width, kStandardWidth) || !m_diameterGroup.Read(diameter, kStandardDiameter))
        return false;
    if (width > 0 && diameter > 0 && static_cast<double>(diameter) + kLeastMargin >= width) {
        CMessageBox::Show(GetString(kTireTooWide), kWarningBox, {});
        return false;
    }
    m_width = width;
    m_tireDiameter = diameter;
    return true;
}
