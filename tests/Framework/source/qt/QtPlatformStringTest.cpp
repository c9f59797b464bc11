#include "QtPlatformString.h"

#include <gtest/gtest.h>

namespace {

TEST(QtPlatformStringTest, KeepsTheLow16BitsOfEachCharacter)
{
    const CPlatformString text(L"A\u00E9\U0001F600");
    const QString& native = GetQString(text);
    ASSERT_EQ(native.size(), 3);
    EXPECT_EQ(native[1].unicode(), 0x00E9);
    EXPECT_EQ(native[2].unicode(), 0xF600);
    EXPECT_EQ(text.GetText(), L"A\u00E9\U0001F600");
}

TEST(QtPlatformStringTest, SurrogatePairFromThePlatformStaysTwoCharacters)
{
    const CPlatformString text = MakePlatformString(QString::fromUtf8("x\xF0\x9F\x98\x80"));
    EXPECT_EQ(text.GetText(), (std::wstring { L'x', wchar_t(0xD83D), wchar_t(0xDE00) }));
    EXPECT_EQ(GetQString(text).size(), 3);
}

TEST(QtPlatformStringTest, SetTextReplacesBoth)
{
    CPlatformString text(L"before");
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
