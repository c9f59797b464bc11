/*
 * Checks how portals turn two free parameters, an offset across the opening and a lean, into the
 * points of a path's crossing and a penalty for it. The fixture keeps one owner shape in a course;
 * a test makes portals on it, fills a CPortalParams, lets Place write the crossing into it and
 * compares that with values worked out by hand. Other cases cover the penalty curve by itself, the
 * box of a jump, the shortening of controls between two crossings, and what bad arguments report.
 * The owner is placed before its portals are made and outlives them.
 */
#include "TestShape.h"
#include "ExpectedCheck.h"
#include "course/Course.h"
#include "paths/EndLinePortal.h"
#include "paths/JumpPortal.h"
#include "paths/LinePortal.h"
#include "paths/ReversePortal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

const CTestShapeType& OwnerType()
{
    static const CTestShapeType type(9501);
    return type;
}

void ExpectPoint(CPoint actual, CPoint expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y";
}

// m_course is declared before m_owner, so it is built first and destroyed last. Portals are locals
// of a test or a member of the derived fixture, hence gone before the owner they belong to.
class PortalTest : public testing::Test {
protected:
    PortalTest() { Place({}, 0); }

    // Runs Init again on the same owner, so a test can move it after the constructor has put it at
    // the origin.
    void Place(CPoint position, float degrees)
    {
        CTransform placement;
        placement.SetRotationZ(degrees);
        placement.SetTranslation2D(position);
        m_owner.Init(&m_course, &OwnerType(), placement, DisplayState::Normal);
    }

    CCourse m_course;
    CTestShape m_owner;
};

// The owner unrotated, the opening at the origin facing down the map, 240 wide, crossed 30
// off its centre: the centre lies at x -30, and the path leans by 30 against the half-width.
TEST_F(PortalTest, LinePortalCrossingOfTheWorkedExample)
{
    const CLinePortal portal(&m_owner, {}, { 0, 10000 }, 120);
    // The argument is the step, and a step of 0 is reported by Place. Parameter 0 is the offset
    // across the opening; parameter 1, the lean, is left alone here.
    CPortalParams params(10);
    params.SetParam(0, 30);
    portal.Place(params);

    ExpectPoint(params.GetCentre(), { -30, 0 });
    // Depth 0: entry and exit on the centre, the controls a reach of 28 along (-30, 120).
    ExpectPoint(params.GetEntry(), { -30, 0 });
    ExpectPoint(params.GetExit(), { -30, 0 });
    // In numbers the unit is 28 / 123.7 = 0.226, so the departure comes to about (-36.8, 27.2) and
    // the approach to (-23.2, -27.2), opposite each other about the centre.
    const float unit = 28 / std::sqrt(30.0f * 30 + 120 * 120);
    ExpectPoint(params.GetDeparture(), { -30 - 30 * unit, 120 * unit });
    ExpectPoint(params.GetApproach(), { -30 + 30 * unit, -120 * unit });
    // Scale 120 * 240 / (240 + 28); 30 squared over twice that.
    EXPECT_NEAR(params.GetPenalty(), 4.1875f, 1e-4f);
}

TEST_F(PortalTest, ReversePortalLeansTheOtherWay)
{
    const CLinePortal line(&m_owner, {}, { 0, 10000 }, 120);
    // The reverse portal takes over the line's half-width and turns its direction round. Both
    // portals belong to the owner's set by their construction alone, with no call to AttachPortal.
    const CReversePortal reverse(line);
    ExpectPoint(reverse.GetDirection(), { 0, -10000 });
    EXPECT_EQ(reverse.GetHalfWidth(), 120);
    EXPECT_TRUE(m_owner.HasPortal(&line));
    EXPECT_TRUE(m_owner.HasPortal(&reverse));

    CPortalParams params(10);
    params.SetParam(0, 30);
    reverse.Place(params);
    // Across runs the other way for the reversed direction, so the centre is at +30; the
    // tangent (-30, 120) in its terms is (-30, -120) on the map.
    ExpectPoint(params.GetCentre(), { 30, 0 });
    const float unit = 28 / std::sqrt(30.0f * 30 + 120 * 120);
    ExpectPoint(params.GetDeparture(), { 30 - 30 * unit, -120 * unit });
    EXPECT_NEAR(params.GetPenalty(), 4.1875f, 1e-4f);
}

