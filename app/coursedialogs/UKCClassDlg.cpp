#include "coursedialogs/UKCClassDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

namespace {

constexpr CStringTable::Id kTitle = UiText::ScoreSheetUKCScoreSheet;
constexpr CStringTable::Id kFirstClassName = UiText::ScoreSheetAgilityI;

}

CUKCClassDlg::CUKCClassDlg() : CDialog(kTitle), m_label(GetString(UiText::ScoreSheetClass))
{
    SetHelpKey(L"UKC");
    for (int32_t entry = 0; entry < kClassCount; ++entry)
        m_classes.AddItem(GetString(kFirstClassName + entry));
    m_classes.SetSelection(0);
    m_row.SetCellAt(0, &m_label);
    m_row.SetCellAt(1, &CSpacer::HGap8);
    m_row.SetCellAt(2, &m_classes);
    SetContent(&m_row);
}

void CUKCClassDlg::SetClass(int32_t ukcClass)
{
    if (ZCHECK(ukcClass >= 1 && ukcClass <= kClassCount))
        m_classes.SetSelection(ukcClass - 1);
}
