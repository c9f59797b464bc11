#pragma once
// The shape palette of a course window: one toggle button per kind the user can place, of
// which it holds the chosen one (its display-name id, UiText::Trevalle for none), and the Multiple
// button, which keeps a kind chosen after a shape is placed. It shows only the kinds the course's
// organisation list allows, each under that organisation's name for it.

#include "Event.h"
#include "StringTable.h"
#include "Toolbar.h"
#include "measure/AppTexts.h"

#include <cstdint>
#include <span>

class CCommand;
class CSpecList;

// One button of the palette, in order; a new group starts after a separator.
struct CPaletteEntry {
    int32_t group { 0 };
    const wchar_t* image { nullptr };
    CStringTable::Id titleId { UiText::Trevalle };
    CStringTable::Id toolTipId { UiText::Trevalle };
};

class CShapePalette final : public CToolbar {
public:
    static constexpr CStringTable::Id kNoTool = UiText::Trevalle;
    static constexpr CStringTable::Id kMultipleId = UiText::KindMultiple;

    // The 51 buttons in their 12 groups: Multiple first, then the 50 kinds.
    static std::span<const CPaletteEntry> GetEntries();

    // No kind chosen, Multiple released, the generic organisation list.
    CShapePalette();
    ~CShapePalette() override;

    // Clears the tool, takes the list and shows and names the buttons as it says; fires
    // nothing.
    void SetSpecList(const CSpecList& list);
    const CSpecList& GetSpecList() const { return *m_specList; }
    // No kind chosen and Multiple released; fires nothing.
    void ClearTool();
    CStringTable::Id GetTool() const { return m_currentTool; }
    bool IsMultiple() const;

    // Fired with the palette after a click changed the tool.
    CEvent<CShapePalette*> m_toolChanged;

private:
    void AddKindButton(const CPaletteEntry& entry);
    // The chosen kind's button checked or not; nothing while no kind is chosen.
    void CheckCurrentButton(bool checked);
    // Multiple and the chosen kind's button released, no kind chosen.
    void ReleaseTool();

    void OnKindClicked(CStringTable::Id id);
    void OnMultipleClicked(CStringTable::Id id);
    void OnUpdateKindButton(CCommand* button);

    const CSpecList* m_specList { nullptr };
    CStringTable::Id m_currentTool { kNoTool };
    // Owned by the toolbar.
    CToolbarButton* m_multipleButton { nullptr };
    CEvent<CStringTable::Id> m_kindClicked;
    CEvent<CCommand*> m_kindUpdate;
};
