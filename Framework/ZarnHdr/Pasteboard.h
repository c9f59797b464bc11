#pragma once
// The general pasteboard (the clipboard) as the framework uses it: one plain string, beside it
// under the program's own type the formatted form of the same text, and the process's own
// formatted copy, which stands for as long as nobody has changed the pasteboard since.

#include <cstdint>
#include <string>

// Whether plain text leaving formatted text uses CR LF; here lines end in LF.
bool UsesCrLfLineEnds();

// Puts the text on the pasteboard as its only content.
void PutPasteboardString(const std::wstring& text);
// Puts the plain text, and the formatted form under the program's own type, on the pasteboard
// as its only content.
void PutPasteboardText(const std::wstring& plainText, const std::string& formatted);
// Whether the pasteboard can give a string.
bool PasteboardHasString();
// The pasteboard's string; empty when it holds none.
std::wstring GetPasteboardString();
// The formatted form under the program's own type, as another program may have left it: any
// bytes. False, and `formatted` empty, when the pasteboard holds none.
bool GetPasteboardFormatted(std::string& formatted);
// A count that rises whenever the pasteboard's content changes, by any program.
uint32_t GetPasteboardChangeCount();

// Puts the plain text and the formatted form on the pasteboard and keeps the formatted form as
// the process's formatted copy, current until the pasteboard next changes.
void KeepFormattedCopy(const std::wstring& plainText, const std::string& formatted);
// Whether the formatted copy is what the pasteboard holds.
bool IsFormattedCopyCurrent();
const std::string& GetFormattedCopy();

// Whether a paste would insert something: the formatted copy or the pasteboard's string.
bool CanPasteText();
