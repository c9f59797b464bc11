#pragma once
// UTF-8 of the low 16 bits of each character: one to three bytes, no surrogate pairs and no
// four-byte sequences. Decoding takes 0xE0- and 0xF0-based three-byte leads alike.

#include <string>

class CUtf8 {
public:
    static std::string Encode(const std::wstring& text);
    // A sequence cut short by the end of the input fails a check; its missing bytes count as 0.
    static std::wstring Decode(const std::string& bytes);
};

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, const std::wstring& text);

// The same conversion as CUtf8::Decode.
std::wstring Utf8ToWide(const std::string& bytes);
