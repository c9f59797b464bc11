// Base64 decoding of text from outside.

#include "Base64.h"
#include "FuzzSupport.h"

#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string bytes = CBase64::Decode(text);

    // Only the alphabet's characters count, wherever they stand, each without its high bit.
    std::string letters;
    for (char c : text) {
        const char low = static_cast<char>(c & 0x7F);
        if (kAlphabet.find(low) != std::string_view::npos)
            letters.push_back(low);
    }
    FuzzRequire(bytes.size() == letters.size() * 6 / 8, "six bits per letter, whole bytes only");
    FuzzRequire(CBase64::Decode(letters) == bytes, "characters outside the alphabet are skipped");

    // What was decoded comes back through the encoder, in lines or not.
    for (uint32_t lineLength : { 0u, 76u }) {
        const std::string encoded = CBase64::Encode(bytes.data(), bytes.size(), lineLength);
        FuzzRequire(CBase64::Decode(encoded) == bytes, "encoding and decoding give the bytes back");
    }
    return 0;
}