TEST_F(PortalTest, FrameGivesAcrossAndMinusAlong)
{
    const CLinePortal portal(&m_owner, {}, { 0, 10000 }, 120);
    // Across points along (-1, 0) for a portal facing +y.
    ExpectPoint(portal.GetFrame().WorldToLocal({ -30, 50 }), { 30, -50 });
    // The direction counts as a unit vector: its given length of 10000 does not scale the result,
    // and the 7 across it drops out.
    EXPECT_FLOAT_EQ(portal.ComponentAlong({ 7, 50 }), 50);
}

TEST_F(PortalTest, FollowsTheOwnersPlacement)
{
    // A quarter turn counter-clockwise as drawn: (0, 100) goes to (100, 0), +y to +x.
    Place({ 500, 500 }, 90);
    // The opening is centred on (600, 500) and reaches 120 to either side, from y 380 to 620.
    const CLinePortal portal(&m_owner, { 0, 100 }, { 0, 10000 }, 120);
    ExpectPoint(portal.GetWorldPosition(), { 600, 500 });
    EXPECT_NEAR(portal.ComponentAlong({ 1, 0 }), 1, 1e-5f);
    EXPECT_NEAR(portal.DistanceFromOpening({ 600, 500 }), 0, 1e-3f);
    // 200 along y is 80 beyond the end of the opening, which runs across y.
    EXPECT_NEAR(portal.DistanceFromOpening({ 600, 700 }), 80, 1e-3f);
}

// With half-width 0 there is nothing to slide along, so the offset of 50 is ignored. Approach and
// departure lie a reach of 28 before and after y 60, at 32 and 88.
TEST_F(PortalTest, PointPortalCrossesStraightAndFree)
{
    const CLinePortal portal(&m_owner, { 0, 60 }, { 0, 10000 }, 0);
    EXPECT_EQ(portal.GetParamCount(), 0);
    CPortalParams params(10);
    params.SetParam(0, 50);
    portal.Place(params);
    ExpectPoint(params.GetCentre(), { 0, 60 });
    ExpectPoint(params.GetApproach(), { 0, 32 });
    ExpectPoint(params.GetDeparture(), { 0, 88 });
    EXPECT_EQ(params.GetPenalty(), 0);
}

// The count depends on the width as well as on the kind. In these tests an end line's half-width
// is its length less 400, so lengths 560 and 561 lie on both sides of a bound: 160 leaves no free
// parameter, 161 leaves both the offset and the lean.
TEST_F(PortalTest, FreeParametersByKindAndWidth)
{
    const CLinePortal narrowLine(&m_owner, {}, { 0, 10000 }, 0);
    const CLinePortal line(&m_owner, {}, { 0, 10000 }, 1);
    const CReversePortal reverse(line);
    const CJumpPortal jump(&m_owner, {}, { 0, 10000 });
    CJumpPortal wideJump(&m_owner, {}, { 0, 10000 });
    wideJump.SetHalfWidth(60);
    CEndLinePortal start(&m_owner, true);
    CEndLinePortal finish(&m_owner, false);
    start.SetLine({ 560, 0 });
    finish.SetLine({ 0, 561 });

    EXPECT_EQ(narrowLine.GetParamCount(), 0);
    EXPECT_EQ(line.GetParamCount(), 1);
    EXPECT_EQ(reverse.GetParamCount(), 1);
    EXPECT_EQ(jump.GetParamCount(), 0);
    EXPECT_EQ(wideJump.GetParamCount(), 2);
    EXPECT_EQ(start.GetHalfWidth(), 160);
    EXPECT_EQ(start.GetParamCount(), 0);
    EXPECT_EQ(finish.GetHalfWidth(), 161);
    EXPECT_EQ(finish.GetParamCount(), 2);

    EXPECT_EQ(line.GetKindBits(), CPortal::kLine);
    EXPECT_EQ(reverse.GetKindBits(), CPortal::kReverse);
    EXPECT_EQ(jump.GetKindBits(), CPortal::kJump);
    EXPECT_EQ(start.GetKindBits(), CPortal::kStartLine);
    EXPECT_EQ(finish.GetKindBits(), CPortal::kFinishLine);
}

TEST_F(PortalTest, EndLineFacesAcrossItsLine)
{
    CEndLinePortal portal(&m_owner, true);
    EXPECT_EQ(portal.GetHalfWidth(), 0);
    portal.SetLine({ 0, 1000 });
    ExpectPoint(portal.GetDirection(), { 1000, 0 });
    EXPECT_EQ(portal.GetHalfWidth(), 600);
    // A line this short gives no usable direction, so the portal falls back to (1, 0), and its
    // half-width stops at 0 instead of going negative.
    portal.SetLine({ 0.5f, 0 });
    ExpectPoint(portal.GetDirection(), { 1, 0 });
    EXPECT_EQ(portal.GetHalfWidth(), 0);
}

