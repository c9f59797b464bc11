#pragma once
// The property dialog of every jump kind: a pop-up that chooses the jump type and, under it,
// the panel of the chosen type's data kind (wings, ascending, tire or nothing). Choosing a
// type in the open dialog changes every edited jump to it. While the jumps fed differ in type
// the pop-up shows a blank entry and each jump keeps its own; while their data kinds differ
// too, the empty panel is shown.

#include "CardStack.h"
#include "PopupList.h"
#include "StaticText.h"
#include "Timer.h"
#include "dialogs/AscendingPanel.h"
#include "dialogs/NoJumpDataPanel.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/TirePanel.h"
#include "dialogs/WingPanel.h"
#include "obstacles/JumpData.h"

#include <cstdint>
#include <deque>

class CJumpType;

class CJumpDlg final : public CShapePropertiesDlg {
public:
    // Offers the organisation's jump types. The course is not owned and must outlive the
    // dialog.
    explicit CJumpDlg(CShapeCourse* course);

    // Called once per jump fed (and once for a creation template) with its type, before its
    // data fills the panel, and by a choice in the open dialog. The first type is chosen and
    // its data kind's panel shown; a later different type leaves none chosen. A type the
    // organisation does not offer is added to the pop-up. A null type fails a check.
    void SetJumpData(const CJumpType* type);
    // Appends the type to the pop-up unless the organisation does not offer it and `force`
    // is false. An id that is not a jump type's fails a check.
    void AddJumpType(uint32_t typeId, bool force);

    // The chosen type; asking while the jumps differ is a failed check and gives null.
    const CJumpType* GetJumpType() const;
    bool IsJumpTypeMixed() const { return m_jumpType == nullptr; }
    CJumpData::Kind GetShownDataKind() const { return m_currentPanel->GetDataKind(); }
    // The types the pop-up offers, in its order.
    const std::deque<const CJumpType*>& GetJumpTypes() const { return m_jumpTypes; }

    CPopupList& GetTypePopup() { return m_typePopup; }
    CWingPanel& GetWingPanel() { return m_wingPanel; }
    const CWingPanel& GetWingPanel() const { return m_wingPanel; }
    CAscendingPanel& GetAscendingPanel() { return m_ascendingPanel; }
    const CAscendingPanel& GetAscendingPanel() const { return m_ascendingPanel; }
    CTirePanel& GetTirePanel() { return m_tirePanel; }
    const CTirePanel& GetTirePanel() const { return m_tirePanel; }
    CJumpDataPanel* GetCurrentPanel() const { return m_currentPanel; }

    // The pop-up's change: the blank entry leaves the type mixed, a type is chosen.
    void OnTypeChosen(CPopupList* list);

protected:
    // The shown panel validates and remembers its values for the chosen type, then the base.
    void OnDefault() override;
    // A blank entry when no type is chosen; the panel shows its values.
    void OnInitDialog() override;
    // Starts the timer of the hint shown after opening.
    bool OnShown() override;

private:
    CJumpDataPanel* PanelOf(CJumpData::Kind kind);
    void OnHintTimer(CTimer* timer);

    const CJumpType* m_jumpType { nullptr };
    bool m_initialised { false };
    std::deque<const CJumpType*> m_jumpTypes;
    CJumpDataPanel* m_currentPanel { nullptr };
    CTimer m_hintTimer;
    CGrid m_panel { 1, 3 };
    CGrid m_typeRow { 4, 1 };
    CStaticText m_typeLabel;
    CPopupList m_typePopup { false };
    CCardStack m_cards { true };
    CWingPanel m_wingPanel;
    CAscendingPanel m_ascendingPanel;
    CTirePanel m_tirePanel;
    CNoJumpDataPanel m_noDataPanel;
};
