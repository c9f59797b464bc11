/*
 * Checks colour blending and colour distance against values worked out by hand. The blend rows go
 * through both forms of BlendOver, the one that returns the colour and the one that stores it in
 * its first argument, so the two must agree.
 */
#include "ColorBlend.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ColorTest, BlendOver)
{
    struct Row {
        const char* name;
        CColor source, destination, expected;
    };
    // Source alpha alone weights the colours: alpha 128 gives red 128 and leaves blue 127, even
    // over a destination of alpha 0. In the last row 100 * 1 / 255 truncates to 0, while the
    // alphas give 101.
    for (const Row& row : std::vector<Row> {
             { "opaque source", MakeColor(10, 20, 30), MakeColor(200, 100, 50, 7), MakeColor(10, 20, 30) },
             { "transparent source", MakeColor(10, 20, 30, 0), MakeColor(200, 100, 50, 7), MakeColor(200, 100, 50, 7) },
             { "half over opaque", MakeColor(255, 0, 0, 128), MakeColor(0, 0, 255), MakeColor(128, 0, 127) },
             { "half over transparent", MakeColor(255, 0, 0, 128), MakeColor(0, 0, 255, 0), MakeColor(128, 0, 127, 128) },
             { "truncating", MakeColor(100, 100, 100, 1), MakeColor(0, 0, 0, 100), MakeColor(0, 0, 0, 101) },
         }) {
        EXPECT_EQ(row.expected, BlendOver(row.source, row.destination)) << row.name;
        CColor result = 0;
        BlendOver(result, row.source, row.destination);
        EXPECT_EQ(row.expected, result) << row.name;
    }
}

TEST(ColorTest, ColorDistance2CountsEveryChannel)
{
    EXPECT_EQ(0u, ColorDistance2(MakeColor(1, 2, 3, 4), MakeColor(1, 2, 3, 4)));
    EXPECT_EQ(4u * 255 * 255, ColorDistance2(MakeColor(0, 0, 0, 0), MakeColor(255, 255, 255, 255)));
    // The differences 1, -2, 3 and -4 are squared, so their signs drop out and either order gives
    // 30.
    EXPECT_EQ(1u + 4 + 9 + 16, ColorDistance2(MakeColor(10, 10, 10, 10), MakeColor(11, 8, 13, 6)));
    EXPECT_EQ(ColorDistance2(MakeColor(11, 8, 13, 6), MakeColor(10, 10, 10, 10)),
              ColorDistance2(MakeColor(10, 10, 10, 10), MakeColor(11, 8, 13, 6)));
}
