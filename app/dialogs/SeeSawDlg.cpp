/*
 * Keeps the plank length as a number beside the controls, since the controls alone cannot hold a
 * mixed length. The constructor starts from the remembered values, the setters merge each shape's
 * values, and OnInitDialog turns the result into a radio choice. OnDefault reads the controls
 * back, stores the defaults and lets the base end the dialog.
 */
#include "dialogs/SeeSawDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "shapes/ShapeCourse.h"

CSeeSawDlg::CSeeSawDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId),
      m_plankGroup(GetString(UiText::SeesawStandard, LengthText(course, LengthUnit::kFeetInches, kStandardPlankLength)), GetString(UiText::SeesawCustomPlankLength),
                   72, 192, 12, 10, IsMetricCourse(course)),
      m_flatBox(GetString(UiText::SeesawDrawLyingFlat), false, false)
{
    // The prefix relies on the shape type that the base constructor has already bound.
    const float remembered = GetPlankLengthField().GetRememberedLength(GetPrefPrefix(true) + L"PlankLen", 0);
    m_plankLength = remembered > 0 ? remembered : kStandardPlankLength;
    GetStandardRadio().SetPriority(-1);
    m_flatBox.SetChecked(RememberedFlat());
    GetPlankLengthField().SetValue(m_plankLength);

    m_column.SetCellAt(0, &m_plankGroup);
    m_column.SetCellAt(1, &CSpacer::VGap16);
    m_column.SetCellAt(2, &m_flatBox);
    Layout(&m_column);
}

bool CSeeSawDlg::RememberedFlat() const
{
    return GetPrefInt(GetPrefPrefix(true) + L"Flat", 0) != 0;
}

void CSeeSawDlg::SetPlankLength(float plankLength)
{
    // Fed 1440 and then 1200, the length becomes 0 while the field still holds 1440.
    FeedNumber(m_plankLength, plankLength);
    if (IsFirstShape())
        GetPlankLengthField().SetValue(plankLength);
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

void CSeeSawDlg::OnInitDialog()
{
    // At this point 1440 picks the standard radio, 1200 the custom one.
    m_plankGroup.Show(m_plankLength, kStandardPlankLength);
    CShapePropertiesDlg::OnInitDialog();
}

void CSeeSawDlg::OnDefault()
{
    // A failed read returns before anything is stored or the dialog ends. With neither radio
    // chosen the read succeeds and leaves 0, which the test below keeps out of the preferences.
    if (!m_plankGroup.Read(m_plankLength, kStandardPlankLength))
        return;
    const std::wstring prefix = GetPrefPrefix(true);
    if (m_plankLength > 0)
        SetPrefWhole(prefix + L"PlankLen", m_plankLength);
    if (!m_flatBox.IsMixed())
        SetPrefInt(prefix + L"Flat", m_flatBox.IsChecked() ? 1 : 0);
    CShapePropertiesDlg::OnDefault();
}
