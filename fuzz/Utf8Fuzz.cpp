// UTF-8 decoding of bytes from outside (reply bodies, addresses, names in files), checked
// against the C library's own decoder.

#include "FuzzSupport.h"
#include "Utf8.h"

#include <iconv.h>

#include <algorithm>
#include <optional>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr wchar_t kLastCodePoint = 0x10FFFF;

// The code points of well-formed UTF-8; none for anything ill-formed. iconv takes code points
// above U+10FFFF, which Unicode rules out.
std::optional<std::wstring> DecodeByIconv(const std::string& bytes)
{
    static const iconv_t converter = iconv_open("WCHAR_T", "UTF-8");
    FuzzRequire(converter != reinterpret_cast<iconv_t>(-1), "iconv converts UTF-8");
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::wstring out(bytes.size(), L'\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* to = reinterpret_cast<char*>(out.data());
    size_t room = out.size() * sizeof(wchar_t);
    if (iconv(converter, &in, &inLeft, &to, &room) == static_cast<size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - room / sizeof(wchar_t));
    if (std::ranges::any_of(out, [](wchar_t c) { return c > kLastCodePoint; }))
        return std::nullopt;
    return out;
}

bool IsUnicodeScalarValue(wchar_t c)
{
    return c <= kLastCodePoint && !(c >= 0xD800 && c <= 0xDFFF);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring text = CUtf8::Decode(bytes);

    FuzzRequire(text.size() <= bytes.size(), "no more characters than bytes");
    FuzzRequire(std::ranges::all_of(text, IsUnicodeScalarValue), "only code points come out");
    if (const std::optional<std::wstring> expected = DecodeByIconv(bytes))
        FuzzRequire(text == *expected, "well-formed UTF-8 decodes as the C library decodes it");
    else
        FuzzRequire(text.find(kReplacement) != std::wstring::npos, "ill-formed UTF-8 leaves a U+FFFD");
    return 0;
}
