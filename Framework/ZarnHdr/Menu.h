#pragma once
// Menus: trees of CMenu nodes whose leaves are CMenuItem commands. Each document window owns
// a menu bar; the application has one more, the window-less menu bar, which shows nothing on
// this platform; panels pop context menus up. A menu is built (items and separators added),
// finalised once (labels and mnemonics), then shown; before it shows, every command's update
// event is asked for its state.

#include "Command.h"
#include "LabelText.h"

#include <memory>
#include <vector>

class CMenu;
class CMenuItem;

// What menus and items share: the label and the parent menu.
class CMenuNode {
public:
    explicit CMenuNode(CMenu* parent) : m_parent(parent) {}
    virtual ~CMenuNode() = default;

    CMenu* GetParent() const { return m_parent; }
    CLabelText& GetLabel() { return m_label; }
    const CLabelText& GetLabel() const { return m_label; }

    // Takes the label's text from the command's label text again.
    virtual void RefreshLabel() = 0;

protected:
    CLabelText m_label;
    CMenu* m_parent { nullptr };
};

// The platform's menu of a CMenu: a menu bar for kind 0, a pop-up menu otherwise. It mirrors
// the nodes' states into its entries and runs a command's DoCommand when it is chosen.
class CNativeMenu {
public:
    virtual ~CNativeMenu() = default;

    virtual void AppendCommand(CMenuItem& item) = 0;
    // The sub-menu's native menu becomes an entry of this one.
    virtual void AppendSubmenu(CMenu& submenu) = 0;
    virtual void AppendSeparator() = 0;
    // Mirror the node's current state into its entry.
    virtual void ApplyTitle(CMenuNode& node) = 0;
    virtual void ApplyChecked(CMenuItem& item) = 0;
    virtual void ApplyEnabled(CMenuNode& node, bool enabled) = 0;
    virtual void ApplyVisible(CMenuItem& item) = 0;
};

// The platform's part: the native menu of a menu. Before it shows, the native menu calls the
// menu's UpdateEnabled.
std::unique_ptr<CNativeMenu> CreateNativeMenu(CMenu& menu);

class CMenu : public CMenuNode, public CCommandBase {
public:
    enum class Kind : int32_t {
        MenuBar = 0,
        // A menu of a menu bar.
        Menu = 1,
        ContextMenu = 2,
        Submenu = 3,
    };

    // A menu bar and a context menu have no parent, the others must have one; a kind that does
    // not fit its parent fails a check and is taken all the same.
    CMenu(Id id, Id toolTipId, CMenu* parent, Kind kind);
    ~CMenu() override;

    // Adds an item or a sub-menu made for this menu, after a pending separator; the menu owns
    // it from then on. A null node or one made for another menu fails a check and is not added
    // (a node made for another menu is not taken over either).
    void AddItem(CMenuNode* node);
    // A separator before the next item, when there is one and the menu does not start or
    // already end with a separator.
    void AddSeparator();

    // The labels from the commands' texts and the mnemonics, in this menu and its sub-menus.
    virtual void Finalise();
    void RefreshLabel() override;
    // Every item's state from its update event; the menu is enabled exactly when one of its
    // items is enabled and visible.
    virtual void UpdateEnabled();
    void Update() override { UpdateEnabled(); }
    CCommandBase* FindCommand(Id id) override;

    // The menu bar of the active window: updates its items.
    void SetAsMainMenu();

    Kind GetKind() const { return m_kind; }
    // The items in order; null for a separator.
    const std::vector<std::unique_ptr<CMenuNode>>& GetItems() const { return m_items; }
    CNativeMenu& GetNative() { return *m_native; }

private:
    Kind m_kind;
    std::vector<std::unique_ptr<CMenuNode>> m_items;
    bool m_separatorPending { false };
    std::vector<CLabelText*> m_mnemonicLabels;
    std::unique_ptr<CNativeMenu> m_native;
};

class CMenuItem : public CMenuNode, public CCommand {
public:
    // Add it to the menu with AddItem afterwards. A null menu fails a check. `flag` is the
    // command table's; nothing here reads it.
    CMenuItem(Id titleId, Id toolTipId, CMenu* menu, AccelType accelType, char32_t key, bool flag = false);

    void RefreshLabel() override;
    bool GetFlag() const { return m_flag; }

protected:
    void ApplyLabel() override;
    void ApplyChecked() override;
    void ApplyEnabled() override;
    void ApplyVisible() override;

private:
    bool m_flag { false };
};
