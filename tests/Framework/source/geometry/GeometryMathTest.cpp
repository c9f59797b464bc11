/*
 * Tests the small numeric helpers for angles, rounded division, aspect fitting, lengths and sinc.
 * Most tests are tables of inputs and expected results, chosen around ties, range ends and
 * magnitudes where plain float or 32-bit arithmetic would overflow or lose digits. Inputs without
 * an answer must be reported and give a fixed fallback.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(GeometryMathTest, NormalizeDegrees)
{
    struct Row {
        float in, out;
    };
    // The range is open at -180 and closed at 180, so -180 and -540 both become 180. For 1000 the
    // result is 1000 - 3 * 360 = -80.
    for (Row row : std::vector<Row> { { 0, 0 }, { 180, 180 }, { -180, 180 }, { 540, 180 }, { -540, 180 }, { 190, -170 },
                                      { -190, 170 }, { 720, 0 }, { 359, -1 }, { -179.5f, -179.5f }, { 1000, -80 } })
        EXPECT_EQ(row.out, NormalizeDegrees(row.in)) << row.in;
}

// The remainder of a large angle is exact: a quotient rounded to a float gave -104 for 1e9
// degrees, and results outside the range from about 1.2e10 on.
TEST(GeometryMathTest, NormalizeDegreesOfLargeAnglesIsExact)
{
    struct Row {
        float in, out;
    };
    // The results belong to the value the float really holds: 1e20f is not exactly 1e20, so its
    // remainder differs from that of the decimal number.
    for (Row row : std::vector<Row> { { 1e9f, -80 }, { -1e9f, 80 }, { 1.2e10f, 120 }, { 1e20f, -88 }, { 3e38f, 152 } })
        EXPECT_EQ(row.out, NormalizeDegrees(row.in)) << row.in;
}

TEST(GeometryMathTest, DivRoundRoundsHalvesUp)
{
    struct Row {
        int32_t n, d, q;
    };
    // Ties go towards positive infinity, not away from zero: 2.5 becomes 3, but -2.5 becomes -2
    // and -1.5 becomes -1.
    for (Row row : std::vector<Row> { { 5, 2, 3 }, { -5, 2, -2 }, { 7, 3, 2 }, { 8, 3, 3 }, { -7, 3, -2 }, { -8, 3, -3 },
                                      { 6, 4, 2 }, { -6, 4, -1 }, { 0, 7, 0 }, { -32766 * 3, 3, -32766 }, { 2545, 10, 255 } })
        EXPECT_EQ(row.q, DivRound(row.n, row.d)) << row.n << " / " << row.d;
}

// A divisor beyond 65537 overflowed the 32-bit bias.
TEST(GeometryMathTest, DivRoundWithLargeDivisors)
{
    EXPECT_EQ(2000, DivRound(2000000000, 1000000));
    // The tie rule holds here too: 1.5 gives 2, 1.49999 gives 1 and -1.5 gives -1.
    EXPECT_EQ(2, DivRound(150000, 100000));
    EXPECT_EQ(1, DivRound(149999, 100000));
    EXPECT_EQ(-1, DivRound(-150000, 100000));
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(GeometryMathTest, DivRoundByZeroFails)
{
    CExpectedCheck expected("GeometryMath");
    EXPECT_EQ(0, DivRound(5, 0));
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(GeometryMathTest, FitAspect)
{
    struct Row {
        CSize shape, bounds, fit;
    };
    // The result is the largest size of the given shape within the bounds. For 4 x 3 in 100 x 50
    // the height decides: 50 * 4 / 3 = 66.67. An empty shape has no ratio and takes the bounds,
    // while one without width keeps width 0 at full height.
    for (Row row : std::vector<Row> { { { 2, 1 }, { 10, 10 }, { 10, 5 } },
                                      { { 1, 2 }, { 10, 10 }, { 5, 10 } },
                                      { { 3, 3 }, { 10, 10 }, { 10, 10 } },
                                      { { 4, 3 }, { 100, 50 }, { 66.666664f, 50 } },
                                      { { 0, 0 }, { 10, 20 }, { 10, 20 } },
                                      { { 0, 5 }, { 10, 20 }, { 0, 20 } } }) {
        CSize fit = FitAspect(row.shape, row.bounds);
        EXPECT_FLOAT_EQ(row.fit.width, fit.width) << row.shape.width << "x" << row.shape.height;
        EXPECT_FLOAT_EQ(row.fit.height, fit.height) << row.shape.width << "x" << row.shape.height;
    }
    EXPECT_FALSE(CErrorLog::HasReported());
}

// A shape with no width can only call for the width-bound branch when sizes are negative.
TEST(GeometryMathTest, FitAspectNeverDividesByZero)
{
    CExpectedCheck expected("GeometryMath");
    // Fitting to the width would divide by the shape's width of 0, so the bounds are returned
    // instead.
    CSize fit = FitAspect({ 0, -1 }, { 10, 10 });
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(10, fit.width);
    EXPECT_EQ(10, fit.height);
}

TEST(GeometryMathTest, LegLengthInDoublePrecision)
{
    EXPECT_FLOAT_EQ(4, LegLength(5, 3));
    EXPECT_FLOAT_EQ(3, LegLength(5, 4));
    EXPECT_FLOAT_EQ(0, LegLength(7, 7));
    // The squares lie beyond the float range.
    EXPECT_FLOAT_EQ(4e20f, LegLength(5e20f, 3e20f));
}

TEST(GeometryMathTest, SincAndLength2D)
{
    EXPECT_EQ(1, Sinc(0));
    // Close to 0 the result is exactly 1, which also avoids 0 / 0 at 0 itself.
    EXPECT_EQ(1, Sinc(0.0001f));
    EXPECT_EQ(1, Sinc(-0.0001f));
    EXPECT_FLOAT_EQ(std::sin(0.001f) / 0.001f, Sinc(0.001f));
    // The argument is half of pi, where the sine is 1, so 1 / (pi / 2) remains. The negative
    // argument gives the same, as sinc is even.
    EXPECT_FLOAT_EQ(2 / 3.14159265f, Sinc(1.5707964f));
    EXPECT_FLOAT_EQ(2 / 3.14159265f, Sinc(-1.5707964f));

    EXPECT_EQ(5, Length2D({ 3, -4 }));
    // The squares, 9e60 and 1.6e61, would overflow a float although the length fits.
    EXPECT_FLOAT_EQ(5e30f, Length2D({ 3e30f, 4e30f }));
}
