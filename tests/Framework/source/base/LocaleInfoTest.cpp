/*
 * Builds a CLocaleInfo from a country code, a metric flag and a decimal separator, then compares
 * its fields with a table row. The flag and the separator have to come through as given, while the
 * country number and the list separator are derived.
 */
#include "LocaleInfo.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LocaleCase {
    const char* name;
    std::wstring countryCode;
    bool metric;
    wchar_t decimalSeparator;
    // AU, CA, GB, NZ and US give 0 to 4 in that order; the other codes here, the empty one and
    // lower-case "us" included, give 5.
    int32_t country;
    // A decimal comma gives "|"; the point and U+066B give ", ".
    std::wstring listSeparator;
};

void PrintTo(const LocaleCase& row, std::ostream* out)
{
    *out << row.name;
}

class LocaleInfoTest : public testing::TestWithParam<LocaleCase> {};

}

TEST_P(LocaleInfoTest, DerivesCountryAndListSeparator)
{
    const LocaleCase& row = GetParam();
    const CLocaleInfo info(row.countryCode, row.metric, row.decimalSeparator);
    EXPECT_EQ(info.m_country, row.country);
    EXPECT_EQ(info.m_metric, row.metric);
    EXPECT_EQ(info.m_decimalSeparator, row.decimalSeparator);
    EXPECT_EQ(info.m_listSeparator, row.listSeparator);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleInfoTest,
    testing::Values(
        LocaleCase { "Australia", L"AU", true, L'.', 0, L", " },
        LocaleCase { "CanadaFrench", L"CA", true, L',', 1, L"|" },
        LocaleCase { "Britain", L"GB", false, L'.', 2, L", " },
        LocaleCase { "NewZealand", L"NZ", true, L'.', 3, L", " },
        LocaleCase { "UnitedStates", L"US", false, L'.', 4, L", " },
        LocaleCase { "Germany", L"DE", true, L',', 5, L"|" },
        LocaleCase { "LowerCaseCodeIsAnotherCountry", L"us", false, L'.', 5, L", " },
        LocaleCase { "NoCountry", L"", false, L'.', 5, L", " },
        LocaleCase { "ArabicDecimalSeparator", L"EG", true, L'\x066B', 5, L", " }),
    [](const testing::TestParamInfo<LocaleCase>& info) { return info.param.name; });
