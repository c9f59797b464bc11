/*
 * Checks a mapping that holds an input at nearby snap values and then lets it catch up with
 * itself, first for one value over a table of inputs, then for close values, a shifted start,
 * clearing and bad widths.
 */
#include "shapes/StickyValue.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MapCase {
    float input;
    float mapped;
};

void PrintTo(const MapCase& row, std::ostream* out)
{
    *out << row.input << " -> " << row.mapped;
}

class StickyValueAt120Test : public testing::TestWithParam<MapCase> {};

}

// Width 40 around the one snap value 120: held from 100 to 140, catching up from 60 to 100
// and from 140 to 180.
TEST_P(StickyValueAt120Test, Maps)
{
    CStickyValue sticky(40);
    sticky.AddValue(120);
    EXPECT_FLOAT_EQ(sticky.Map(GetParam().input), GetParam().mapped);
}

// Past the held end the result runs 1.5 times as fast as the input: 150 is 10 beyond 140, so it
// gives 120 + 15 = 135.
INSTANTIATE_TEST_SUITE_P(Width40, StickyValueAt120Test,
    testing::Values(MapCase { 0, 0 }, MapCase { 50, 50 }, MapCase { 60, 60 }, MapCase { 90, 105 },
                    MapCase { 100, 120 }, MapCase { 110, 120 }, MapCase { 120, 120 }, MapCase { 130, 120 },
                    MapCase { 140, 120 }, MapCase { 150, 135 }, MapCase { 170, 165 }, MapCase { 180, 180 },
                    MapCase { 250, 250 }));

TEST(StickyValue, CloseSnapValuesNarrowTheZones)
{
    // 120 and 150 are 30 apart, so the zones are a third of that: held within 5, caught up at 15.
    CStickyValue sticky(40);
    // Added out of order and with 120 twice, because a gap of 0 counted between equal values would
    // shrink the zones to nothing.
    sticky.AddValue(150);
    sticky.AddValue(120);
    sticky.AddValue(120);
    EXPECT_FLOAT_EQ(sticky.Map(124), 120);
    EXPECT_FLOAT_EQ(sticky.Map(130), 127.5f);
    EXPECT_FLOAT_EQ(sticky.Map(135), 135);
    EXPECT_FLOAT_EQ(sticky.Map(140), 142.5f);
    EXPECT_FLOAT_EQ(sticky.Map(146), 150);
}

TEST(StickyValue, OffsetMakesTheStartMapOntoItself)
{
    CStickyValue sticky(40);
    sticky.AddValue(120);
    sticky.SetOffset(120);
    EXPECT_EQ(sticky.GetOffset(), 0);

    for (const float start : { 90.0f, 150.0f, 170.0f, 400.0f }) {
        sticky.SetOffset(start);
        EXPECT_NEAR(sticky.Map(start), start, 1e-3) << start;
    }
    // From 150 the mapping runs 1.5 times as fast toward 120, so it is held from 130 on.
    sticky.SetOffset(150);
    // Unshifted, 160 maps to 150, so the start 150 acts as 160 and 140 acts as 150, which gives
    // 135.
    EXPECT_NEAR(sticky.Map(140), 135, 1e-3);
    EXPECT_FLOAT_EQ(sticky.Map(130), 120);
}

TEST(StickyValue, ClearForgetsValuesAndOffset)
{
    CStickyValue sticky(40);
    sticky.AddValue(120);
    sticky.SetOffset(150);
    sticky.Clear();
    EXPECT_EQ(sticky.GetOffset(), 0);
    EXPECT_EQ(sticky.GetWidth(), 40);
    EXPECT_EQ(sticky.Map(110), 110);
}

TEST(StickyValue, WidthNotAboveZeroFailsACheck)
{
    // Declared first, since the constructor below already fails a check. It then uses 1, while a
    // failing SetWidth keeps the old width.
    CExpectedCheck expected("StickyValue");
    CStickyValue sticky(0);
    EXPECT_EQ(sticky.GetWidth(), 1);
    sticky.SetWidth(240);
    sticky.SetWidth(-1);
    EXPECT_EQ(sticky.GetWidth(), 240);
    EXPECT_EQ(expected.GetCount(), 2);
}
