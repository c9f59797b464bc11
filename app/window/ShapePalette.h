#pragma once
// The shape palette of a course window: the kinds the user can place, of which it holds the
// chosen one (its display-name id, 2000 for none), and the Multiple button, which keeps a
// kind chosen after a shape is placed. For now it shows no buttons and takes no room; it
// keeps its place in the window's panel strip, its tool and its organisation list.

#include "Event.h"
#include "Panel.h"
#include "StringTable.h"

class CSpecList;

class CShapePalette final : public CPanel {
public:
    static constexpr CStringTable::Id kNoTool = 2000;

    // No kind chosen, the generic organisation list.
    CShapePalette();

    // No height; as wide as the strip.
    void ComputeSizes() override;

    // Clears the tool and takes the list; fires nothing.
    void SetSpecList(const CSpecList& list);
    const CSpecList& GetSpecList() const { return *m_specList; }
    // No kind chosen and Multiple released; fires nothing.
    void ClearTool();
    CStringTable::Id GetTool() const { return m_currentTool; }
    bool IsMultiple() const { return m_multiple; }

    // Fired with the palette after a click changed the tool.
    CEvent<CShapePalette*> m_toolChanged;

private:
    const CSpecList* m_specList { nullptr };
    CStringTable::Id m_currentTool { kNoTool };
    bool m_multiple { false };
};
