#pragma once
// The property dialog of every jump kind, as far as the jumps use it: the jump variant chosen
// and the panels of the jump data kinds, of which one is shown.

#include "dialogs/AscendingPanel.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/TirePanel.h"
#include "dialogs/WingPanel.h"
#include "rules/JumpData.h"
#include "shapes/ShapeType.h"

#include <vector>

class CJumpType;

class CJumpDlg final : public CShapePropertiesDlg {
public:
    // The course is not owned and must outlive the dialog.
    explicit CJumpDlg(CCourse* course) : CShapePropertiesDlg(course, CShapeType::kJumpFamilyNameId) {}

    // Called once per shape fed (and once for a creation template). The first type becomes
    // the chosen one and its data kind's panel is shown; a later different type clears the
    // choice, and shows the empty panel (kind None) when the data kinds differ. Each type
    // joins the list of variants and becomes the dialog's shape type. A null type fails a
    // check and changes nothing.
    void SetJumpData(const CJumpType* type);
    // Null when the shapes fed are of different types, or none was fed.
    const CJumpType* GetJumpType() const { return m_jumpType; }
    CJumpData::Kind GetShownDataKind() const { return m_shownKind; }
    // The variants in the order they were fed, each once.
    const std::vector<const CJumpType*>& GetVariants() const { return m_variants; }

    CWingPanel& GetWingPanel() { return m_wingPanel; }
    const CWingPanel& GetWingPanel() const { return m_wingPanel; }
    CAscendingPanel& GetAscendingPanel() { return m_ascendingPanel; }
    const CAscendingPanel& GetAscendingPanel() const { return m_ascendingPanel; }
    CTirePanel& GetTirePanel() { return m_tirePanel; }
    const CTirePanel& GetTirePanel() const { return m_tirePanel; }

private:
    bool m_fed { false };
    const CJumpType* m_jumpType { nullptr };
    CJumpData::Kind m_shownKind { CJumpData::Kind::None };
    std::vector<const CJumpType*> m_variants;
    CWingPanel m_wingPanel;
    CAscendingPanel m_ascendingPanel;
    CTirePanel m_tirePanel;
};
