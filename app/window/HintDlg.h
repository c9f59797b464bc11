#pragma once
// The one-time hint: its text, and a check box by which the user turns the hint off for good.
// Made by ShowHint through the presenter that start-up installs; self-deleting.

#include "CheckBox.h"
#include "Dialog.h"
#include "Grid.h"
#include "StringTable.h"
#include "WrappedLabel.h"

#include <string>

class CHintDlg final : public CDialog {
public:
    // Marks the hint shown for this run; the topic becomes the help key.
    CHintDlg(CStringTable::Id hintId, const std::wstring& helpTopic);
    ~CHintDlg() override;

    CCheckBox& GetNeverShowBox() { return m_neverShow; }

    // The presenter for ShowHint: makes the dialog and runs it modally.
    static void Present(CStringTable::Id hintId, const std::wstring& helpTopic);

protected:
    // Stores "NeverShow" + id = 1 when the box is ticked, then closes as accepted.
    void OnDefault() override;

private:
    CStringTable::Id m_hintId;
    CCheckBox m_neverShow;
    CGrid m_content { GridGrowth::Down };
    CWrappedLabel m_text;
};
