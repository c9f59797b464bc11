/*
 * Builds a menu as a tree of nodes that it owns and mirrors it in a native menu. Items are added
 * first; Finalise then refreshes the labels, assigns the mnemonics and passes the titles to the
 * native side, going down into the submenus. Changes to the enabled state, titles and check marks
 * of a node reach the platform through the native menu of its parent.
 */
#include "Menu.h"

#include "Check.h"

namespace {

bool KindHasParent(CMenu::Kind kind) { return kind == CMenu::Kind::Menu || kind == CMenu::Kind::Submenu; }

bool IsKnownKind(CMenu::Kind kind)
{
    return kind == CMenu::Kind::MenuBar || kind == CMenu::Kind::Menu || kind == CMenu::Kind::ContextMenu
        || kind == CMenu::Kind::Submenu;
}

}

CMenu::CMenu(Id id, Id toolTipId, CMenu* parent, Kind kind)
    : CMenuNode(parent), CCommandBase(id, toolTipId), m_kind(kind)
{
    ZCHECK(IsKnownKind(kind));
    // A menu and a submenu must name their parent; a menu bar and a context menu must have none.
    ZCHECK(KindHasParent(kind) == (parent != nullptr));
    m_label.SetText(GetLabelText());
    m_native = CreateNativeMenu(*this);
}

CMenu::~CMenu() = default;

void CMenu::AddItem(CMenuNode* node)
{
    // The node must have been constructed with this menu as its parent. Otherwise nothing is added
    // and the menu does not take ownership.
    if (!ZCHECK(node && node->GetParent() == this))
        return;
    auto* item = dynamic_cast<CMenuItem*>(node);
    // Only forward delete and the help key are taken as keys of their own in a menu.
    if (item && item->GetAccelType() == AccelType::Key)
        ZCHECK(item->GetKey() == static_cast<char32_t>(KeyCode::ForwardDelete)
               || item->GetKey() == static_cast<char32_t>(KeyCode::Help));

    // A separator is written only when an item follows it, so none ends the menu. Its null entry
    // means that loops over m_items must allow for null.
    if (m_separatorPending) {
        m_items.push_back(nullptr);
        m_native->AppendSeparator();
        m_separatorPending = false;
    }
    m_items.emplace_back(node);
    m_mnemonicLabels.push_back(&node->GetLabel());
    if (item)
        m_native->AppendCommand(*item);
    else if (auto* submenu = dynamic_cast<CMenu*>(node))
        m_native->AppendSubmenu(*submenu);
}

void CMenu::AddSeparator()
{
    // An empty menu takes no separator, and repeated calls before the next item give a single one.
    if (!m_items.empty() && m_items.back())
        m_separatorPending = true;
}

void CMenu::Finalise()
{
    for (const std::unique_ptr<CMenuNode>& node : m_items) {
        if (node)
            node->RefreshLabel();
    }
    // Mnemonics are chosen over all labels of this menu together, so every label has to be fresh
    // by now.
    AssignMnemonics(m_mnemonicLabels);
    // Shown with their mnemonics.
    for (const std::unique_ptr<CMenuNode>& node : m_items) {
        if (node)
            m_native->ApplyTitle(*node);
    }
    for (const std::unique_ptr<CMenuNode>& node : m_items) {
        if (auto* submenu = dynamic_cast<CMenu*>(node.get()))
            submenu->Finalise();
    }
}

void CMenu::RefreshLabel()
{
    m_label.SetText(GetLabelText());
}

void CMenu::UpdateEnabled()
{
    bool anyEnabled = false;
    for (const std::unique_ptr<CMenuNode>& node : m_items) {
        auto* command = dynamic_cast<CCommandBase*>(node.get());
        if (!command)
            continue;
        command->Update();
        // A hidden command does not count, even when it is enabled.
        anyEnabled = anyEnabled || (command->IsEnabled() && command->IsVisible());
    }
    if (anyEnabled == m_enabled)
        return;
    m_enabled = anyEnabled;
    if (m_parent)
        m_parent->GetNative().ApplyEnabled(*this, m_enabled);
}

CCommandBase* CMenu::FindCommand(Id id)
{
    // The menu answers for its own id before its items do, and the first match in item order wins.
    if (id == m_id)
        return this;
    for (const std::unique_ptr<CMenuNode>& node : m_items) {
        auto* command = dynamic_cast<CCommandBase*>(node.get());
        if (CCommandBase* found = command ? command->FindCommand(id) : nullptr)
            return found;
    }
    return nullptr;
}

void CMenu::SetAsMainMenu()
{
    UpdateEnabled();
}

CMenuItem::CMenuItem(Id titleId, Id toolTipId, CMenu* menu, AccelType accelType, char32_t key, bool flag)
    : CMenuNode(menu), CCommand(titleId, toolTipId, accelType, key), m_flag(flag)
{
    ZCHECK(menu);
    m_label.SetText(GetLabelText());
}

void CMenuItem::RefreshLabel()
{
    m_label.SetText(GetLabelText());
}

void CMenuItem::ApplyLabel()
{
    RefreshLabel();
    if (m_parent)
        m_parent->GetNative().ApplyTitle(*this);
}

void CMenuItem::ApplyChecked()
{
    if (m_parent)
        m_parent->GetNative().ApplyChecked(*this);
}

void CMenuItem::ApplyEnabled()
{
    if (m_parent)
        m_parent->GetNative().ApplyEnabled(*this, IsEnabled());
}

void CMenuItem::ApplyVisible()
{
    if (m_parent)
        m_parent->GetNative().ApplyVisible(*this);
}
