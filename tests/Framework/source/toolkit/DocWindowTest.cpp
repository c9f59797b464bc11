#include "DocWindow.h"

#include <gtest/gtest.h>

namespace {

struct CTilingCase {
    const char* name;
    int count;
    CSize area;
    CSize decoration;
    int columns;
    int rows;
    float score;
};

void PrintTo(const CTilingCase& c, std::ostream* out) { *out << c.name; }

class ChooseTilingTest : public testing::TestWithParam<CTilingCase> {};

TEST_P(ChooseTilingTest, TheBestScoreWins)
{
    const CTilingCase& c = GetParam();
    const CDocWindow::CTiling tiling = CDocWindow::ChooseTiling(c.count, c.area, c.decoration);
    EXPECT_EQ(tiling.columns, c.columns);
    EXPECT_EQ(tiling.rows, c.rows);
    EXPECT_FLOAT_EQ(tiling.score, c.score);
}

// Score: the cell's longer side / 50 plus its shorter side, after the decorations.
INSTANTIATE_TEST_SUITE_P(
    Screens, ChooseTilingTest,
    testing::Values(
        // 3 columns: cells 640 x 540, less 40 of decoration: 640 / 50 + 500.
        CTilingCase { "FiveOnAWideScreen", 5, { 1920, 1080 }, { 0, 40 }, 3, 2, 512.8f },
        CTilingCase { "OneWindow", 1, { 1920, 1080 }, { 0, 40 }, 1, 1, 1920 / 50.0f + 1040 },
        // 1 column of 2 rows and 2 columns of 1 row score alike: the larger count wins.
        CTilingCase { "TieTakesMoreColumns", 2, { 100, 100 }, { 0, 0 }, 2, 1, 52 },
        // A side smaller than the decorations counts as 0: one column (40 x 0) and one row
        // (0 x 40) tie at 40 / 50.
        CTilingCase { "DecorationsLargerThanCells", 4, { 100, 100 }, { 60, 60 }, 4, 1, 0.8f }),
    [](const testing::TestParamInfo<CTilingCase>& info) { return std::string(info.param.name); });

}
