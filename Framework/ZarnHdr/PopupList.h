#pragma once
// The pop-up list: a button that shows the chosen item and opens a menu of all items. Items
// are numbered by insertion; a sorted list shows them in the user's collating order, and equal
// texts stay distinct entries by blanks appended to the later ones.

#include "Control.h"
#include "Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPopupList;

// One entry of the platform's menu: its title and the index of its item.
struct CPopupEntry {
    std::wstring title;
    int32_t tag { 0 };

    bool operator==(const CPopupEntry&) const = default;
};

// The menu entries for the items, in the order the menu shows them: each title is the item's
// text with one blank appended as long as an earlier entry has that title; in a sorted list
// each entry goes before the first entry whose title does not compare less (CompareTextNoCase),
// else at the end.
std::vector<CPopupEntry> ArrangePopupEntries(const std::vector<std::wstring>& items, bool sorted);

// The platform's pop-up button.
class CNativePopupList : public CNativeView {
public:
    // What the view's last action was.
    enum class Action { Chosen, MenuOpened, MenuClosed };

    // Replaces the entries.
    virtual void SetEntries(const std::vector<CPopupEntry>& entries) = 0;
    // Shows the entry of that tag; nothing when there is none.
    virtual void SelectTag(int32_t tag) = 0;
    // The tag of the entry shown; -1 for none.
    virtual int32_t GetSelectedTag() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Valid while the action runs.
    virtual Action GetAction() const = 0;
};

// The platform's part: a pop-up button in the window's content at the frame, shown; null for
// a window without a native window.
std::unique_ptr<CNativePopupList> CreateNativePopupList(CWindow& window, const CRect& frame);

class CPopupList : public CControl {
public:
    explicit CPopupList(bool sorted);

    // Appends an item and answers its index. Items added after Create stay in the list but do
    // not reach the menu.
    int32_t AddItem(const std::wstring& text);
    // An index outside the items fails a check and keeps the previous selection.
    void SetSelection(int32_t index);
    // 0 while none was set; after Create without one, the item the menu shows first.
    int32_t GetSelection() const { return m_selection; }
    bool HasSelection() const { return m_hasSelection; }
    const std::vector<std::wstring>& GetItems() const { return m_items; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsSorted() const { return m_sorted; }
    // The handler told when the menu opens.
    void SetMenuTrackingHandler(const CEvent<CPopupList*>& handler) { m_menuOpenedEvent = handler; }

    // CControl.
    // Horizontal 40, widest item's width + 40; vertical 22, 22, 24.
    void ComputeSizes() override;
    // Fills the menu and selects the stored selection, or the first entry when none was set.
    // In a window without a native window a failed check, and the list stays without a view.
    void Create(CWindow* window) override;
    // A chosen entry becomes the selection (a tag outside the items fails a check and keeps the
    // selection) and fires the change event; the menu's opening and closing fire theirs. A
    // sender that is not the list's view fails a check.
    void OnAction(CNativeView& sender) override;

    CEvent<CPopupList*> m_changeEvent;
    CEvent<CPopupList*> m_menuOpenedEvent;
    CEvent<CPopupList*> m_menuClosedEvent;

private:
    CNativePopupList* GetNative() const;
    bool IsItemIndex(int32_t index) const;

    bool m_sorted { false };
    std::vector<std::wstring> m_items;
    int32_t m_selection { 0 };
    bool m_hasSelection { false };
    bool m_enabled { true };
};
