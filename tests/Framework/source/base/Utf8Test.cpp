/*
 * Checks the conversion between wide text and UTF-8 in both directions, from tables of named
 * cases. Encoding is tried at the borders where the number of bytes changes and with values that
 * are no code points; decoding also gets cut, overlong and otherwise ill-formed bytes. Both
 * replace what they cannot convert with U+FFFD, and for decoding the tests also demand that no
 * check is reported.
 */
#include "Utf8.h"

#include "ErrorLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The encoding table reads a row from text to bytes, the decoding table from bytes to text. The
// rows with replacements hold in one direction only, so the tables cannot be merged.
struct Utf8Case {
    const char* name;
    std::wstring text;
    std::string bytes;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Encodes : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Encodes, EachCodePointWhole)
{
    EXPECT_EQ(CUtf8::Encode(GetParam().text), GetParam().bytes);
}

// The casts rely on a wchar_t of 32 bits, where one element holds a whole code point. As an
// example, 0x20AC splits into the bits 0010, 000010 and 101100, which with the lead and
// continuation marks give E2 82 AC.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Encodes,
    testing::Values(Utf8Case { "Ascii", L"Ab\x7F", "Ab\x7F" },
                    Utf8Case { "TwoBytes", L"\xE9", "\xC3\xA9" },
                    Utf8Case { "LastTwoByte", L"\x7FF", "\xDF\xBF" },
                    Utf8Case { "FirstThreeByte", L"\x800", "\xE0\xA0\x80" },
                    Utf8Case { "Euro", L"\x20AC", "\xE2\x82\xAC" },
                    Utf8Case { "LastOfPlane0", L"\xFFFF", "\xEF\xBF\xBF" },
                    Utf8Case { "FirstFourByte", std::wstring(1, wchar_t(0x10000)), "\xF0\x90\x80\x80" },
                    Utf8Case { "Dog", std::wstring(1, wchar_t(0x1F415)), "\xF0\x9F\x90\x95" },
                    Utf8Case { "CjkExtensionB", std::wstring(1, wchar_t(0x20000)), "\xF0\xA0\x80\x80" },
                    Utf8Case { "LastCodePoint", std::wstring(1, wchar_t(0x10FFFF)), "\xF4\x8F\xBF\xBF" },
                    // What is no code point cannot be written: the replacement character.
                    Utf8Case { "Surrogate", std::wstring(1, wchar_t(0xD800)), "\xEF\xBF\xBD" },
                    Utf8Case { "AboveTheLast", std::wstring(1, wchar_t(0x110000)), "\xEF\xBF\xBD" },
                    Utf8Case { "Negative", std::wstring(1, wchar_t(-1)), "\xEF\xBF\xBD" },
                    Utf8Case { "Empty", L"", "" }),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

class Utf8Decodes : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decodes, WithoutAFailedCheck)
{
    EXPECT_EQ(CUtf8::Decode(GetParam().bytes), GetParam().text);
    // The free function must agree with the class on ill-formed input too.
    EXPECT_EQ(Utf8ToWide(GetParam().bytes), GetParam().text);
    // Bad bytes are ordinary input here, not a programming error, so nothing may be reported.
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A sequence that starts well and breaks off gives one U+FFFD for all its bytes: E2 82 gives one.
// A byte that cannot continue what came before starts a new part: 80 may not follow E0, so E0 80
// AF gives three. Literals are split before a letter such as b, because a hex escape would take it
// in as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decodes,
    testing::Values(Utf8Case { "Ascii", L"Ab", "Ab" },
                    Utf8Case { "TwoBytes", L"\xE9", "\xC3\xA9" },
                    Utf8Case { "ThreeBytes", L"\x20AC", "\xE2\x82\xAC" },
                    Utf8Case { "FourBytes", std::wstring(1, wchar_t(0x1F600)), "\xF0\x9F\x98\x80" },
                    Utf8Case { "LastCodePoint", std::wstring(1, wchar_t(0x10FFFF)), "\xF4\x8F\xBF\xBF" },
                    Utf8Case { "Mixed", L"a\xE9\x20AC" L"b", "a\xC3\xA9\xE2\x82\xAC" "b" },
                    // Ill-formed parts, each one U+FFFD.
                    Utf8Case { "CutTwoByte", L"a\xFFFD", "a\xC3" },
                    Utf8Case { "CutThreeByte", L"\xFFFD", "\xE2\x82" },
                    Utf8Case { "CutFourByte", L"\xFFFD", "\xF0\x9F\x98" },
                    Utf8Case { "BrokenByAscii", L"\xFFFD\x1F", "\xC3\x1F" },
                    Utf8Case { "BrokenByALead", L"\xFFFD\xE9", "\xE2\xC3\xA9" },
                    Utf8Case { "LoneContinuations", L"\xFFFD\xFFFDx", "\x80\xBFx" },
                    Utf8Case { "OverlongTwoByte", L"\xFFFD\xFFFD", "\xC0\xAF" },
                    Utf8Case { "OverlongThreeByte", L"\xFFFD\xFFFD\xFFFD", "\xE0\x80\xAF" },
                    Utf8Case { "OverlongFourByte", L"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF0\x8F\xBF\xBF" },
                    Utf8Case { "Surrogate", L"\xFFFD\xFFFD\xFFFD", "\xED\xA0\x80" },
                    Utf8Case { "AboveTheLastCodePoint", L"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF4\x90\x80\x80" },
                    Utf8Case { "NoLeadAboveF4", L"\xFFFD\xFFFD", "\xF5\xFF" }),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// The Unicode standard's own example of ill-formed parts (its table of U+FFFD substitution).
TEST(Utf8, IllFormedPartsFromAFileGiveOneReplacementEach)
{
    // Binary mode and the stream buffer iterators deliver the bytes unchanged, including any that
    // formatted reading would skip.
    std::ifstream file(std::filesystem::path(TREVALLE_TEST_INPUTS) / "fuzz/utf8-ill-formed-parts.txt",
                       std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // A missing or altered file stops the test here instead of showing up as a decoding error.
    ASSERT_EQ(bytes.size(), 13u);
    EXPECT_EQ(CUtf8::Decode(bytes), L"a\xFFFD\xFFFD\xFFFD" L"b\xFFFD" L"c\xFFFD\xFFFD" L"d");
}

TEST(Utf8, AppendKeepsWhatIsThere)
{
    std::string text = "path/";
    // Only the appended part is encoded: the single character E9 becomes the two bytes C3 A9.
    AppendUtf8(text, L"caf\xE9");
    EXPECT_EQ(text, "path/caf\xC3\xA9");
}

}
