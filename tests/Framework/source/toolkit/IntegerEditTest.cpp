/*
 * Checks how typed text becomes a whole number, how the field steps that number, and how it
 * refuses text that gives no usable value. Parsing is tested alone through ParseIntegerText;
 * stepping and reading go through CIntegerEdit with text put in as a user would type it. Three
 * tables hold the cases, each run by its own parameterized test. The value tests install Record in
 * place of the real message box, and it collects what would have been shown in g_shown. That list
 * is shared, so their fixture empties it before each test.
 */
#include "IntegerEdit.h"

#include "ExpectedCheck.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Texts of the boxes shown, oldest first. It lives outside the fixture because Record is a free
// function with no object to write to.
std::vector<std::wstring> g_shown;

CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_shown.push_back(text);
    // Answers at once, so no test waits for a user.
    return CMessageBox::OK;
}

struct CParseCase {
    const char* name;
    std::wstring text;
    std::optional<int64_t> value;
};

// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes.
void PrintTo(const CParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseIntegerTextTest : public testing::TestWithParam<CParseCase> {};

TEST_P(ParseIntegerTextTest, ReadsTheNumber)
{
    // Both sides are optionals, so a refusal (nullopt) and the 0 read from empty text stay
    // distinct.
    EXPECT_EQ(ParseIntegerText(GetParam().text), GetParam().value);
}

// A minus is taken as long as the digits before it add up to zero: "00-7" is -7, but "5-" is
// refused. The negative end is -max, one above the lowest int64_t.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTextTest,
    testing::Values(CParseCase { "Empty", L"", 0 },
                    CParseCase { "Digits", L"12", 12 },
                    CParseCase { "FullWidthDigits", L"\uFF11\uFF12", 12 },
                    CParseCase { "BlanksSkipped", L" 1 2 ", 12 },
                    CParseCase { "Negative", L"-5", -5 },
                    CParseCase { "FullWidthMinus", L"\uFF0D\uFF15", -5 },
                    CParseCase { "MinusAfterZeros", L"00-7", -7 },
                    CParseCase { "MinusAfterDigits", L"5-", std::nullopt },
                    CParseCase { "Letter", L"1a", std::nullopt },
                    CParseCase { "FullWidthLetter", L"\uFF41", std::nullopt },
                    CParseCase { "Point", L"1.5", std::nullopt },
                    // Beyond 64 bits the value stays at the end of the range, never wraps.
                    CParseCase { "Saturates", L"123456789012345678901234567890", std::numeric_limits<int64_t>::max() },
                    CParseCase { "SaturatesNegative", L"-99999999999999999999", -std::numeric_limits<int64_t>::max() }),
    [](const testing::TestParamInfo<CParseCase>& info) { return std::string(info.param.name); });

struct CStepCase {
    const char* name;
    int32_t min;
    int32_t max;
    int32_t step;
    std::wstring text;
    bool up;
    std::wstring shown;
};

void PrintTo(const CStepCase& c, std::ostream* out)
{
    *out << c.name;
}

class IntegerEditStepTest : public testing::TestWithParam<CStepCase> {};

TEST_P(IntegerEditStepTest, ShowsTheSteppedValue)
{
    const CStepCase& c = GetParam();
    CIntegerEdit edit(c.min, c.max, c.step);
    edit.SetText(c.text);
    edit.Step(c.up);
    EXPECT_EQ(edit.GetText(), c.shown);
}

// The step is added first, then the sum is cut towards zero to a multiple of the step, then
// clamped. 98 + 5 = 103 is cut to 100; 4 - 5 = -1 is cut to 0 and raised to the minimum 3. A limit
// therefore need not be a multiple itself. Empty text shows the minimum without stepping, so 7
// does not become 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerEditStepTest,
    testing::Values(
        // 17 and 7, towards zero onto multiples of 5.
        CStepCase { "UpOntoAMultiple", 0, 100, 5, L"12", true, L"15" },
        CStepCase { "DownOntoAMultiple", 0, 100, 5, L"12", false, L"5" },
        CStepCase { "AboveTheRangeUp", 0, 100, 5, L"150", true, L"100" },
        CStepCase { "AboveTheRangeDown", 0, 100, 5, L"150", false, L"100" },
        CStepCase { "BelowTheRange", 10, 100, 5, L"3", true, L"10" },
        CStepCase { "ClampedAtTheTop", 0, 100, 5, L"98", true, L"100" },
        CStepCase { "ClampedAtTheBottom", 3, 100, 5, L"4", false, L"3" },
        // -7 towards zero is -6.
        CStepCase { "NegativeTowardsZero", -20, 20, 3, L"-4", false, L"-6" },
        CStepCase { "FullWidth", 0, 100, 5, L"\uFF11\uFF12", true, L"15" },
        CStepCase { "NoNumberStays", 0, 100, 5, L"abc", true, L"abc" },
        // The step does not overflow at the end of the 32-bit range.
        CStepCase { "AtTheLimit", 0, std::numeric_limits<int32_t>::max(), 1000000000, L"2147483647", true,
                    L"2147483647" },
        CStepCase { "EmptyShowsTheMinimum", 7, 100, 5, L"", true, L"7" }),
    [](const testing::TestParamInfo<CStepCase>& info) { return std::string(info.param.name); });

