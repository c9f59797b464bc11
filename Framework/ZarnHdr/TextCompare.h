#pragma once
// Ordering of texts the user reads, as the platform's collation orders them for the user's
// language, upper and lower case alike.

#include <string>

// Negative when `a` comes before `b`, 0 when they sort alike, positive after.
int CompareTextNoCase(const std::wstring& a, const std::wstring& b);
