#pragma once
// Base64 in the standard alphabet with "=" padding, optionally broken into lines.

#include <cstddef>
#include <cstdint>
#include <string>

class CBase64 {
public:
    // Lines of `lineLength` characters separated by "\r\n" (0 for one line); the length
    // should be a multiple of 4 so that no group is split.
    static std::string Encode(const void* bytes, size_t count, uint32_t lineLength);
    // Each character is taken without its high bit (0xDA as "Z"); every one then outside
    // the alphabet is skipped. Bits left over at the end are dropped.
    static std::string Decode(const std::string& text);
};
