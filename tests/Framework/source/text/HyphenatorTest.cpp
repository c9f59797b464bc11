#include "Hyphenator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The word with "-" at every gap the patterns give an odd level.
std::string Breaks(const std::wstring& word)
{
    CHyphenator hyphenator;
    hyphenator.ApplyPatterns(word);
    std::string shown;
    for (size_t i = 0; i < word.size(); ++i) {
        // Letter i is character i + 1 of the dotted word; the gap before it is gap i + 1.
        if (i > 0 && hyphenator.GetLevel(static_cast<int32_t>(i) + 1) % 2 != 0)
            shown.push_back('-');
        shown.push_back(static_cast<char>(word[i]));
    }
    return shown;
}

TEST(HyphenPatternsTest, HoldsTheTexSetAndItsExceptionsInSearchOrder)
{
    ASSERT_EQ(GetHyphenPatternCount(), 4447 + 14);
    EXPECT_EQ(gHyphenPatterns[4461], nullptr);
    for (int32_t i = 1; i < GetHyphenPatternCount(); ++i)
        ASSERT_TRUE(PatternLess(gHyphenPatterns[i - 1], gHyphenPatterns[i])) << gHyphenPatterns[i - 1] << " " << gHyphenPatterns[i];

    // The first and last patterns of hyphen.tex, and exceptions written out by hand.
    const std::vector<std::string> table(gHyphenPatterns, gHyphenPatterns + GetHyphenPatternCount());
    for (const char* expected : { ".ach4", "z4zy", ".t6a7b6l6e.", ".p6r6e6s6e6n6t.", ".r6e7c6o6g7n6i7z6a6n6c6e." })
        EXPECT_NE(std::find(table.begin(), table.end(), expected), table.end()) << expected;
}

struct CLessCase {
    const char* a;
    const char* b;
    bool less;
};

