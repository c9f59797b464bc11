#pragma once
// The portable key codes: the keys a panel is handed as codes rather than characters, and the
// keys of command shortcuts that are not characters.

#include <cstdint>

enum class KeyCode : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    // The modifier keys, handed to panels when they go down and up (Ctrl, Shift).
    Command = 4,
    Shift = 5,
    // Return and Enter.
    Return = 6,
    Tab = 7,
    ForwardDelete = 8,
    // Backspace.
    Delete = 9,
    Home = 10,
    End = 11,
    PageUp = 12,
    PageDown = 13,
    Plus = 14,
    Minus = 15,
    // No key; also what the Option (Alt) modifier gives, which makes no key event.
    None = 16,
    // F1, the help key: a shortcut only, never handed to a panel.
    Help = 17,
};
