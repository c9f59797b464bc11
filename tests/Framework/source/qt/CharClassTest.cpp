/*
 * Checks IsLetterOrDigit against QChar over the whole Unicode range, then on values past its end.
 */
#include "CharClass.h"

#include <QChar>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The portable table answers as Qt does for every code point.
TEST(CharClassTest, AgreesWithQCharEverywhere)
{
    std::ostringstream differences;
    int count = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (IsLetterOrDigit(c) == QChar::isLetterOrNumber(c))
            continue;
        // Only the first ten differences are listed, but the count goes on, so a failure shows the
        // full total.
        if (++count <= 10)
            differences << std::hex << "U+" << static_cast<uint32_t>(c) << ' ';
    }
    EXPECT_EQ(count, 0) << differences.str();
}

TEST(CharClassTest, NoCharacterBeyondUnicode)
{
    EXPECT_FALSE(IsLetterOrDigit(0x110000));
    EXPECT_FALSE(IsLetterOrDigit(0xFFFFFFFF));
    EXPECT_TRUE(IsLetterOrDigit(0x10FFFD) == QChar::isLetterOrNumber(0x10FFFD));
}

}