TEST(HyphenPatternsTest, PatternLessComparesLettersAlone)
{
    const CLessCase cases[] = {
        { "a1b", "ab2c", true },     // a prefix first
        { "ab2c", "a1b", false },
        { "1ab", "ab3", false },     // equal letters
        { ".ab", "ab", true },       // a word's end before the letters
        { "4z1z2", "z4zy", true },
        { "b", "a5", false },
    };
    for (const CLessCase& c : cases)
        EXPECT_EQ(PatternLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(HyphenatorTest, FoldsLettersAndFindsWords)
{
    const std::vector<std::pair<wchar_t, char>> folds = {
        { L'a', 'a' }, { L'Z', 'z' }, { 0xC0, 'a' }, { 0xC9, 'e' }, { 0xD1, 'n' }, { 0xDF, 's' },
        { 0xD7, '.' }, { 0xFF, 'y' }, { L'1', '.' }, { L'-', '.' }, { 0x100, '.' },
    };
    for (const auto& [c, folded] : folds)
        EXPECT_EQ(FoldLatin1(c), folded) << static_cast<int>(c);
    EXPECT_TRUE(IsWordLetter(L'q'));
    EXPECT_TRUE(IsWordLetter(0xE9));
    EXPECT_FALSE(IsWordLetter(0xD7));
    EXPECT_FALSE(IsWordLetter(0xF7));
    EXPECT_FALSE(IsWordLetter(L'\''));
    EXPECT_FALSE(IsWordLetter(0x101));
}

TEST(HyphenatorTest, BreaksWordsAsTexDoes)
{
    // TeX's own hyphenation of these words with plain TeX's patterns and exceptions.
    const std::vector<std::pair<std::wstring, std::string>> words = {
        { L"hyphenation", "hy-phen-ation" },
        { L"table", "ta-ble" },
        { L"present", "present" },
        { L"associates", "as-so-ciates" },
        { L"recognizance", "re-cog-ni-zance" },
        { L"HYPHENATION", "HY-PHEN-ATION" },
    };
    for (const auto& [word, expected] : words)
        EXPECT_EQ(Breaks(word), expected);
}

TEST(HyphenatorTest, AccentedCapitalsBreakLikeTheirPlainForm)
{
    // "HYPHÉNATION" folds to "hyphenation".
    const std::wstring word = L"HYPH\u00C9NATION";
    CHyphenator hyphenator;
    const CHyphenPoint point = Hyphenate(hyphenator, word, 0, 10);
    EXPECT_TRUE(point.found);
    EXPECT_EQ(point.position, 6);
}

struct CHyphenateCase {
    const char* name;
    std::wstring text;
    int32_t min;
    int32_t max;
    bool found;
    int32_t position;
};

void PrintTo(const CHyphenateCase& c, std::ostream* out)
{
    *out << c.name;
}

class HyphenateTest : public testing::TestWithParam<CHyphenateCase> {};

TEST_P(HyphenateTest, FindsTheRightmostBreakInRange)
{
    const CHyphenateCase& c = GetParam();
    CHyphenator hyphenator;
    const CHyphenPoint point = Hyphenate(hyphenator, c.text, c.min, c.max);
    EXPECT_EQ(point.found, c.found);
    if (c.found) {
        EXPECT_EQ(point.position, c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HyphenateTest,
    testing::Values(
        // hy-phen-ation: breaks at 2 and 6.
        CHyphenateCase { "RightmostBreak", L"hyphenation", 0, 10, true, 6 },
        CHyphenateCase { "BreakBeforeTheMaximum", L"hyphenation", 0, 5, true, 2 },
        CHyphenateCase { "AtTheMaximum", L"hyphenation", 0, 6, true, 6 },
        CHyphenateCase { "NoBreakInRange", L"hyphenation", 3, 5, false, 0 },
        CHyphenateCase { "WordInsideText", L"a hyphenation b", 0, 12, true, 8 },
        // The maximum on the blank after the word looks into the word before it.
        CHyphenateCase { "FromTheBlankAfter", L"hyphenation  ", 0, 12, true, 6 },
        // A word that ends at or before the minimum is never hyphenated.
        CHyphenateCase { "WordEndsAtTheMinimum", L"hyphenation is", 11, 14, false, 0 },
        CHyphenateCase { "OnlyNonLetters", L"12345 6789", 0, 8, false, 0 },
        CHyphenateCase { "EmptyText", L"", 0, 0, false, 0 }),
    [](const testing::TestParamInfo<CHyphenateCase>& info) { return std::string(info.param.name); });

TEST(HyphenatorTest, WithoutAnOddGapGivesTheLowestOne)
{
    // "present" has no break (an exception): every gap inside it is at level 6, so the first
    // gap examined, the rightmost, stays the lowest.
    CHyphenator hyphenator;
    const CHyphenPoint point = Hyphenate(hyphenator, L"present", 0, 6);
    EXPECT_FALSE(point.found);
    EXPECT_EQ(point.position, 6);
}

TEST(HyphenatorTest, ALongWordIsReadOnlyAroundTheRange)
{
    // The word hyphenation again and again, 100,000 letters without a break: in range is the
    // copy at 55,000, whose hy-phen-ation breaks stand at 55,002 and 55,006.
    std::wstring text;
    while (text.size() < 100000)
        text += L"hyphenation";
    constexpr int32_t kCopy = 5000 * 11;
    CHyphenator hyphenator;
    const CHyphenPoint point = Hyphenate(hyphenator, text, kCopy + 1, kCopy + 9);
    EXPECT_TRUE(point.found);
    EXPECT_EQ(point.position, kCopy + 6);
    // Reading the whole word for every line made wrapping it take the square of its length.
    EXPECT_LT(hyphenator.GetDottedWord().size(), 1000u);
}

// The levels by the definition: every pattern laid over every place of the dotted word where
// its letters occur, without the table's order or any search.
std::vector<int32_t> LevelsByDefinition(const std::string& dotted)
{
    const auto n = static_cast<int32_t>(dotted.size());
    std::vector<int32_t> levels(static_cast<size_t>(n) + 1);
    for (int32_t k = 0; k <= n; ++k)
        levels[static_cast<size_t>(k)] = -2 * std::min(k, n - k);
    for (int32_t p = 0; p < GetHyphenPatternCount(); ++p) {
        std::string letters;
        for (const char* c = gHyphenPatterns[p]; *c; ++c) {
            if (*c < '0' || *c > '9')
                letters.push_back(*c);
        }
        for (size_t at = dotted.find(letters); at != std::string::npos; at = dotted.find(letters, at + 1)) {
            auto gap = static_cast<int32_t>(at);
            for (const char* c = gHyphenPatterns[p]; *c; ++c) {
                if (*c >= '0' && *c <= '9')
                    levels[static_cast<size_t>(gap)] = std::max(levels[static_cast<size_t>(gap)], *c - '0');
                else
                    ++gap;
            }
        }
    }
    return levels;
}

TEST(HyphenatorTest, LevelsAreThoseOfEveryMatchingPattern)
{
    std::mt19937 random(3);
    // Letters weighted towards the common ones, so that long patterns match too.
    const std::wstring alphabet = L"eeeaaiioonnrrssttlcdhpmuygbfvkwzxqj";
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 18);
    std::vector<std::wstring> words = { L"hyphenation", L"associates", L"recognizance", L"table", L"present" };
    for (int i = 0; i < 300; ++i) {
        std::wstring word;
        for (int n = length(random); n > 0; --n)
            word.push_back(alphabet[letter(random)]);
        words.push_back(word);
    }
    CHyphenator hyphenator;
    for (const std::wstring& word : words) {
        hyphenator.ApplyPatterns(word);
        const std::vector<int32_t> expected = LevelsByDefinition(hyphenator.GetDottedWord());
        for (size_t gap = 0; gap < expected.size(); ++gap)
            ASSERT_EQ(hyphenator.GetLevel(static_cast<int32_t>(gap)), expected[gap])
                << std::string(word.begin(), word.end()) << " gap " << gap;
    }
}

}
