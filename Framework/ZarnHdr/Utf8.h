#pragma once
// UTF-8 of the low 16 bits of each character: one to three bytes, no surrogate pairs and no
// four-byte sequences. Decoding reads UTF-8 of every code point, four-byte sequences too.

#include <string>

class CUtf8 {
public:
    static std::string Encode(const std::wstring& text);
    // Bytes from outside: each ill-formed part (a byte that starts no character, a sequence
    // cut short or broken by a byte that does not continue it, an overlong form, a surrogate,
    // a code point above U+10FFFF) becomes one U+FFFD, the longest start of a sequence that
    // could have gone on counting as one part.
    static std::wstring Decode(const std::string& bytes);
};

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, const std::wstring& text);

// The same conversion as CUtf8::Decode.
std::wstring Utf8ToWide(const std::string& bytes);
