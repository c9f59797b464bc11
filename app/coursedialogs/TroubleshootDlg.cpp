#include "coursedialogs/TroubleshootDlg.h"

#include "Check.h"
#include "LayoutItem.h"
#include "Preferences.h"

namespace {

// The formatted text draws through its own simple scene unless this is 0.
constexpr const wchar_t* kSimpleSceneKey = L"FmtTextSimpleScene";

}

CTroubleshootDlg::CTroubleshootDlg()
    : CDialog(std::wstring(L"Troubleshooting")),
      m_avoidGdi(L"Avoid GDI for text", GetPrefInt(kSimpleSceneKey, 1) == 0, false),
      m_crashLog(L"Create Crash Log", false)
{
    m_crashLog.m_clickEvent = MakeMemberEvent<CButton*>(this, &CTroubleshootDlg::OnCreateCrashLog);
    m_content.Append(&m_avoidGdi);
    m_content.Append(&CSpacer::VGap16);
    m_content.Append(&m_crashLog);
    m_content.AppendSpacer();
    SetContent(&m_content);
}

void CTroubleshootDlg::OnDefault()
{
    SetPrefInt(kSimpleSceneKey, m_avoidGdi.IsChecked() ? 0 : 1);
    CDialog::OnDefault();
}

void CTroubleshootDlg::OnCreateCrashLog(CButton*)
{
    ZFAIL();
    EndDialog();
}
