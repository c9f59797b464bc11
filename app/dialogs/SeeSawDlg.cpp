#include "dialogs/SeeSawDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "course/Course.h"
#include "measure/Length.h"

CSeeSawDlg::CSeeSawDlg(CCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_standardRadio(&m_column, GetString(UiText::SeesawStandard, LengthText(course, LengthUnit::kFeetInches, kStandardPlankLength)), false),
      m_customRadio(&m_column, GetString(UiText::SeesawCustomPlankLength), false), m_plankLengthEdit(72, 192, 12, 10, IsMetricCourse(course)),
      m_flatBox(GetString(UiText::SeesawDrawLyingFlat), false, false)
{
    const float remembered = m_plankLengthEdit.GetRememberedLength(GetPrefPrefix(true) + L"PlankLen", 0);
    m_plankLength = remembered > 0 ? remembered : kStandardPlankLength;
    m_standardRadio.SetPriority(-1);
    m_flatBox.SetChecked(RememberedFlat());
    for (CRadioButton* radio : { &m_standardRadio, &m_customRadio })
        radio->m_changeEvent = MakeMemberEvent<CRadioButton*>(this, &CSeeSawDlg::OnRadioClicked);
    m_plankLengthEdit.SetValue(m_plankLength);

    m_customRow.SetCell(0, 0, &m_customRadio);
    m_customRow.SetCell(1, 0, &CSpacer::HGap8);
    m_customRow.SetCell(2, 0, &m_plankLengthEdit);
    m_column.SetCellAt(0, &m_standardRadio);
    m_column.SetCellAt(1, &CSpacer::VGap6);
    m_column.SetCellAt(2, &m_customRow);
    m_column.SetCellAt(3, &CSpacer::VGap16);
    m_column.SetCellAt(4, &m_flatBox);
    Layout(&m_column);
}

bool CSeeSawDlg::RememberedFlat() const
{
    return GetPrefInt(GetPrefPrefix(true) + L"Flat", 0) != 0;
}

void CSeeSawDlg::SetPlankLength(float plankLength)
{
    if (GetShapeCount() < 2) {
        m_plankLength = plankLength;
        m_plankLengthEdit.SetValue(plankLength);
    } else if (plankLength != m_plankLength) {
        m_plankLength = 0;
    }
}

void CSeeSawDlg::SetFlat(bool flat)
{
    FeedCheck(m_flatBox, flat, RememberedFlat());
}

float CSeeSawDlg::GetPlankLength() const
{
    ZCHECK(m_plankLength > 0);
    return m_plankLength;
}

bool CSeeSawDlg::IsFlat() const
{
    ZCHECK(!m_flatBox.IsMixed());
    return m_flatBox.IsChecked();
}

void CSeeSawDlg::OnRadioClicked(CRadioButton* radio)
{
    m_plankLengthEdit.SetEnabled(radio == &m_customRadio);
}

void CSeeSawDlg::OnInitDialog()
{
    if (m_plankLength == kStandardPlankLength)
        m_standardRadio.Select();
    else if (m_plankLength > 0)
        m_customRadio.Select();
    m_plankLengthEdit.SetEnabled(m_customRadio.IsSelected());
    CShapePropertiesDlg::OnInitDialog();
}

void CSeeSawDlg::OnDefault()
{
    if (m_standardRadio.IsSelected()) {
        m_plankLength = kStandardPlankLength;
    } else if (m_customRadio.IsSelected()) {
        float read = 0;
        if (!m_plankLengthEdit.GetEditedValue(read, true))
            return;
        m_plankLength = read;
    }
    const std::wstring prefix = GetPrefPrefix(true);
    if (m_plankLength > 0)
        SetPrefWhole(prefix + L"PlankLen", m_plankLength);
    if (!m_flatBox.IsMixed())
        SetPrefInt(prefix + L"Flat", m_flatBox.IsChecked() ? 1 : 0);
    CShapePropertiesDlg::OnDefault();
}
