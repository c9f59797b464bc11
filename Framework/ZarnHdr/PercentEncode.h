#pragma once
// Percent-encoding for URLs: letters, digits, "*", "-" and "_" stay; every other byte
// becomes "%" and two upper-case hexadecimal digits.

#include <string>

// Appends the encoded bytes to `out`.
void PercentEncode(std::string& out, const std::string& bytes);

// Appends the encoded UTF-8 form of `text` to `out`.
void PercentEncodeWide(std::string& out, const std::wstring& text);
