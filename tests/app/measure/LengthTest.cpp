/*
 * Checks both directions of length text: FormatLength turns a length in tenths of an inch into
 * text in a given unit, and ParseLength turns text back into a value, a unit and a status.
 * FormatLength takes its decimal separator from the region settings, which stay as last set, so
 * tests that depend on the separator set a region first. ParseLength accepts a comma or a point
 * alike. Text that is no length is told by the status, while an unknown unit fails a check that
 * CExpectedCheck counts.
 */
#include "measure/Length.h"
#include "measure/RegionSettings.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// The unit words of UI strings UiText::UnitInches to UiText::UnitMeters write inches and feet as bare marks and the
// others after a blank: 6" 5' 3 yd 12 cm 2 m.

namespace {

// One value with its text under a region that writes a point and one that writes a comma. The two
// texts differ only in rows where a decimal is written.
struct FormatCase {
    const char* name;
    LengthUnit unit;
    bool withUnit;
    float value;
    std::wstring pointText;
    std::wstring commaText;
};

void PrintTo(const FormatCase& row, std::ostream* out)
{
    *out << row.name;
}

class FormatLengthTest : public testing::TestWithParam<FormatCase> {};

}

TEST_P(FormatLengthTest, WritesTheRegionsSeparator)
{
    const FormatCase& row = GetParam();
    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    EXPECT_EQ(FormatLength(row.unit, row.withUnit, row.value), row.pointText);
    SetRegionSettings(CLocaleInfo(L"DE", true, L','));
    EXPECT_EQ(FormatLength(row.unit, row.withUnit, row.value), row.commaText);
}

