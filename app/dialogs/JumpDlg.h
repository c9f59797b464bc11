#pragma once
// The property dialog of every jump kind, as far as the jump data uses it: the panels of
// the data kinds.

#include "dialogs/AscendingPanel.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/TirePanel.h"
#include "model/ShapeType.h"

class CJumpDlg final : public CShapePropertiesDlg {
public:
    // The course is not owned and must outlive the dialog.
    explicit CJumpDlg(CCourse* course) : CShapePropertiesDlg(course, CShapeType::kJumpFamilyNameId) {}

    CAscendingPanel& GetAscendingPanel() { return m_ascendingPanel; }
    const CAscendingPanel& GetAscendingPanel() const { return m_ascendingPanel; }
    CTirePanel& GetTirePanel() { return m_tirePanel; }
    const CTirePanel& GetTirePanel() const { return m_tirePanel; }

private:
    CAscendingPanel m_ascendingPanel;
    CTirePanel m_tirePanel;
};
