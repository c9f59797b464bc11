/*
 * Keeps the label, checked, enabled and visible state of a command, runs it, and turns its
 * shortcut into keys and display text. The setters call their Apply method only when the value
 * differs from the one in force, so setting the same value again has no effect. DoCommand fires
 * the command event with the id; ShortcutText builds on GetKeyEquivalent, so the text shows the
 * keys after its remapping.
 */
#include "Command.h"

#include "CallbackScope.h"
#include "Check.h"

#include <cwctype>

namespace {

// Stores the flag; whether that changed it.
bool ChangeFlag(bool& stored, bool value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

// ASCII letters alone are folded; other characters pass unchanged.
char32_t LowerCase(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// The name of a key code as a shortcut shows it; empty after a failed check for a code that no
// shortcut uses.
std::wstring KeyName(KeyCode code)
{
    switch (code) {
    case KeyCode::Up:
        return L"Up";
    case KeyCode::Down:
        return L"Down";
    case KeyCode::Left:
        return L"Left";
    case KeyCode::Right:
        return L"Right";
    case KeyCode::ForwardDelete:
        return L"Del";
    case KeyCode::PageUp:
        return GetString(UiText::KeyPageUp);
    case KeyCode::PageDown:
        return GetString(UiText::KeyPageDown);
    case KeyCode::Plus:
        return L"+";
    case KeyCode::Minus:
        return L"-";
    case KeyCode::Help:
        return L"F1";
    default:
        ZFAIL();
        return {};
    }
}

}

std::wstring CCommandBase::GetLabelText() const
{
    return m_labelOverride ? *m_labelOverride : GetString(m_id);
}

CCommand::CCommand(Id id, Id toolTipId, AccelType accelType, char32_t key)
    : CCommandBase(id, toolTipId), m_accelType(accelType), m_key(key)
{
}

void CCommand::Update()
{
    m_updateEvent.Fire(this);
}

void CCommand::SetLabelText(const std::wstring& text)
{
    // The comparison is with the text in force, so passing the default text while no override
    // exists creates none.
    if (text == GetLabelText())
        return;
    m_labelOverride = std::make_unique<std::wstring>(text);
    ApplyLabel();
}

void CCommand::SetChecked(bool checked)
{
    if (ChangeFlag(m_checked, checked))
        ApplyChecked();
}

void CCommand::SetEnabled(bool enabled)
{
    if (ChangeFlag(m_enabled, enabled))
        ApplyEnabled();
}

void CCommand::SetVisible(bool visible)
{
    if (ChangeFlag(m_visible, visible))
        ApplyVisible();
}

void CCommand::DoCommand()
{
    ZTRACE_VALUE(std::wstring, GetLabelText());
    // What the handler deletes goes only once it has returned.
    const CCallbackScope scope;
    // The local copy keeps the firing independent of the member, should the handler change or
    // delete the command. It is declared after the scope and therefore goes before the scope's end
    // runs deferred actions.
    const CEvent<Id> event = m_commandEvent;
    event.Fire(m_id);
}

CKeyEquivalent GetKeyEquivalent(AccelType type, char32_t key)
{
    CKeyEquivalent keys;
    switch (type) {
    case AccelType::None:
        return keys;
    case AccelType::Command:
        keys.command = true;
        keys.character = LowerCase(key);
        // Redo is Shift and Z, as the menus take it.
        if (keys.character == U'y') {
            keys.character = U'z';
            keys.shift = true;
        }
        return keys;
    case AccelType::ShiftCommand:
        keys.command = true;
        keys.shift = true;
        keys.character = LowerCase(key);
        // Shift with H becomes Option with H, so ShortcutText gives Ctrl+Alt+H rather than
        // Ctrl+Shift+H.
        if (keys.character == U'h') {
            keys.shift = false;
            keys.option = true;
        }
        return keys;
    case AccelType::Key:
    case AccelType::OptionKey:
    case AccelType::ShiftKey:
    case AccelType::ShiftOptionKey:
        // For these types key holds a key code, not a character; one out of range fails the check
        // and yields keys with nothing set.
        if (!ZCHECK(key <= static_cast<char32_t>(KeyCode::None) || key == static_cast<char32_t>(KeyCode::Help)))
            return keys;
        keys.code = static_cast<KeyCode>(key);
        keys.option = type == AccelType::OptionKey || type == AccelType::ShiftOptionKey;
        keys.shift = type == AccelType::ShiftKey || type == AccelType::ShiftOptionKey;
        return keys;
    }
    ZFAIL();
    return keys;
}

std::wstring ShortcutText(const CCommand& command)
{
    return ShortcutText(command.GetAccelType(), command.GetKey());
}

// For Command with Y the keys are command, shift and z, which gives Ctrl+Shift+Z.
std::wstring ShortcutText(AccelType type, char32_t key)
{
    const CKeyEquivalent keys = GetKeyEquivalent(type, key);
    if (keys.IsEmpty())
        return {};
    std::wstring text;
    if (keys.command)
        text += L"Ctrl+";
    if (keys.shift)
        text += L"Shift+";
    if (keys.option)
        text += L"Alt+";
    // A zero character means the shortcut is a key code, as in Shift+Del.
    if (keys.character != 0)
        text += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(keys.character)));
    else
        text += KeyName(keys.code);
    return text;
}
