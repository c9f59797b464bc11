/*
 * Appends bytes, or wide text by way of UTF-8, in percent-encoded form; a space becomes "%20", not
 * "+".
 */
#include "PercentEncode.h"

#include "Utf8.h"

#include <cstdint>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// ASCII only, whatever the locale.
bool StaysAsItIs(uint8_t byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
        || byte == '*' || byte == '-' || byte == '_';
}

}

void PercentEncode(std::string& out, const std::string& bytes)
{
    for (char c : bytes) {
        // Unsigned, as a negative char would index outside the digit table below.
        const uint8_t byte = static_cast<uint8_t>(c);
        if (StaysAsItIs(byte)) {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        // High half first: byte 0xE9 gives "%E9".
        out.push_back(kHexDigits[byte >> 4]);
        out.push_back(kHexDigits[byte & 0x0F]);
    }
}

void PercentEncodeWide(std::string& out, const std::wstring& text)
{
    PercentEncode(out, CUtf8::Encode(text));
}
