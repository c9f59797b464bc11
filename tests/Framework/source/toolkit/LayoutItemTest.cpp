/*
 * Checks how an offered size is fitted into an item's size ranges, and which ranges the shared
 * spacers carry. The clamping table is run twice per case, once with the range on each axis, so a
 * mix-up of width and height shows. The spacer table compares the shared objects with the ranges
 * written out by hand. Spacers serve as the items throughout, as they take their two ranges
 * directly.
 */
#include "LayoutItem.h"

#include "GeometryPrint.h"

#include <gtest/gtest.h>

namespace {

// The first three numbers of a range are minimum, preferred size and maximum; a maximum of 0 means
// there is none.
struct CClampCase {
    const char* name;
    CSizeRange range;
    float offered;
    ClampMode mode;
    float expected;
};

void PrintTo(const CClampCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClampSizeTest : public testing::TestWithParam<CClampCase> {};

// The range on one axis, the other axis unbounded and offered the same value, which must come
// back unchanged: each axis is clamped by its own range alone.
TEST_P(ClampSizeTest, ClampsEachAxisByItsOwnRange)
{
    const CClampCase& c = GetParam();
    const CSizeRange free { 0, 0, 0, 1 };
    const CSpacer horizontal(c.range, free);
    const CSpacer vertical(free, c.range);
    // The unbounded range prefers 0 and has no maximum. An offered 80 therefore comes back as 80
    // with BeyondPreferred but falls to 0 with UpToPreferred.
    const float other = c.mode == ClampMode::BeyondPreferred ? c.offered : 0;
    EXPECT_EQ(ClampSize(horizontal, { c.offered, c.offered }, c.mode), (CSize { c.expected, other }));
    EXPECT_EQ(ClampSize(vertical, { c.offered, c.offered }, c.mode), (CSize { other, c.expected }));
}

// The mode matters only for a range without a maximum: 80 offered to 10/50/0 gives 50 or 80. With
// a maximum of 60 both modes give 60, even though 50 is preferred.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampSizeTest,
    testing::Values(CClampCase { "BelowMinimum", { 10, 50, 0, 1 }, 5, ClampMode::UpToPreferred, 10 },
                    CClampCase { "AtMinimum", { 10, 50, 0, 1 }, 10, ClampMode::BeyondPreferred, 10 },
                    CClampCase { "BeyondPreferredNotAllowed", { 10, 50, 0, 1 }, 80, ClampMode::UpToPreferred, 50 },
                    CClampCase { "BeyondPreferredAllowed", { 10, 50, 0, 1 }, 80, ClampMode::BeyondPreferred, 80 },
                    CClampCase { "BetweenMinimumAndPreferred", { 10, 50, 0, 1 }, 30, ClampMode::UpToPreferred, 30 },
                    CClampCase { "MaximumWhenNotAllowed", { 10, 50, 60, 1 }, 80, ClampMode::UpToPreferred, 60 },
                    CClampCase { "MaximumWhenAllowed", { 10, 50, 60, 1 }, 80, ClampMode::BeyondPreferred, 60 },
                    CClampCase { "AtMaximum", { 10, 50, 60, 1 }, 60, ClampMode::BeyondPreferred, 60 }),
    [](const testing::TestParamInfo<CClampCase>& info) { return info.param.name; });

struct CSpacerCase {
    const char* name;
    // An address rather than a copy: the table is built during static initialisation, when the
    // spacer itself may not be constructed yet. It is read only once the test runs.
    const CSpacer* spacer;
    CSizeRange horizontal;
    CSizeRange vertical;
};

void PrintTo(const CSpacerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SharedSpacerTest : public testing::TestWithParam<CSpacerCase> {};

TEST_P(SharedSpacerTest, HasItsGapOnOneAxisAndStretchesOnTheOther)
{
    const CSpacerCase& c = GetParam();
    // The ranges must be right as constructed, since no sizing pass comes first.
    EXPECT_EQ(c.spacer->GetHorizontalRange(), c.horizontal);
    EXPECT_EQ(c.spacer->GetVerticalRange(), c.vertical);
}

constexpr CSizeRange kStretch { 0, 0, 0, 1 };

// A fixed gap has equal minimum, preferred size and maximum, so by the rules above HGap8 stays 8
// whether 3 or 80 is offered. VGap12Shrinkable has a minimum of 0 and can give up its 12 when room
// is short.
INSTANTIATE_TEST_SUITE_P(
    Spacers, SharedSpacerTest,
    testing::Values(CSpacerCase { "Fill", &CSpacer::Fill, kStretch, kStretch },
                    CSpacerCase { "HGap8", &CSpacer::HGap8, { 8, 8, 8, 0 }, kStretch },
                    CSpacerCase { "HGap12", &CSpacer::HGap12, { 12, 12, 12, 0 }, kStretch },
                    CSpacerCase { "HGap14", &CSpacer::HGap14, { 14, 14, 14, 0 }, kStretch },
                    CSpacerCase { "HGap16", &CSpacer::HGap16, { 16, 16, 16, 0 }, kStretch },
                    CSpacerCase { "HGap20", &CSpacer::HGap20, { 20, 20, 20, 0 }, kStretch },
                    CSpacerCase { "VGap4", &CSpacer::VGap4, kStretch, { 4, 4, 4, 0 } },
                    CSpacerCase { "VGap6", &CSpacer::VGap6, kStretch, { 6, 6, 6, 0 } },
                    CSpacerCase { "VGap12", &CSpacer::VGap12, kStretch, { 12, 12, 12, 0 } },
                    CSpacerCase { "VGap12Shrinkable", &CSpacer::VGap12Shrinkable, kStretch, { 0, 12, 12, 0 } },
                    CSpacerCase { "VGap14", &CSpacer::VGap14, kStretch, { 14, 14, 14, 0 } },
                    CSpacerCase { "VGap16", &CSpacer::VGap16, kStretch, { 16, 16, 16, 0 } },
                    CSpacerCase { "VGap20", &CSpacer::VGap20, kStretch, { 20, 20, 20, 0 } }),
    [](const testing::TestParamInfo<CSpacerCase>& info) { return info.param.name; });

}
