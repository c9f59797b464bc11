/*
 * Checks a cubic Bezier segment against two yardsticks: an independent double-precision Bernstein
 * evaluation, and small curves whose length, curvature or control points can be worked out by
 * hand. The constant curves at the top are shared, so a test that reverses or damages one works on
 * a copy. Exact comparison is used where float arithmetic gives the true value or where the result
 * must be a copied one, and a tolerance elsewhere. Failure tests put a CExpectedCheck in place
 * before the failing call, then look at both the report and the fallback value.
 */
#include "Bezier.h"
#include "ErrorLog.h"
#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The controls lie one unit apart, so the speed is constant, the length is 3 and the second
// derivative is zero.
const CBezier kStraight { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } };
const CBezier kArch { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
// Has no symmetry, so swapped axes or controls, or a reversed parameter, change the result.
const CBezier kGeneral { { -3, 2 }, { 1, 7 }, { 4, -5 }, { 9, 1 } };
// A quarter of the unit circle, counter-clockwise.
const CBezier kQuarterCircle { { 1, 0 }, { 1, 0.5522847f }, { 0.5522847f, 1 }, { 0, 1 } };

struct Reference {
    double x, y;
};

// The Bernstein forms of B, B' and B'' in double precision.
Reference ReferencePoint(const CBezier& b, double t, int derivative)
{
    double s = 1 - t;
    double w[4];
    if (derivative == 0) {
        w[0] = s * s * s;
        w[1] = 3 * s * s * t;
        w[2] = 3 * s * t * t;
        w[3] = t * t * t;
    } else if (derivative == 1) {
        // These weights sum to 0, as a derivative must not depend on where the curve lies. At t =
        // 0 they are -3, 3, 0, 0, which gives 3 (p1 - p0), or (12, 15) for kGeneral.
        w[0] = -3 * s * s;
        w[1] = 3 * s * s - 6 * s * t;
        w[2] = 6 * s * t - 3 * t * t;
        w[3] = 3 * t * t;
    } else {
        // At t = 0 the weights are 6, -12, 6, 0, which for kGeneral gives (-6, -102).
        w[0] = 6 * s;
        w[1] = 6 * t - 12 * s;
        w[2] = 6 * s - 12 * t;
        w[3] = 6 * t;
    }
    return { w[0] * b.p0.x + w[1] * b.p1.x + w[2] * b.p2.x + w[3] * b.p3.x,
             w[0] * b.p0.y + w[1] * b.p1.y + w[2] * b.p2.y + w[3] * b.p3.y };
}

void ExpectPoint(const CPoint& expected, const CPoint& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

float Cross(const CPoint& a, const CPoint& b)
{
    return a.x * b.y - a.y * b.x;
}

}

class BezierEvaluateTest : public testing::TestWithParam<float> {};

// Quarter steps come from the tables, the rest from de Casteljau: both must be the curve.
TEST_P(BezierEvaluateTest, MatchesTheBernsteinForm)
{
    float t = GetParam();
    CPoint point, first, second;
    kGeneral.Evaluate(t, &point, &first, &second);
    // The order matters: the index is the derivative number passed to ReferencePoint.
    CPoint* values[3] = { &point, &first, &second };
    for (int derivative = 0; derivative < 3; ++derivative) {
        Reference r = ReferencePoint(kGeneral, t, derivative);
        EXPECT_NEAR(r.x, values[derivative]->x, 1e-3) << "derivative " << derivative;
        EXPECT_NEAR(r.y, values[derivative]->y, 1e-3) << "derivative " << derivative;
    }
}

// The last three values lie outside 0 to 1: the polynomial must simply continue past its ends,
// without clamping.
INSTANTIATE_TEST_SUITE_P(Parameters, BezierEvaluateTest,
                         testing::Values(0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.1f, 0.6f, 0.93f, -0.5f, 1.25f, 2.0f));

TEST(BezierTest, TabulatedMidpointIsExact)
{
    // The weights at 0.5 are 1/8, 3/8, 3/8, 1/8, so x = 3/8 + 1/8 and y = 3/8 + 3/8. These are
    // exact in binary, hence no tolerance.
    CPoint p = kArch.GetPoint(0.5f);
    EXPECT_EQ(0.5f, p.x);
    EXPECT_EQ(0.75f, p.y);
    // The tangent is the plain first derivative, not a unit vector: x = 0.75 + 0.75, while the two
    // y terms cancel.
    CPoint tangent = kArch.GetTangent(0.5f);
    EXPECT_EQ(1.5f, tangent.x);
    EXPECT_EQ(0, tangent.y);
}

TEST(BezierTest, EvaluateSkipsMissingOutputs)
{
    CPoint second;
    // The second derivative must not depend on the other outputs being asked for.
    kGeneral.Evaluate(0.3f, nullptr, nullptr, &second);
    Reference r = ReferencePoint(kGeneral, 0.3, 2);
    EXPECT_NEAR(r.x, second.x, 1e-4);
    EXPECT_NEAR(r.y, second.y, 1e-4);
}

TEST(BezierTest, StraightSegment)
{
    EXPECT_FLOAT_EQ(3, kStraight.GetLength());
    EXPECT_EQ(0, kStraight.GetFlatness());
    for (float t : { 0.0f, 0.25f, 0.3f, 0.5f, 0.8f, 1.0f })
        EXPECT_EQ(0, kStraight.GetCurvature(t)) << t;
}

TEST(BezierTest, LengthByBoolesRule)
{
    EXPECT_NEAR(M_PI / 2, kQuarterCircle.GetLength(), 1e-3);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(BezierTest, LengthOfAnUnusableCurveFailsAndIsZero)
{
    CExpectedCheck expected("Bezier");
    CBezier broken = kStraight;
    // One NaN coordinate spoils a sum it enters, so the length cannot be computed and 0 is
    // returned in its place.
    broken.p1.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(0, broken.GetLength());
    EXPECT_TRUE(CErrorLog::HasReported());
}

TEST(BezierTest, CurvatureIsSignedByTheTurn)
{
    CPoint point;
    // A unit circle has curvature 1, positive for a counter-clockwise turn. The optional output
    // receives the curve point at the same parameter.
    EXPECT_NEAR(1, kQuarterCircle.GetCurvature(0.5f, &point), 1e-2);
    EXPECT_NEAR(std::sqrt(0.5), point.x, 1e-3);
    CBezier clockwise = kQuarterCircle;
    clockwise.Reverse();
    EXPECT_NEAR(-1, clockwise.GetCurvature(0.3f), 1e-2);
}

TEST(BezierTest, CurvatureWithoutSpeedIsZero)
{
    // With coinciding controls both derivatives vanish and the curvature quotient would be 0 / 0;
    // the agreed result is 0.
    CBezier still { { 2, 2 }, { 2, 2 }, { 2, 2 }, { 2, 2 } };
    EXPECT_EQ(0, still.GetCurvature(0.4f));
}

TEST(BezierTest, Flatness)
{
    CBezier s { { 0, 0 }, { 1, 2 }, { 3, -1 }, { 4, 0 } };
    // Adds the distances of both inner controls from the chord, 2 + 1; taking the larger alone
    // would give 2.
    EXPECT_FLOAT_EQ(3, s.GetFlatness());
    // The ends coincide, so there is no chord line, and distances from the common end are added: 5
    // + 10.
    CBezier loop { { 0, 0 }, { 3, 4 }, { 6, 8 }, { 0, 0 } };
    EXPECT_FLOAT_EQ(15, loop.GetFlatness());
}

TEST(BezierTest, ReverseRunsTheOtherWay)
{
    CBezier reversed = kGeneral;
    reversed.Reverse();
    for (float t : { 0.0f, 0.2f, 0.5f, 0.75f })
        ExpectPoint(kGeneral.GetPoint(1 - t), reversed.GetPoint(t), 1e-4f);
}

TEST(BezierTest, PartTracesTheCurve)
{
    // The start must equal the curve point bit for bit, so that parts split at 0.5 join without a
    // gap.
    CBezier half = kGeneral.GetPart(0.5f, 1);
    CPoint mid = kGeneral.GetPoint(0.5f);
    EXPECT_EQ(mid.x, half.GetPoint(0).x);
    EXPECT_EQ(mid.y, half.GetPoint(0).y);

    CBezier middle = kGeneral.GetPart(0.2f, 0.7f);
    // A part runs evenly through its range: u = 0.9 is 0.2 + 0.5 * 0.9 = 0.65 on the whole curve.
    for (float u : { 0.0f, 0.1f, 0.5f, 0.9f, 1.0f })
        ExpectPoint(kGeneral.GetPoint(0.2f + 0.5f * u), middle.GetPoint(u), 1e-4f);

    // A backward part traces the curve backwards.
    CBezier backwards = kGeneral.GetPart(0.9f, 0.3f);
    ExpectPoint(kGeneral.GetPoint(0.6f), backwards.GetPoint(0.5f), 1e-4f);

    // The full range must return the controls unchanged, not recomputed with rounding.
    CBezier whole = kGeneral.GetPart(0, 1);
    EXPECT_EQ(kGeneral.p1.x, whole.p1.x);
    EXPECT_EQ(kGeneral.p2.y, whole.p2.y);
}

TEST(BezierTest, PartOfNoLengthIsAPoint)
{
    CBezier dot = kGeneral.GetPart(0.3f, 0.3f);
    CPoint p = kGeneral.GetPoint(0.3f);
    for (CPoint q : { dot.p0, dot.p1, dot.p2, dot.p3 })
        ExpectPoint(p, q);
}

TEST(BezierTest, SmoothControlPoint)
{
    // No forward arm: the far point itself.
    CPoint a = CBezier::SmoothControlPoint({ 4, 1 }, { 2, 2 }, { 2, 2 });
    EXPECT_EQ(4, a.x);
    EXPECT_EQ(1, a.y);
    // Through a straight line: a third of the way towards a.
    CPoint third = CBezier::SmoothControlPoint({ -3, 0 }, { 0, 0 }, { 3, 0 });
    EXPECT_FLOAT_EQ(-1, third.x);
    EXPECT_FLOAT_EQ(0, third.y);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(BezierTest, SmoothControlPointThatIsNoNumberFallsBackToA)
{
    CExpectedCheck expected("Bezier");
    // The infinite arm leaves no usable number, so the first argument comes back instead.
    CPoint p = CBezier::SmoothControlPoint({ 1, 0 }, { 0, 0 }, { std::numeric_limits<float>::infinity(), 0 });
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(1, p.x);
    EXPECT_EQ(0, p.y);
}

TEST(BezierTest, ThirdPointControl)
{
    // The expected values fit b + (c - a) / 3: 1 + 6 / 3 = 3 and 1 + 3 / 3 = 2.
    CPoint p = CBezier::ThirdPointControl({ 0, 0 }, { 1, 1 }, { 6, 3 });
    EXPECT_FLOAT_EQ(3, p.x);
    EXPECT_FLOAT_EQ(2, p.y);
    // Landing on c exactly gives b, or a when b is c.
    CPoint onC = CBezier::ThirdPointControl({ 0, 0 }, { 2, 0 }, { 3, 0 });
    EXPECT_EQ(2, onC.x);
    CPoint all = CBezier::ThirdPointControl({ 5, 5 }, { 5, 5 }, { 5, 5 });
    EXPECT_EQ(5, all.x);
}

struct SmoothCase {
    const char* name;
    bool previous, next;
    CPoint p1, p2;
};

class BezierSmoothControlsTest : public testing::TestWithParam<SmoothCase> {};

// On a straight run the inner controls fall on the thirds, whichever neighbours there are.
TEST_P(BezierSmoothControlsTest, StraightRunGivesThirds)
{
    const SmoothCase& c = GetParam();
    // The inner controls start far off the line, so one left unset would show.
    CBezier b { { 0, 0 }, { 7, 7 }, { -7, 7 }, { 6, 0 } };
    CPoint previous { -6, 0 };
    CPoint next { 12, 0 };
    b.SetSmoothControls(c.previous ? &previous : nullptr, c.next ? &next : nullptr);
    ExpectPoint(c.p1, b.p1);
    ExpectPoint(c.p2, b.p2);
    EXPECT_EQ(0, b.p0.x);
    EXPECT_EQ(6, b.p3.x);
}

// "Neither" departs from the thirds: without neighbours p1 lands on p3 and p2 on p0.
INSTANTIATE_TEST_SUITE_P(Neighbours, BezierSmoothControlsTest,
                         testing::Values(SmoothCase { "PreviousOnly", true, false, { 2, 0 }, { 4, 0 } },
                                         SmoothCase { "NextOnly", false, true, { 2, 0 }, { 4, 0 } },
                                         SmoothCase { "Both", true, true, { 2, 0 }, { 4, 0 } },
                                         SmoothCase { "Neither", false, false, { 6, 0 }, { 0, 0 } }),
                         [](const testing::TestParamInfo<SmoothCase>& info) { return info.param.name; });

// A chain through points turns without a kink: the tangents meet in one direction.
TEST(BezierTest, SmoothChainHasNoKink)
{
    CPoint q[4] = { { 0, 0 }, { 4, 1 }, { 5, 6 }, { 1, 9 } };
    CBezier first { q[0], {}, {}, q[1] };
    first.SetSmoothControls(nullptr, &q[2]);
    CBezier second { q[1], {}, {}, q[2] };
    second.SetSmoothControls(&q[0], &q[3]);

    CPoint in = first.GetTangent(1);
    CPoint out = second.GetTangent(0);
    // Dividing by both lengths leaves the sine of the angle between the tangents, so the tolerance
    // does not depend on speed.
    EXPECT_NEAR(0, Cross(in, out) / (std::hypot(in.x, in.y) * std::hypot(out.x, out.y)), 1e-5);
    // The sine is also 0 for opposite directions; a positive dot product rules out a curve that
    // doubles back.
    EXPECT_GT(in.x * out.x + in.y * out.y, 0);
}
