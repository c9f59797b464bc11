#pragma once
// The general pasteboard (the clipboard) as the framework uses it: one plain string, and
// beside it the process's own formatted copy of the same text, which stands for as long as
// nobody has changed the pasteboard since.

#include <cstdint>
#include <string>

// Whether plain text leaving formatted text uses CR LF; here lines end in LF.
bool UsesCrLfLineEnds();

// Puts the text on the pasteboard as its only content.
void PutPasteboardString(const std::wstring& text);
// Whether the pasteboard can give a string.
bool PasteboardHasString();
// The pasteboard's string; empty when it holds none.
std::wstring GetPasteboardString();
// A count that rises whenever the pasteboard's content changes, by any program.
uint32_t GetPasteboardChangeCount();

// Puts the plain text on the pasteboard and keeps the formatted form as the process's
// formatted copy, current until the pasteboard next changes.
void KeepFormattedCopy(const std::wstring& plainText, const std::string& formatted);
// Whether the formatted copy is what the pasteboard holds.
bool IsFormattedCopyCurrent();
const std::string& GetFormattedCopy();

// Whether a paste would insert something: the formatted copy or the pasteboard's string.
bool CanPasteText();
