/*
 * Mirrors the framework's menu tree in Qt objects and keeps the two in step. The Append calls file
 * a QAction for each command and submenu in a map; the Apply calls later find the action by its
 * node and copy the node's state onto it. Control comes back through two signal handlers, one
 * before a menu shows and one when a command is chosen, both holding references to framework
 * objects. Key equivalents become key sequences here, for the actions and for the search that
 * refreshes menus before a shortcut.
 */
#include "QtMenu.h"

#include "CallbackScope.h"
#include "Menu.h"
#include "QtString.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <map>

namespace {

Qt::Key ToQtKey(KeyCode code)
{
    switch (code) {
    case KeyCode::Up:
        return Qt::Key_Up;
    case KeyCode::Down:
        return Qt::Key_Down;
    case KeyCode::Left:
        return Qt::Key_Left;
    case KeyCode::Right:
        return Qt::Key_Right;
    case KeyCode::Return:
        return Qt::Key_Return;
    case KeyCode::Tab:
        return Qt::Key_Tab;
    case KeyCode::ForwardDelete:
        return Qt::Key_Delete;
    // Delete erases backwards, which is Qt's Backspace; ForwardDelete is Qt's Delete.
    case KeyCode::Delete:
        return Qt::Key_Backspace;
    case KeyCode::Home:
        return Qt::Key_Home;
    case KeyCode::End:
        return Qt::Key_End;
    case KeyCode::PageUp:
        return Qt::Key_PageUp;
    case KeyCode::PageDown:
        return Qt::Key_PageDown;
    case KeyCode::Plus:
        return Qt::Key_Plus;
    case KeyCode::Minus:
        return Qt::Key_Minus;
    case KeyCode::Help:
        return Qt::Key_F1;
    default:
        return Qt::Key_unknown;
    }
}

// A Delete shortcut without modifiers answers the Delete key and Backspace alike, as users of
// either keyboard expect.
QList<QKeySequence> ToKeySequences(const CKeyEquivalent& keys)
{
    const bool bare = !keys.command && !keys.shift && !keys.option && keys.character == 0;
    if (bare && (keys.code == KeyCode::ForwardDelete || keys.code == KeyCode::Delete))
        return { QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace) };
    return { ToKeySequence(keys) };
}

class CQtNativeMenu final : public CNativeMenu {
public:
    explicit CQtNativeMenu(CMenu& menu)
    {
        const QString title = ToQString(menu.GetLabel().GetMarkedText());
        if (menu.GetKind() == CMenu::Kind::MenuBar) {
            m_bar = new QMenuBar;
            return;
        }
        m_menu = new QMenu(title);
        QObject::connect(m_menu, &QMenu::aboutToShow, m_menu, [&menu] {
            const CCallbackScope scope;
            menu.UpdateEnabled();
        });
    }

    // A choice of this menu may be running: the Qt objects go once it has returned.
    ~CQtNativeMenu() override
    {
        // The handlers hold references to the menu and its items, while deleteLater keeps the Qt
        // objects alive until control is back in the event loop. Cutting the signals first keeps a
        // late one from reaching a destroyed item. An action may already be gone, hence the null
        // test.
        for (const auto& [node, action] : m_entries) {
            if (action)
                action->disconnect();
        }
        if (m_menu) {
            m_menu->disconnect();
            m_menu->deleteLater();
        }
        if (m_bar)
            m_bar->deleteLater();
    }

    void AppendCommand(CMenuItem& item) override
    {
        auto* action = new QAction(ToQString(item.GetLabel().GetMarkedText()), Owner());
        action->setShortcuts(ToKeySequences(GetKeyEquivalent(item.GetAccelType(), item.GetKey())));
        if (item.GetToolTipId() != kNoToolTip)
            action->setToolTip(ToQString(GetString(item.GetToolTipId())));
        action->setEnabled(item.IsEnabled());
        action->setVisible(item.IsVisible());
        // The item is captured by reference, so it must outlive the connection, which ends with
        // the action or in the destructor above. DoCommand comes last because the menu may be
        // destroyed during it: nothing here touches item or action afterwards.
        QObject::connect(action, &QAction::triggered, action, [&item, action] {
            // The check mark is the command's, not Qt's toggle.
            action->setChecked(item.IsChecked());
            const CCallbackScope scope;
            item.DoCommand();
        });
        m_entries[&item] = action;
        AddAction(action);
    }

