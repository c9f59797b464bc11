#include "Utf8.h"

#include <cstdint>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// What a byte from 0x80 up starts: the number of continuation bytes (0 for a byte that starts
// nothing) and the range of the first of them, which rules out overlong forms, surrogates and
// code points above U+10FFFF (the Unicode standard's table of well-formed sequences).
struct CSequence {
    int continuations { 0 };
    uint8_t secondLow { 0x80 };
    uint8_t secondHigh { 0xBF };
};

CSequence SequenceStartedBy(uint8_t lead)
{
    if (lead < 0xC2)
        return {};
    if (lead < 0xE0)
        return { 1 };
    if (lead == 0xE0)
        return { 2, 0xA0, 0xBF };
    if (lead == 0xED)
        return { 2, 0x80, 0x9F };
    if (lead < 0xF0)
        return { 2 };
    if (lead == 0xF0)
        return { 3, 0x90, 0xBF };
    if (lead < 0xF4)
        return { 3 };
    if (lead == 0xF4)
        return { 3, 0x80, 0x8F };
    return {};
}

}

std::string CUtf8::Encode(const std::wstring& text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

std::wstring CUtf8::Decode(const std::string& bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = static_cast<uint8_t>(bytes[i++]);
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            continue;
        }
        const CSequence sequence = SequenceStartedBy(lead);
        if (sequence.continuations == 0) {
            out.push_back(kReplacement);
            continue;
        }

        // The continuation bytes as far as they go; the byte that breaks the sequence is read
        // afresh.
        uint32_t code = lead & (0x3F >> sequence.continuations);
        int taken = 0;
        for (; taken < sequence.continuations && i < size; ++taken) {
            const uint8_t byte = static_cast<uint8_t>(bytes[i]);
            const uint8_t low = taken == 0 ? sequence.secondLow : 0x80;
            const uint8_t high = taken == 0 ? sequence.secondHigh : 0xBF;
            if (byte < low || byte > high)
                break;
            code = (code << 6) | (byte & 0x3F);
            ++i;
        }
        out.push_back(taken == sequence.continuations ? static_cast<wchar_t>(code) : kReplacement);
    }
    return out;
}

bool IsCodePoint(wchar_t character)
{
    const uint32_t c = static_cast<uint32_t>(character);
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(std::string& out, const std::wstring& text)
{
    // U+FFFD stands for a value that is no code point.
    constexpr uint32_t kReplacementCharacter = 0xFFFD;
    for (wchar_t character : text) {
        const uint32_t c = IsCodePoint(character) ? static_cast<uint32_t>(character) : kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

std::wstring Utf8ToWide(const std::string& bytes)
{
    return CUtf8::Decode(bytes);
}
