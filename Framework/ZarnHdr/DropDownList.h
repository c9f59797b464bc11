#pragma once
// The list box: a column of texts in a sunken frame with a vertical scroll bar, from which
// the user picks one. It is drawn by the framework (a panel scrolled by a list scroll view),
// in a built-in font as wide as the system font, so that its rows measure alike everywhere.
// Items are fixed by the first layout; the selection may change at any time.

#include "BorderFrame.h"
#include "Control.h"
#include "Event.h"
#include "Font.h"
#include "Panel.h"
#include "Scene.h"
#include "ScrollView.h"
#include "Subshape.h"

#include <cstdint>
#include <string>
#include <vector>

class CDropDownList;

// The rows of a list: a panel drawn by the platform's 2D graphics, taking the keyboard.
class CDropDownPopup : public CPanel, public CSubshape {
public:
    CDropDownPopup(CDropDownList& list, bool sorted);

    // The display order (item indices, one per row, sorted when asked: by character codes,
    // a shorter text before a longer one it begins) and the content width.
    void Build();
    const std::vector<int32_t>& GetDisplayOrder() const { return m_order; }
    // The widest text in the list font plus 4, rounded up; 10 before Build, 4 without items.
    float GetContentWidth() const { return m_contentWidth; }
    // The row showing the item; -1 when no row does.
    int32_t RowOfItem(int32_t item) const;
    int32_t GetRowCount() const { return static_cast<int32_t>(m_order.size()); }

    // CSubshape: the rows, the selected one highlighted and, while the panel has the
    // keyboard, outlined.
    void Draw(CGraphics* graphics) const override;
    // A new key, so that the rows are drawn again at the new size.
    void SetFrame(const CRect& frame) override;
    // Redraws the rows.
    void Redraw();

protected:
    // The arrows, Home, End, Page Up and Page Down.
    bool WantsKey(KeyCode code) override;
    // Without Option and Shift: moves the selection by a row (arrows), to either end (Home,
    // End) or by the rows in view (Page Up, Page Down), within the rows.
    void OnKeyDown(KeyCode code, bool option, bool shift) override;
    // Type-ahead: the next row after the selected one, wrapping, whose text begins with the
    // letter (ASCII compared without case); the selected row itself is never taken.
    void OnChar(char32_t c) override;
    // Selects the row under the pointer, when there is one.
    void OnMouseDown(const CPanelEvent& event) override;
    // Fires the list's focus event, then redraws.
    void OnFocusGained() override;
    void OnFocusLost() override;

private:
    void SelectRow(int32_t row);
    int32_t SelectedRow() const;

    bool m_sorted { false };
    CDropDownList& m_list;
    std::vector<int32_t> m_order;
    float m_contentWidth { 10 };
    CScene m_scene { true, 1 };
};

class CDropDownList : public CControl {
public:
    explicit CDropDownList(bool sorted);

    // Appends the item and returns its index. Items added after the first layout are kept but
    // not shown.
    int32_t AddItem(const std::wstring& text);
    const std::vector<std::wstring>& GetItems() const { return m_items; }
    // An index outside the items fails a check and keeps the selection. Once laid out, the
    // selected row is scrolled into view and drawn. Fires nothing.
    void SetSelection(int32_t item);
    // The selected item's index; 0 after construction.
    int32_t GetSelection() const { return m_selection; }
    bool IsBuilt() const { return m_built; }

    CDropDownPopup& GetPopup() { return m_popup; }
    const CDropDownPopup& GetPopup() const { return m_popup; }
    CListScrollView& GetScrollView() { return m_scrollView; }

    // The list font: built-in regular, sized so that "etaonirsh" is as wide as in the system
    // font. Made once per process.
    static const CFont& GetListFont();
    // The larger of the list font's line height and its box height plus 2, rounded up.
    static float GetRowHeight();

    // CControl.
    bool IsSizeDependent() const override { return true; }
    void ComputeSizes() override { ComputeSizesFor({}); }
    // The first call builds the rows and sizes the scroll view's document; every call takes
    // the bordered frame's ranges for the offered width, with room for the vertical bar.
    void ComputeSizesFor(CSize offered) override;
    // Its own frame and the bordered frame's; once built, the selected row is scrolled into view.
    void SetFrame(const CRect& frame) override;
    void SetVisible(bool visible) override;
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_frame.IsCreated(); }
    void Detach() override;
    void ApplyFrame() override {}
    void ApplyVisible() override {}

    // Fired when the list takes the keyboard.
    CEvent<CDropDownList*> m_focusEvent;

private:
    void ScrollSelectionIntoView();

    std::vector<std::wstring> m_items;
    int32_t m_selection { 0 };
    bool m_built { false };
    CDropDownPopup m_popup;
    CListScrollView m_scrollView;
    CBorderFrame m_frame;
};
