/*
 * Edits the plank layout, plank size and platform width of one or more crossovers. The constructor
 * loads the remembered values and builds the layout; the setters then merge in the values of the
 * shapes, and OnInitDialog picks the buttons that match the result. OnDefault reads buttons and
 * fields back into the members, remembers what is not mixed and passes on to the base dialog.
 * After that the getters give the values to apply.
 */
#include "dialogs/CrossoverDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "shapes/ShapeCourse.h"

#include <algorithm>

namespace {


float Checked(float value)
{
    ZCHECK(value > 0);
    return value;
}

}

CCrossoverDlg::CCrossoverDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_planksHeading(GetString(UiText::CrossoverPlanks)),
      m_planksRadios { CRadioButton(&m_planksColumn, GetString(UiText::CrossoverFourPlanks), false),
                       CRadioButton(&m_planksColumn, GetString(UiText::CrossoverThreePlanks), false),
                       CRadioButton(&m_planksColumn, GetString(UiText::CrossoverTwoPlanksOpposite), false),
                       CRadioButton(&m_planksColumn, GetString(UiText::CrossoverTwoPlanksRight), false) },
      m_sizeHeading(GetString(UiText::CrossoverPlankSize)),
      m_standardSizeRadio(&m_sizeColumn,
                          GetString(UiText::CrossoverStandardPlanksHigh, LengthText(course, LengthUnit::kFeetInches, kStandardPlankLength),
                                    LengthText(course, LengthUnit::kFeetInches, kStandardHeight)),
                          false),
      m_customSizeRadio(&m_sizeColumn, GetString(UiText::CrossoverCustomSize), false), m_plankLengthLabel(GetString(UiText::CrossoverPlankLength)),
      m_plankLengthEdit(72, 168, 12, 10, IsMetricCourse(course)), m_heightLabel(GetString(UiText::CrossoverHeight)),
      m_heightEdit(24, 60, 2, 5, IsMetricCourse(course)), m_platformHeading(GetString(UiText::CrossoverPlatform)),
      m_standardPlatformRadio(&m_platformColumn,
                              GetString(UiText::CrossoverStandardWidth, LengthText(course, LengthUnit::kInches, kStandardPlatformWidth)), false),
      m_customPlatformRadio(&m_platformColumn, GetString(UiText::CrossoverCustomWidth), false),
      m_platformWidthEdit(18, 48, 2, 5, IsMetricCourse(course), LengthUnit::kInches)
{
    // With true the prefix is the organisation's own, used for the sizes; with false it is the
    // shared one, used for the layout.
    const std::wstring prefix = GetPrefPrefix(true);
    // The remembered number is the index of a button in m_planksRadios, so a new order of the
    // buttons would change the meaning of values already stored.
    m_whichPlanks = GetPrefInt(GetPrefPrefix(false) + L"WhichPlanks", 0, { 0, kLayoutCount - 1 });
    m_plankLength = m_plankLengthEdit.GetRememberedLength(prefix + L"PlankLen", kStandardPlankLength);
    m_height = m_heightEdit.GetRememberedLength(prefix + L"Height", kStandardHeight);
    m_platformWidth = m_platformWidthEdit.GetRememberedLength(prefix + L"PlatformWidth", kStandardPlatformWidth);
    m_plankLengthEdit.SetValue(m_plankLength);
    m_heightEdit.SetValue(m_height);
    m_platformWidthEdit.SetValue(m_platformWidth);
    for (CStaticText* heading : { &m_planksHeading, &m_sizeHeading, &m_platformHeading })
        heading->SetWantsMnemonic(false);
    // Both buttons of a pair report to one handler, which tells them apart by the pointer it gets.
    for (CRadioButton* radio : { &m_standardSizeRadio, &m_customSizeRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CCrossoverDlg::OnSizeRadioClicked);
    for (CRadioButton* radio : { &m_standardPlatformRadio, &m_customPlatformRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CCrossoverDlg::OnPlatformRadioClicked);

    // Buttons take rows 0, 2, 4 and 6 and gaps rows 1, 3 and 5, which fills the seven rows of the
    // column; no gap follows the last button.
    for (int32_t layout = 0; layout < kLayoutCount; ++layout) {
        m_planksColumn.SetCellAt(2 * layout, &m_planksRadios[static_cast<size_t>(layout)]);
        if (layout + 1 < kLayoutCount)
            m_planksColumn.SetCellAt(2 * layout + 1, &CSpacer::VGap6);
    }
    // The columns are indent, label, gap and field. Row 1 holds only the spacer between the length
    // and the height.
    m_customSizeGrid.SetCell(0, 0, &CSpacer::HGap14);
    m_customSizeGrid.SetCell(1, 0, &m_plankLengthLabel);
    m_customSizeGrid.SetCell(2, 0, &CSpacer::HGap8);
    m_customSizeGrid.SetCell(3, 0, &m_plankLengthEdit);
    m_customSizeGrid.SetCell(0, 1, &CSpacer::VGap12);
    m_customSizeGrid.SetCell(1, 2, &m_heightLabel);
    m_customSizeGrid.SetCell(3, 2, &m_heightEdit);
    m_sizeColumn.Append(&m_standardSizeRadio);
    m_sizeColumn.Append(&CSpacer::VGap6);
    m_sizeColumn.Append(&m_customSizeRadio);
    m_sizeColumn.Append(&CSpacer::VGap12);
    m_sizeColumn.Append(&m_customSizeGrid);
    // The custom button and its field share a row of their own, so that together they take one
    // cell of the platform column.
    m_customPlatformRow.SetCell(0, 0, &m_customPlatformRadio);
    m_customPlatformRow.SetCell(1, 0, &CSpacer::HGap8);
    m_customPlatformRow.SetCell(2, 0, &m_platformWidthEdit);
    m_platformColumn.SetCellAt(0, &m_standardPlatformRadio);
    m_platformColumn.SetCellAt(1, &CSpacer::VGap6);
    m_platformColumn.SetCellAt(2, &m_customPlatformRow);
    m_planksIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_planksIndent.SetCell(1, 0, &m_planksColumn);
    m_sizeIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_sizeIndent.SetCell(1, 0, &m_sizeColumn);
    m_platformIndent.SetCell(0, 0, &CSpacer::HGap14);
    m_platformIndent.SetCell(1, 0, &m_platformColumn);
    // The eleven items match the eleven rows m_column is made with; another item needs a larger
    // grid.
    int32_t row = 0;
    for (CLayoutItem* item : std::initializer_list<CLayoutItem*> {
             &m_planksHeading, &CSpacer::VGap12, &m_planksIndent, &CSpacer::VGap16, &m_sizeHeading, &CSpacer::VGap12,
             &m_sizeIndent, &CSpacer::VGap16, &m_platformHeading, &CSpacer::VGap12, &m_platformIndent })
        m_column.SetCellAt(row++, item);
    Layout(&m_column);
}

void CCrossoverDlg::SetWhichPlanks(int32_t layout)
{
    // Layout 0 is a real choice, so a mixed layout cannot be marked by 0 as the lengths are and
    // needs the flag. Once cleared, the flag is set again only by OnDefault.
    if (FeedMixed(IsFirstShape(), m_whichPlanks, layout))
        m_whichPlanksValid = false;
}

void CCrossoverDlg::SetPlankLength(float plankLength)
{
    FeedNumber(m_plankLength, plankLength);
    // The field keeps the first shape's length even when the member turns mixed: after 1080 and
    // 1200 the member is 0 and the field still holds 1080.
    if (IsFirstShape())
        m_plankLengthEdit.SetValue(plankLength);
}

void CCrossoverDlg::SetHeight(float height)
{
    FeedNumber(m_height, height);
    if (IsFirstShape())
        m_heightEdit.SetValue(height);
}

void CCrossoverDlg::SetPlatformWidth(float width)
{
    FeedNumber(m_platformWidth, width);
    if (IsFirstShape())
        m_platformWidthEdit.SetValue(width);
}

int32_t CCrossoverDlg::GetWhichPlanks() const
{
    ZCHECK(m_whichPlanksValid);
    return m_whichPlanks;
}

float CCrossoverDlg::GetPlankLength() const
{
    return Checked(m_plankLength);
}

float CCrossoverDlg::GetHeight() const
{
    return Checked(m_height);
}

float CCrossoverDlg::GetPlatformWidth() const
{
    return Checked(m_platformWidth);
}

void CCrossoverDlg::EnableSizeFields(bool enabled)
{
    m_plankLengthEdit.SetEnabled(enabled);
    m_heightEdit.SetEnabled(enabled);
}

void CCrossoverDlg::OnSizeRadioClicked(CRadioButton* radio)
{
    EnableSizeFields(radio == &m_customSizeRadio);
}

void CCrossoverDlg::OnPlatformRadioClicked(CRadioButton* radio)
{
    m_platformWidthEdit.SetEnabled(radio == &m_customPlatformRadio);
}

void CCrossoverDlg::OnInitDialog()
{
    // A mixed layout leaves all four buttons unselected, which OnDefault later reads as still
    // mixed.
    if (m_whichPlanksValid && ZCHECK(m_whichPlanks >= 0 && m_whichPlanks < kLayoutCount))
        m_planksRadios[static_cast<size_t>(m_whichPlanks)].Select();
    // One mixed length is enough to leave both size buttons unselected and both fields disabled.
    if (m_plankLength > 0 && m_height > 0) {
        // Both values must match: a length of 1080 with a height of 500 counts as custom and
        // enables both fields.
        const bool standard = m_plankLength == kStandardPlankLength && m_height == kStandardHeight;
        (standard ? m_standardSizeRadio : m_customSizeRadio).Select();
        EnableSizeFields(!standard);
    } else {
        EnableSizeFields(false);
    }
    if (m_platformWidth > 0)
        (m_platformWidth == kStandardPlatformWidth ? m_standardPlatformRadio : m_customPlatformRadio).Select();
    // Read back from the button, so the field is disabled for a mixed width too, when neither
    // button is selected.
    m_platformWidthEdit.SetEnabled(m_customPlatformRadio.IsSelected());
    CShapePropertiesDlg::OnInitDialog();
}

void CCrossoverDlg::OnDefault()
{
    const auto chosen = std::ranges::find_if(m_planksRadios, [](const CRadioButton& radio) { return radio.IsSelected(); });
    // The work is done on copies, so a field that is refused returns before any member or
    // preference has changed. With no button selected the copy keeps its old value, and a mixed 0
    // stays 0.
    float plankLength = m_plankLength;
    float height = m_height;
    float platformWidth = m_platformWidth;
    if (m_customSizeRadio.IsSelected()) {
        if (!m_plankLengthEdit.GetEditedValue(plankLength, true) || !m_heightEdit.GetEditedValue(height, true))
            return;
    } else if (m_standardSizeRadio.IsSelected()) {
        plankLength = kStandardPlankLength;
        height = kStandardHeight;
    }
    if (m_customPlatformRadio.IsSelected()) {
        if (!m_platformWidthEdit.GetEditedValue(platformWidth, true))
            return;
    } else if (m_standardPlatformRadio.IsSelected()) {
        platformWidth = kStandardPlatformWidth;
    }
    // No selected button means the user left a mixed layout alone; m_whichPlanks then keeps its
    // old number, which only counts while the flag is set.
    m_whichPlanksValid = chosen != m_planksRadios.end();
    if (m_whichPlanksValid)
        m_whichPlanks = static_cast<int32_t>(chosen - m_planksRadios.begin());
    m_plankLength = plankLength;
    m_height = height;
    m_platformWidth = platformWidth;

    const std::wstring prefix = GetPrefPrefix(true);
    // Mixed values are not written, so the value remembered earlier stays for the next dialog.
    if (m_whichPlanksValid)
        SetPrefInt(GetPrefPrefix(false) + L"WhichPlanks", m_whichPlanks);
    if (m_plankLength > 0)
        SetPrefWhole(prefix + L"PlankLen", m_plankLength);
    if (m_height > 0)
        SetPrefWhole(prefix + L"Height", m_height);
    if (m_platformWidth > 0)
        SetPrefWhole(prefix + L"PlatformWidth", m_platformWidth);
    // Reached only when each field that was read held a usable value; by now the members are ready
    // for the getters.
    CShapePropertiesDlg::OnDefault();
}
