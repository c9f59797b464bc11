#include "Preferences.h"

#include <algorithm>

namespace {

std::wstring Widen(const std::string& bytes)
{
    std::wstring wide(bytes.size(), L'\0');
    std::ranges::transform(bytes, wide.begin(),
                           [](char byte) { return static_cast<wchar_t>(static_cast<unsigned char>(byte)); });
    return wide;
}

std::string Narrow(const std::wstring& wide)
{
    std::string bytes(wide.size(), '\0');
    std::ranges::transform(wide, bytes.begin(),
                           [](wchar_t c) { return static_cast<char>(static_cast<uint32_t>(c) & 0xFF); });
    return bytes;
}

}

void SetPrefString(const std::wstring& key, const std::string& bytes)
{
    SetPrefString(key, Widen(bytes));
}

std::string GetPrefString(const std::wstring& key, const std::string& fallback)
{
    return Narrow(GetPrefString(key, Widen(fallback)));
}
