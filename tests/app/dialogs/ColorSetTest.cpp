#include "dialogs/ColorSet.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A shape's part colours: part 10 first, as every set has it, then the parts given.
CPartColours Shape(int32_t line, const std::vector<std::pair<int32_t, int32_t>>& parts)
{
    CPartColours colours;
    colours.SetColourIndex(CPartColours::kLinePart, line);
    for (const auto& [part, index] : parts) {
        colours.AddPart(part);
        colours.SetColourIndex(part, index);
    }
    return colours;
}

// The distinct colours of every row, read through the set's own interface.
std::vector<std::vector<int32_t>> Rows(const CColorSet& set)
{
    std::vector<std::vector<int32_t>> rows;
    for (int32_t row = 0; row < set.GetShownCount(); ++row) {
        rows.emplace_back();
        for (int32_t i = 0; i < set.GetColourCount(row); ++i)
            rows.back().push_back(set.GetColour(row, i));
    }
    return rows;
}

TEST(CColorSet, RowsAndTheirColoursFollowTheOrderTheyAreFirstMet)
{
    CColorSet set;
    set.Add(Shape(0, { { 17, 44 } }));
    set.Add(Shape(0, { { 17, 20 }, { 21, 100 } }));
    set.Add(Shape(5, { { 21, 100 }, { 17, 44 } }));
    // Colour part 10, then 17, then 21; a colour met again is not counted again.
    EXPECT_EQ(Rows(set), (std::vector<std::vector<int32_t>> { { 0, 5 }, { 44, 20 }, { 100 } }));
}

TEST(CColorSet, AUniformRowGivesItsColourForAnyStripe)
{
    CColorSet set;
    set.Add(Shape(0, { { 21, 100 } }));
    set.Add(Shape(0, { { 21, 100 } }));
    EXPECT_EQ(set.GetColourCount(1), 1);
    EXPECT_EQ(set.GetColour(1, 0), 100);
    EXPECT_EQ(set.GetColour(1, 3), 100);
}

TEST(CColorSet, AnEmptySetHasNoRows)
{
    const CColorSet set;
    EXPECT_EQ(set.GetShownCount(), 0);
}

TEST(CColorSet, ARowOrStripeOutsideTheSetFailsACheckAndGivesZero)
{
    CColorSet set;
    set.Add(Shape(3, {}));
    set.Add(Shape(5, {}));
    CExpectedCheck expected("ColorSet");
    EXPECT_EQ(set.GetColourCount(1), 0);
    EXPECT_EQ(set.GetColourCount(-1), 0);
    EXPECT_EQ(set.GetColour(1, 0), 0);
    EXPECT_EQ(set.GetColour(0, 2), 0);
    EXPECT_EQ(set.GetColour(0, -1), 0);
    EXPECT_EQ(expected.GetCount(), 5);
}

}