TEST_F(PortalTest, EndLineCrossingCostsOnlyNearTheEnds)
{
    CEndLinePortal portal(&m_owner, true);
    portal.SetLine({ 1000, 0 });
    CPortalParams params(10);
    // Within 600 - 160 of the centre the offset is free; the lean is not.
    params.SetParam(0, 440);
    portal.Place(params);
    EXPECT_EQ(params.GetPenalty(), 0);
    // The offset costs 40 * 40 / 160 = 10 and the lean 14 * 14 / 28 = 7; the two parts add up to
    // 17.
    params.SetParam(0, 480);
    params.SetParam(1, 14);
    portal.Place(params);
    // 40 past the margin over scale 80, and 14 against reach 28 over scale 14.
    EXPECT_NEAR(params.GetPenalty(), 1600.0f / 160 + 196.0f / 28, 1e-4f);
}

// However far a fit pushes the offset, the crossing's centre stays on the opening, where a
// read of the path's link finds the portal again; the penalty still grows past it.
TEST_F(PortalTest, ACrossingOffsetPastTheOpeningKeepsItsCentreOnTheOpening)
{
    CEndLinePortal endLine(&m_owner, true);
    endLine.SetLine({ 1000, 0 });
    const CLinePortal line(&m_owner, {}, { 0, 10000 }, 120);
    for (const CPortal* portal : std::initializer_list<const CPortal*> { &endLine, &line }) {
        // Starting at -1 lets the first comparison pass for a penalty of 0 or more. The centre
        // stops at x 600 or 120 on either side, but the penalty goes by the full offset, so -4000
        // has to cost more than 2000.
        float lastPenalty = -1;
        for (float offset : { 1000.0f, 2000.0f, -4000.0f }) {
            CPortalParams params(10);
            params.SetParam(0, offset);
            portal->Place(params);
            EXPECT_NEAR(portal->DistanceFromOpening(params.GetCentre()), 0, 1e-3f) << offset;
            EXPECT_NEAR(std::abs(params.GetCentre().x), portal->GetHalfWidth(), 1e-3f) << offset;
            EXPECT_GT(params.GetPenalty(), lastPenalty) << offset;
            lastPenalty = params.GetPenalty();
        }
    }
}

// A point is carried along a vector onto the opening, and expected is where it lands. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct CClampCase {
    const char* name;
    CPoint point;
    CPoint vector;
    CPoint expected;
};

class ClampAlongTest : public PortalTest, public testing::WithParamInterface<CClampCase> {};

