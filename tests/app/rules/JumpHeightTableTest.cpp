/*
 * Checks the long-jump table that maps a jump height to a plank count and a length, along with the
 * plank formula for a given length. Each table is filled through AddHeight, which takes heights in
 * inches and stores them as keys in tenths of an inch. It is then read back raw through EntryAt,
 * or through Lookup, which interpolates, rounds and extends past the stored heights. Input that
 * the table objects to is given while a CExpectedCheck is alive to count the failed checks.
 */
#include "rules/JumpHeightTable.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using Unit = CJumpHeightTable::Unit;

struct CPlanksCase {
    const char* name;
    float length;
    int32_t planks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CPlanksCase; without it a failure would print the struct as raw bytes.
void PrintTo(const CPlanksCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlanksForLengthCases : public testing::TestWithParam<CPlanksCase> {};

// The count is length / 120 cut to a whole number, plus one, held between 1 and 5: 239 gives 1 + 1
// = 2, 240 gives 2 + 1 = 3, and 600 would give 6 but stops at 5. 1e30 and infinity do not fit an
// int32_t, so the limit has to act before a conversion.
TEST_P(PlanksForLengthCases, OnePlankPer120AndOneMoreAtMostFive)
{
    EXPECT_EQ(PlanksForLength(GetParam().length), GetParam().planks);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PlanksForLengthCases,
    testing::Values(CPlanksCase { "Negative", -50, 1 }, CPlanksCase { "Zero", 0, 1 },
                    CPlanksCase { "JustBelowOnePlank", 119.9f, 1 }, CPlanksCase { "OnePlank", 120, 2 },
                    CPlanksCase { "JustBelowTwo", 239, 2 }, CPlanksCase { "TwoPlanks", 240, 3 },
                    CPlanksCase { "FourPlanks", 480, 5 }, CPlanksCase { "Capped", 600, 5 },
                    CPlanksCase { "Huge", 1e30f, 5 },
                    CPlanksCase { "Infinite", std::numeric_limits<float>::infinity(), 5 },
                    CPlanksCase { "NoNumber", std::numeric_limits<float>::quiet_NaN(), 1 }),
    [](const testing::TestParamInfo<CPlanksCase>& info) { return info.param.name; });

// A height that is not stored comes back as -1 for both values, which no test expects, so the
// comparison fails instead of end() being dereferenced.
CJumpHeightTable::CEntry EntryAt(const CJumpHeightTable& table, float height)
{
    const auto found = table.GetEntries().find(height);
    return found != table.GetEntries().end() ? found->second : CJumpHeightTable::CEntry { -1, -1 };
}

TEST(JumpHeightTable, AddHeightStoresTenthsOfAnInch)
{
    CJumpHeightTable table;
    table.AddHeight(4, 1, 8, Unit::Inches);
    ASSERT_TRUE(table.HasHeight(40));
    EXPECT_EQ(EntryAt(table, 40).planks, 1);
    EXPECT_EQ(EntryAt(table, 40).length, 80);
    EXPECT_EQ(table.GetDefaultHeight(), 40);
}

TEST(JumpHeightTable, LengthAndPlanksDefaultFromTheHeight)
{
    CJumpHeightTable table;
    // Zero planks and zero length ask for derived values: 2 * 260 = 520 units, and 520 / 120 gives
    // 4, plus one, 5 planks.
    table.AddHeight(26, 0, 0, Unit::Inches);
    EXPECT_EQ(EntryAt(table, 260).length, 520);
    EXPECT_EQ(EntryAt(table, 260).planks, 5);
    // Twice 2 inches is raised to 6.
    table.AddHeight(2, 0, 0, Unit::Inches);
    EXPECT_EQ(EntryAt(table, 20).length, 60);
    EXPECT_EQ(EntryAt(table, 20).planks, 1);
}

// The unit applies to the length alone; the height stays in inches, so 12 is still stored as 120.
// A centimetre is 10 / 2.54 = 3.937 units.
TEST(JumpHeightTable, CentimetresRoundToTheNearestUnit)
{
    CJumpHeightTable table;
    table.AddHeight(12, 2, 60, Unit::Centimetres);  // 236.22
    table.AddHeight(16, 3, 135, Unit::Centimetres); // 531.496
    table.AddHeight(20, 3, 45, Unit::Centimetres);  // 177.17
    EXPECT_EQ(EntryAt(table, 120).length, 236);
    EXPECT_EQ(EntryAt(table, 160).length, 531);
    EXPECT_EQ(EntryAt(table, 200).length, 177);
}

// 26 inches is stored but cannot become the default, so a table holding only that height still
// answers 0. Adding 8 after 20 must not lower the default either.
TEST(JumpHeightTable, DefaultHeightIsTheHighestUpTo24Inches)
{
    CJumpHeightTable table;
    EXPECT_EQ(table.GetDefaultHeight(), 0);
    table.AddHeight(26, 0, 0, Unit::Inches);
    EXPECT_EQ(table.GetDefaultHeight(), 0);
    table.AddHeight(20, 0, 0, Unit::Inches);
    table.AddHeight(8, 0, 0, Unit::Inches);
    EXPECT_EQ(table.GetDefaultHeight(), 200);
    table.AddHeight(24, 0, 0, Unit::Inches);
    EXPECT_EQ(table.GetDefaultHeight(), 240);
}

TEST(JumpHeightTable, ALaterEntryForAHeightReplacesTheFirst)
{
    CJumpHeightTable table;
    table.AddHeight(12, 1, 0, Unit::Inches);
    table.AddHeight(12, 3, 30, Unit::Inches);
    EXPECT_EQ(table.GetEntries().size(), 1u);
    EXPECT_EQ(EntryAt(table, 120).planks, 3);
    EXPECT_EQ(EntryAt(table, 120).length, 300);
}

TEST(JumpHeightTable, HasHeightWantsTheExactHeight)
{
    CJumpHeightTable table;
    table.AddHeight(12, 0, 0, Unit::Inches);
    EXPECT_TRUE(table.HasHeight(120));
    // Keys are compared without tolerance, and in tenths of an inch: 12 would be 1.2 inches here.
    EXPECT_FALSE(table.HasHeight(119.5f));
    EXPECT_FALSE(table.HasHeight(12));
}

// The check only reports: 5 inches is stored as 50 in spite of it.
TEST(JumpHeightTable, OddHeightIsAFailedCheckAndAddedAllTheSame)
{
    CJumpHeightTable table;
    {
        CExpectedCheck expected("JumpHeightTable");
        table.AddHeight(5, 0, 0, Unit::Inches);
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_TRUE(table.HasHeight(50));
}

TEST(JumpHeightTable, HeightOutOfRangeIsAFailedCheckAndAddsNothing)
{
    CJumpHeightTable table;
    CExpectedCheck expected("JumpHeightTable");
    table.AddHeight(28, 0, 0, Unit::Inches);
    table.AddHeight(0, 0, 0, Unit::Inches);
    table.AddHeight(-4, 0, 0, Unit::Inches);
    EXPECT_EQ(expected.GetCount(), 3);
    EXPECT_TRUE(table.GetEntries().empty());
    EXPECT_EQ(table.GetDefaultHeight(), 0);
}

// A plank needs 6 inches: 8 inches for 2 planks leaves 4 each and trips the check, yet the entry
// keeps its 2 planks.
TEST(JumpHeightTable, MorePlanksThanTheLengthHoldsIsAFailedCheck)
{
    CJumpHeightTable table;
    {
        CExpectedCheck expected("JumpHeightTable");
        table.AddHeight(4, 2, 8, Unit::Inches);
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_EQ(EntryAt(table, 40).planks, 2);
    // Exactly 6 units a plank is enough.
    table.AddHeight(12, 4, 24, Unit::Inches);
}

// Heights 4 to 26 inches with lengths of twice the height, as one organisation has them.
CJumpHeightTable DoubleHeightTable()
{
    CJumpHeightTable table;
    table.AddHeight(4, 1, 8, Unit::Inches);
    table.AddHeight(8, 2, 16, Unit::Inches);
    table.AddHeight(12, 3, 24, Unit::Inches);
    table.AddHeight(16, 3, 32, Unit::Inches);
    table.AddHeight(20, 4, 40, Unit::Inches);
    table.AddHeight(24, 4, 48, Unit::Inches);
    // 54 rather than twice 26 makes the top entry differ from the doubling rule, so 250
    // interpolates to 510, which rounds up to 520.
    table.AddHeight(26, 5, 54, Unit::Inches);
    return table;
}

struct CLookupCase {
    const char* name;
    float height;
    float length;
    int32_t planks;
};

void PrintTo(const CLookupCase& c, std::ostream* out)
{
    *out << c.name;
}

class JumpHeightLookup : public testing::TestWithParam<CLookupCase> {};

TEST_P(JumpHeightLookup, GivesTheLongJumpOfAHeight)
{
    const CJumpHeightTable table = DoubleHeightTable();
    // Starting at -1 exposes an output that Lookup leaves unwritten.
    float length = -1;
    int32_t planks = -1;
    table.Lookup(GetParam().height, length, planks);
    EXPECT_EQ(length, GetParam().length);
    EXPECT_EQ(planks, GetParam().planks);
}

// Lengths worked by hand: between two heights (k0, L0) and (k, L) the length is
// ((h - k0) L + (k - h) L0) / (k - k0) rounded to 20; below the lowest 80 h / 40 with the
// floors 60 and 120; above the highest 540 + 2 (h - 260).
INSTANTIATE_TEST_SUITE_P(
    Heights, JumpHeightLookup,
    testing::Values(CLookupCase { "BelowTheLowest", 20, 60, 1 }, CLookupCase { "TheLowestItself", 40, 60, 1 },
                    CLookupCase { "AtAHeight", 80, 160, 2 }, CLookupCase { "Between", 100, 200, 2 },
                    CLookupCase { "BetweenNearerTheTop", 110, 220, 2 },
                    CLookupCase { "BetweenTheTopTwo", 250, 520, 5 }, CLookupCase { "AtTheTop", 260, 540, 5 },
                    CLookupCase { "AboveTheTop", 300, 620, 5 }),
    [](const testing::TestParamInfo<CLookupCase>& info) { return info.param.name; });

TEST(JumpHeightTable, LookupBelowTheLowestScalesItsLength)
{
    // The lowest height, 12 inches, has 60 cm: 236 units and 2 planks.
    CJumpHeightTable table;
    table.AddHeight(12, 2, 60, Unit::Centimetres);
    table.AddHeight(16, 3, 90, Unit::Centimetres);
    struct {
        float height;
        float length;
        int32_t planks;
    } const cases[] = {
        { 30, 60, 1 },   // 59 units scaled: the floor of 60
        { 50, 120, 2 },  // 98 units: the floor of 120
        { 100, 200, 2 }, // 196.7 units rounded to 20
        { 120, 240, 2 }, // 236 rounded to 20; 3 planks needed, but the entry has 2
    };
    for (const auto& c : cases) {
        float length = 0;
        int32_t planks = 0;
        table.Lookup(c.height, length, planks);
        EXPECT_EQ(length, c.length) << c.height;
        EXPECT_EQ(planks, c.planks) << c.height;
    }
}

// For 300 units PlanksForLength gives 300 / 120 = 2, plus one, 3; the lower entry's 4 is larger
// and wins.
TEST(JumpHeightTable, LookupBetweenKeepsThePlanksOfTheLowerHeight)
{
    // 4 planks at 10 inches, 4 at 12: the length between them needs only 2.
    CJumpHeightTable table;
    table.AddHeight(10, 4, 30, Unit::Inches);
    table.AddHeight(12, 4, 30, Unit::Inches);
    float length = 0;
    int32_t planks = 0;
    table.Lookup(110, length, planks);
    EXPECT_EQ(length, 300);
    EXPECT_EQ(planks, 4);
}

// With nothing to interpolate, 200 gives 400 units and 3 + 1 = 4 planks, while 20 gives 40, raised
// to the floor of 60.
TEST(JumpHeightTable, LookupInAnEmptyTableIsAFailedCheckAndGivesTwiceTheHeight)
{
    const CJumpHeightTable table;
    float length = 0;
    int32_t planks = 0;
    {
        CExpectedCheck expected("JumpHeightTable");
        table.Lookup(200, length, planks);
    }
    EXPECT_EQ(length, 400);
    EXPECT_EQ(planks, 4);
    {
        CExpectedCheck expected("JumpHeightTable");
        table.Lookup(20, length, planks);
    }
    EXPECT_EQ(length, 60);
    EXPECT_EQ(planks, 1);
}

}
