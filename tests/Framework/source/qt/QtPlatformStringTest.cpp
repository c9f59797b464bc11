/*
 * Checks that CPlatformString keeps its wide text and its QString in step, whichever side it was
 * made from. The wide text has one element per code point, while QString counts UTF-16 units, so
 * lengths can differ.
 */
#include "QtPlatformString.h"

#include <gtest/gtest.h>

namespace {

// U+1F600 is the UTF-16 pair D83D DE00 in the platform's string.
TEST(QtPlatformStringTest, KeepsWholeCodePoints)
{
    const CPlatformString text(L"A\u00E9\U0001F600");
    const QString& native = GetQString(text);
    // Three characters, but four units, because the last one takes a surrogate pair.
    ASSERT_EQ(native.size(), 4);
    EXPECT_EQ(native[1].unicode(), 0x00E9);
    EXPECT_EQ(native[2].unicode(), 0xD83D);
    EXPECT_EQ(native[3].unicode(), 0xDE00);
    EXPECT_EQ(text.GetText(), L"A\u00E9\U0001F600");
}

TEST(QtPlatformStringTest, SurrogatePairFromThePlatformIsOneCharacter)
{
    const CPlatformString text = MakePlatformString(QString::fromUtf8("x\xF0\x9F\x98\x80"));
    EXPECT_EQ(text.GetText(), (std::wstring { L'x', wchar_t(0x1F600) }));
    EXPECT_EQ(GetQString(text).size(), 3);
}

// Neither side can hold what is no code point: it becomes the replacement character.
TEST(QtPlatformStringTest, WhatIsNoCodePointBecomesTheReplacementCharacter)
{
    // Half of a surrogate pair on one side, and on the other 0x110000, one past the last code
    // point 0x10FFFF. The bytes EF BF BD are U+FFFD in UTF-8.
    const QChar lone[] = { QChar(u'x'), QChar(char16_t(0xD83D)) };
    EXPECT_EQ(MakePlatformString(QString(lone, 2)).GetText(), (std::wstring { L'x', wchar_t(0xFFFD) }));
    const CPlatformString text(std::wstring { L'y', wchar_t(0x110000) });
    EXPECT_EQ(GetQString(text), QString::fromUtf8("y\xEF\xBF\xBD"));
}

TEST(QtPlatformStringTest, SetTextReplacesBoth)
{
    CPlatformString text(L"before");
    // Taken before SetText, the copy must keep its old text in both forms.
    const CPlatformString copy = text;
    text.SetText(L"after");
    EXPECT_EQ(text.GetText(), L"after");
    EXPECT_EQ(GetQString(text), QStringLiteral("after"));
    EXPECT_EQ(copy.GetText(), L"before");
    EXPECT_EQ(GetQString(copy), QStringLiteral("before"));
}

TEST(QtPlatformStringTest, EmptyHasAnEmptyPlatformString)
{
    const CPlatformString text;
    EXPECT_TRUE(text.GetText().empty());
    EXPECT_TRUE(GetQString(text).isEmpty());
}

}
