#pragma once
// The list of every open document window, front window first, from which the user brings
// one to the front: the Window menu's "More Windows" once more windows are open than the menu
// lists. Self-deleting.

#include "Dialog.h"
#include "DropDownList.h"

class CSelWinDlg final : public CDialog {
public:
    // Each window under its list label; the front window chosen.
    CSelWinDlg();

    CDropDownList& GetList() { return m_list; }

    // Makes the dialog and runs it modally.
    static void Run();

protected:
    // The window at the chosen place comes to the front, when it is still open.
    void OnAccepted() override;

private:
    CDropDownList m_list { false };
};
