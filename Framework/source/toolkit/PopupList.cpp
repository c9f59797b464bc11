/*
 * Holds a popup menu's item texts and selection in the order they were added, and maps them to a
 * native control whose entries may be sorted. An item's index travels as its entry's tag, so a
 * selection means the same item whatever the display order. State set before Create waits in
 * members and is copied to the native view there; afterwards SetSelection and SetEnabled update
 * both sides. The native view reports back through OnAction, which records a choice and fires the
 * matching event.
 */
#include "PopupList.h"

#include "Check.h"
#include "SystemFont.h"
#include "TextCompare.h"

#include <algorithm>

std::vector<CPopupEntry> ArrangePopupEntries(const std::vector<std::wstring>& items, bool sorted)
{
    std::vector<CPopupEntry> entries;
    entries.reserve(items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        // Equal texts stay distinct entries.
        std::wstring title = items[index];
        const auto hasTitle = [&title](const CPopupEntry& entry) { return entry.title == title; };
        // Spaces are added until the title is unique, so "A", "A", "A" become "A", "A " and "A  ".
        // The test is exact: "a" and "A" both stay as they are.
        while (std::any_of(entries.begin(), entries.end(), hasTitle))
            title.push_back(L' ');

        auto position = entries.end();
        if (sorted) {
            // An insertion sort: the title goes before the first entry that compares equal or
            // greater, so on a tie the later item comes first. Items "b", "a" give "a" with tag 1,
            // then "b" with tag 0.
            position = std::find_if(entries.begin(), entries.end(), [&title](const CPopupEntry& entry) {
                return CompareTextNoCase(entry.title, title) >= 0;
            });
        }
        entries.insert(position, CPopupEntry { std::move(title), static_cast<int32_t>(index) });
    }
    return entries;
}

CPopupList::CPopupList(bool sorted) : m_sorted(sorted) {}

int32_t CPopupList::AddItem(const std::wstring& text)
{
    m_items.push_back(text);
    return static_cast<int32_t>(m_items.size()) - 1;
}

void CPopupList::SetSelection(int32_t index)
{
    if (!ZCHECK(IsItemIndex(index)))
        return;
    m_selection = index;
    m_hasSelection = true;
    if (CNativePopupList* native = GetNative())
        native->SelectTag(index);
}

void CPopupList::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (CNativePopupList* native = GetNative())
        native->SetEnabled(enabled);
}

void CPopupList::ComputeSizes()
{
    int32_t widest = 0;
    for (const std::wstring& item : m_items)
        widest = std::max(widest, CSystemFont::GetTextWidth(item));
    // If the widest text measures 100, the preferred width is 140. An empty list prefers the
    // minimum of 40.
    m_horizontal = { 40, widest + 40, 0, 0 };
    m_vertical = { 22, 22, 24, 0 };
}

void CPopupList::Create(CWindow* window)
{
    if (!ZCHECK(window))
        return;
    std::unique_ptr<CNativePopupList> native = CreateNativePopupList(*window, GetFrame());
    if (!ZCHECK(native))
        return;
    const std::vector<CPopupEntry> entries = ArrangePopupEntries(m_items, m_sorted);
    native->SetEntries(entries);
    // Without a selection, the entry the menu shows first.
    if (!m_hasSelection && !entries.empty()) {
        // In a sorted list the front entry need not be item 0, so its tag is taken rather than a
        // fixed index.
        m_selection = entries.front().tag;
        m_hasSelection = true;
    }
    native->SelectTag(m_selection);
    native->SetEnabled(m_enabled);
    AdoptNativeView(std::move(native));
}

void CPopupList::OnAction(CNativeView& sender)
{
    CNativePopupList* native = GetNative();
    if (!ZCHECK(native && &sender == native))
        return;
    switch (native->GetAction()) {
    case CNativePopupList::Action::Chosen: {
        const int32_t tag = native->GetSelectedTag();
        if (!ZCHECK(IsItemIndex(tag)))
            return;
        // Stored before the event fires, so that a handler reads the new selection.
        m_selection = tag;
        m_hasSelection = true;
        m_changeEvent.Fire(this);
        break;
    }
    case CNativePopupList::Action::MenuOpened:
        m_menuOpenedEvent.Fire(this);
        break;
    case CNativePopupList::Action::MenuClosed:
        m_menuClosedEvent.Fire(this);
        break;
    }
}

CNativePopupList* CPopupList::GetNative() const
{
    return static_cast<CNativePopupList*>(GetNativeView());
}

bool CPopupList::IsItemIndex(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_items.size();
}
