/*
 * Turns three radio buttons into one stored kind and back. The constructor begins with a proposed
 * kind, SetKind merges in the kinds of the edited lines, OnInitDialog selects the matching button,
 * and OnDefault reads the buttons again and stores the preference that the next proposal starts
 * from.
 */
#include "dialogs/StartFinishDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"
#include "dialogs/MixedValue.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeCourse.h"

namespace {

constexpr CStringTable::Id kStartLabel = UiText::StartFinishStartLine;
constexpr CStringTable::Id kFinishLabel = UiText::StartFinishFinishLine;
constexpr CStringTable::Id kStartAndFinishLabel = UiText::StartFinishStartFinishLine;

}

CStartFinishDlg::CStartFinishDlg(CShapeCourse* course)
    : CShapePropertiesDlg(course, kNameId), m_startButton(&m_panel, GetString(kStartLabel), false),
      m_finishButton(&m_panel, GetString(kFinishLabel), false),
      m_startAndFinishButton(&m_panel, GetString(kStartAndFinishLabel), false)
{
    // A missing preference reads as 1, so the first proposal is a start-and-finish line. Without a
    // course the counts are all zero.
    const bool remembered = GetPrefInt(GetPrefPrefix(false) + L"StartAndFinish", 1) != 0;
    m_kind = ProposeKind(remembered, course ? course->CountEndLines() : CEndLineCounts {});

    m_panel.SetCellAt(0, &m_startButton);
    m_panel.SetCellAt(1, &CSpacer::VGap6);
    m_panel.SetCellAt(2, &m_finishButton);
    m_panel.SetCellAt(3, &CSpacer::VGap6);
    m_panel.SetCellAt(4, &m_startAndFinishButton);
    SetHelpKey(L"StartFinish");
    Layout(&m_panel);
}

// With nothing remembered, 2 starts and 1 finish give kFinish, while 2 and 2 give kStart. One
// combined line and no start gives kStartAndFinish even then.
int32_t CStartFinishDlg::ProposeKind(bool startAndFinishRemembered, const CEndLineCounts& counts)
{
    if (startAndFinishRemembered || counts.startFinishes > counts.starts)
        return kStartAndFinish;
    // One start line asks for its finish; as many finishes as starts for the next start.
    return counts.finishes < counts.starts ? kFinish : kStart;
}

// The flag is only raised here, so a later line that matches the first cannot clear it.
void CStartFinishDlg::SetKind(int32_t kind)
{
    if (FeedMixed(IsFirstShape(), m_kind, kind))
        m_kindMixed = true;
}

int32_t CStartFinishDlg::GetKind() const
{
    ZCHECK(!m_kindMixed);
    return m_kind;
}

CRadioButton& CStartFinishDlg::GetButton(int32_t kind)
{
    switch (kind) {
    case kStart:
        return m_startButton;
    case kFinish:
        return m_finishButton;
    default:
        return m_startAndFinishButton;
    }
}

void CStartFinishDlg::OnInitDialog()
{
    if (!m_kindMixed) {
        ZCHECK(m_kind == kStart || m_kind == kStartAndFinish || m_kind == kFinish);
        GetButton(m_kind).Select();
    }
    CShapePropertiesDlg::OnInitDialog();
}

void CStartFinishDlg::OnDefault()
{
    // With no button selected the loop changes nothing: the kind stays mixed and the preference
    // keeps its value.
    for (const int32_t kind : { kStart, kFinish, kStartAndFinish }) {
        if (!GetButton(kind).IsSelected())
            continue;
        m_kind = kind;
        m_kindMixed = false;
        SetPrefInt(GetPrefPrefix(false) + L"StartAndFinish", kind == kStartAndFinish ? 1 : 0);
    }
    CShapePropertiesDlg::OnDefault();
}