// A foot is 120 units and an inch 10. 660 is 5 feet with 60 left, so 5'6"; 118 is 11.8 inches,
// which rounds to 12 and has to carry into 1' rather than show 12". Yards and metres have one
// decimal below 100 and none from there: 35700 / 360 is 99.17, written 99.2, and 39370 units are
// 99.9998 m, written 100. A decimal of zero is dropped, as in 5' for 600.
INSTANTIATE_TEST_SUITE_P(Examples, FormatLengthTest,
    testing::Values(
        FormatCase { "FeetAndInches", LengthUnit::kFeetInches, false, 660, L"5'6\"", L"5'6\"" },
        FormatCase { "JustBelowAFootIsInches", LengthUnit::kFeetInches, false, 114, L"11\"", L"11\"" },
        FormatCase { "RoundsUpToAFoot", LengthUnit::kFeetInches, true, 118, L"1'", L"1'" },
        FormatCase { "ZeroIsZeroFeet", LengthUnit::kFeetInches, false, 0, L"0'", L"0'" },
        FormatCase { "ElevenInchesPastFeet", LengthUnit::kFeetInches, false, 1790, L"14'11\"", L"14'11\"" },
        FormatCase { "NegativeFeetAndInches", LengthUnit::kFeetInches, false, -660, L"-5'6\"", L"-5'6\"" },
        FormatCase { "InchesRoundHalfUp", LengthUnit::kInches, true, 65, L"7\"", L"7\"" },
        FormatCase { "InchesWithoutWord", LengthUnit::kInches, false, 64, L"6", L"6" },
        FormatCase { "WholeFeet", LengthUnit::kFeet, true, 660, L"6'", L"6'" },
        FormatCase { "FeetWithADecimal", LengthUnit::kFeetTenths, true, 660, L"5.5'", L"5,5'" },
        FormatCase { "FeetWithoutDecimal", LengthUnit::kFeetTenths, true, 600, L"5'", L"5'" },
        FormatCase { "YardsWithADecimal", LengthUnit::kYards, true, 35700, L"99.2 yd", L"99,2 yd" },
        FormatCase { "NinetyNineYards", LengthUnit::kYards, true, 35640, L"99 yd", L"99 yd" },
        FormatCase { "HundredYardsAreWhole", LengthUnit::kYards, true, 36000, L"100 yd", L"100 yd" },
        FormatCase { "Centimetres", LengthUnit::kCentimetres, true, 1000, L"254 cm", L"254 cm" },
        FormatCase { "NegativeCentimetres", LengthUnit::kCentimetres, true, -1000, L"-254 cm", L"-254 cm" },
        FormatCase { "MetresWithADecimal", LengthUnit::kMetres, true, 1000, L"2.5 m", L"2,5 m" },
        FormatCase { "HundredMetresAreWhole", LengthUnit::kMetres, true, 39370, L"100 m", L"100 m" },
        FormatCase { "MetresWithoutWord", LengthUnit::kMetres, false, 19685, L"50", L"50" }),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(FormatLength, ValueThatIsNotFiniteOrHugeFormatsAsZeroOrTheCap)
{
    SetRegionSettings(CLocaleInfo(L"US", false, L'.'));
    EXPECT_EQ(FormatLength(LengthUnit::kCentimetres, true, std::numeric_limits<float>::quiet_NaN()), L"0 cm");
    // 10^12 units are 2.54 x 10^11 centimetres.
    EXPECT_EQ(FormatLength(LengthUnit::kCentimetres, true, std::numeric_limits<float>::infinity()),
              L"254000000000 cm");
    EXPECT_EQ(FormatLength(LengthUnit::kCentimetres, true, -3e38f), L"-254000000000 cm");
    // The cap of 10^12 units is 10^11 inches: 8333333333 feet take 99999999996 of them and leave
    // 4.
    EXPECT_EQ(FormatLength(LengthUnit::kFeetInches, false, 3e38f), L"8333333333'4\"");
}

TEST(FormatLength, UnknownKindGivesTheSignAlone)
{
    // The object has to exist before the calls, since it counts the checks that fail while it is
    // in scope: one for each unknown unit here.
    CExpectedCheck expected("Length");
    // A positive value has no sign to write, so nothing is left; the negative one below keeps its
    // minus.
    EXPECT_EQ(FormatLength(static_cast<LengthUnit>(8), true, 120), L"");
    EXPECT_EQ(FormatLength(static_cast<LengthUnit>(0), true, -120), L"-");
    EXPECT_EQ(expected.GetCount(), 2);
}

namespace {

// What value holds depends on status: the number itself for kWholeNumber, hundredths for
// kDecimalNumber and tenths of an inch for kLength. Text that is refused gives 0 and kNone.
struct ParseCase {
    const char* name;
    std::wstring text;
    LengthParse status;
    float value;
    LengthUnit unit;
};

void PrintTo(const ParseCase& row, std::ostream* out)
{
    *out << row.name;
}

class ParseLengthTest : public testing::TestWithParam<ParseCase> {};

}

TEST_P(ParseLengthTest, ReadsTheText)
{
    const ParseCase& row = GetParam();
    const CParsedLength parsed = ParseLength(row.text);
    EXPECT_EQ(parsed.status, row.status);
    // Exact comparison works because parsed values are rounded to whole units or hundredths before
    // they become floats.
    EXPECT_EQ(parsed.value, row.value);
    EXPECT_EQ(parsed.unit, row.unit);
}

// A bare number after feet counts as inches, so 5 ft 6 is 5 * 120 + 6 * 10 = 660 and its unit
// becomes kFeetInches. A second number after inches, or one in feet or metres after feet, is
// refused. Rounding goes to the nearest whole: 0.125 is 12.5 hundredths and gives 13, one metre is
// 393.7 units and gives 394. Twelve digits are the most a number may have; thirteen are refused
// before they can overflow.
INSTANTIATE_TEST_SUITE_P(Examples, ParseLengthTest,
    testing::Values(
        ParseCase { "WholeNumber", L" 12 ", LengthParse::kWholeNumber, 12, LengthUnit::kNone },
        ParseCase { "DecimalComma", L"1,5", LengthParse::kDecimalNumber, 150, LengthUnit::kNone },
        ParseCase { "DecimalPoint", L"0.125", LengthParse::kDecimalNumber, 13, LengthUnit::kNone },
        ParseCase { "NegativeDecimalRoundsLikeItsMagnitude", L"- 1.5", LengthParse::kDecimalNumber, -150,
                    LengthUnit::kNone },
        ParseCase { "InchMark", L"6\"", LengthParse::kLength, 60, LengthUnit::kInches },
        ParseCase { "InchWordUpperCaseWithPoint", L"6 In.", LengthParse::kLength, 60, LengthUnit::kInches },
        ParseCase { "FeetWord", L"5 feet", LengthParse::kLength, 600, LengthUnit::kFeet },
        ParseCase { "FeetThenBareInches", L"5 ft 6", LengthParse::kLength, 660, LengthUnit::kFeetInches },
        ParseCase { "FeetThenInchesMarks", L"5'6\"", LengthParse::kLength, 660, LengthUnit::kFeetInches },
        ParseCase { "FeetThenDecimalInches", L"5' 6.5", LengthParse::kLength, 665, LengthUnit::kFeetInches },
        ParseCase { "NegativeFeetAndInches", L"-5 ft 6 in", LengthParse::kLength, -660, LengthUnit::kFeetInches },
        ParseCase { "Yards", L"1 yd", LengthParse::kLength, 360, LengthUnit::kYards },
        ParseCase { "Centimetres", L"254 cm", LengthParse::kLength, 1000, LengthUnit::kCentimetres },
        ParseCase { "Metres", L"1 metre", LengthParse::kLength, 394, LengthUnit::kMetres },
        ParseCase { "DecimalMetres", L"2,5m", LengthParse::kLength, 984, LengthUnit::kMetres },
        ParseCase { "FullWidthDigits", L"\xFF11\xFF12", LengthParse::kWholeNumber, 12, LengthUnit::kNone },
        ParseCase { "FullWidthMetres", L"\xFF12\xFF4D", LengthParse::kLength, 787, LengthUnit::kMetres },
        ParseCase { "UnknownWord", L"5 furlongs", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "TextAfterABareNumber", L"12 34", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "TextAfterInches", L"5 in 6", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "FeetAfterFeet", L"5 ft 6 ft", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "MetresAfterFeet", L"5 ft 6 m", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "TwelveDigits", L"999999999999", LengthParse::kWholeNumber, 999999999999.0f, LengthUnit::kNone },
        ParseCase { "TwelveDigitsOfMetres", L"999999999999 m", LengthParse::kLength, 393700787401575.0f,
                    LengthUnit::kMetres },
        ParseCase { "ThirteenDigits", L"1000000000000", LengthParse::kNotALength, 0, LengthUnit::kNone },
        ParseCase { "DigitsBeyondSixtyFourBits", L"123456789012345678901234567890 ft", LengthParse::kNotALength, 0,
                    LengthUnit::kNone },
        ParseCase { "TooManyDecimals", L"1.0000000000001", LengthParse::kNotALength, 0, LengthUnit::kNone }),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseLength, ReadsWhatFormatLengthWrites)
{
    SetRegionSettings(CLocaleInfo(L"DE", true, L','));
    // 115 is 11.5 inches, so whichever inch it is written as, reading it back is 5 units off, the
    // largest difference rounding can cause. 0 is written as 0', which still has to be read as a
    // length and not as a bare number.
    for (const float value : { 0.0f, 10.0f, 115.0f, 660.0f, 1795.0f, 12000.0f }) {
        const CParsedLength parsed = ParseLength(FormatLength(LengthUnit::kFeetInches, true, value));
        EXPECT_EQ(parsed.status, LengthParse::kLength) << value;
        // The text is rounded to whole inches.
        EXPECT_NEAR(parsed.value, value, 5) << value;
    }
    const CParsedLength metres = ParseLength(FormatLength(LengthUnit::kMetres, true, 1000));
    // 1000 units are 2.54 m, written 2,5 m; read back, 2.5 m is 984.25 units, so the written
    // decimal limits how exact the round trip is.
    EXPECT_EQ(metres.value, 984);
}

TEST(IsMetricUnitKind, OnlyCentimetresAndMetres)
{
    for (int32_t kind = 1; kind <= 5; ++kind)
        EXPECT_FALSE(IsMetricUnitKind(static_cast<LengthUnit>(kind))) << kind;
    EXPECT_TRUE(IsMetricUnitKind(LengthUnit::kCentimetres));
    EXPECT_TRUE(IsMetricUnitKind(LengthUnit::kMetres));

    // Values outside the seven known units are not metric either, but asking about them fails a
    // check, here once each.
    CExpectedCheck expected("Length");
    EXPECT_FALSE(IsMetricUnitKind(LengthUnit::kNone));
    EXPECT_FALSE(IsMetricUnitKind(static_cast<LengthUnit>(8)));
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST(GetUnitWord, IsTheWordWrittenAfterTheNumber)
{
    EXPECT_EQ(GetUnitWord(LengthUnit::kInches), L"\"");
    EXPECT_EQ(GetUnitWord(LengthUnit::kFeet), L"'");
    EXPECT_EQ(GetUnitWord(LengthUnit::kFeetTenths), L"'");
    // The blank belongs to the word, so FormatLength can append it directly to the number; marks
    // have none.
    EXPECT_EQ(GetUnitWord(LengthUnit::kYards), L" yd");
    EXPECT_EQ(GetUnitWord(LengthUnit::kCentimetres), L" cm");
    EXPECT_EQ(GetUnitWord(LengthUnit::kMetres), L" m");
    // Feet and inches have no single word, because each of the two numbers has its own mark.
    EXPECT_EQ(GetUnitWord(LengthUnit::kFeetInches), L"");
}
