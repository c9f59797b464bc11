/*
 * Checks how CAlignAnchor::Set turns a size and two alignment codes into an offset and a direction
 * for each axis. A table covers the known codes, and a last test sets one anchor twice to show
 * what an unknown code leaves behind.
 */
#include "shapes/AlignAnchor.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AnchorCase {
    int32_t horizontal;
    int32_t vertical;
    float offsetX;
    float offsetY;
    float directionX;
    float directionY;
};

void PrintTo(const AnchorCase& row, std::ostream* out)
{
    *out << row.horizontal << "," << row.vertical;
}

class AlignAnchorTest : public testing::TestWithParam<AnchorCase> {};

}

TEST_P(AlignAnchorTest, GivesOffsetAndDirection)
{
    const AnchorCase& row = GetParam();
    CAlignAnchor anchor;
    // Codes 0, 1 and 2 take none, half or all of the size: 1, 1 gives 150 and 100.
    anchor.Set({ 300, 200 }, row.horizontal, row.vertical);
    EXPECT_EQ(anchor.m_offsetX, row.offsetX);
    EXPECT_EQ(anchor.m_offsetY, row.offsetY);
    EXPECT_EQ(anchor.m_directionX, row.directionX);
    EXPECT_EQ(anchor.m_directionY, row.directionY);
}

// The middle counts up along x but down along y.
INSTANTIATE_TEST_SUITE_P(Codes, AlignAnchorTest,
    testing::Values(AnchorCase { 0, 0, 0, 0, 1, 1 }, AnchorCase { 1, 1, 150, 100, 1, -1 },
                    AnchorCase { 2, 2, 300, 200, -1, -1 }, AnchorCase { 0, 2, 0, 200, 1, -1 }));

TEST(AlignAnchor, UnknownCodeLeavesItsAxis)
{
    CAlignAnchor anchor;
    anchor.Set({ 300, 200 }, 2, 1);
    {
        CExpectedCheck expected("AlignAnchor");
        // Code 3 keeps x from the first call, while the valid vertical code still moves y from 100
        // to 0.
        anchor.Set({ 50, 50 }, 3, 0);
    }
    EXPECT_EQ(anchor.m_offsetX, 300);
    EXPECT_EQ(anchor.m_directionX, -1);
    EXPECT_EQ(anchor.m_offsetY, 0);
    EXPECT_EQ(anchor.m_directionY, 1);
}
