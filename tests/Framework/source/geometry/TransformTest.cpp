/*
 * Checks CTransform, which combines rotation, uniform scale and translation in a 4x4 matrix and
 * keeps the scale and, where known, the angle about z beside it. Many cases turn on that kept
 * angle: turns about z add to it and read back exactly, while other turns drop it, and GetRotation
 * then works from the matrix. The 2D calls use map coordinates with y down over the same matrix.
 * Cases that provoke a failed check declare a CExpectedCheck before the failing call and look at
 * CErrorLog after it.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

CVector3 Column(const CTransform& t, int c)
{
    // The matrix is stored column by column, four floats each, so column c starts at element 4 *
    // c. Columns 0 to 2 are the images of the x, y and z axes; the fourth float of the column is
    // left out.
    const float* m = t.GetMatrix();
    return { m[4 * c], m[4 * c + 1], m[4 * c + 2] };
}

void ExpectExact(const CVector3& expected, const CVector3& actual)
{
    // Equality treats -0 and 0 as the same, so a sign left on a zero by a quarter turn does not
    // matter here.
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.z, actual.z);
}

void ExpectNear(const CVector3& expected, const CVector3& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void ExpectNearIdentity(const CTransform& t, float tolerance = 1e-5f)
{
    const float* m = t.GetMatrix();
    // In a 4x4 array the diagonal sits at elements 0, 5, 10 and 15, the multiples of 5.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(i % 5 == 0 ? 1.0f : 0.0f, m[i], tolerance) << "element " << i;
}

// A transform with every part in use: turned about two axes, scaled and moved.
CTransform General()
{
    CTransform t;
    t.SetRotationZ(37);
    // A nonzero turn about x drops the kept z angle, so products and inverses of this transform
    // can't rely on one.
    t.RotateX(20);
    t.Scale(2.5f);
    t.SetTranslation(3, -4, 5);
    return t;
}

}

TEST(TransformTest, IdentityIsTheDefault)
{
    CTransform t;
    // A tolerance of 0 makes this an exact comparison.
    ExpectNearIdentity(t, 0);
    EXPECT_EQ(1, t.GetScale());
    CVector3 axis;
    EXPECT_EQ(0, t.GetRotation(&axis));
    // Without any rotation the axis is still defined: it comes out as z.
    ExpectExact({ 0, 0, 1 }, axis);
}

struct QuarterTurn {
    float degrees;
    CVector3 column0;
    CVector3 column1;
    float angle;
};

class TransformQuarterTurnTest : public testing::TestWithParam<QuarterTurn> {};

// Whole quarter turns are exact: no cosine rounding leaves 1e-8 where 0 belongs.
TEST_P(TransformQuarterTurnTest, RotateZIsExact)
{
    const QuarterTurn& q = GetParam();
    CTransform t;
    t.RotateZ(q.degrees);
    ExpectExact(q.column0, Column(t, 0));
    ExpectExact(q.column1, Column(t, 1));
    ExpectExact({ 0, 0, 1 }, Column(t, 2));
    EXPECT_EQ(q.angle, t.GetRotation());
}

// Angles read back in the range above -180 up to and including 180. So 450 gives 90, 270 gives
// -90, and -180 gives 180.
INSTANTIATE_TEST_SUITE_P(Turns, TransformQuarterTurnTest,
                         testing::Values(QuarterTurn { 90, { 0, 1, 0 }, { -1, 0, 0 }, 90 },
                                         QuarterTurn { 450, { 0, 1, 0 }, { -1, 0, 0 }, 90 },
                                         QuarterTurn { -90, { 0, -1, 0 }, { 1, 0, 0 }, -90 },
                                         QuarterTurn { 180, { -1, 0, 0 }, { 0, -1, 0 }, 180 },
                                         QuarterTurn { -180, { -1, 0, 0 }, { 0, -1, 0 }, 180 },
                                         QuarterTurn { 270, { 0, -1, 0 }, { 1, 0, 0 }, -90 },
                                         QuarterTurn { 360, { 1, 0, 0 }, { 0, 1, 0 }, 0 },
                                         QuarterTurn { -720, { 1, 0, 0 }, { 0, 1, 0 }, 0 }));

TEST(TransformTest, QuarterTurnsAboutXAndYAreExact)
{
    CTransform x;
    x.RotateX(90);
    ExpectExact({ 1, 0, 0 }, Column(x, 0));
    ExpectExact({ 0, 0, 1 }, Column(x, 1));
    // The turns are right-handed: 90 degrees about x takes y to z and z to -y. About y, below, x
    // goes to -z and z to x.
    ExpectExact({ 0, -1, 0 }, Column(x, 2));

    CTransform y;
    y.RotateY(90);
    ExpectExact({ 0, 0, -1 }, Column(y, 0));
    ExpectExact({ 0, 1, 0 }, Column(y, 1));
    ExpectExact({ 1, 0, 0 }, Column(y, 2));
}

TEST(TransformTest, OtherAnglesTurnByCosineAndSine)
{
    CTransform t;
    t.RotateZ(30);
    // 0.5235988 is 30 degrees in radians. The matrix is compared with a tolerance, but the angle
    // below exactly, since it is kept as given and not derived.
    ExpectNear({ std::cos(0.5235988f), std::sin(0.5235988f), 0 }, t.Apply({ 1, 0, 0 }));
    EXPECT_EQ(30, t.GetRotation());
}

TEST(TransformTest, AnglesSumIntoTheHalfOpenRange)
{
    struct Row {
        float start, turn, expected;
    };
    // Sums wrap into the range that excludes -180 and includes 180: 170 + 20 = 190 becomes -170,
    // -90 - 90 = -180 becomes 180, and 100 + 980 = 1080 is three full turns, so 0.
    for (Row row : std::vector<Row> { { 30, 30, 60 }, { 170, 20, -170 }, { -170, -20, 170 }, { 90, 90, 180 },
                                      { -90, -90, 180 }, { 0, 540, 180 }, { 100, 980, 0 } }) {
        CTransform t;
        t.SetRotationZ(row.start);
        t.RotateZ(row.turn);
        EXPECT_EQ(row.expected, t.GetRotation()) << row.start << " + " << row.turn;
    }
}

TEST(TransformTest, SetRotationStartsFromNoRotationAndKeepsScaleAndTranslation)
{
    CTransform t;
    t.SetRotationZ(40);
    t.Scale(2);
    t.SetTranslation(1, 2, 3);
    // This replaces the 40 degrees instead of adding to them, so the angle is 90 and not 130. The
    // scale of 2 survives in the length of the turned x axis.
    t.SetRotationZ(90);
    EXPECT_EQ(90, t.GetRotation());
    ExpectExact({ 0, 2, 0 }, Column(t, 0));
    ExpectExact({ 1, 2, 3 }, t.GetTranslation());

    t.ClearRotation();
    EXPECT_EQ(0, t.GetRotation());
    ExpectExact({ 2, 0, 0 }, Column(t, 0));
    ExpectExact({ 0, 0, 2 }, Column(t, 2));
    ExpectExact({ 1, 2, 3 }, t.GetTranslation());
}

TEST(TransformTest, TurnAboutXForgetsTheAngleUnlessZero)
{
    CTransform kept;
    kept.SetRotationZ(30);
    // A turn by zero leaves the matrix alone, so the kept angle is still valid and stays exact.
    kept.RotateX(0);
    CVector3 axis;
    EXPECT_EQ(30, kept.GetRotation(&axis));
    ExpectExact({ 0, 0, 1 }, axis);

    CTransform turned;
    turned.RotateX(90);
    // The angle now comes from the matrix, hence the tolerance.
    EXPECT_NEAR(90, turned.GetRotation(&axis), 1e-4);
    ExpectNear({ 1, 0, 0 }, axis);
}

TEST(TransformTest, RadianFormsConvertFirst)
{
    CTransform t;
    t.SetRotationZRadians(1.5707964f);
    EXPECT_NEAR(90, t.GetRotation(), 1e-4);
    CPoint p = t.Apply2D({ 10, 0 });
    EXPECT_NEAR(0, p.x, 1e-5);
    EXPECT_NEAR(-10, p.y, 1e-5);

    CTransform radians;
    radians.RotateYRadians(0.5f);
    CTransform degrees;
    // 0.5 radians times 180 / pi is 28.64789 degrees.
    degrees.RotateY(28.64789f);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(degrees.GetMatrix()[i], radians.GetMatrix()[i], 1e-6f);
}

// The input axis may have any length. The expected axis has unit length and a z that is not
// negative; where the input pointed down, both the axis and the sign of the angle are flipped.
struct RecoveredRotation {
    const char* name;
    CVector3 axis;
    float degrees;
    CVector3 expectedAxis;
    float expectedAngle;
};

class TransformGetRotationTest : public testing::TestWithParam<RecoveredRotation> {};

// Without the kept angle the rotation comes back from the matrix, the axis never pointing down.
TEST_P(TransformGetRotationTest, RecoversAngleAndAxis)
{
    const RecoveredRotation& r = GetParam();
    CTransform t;
    // With the scale in place the matrix columns have length 3, so it has to be divided out before
    // angle and axis can be read.
    t.Scale(3);
    t.RotateAboutDegrees(r.axis, r.degrees);
    CVector3 axis;
    EXPECT_NEAR(r.expectedAngle, t.GetRotation(&axis), 1e-3);
    ExpectNear(r.expectedAxis, axis, 1e-4f);
    EXPECT_FALSE(CErrorLog::HasReported());
}

// In Tilted the axis (1, 2, -2) has length 3 and points down, so it comes back as (-1/3, -2/3,
// 2/3) with -70 for 70. For a half turn only the axis flips: -180 is outside the range, and both
// directions describe the same turn.
INSTANTIATE_TEST_SUITE_P(
    Axes, TransformGetRotationTest,
    testing::Values(RecoveredRotation { "AboutX", { 2, 0, 0 }, 40, { 1, 0, 0 }, 40 },
                    RecoveredRotation { "AboutZ", { 0, 0, 1 }, 30, { 0, 0, 1 }, 30 },
                    RecoveredRotation { "AboutDownwardZ", { 0, 0, -1 }, 30, { 0, 0, 1 }, -30 },
                    RecoveredRotation { "AboutY", { 0, 1, 0 }, 100, { 0, 1, 0 }, 100 },
                    RecoveredRotation { "Tilted", { 1, 2, -2 }, 70, { -1 / 3.0f, -2 / 3.0f, 2 / 3.0f }, -70 },
                    RecoveredRotation { "HalfTurnAboutDownwardZ", { 0, 0, -1 }, 180, { 0, 0, 1 }, 180 },
                    RecoveredRotation { "HalfTurnTilted", { 1, 0, -1 }, 180, { -0.7071068f, 0, 0.7071068f }, 180 },
                    RecoveredRotation { "NoTurn", { 1, 1, 0 }, 0, { 0, 0, 1 }, 0 }),
    [](const testing::TestParamInfo<RecoveredRotation>& info) { return info.param.name; });

// An exact half turn leaves no skew part: the axis comes from the diagonal, unit length
// whatever the scale.
TEST(TransformTest, ExactHalfTurnRecoversAUnitAxis)
{
    for (float scale : { 1.0f, 3.0f }) {
        CTransform x;
        x.Scale(scale);
        x.RotateX(180);
        CVector3 axis;
        EXPECT_EQ(180, x.GetRotation(&axis));
        ExpectNear({ 1, 0, 0 }, axis, 1e-6f);

        CTransform y;
        y.Scale(scale);
        // Turning by -180 gives the same matrix as 180, and only 180 lies in the range.
        y.RotateY(-180);
        EXPECT_EQ(180, y.GetRotation(&axis));
        ExpectNear({ 0, 1, 0 }, axis, 1e-6f);
    }
}

TEST(TransformTest, FullTurnAboutXReadsAsNoRotation)
{
    CTransform t;
    t.RotateX(360);
    // The fives must be overwritten even though there is no rotation to report.
    CVector3 axis { 5, 5, 5 };
    EXPECT_EQ(0, t.GetRotation(&axis));
    ExpectExact({ 0, 0, 1 }, axis);
}

// A negative scale (itself a failed check) leaves no scaled rotation to read a half-turn axis from.
TEST(TransformTest, GetRotationOfNegativeScaleGivesNoNaN)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    // A full turn about x leaves the identity matrix but drops the kept angle, which forces
    // GetRotation to go by the matrix after the negative scale.
    t.RotateX(360);
    t.Scale(-1);
    CVector3 axis;
    float angle = t.GetRotation(&axis);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(180, angle);
    ExpectExact({ 0, 0, 1 }, axis);
}

TEST(TransformTest, InverseKeepsHalfTurnAndNegatesOtherAngles)
{
    CTransform half;
    half.SetRotationZ(180);
    // Plain negation would give -180, the excluded end of the range, so the half turn stays 180.
    EXPECT_EQ(180, CTransform(half, true).GetRotation());

    CTransform thirty;
    thirty.SetRotationZ(30);
    EXPECT_EQ(-30, CTransform(thirty, true).GetRotation());
}

TEST(TransformTest, InverseUndoesTheTransform)
{
    CTransform t = General();
    CTransform inverse(t, true);
    // The inverse carries the reciprocal scale, 1 / 2.5 = 0.4.
    EXPECT_FLOAT_EQ(0.4f, inverse.GetScale());

    CTransform product(inverse, t);
    ExpectNearIdentity(product);
    EXPECT_FLOAT_EQ(1, product.GetScale());
    // The product is tested in both orders, as the translation enters each of them differently.
    ExpectNearIdentity(CTransform(t, inverse));

    CVector3 p { 7, -2, 11 };
    ExpectNear(p, inverse.Apply(t.Apply(p)), 1e-4f);
    ExpectNear(p, t.InverseApply(t.Apply(p)), 1e-4f);
    // The vector forms leave out the translation in both directions, so they undo each other only
    // as a pair.
    ExpectNear(p, t.InverseApplyToVector(t.ApplyToVector(p)), 1e-4f);
    ExpectNear(inverse.Apply(p), t.InverseApply(p), 1e-4f);
}

TEST(TransformTest, AssignInPlaceInverts)
{
    CTransform t = General();
    CTransform copy;
    copy.Assign(t, false);
    EXPECT_TRUE(copy == t);
    // Source and target are the same object, so nothing may be overwritten while it is still
    // needed. The copy taken above holds the original, which the inverse has to cancel.
    t.Assign(t, true);
    ExpectNearIdentity(CTransform(t, copy));
}

// A copy takes the matrix, the scale and the angle as given, over whatever was there.
TEST(TransformTest, AssignCopiesAnotherTransform)
{
    CTransform source;
    source.SetTranslation(5, 6, 7);
    source.RotateZ(30);
    source.Scale(2);
    CTransform copy;
    // Fills the target with another rotation and scale first, so anything left over from them
    // would show.
    copy.RotateAbout({ 1, 1, 0 }, 1);
    copy.Scale(3);
    copy.Assign(source);
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.GetScale(), 2.0f);
    EXPECT_EQ(copy.GetRotation(), 30.0f);
    ExpectExact({ 5, 6, 7 }, copy.GetTranslation());
    // The point (2, 0, 0) turned by 30 degrees and doubled is (2 * sqrt(3), 2, 0), to which the
    // translation is added.
    ExpectNear({ 5 + 2 * std::sqrt(3.0f), 6 + 2, 7 }, copy.Apply({ 2, 0, 0 }));
}

// A scale so small that its square underflows has no usable inverse.
TEST(TransformTest, InverseOfVanishingScaleFallsBackToIdentity)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    t.SetRotationZ(30);
    t.SetTranslation(1, 2, 3);
    t.Scale(1e-30f);
    // The tiny scale itself is accepted, as it is above zero. The report comes from the inversion.
    EXPECT_FALSE(CErrorLog::HasReported());
    CTransform inverse(t, true);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(inverse == CTransform());
    EXPECT_EQ(1, inverse.GetScale());
}

TEST(TransformTest, InverseApplyOfVanishingScaleGivesTheInputBack)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    t.SetTranslation(1, 2, 3);
    t.Scale(1e-30f);
    // The input comes back untouched: not even the translation is taken off, which would have
    // given (3, 3, 3).
    CVector3 p = t.InverseApply({ 4, 5, 6 });
    EXPECT_TRUE(CErrorLog::HasReported());
    ExpectExact({ 4, 5, 6 }, p);
    ExpectExact({ 4, 5, 6 }, t.InverseApplyToVector({ 4, 5, 6 }));
    CPoint q = t.InverseApply2D({ 4, 5 });
    EXPECT_EQ(4, q.x);
    EXPECT_EQ(5, q.y);
}

TEST(TransformTest, ProductAppliesTheRightFactorFirst)
{
    CTransform move;
    move.SetTranslation(10, 0, 0);
    CTransform turn;
    turn.SetRotationZ(90);

    // The turn acts first, (1, 0, 0) to (0, 1, 0), and then the move gives (10, 1, 0). In the
    // other order the point moves to (11, 0, 0) and is turned to (0, 11, 0).
    ExpectExact({ 10, 1, 0 }, CTransform(move, turn).Apply({ 1, 0, 0 }));
    ExpectExact({ 0, 11, 0 }, CTransform(turn, move).Apply({ 1, 0, 0 }));

    CTransform inPlace = move;
    inPlace *= turn;
    EXPECT_TRUE(inPlace == CTransform(move, turn));
}

TEST(TransformTest, ProductOfItselfIsTheSquare)
{
    CTransform t;
    t.SetRotationZ(30);
    t.SetTranslation(1, 0, 0);
    // Both factors and the result are one object, so the old matrix must stay readable until the
    // product is complete. The new translation is the old one turned by 30 degrees plus the old
    // one itself.
    t *= t;
    EXPECT_EQ(60, t.GetRotation());
    ExpectNear({ 1 + std::cos(0.5235988f), std::sin(0.5235988f), 0 }, t.GetTranslation());
}

TEST(TransformTest, ProductSumsAnglesAndScales)
{
    CTransform a;
    a.SetRotationZ(100);
    a.Scale(2);
    CTransform b;
    b.SetRotationZ(100);
    b.Scale(3);
    CTransform product(a, b);
    // 100 + 100 = 200 wraps to -160, while the scales multiply.
    EXPECT_EQ(-160, product.GetRotation());
    EXPECT_EQ(6, product.GetScale());
}

TEST(TransformTest, ProductWithUnknownAngleReadsTheMatrix)
{
    CTransform a;
    a.SetRotationZ(100);
    CTransform b;
    // This form leaves the angle unknown even about z. One unknown factor makes the product's
    // angle unknown too, so it is read from the matrix and only near 120.
    b.RotateAboutDegrees({ 0, 0, 1 }, 20);
    EXPECT_NEAR(120, CTransform(a, b).GetRotation(), 1e-3);
}

TEST(TransformTest, MapCoordinatesHaveYDown)
{
    CTransform t;
    t.SetRotationZ(90);
    // Map y is negated on the way in and again on the way out. The matrix takes (10, 0) to (0,
    // 10), which is (0, -10) on the map.
    CPoint p = t.Apply2D({ 10, 0 });
    EXPECT_EQ(0, p.x);
    EXPECT_EQ(-10, p.y);
    CPoint v = t.ApplyToVector2D({ 0, 10 });
    EXPECT_EQ(10, v.x);
    EXPECT_EQ(0, v.y);

    t.SetTranslation2D({ 5, 7 });
    ExpectExact({ 5, -7, 0 }, t.GetTranslation());
    EXPECT_EQ(5, t.GetTranslation2D().x);
    EXPECT_EQ(7, t.GetTranslation2D().y);
    CPoint moved = t.Apply2D({ 10, 0 });
    EXPECT_EQ(5, moved.x);
    // The turned point (0, -10) plus the map translation (5, 7) gives (5, -3).
    EXPECT_EQ(-3, moved.y);

    CPoint back = t.InverseApply2D(moved);
    EXPECT_NEAR(10, back.x, 1e-6);
    EXPECT_NEAR(0, back.y, 1e-6);
    CPoint backVector = t.InverseApplyToVector2D({ 10, 0 });
    EXPECT_NEAR(0, backVector.x, 1e-6);
    EXPECT_NEAR(10, backVector.y, 1e-6);
}

TEST(TransformTest, TranslateLocalMovesAlongOwnAxes)
{
    CTransform t;
    t.SetTranslation(1, 1, 1);
    t.SetRotationZ(90);
    t.Scale(2);
    // The step is scaled and turned before it is added: (1, 0, 3) doubles to (2, 0, 6), turns to
    // (0, 2, 6), and added to (1, 1, 1) makes (1, 3, 7).
    t.TranslateLocal({ 1, 0, 3 });
    ExpectExact({ 1, 3, 7 }, t.GetTranslation());
    t.ClearTranslation();
    ExpectExact({ 0, 0, 0 }, t.GetTranslation());
}

TEST(TransformTest, ScaleByZeroFailsAndCollapses)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    t.SetRotationZ(30);
    t.SetTranslation(1, 2, 3);
    // The failed check does not stop the scaling: the three axis columns become zero, and the
    // translation stays.
    t.Scale(0);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(0, t.GetScale());
    for (int c = 0; c < 3; ++c)
        ExpectExact({ 0, 0, 0 }, Column(t, c));
    ExpectExact({ 1, 2, 3 }, t.GetTranslation());
}

TEST(TransformTest, ScaleMultipliesTheLinearPart)
{
    CTransform t;
    t.SetTranslation(1, 0, 0);
    t.Scale(2);
    t.Scale(1.5f);
    EXPECT_FALSE(CErrorLog::HasReported());
    EXPECT_EQ(3, t.GetScale());
    // The scales multiply to 3 and leave the translation alone, so x is 1 * 3 + 1 = 4.
    ExpectExact({ 4, 3, 3 }, t.Apply({ 1, 1, 1 }));
}

TEST(TransformTest, EqualityIsBytewiseOnTheMatrix)
{
    CTransform a;
    CTransform b;
    // -0.0 equals 0 as a float but has another sign bit, so a comparison of bytes tells the two
    // matrices apart.
    b.SetTranslation(-0.0f, 0, 0);
    EXPECT_FALSE(a == b);
    b.ClearTranslation();
    EXPECT_TRUE(a == b);

    // Same matrix, one with the angle unknown and another scale field history.
    CTransform unknown;
    unknown.RotateX(360);
    EXPECT_TRUE(a == unknown);
}

TEST(TransformTest, RotateAboutAZeroAxisChangesNothing)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    t.SetRotationZ(30);
    CTransform before = t;
    t.RotateAbout({ 0, 0, 0 }, 0.5f);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(t == before);
    // The refused turn leaves the kept angle in place too, so 30 still reads back exactly.
    EXPECT_EQ(30, t.GetRotation());
}

TEST(TransformTest, RotateAboutForgetsTheAngleEvenAboutZ)
{
    CTransform t;
    // The axis has length 5, which must not affect the turn: the matrix matches a plain turn about
    // z.
    t.RotateAbout({ 0, 0, 5 }, 0.5f);
    CTransform z;
    z.RotateZRadians(0.5f);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(z.GetMatrix()[i], t.GetMatrix()[i], 1e-6f);
    // Read back from the matrix, not the exact value kept by RotateZ.
    EXPECT_NEAR(28.64789f, t.GetRotation(), 1e-3);
}

TEST(TransformTest, RotateOnAnUnknownAxisIsRefused)
{
    CExpectedCheck expected("Transform");
    CTransform t;
    // The refused call is reported and leaves the matrix at identity.
    t.Rotate(3, 90);
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_TRUE(t == CTransform());
}

// The boxes come out as the hull of the transformed corners.
class TransformBoundsTest : public testing::TestWithParam<int> {
protected:
    CTransform Make() const
    {
        CTransform t;
        // The cases grow in difficulty: an exact quarter turn with a move, a scaled turn about z,
        // and one tilted out of the map plane.
        switch (GetParam()) {
        case 0:
            t.SetRotationZ(90);
            t.SetTranslation(10, 20, 30);
            break;
        case 1:
            t.SetRotationZ(33);
            t.Scale(2);
            t.SetTranslation(-5, 4, 1);
            break;
        case 2:
            t = General();
            break;
        }
        return t;
    }
};

TEST_P(TransformBoundsTest, BoxHoldsTheCorners)
{
    CTransform t = Make();
    CBox box { -1, 3, 2, 5, -4, 0.5f };
    // Starting from a transformed corner keeps foreign points, such as the origin, out of the
    // hull. The loops then add all eight corners.
    CBox hull(t.Apply({ box.xmin, box.ymin, box.zmin }));
    for (float x : { box.xmin, box.xmax })
        for (float y : { box.ymin, box.ymax })
            for (float z : { box.zmin, box.zmax })
                hull.Include(t.Apply({ x, y, z }));
    CBox result = t.ApplyToBox(box);
    EXPECT_NEAR(hull.xmin, result.xmin, 1e-4);
    EXPECT_NEAR(hull.xmax, result.xmax, 1e-4);
    EXPECT_NEAR(hull.ymin, result.ymin, 1e-4);
    EXPECT_NEAR(hull.ymax, result.ymax, 1e-4);
    EXPECT_NEAR(hull.zmin, result.zmin, 1e-4);
    EXPECT_NEAR(hull.zmax, result.zmax, 1e-4);
}

TEST_P(TransformBoundsTest, RectHoldsTheMapCorners)
{
    CTransform t = Make();
    CRect rect { -2, 1, 4, 6 };
    CPoint first = t.Apply2D({ rect.x0, rect.y0 });
    CRect hull { first.x, first.y, first.x, first.y };
    for (float x : { rect.x0, rect.x1 })
        for (float y : { rect.y0, rect.y1 })
            hull.Include(t.Apply2D({ x, y }));
    CRect result = t.ApplyToRect2D(rect);
    EXPECT_NEAR(hull.x0, result.x0, 1e-4);
    EXPECT_NEAR(hull.y0, result.y0, 1e-4);
    EXPECT_NEAR(hull.x1, result.x1, 1e-4);
    EXPECT_NEAR(hull.y1, result.y1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Transforms, TransformBoundsTest, testing::Values(0, 1, 2));

TEST(TransformTest, QuarterTurnedRectIsExact)
{
    CTransform t;
    t.SetRotationZ(90);
    t.SetTranslation2D({ 10, 20 });
    // On the map this quarter turn takes (x, y) to (y, -x). The rectangle then spans x from 0 to 2
    // and y from -4 to 0, and the move by (10, 20) gives 10 to 12 and 16 to 20.
    CRect r = t.ApplyToRect2D({ 0, 0, 4, 2 });
    EXPECT_EQ(10, r.x0);
    EXPECT_EQ(16, r.y0);
    EXPECT_EQ(12, r.x1);
    EXPECT_EQ(20, r.y1);
}
