#include "TextWrapper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// At size 2048 an advance is the built-in table's value itself.
const CFont kFont(false, 2048);

float Width(const std::wstring& text)
{
    return kFont.GetTextWidth(text);
}

std::vector<std::wstring> Lines(CTextWrapper& wrapper)
{
    std::vector<std::wstring> lines;
    for (; wrapper.HasLine(); wrapper.NextLine())
        lines.push_back(wrapper.GetLine());
    return lines;
}

struct CWrapCase {
    const char* name;
    std::wstring text;
    // The widths as the texts that just fit them (plus one unit).
    std::wstring minWidthText;
    std::wstring widthText;
    std::vector<std::wstring> lines;
};

void PrintTo(const CWrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextWrapperCaseTest : public testing::TestWithParam<CWrapCase> {};

TEST_P(TextWrapperCaseTest, BreaksIntoTheLines)
{
    const CWrapCase& c = GetParam();
    CTextWrapper wrapper;
    const float minWidth = c.minWidthText.empty() ? 0 : Width(c.minWidthText) + 1;
    wrapper.SetFormat(kFont, minWidth, Width(c.widthText) + 1);
    wrapper.SetText(c.text);
    EXPECT_EQ(Lines(wrapper), c.lines);
    EXPECT_EQ(wrapper.GetLineCount(), static_cast<int32_t>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapperCaseTest,
    testing::Values(
        CWrapCase { "EmptyIsOneBlank", L"", L"", L"abc", { L" " } },
        CWrapCase { "FitsOnOneLine", L"the quick fox", L"", L"the quick fox", { L"the quick fox" } },
        CWrapCase { "AtWhiteSpace", L"the quick brown fox", L"", L"quick brown", { L"the quick", L"brown fox" } },
        // The blanks at a break belong to neither line, however many there are.
        CWrapCase { "HangingBlanks", L"the quick      brown", L"", L"quick brown", { L"the quick", L"brown" } },
        // Room for the first part and its hyphen: no second hyphen.
        CWrapCase { "AfterAHyphen", L"hy-phen", L"", L"phen", { L"hy-", L"phen" } },
        // A long word in a narrow width: at its rightmost pattern break that fits.
        CWrapCase { "LongWordHyphenated", L"hyphenation", L"", L"hyphen-", { L"hyphen-", L"ation" } },
        CWrapCase { "AccentedCapitals", L"HYPH\u00C9NATION", L"", L"HYPH\u00C9N-", { L"HYPH\u00C9N-", L"ATION" } },
        // A line that would end too short at the blank is hyphenated instead.
        CWrapCase { "ShortLineHyphenated", L"ab hyphenation", L"ab h", L"ab hyphen-", { L"ab hyphen-", L"ation" } },
        CWrapCase { "ShortLineAllowed", L"ab hyphenation", L"", L"ab hyphen-", { L"ab", L"hyphen-", L"ation" } },
        // Nothing to hyphenate: at the last character that fits.
        CWrapCase { "ForcedBreak", L"1234567890", L"", L"12345", { L"12345", L"67890" } },
        CWrapCase { "ForcedWithinOneCharacter", L"abc", L"", L"", { L"a", L"b", L"c" } }),
    [](const testing::TestParamInfo<CWrapCase>& info) { return std::string(info.param.name); });

TEST(TextWrapperTest, StartsAsASingleBlank)
{
    CTextWrapper wrapper;
    EXPECT_EQ(wrapper.GetText(), L" ");
    EXPECT_EQ(wrapper.GetLineStart(), 0);
}

TEST(TextWrapperTest, LineStartsAndTheEnd)
{
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, 0, Width(L"quick brown") + 1);
    wrapper.SetText(L"the quick brown fox");
    EXPECT_EQ(wrapper.GetLineStart(), 0);
    EXPECT_EQ(wrapper.GetNextStart(), 10);
    wrapper.NextLine();
    EXPECT_EQ(wrapper.GetLineStart(), 10);
    EXPECT_EQ(wrapper.GetLine(), L"brown fox");
    wrapper.NextLine();
    EXPECT_FALSE(wrapper.HasLine());
    EXPECT_EQ(wrapper.GetLineStart(), 19);
    // Past the end nothing moves.
    wrapper.NextLine();
    EXPECT_EQ(wrapper.GetLineStart(), 19);
    EXPECT_FALSE(wrapper.HasLine());
}

TEST(TextWrapperTest, LineCountIsKeptUntilTheTextOrFormatChanges)
{
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, 0, Width(L"quick brown") + 1);
    wrapper.SetText(L"the quick brown fox jumps");
    EXPECT_EQ(wrapper.GetLineCount(), 3);
    wrapper.SetText(L"the quick");
    EXPECT_EQ(wrapper.GetLineCount(), 1);
    wrapper.SetFormat(kFont, 0, Width(L"quick") + 1);
    EXPECT_EQ(wrapper.GetLineCount(), 2);
}

}

