// The reads held to a range and the writes of floats as whole numbers, on the platform's store.

#include "Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct CRangedReadRow {
    const char* name;
    // An integer stored under the key, or none.
    std::optional<int32_t> stored;
    // A string stored instead, when there is no integer.
    const wchar_t* text;
    // Given back as it is, without being held to the range: a fallback of -1 with 36 to 360 reads
    // as -1.
    int32_t fallback;
    // Both ends belong to the range. An empty initializer holds every integer, and a low end above
    // the high end, as in { 4, 3 }, holds none.
    CPrefRange range;
    int32_t read;
};

void PrintTo(const CRangedReadRow& row, std::ostream* out)
{
    *out << row.name;
}

class PreferenceRangeTest : public testing::TestWithParam<CRangedReadRow> {};

TEST_P(PreferenceRangeTest, GivesTheStoredValueOnlyWhenTheRangeHoldsIt)
{
    const CRangedReadRow& row = GetParam();
    // A row with neither a number nor a text writes nothing, so it needs a store that does not
    // hold the key when the test starts.
    if (row.stored)
        SetPrefInt(L"Ranged", *row.stored);
    else if (row.text)
        SetPrefString(L"Ranged", std::wstring(row.text));
    EXPECT_EQ(GetPrefInt(L"Ranged", row.fallback, row.range), row.read);
}

// A stored value outside the range is dropped and not moved to the nearest end: 35 and 361 both
// give the fallback 100, not 36 or 360. The string "200" is not converted, though the number would
// fit, and gives the fallback as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, PreferenceRangeTest,
    testing::Values(CRangedReadRow { "TheLowEnd", 36, nullptr, 100, { 36, 360 }, 36 },
                    CRangedReadRow { "TheHighEnd", 360, nullptr, 100, { 36, 360 }, 360 },
                    CRangedReadRow { "Inside", 200, nullptr, 100, { 36, 360 }, 200 },
                    CRangedReadRow { "OneBelow", 35, nullptr, 100, { 36, 360 }, 100 },
                    CRangedReadRow { "OneAbove", 361, nullptr, 100, { 36, 360 }, 100 },
                    CRangedReadRow { "TheLeastInteger", kMin, nullptr, 100, { 36, 360 }, 100 },
                    CRangedReadRow { "TheGreatestInteger", kMax, nullptr, 100, { 36, 360 }, 100 },
                    CRangedReadRow { "AString", std::nullopt, L"200", 100, { 36, 360 }, 100 },
                    CRangedReadRow { "Missing", std::nullopt, nullptr, 100, { 36, 360 }, 100 },
                    CRangedReadRow { "AFallbackOutsideIsGivenBackAsItIs", std::nullopt, nullptr, -1, { 36, 360 }, -1 },
                    CRangedReadRow { "AValueEqualToAFallbackOutside", -1, nullptr, -1, { 36, 360 }, -1 },
                    CRangedReadRow { "TheWholeRangeHoldsEveryInteger", kMin, nullptr, 0, {}, kMin },
                    CRangedReadRow { "AOneValueRange", 3, nullptr, 0, { 3, 3 }, 3 },
                    CRangedReadRow { "AnEmptyRangeHoldsNothing", 3, nullptr, 0, { 4, 3 }, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct CWholeRow {
    const char* name;
    // The fraction is cut towards zero: 1799.9 gives 1799, and -12.9 gives -12 rather than -13.
    float value;
    int32_t stored;
};

void PrintTo(const CWholeRow& row, std::ostream* out)
{
    *out << row.name;
}

class PreferenceWholeTest : public testing::TestWithParam<CWholeRow> {};

TEST_P(PreferenceWholeTest, StoresTheFloatTruncatedAndHeldToTheIntegers)
{
    // 12345 is both the value stored beforehand and the fallback of the read below. No row expects
    // it, so a write that did nothing, or left something other than an integer, fails the
    // comparison.
    SetPrefInt(L"Whole", 12345);
    SetPrefWhole(L"Whole", GetParam().value);
    EXPECT_EQ(GetPrefInt(L"Whole", 12345), GetParam().stored);
}

// In C++ the conversion of a float that does not fit the integer is undefined, so the limits have
// to be applied before it. 2^31 is one above kMax and gives kMax, while -2^31 is kMin itself. NaN
// lies on neither side and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, PreferenceWholeTest,
    testing::Values(CWholeRow { "AWholeNumber", 1800, 1800 }, CWholeRow { "TheFractionIsDropped", 1799.9f, 1799 },
                    CWholeRow { "TowardsZeroBelowIt", -12.9f, -12 },
                    // 2^31 - 128, the largest float below 2^31.
                    CWholeRow { "TheLargestFloatThatFits", 2147483520.0f, 2147483520 },
                    CWholeRow { "TwoToTheThirtyFirst", 2147483648.0f, kMax },
                    CWholeRow { "TheLeastInteger", -2147483648.0f, kMin },
                    CWholeRow { "FarAbove", 1e30f, kMax }, CWholeRow { "FarBelow", -1e30f, kMin },
                    CWholeRow { "Infinity", std::numeric_limits<float>::infinity(), kMax },
                    CWholeRow { "MinusInfinity", -std::numeric_limits<float>::infinity(), kMin },
                    CWholeRow { "NotANumber", std::nanf(""), 0 }),
    [](const auto& info) { return std::string(info.param.name); });

}