TEST(IntegerEditTest, EmptyTextShowsTheLastValueShown)
{
    CIntegerEdit edit(0, 100, 5);
    edit.SetValue(40);
    EXPECT_EQ(edit.GetText(), L"40");
    edit.SetText(L"");
    // ParseIntegerText reads empty text as 0, which would step to 5. The field brings back 40
    // instead, and does not go on to 45.
    edit.Step(true);
    EXPECT_EQ(edit.GetText(), L"40");
    EXPECT_EQ(edit.GetLastValue(), 40);
}

TEST(IntegerEditTest, StepNotAboveZeroIsTakenAsOne)
{
    // Must exist before the field does, because the check on the step fails inside the
    // constructor.
    CExpectedCheck expected("IntegerEdit");
    CIntegerEdit edit(0, 10, 0);
    EXPECT_EQ(edit.GetStep(), 1);
    EXPECT_EQ(expected.GetCount(), 1);
}

class IntegerEditValueTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_shown.clear();
        CMessageBox::SetPresenter(Record);
    }
};

TEST_F(IntegerEditValueTest, ANumberInRangeIsTheValue)
{
    CIntegerEdit edit(-20, 20, 3);
    // The blank between the digits is dropped too, so this reads as -15.
    edit.SetText(L" -1 5");
    int32_t value = 0;
    EXPECT_TRUE(edit.GetValue(value, true));
    EXPECT_EQ(value, -15);
    EXPECT_TRUE(g_shown.empty());
}

struct CRefusalCase {
    const char* name;
    std::wstring text;
    std::wstring message;
};

void PrintTo(const CRefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture brings the recorder and the emptied list. WithParamInterface adds only the
// parameter, as TestWithParam would bring in a second testing::Test base.
class IntegerEditRefusalTest : public IntegerEditValueTest, public testing::WithParamInterface<CRefusalCase> {};

TEST_P(IntegerEditRefusalTest, TellsTheUserWhy)
{
    const CRefusalCase& c = GetParam();
    CIntegerEdit edit(0, 100, 5);
    edit.SetText(c.text);
    // A marker that no case's text gives, so the check below can tell that both refusals left the
    // caller's variable alone.
    int32_t value = 77;
    // With false the refusal is silent: the return value alone reports it.
    EXPECT_FALSE(edit.GetValue(value, false));
    EXPECT_TRUE(g_shown.empty());
    {
        // The field takes the focus afterwards; this one has no window to take it in.
        CExpectedCheck expected("SpinEdit");
        EXPECT_FALSE(edit.GetValue(value, true));
    }
    EXPECT_EQ(value, 77);
    // The failed check's own error box follows.
    ASSERT_FALSE(g_shown.empty());
    // The first box must be the reason for the refusal, since later ones land in the same list.
    // The assertion above keeps front() off an empty vector.
    EXPECT_EQ(g_shown.front(), c.message);
}

// 4294967296 is 2 to the power 32: cut to 32 bits it would be 0, which lies inside 0 to 100 and
// would pass as valid. Range refusals name both limits, while text that is no number is quoted
// back.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerEditRefusalTest,
    testing::Values(CRefusalCase { "BelowTheMinimum", L"-5", GetString(UiText::MessagePleaseTypeValue, L"0", L"100") },
                    CRefusalCase { "AboveTheMaximum", L"101", GetString(UiText::MessagePleaseTypeValue, L"0", L"100") },
                    // Beyond 32 bits is out of range too, not a wrapped number.
                    CRefusalCase { "Overflow", L"4294967296", GetString(UiText::MessagePleaseTypeValue, L"0", L"100") },
                    CRefusalCase { "NotANumber", L"1x", GetString(UiText::MessageWholeNumberPlease, L"1x") }),
    [](const testing::TestParamInfo<CRefusalCase>& info) { return std::string(info.param.name); });

}
