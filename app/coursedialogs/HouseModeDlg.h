#pragma once
// The house-style dialog, typed for from the course view: one box that turns the publisher's
// house-style mode on or off. Its texts are not translated. The dialog deletes itself when
// its run ends: make it with new and run it with DoModal.

#include "CheckBox.h"
#include "Dialog.h"

class CHouseModeDlg final : public CDialog {
public:
    CHouseModeDlg();

    CCheckBox& GetHouseModeBox() { return m_houseMode; }

protected:
    void OnDefault() override;

private:
    CCheckBox m_houseMode;
};
