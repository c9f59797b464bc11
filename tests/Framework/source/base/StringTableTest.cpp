#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Id = CStringTable::Id;

size_t Count(const std::wstring& text, const std::wstring& part)
{
    size_t count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::wstring Placeholder(int k)
{
    return { L'%', static_cast<wchar_t>(L'0' + k) };
}

// The ids whose callers fill placeholders, with the number of arguments they pass.
const std::map<Id, int> kArgumentCounts = {
    { 2004, 1 }, // untitled course: running number
    { 2005, 1 }, // set-up copy: course title
    { 2010, 2 }, { 2011, 2 }, // save formats: description, suffix
    { 2034, 1 }, { 2035, 2 }, // summary: title; ring width, height
    { 2037, 1 }, { 2038, 1 }, { 2039, 1 }, { 2040, 1 }, // detail texts: a length
    { 2041, 2 }, // weave poles: count, spacing
    { 2105, 1 }, { 2108, 1 }, // undo and redo labels
    { 2131, 1 }, { 2241, 1 }, { 2242, 1 }, { 2309, 1 }, // a kind's name
    { 2250, 1 }, // version text
    { 2271, 2 }, { 2344, 2 }, { 2394, 2 }, // plank length, height
    { 2300, 1 }, { 2349, 1 }, { 2448, 1 }, { 2451, 1 }, { 2472, 1 }, { 2516, 1 }, { 2518, 1 }, // a standard size
    { 2360, 1 }, { 2361, 2 }, { 2362, 3 }, // number group descriptions
    { 2363, 1 }, // a dog path's whole length
    { 2714, 1 }, // failed site and version
    { 2717, 1 }, { 2718, 1 }, // size limit
    { 2720, 1 }, { 2723, 1 }, // text as typed
    { 2722, 2 }, // path or address, status
    { 2725, 1 }, // status
    { 2727, 2 }, // minimum, maximum
    { 2728, 1 }, // path
    { 2730, 2 }, // the two readings
    { 2737, 1 }, // course title
    { 2740, 1 }, // the most shapes a course holds
};

TEST(StringTable, EveryIdHasAText)
{
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id)
        EXPECT_FALSE(CStringTable::GetText(id).empty()) << id;
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(StringTable, PlaceholdersMatchWhatTheCallersFill)
{
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id) {
        const std::wstring& text = CStringTable::GetText(id);
        auto found = kArgumentCounts.find(id);
        const int arguments = found == kArgumentCounts.end() ? 0 : found->second;
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(Count(text, Placeholder(k)), k <= arguments ? 1u : 0u) << id << " %" << k;
    }
}

TEST(StringTable, TextsUseThreeDotsNotTheEllipsisCharacter)
{
    // Callers strip a trailing "..." from command titles.
    for (Id id = CStringTable::kFirstId; id <= CStringTable::kLastId; ++id)
        EXPECT_EQ(CStringTable::GetText(id).find(L'\u2026'), std::wstring::npos) << id;
}

TEST(StringTable, ArgumentsFillTheirPlaceholders)
{
    const std::wstring text = CStringTable::GetText(2035);
    const std::wstring result = GetString(2035, L"\u2460", L"\u2461");
    EXPECT_EQ(result.find(L'\u2460'), text.find(L"%1"));
    EXPECT_LT(result.find(L'\u2460'), result.find(L'\u2461'));
    EXPECT_EQ(Count(result, L"%"), 0u);
    EXPECT_EQ(result.size(), text.size() - 2);
}

TEST(StringTable, TextThatAnArgumentBringsIsNeverFilled)
{
    // Argument 1 brings two "%2" before the text's own: they stay, and argument 2 fills the text's.
    EXPECT_EQ(GetString(2010, L"%2%2", L"\u2460"), L"%2%2 Image (*.\u2460)");
}

// A percent-encoded address holds "%2" and "%1", which are no placeholders of the message.
TEST(StringTable, PercentEncodedAddressIsShownAsItIs)
{
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz/format-argument-with-placeholders.txt");
    std::string address;
    std::getline(file, address);
    ASSERT_FALSE(address.empty());
    const std::wstring wide(address.begin(), address.end());
    EXPECT_EQ(GetString(2722, wide, L"-1"), L"\u201C" + wide + L"\u201D could not be opened (error -1).");
}

TEST(StringTable, APlaceholderBroughtByItsOwnArgumentStays)
{
    const std::wstring result = GetString(2035, L"%1", L"x");
    EXPECT_EQ(Count(result, L"%1"), 1u);
    EXPECT_EQ(result.find(L"%1"), CStringTable::GetText(2035).find(L"%1"));
}