namespace {

// Texts beyond the room reserved for ordinary labels wrap whole.
TEST(TextWrapperTest, LongTextsAndWordsWrapWhole)
{
    std::wstring text;
    for (int i = 0; i < 400; ++i)
        text += L"jump ";
    // A word of 90 letters: far beyond the room kept for one word.
    text += std::wstring(30, L'a') + L"hyphenation" + std::wstring(49, L'b');
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, 0, Width(L"jump jump jump") + 1);
    wrapper.SetText(text);
    std::wstring joined;
    for (const std::wstring& line : Lines(wrapper)) {
        EXPECT_LE(Width(line), Width(L"jump jump jump") + 1);
        joined += line;
    }
    std::wstring expected;
    for (wchar_t c : text) {
        if (c != L' ')
            expected.push_back(c);
    }
    std::erase(joined, L' ');
    std::erase(joined, L'-');
    EXPECT_EQ(joined, expected);
}

}

namespace {

struct CLongWordCase {
    const char* name;
    wchar_t first;
    wchar_t second;
};

class TextWrapperLongWordTest : public testing::TestWithParam<CLongWordCase> {};

// A word of 5,000 characters in lines of about six: every line fits, and the lines give the
// word back in order.
TEST_P(TextWrapperLongWordTest, BreaksEveryLineWhereItFits)
{
    std::wstring word;
    for (int i = 0; i < 5000; ++i)
        word.push_back(i % 3 == 0 ? GetParam().first : GetParam().second);
    const float width = Width(L"hyphen") + 1;
    CTextWrapper wrapper;
    wrapper.SetFormat(kFont, width * 3 / 4, width);
    wrapper.SetText(word);
    std::wstring joined;
    for (; wrapper.HasLine(); wrapper.NextLine()) {
        std::wstring line = wrapper.GetLine();
        ASSERT_EQ(line.substr(0, wrapper.GetNextStart() - wrapper.GetLineStart()),
                  word.substr(static_cast<size_t>(wrapper.GetLineStart()),
                              static_cast<size_t>(wrapper.GetNextStart() - wrapper.GetLineStart())));
        ASSERT_LE(Width(line), width) << "at " << wrapper.GetLineStart();
        joined += line.substr(0, static_cast<size_t>(wrapper.GetNextStart() - wrapper.GetLineStart()));
    }
    EXPECT_EQ(joined, word);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWrapperLongWordTest,
                         testing::Values(CLongWordCase { "Letters", L'n', L'a' },
                                         CLongWordCase { "Digits", L'1', L'0' }),
                         [](const testing::TestParamInfo<CLongWordCase>& info) { return std::string(info.param.name); });

}

namespace {

// Random texts of letters, accented capitals, digits, blanks, tabs and hyphens at random widths:
// every text is wrapped in lines that each move on, and lose nothing but the blanks at breaks
// and gain nothing but the hyphens added.
TEST(TextWrapperTest, RandomTextsWrapWithoutLoss)
{
    const std::wstring alphabet = L"aeinorsthyp-  \t\u00C9\u00E6019";
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 120);
    std::uniform_real_distribution<float> width(0, 40000);
    const auto visible = [](const std::wstring& text) {
        std::wstring kept;
        for (wchar_t c : text) {
            if (c != L' ' && c != L'\t' && c != L'-')
                kept.push_back(c);
        }
        return kept;
    };
    for (int round = 0; round < 2000; ++round) {
        std::wstring text;
        for (size_t n = length(random); n > 0; --n)
            text.push_back(alphabet[letter(random)]);
        const float w = width(random);
        CTextWrapper wrapper;
        wrapper.SetFormat(kFont, w * 3 / 4, w);
        wrapper.SetText(text);
        std::wstring joined;
        int32_t lines = 0;
        int32_t start = -1;
        for (; wrapper.HasLine() && lines <= 200; wrapper.NextLine()) {
            ASSERT_GT(wrapper.GetLineStart(), start) << "round " << round;
            start = wrapper.GetLineStart();
            joined += wrapper.GetLine();
            ++lines;
        }
        ASSERT_LE(lines, 200) << "round " << round;
        EXPECT_EQ(visible(joined), visible(text.empty() ? L" " : text)) << "round " << round;
        EXPECT_EQ(wrapper.GetLineCount(), lines) << "round " << round;
    }
}

}
