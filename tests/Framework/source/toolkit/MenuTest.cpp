/*
 * Checks how a menu tree is built, searched and kept up to date. Each test makes a root, either a
 * menu bar or a context menu, and hangs menus and items below it, naming the parent both in the
 * constructor and through AddItem. Finalise and UpdateEnabled are then called on the root alone,
 * and the results are read from the nodes below. Wrong use is expected to fail a check, which
 * CExpectedCheck catches and counts.
 */
#include "Menu.h"

#include "ExpectedCheck.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Here the ids only tell commands apart, so they must differ from one another. The tests that read
// labels set them by hand.
constexpr CCommandBase::Id kFile = UiText::FileMenuOpenCourseAgain;
constexpr CCommandBase::Id kOpen = UiText::EditMenuEdit;
constexpr CCommandBase::Id kRecent = UiText::EditMenuUndoChangesCopy;
constexpr CCommandBase::Id kClose = UiText::EditMenuUndo;
constexpr CCommandBase::Id kView = UiText::EditMenuUndo2;

// The item names the menu as its parent before it is added, because AddItem refuses an item of
// another menu. No test deletes it afterwards; the returned pointer is just for looking at it.
CMenuItem* AddCommand(CMenu& menu, CCommandBase::Id id, const std::wstring& label = {})
{
    auto* item = new CMenuItem(id, kNoToolTip, &menu, AccelType::None, 0);
    if (!label.empty())
        item->SetLabelText(label);
    menu.AddItem(item);
    return item;
}

// The layout of a menu: 'i' an item, '-' a separator.
std::string Layout(const CMenu& menu)
{
    std::string layout;
    // A separator is stored as a null entry among the items.
    for (const auto& node : menu.GetItems())
        layout += node ? 'i' : '-';
    return layout;
}

// Seven calls leave four entries: the first separator has nothing before it, the middle pair
// becomes one, and the last has nothing after it. Finalise is not called, so the list must be
// right without it.
TEST(CMenu, SeparatorsNeverLeadDoubleOrTrail)
{
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    CMenu file(kFile, kNoToolTip, &bar, CMenu::Kind::Menu);
    file.AddSeparator();
    AddCommand(file, kOpen);
    file.AddSeparator();
    file.AddSeparator();
    AddCommand(file, kRecent);
    AddCommand(file, kClose);
    file.AddSeparator();
    EXPECT_EQ(Layout(file), "i-ii");
}

// "Open" takes the O, so "Open Recent" moves on to the R of its second word. Finalise on the bar
// reaches items two levels down.
TEST(CMenu, FinaliseGivesTheItemsTheirMnemonics)
{
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    auto* file = new CMenu(kFile, kNoToolTip, &bar, CMenu::Kind::Menu);
    bar.AddItem(file);
    CMenuItem* open = AddCommand(*file, kOpen, L"Open");
    CMenuItem* recent = AddCommand(*file, kRecent, L"Open Recent");
    CMenuItem* close = AddCommand(*file, kClose, L"Close");
    bar.Finalise();
    EXPECT_EQ(open->GetLabel().GetMarkedText(), L"&Open");
    EXPECT_EQ(recent->GetLabel().GetMarkedText(), L"Open &Recent");
    EXPECT_EQ(close->GetLabel().GetMarkedText(), L"&Close");
}

// Supplies the state that the update events copy into their commands. The events hold its address,
// so it is declared before the menus and outlives them.
struct CStates {
    bool enabled { true };
    bool visible { true };
    void OnUpdateEnabled(CCommand* c) { c->SetEnabled(enabled); }
    void OnUpdateVisible(CCommand* c) { c->SetVisible(visible); }
};

