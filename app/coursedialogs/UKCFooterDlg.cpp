#include "coursedialogs/UKCFooterDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"

#include <array>

namespace {

constexpr CStringTable::Id kCommand = UiText::ViewMenuUKCScoreSheet;
constexpr CStringTable::Id kTitle = UiText::ScoreSheetUKCScoreSheet;
constexpr std::array<CStringTable::Id, CUKCFooterDlg::kClassCount> kClassNames {
    UiText::ScoreSheetAgilityI, UiText::ScoreSheetAgilityII, UiText::ScoreSheetAgilityIII, UiText::ScoreSheetAgilityChampion,
    UiText::ScoreSheetJumpersI, UiText::ScoreSheetJumpersII, UiText::ScoreSheetJumpersIII, UiText::ScoreSheetJumpersChampion,
    UiText::ScoreSheetGamesI, UiText::ScoreSheetGamesII, UiText::ScoreSheetGamesIII, UiText::ScoreSheetGamesChampion,
};

bool IsClass(int32_t ukcClass)
{
    return ukcClass >= 1 && ukcClass <= CUKCFooterDlg::kClassCount;
}

}

CUKCFooterDlg::CUKCFooterDlg(CCourse* course)
    : CDialog(kTitle), m_course(course), m_show(GetString(UiText::ScoreSheetShowUKCScore), course->GetSettings().showUKCFooter, false),
      m_classLabel(GetString(UiText::ScoreSheetClass))
{
    SetHelpKey(L"UKC");
    for (CStringTable::Id name : kClassNames)
        m_classes.AddItem(GetString(name));
    const int32_t stored = course->GetSettings().ukcClass;
    SetClass(IsClass(stored) ? stored : 1);
    m_classes.SetEnabled(m_show.IsChecked());
    m_show.m_changeEvent = MakeMemberEvent<CCheckBox*>(this, &CUKCFooterDlg::OnShowChanged);

    m_classRow.SetCellAt(0, &m_classLabel);
    m_classRow.SetCellAt(1, &CSpacer::HGap8);
    m_classRow.SetCellAt(2, &m_classes);
    m_classRow.SetCellAt(3, &CSpacer::HGap16);
    m_content.SetCellAt(0, &m_show);
    m_content.SetCellAt(1, &CSpacer::VGap16);
    m_content.SetCellAt(2, &m_classRow);
    SetContent(&m_content);
}

void CUKCFooterDlg::SetClass(int32_t ukcClass)
{
    if (ZCHECK(IsClass(ukcClass)))
        m_classes.SetSelection(ukcClass - 1);
}

void CUKCFooterDlg::OnShowChanged(CCheckBox* box)
{
    m_classes.SetEnabled(box->IsChecked());
}

void CUKCFooterDlg::OnDefault()
{
    m_course->SetUKCClass(m_classes.GetSelection() + 1);
    m_course->SetShowUKCFooter(m_show.IsChecked());
    m_course->DeselectAll();
    m_course->CheckpointUndoById(kCommand);
    m_course->StateChanged();
    CDialog::OnDefault();
}
