#include "obstacles/SpineArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The centre line of an arc from the circle it lies on: centre (0, rho) for a turn towards
// +y, the point at fraction t at angle theta t round it.
CPoint OnCircle(double centreline, double degrees, double t)
{
    const double theta = degrees * kPi / 180;
    const double rho = centreline / theta;
    return { static_cast<float>(rho * std::sin(theta * t)), static_cast<float>(rho - rho * std::cos(theta * t)) };
}

TEST(SpineArcTest, AFreshArcIsStraight360OfTube120)
{
    CSpineArc arc;
    arc.SetAngle(30);
    arc.Init();
    EXPECT_EQ(arc.GetTubeRadius(), 120);
    EXPECT_EQ(arc.GetLength(), 360);
    EXPECT_EQ(arc.GetAngle(), 0);
    EXPECT_EQ(arc.GetInset(), 0);
}

// The inset is the outer side's extra length: the turn in radians times the tube radius.
TEST(SpineArcTest, InsetFollowsTheAngleAndTheTube)
{
    CSpineArc arc(120, 900, -90);
    EXPECT_EQ(arc.GetHalfAngle(), -45);
    EXPECT_NEAR(arc.GetInset(), kPi / 2 * 120, 0.01);
    EXPECT_NEAR(arc.GetCentrelineLength(), 900 - kPi / 2 * 120, 0.01);
    arc.SetTubeRadius(60);
    EXPECT_NEAR(arc.GetInset(), kPi / 2 * 60, 0.01);
}

struct CChordCase {
    const char* name;
    float angle;
    float t;
};

class SpineArcChordTest : public testing::TestWithParam<CChordCase> {};

// The chord reaches the point of the circle through the arc, whatever the fraction.
TEST_P(SpineArcChordTest, EndsOnTheCircle)
{
    const CSpineArc arc(120, 1200, GetParam().angle);
    const double centreline = arc.GetCentrelineLength();
    const CPoint chord = arc.GetChord(GetParam().t);
    const CPoint expected = GetParam().angle == 0
        ? CPoint { static_cast<float>(centreline * GetParam().t), 0 }
        : OnCircle(centreline, GetParam().angle, GetParam().t);
    EXPECT_NEAR(chord.x, expected.x, 0.05);
    EXPECT_NEAR(chord.y, expected.y, 0.05);

    // The frame there faces along the circle, turned towards +y on the map.
    const CPoint along = arc.GetFrameAt(GetParam().t).ApplyToVector2D({ 1, 0 });
    const double turned = GetParam().angle * GetParam().t * kPi / 180;
    EXPECT_NEAR(along.x, std::cos(turned), 0.0001);
    EXPECT_NEAR(along.y, std::sin(turned), 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Fractions, SpineArcChordTest,
                         testing::Values(CChordCase { "Straight", 0, 0.5f }, CChordCase { "QuarterWhole", 90, 1 },
                                         CChordCase { "QuarterHalf", 90, 0.5f },
                                         CChordCase { "BackwardsThird", -60, 0.33f },
                                         CChordCase { "HalfCircle", 180, 1 }, CChordCase { "Start", 45, 0 }),
                         [](const auto& info) { return std::string(info.param.name); });

// Two halves take a frame as far as the whole.
TEST(SpineArcTest, AdvanceInStepsEqualsAdvanceAtOnce)
{
    const CSpineArc arc(120, 800, 70);
    CTransform start;
    start.SetTranslation2D({ 100, 200 });
    start.SetRotationZ(20);
    CTransform whole = start;
    arc.Advance(whole, 1);
    CTransform halves = start;
    arc.Advance(halves, 0.5f);
    arc.Advance(halves, 0.5f);
    EXPECT_NEAR(halves.GetTranslation2D().x, whole.GetTranslation2D().x, 0.01);
    EXPECT_NEAR(halves.GetTranslation2D().y, whole.GetTranslation2D().y, 0.01);
    EXPECT_NEAR(halves.GetRotation(), whole.GetRotation(), 0.001);
    EXPECT_NEAR(whole.GetRotation(), 20 - 70, 0.001);
}

TEST(SpineArcTest, DistanceOfTheStartIsNone)
{
    for (float angle : { 0.0f, 45.0f, -120.0f, 250.0f })
        EXPECT_NEAR(CSpineArc(120, 900, angle).DistanceTo({}), 0, 0.001) << angle;
}

TEST(SpineArcTest, StraightArcMeasuresAcross)
{
    const CSpineArc arc(120, 900, 0);
    EXPECT_NEAR(arc.DistanceTo({ 400, 75 }), 75, 0.001);
    EXPECT_NEAR(arc.DistanceTo({ 100, -30 }), 30, 0.001);
    // Beyond the end: from the end point.
    EXPECT_NEAR(arc.DistanceTo({ 930, 40 }), 50, 0.01);
}

// Inside its span a bent arc measures from its circle; a point off the circle by 50 either way
// is 50 away.
TEST(SpineArcTest, BentArcMeasuresFromItsCircle)
{
    const CSpineArc arc(120, 1200, 90);
    const double centreline = arc.GetCentrelineLength();
    const double rho = centreline / (kPi / 2);
    for (double off : { -50.0, 0.0, 50.0 }) {
        const double phi = kPi / 6;
        const CPoint p { static_cast<float>((rho + off) * std::sin(phi)),
                         static_cast<float>(rho - (rho + off) * std::cos(phi)) };
        EXPECT_NEAR(arc.DistanceTo(p), std::abs(off), 0.05) << off;
    }
}

}