TEST(StringTable, UnusedArgumentsAreIgnored)
{
    EXPECT_EQ(GetString(2015, L"a", L"b"), CStringTable::GetText(2015));
    EXPECT_EQ(GetString(2004, L"7", L"b", L"c", L"d"), GetString(2004, L"7"));
}

TEST(StringTable, OverloadsAgreeWithFormatString)
{
    const std::wstring a = L"A", b = L"B", c = L"C";
    const std::wstring* args[] = { &a, &b, &c, nullptr };
    std::wstring result;
    FormatString(2362, args, result);
    EXPECT_EQ(result, GetString(2362, a, b, c));
    FormatString(2362, nullptr, result);
    EXPECT_EQ(result, CStringTable::GetText(2362));
    EXPECT_EQ(GetString(2004, 12), GetString(2004, L"12"));
    EXPECT_EQ(GetString(2725, -3), GetString(2725, L"-3"));
    EXPECT_FALSE(CErrorLog::HasReported());
}

class StringTableOutOfRange : public testing::TestWithParam<Id> {};

TEST_P(StringTableOutOfRange, FailsACheckAndGivesTheFallbackText)
{
    CExpectedCheck expected("StringTable");
    EXPECT_EQ(GetString(GetParam(), L"x"), GetString(CStringTable::kFirstId, L"x"));
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST_P(StringTableOutOfRange, RawTextIsTheFallbackText)
{
    EXPECT_EQ(CStringTable::GetText(GetParam()), CStringTable::GetText(CStringTable::kFirstId));
}

INSTANTIATE_TEST_SUITE_P(Ids, StringTableOutOfRange, testing::Values(1999, 2762, -1, 100000));

std::vector<std::wstring> Split(const std::wstring& list)
{
    std::vector<std::wstring> words;
    std::wstringstream in(list);
    for (std::wstring word; std::getline(in, word, L';');)
        words.push_back(word);
    return words;
}

TEST(StringTable, UnitWordsReadBackAsTheirOwnUnit)
{
    // A typed unit word ends at a blank or a digit, and is compared lower-cased without one trailing ".".
    std::map<std::wstring, Id> owner;
    for (Id id = 2023; id <= 2027; ++id) {
        const auto words = Split(CStringTable::GetText(id));
        ASSERT_FALSE(words.empty()) << id;
        for (std::wstring word : words) {
            ASSERT_FALSE(word.empty()) << id;
            EXPECT_TRUE(std::none_of(word.begin(), word.end(),
                                     [](wchar_t c) { return c == L' ' || std::iswdigit(c); }))
                << id;
            std::transform(word.begin(), word.end(), word.begin(), [](wchar_t c) { return std::towlower(c); });
            if (word.size() > 1 && word.back() == L'.')
                word.pop_back();
            auto [at, added] = owner.emplace(word, id);
            EXPECT_TRUE(added || at->second == id) << id;
        }
    }
}

TEST(StringTable, OrganisationShortNamesAreSafeKeyPrefixes)
{
    const std::set<std::wstring> fixedNames = { L"AKC", L"USDAA", L"NADAC", L"AAC", L"UKC", L"FCI",
                                                L"Kennel Club", L"CKC", L"ASCA", L"CPE", L"NZKC",
                                                L"TDAA", L"ADAA", L"UKI", L"CHUK", L"Hoopers", L"ANKC" };
    const std::wstring generic = CStringTable::GetText(2675), restricted = CStringTable::GetText(2676);
    for (const std::wstring& name : { generic, restricted }) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](wchar_t c) { return c < 128 && std::iswalnum(c); }));
        EXPECT_FALSE(fixedNames.count(name));
    }
    EXPECT_NE(generic, restricted);
}

TEST(StringTable, LanguageCodeIsTwoLowerCaseLetters)
{
    const std::wstring& code = CStringTable::GetText(2006);
    ASSERT_EQ(code.size(), 2u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; }));
}

TEST(StringTable, KindNamesAreDistinct)
{
    // The Select dialog groups shapes by display name, so two kinds must never share one.
    std::vector<Id> nameIds;
    for (Id id = 2561; id <= 2663; id += 2)
        if (id != 2599 && id != 2611)
            nameIds.push_back(id);
    for (Id id = 2665; id <= 2670; ++id)
        nameIds.push_back(id);
    std::map<std::wstring, Id> seen;
    for (Id id : nameIds) {
        auto [at, added] = seen.emplace(CStringTable::GetText(id), id);
        EXPECT_TRUE(added) << id << " repeats " << at->second;
    }
}

}
