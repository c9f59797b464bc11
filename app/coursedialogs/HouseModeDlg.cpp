/*
 * Shows one check box that starts at the current mode, and on OK stores it as a 1 or 0 preference.
 */
#include "coursedialogs/HouseModeDlg.h"

#include "Preferences.h"
#include "measure/HouseMode.h"

CHouseModeDlg::CHouseModeDlg()
    : CDialog(std::wstring(L"Quillfen features")), m_houseMode(L"Quillfen mode", IsHouseMode(), false)
{
    SetContent(&m_houseMode);
}

void CHouseModeDlg::OnDefault()
{
    SetPrefInt(L"QuillfenMode", m_houseMode.IsChecked() ? 1 : 0);
    CDialog::OnDefault();
}
