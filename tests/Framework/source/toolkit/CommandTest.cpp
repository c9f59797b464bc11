/*
 * Checks the text of keyboard shortcuts, the state and events of a command, and the queue that
 * holds callbacks back until a scope ends. Command setters compare with the stored state and call
 * an Apply hook only on a change; a counting subclass makes those calls visible. DoCommand and
 * Update work the other way, firing events into an owner, which may change or even delete the
 * command.
 */
#include "Command.h"

#include "CallbackScope.h"
#include "ExpectedCheck.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One id plays two parts: it selects the label's string, and it is the value that DoCommand hands
// to the handler.
constexpr CStringTable::Id kUndo = UiText::FileMenuRecentCourse16;

// The key is either a character or a KeyCode turned into one by Code, depending on the kind of
// shortcut.
struct CShortcutCase {
    const char* name;
    AccelType type;
    char32_t key;
    std::wstring text;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the raw bytes.
void PrintTo(const CShortcutCase& c, std::ostream* out) { *out << c.name; }

char32_t Code(KeyCode code) { return static_cast<char32_t>(code); }

class ShortcutTextTest : public testing::TestWithParam<CShortcutCase> {};

TEST_P(ShortcutTextTest, ReadsAsTheKeysArePressed)
{
    EXPECT_EQ(ShortcutText(GetParam().type, GetParam().key), GetParam().text);
}

// A lower-case letter reads like its capital: Command with 's' gives Ctrl+S. The lambda turns the
// case names into parts of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShortcutTextTest,
    testing::Values(CShortcutCase { "None", AccelType::None, U'S', L"" },
                    CShortcutCase { "Command", AccelType::Command, U's', L"Ctrl+S" },
                    CShortcutCase { "ShiftCommand", AccelType::ShiftCommand, U'S', L"Ctrl+Shift+S" },
                    // Redo and Hide Others are pressed as the menus take them.
                    CShortcutCase { "CommandYIsShiftZ", AccelType::Command, U'Y', L"Ctrl+Shift+Z" },
                    CShortcutCase { "ShiftCommandHIsAltH", AccelType::ShiftCommand, U'H', L"Ctrl+Alt+H" },
                    CShortcutCase { "CommandPlus", AccelType::Command, U'+', L"Ctrl++" },
                    CShortcutCase { "ForwardDelete", AccelType::Key, Code(KeyCode::ForwardDelete), L"Del" },
                    CShortcutCase { "Help", AccelType::Key, Code(KeyCode::Help), L"F1" },
                    CShortcutCase { "OptionLeft", AccelType::OptionKey, Code(KeyCode::Left), L"Alt+Left" },
                    CShortcutCase { "ShiftUp", AccelType::ShiftKey, Code(KeyCode::Up), L"Shift+Up" },
                    CShortcutCase { "ShiftOptionDown", AccelType::ShiftOptionKey, Code(KeyCode::Down), L"Shift+Alt+Down" },
                    CShortcutCase { "Minus", AccelType::OptionKey, Code(KeyCode::Minus), L"Alt+-" },
                    CShortcutCase { "Right", AccelType::Key, Code(KeyCode::Right), L"Right" }),
    [](const testing::TestParamInfo<CShortcutCase>& info) { return std::string(info.param.name); });

TEST(ShortcutText, PageKeysUseTheirStrings)
{
    // The names of the page keys come from the string table, so the expected text is looked up
    // there too and not written out.
    EXPECT_EQ(ShortcutText(AccelType::Key, Code(KeyCode::PageUp)), GetString(UiText::KeyPageUp));
    EXPECT_EQ(ShortcutText(AccelType::ShiftKey, Code(KeyCode::PageDown)), L"Shift+" + GetString(UiText::KeyPageDown));
}

TEST(ShortcutText, UnknownKeysAndKindsFailACheck)
{
    {
        // An unsupported key or kind yields an empty text and one failed check. Each block has its
        // own counter, so both start from zero.
        CExpectedCheck expected("Command");
        EXPECT_EQ(ShortcutText(AccelType::Key, Code(KeyCode::Return)), L"");
        EXPECT_EQ(expected.GetCount(), 1);
    }
    {
        CExpectedCheck expected("Command");
        EXPECT_EQ(ShortcutText(static_cast<AccelType>(7), U'S'), L"");
        EXPECT_EQ(expected.GetCount(), 1);
    }
}

