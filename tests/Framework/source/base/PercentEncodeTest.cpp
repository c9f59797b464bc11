/*
 * Checks that percent encoding appends to its output and turns each byte outside the kept set into
 * % and two upper-case hex digits, with wide text converted to UTF-8 first.
 */
#include "PercentEncode.h"

#include <gtest/gtest.h>

namespace {

struct PercentCase {
    const char* name;
    std::string bytes;
    std::string encoded;
};

void PrintTo(const PercentCase& c, std::ostream* out) { *out << c.name; }

class PercentEncodes : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentEncodes, AllButLettersDigitsStarHyphenUnderscore)
{
    // Text already in the output has to survive the call.
    std::string out = "q=";
    PercentEncode(out, GetParam().bytes);
    EXPECT_EQ(out, "q=" + GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentEncodes,
    testing::Values(PercentCase { "Kept", "azAZ09*-_", "azAZ09*-_" },
                    PercentCase { "Blank", " ", "%20" },
                    PercentCase { "FullStop", ".", "%2E" },
                    PercentCase { "Tilde", "~", "%7E" },
                    PercentCase { "Slash", "a/b", "a%2Fb" },
                    PercentCase { "ZeroByte", std::string(1, '\0'), "%00" },
                    PercentCase { "HighByte", "\xFF", "%FF" },
                    PercentCase { "Empty", "", "" }),
    [](const testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

TEST(PercentEncodeWide, EncodesTheUtf8Form)
{
    std::string out;
    // U+00E9 becomes the two bytes C3 A9 and U+20AC the three bytes E2 82 AC, each encoded on its
    // own.
    PercentEncodeWide(out, L"caf\xE9 \x20AC");
    EXPECT_EQ(out, "caf%C3%A9%20%E2%82%AC");
}

}
