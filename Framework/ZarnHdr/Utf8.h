#pragma once
// UTF-8 of wide strings, each character one code point. Encoding writes one to four bytes a
// character; a value that is no code point is written as U+FFFD. Decoding takes 0xE0- and
// 0xF0-based three-byte leads alike.

#include <string>

class CUtf8 {
public:
    static std::string Encode(const std::wstring& text);
    // A sequence cut short by the end of the input fails a check; its missing bytes count as 0.
    static std::wstring Decode(const std::string& bytes);
};

// Whether the character is a code point UTF-8 can hold: at most U+10FFFF, no surrogate.
bool IsCodePoint(wchar_t character);

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, const std::wstring& text);

// The same conversion as CUtf8::Decode.
std::wstring Utf8ToWide(const std::string& bytes);