TEST(CMenu, AMenuIsEnabledWhenOneOfItsItemsIsEnabledAndVisible)
{
    CStates states;
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    auto* view = new CMenu(kView, kNoToolTip, &bar, CMenu::Kind::Menu);
    bar.AddItem(view);
    auto* submenu = new CMenu(kRecent, kNoToolTip, view, CMenu::Kind::Submenu);
    view->AddItem(submenu);
    // This item follows only the enabled flag and the next one only the visible flag, so each
    // condition can be switched off separately.
    AddCommand(*submenu, kOpen)->m_updateEvent = MakeMemberEvent<CCommand*>(&states, &CStates::OnUpdateEnabled);
    AddCommand(*submenu, kClose)->m_updateEvent = MakeMemberEvent<CCommand*>(&states, &CStates::OnUpdateVisible);

    bar.UpdateEnabled();
    EXPECT_TRUE(submenu->IsEnabled());
    EXPECT_TRUE(view->IsEnabled());

    // One item disabled, the other hidden: nothing can be chosen, up the whole tree.
    states.enabled = false;
    states.visible = false;
    bar.UpdateEnabled();
    EXPECT_FALSE(submenu->IsEnabled());
    EXPECT_FALSE(view->IsEnabled());

    // One item that can be chosen is enough; the other is still disabled.
    states.visible = true;
    bar.UpdateEnabled();
    EXPECT_TRUE(submenu->IsEnabled());
    EXPECT_TRUE(view->IsEnabled());
}

TEST(CMenu, FindCommandSearchesTheTree)
{
    CMenu context(kView, kNoToolTip, nullptr, CMenu::Kind::ContextMenu);
    auto* submenu = new CMenu(kRecent, kNoToolTip, &context, CMenu::Kind::Submenu);
    context.AddItem(submenu);
    CMenuItem* close = AddCommand(*submenu, kClose);
    // The search includes the menu it starts from, and gives null for an id that is not in the
    // tree.
    EXPECT_EQ(context.FindCommand(kView), &context);
    EXPECT_EQ(context.FindCommand(kRecent), submenu);
    EXPECT_EQ(context.FindCommand(kClose), close);
    EXPECT_EQ(context.FindCommand(kOpen), nullptr);
}

// A Menu needs a parent, a ContextMenu must have none, and a number outside the kinds is refused.
// The bar is made before the count starts, so just the three bad ones are counted.
TEST(CMenu, KindsMustFitTheirParent)
{
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    CExpectedCheck expected("Menu");
    const CMenu orphan(kFile, kNoToolTip, nullptr, CMenu::Kind::Menu);
    const CMenu rootWithParent(kFile, kNoToolTip, &bar, CMenu::Kind::ContextMenu);
    const CMenu unknown(kFile, kNoToolTip, nullptr, static_cast<CMenu::Kind>(4));
    EXPECT_EQ(expected.GetCount(), 3);
}

TEST(CMenu, AddItemTakesOnlyItsOwnItems)
{
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    CMenu file(kFile, kNoToolTip, &bar, CMenu::Kind::Menu);
    CMenu view(kView, kNoToolTip, &bar, CMenu::Kind::Menu);
    CMenuItem stray(kOpen, kNoToolTip, &view, AccelType::None, 0);
    {
        CExpectedCheck expected("Menu");
        file.AddItem(nullptr);
        file.AddItem(&stray);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    // The refused null must leave no entry, since a null entry would read as a separator.
    EXPECT_TRUE(file.GetItems().empty());
}

TEST(CMenu, OnlyForwardDeleteIsAKeyOfItsOwn)
{
    CMenu bar(kFile, kNoToolTip, nullptr, CMenu::Kind::MenuBar);
    CMenu edit(kFile, kNoToolTip, &bar, CMenu::Kind::Menu);
    // Added before failures are expected, so this key has to pass without one; the arrow key below
    // is the one counted.
    edit.AddItem(new CMenuItem(kOpen, kNoToolTip, &edit, AccelType::Key, static_cast<char32_t>(KeyCode::ForwardDelete)));
    CExpectedCheck expected("Menu");
    edit.AddItem(new CMenuItem(kClose, kNoToolTip, &edit, AccelType::Key, static_cast<char32_t>(KeyCode::Left)));
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(CMenuItem, NeedsAMenu)
{
    CExpectedCheck expected("Menu");
    const CMenuItem item(kOpen, kNoToolTip, nullptr, AccelType::None, 0);
    EXPECT_EQ(expected.GetCount(), 1);
}

}