// A portal at the origin facing +y with half-width 100: across is -x.
TEST_P(ClampAlongTest, SlidesOnlyWhenMostlyAlong)
{
    const CClampCase& c = GetParam();
    const CLinePortal portal(&m_owner, {}, { 0, 10000 }, 100);
    // The vector is followed only if its part along the facing is more than five times its part
    // across. For (1, 10) the 50 along takes 5 lengths of the vector, so x 30 becomes 25; for (1,
    // 5) the point drops straight to x 30. The result is held to the ends, so -300 becomes -100.
    ExpectPoint(portal.ClampAlong(c.point, c.vector), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampAlongTest,
                         testing::Values(CClampCase { "Parallel", { 30, 50 }, { 1, 0 }, { 30, 0 } },
                                         CClampCase { "ExactlyFiveTimes", { 30, 50 }, { 1, 5 }, { 30, 0 } },
                                         CClampCase { "Steep", { 30, 50 }, { 1, 10 }, { 25, 0 } },
                                         CClampCase { "SteepBeyondTheEnd", { 95, 50 }, { -1, 10 }, { 100, 0 } },
                                         CClampCase { "AcrossBeyondTheEnd", { -300, 5 }, { 1, 0 }, { -100, 0 } }),
                         [](const testing::TestParamInfo<CClampCase>& info) { return std::string(info.param.name); });

struct CPenaltyCase {
    const char* name;
    float x;
    float expected;
};

class OffsetPenaltyTest : public testing::TestWithParam<CPenaltyCase> {};

// Width 10, scale 4, margin 2.
TEST_P(OffsetPenaltyTest, QuadraticThenLinear)
{
    // With t = |x| - 2, the cost is t * t / 8 up to t = 10 and then goes on at the slope reached
    // there, 10 / 4. So x 5 gives 9 / 8, and x 22 gives 12.5 + 10 * 2.5 = 37.5, which is 300 / 8.
    EXPECT_NEAR(CPortal::OffsetPenalty(GetParam().x, 10, 4, 2), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetPenaltyTest,
                         testing::Values(CPenaltyCase { "Centre", 0, 0 }, CPenaltyCase { "AtTheMargin", -2, 0 },
                                         CPenaltyCase { "Quadratic", 5, 9.0f / 8 },
                                         CPenaltyCase { "NegativeSide", -5, 9.0f / 8 },
                                         CPenaltyCase { "AtTheBend", 12, 100.0f / 8 },
                                         CPenaltyCase { "Linear", 22, 300.0f / 8 }),
                         [](const testing::TestParamInfo<CPenaltyCase>& info) { return std::string(info.param.name); });

TEST(OffsetPenaltyContinuityTest, SlopeIsContinuousAtTheBend)
{
    // The slope at the bend is 2.5, so this step changes the value by about 0.025, just within the
    // 0.03 allowed. A much smaller step would let float rounding spoil the differences divided by
    // h below.
    const float h = 1e-2f;
    // The value too, on either side of |x| = m + w.
    for (const float bend : { 12.0f, -12.0f }) {
        const float at = CPortal::OffsetPenalty(bend, 10, 4, 2);
        EXPECT_NEAR(CPortal::OffsetPenalty(bend - h, 10, 4, 2), at, 0.03f);
        EXPECT_NEAR(CPortal::OffsetPenalty(bend + h, 10, 4, 2), at, 0.03f);
    }
    const float below = (CPortal::OffsetPenalty(12, 10, 4, 2) - CPortal::OffsetPenalty(12 - h, 10, 4, 2)) / h;
    const float above = (CPortal::OffsetPenalty(12 + h, 10, 4, 2) - CPortal::OffsetPenalty(12, 10, 4, 2)) / h;
    EXPECT_NEAR(below, above, 2e-2f);
}

TEST(OffsetPenaltyChecksTest, BadArgumentsAreReported)
{
    CExpectedCheck expected("Portal");
    // A scale of 0 counts as 1.
    EXPECT_NEAR(CPortal::OffsetPenalty(3, 10, 0, 0), 4.5f, 1e-5f);
    // A width of 0 here and a negative margin next add one report each to the one for the scale.
    CPortal::OffsetPenalty(3, 0, 1, 0);
    CPortal::OffsetPenalty(3, 10, 1, -1);
    EXPECT_EQ(expected.GetCount(), 3);
}

TEST_F(PortalTest, ParameterIndexBeyondOneIsReported)
{
    CPortalParams params(10);
    CExpectedCheck expected("Portal");
    // The write and the read are each reported, and the read answers 0, not the 5 just passed in.
    params.SetParam(2, 5);
    EXPECT_EQ(params.GetParam(2), 0);
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(PortalTest, PlacingWithoutAStepIsReportedAndGoesOn)
{
    const CLinePortal portal(&m_owner, { 0, 60 }, { 0, 10000 }, 0);
    CPortalParams params(0);
    // Made after the parameters, so the one report counted comes from Place and not from their
    // constructor.
    CExpectedCheck expected("Portal");
    portal.Place(params);
    EXPECT_EQ(expected.GetCount(), 1);
    ExpectPoint(params.GetCentre(), { 0, 60 });
}

// Half-width 100, depth 60, facing +y: across is -x.
class JumpPortalTest : public PortalTest {
protected:
    JumpPortalTest() { m_portal.SetHalfWidth(100); }
    // The base fixture is complete before this member is built, so the owner has already been
    // through Init. The half-width follows in the constructor body.
    CJumpPortal m_portal { &m_owner, {}, { 0, 10000 } };
};

// The edges of the box count as inside. Outside, the distance is to the nearest point of the box:
// (130, 100) is 30 past the side and 40 past the end, which gives 50.
TEST_F(JumpPortalTest, NoDistanceAnywhereInsideItsBox)
{
    EXPECT_EQ(m_portal.DistanceFromOpening({ 0, 0 }), 0);
    EXPECT_EQ(m_portal.DistanceFromOpening({ 90, 55 }), 0);
    EXPECT_EQ(m_portal.DistanceFromOpening({ -100, 60 }), 0);
    // Along -60 and across +100 (x -100) lie just outside.
    EXPECT_EQ(m_portal.DistanceFromOpening({ 0, -60 }), 0);
    EXPECT_NEAR(m_portal.DistanceFromOpening({ 0, -70 }), 10, 1e-4f);
    EXPECT_NEAR(m_portal.DistanceFromOpening({ 130, 100 }), 50, 1e-4f);
}

TEST_F(JumpPortalTest, CrossingRunsStraightOverItsDepth)
{
    CPortalParams params(10);
    params.SetParam(0, 20);
    // A lean of 44 equals the depth and reach together, so the tangent runs at 45 degrees and the
    // expected points stay simple. The two costs at the end are 8 and 26.4.
    params.SetParam(1, 44);
    m_portal.Place(params);
    // Depth 16; the tangent (44, 16 + 28) turned onto the map is (-44, 44).
    ExpectPoint(params.GetCentre(), { -20, 0 });
    const float d = 16 / std::sqrt(2.0f);
    ExpectPoint(params.GetEntry(), { -20 + d, -d });
    ExpectPoint(params.GetExit(), { -20 - d, d });
    const float a = 44 / std::sqrt(2.0f);
    ExpectPoint(params.GetDeparture(), { -20 - a, a });
    // Offset 20 over scale 25; the drift 44 * 60 / 44 = 60 over scale 60 * 100 / 88.
    EXPECT_NEAR(params.GetPenalty(), 400.0f / 50 + 3600.0f * 88 / 12000, 1e-3f);
}

TEST_F(PortalTest, PointJumpPortalStillHasItsDepth)
{
    const CJumpPortal portal(&m_owner, {}, { 0, 10000 });
    CPortalParams params(10);
    params.SetParam(0, 20);
    portal.Place(params);
    ExpectPoint(params.GetCentre(), { 0, 0 });
    ExpectPoint(params.GetEntry(), { 0, -16 });
    ExpectPoint(params.GetExit(), { 0, 16 });
    EXPECT_EQ(params.GetPenalty(), 0);
}

TEST_F(PortalTest, CoincidingCentresPutTheInnerPointsOnTheCentre)
{
    const CLinePortal portal(&m_owner, {}, { 0, 10000 }, 0);
    CPortalParams a(10);
    CPortalParams b(10);
    portal.Place(a);
    portal.Place(b);
    // The chord is 0 long, so there is no length to scale by; the four points between the two
    // crossings must land on the centre and not turn into NaN.
    CPortalParams::LimitControls(a, b);
    for (CPoint p : { a.GetExit(), a.GetDeparture(), b.GetEntry(), b.GetApproach() })
        ExpectPoint(p, {});
}

TEST_F(PortalTest, ControlsReachAtMostFourTenthsOfTheChord)
{
    const CJumpPortal first(&m_owner, {}, { 0, 10000 });
    const CJumpPortal second(&m_owner, { 0, 100 }, { 0, 10000 });
    CPortalParams a(10);
    CPortalParams b(10);
    first.Place(a);
    second.Place(b);
    // Exit 16 and departure 44 along a chord of 100: scaled by 40 / 44.
    CPortalParams::LimitControls(a, b);
    // Exit and departure shrink by the same factor, to 14.5 and 40, so they keep their order along
    // the chord. The second approach stops 40 short of its centre at 100.
    ExpectPoint(a.GetDeparture(), { 0, 40 });
    ExpectPoint(a.GetExit(), { 0, 16 * 40.0f / 44 });
    ExpectPoint(b.GetApproach(), { 0, 60 });
    // A long chord leaves them as they are.
    CPortalParams c(10);
    CPortalParams d(10);
    const CJumpPortal far(&m_owner, { 0, 1000 }, { 0, 10000 });
    first.Place(c);
    far.Place(d);
    CPortalParams::LimitControls(c, d);
    ExpectPoint(c.GetDeparture(), { 0, 44 });
    ExpectPoint(d.GetApproach(), { 0, 956 });
}

TEST_F(PortalTest, LeavesItsOwnerWhenDestroyed)
{
    auto portal = std::make_unique<CLinePortal>(&m_owner, CPoint {}, CPoint { 0, 10000 }, 0);
    // Kept for comparison only: after the reset the address is looked up in the owner's set but
    // not followed.
    const CPortal* address = portal.get();
    EXPECT_TRUE(m_owner.HasPortal(address));
    portal.reset();
    EXPECT_FALSE(m_owner.HasPortal(address));
}

}
