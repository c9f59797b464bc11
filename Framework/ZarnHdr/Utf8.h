#pragma once
// UTF-8 of the low 16 bits of each character: one to three bytes, no surrogate pairs and no
// four-byte sequences. Decoding reads UTF-8 of every code point, four-byte sequences too.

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

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, const std::wstring& text);

// The same conversion as CUtf8::Decode.
std::wstring Utf8ToWide(const std::string& bytes);
