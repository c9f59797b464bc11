/*
 * Checks which glyph name GetGlyphName gives for a code, with one parameterized test fed from two
 * tables. The first table holds codes with names, the second codes that fall back to "space".
 */
#include "GlyphNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CNameRow {
    uint32_t code;
    const char* name;
};

// Found by GoogleTest through argument-dependent lookup, so a failing row reads like "U+20ac Euro"
// instead of a dump of its bytes.
void PrintTo(const CNameRow& row, std::ostream* out)
{
    *out << "U+" << std::hex << row.code << " " << row.name;
}

class GlyphNamesTest : public testing::TestWithParam<CNameRow> {};

TEST_P(GlyphNamesTest, FirstNameInByteOrder)
{
    EXPECT_EQ(GetParam().name, GetGlyphName(GetParam().code));
}

// Where a code has several names, the one that sorts first by byte value is expected. Capitals
// (0x41 to 0x5A) sort before small letters (from 0x61), whatever the alphabetical order would be.
INSTANTIATE_TEST_SUITE_P(Names, GlyphNamesTest,
                         testing::Values(CNameRow { 0x0041, "A" },
                                         CNameRow { 0x0020, "space" },
                                         CNameRow { 0x00E9, "eacute" },
                                         CNameRow { 0x00C6, "AE" },
                                         CNameRow { 0x0001, "controlSTX" },
                                         // capitals come first
                                         CNameRow { 0x20AC, "Euro" },
                                         CNameRow { 0x2206, "Delta" },
                                         CNameRow { 0x2126, "Ohm" },
                                         CNameRow { 0x0410, "Acyrillic" },
                                         // then byte order among the rest
                                         CNameRow { 0x00A0, "nbspace" },
                                         CNameRow { 0x00AD, "sfthyphen" },
                                         CNameRow { 0x0027, "quotesingle" },
                                         // the last names of the list
                                         CNameRow { 0x30BA, "zukatakana" }));

// The edges of the lookup: zero, the last 16-bit code, the first code past it and the largest
// uint32_t. The fallback is the same name U+0020 has, so a caller cannot tell from the result
// whether the code was found.
INSTANTIATE_TEST_SUITE_P(Unnamed, GlyphNamesTest,
                         testing::Values(CNameRow { 0x0000, "space" },
                                         CNameRow { 0xFFFF, "space" },
                                         CNameRow { 0x10000, "space" },
                                         CNameRow { 0xFFFFFFFF, "space" }));

}
