/*
 * Gathers the locale's country, measuring system and number separators, either from the system or
 * from given values.
 */
#include "LocaleInfo.h"

#include <array>
#include <algorithm>

namespace {

int32_t GetCountryIndex(const std::wstring& countryCode)
{
    static const std::array<std::wstring, 5> kCountries { L"AU", L"CA", L"GB", L"NZ", L"US" };
    const auto found = std::ranges::find(kCountries, countryCode);
    // The position in the list is the result: "AU" gives 0, "US" 4, and a code not listed 5.
    return static_cast<int32_t>(found - kCountries.begin());
}

}

CLocaleInfo::CLocaleInfo()
    : CLocaleInfo(GetLocaleCountryCode(), GetLocaleUsesMetric(), GetLocaleDecimalSeparator())
{
}

// A decimal comma changes the list separator, so that "1,5|2,5" still reads as two numbers.
CLocaleInfo::CLocaleInfo(const std::wstring& countryCode, bool metric, wchar_t decimalSeparator)
    : m_metric(metric)
    , m_country(GetCountryIndex(countryCode))
    , m_decimalSeparator(decimalSeparator)
    , m_listSeparator(decimalSeparator == L',' ? L"|" : L", ")
{
}
