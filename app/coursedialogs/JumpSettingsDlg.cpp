/*
 * Sets a course's jump height and the length and plank count of its long jump. Heights come from a
 * fixed list of even steps, converted to and from list positions by two small functions. Choosing
 * another height fills the long jump fields from the course's spec list, and the user may still
 * edit them. OK checks that the planks fit the length before it changes the course.
 */
#include "coursedialogs/JumpSettingsDlg.h"

#include "LayoutItem.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CStringTable::Id kCommand = UiText::EditMenuJumpSettings;
constexpr CStringTable::Id kTitle = UiText::JumpSettingsJumpSettings;
constexpr CStringTable::Id kTooShort = UiText::MessageLongJumpToo;
// A long jump of 6 inches to 6 feet, stepped by 4 inches or 10 centimetres, of 1 to 5 planks.
constexpr int32_t kMinLengthInches = 6;
constexpr int32_t kMaxLengthInches = 72;
constexpr int32_t kUsStep = 4;
constexpr int32_t kMetricStep = 10;
constexpr int32_t kMaxPlanks = 5;
// Each plank needs 60 units of length, less one.
constexpr float kUnitsPerPlank = 60;
// A metric course lists the heights in whole 5 cm steps.
constexpr float kMetricHeightScale = 25 / 25.4f;

// The scale changes only the text: 120 units are 12 inches or 30.48 cm, and 120 * 25 / 25.4 shows
// as 30 cm. The height stored and looked up stays 120. An asterisk marks the heights found in the
// spec list's jump heights.
std::wstring HeightText(const CCourse& course, float height)
{
    std::wstring text = course.IsMetric() ? FormatLength(LengthUnit::kCentimetres, true, height * kMetricHeightScale)
                                          : FormatLength(LengthUnit::kInches, true, height);
    if (course.GetSpecList().GetJumpHeights().HasHeight(height))
        text += L"  *";
    return text;
}

}

// Entry 0 is 20 units, or 2 inches, and each further entry adds as much: entry 5 is 120.
float CJumpSettingsDlg::HeightOfEntry(int32_t entry)
{
    return static_cast<float>(20 + 20 * entry);
}

int32_t CJumpSettingsDlg::EntryOfHeight(float height)
{
    // A height between two entries takes the lower one: 135 gives 5.75, cut to entry 5, which is
    // 120.
    const float entry = std::trunc((height - 20) / 20);
    // Written as a negated test so that a NaN also ends at entry 0.
    if (!(entry >= 0))
        return 0;
    // The upper limit is applied while the value is still a float, so the cast never meets a
    // number too large for an int32_t.
    return entry >= kHeightCount - 1 ? kHeightCount - 1 : static_cast<int32_t>(entry);
}

CJumpSettingsDlg::CJumpSettingsDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_heightLabel(GetString(UiText::JumpSettingsJumpHeight)), m_lengthLabel(GetString(UiText::JumpSettingsLongJumpLength)),
      m_planksLabel(GetString(UiText::JumpSettingsLongJumpPlanks)), m_length(kMinLengthInches, kMaxLengthInches, kUsStep, kMetricStep, course->IsMetric()),
      m_planks(1, kMaxPlanks, 1)
{
    for (int32_t entry = 0; entry < kHeightCount; ++entry)
        m_heights.AddItem(HeightText(*course, HeightOfEntry(entry)));
    m_heights.SetSelection(EntryOfHeight(course->GetJumpHeight()));
    m_heights.m_changeEvent = MakeMemberEvent<CPopupList*>(this, &CJumpSettingsDlg::OnHeightChanged);
    // The fields open with the course's own long jump, which may differ from the spec list's; the
    // list's values come in only through OnHeightChanged.
    m_length.SetValue(course->GetLongJumpLength());
    m_planks.SetValue(course->GetLongJumpPlanks());

    m_heightRow.SetCell(0, 0, &m_heightLabel);
    m_heightRow.SetCell(1, 0, &CSpacer::HGap8);
    m_heightRow.SetCell(2, 0, &m_heights);
    m_longJumpGrid.SetCell(0, 0, &m_lengthLabel);
    m_longJumpGrid.SetCell(1, 0, &CSpacer::HGap8);
    m_longJumpGrid.SetCell(2, 0, &m_length);
    m_longJumpGrid.SetCell(0, 1, &CSpacer::VGap12);
    m_longJumpGrid.SetCell(0, 2, &m_planksLabel);
    m_longJumpGrid.SetCell(2, 2, &m_planks);
    m_content.SetCellAt(0, &m_heightRow);
    m_content.SetCellAt(1, &CSpacer::VGap16);
    m_content.SetCellAt(2, &m_longJumpGrid);
    SetContent(&m_content);
}

// Replaces both long jump fields, including anything typed there, with what the lookup gives for
// the new height.
void CJumpSettingsDlg::OnHeightChanged(CPopupList*)
{
    float length = 0;
    int32_t planks = 0;
    m_course->GetSpecList().GetJumpHeights().Lookup(HeightOfEntry(m_heights.GetSelection()), length, planks);
    m_length.SetValue(length);
    m_planks.SetValue(planks);
}

void CJumpSettingsDlg::OnDefault()
{
    float length = 0;
    int32_t planks = 0;
    if (!m_length.GetEditedValue(length, true) || !m_planks.GetValue(planks, true))
        return;
    // Three planks need 3 * 60 - 1 = 179 units: a length of 179 passes and 178 is refused. The
    // dialog then stays open and the course is unchanged.
    if (static_cast<float>(planks) * kUnitsPerPlank - 1 > length) {
        CMessageBox::Show(GetString(kTooShort), CMessageBox::kCritical, {});
        return;
    }
    // All three values are set before the checkpoint, so one undo step covers them together.
    m_course->SetJumpHeight(HeightOfEntry(m_heights.GetSelection()));
    m_course->SetLongJumpLength(length);
    m_course->SetLongJumpPlanks(planks);
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    CDialog::OnDefault();
}
