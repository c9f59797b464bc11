/*
 * Moves one size between a caller's number and two radios with a field: Show selects from the
 * number, and Read turns the selection back into it. The group stores neither the size nor the
 * standard, so the caller has to pass the same standard to both.
 */
#include "dialogs/StandardSizeGroup.h"

#include "LayoutItem.h"

CStandardSizeGroup::CStandardSizeGroup(const std::wstring& standardLabel, const std::wstring& customLabel,
                                       int32_t minInches, int32_t maxInches, int32_t usStep, int32_t metricStep,
                                       bool metric)
    : CGrid(GridGrowth::Down), m_standardRadio(this, standardLabel, false), m_customRadio(this, customLabel, false),
      m_field(minInches, maxInches, usStep, metricStep, metric)
{
    for (CRadioButton* radio : { &m_standardRadio, &m_customRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CStandardSizeGroup::OnRadioClicked);
    m_customRow.Append(&m_customRadio);
    m_customRow.Append(&CSpacer::HGap8);
    m_customRow.Append(&m_field);
    m_customRow.AppendSpacer();
    Append(&m_standardRadio);
    Append(&CSpacer::VGap6);
    Append(&m_customRow);
}

void CStandardSizeGroup::Show(float size, float standard)
{
    // The comparison is exact: against a standard of 1440, a size of 1440.5 counts as custom.
    if (size > 0 && size == standard) {
        m_standardRadio.Select();
    } else if (size > 0) {
        m_customRadio.Select();
        m_field.SetValue(size);
    }
    // A size of 0 skips both branches and leaves the radios as they stand.
    EnableField();
}

bool CStandardSizeGroup::Read(float& size, float standard)
{
    if (m_standardRadio.IsSelected()) {
        size = standard;
        return true;
    }
    // Success here does not mean a usable size: a mixed 0 comes back as 0, and the caller has to
    // test for it.
    if (!m_customRadio.IsSelected())
        return true;
    // Read into a local, so that a failed read leaves the caller's size alone.
    float read = 0;
    if (!m_field.GetEditedValue(read, true))
        return false;
    size = read;
    return true;
}

void CStandardSizeGroup::EnableField()
{
    m_field.SetEnabled(m_customRadio.IsSelected());
}

void CStandardSizeGroup::OnRadioClicked(CRadioButton*)
{
    EnableField();
    m_changeEvent.Fire(this);
}
