#pragma once
// The user's preferences: integers, wide strings and byte strings under wide-string keys,
// kept by the platform and written through at every change. Reading never fails: a
// missing value, or one of another kind, gives the caller's default.

#include <cstdint>
#include <string>

void SetPrefString(const std::wstring& key, const std::wstring& value);
std::wstring GetPrefString(const std::wstring& key, const std::wstring& fallback);

// Byte strings are kept as one character per byte.
void SetPrefString(const std::wstring& key, const std::string& bytes);
std::string GetPrefString(const std::wstring& key, const std::string& fallback);

void SetPrefInt(const std::wstring& key, int32_t value);
int32_t GetPrefInt(const std::wstring& key, int32_t fallback);
