#pragma once
// The troubleshooting dialog, typed for from the course view: whether formatted text avoids
// the platform's text drawing, and a button that writes a crash log on demand. Its texts are
// not translated. The dialog deletes itself when its run ends: make it with new and run it
// with DoModal.

#include "Button.h"
#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"

class CTroubleshootDlg final : public CDialog {
public:
    CTroubleshootDlg();

    CCheckBox& GetAvoidGdiBox() { return m_avoidGdi; }
    CButton& GetCrashLogButton() { return m_crashLog; }

    // Reports a failed check, which writes the crash log at the process's first report, and
    // ends the dialog without storing anything.
    void OnCreateCrashLog(CButton* button);

protected:
    void OnDefault() override;

private:
    CGrid m_content { GridGrowth::Down };
    CCheckBox m_avoidGdi;
    CButton m_crashLog;
};
