/*
 * Checks the country number, the metric flag and the decimal separator that the locale information
 * gives under five system locales. The test sets the locale in the environment, and a child
 * process builds the information, compares it with the row and answers by its exit code.
 */
#include "LocaleInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

struct SystemLocaleCase {
    const char* name;
    const char* locale;
    int32_t country;
    bool metric;
    wchar_t decimalSeparator;
};

// GoogleTest finds this by argument lookup and shows the row's name instead of the bytes of the
// struct.
void PrintTo(const SystemLocaleCase& row, std::ostream* out)
{
    *out << row.name;
}

bool Matches(const SystemLocaleCase& row)
{
    const CLocaleInfo info;
    return info.m_country == row.country && info.m_metric == row.metric
        && info.m_decimalSeparator == row.decimalSeparator;
}

class SystemLocaleTest : public testing::TestWithParam<SystemLocaleCase> {};

}

// The user's locale is read once per process, so each row reads it in a process started
// with that locale.
TEST_P(SystemLocaleTest, ReadsTheUsersLocale)
{
    const SystemLocaleCase& row = GetParam();
    // This style starts the program afresh for the child; a plain fork would inherit a locale the
    // parent had already read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("LC_ALL", row.locale, 1);
    EXPECT_EXIT(std::exit(Matches(row) ? 0 : 1), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLocaleTest,
    testing::Values(
        SystemLocaleCase { "UnitedStates", "en_US.UTF-8", 4, false, L'.' },
        SystemLocaleCase { "Australia", "en_AU.UTF-8", 0, true, L'.' },
        SystemLocaleCase { "Britain", "en_GB.UTF-8", 2, true, L'.' },
        SystemLocaleCase { "CanadaFrench", "fr_CA.UTF-8", 1, true, L',' },
        SystemLocaleCase { "Germany", "de_DE.UTF-8", 5, true, L',' }),
    [](const testing::TestParamInfo<SystemLocaleCase>& info) { return info.param.name; });
