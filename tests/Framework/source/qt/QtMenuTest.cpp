/*
 * Builds a small menu bar from CMenu and CMenuItem and checks what arrives in the Qt menus and
 * actions behind them. SetUp makes one Edit menu with three items and connects the first to a
 * CState, which supplies its enabled and checked states on request. The tests then change a
 * command, or act on the Qt side by emitting aboutToShow or triggering an action, and compare the
 * two sides.
 */
#include "QtMenu.h"

#include "Menu.h"
#include "measure/AppTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

constexpr CCommandBase::Id kEdit = UiText::EditMenuFlipHorizontally;
constexpr CCommandBase::Id kUndo = UiText::EditMenuMirrorSelectedShapesWholeCourseLeft;
constexpr CCommandBase::Id kRedo = UiText::EditMenuFlipVertically;
constexpr CCommandBase::Id kClear = UiText::EditMenuMirrorSelectedShapesWholeCourseTop;
constexpr CCommandBase::Id kRecent = UiText::EditMenuReverseCourse;

// Plays the part of the object that knows a command's state. OnUpdate copies both flags into the
// command that asks and counts the calls.
struct CState {
    bool enabled { true };
    bool checked { false };
    int updates { 0 };
    void OnUpdate(CCommand* c)
    {
        ++updates;
        c->SetEnabled(enabled);
        c->SetChecked(checked);
    }
};

class QtMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_edit = new CMenu(kEdit, kNoToolTip, &m_bar, CMenu::Kind::Menu);
        m_bar.AddItem(m_edit);
        m_undo = AddItem(kUndo, AccelType::Command, U'Z', L"Undo");
        // Registered with Y, but its action is expected to carry Ctrl+Shift+Z.
        m_redo = AddItem(kRedo, AccelType::Command, U'Y', L"Redo");
        m_clear = AddItem(kClear, AccelType::Key, static_cast<char32_t>(KeyCode::ForwardDelete), L"Clear & Reset");
        m_undo->m_updateEvent = MakeMemberEvent<CCommand*>(&m_state, &CState::OnUpdate);
        m_bar.Finalise();
    }

    CMenuItem* AddItem(CCommandBase::Id id, AccelType type, char32_t key, const std::wstring& label)
    {
        auto* item = new CMenuItem(id, kNoToolTip, m_edit, type, key);
        item->SetLabelText(label);
        m_edit->AddItem(item);
        return item;
    }

    // The index follows the order of adding: 0 is Undo, 1 is Redo, 2 is Clear.
    QAction* Action(int i) const { return GetQMenu(*m_edit)->actions().at(i); }

    CMenu m_bar { kEdit, kNoToolTip, nullptr, CMenu::Kind::MenuBar };
    CMenu* m_edit { nullptr };
    CMenuItem* m_undo { nullptr };
    CMenuItem* m_redo { nullptr };
    CMenuItem* m_clear { nullptr };
    CState m_state;
};

TEST_F(QtMenuTest, ItemsShowTheirMnemonicsAndShortcuts)
{
    ASSERT_NE(GetQMenuBar(m_bar), nullptr);
    // A menu bar has a QMenuBar and no QMenu, so the wrong accessor gives null.
    EXPECT_EQ(GetQMenu(m_bar), nullptr);
    EXPECT_EQ(Action(0)->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(Action(1)->text(), QStringLiteral("&Redo"));
    // Qt reads a single ampersand as the mark of a mnemonic, so the one in "Clear & Reset" has to
    // be doubled to show as a character.
    EXPECT_EQ(Action(2)->text(), QStringLiteral("&Clear && Reset"));
    EXPECT_EQ(Action(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo answers Ctrl+Shift+Z.
    EXPECT_EQ(Action(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(Action(2)->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(QtMenuTest, StatesReachTheActionsBeforeTheMenuShows)
{
    m_state.enabled = false;
    m_state.checked = true;
    // Emitting the signal by hand stands in for opening the menu. One update is expected, as only
    // Undo is connected to m_state.
    emit GetQMenu(*m_edit)->aboutToShow();
    EXPECT_EQ(m_state.updates, 1);
    EXPECT_FALSE(Action(0)->isEnabled());
    EXPECT_TRUE(Action(0)->isChecked());
    // Visibility reaches the action at once, with no second aboutToShow.
    m_redo->SetVisible(false);
    EXPECT_FALSE(Action(1)->isVisible());
    // A new label without the mnemonic's letter shows none.
    m_clear->SetLabelText(L"Erase");
    EXPECT_EQ(Action(2)->text(), QStringLiteral("Erase"));
}

TEST_F(QtMenuTest, AMenuWithNothingToChooseIsGreyInItsParent)
{
    auto* recent = new CMenu(kRecent, kNoToolTip, m_edit, CMenu::Kind::Submenu);
    m_edit->AddItem(recent);
    // The submenu's single item takes its state from m_state, so disabling it leaves nothing to
    // choose. The update is asked of the parent menu, and must reach the submenu's own entry
    // there.
    auto* only = new CMenuItem(kUndo, kNoToolTip, recent, AccelType::None, 0);
    only->m_updateEvent = MakeMemberEvent<CCommand*>(&m_state, &CState::OnUpdate);
    recent->AddItem(only);
    m_state.enabled = false;
    m_edit->UpdateEnabled();
    EXPECT_FALSE(GetQMenu(*recent)->menuAction()->isEnabled());
    m_state.enabled = true;
    m_edit->UpdateEnabled();
    EXPECT_TRUE(GetQMenu(*recent)->menuAction()->isEnabled());
}

TEST_F(QtMenuTest, ChoosingAnItemRunsItsCommandWithTheCommandsCheckMark)
{
    struct CRunner {
        int ran { 0 };
        void OnCommand(CCommandBase::Id) { ++ran; }
    } runner;
    m_undo->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&runner, &CRunner::OnCommand);
    // Triggering a checkable QAction flips its mark, so this one would end up unchecked if the
    // command's state were not put back. The handler itself leaves the mark alone.
    m_undo->SetChecked(true);
    Action(0)->trigger();
    EXPECT_EQ(runner.ran, 1);
    // Qt's own toggle does not change the command's mark.
    EXPECT_TRUE(Action(0)->isChecked());
}

}