// Counts what the command mirrors.
class CCountingCommand final : public CCommand {
public:
    // The starting state matters to the tests below: enabled, visible, unchecked and labelled with
    // the string of kUndo.
    CCountingCommand() : CCommand(kUndo, kNoToolTip, AccelType::Command, U'Z') {}
    int labels { 0 };
    int checks { 0 };
    int enables { 0 };
    int shows { 0 };

protected:
    // These hooks run from the setters. A call made in the base constructor would not reach them,
    // since the overrides are not active by then.
    void ApplyLabel() override { ++labels; }
    void ApplyChecked() override { ++checks; }
    void ApplyEnabled() override { ++enables; }
    void ApplyVisible() override { ++shows; }
};

TEST(CCommand, SettersApplyOnlyChanges)
{
    CCountingCommand command;
    // All four calls repeat the state the command starts with, so no hook may run.
    command.SetEnabled(true);
    command.SetVisible(true);
    command.SetChecked(false);
    command.SetLabelText(GetString(kUndo));
    EXPECT_EQ(command.enables + command.shows + command.checks + command.labels, 0);

    command.SetEnabled(false);
    command.SetChecked(true);
    command.SetVisible(false);
    command.SetLabelText(L"Undo Move");
    // The same text a second time is no change, so the label count stays at 1.
    command.SetLabelText(L"Undo Move");
    EXPECT_EQ(command.enables, 1);
    EXPECT_EQ(command.checks, 1);
    EXPECT_EQ(command.shows, 1);
    EXPECT_EQ(command.labels, 1);
    EXPECT_EQ(command.GetLabelText(), L"Undo Move");
}

// Owns the command it listens to, so the handler can destroy the sender while the owner itself
// lives on.
struct CHandlerOwner {
    std::unique_ptr<CCountingCommand> command;
    int ran { 0 };
    CCommandBase::Id id { 0 };
    bool deletedInside { false };

    // The command deletes itself from its own handler, as a window closed from its menu does.
    void OnCommand(CCommandBase::Id commandId)
    {
        ++ran;
        id = commandId;
        // DoCommand is still on the call stack when its object goes here, so it must not touch a
        // member after firing. The next line is fine because it writes to the owner.
        command.reset();
        deletedInside = true;
    }
    void OnUpdate(CCommand* c) { c->SetEnabled(false); }
};

TEST(CCommand, DoCommandFiresTheIdAndSurvivesTheCommandGoing)
{
    CHandlerOwner owner;
    owner.command = std::make_unique<CCountingCommand>();
    owner.command->m_commandEvent = MakeMemberEvent<CCommandBase::Id>(&owner, &CHandlerOwner::OnCommand);
    owner.command->DoCommand();
    EXPECT_EQ(owner.ran, 1);
    EXPECT_EQ(owner.id, kUndo);
    EXPECT_TRUE(owner.deletedInside);
}

TEST(CCommand, UpdateAsksTheUpdateEvent)
{
    // Declared before the command so that it outlives the event that points to it.
    CHandlerOwner owner;
    CCountingCommand command;
    // With no update event set, Update leaves the state alone.
    command.Update();
    EXPECT_TRUE(command.IsEnabled());
    command.m_updateEvent = MakeMemberEvent<CCommand*>(&owner, &CHandlerOwner::OnUpdate);
    command.Update();
    EXPECT_FALSE(command.IsEnabled());
}

TEST(CCallbackScope, DefersUntilTheOutermostScopeEnds)
{
    std::vector<int> order;
    // No scope is open, so this runs at once and puts 0 first.
    CCallbackScope::Defer([&] { order.push_back(0); });
    {
        const CCallbackScope outer;
        {
            // The end of this inner scope runs nothing, since the outer one is still open: 1 is
            // pushed before 2. The callback then defers another from within itself, and 3 must
            // still arrive before the outer scope is finished.
            const CCallbackScope inner;
            CCallbackScope::Defer([&] {
                order.push_back(2);
                CCallbackScope::Defer([&] { order.push_back(3); });
            });
        }
        order.push_back(1);
    }
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_FALSE(CCallbackScope::IsActive());
}

}
