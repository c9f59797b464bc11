/*
 * Converts between wide strings and UTF-8 bytes. Encoding goes through AppendUtf8, which writes
 * one to four bytes for each character and replaces values that are no code point. Decoding does
 * not reject malformed input: it masks the payload bits out of whatever bytes follow a lead.
 */
#include "Utf8.h"

#include "Check.h"

#include <cstdint>

std::string CUtf8::Encode(const std::wstring& text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

std::wstring CUtf8::Decode(const std::string& bytes)
{
    std::wstring out;
    // Every sequence yields one character from at least one byte, so the output never outgrows
    // this.
    out.reserve(bytes.size());
    const size_t size = bytes.size();
    size_t i = 0;
    // The continuation byte at the position, or 0 for a failed check when the input ends.
    auto next = [&]() -> uint32_t {
        if (!ZCHECK(i < size))
            return 0;
        return static_cast<uint8_t>(bytes[i++]);
    };
    while (i < size) {
        const uint32_t lead = static_cast<uint8_t>(bytes[i++]);
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            continue;
        }
        const uint32_t second = next();
        // Without bit 0x20 the lead heads two bytes: C3 A9 gives (3 << 6) | 0x29 = 0xE9. With it,
        // E2 82 AC gives 0x20AC.
        if (!(lead & 0x20)) {
            out.push_back(static_cast<wchar_t>(((lead & 0x1F) << 6) | (second & 0x3F)));
            continue;
        }
        const uint32_t third = next();
        out.push_back(static_cast<wchar_t>(((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F)));
    }
    return out;
}

// Surrogates, 0xD800 to 0xDFFF, are no code points. A negative wchar_t becomes a huge unsigned
// value and fails the upper bound.
bool IsCodePoint(wchar_t character)
{
    const uint32_t c = static_cast<uint32_t>(character);
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Appends without clearing what the string already holds. The thresholds pick the shortest form,
// so U+00E9 takes two bytes, C3 A9, and U+1F600 takes four, F0 9F 98 80.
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
