#include "coursedialogs/PreferencesDlg.h"

#include "LayoutItem.h"
#include "Preferences.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "measure/DisplayPreferences.h"

CPreferencesDlg::CPreferencesDlg(CCourse* course)
    : CDialog(UiText::PrefsPreferences), m_course(course),
      m_tunnelLength(GetString(UiText::PrefsShowLengthEvery), ShowTunnelLength(), false),
      m_lightGrid(GetString(UiText::PrefsDrawGridLight), ShowLightColorGrid(), false),
      m_startFinish(GetString(UiText::PrefsLeaveStartFinish), IsIncludeStartFinInPath(), false)
{
    m_grid.SetCell(0, 0, &m_tunnelLength);
    m_grid.SetCell(1, 0, &CSpacer::HGap8);
    m_grid.SetCell(0, 1, &CSpacer::VGap12);
    m_grid.SetCell(0, 2, &m_lightGrid);
    m_grid.SetCell(1, 2, &CSpacer::HGap8);
    m_grid.SetCell(0, 3, &CSpacer::VGap12);
    m_grid.SetCell(0, 4, &m_startFinish);
    m_grid.SetCell(1, 4, &CSpacer::HGap8);
    SetContent(&m_grid);
}

void CPreferencesDlg::OnDefault()
{
    SetPrefInt(L"PrefShowTunnelLength", m_tunnelLength.IsChecked() ? 1 : 0);
    SetPrefInt(L"PrefShowLightColorGrid", m_lightGrid.IsChecked() ? 1 : 0);
    SetPrefInt(L"PrefIncludeStartFinInPath", m_startFinish.IsChecked() ? 1 : 0);
    // In the map view the 3D camera's toolbar and record are refreshed once, through a state
    // change with the camera on, and both flags end off.
    if (!m_course->GetSettings().show3D) {
        m_course->Set3D(false);
        m_course->Set3DCamera(true);
        m_course->StateChanged();
        m_course->Set3D(false);
        m_course->Set3DCamera(false);
    }
    m_course->StateChanged();
    CDialog::OnDefault();
}
