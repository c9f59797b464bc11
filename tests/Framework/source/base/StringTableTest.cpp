/*
 * Checks how arguments are put into the texts of the string table. Several expectations are
 * derived from the raw text of the same id, so they hold whatever the wording is; others spell out
 * the full English text. The second half feeds in ids that the table rejects and expects a
 * reported check together with the text of kFirstId.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Id = CStringTable::Id;

size_t Count(const std::wstring& text, const std::wstring& part)
{
    // Matches do not overlap, since the search resumes behind each one. The part must not be
    // empty: an empty one would be found at the same place forever.
    size_t count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(StringTable, ArgumentsFillTheirPlaceholders)
{
    const std::wstring text = CStringTable::GetText(UiText::SummaryRing);
    const std::wstring result = GetString(UiText::SummaryRing, L"\u2460", L"\u2461");
    // Nothing before %1 changes, so the argument must stand exactly where the placeholder stood.
    EXPECT_EQ(result.find(L'\u2460'), text.find(L"%1"));
    EXPECT_LT(result.find(L'\u2460'), result.find(L'\u2461'));
    EXPECT_EQ(Count(result, L"%"), 0u);
    // Two placeholders of two characters each become one character each, so the text is shorter by
    // 2.
    EXPECT_EQ(result.size(), text.size() - 2);
}

TEST(StringTable, TextThatAnArgumentBringsIsNeverFilled)
{
    // Argument 1 brings two "%2" before the text's own: they stay, and argument 2 fills the text's.
    EXPECT_EQ(GetString(UiText::Image, L"%2%2", L"\u2460"), L"%2%2 Image (*.\u2460)");
}

// A percent-encoded address holds "%2" and "%1", which are no placeholders of the message.
TEST(StringTable, PercentEncodedAddressIsShownAsItIs)
{
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz/format-argument-with-placeholders.txt");
    std::string address;
    std::getline(file, address);
    ASSERT_FALSE(address.empty());
    // Widening byte by byte gives the right text only as long as the line in the file is plain
    // ASCII.
    const std::wstring wide(address.begin(), address.end());
    EXPECT_EQ(GetString(UiText::MessageCouldOpenedError, wide, L"-1"), L"\u201C" + wide + L"\u201D could not be opened (error -1).");
}

TEST(StringTable, APlaceholderBroughtByItsOwnArgumentStays)
{
    const std::wstring result = GetString(UiText::SummaryRing, L"%1", L"x");
    EXPECT_EQ(Count(result, L"%1"), 1u);
    EXPECT_EQ(result.find(L"%1"), CStringTable::GetText(UiText::SummaryRing).find(L"%1"));
}

TEST(StringTable, UnusedArgumentsAreIgnored)
{
    EXPECT_EQ(GetString(UiText::AlertOK, L"a", L"b"), CStringTable::GetText(UiText::AlertOK));
    EXPECT_EQ(GetString(UiText::Untitled, L"7", L"b", L"c", L"d"), GetString(UiText::Untitled, L"7"));
}

TEST(StringTable, OverloadsAgreeWithFormatString)
{
    const std::wstring a = L"A", b = L"B", c = L"C";
    // The list ends with a null pointer.
    const std::wstring* args[] = { &a, &b, &c, nullptr };
    std::wstring result;
    FormatString(UiText::DogPathFollowingNumbers3, args, result);
    EXPECT_EQ(result, GetString(UiText::DogPathFollowingNumbers3, a, b, c));
    // With no list at all the placeholders stay, and the previous content of result is replaced.
    FormatString(UiText::DogPathFollowingNumbers3, nullptr, result);
    EXPECT_EQ(result, CStringTable::GetText(UiText::DogPathFollowingNumbers3));
    EXPECT_EQ(GetString(UiText::Untitled, 12), GetString(UiText::Untitled, L"12"));
    EXPECT_EQ(GetString(UiText::MessageMailProgramCould, -3), GetString(UiText::MessageMailProgramCould, L"-3"));
    EXPECT_FALSE(CErrorLog::HasReported());
}

class StringTableOutOfRange : public testing::TestWithParam<Id> {};

TEST_P(StringTableOutOfRange, FailsACheckAndGivesTheFallbackText)
{
    CExpectedCheck expected("StringTable");
    // The fallback text takes the argument too, so both sides are filled with the same "x".
    EXPECT_EQ(GetString(GetParam(), L"x"), GetString(CStringTable::kFirstId, L"x"));
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST_P(StringTableOutOfRange, RawTextIsTheFallbackText)
{
    EXPECT_EQ(CStringTable::GetText(GetParam()), CStringTable::GetText(CStringTable::kFirstId));
}

INSTANTIATE_TEST_SUITE_P(Ids, StringTableOutOfRange, testing::Values(1999, 2762, -1, 100000));


}
