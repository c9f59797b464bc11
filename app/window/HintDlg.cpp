/*
 * Shows one hint text with a tick box. Building the dialog already counts the hint as shown, while
 * the lasting choice is written only in OnDefault.
 */
#include "window/HintDlg.h"

#include "LayoutItem.h"
#include "Preferences.h"
#include "measure/AppTexts.h"
#include "shapes/ShellServices.h"

namespace {

constexpr int32_t kTextWidthChars = 50;

}

CHintDlg::CHintDlg(CStringTable::Id hintId, const std::wstring& helpTopic)
    : CDialog(UiText::TipDlgTip), m_hintId(hintId), m_neverShow(GetString(UiText::TipDlgDontShowTip), false, false),
      m_text(GetString(hintId), kTextWidthChars)
{
    // The text, a gap, the stretching cell and the check box.
    m_content.Append(&m_text);
    m_content.Append(&CSpacer::VGap16);
    m_content.AppendSpacer();
    m_content.Append(&m_neverShow);
    GetShownHints().insert(hintId);
    SetHelpKey(helpTopic);
    SetContent(&m_content);
}

CHintDlg::~CHintDlg() = default;

void CHintDlg::Present(CStringTable::Id hintId, const std::wstring& helpTopic)
{
    (new CHintDlg(hintId, helpTopic))->DoModal();
}

void CHintDlg::OnDefault()
{
    // The box is read before the base handler ends the dialog, and a tick is not stored when the
    // dialog ends without OnDefault.
    if (m_neverShow.IsChecked())
        SetPrefInt(GetHintSuppressionKey(m_hintId), 1);
    CDialog::OnDefault();
}