    void AppendSubmenu(CMenu& submenu) override
    {
        QMenu* menu = GetQMenu(submenu);
        if (!menu)
            return;
        // A submenu appears through its QMenu's own action, which that QMenu owns, so this entry
        // turns null by itself once the QMenu is deleted.
        QAction* action = menu->menuAction();
        m_entries[&submenu] = action;
        AddAction(action);
    }

    void AppendSeparator() override
    {
        if (m_bar)
            m_bar->addSeparator();
        else if (m_menu)
            m_menu->addSeparator();
    }

    void ApplyTitle(CMenuNode& node) override
    {
        if (QAction* action = Find(node))
            action->setText(ToQString(node.GetLabel().GetMarkedText()));
    }

    void ApplyChecked(CMenuItem& item) override
    {
        if (QAction* action = Find(item)) {
            // Checkable is never turned off here: a command checked once and then unchecked stays
            // checkable and loses just its mark.
            action->setCheckable(action->isCheckable() || item.IsChecked());
            action->setChecked(item.IsChecked());
        }
    }

    void ApplyEnabled(CMenuNode& node, bool enabled) override
    {
        if (QAction* action = Find(node))
            action->setEnabled(enabled);
    }

    void ApplyVisible(CMenuItem& item) override
    {
        if (QAction* action = Find(item))
            action->setVisible(item.IsVisible());
    }

    QPointer<QMenuBar> m_bar;
    QPointer<QMenu> m_menu;

private:
    QWidget* Owner() const { return m_bar ? static_cast<QWidget*>(m_bar) : m_menu.data(); }

    void AddAction(QAction* action)
    {
        if (QWidget* owner = Owner())
            owner->addAction(action);
    }

    QAction* Find(const CMenuNode& node) const
    {
        const auto found = m_entries.find(&node);
        return found == m_entries.end() ? nullptr : found->second.data();
    }

    // Keyed by the node's address; a node that was not appended has no entry, and the Apply calls
    // then do nothing.
    std::map<const CMenuNode*, QPointer<QAction>> m_entries;
};

CQtNativeMenu* ToQt(CMenu& menu) { return dynamic_cast<CQtNativeMenu*>(&menu.GetNative()); }

// Searches submenus at any depth. A command without a shortcut converts to an empty sequence, so
// empty keys would match it.
bool HoldsShortcut(const CMenu& menu, const QKeySequence& keys)
{
    return std::ranges::any_of(menu.GetItems(), [&keys](const std::unique_ptr<CMenuNode>& node) {
        if (const auto* submenu = dynamic_cast<const CMenu*>(node.get()))
            return HoldsShortcut(*submenu, keys);
        const auto* item = dynamic_cast<const CMenuItem*>(node.get());
        return item && ToKeySequence(GetKeyEquivalent(item->GetAccelType(), item->GetKey())) == keys;
    });
}

}

std::unique_ptr<CNativeMenu> CreateNativeMenu(CMenu& menu)
{
    return std::make_unique<CQtNativeMenu>(menu);
}

QMenuBar* GetQMenuBar(CMenu& menu)
{
    CQtNativeMenu* native = ToQt(menu);
    return native ? native->m_bar.data() : nullptr;
}

QMenu* GetQMenu(CMenu& menu)
{
    CQtNativeMenu* native = ToQt(menu);
    return native ? native->m_menu.data() : nullptr;
}

void UpdateMenusOfShortcut(CMenu& menuBar, const QKeySequence& keys)
{
    for (const std::unique_ptr<CMenuNode>& node : menuBar.GetItems()) {
        // The update is asked of the top-level menu, even where the match lies in one of its
        // submenus.
        if (auto* menu = dynamic_cast<CMenu*>(node.get()); menu && HoldsShortcut(*menu, keys))
            menu->UpdateEnabled();
    }
}

QKeySequence ToKeySequence(const CKeyEquivalent& keys)
{
    if (keys.IsEmpty())
        return {};
    // A character wins over a key code. Qt's letter keys carry the codes of the capitals, hence
    // the upper case: 'z' (122) with command becomes 90, Qt::Key_Z, and the result is Ctrl+Z.
    const int key = keys.character != 0 ? static_cast<int>(QChar::toUpper(keys.character)) : int(ToQtKey(keys.code));
    Qt::KeyboardModifiers modifiers;
    if (keys.command)
        modifiers |= Qt::ControlModifier;
    if (keys.shift)
        modifiers |= Qt::ShiftModifier;
    if (keys.option)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
