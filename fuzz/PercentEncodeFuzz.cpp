// Percent-encoding of bytes and text that come from outside into an address.

#include "FuzzSupport.h"
#include "PercentEncode.h"
#include "Utf8.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-_";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The bytes an encoded text stands for; false when it is not made of kept characters and
// "%" with two upper-case hexadecimal digits.
bool PercentDecode(const std::string& encoded, std::string& bytes)
{
    bytes.clear();
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (kKept.find(encoded[i]) != std::string_view::npos) {
            bytes.push_back(encoded[i]);
            continue;
        }
        if (encoded[i] != '%' || i + 2 >= encoded.size())
            return false;
        const size_t high = kHexDigits.find(encoded[i + 1]);
        const size_t low = kHexDigits.find(encoded[i + 2]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            return false;
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string encoded = "kept ";
    PercentEncode(encoded, bytes);
    FuzzRequire(encoded.starts_with("kept "), "what was there stays");
    std::string decoded;
    FuzzRequire(PercentDecode(encoded.substr(5), decoded), "only kept characters and escapes come out");
    FuzzRequire(decoded == bytes, "the escapes stand for the bytes");

    // Text goes in as its UTF-8 form, which decodes back to the text in the 16 bits the
    // encoder keeps.
    const std::wstring text = CUtf8::Decode(bytes);
    std::string encodedText;
    PercentEncodeWide(encodedText, text);
    FuzzRequire(PercentDecode(encodedText, decoded), "only kept characters and escapes come out of text");
    if (std::ranges::all_of(text, [](wchar_t c) { return c <= 0xFFFF; }))
        FuzzRequire(CUtf8::Decode(decoded) == text, "text is encoded as its UTF-8 form");
    return 0;
}
