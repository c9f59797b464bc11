/*
 * Edits the pole count, spacing, channel width and guide wires of the weave poles shown. The
 * constructor loads remembered values but leaves the field texts empty; the setters feed the
 * shapes' values, and OnInitDialog writes those that agree into the fields, so a field still empty
 * stands for a mixed value. OnDefault reads the edited fields into copies and commits them
 * together.
 */
#include "dialogs/WeavePolesDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "rules/SpecList.h"
#include "shapes/ShapeCourse.h"

#include <cmath>

namespace {

// Shows the field's value as its stepper's start, the text left empty.
void SetStartValue(CLengthEdit& field, float value)
{
    // The order matters: if the text were cleared first, SetValue would fill it again.
    field.SetValue(value);
    field.SetText(L"");
}

}

CWeavePolesDlg::CWeavePolesDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_poleCountLabel(GetString(UiText::WeaveNumberPoles)), m_spacingLabel(GetString(UiText::WeaveSpacing)),
      m_channelLabel(GetString(UiText::WeaveChannelWidth)), m_poleCountEdit(2, 70, 1), m_spacingEdit(12, 36, 1, 5, IsMetricCourse(course)),
      m_channelEdit(0, 22, 1, 5, IsMetricCourse(course)), m_extraMarksBox(GetString(UiText::WeaveShowGuideWires), false, false)
{
    const std::wstring prefix = GetPrefPrefix(true);
    const CSpecList* list = course ? &course->GetSpecList() : nullptr;
    // The field's own limits, 2 to 70, also bound the remembered count.
    m_poleCount = GetPrefInt(prefix + L"Poles", list ? list->GetWeavePoleCount() : 12,
                             { m_poleCountEdit.GetMin(), m_poleCountEdit.GetMax() });
    m_spacing = m_spacingEdit.GetRememberedLength(prefix + L"Spacing", list ? list->GetWeaveSpacing() : 240);
    m_channel = m_channelEdit.GetRememberedLength(prefix + L"Channel", 0);
    m_poleCountEdit.SetValue(m_poleCount);
    m_poleCountEdit.SetText(L"");
    // Only the stepper's start is rounded: a spacing of 240.4 starts it at 240 while m_spacing
    // keeps 240.4.
    SetStartValue(m_spacingEdit, std::round(m_spacing));
    SetStartValue(m_channelEdit, std::round(m_channel));

    m_fieldGrid.SetCell(0, 0, &m_poleCountLabel);
    m_fieldGrid.SetCell(1, 0, &CSpacer::HGap8);
    m_fieldGrid.SetCell(2, 0, &m_poleCountEdit);
    m_fieldGrid.SetCell(0, 1, &CSpacer::VGap16);
    m_fieldGrid.SetCell(0, 2, &m_spacingLabel);
    m_fieldGrid.SetCell(2, 2, &m_spacingEdit);
    m_fieldGrid.SetCell(0, 3, &CSpacer::VGap16);
    m_fieldGrid.SetCell(0, 4, &m_channelLabel);
    m_fieldGrid.SetCell(2, 4, &m_channelEdit);
    m_column.SetCellAt(0, &m_fieldGrid);
    m_column.SetCellAt(1, &CSpacer::VGap16);
    m_column.SetCellAt(2, &m_extraMarksBox);
    Layout(&m_column);
}

void CWeavePolesDlg::SetPoleCount(int32_t count)
{
    // The field's smallest count is 2, so 0 is free to mark shapes that differ.
    if (FeedMixed(IsFirstShape(), m_poleCount, count))
        m_poleCount = 0;
}

void CWeavePolesDlg::SetSpacing(float spacing)
{
    FeedNumber(m_spacing, spacing);
}

void CWeavePolesDlg::SetChannel(float channel)
{
    // The usual mark of 0 would be taken for a real channel, so 0 followed by 120 gives -1 here.
    FeedNumber(m_channel, channel, -1);
}

void CWeavePolesDlg::SetExtraMarks(bool extraMarks)
{
    FeedCheck(m_extraMarksBox, extraMarks);
}

int32_t CWeavePolesDlg::GetPoleCount() const
{
    ZCHECK(m_poleCount >= 1);
    return m_poleCount;
}

float CWeavePolesDlg::GetSpacing() const
{
    ZCHECK(m_spacing > 0);
    return m_spacing;
}

float CWeavePolesDlg::GetChannel() const
{
    ZCHECK(m_channel >= 0);
    return m_channel;
}

bool CWeavePolesDlg::GetExtraMarks() const
{
    ZCHECK(!m_extraMarksBox.IsMixed());
    return m_extraMarksBox.IsChecked();
}

void CWeavePolesDlg::OnInitDialog()
{
    // Writing a mixed 0 or -1 would put a false value on show; skipping it keeps the text empty.
    if (m_poleCount >= 1)
        m_poleCountEdit.SetValue(m_poleCount);
    if (m_spacing > 0)
        m_spacingEdit.SetValue(m_spacing);
    if (m_channel >= 0)
        m_channelEdit.SetValue(m_channel);
    CShapePropertiesDlg::OnInitDialog();
}

void CWeavePolesDlg::OnDefault()
{
    int32_t poleCount = m_poleCount;
    float spacing = m_spacing;
    float channel = m_channel;
    // An untouched field is skipped, so an empty mixed one is no error and an agreed value stays
    // exactly as it was fed. Reading stops at the first field that fails, before any member has
    // changed.
    if ((m_poleCountEdit.IsModified() && !m_poleCountEdit.GetValue(poleCount, true))
        || (m_spacingEdit.IsModified() && !m_spacingEdit.GetValue(spacing, true))
        || (m_channelEdit.IsModified() && !m_channelEdit.GetValue(channel, true)))
        return;
    m_poleCount = poleCount;
    m_spacing = spacing;
    m_channel = channel;
    const std::wstring prefix = GetPrefPrefix(true);
    if (m_poleCount >= 1)
        SetPrefInt(prefix + L"Poles", m_poleCount);
    if (m_spacing > 0)
        SetPrefWhole(prefix + L"Spacing", m_spacing);
    // Unlike the two tests above, this one lets 0 through, so a channel of 0 is remembered too.
    if (m_channel >= 0)
        SetPrefWhole(prefix + L"Channel", m_channel);
    CShapePropertiesDlg::OnDefault();
}
