#pragma once
// The user's region settings that decide the default units and separators.

#include <cstdint>
#include <string>

class CLocaleInfo {
public:
    // The user's current locale.
    CLocaleInfo();
    // A locale given by its two-letter country code, measurement system and decimal
    // separator.
    CLocaleInfo(const std::wstring& countryCode, bool metric, wchar_t decimalSeparator);

    bool m_metric { false };
    // 0 "AU", 1 "CA", 2 "GB", 3 "NZ", 4 "US", 5 any other country.
    int32_t m_country { 5 };
    wchar_t m_decimalSeparator { L'.' };
    // "|" where the decimal separator is ",", else ", ".
    std::wstring m_listSeparator { L", " };
};

// The platform's part: the current locale's two-letter country code, whether it uses the
// metric system, and the first character of its decimal separator.
std::wstring GetLocaleCountryCode();
bool GetLocaleUsesMetric();
wchar_t GetLocaleDecimalSeparator();
