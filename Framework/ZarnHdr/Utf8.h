#pragma once
// UTF-8 of wide strings, each character one code point. Encoding writes one to four bytes a
// character; a value that is no code point is written as U+FFFD. Decoding reads UTF-8 of every
// code point, four-byte sequences too; each ill-formed part becomes one U+FFFD.

#include <string>

class CUtf8 {
public:
    static std::string Encode(const std::wstring& text);
    // Takes bytes from outside, so nothing fails: each ill-formed part becomes one U+FFFD. A
    // part is a byte that starts no character, or the longest start of a sequence that could
    // have gone on (cut short, or broken by a byte that does not continue it); overlong
    // forms, surrogates and code points above U+10FFFF are ill-formed.
    static std::wstring Decode(const std::string& bytes);
};

// Whether the character is a code point UTF-8 can hold: at most U+10FFFF, no surrogate.
bool IsCodePoint(wchar_t character);

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, const std::wstring& text);

// The same conversion as CUtf8::Decode.
std::wstring Utf8ToWide(const std::string& bytes);
