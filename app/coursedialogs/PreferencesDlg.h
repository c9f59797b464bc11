#pragma once
// The preferences dialog: tunnel lengths on the map, the light-colour grid, and whether
// numbered dog paths leave the start and finish lines out. OK stores the three choices and lets the course's
// windows redraw. The dialog deletes itself when its run ends: make it with new and run it
// with DoModal.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"

class CCourse;

class CPreferencesDlg final : public CDialog {
public:
    // The course is not owned and must outlive the dialog.
    explicit CPreferencesDlg(CCourse* course);

    CCheckBox& GetTunnelLengthBox() { return m_tunnelLength; }
    CCheckBox& GetLightGridBox() { return m_lightGrid; }
    CCheckBox& GetStartFinishBox() { return m_startFinish; }

protected:
    void OnDefault() override;

private:
    CCourse* m_course;
    CGrid m_grid { 3, 5 };
    CCheckBox m_tunnelLength;
    CCheckBox m_lightGrid;
    CCheckBox m_startFinish;
};
