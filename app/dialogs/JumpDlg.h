#pragma once
// The jump dialog, as far as the jump data uses it: the panels of the data kinds.

#include "dialogs/AscendingPanel.h"
#include "dialogs/TirePanel.h"

class CJumpDlg {
public:
    CAscendingPanel& GetAscendingPanel() { return m_ascendingPanel; }
    const CAscendingPanel& GetAscendingPanel() const { return m_ascendingPanel; }
    CTirePanel& GetTirePanel() { return m_tirePanel; }
    const CTirePanel& GetTirePanel() const { return m_tirePanel; }

private:
    CAscendingPanel m_ascendingPanel;
    CTirePanel m_tirePanel;
};
