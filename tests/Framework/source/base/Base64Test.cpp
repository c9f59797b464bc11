/*
 * Checks CBase64 with two tables of cases and two single tests. The first table is used in both
 * directions: Encode must give the text and Decode must give the bytes back, with no failed check
 * on the way. The second table feeds Decode text in forms that Encode does not write, such as
 * missing or misplaced padding.
 */
#include "Base64.h"

#include "ErrorLog.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

namespace {

struct Base64Case {
    const char* name;
    std::string bytes;
    uint32_t lineLength;
    std::string text;
};

// GoogleTest finds this overload by the argument's type and shows the case's name in messages
// instead of its raw bytes.
void PrintTo(const Base64Case& c, std::ostream* out) { *out << c.name; }

class Base64Encodes : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Encodes, AsTheStandardDoesAndDecodesBack)
{
    const Base64Case& c = GetParam();
    EXPECT_EQ(CBase64::Encode(c.bytes.data(), c.bytes.size(), c.lineLength), c.text);
    EXPECT_EQ(CBase64::Decode(c.text), c.bytes);
    EXPECT_FALSE(CErrorLog::HasReported());
}

std::string Lines(int count, const std::string& line)
{
    std::string text;
    // The break goes before each line but the first, so the text does not end in one.
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + line;
    return text;
}

// 57 bytes are 19 groups of three and give 76 characters, exactly one line. 60 bytes give 80, so
// four characters move to a second line. Zero bytes encode as the letter A.
const std::string k57(57, '\0');
const std::string k60(60, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, Base64Encodes,
    testing::Values(Base64Case { "Empty", "", 0, "" },
                    Base64Case { "OneLeftOver", "f", 0, "Zg==" },
                    Base64Case { "TwoLeftOver", "fo", 0, "Zm8=" },
                    Base64Case { "WholeGroups", "foobar", 0, "Zm9vYmFy" },
                    Base64Case { "HighBytes", "\xFF\xFE\xFD", 0, "//79" },
                    Base64Case { "OneFullLine", k57, 76, std::string(76, 'A') },
                    Base64Case { "FullLineAndFour", k60, 76, std::string(76, 'A') + "\r\nAAAA" },
                    Base64Case { "LinesOfFour", k57, 4, Lines(19, "AAAA") },
                    Base64Case { "PaddingOnTheLastLine", "foob", 4, "Zm9v\r\nYg==" }),
    [](const testing::TestParamInfo<Base64Case>& info) { return std::string(info.param.name); });

TEST(Base64, PaddingJoinsAFullLine)
{
    // The two characters of "Zg" already fill a line of 2, yet the padding follows without a
    // break.
    CExpectedCheck expected("Base64");
    // A length that splits groups fails a check and is used all the same.
    EXPECT_EQ(CBase64::Encode("f", 1, 2), "Zg==");
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(Base64, AllByteValuesRoundTrip)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    const std::string text = CBase64::Encode(bytes.data(), bytes.size(), 64);
    EXPECT_EQ(text.find("\r\n"), 64u);
    EXPECT_EQ(CBase64::Decode(text), bytes);
}

struct DecodeCase {
    const char* name;
    std::string text;
    std::string bytes;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class Base64Decodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Decodes, SkippingWhatIsNotInTheAlphabet)
{
    EXPECT_EQ(CBase64::Decode(GetParam().text), GetParam().bytes);
}

// 0xDA without its high bit is 0x5A, the letter Z, so that case reads as "Zg". A lone fifth
// character carries six bits, too few for a byte, and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Base64Decodes,
    testing::Values(DecodeCase { "LineBreaksAndBlanks", "Zm9v\r\nYm F\ty", "foobar" },
                    DecodeCase { "PaddingAnywhere", "Z=m=8", "fo" },
                    DecodeCase { "UnpaddedTwo", "Zg", "f" },
                    DecodeCase { "LoneCharacterDropped", "Zm9vY", "foo" },
                    DecodeCase { "HighBitIgnored", "\xDAg", "f" },
                    DecodeCase { "NothingInTheAlphabet", "==\r\n ?!", "" }),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

}
