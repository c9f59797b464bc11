/*
 * Adds byte strings, range-checked integers and floats stored as whole numbers to the basic
 * wide-string and integer preferences.
 */
#include "Preferences.h"

#include <algorithm>
#include <cmath>

namespace {

// Each byte becomes one character from 0 to 255, so bytes that are not valid UTF-8 also come back
// unchanged through Narrow.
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

int32_t GetPrefInt(const std::wstring& key, int32_t fallback, CPrefRange range)
{
    const int32_t value = GetPrefInt(key, fallback);
    // The fallback itself is not held against the range.
    return range.Holds(value) ? value : fallback;
}

void SetPrefWhole(const std::wstring& key, float value)
{
    // std::clamp lets NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(value)) {
        SetPrefInt(key, 0);
        return;
    }
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Clamped as double, which holds both limits exactly; a float would round 2147483647 up to
    // 2147483648, out of range. The cast cuts toward zero: -2.7 is stored as -2.
    SetPrefInt(key, static_cast<int32_t>(std::clamp(static_cast<double>(value), low, high)));
}
