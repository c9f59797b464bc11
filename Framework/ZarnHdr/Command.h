#pragma once
// Commands: what a menu item or a toolbar button runs. A command's id is also the string id of
// its title; it carries a tooltip id, a shortcut, an enabled, visible and checked state, an
// event fired with the id when it runs, and an event asked for its state before it shows.

#include "Event.h"
#include "KeyCode.h"
#include "StringTable.h"

#include <cstdint>
#include <memory>
#include <string>

class CCommand;

// The string id that stands for "no tooltip".
constexpr CStringTable::Id kNoToolTip = UiText::Trevalle;

// The state menus and commands share: menus take their enabled state from their items.
class CCommandBase {
public:
    using Id = CStringTable::Id;

    CCommandBase(Id id, Id toolTipId) : m_id(id), m_toolTipId(toolTipId) {}
    virtual ~CCommandBase() = default;
    CCommandBase(const CCommandBase&) = delete;
    CCommandBase& operator=(const CCommandBase&) = delete;

    // Brings the state up to date (a command asks its update event; a menu its items).
    virtual void Update() = 0;
    // This node or the first of its descendants with that id; null when none has it.
    virtual CCommandBase* FindCommand(Id id) = 0;

    Id GetId() const { return m_id; }
    Id GetToolTipId() const { return m_toolTipId; }
    bool IsEnabled() const { return m_enabled; }
    bool IsVisible() const { return m_visible; }

    // The override set by SetLabelText, else the string of the id.
    std::wstring GetLabelText() const;

protected:
    Id m_id;
    // Null until SetLabelText gives a text of its own.
    std::unique_ptr<std::wstring> m_labelOverride;
    Id m_toolTipId { kNoToolTip };
    bool m_enabled { true };
    bool m_visible { true };
};

// How a command's shortcut is pressed. Command is Ctrl, Option is Alt.
enum class AccelType : int32_t {
    None = 0,
    // Ctrl and a character.
    Command = 1,
    ShiftCommand = 2,
    // A key code alone or with modifiers.
    Key = 3,
    OptionKey = 4,
    ShiftKey = 5,
    ShiftOptionKey = 6,
};

// A shortcut as the keyboard gives it: a character or a key code with the modifiers.
struct CKeyEquivalent {
    // A lower-case letter or another character; 0 when the key is a code.
    char32_t character { 0 };
    KeyCode code { KeyCode::None };
    bool command { false };
    bool shift { false };
    bool option { false };

    bool IsEmpty() const { return character == 0 && code == KeyCode::None; }
};

class CCommand : public CCommandBase {
public:
    // `key` is the character for the Command kinds (an upper-case letter counts as its
    // lower-case one) and the KeyCode value for the key kinds.
    CCommand(Id id, Id toolTipId, AccelType accelType, char32_t key);

    // Asks the update event for the state; the handler calls the setters below.
    void Update() override;
    CCommandBase* FindCommand(Id id) override { return id == m_id ? this : nullptr; }

    // Each setter stores a changed value and then applies it (the Apply hooks); an unchanged
    // value applies nothing.
    void SetLabelText(const std::wstring& text);
    void SetChecked(bool checked);
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);

    bool IsChecked() const { return m_checked; }
    AccelType GetAccelType() const { return m_accelType; }
    char32_t GetKey() const { return m_key; }

    // Runs the command: records its label for the crash log, then fires the command event
    // with the id. The handler may delete the menu or toolbar that holds this command: the
    // command is not touched after the event returns.
    void DoCommand();

    CEvent<Id> m_commandEvent;
    CEvent<CCommand*> m_updateEvent;

protected:
    // Mirror a changed state into what shows the command; nothing by default.
    virtual void ApplyLabel() {}
    virtual void ApplyChecked() {}
    virtual void ApplyEnabled() {}
    virtual void ApplyVisible() {}

private:
    AccelType m_accelType { AccelType::None };
    char32_t m_key { 0 };
    bool m_checked { false };
};

// The keys that press a shortcut. A Command "y" is pressed as Ctrl+Shift+Z and a Shift-Command
// "h" as Ctrl+Alt+H, as the menus take them. Empty for AccelType::None, and after a failed
// check for a kind or key code that has no key.
CKeyEquivalent GetKeyEquivalent(AccelType type, char32_t key);

// The shortcut as the user reads it, of the keys GetKeyEquivalent gives: "Ctrl+Shift+S",
// "Alt+Left", "Del"; empty for none. A kind or key code it does not know fails a check and
// gives what it can.
std::wstring ShortcutText(const CCommand& command);
std::wstring ShortcutText(AccelType type, char32_t key);
