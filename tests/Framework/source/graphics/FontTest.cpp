/*
 * Checks the widths, vertical measures and ordering of CFont against literal numbers. One
 * parameterized test takes rows holding a character with its regular and bold advance, and several
 * instantiations feed it ordinary letters, shared blocks and code points beyond the page maps. The
 * plain tests build on the same advances: scaling with the size, sums over a string, and the
 * switch between faces. Each test makes its own fonts, so they do not depend on the order they run
 * in.
 */
#include "Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At size 2048 an advance reads directly in table units.
constexpr float kUnitSize = 2048;

struct CAdvanceRow {
    // Rows such as 0x10000 and -1 are brace-initialized, which compiles only where wchar_t is
    // signed and wider than 16 bits.
    wchar_t c;
    float regular;
    float bold;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its code point.
// The cast makes the character print as a number, so -1 shows as U+ffffffff.
void PrintTo(const CAdvanceRow& row, std::ostream* out)
{
    *out << "U+" << std::hex << static_cast<uint32_t>(row.c);
}

class FontAdvanceTest : public testing::TestWithParam<CAdvanceRow> {};

TEST_P(FontAdvanceTest, BothFacesGiveTheTableValue)
{
    const CAdvanceRow& row = GetParam();
    // Exact comparison works because the scale is 1 at this size and the table values are whole
    // numbers, which a float holds exactly.
    EXPECT_EQ(row.regular, CFont(false, kUnitSize).GetCharAdvance(row.c));
    EXPECT_EQ(row.bold, CFont(true, kUnitSize).GetCharAdvance(row.c));
}

// Joins the literal rows with two generated ranges: the ten digits share one width in both faces,
// and the 32 control characters below the space advance by a full em.
std::vector<CAdvanceRow> PinnedRows()
{
    std::vector<CAdvanceRow> rows = {
        { L' ', 569, 569 }, { L'!', 569, 682 },
        { L'"', 727, 971 }, { L'#', 1139, 1139 }, { L'$', 1139, 1139 }, { L'%', 1821, 1821 },
        { L'&', 1366, 1479 }, { L'\'', 391, 487 },
        { L'(', 682, 682 }, { L')', 682, 682 }, { L'*', 797, 797 }, { L'+', 1196, 1196 },
        { L',', 569, 569 }, { L'-', 682, 682 }, { L'.', 569, 569 }, { L'/', 569, 569 },
        { L':', 569, 682 }, { L';', 569, 682 }, { L'<', 1196, 1196 }, { L'=', 1196, 1196 },
        { L'>', 1196, 1196 }, { L'?', 1139, 1251 },
        { L'@', 2079, 1997 }, { L'A', 1366, 1479 }, { L'B', 1366, 1479 }, { L'C', 1479, 1479 },
        { L'W', 1933, 1933 }, { L'a', 1139, 1139 }, { L'i', 455, 569 }, { L'l', 455, 569 },
        { L'm', 1706, 1821 },
    };
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        rows.push_back({ digit, 1139, 1139 });
    for (wchar_t control = 0; control < 0x20; ++control)
        rows.push_back({ control, 2048, 2048 });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(PinnedAdvances, FontAdvanceTest, testing::ValuesIn(PinnedRows()));

INSTANTIATE_TEST_SUITE_P(SharedPages, FontAdvanceTest,
                         testing::Values(CAdvanceRow { 0x0300, 0, 0 }, // combining marks take no room
                                         CAdvanceRow { 0x033F, 0, 0 },
                                         CAdvanceRow { 0x0700, 2048, 2048 }, // a block without metrics
                                         CAdvanceRow { 0x2E80, 2048, 2048 },
                                         CAdvanceRow { 0x0905, 2048, 2048 }, // a paged block the face lacks
                                         CAdvanceRow { 0x4E00, 2048, 2048 }, // CJK ideographs
                                         CAdvanceRow { 0x9FBF, 2048, 2048 }));

// Outside U+0000 to U+FFFF there is no page map entry: one em, never a read past the map.
INSTANTIATE_TEST_SUITE_P(OutsideThePageMaps, FontAdvanceTest,
                         testing::Values(CAdvanceRow { 0x10000, 2048, 2048 },
                                         CAdvanceRow { 0x1F600, 2048, 2048 },
                                         CAdvanceRow { 0x7FFFFFFF, 2048, 2048 },
                                         CAdvanceRow { -1, 2048, 2048 },
                                         CAdvanceRow { static_cast<wchar_t>(0x80000000u), 2048, 2048 }));

// The faces' own widths beyond the pinned rows.
INSTANTIATE_TEST_SUITE_P(FaceMetrics, FontAdvanceTest,
                         testing::Values(CAdvanceRow { L'r', 682, 797 },
                                         CAdvanceRow { 0x20AC, 1139, 1139 },
                                         CAdvanceRow { 0x1E00, 1366, 1479 },
                                         CAdvanceRow { 0xFB01, 1024, 1251 },
                                         CAdvanceRow { 0x1D00, 2048, 1205 })); // paged in bold only

TEST(FontTest, AdvanceScalesWithTheSize)
{
    // 1366 * 240 / 2048 is 160.078125. The product is a small integer and the divisor a power of
    // two, so nothing is rounded and equality can be exact.
    EXPECT_EQ(1366.0f * 240 / 2048, CFont(false, 240).GetCharAdvance(L'A'));
    // A character outside the page maps is one em wide, which is the size itself.
    EXPECT_EQ(10, CFont(true, 10).GetCharAdvance(0x10000));
    EXPECT_EQ(0, CFont(false, 0).GetCharAdvance(L'W'));
}

TEST(FontTest, TextWidthIsTheSumOfTheAdvances)
{
    // 1366 for A plus 455 for i.
    EXPECT_EQ(1821, CFont(false, kUnitSize).GetTextWidth(L"Ai"));
    // 1479 + 569. That the sum equals one em is a coincidence of these two letters.
    EXPECT_EQ(2048, CFont(true, kUnitSize).GetTextWidth(L"Ai"));
    EXPECT_EQ(0, CFont(false, kUnitSize).GetTextWidth(L""));
    // No pair is kerned, and a combining mark adds nothing.
    EXPECT_EQ(1366 + 1366, CFont(false, kUnitSize).GetTextWidth(L"AV\u0301"));
}

// At size 240 a table unit is 240 / 2048 = 0.1171875, a value floats hold exactly. Both faces must
// give the same measures.
TEST(FontTest, VerticalMetricsAtSize240)
{
    for (bool bold : { false, true }) {
        const CFont font(bold, 240);
        EXPECT_EQ(28.125f, font.GetTopInset());
        EXPECT_EQ(189.140625f, font.GetGlyphAscent());
        // The ascent is the inset plus the glyph ascent: 28.125 + 189.140625.
        EXPECT_EQ(217.265625f, font.GetAscent());
        EXPECT_EQ(50.859375f, font.GetDescent());
        // Ascent plus descent, 217.265625 + 50.859375; the line height below adds the gap of
        // 7.8515625 to this.
        EXPECT_EQ(268.125f, font.GetBoxHeight());
        EXPECT_EQ(7.8515625f, font.GetLineGap());
        EXPECT_EQ(275.9765625f, font.GetLineHeight());
    }
}

TEST(FontTest, DefaultIsRegularOfSizeZero)
{
    const CFont font;
    EXPECT_FALSE(font.IsBold());
    EXPECT_EQ(0, font.GetSize());
    EXPECT_TRUE(font.Equals(CFont(false, 0)));
}

TEST(FontTest, SetBoldSwitchesTheFace)
{
    CFont font(false, kUnitSize);
    font.SetBold(true);
    EXPECT_TRUE(font.IsBold());
    // The width must follow the flag in both directions, so a font may not keep measuring with the
    // face it was built with.
    EXPECT_EQ(1479, font.GetCharAdvance(L'A'));
    font.SetBold(false);
    EXPECT_FALSE(font.IsBold());
    EXPECT_EQ(1366, font.GetCharAdvance(L'A'));
}

TEST(FontTest, EqualsAndIsLess)
{
    struct Row {
        CFont a;
        CFont b;
        bool equal;
        bool less;
    };
    // Pairs that differ in face, or in both face and size, stand in both orders, so that exactly
    // one direction is less. The last row shows that sizes compare without tolerance: floats near
    // 240 lie about 0.000015 apart, so 240.0001 is a different size.
    const Row rows[] = {
        { CFont(false, 240), CFont(false, 240), true, false },
        { CFont(true, 240), CFont(true, 240), true, false },
        { CFont(false, 240), CFont(true, 240), false, true }, // regular before bold
        { CFont(true, 240), CFont(false, 240), false, false },
        { CFont(true, 100), CFont(false, 240), false, true }, // the size decides first
        { CFont(false, 240), CFont(true, 100), false, false },
        { CFont(false, 240), CFont(false, 240.0001f), false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a.GetSize() << (row.a.IsBold() ? " bold" : "") << " vs "
                                        << row.b.GetSize() << (row.b.IsBold() ? " bold" : ""));
        EXPECT_EQ(row.equal, row.a.Equals(row.b));
        EXPECT_EQ(row.less, row.a.IsLess(row.b));
    }
}

}
