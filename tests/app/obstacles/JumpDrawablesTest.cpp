// The cached drawables that jump models are built from: height marks and the upright line,
// the banded bar, side frames, jump stands, stands in pairs, stripes, jump cups and pipes.

#include "ExpectedCheck.h"
#include "FacingRecorder.h"
#include "PlacementRecorder.h"
#include "obstacles/BandedPart.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/HeightMark.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/JumpStandPart.h"
#include "obstacles/StandPairPart.h"
#include "obstacles/StripePart.h"
#include "obstacles/TubeJointPart.h"
#include "obstacles/UprightShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Collects the facets of a drawable drawn by itself, for the tests that measure extents or facing;
// tests of where sub-parts go use Placed instead.
std::vector<CFacet> Faced(const CSubshape& drawable)
{
    CFacingRecorder recorder;
    recorder.Subshape(&drawable, kAsDrawn, 0);
    return recorder.m_facets;
}

// ---- Height marks ----

TEST(HeightMarksPartTest, PlainUprightCarriesTwelveCupsFrom40To260)
{
    const CHeightMarksPart marks(17, 0, 1, 0);
    // An equal cup made here serves to look up the ones drawn. The cups inside the marks are other
    // objects, so the match cannot go by address.
    const CHeightMark cup(17);
    const CPlacements recorder = Placed([&](CGraphics* g) { marks.Draw(g); });
    const std::vector<CVector3> at = recorder.PlacementsOf(cup);
    ASSERT_EQ(at.size(), 12u);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(at[i].z, 40 + 20 * static_cast<float>(i));
        EXPECT_EQ(at[i].y, 0);
    }
}

TEST(HeightMarksPartTest, LeaningUprightPutsItsCupsAlongItsLine)
{
    const CHeightMarksPart marks(17, -0.75f, 1, 40);
    const CHeightMark cup(17);
    const std::vector<CVector3> at = Placed([&](CGraphics* g) { marks.Draw(g); }).PlacementsOf(cup);
    // Heights 80 to 260: 40 to 220 after the offset; 60 comes out at exactly 20.
    ASSERT_EQ(at.size(), 10u);
    EXPECT_EQ(at.front().z, 40);
    // The sideways step follows the height before the offset: -0.75 * 80 = -60, where the 40 left
    // after it would give -30.
    EXPECT_EQ(at.front().y, -60);
}

struct CPlaceCase {
    const char* name;
    float offset;
    bool round;
    bool shift;
    float height;
    CVector3 expected;
};

class PlaceAtHeightTest : public testing::TestWithParam<CPlaceCase> {};

TEST_P(PlaceAtHeightTest, PutsTheDrawableAtItsPoint)
{
    const CPlaceCase& c = GetParam();
    const CHeightMarksPart marks(0, 0, 1, c.offset);
    const CBandedPart bar(17, 21, 540, 15);
    const CPlacements recorder = Placed([&](CGraphics* g) {
        // The device is already turned about z when the part is placed, and the expected points
        // allow for no turn: a shift turned with it would also show in x, which each case has at
        // 0.
        g->GetTransform().SetRotationZ(30);
        marks.PlaceAtHeight(g, bar, c.round, c.shift, c.height);
        // The device's transform comes back as it was.
        EXPECT_EQ(g->GetTransform().GetTranslation().z, 0);
    });
    const std::vector<CVector3> at = recorder.PlacementsOf(bar);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_FLOAT_EQ(at[0].x, c.expected.x);
    EXPECT_FLOAT_EQ(at[0].y, c.expected.y);
    EXPECT_FLOAT_EQ(at[0].z, c.expected.z);
}

// The bar hangs below its origin by its diameter of 15, so z = 15 lays it on the ground; height 10
// less the offset 20 would be below ground and ends up there. Rounding halves the height and goes
// up to the next multiple of 20: 240 gives 120, 100 gives 50 and then 60, and 30 gives 15 and then
// 20, which is again laid on the ground at 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceAtHeightTest,
    testing::Values(CPlaceCase { "PlainAt240", 0, false, false, 240, { 0, 0, 240 } },
                    CPlaceCase { "PlainKeepsALowHeight", 0, false, false, 10, { 0, 0, 10 } },
                    CPlaceCase { "OffsetUprightLaysALowBarOnTheGround", 20, false, false, 10, { 0, 0, 15 } },
                    CPlaceCase { "ShiftedTowardsMinusY", 20, false, true, 10, { 0, -16.5f, 15 } },
                    CPlaceCase { "RoundedToHalfUpToTwenty", 0, true, false, 240, { 0, 0, 120 } },
                    CPlaceCase { "RoundedUp", 0, true, false, 100, { 0, 0, 60 } },
                    CPlaceCase { "RoundedLowOnTheGround", 0, true, true, 30, { 0, -16.5f, 15 } }),
    [](const testing::TestParamInfo<CPlaceCase>& info) { return std::string(info.param.name); });

// The bar of a sloped placement rests on the ground at one end and in the cup at the other.
TEST(HeightMarksPartTest, SlopedBarRunsFromTheGroundUpToTheLowerCup)
{
    const CHeightMarksPart marks(0, 0, 1, 0);
    const CBandedPart bar(17, 21, 540, 15);
    for (const bool side : { false, true }) {
        CFacingRecorder recorder;
        marks.PlaceSlopedBar(&recorder, bar, side, false, 240);
        const CBox extent = ExtentOf(recorder.m_facets);
        // The cup for 240 holds the bar's top at 200; the other end lies on the ground.
        EXPECT_NEAR(extent.zmin, 0, 1.5f) << side;
        EXPECT_NEAR(extent.zmax, 200, 8) << side;
        // A rise of nearly 200 on a bar of 540 leaves about sqrt(540^2 - 200^2) = 502 along x; the
        // slack of 40 covers that shortening.
        EXPECT_NEAR(extent.xmax - extent.xmin, 540, 40) << side;
        // The high end is at -x, or at +x with the side set.
        const float highX = side ? extent.xmax : extent.xmin;
        // The extent tells how high the bar reaches but not at which end, so the corners are
        // searched for the highest one. Starting at -1, below the ground, lets a raised corner
        // take over.
        float highest = -1;
        float highestX = 0;
        for (const auto& facet : recorder.m_facets)
            for (const auto& corner : facet)
                if (corner.position.z > highest) {
                    highest = corner.position.z;
                    highestX = corner.position.x;
                }
        EXPECT_NEAR(highestX, highX, 30) << side;
    }
}

// A bar too short for its rise would ask asin of more than 1: it stands as steep as it can.
TEST(HeightMarksPartTest, SlopedBarShorterThanItsRiseStaysFinite)
{
    const CHeightMarksPart marks(0, 0, 1, 0);
    // The rise to the cup for 260 is more than each of these lengths, and a length of 0 would also
    // make rise over length infinite.
    for (const float length : { 60.0f, 8.0f, 0.0f }) {
        const CBandedPart bar(17, 21, length, 15);
        CFacingRecorder recorder;
        marks.PlaceSlopedBar(&recorder, bar, false, true, 260);
        for (const auto& facet : recorder.m_facets)
            for (const auto& corner : facet)
                ASSERT_TRUE(std::isfinite(corner.position.x) && std::isfinite(corner.position.z)) << length;
    }
}

TEST(HeightMarksPartTest, AtTwentyTheSlopedBarLiesFlatOnTheGround)
{
    const CHeightMarksPart marks(0, 0, 1, 0);
    const CBandedPart bar(17, 21, 540, 15);
    CFacingRecorder recorder;
    marks.PlaceSlopedBar(&recorder, bar, false, true, 20);
    EXPECT_NEAR(ExtentOf(recorder.m_facets).zmin, 0, 0.01f);
    EXPECT_NEAR(ExtentOf(recorder.m_facets).zmax, 15, 0.01f);
}

// ---- The banded bar ----

TEST(BandedPartTest, BarOf540HasBandsOf105And40)
{
    // Four bands of 105 and three of 40 make up 4 * 105 + 3 * 40 = 540. They alternate from the +x
    // end, each placed by its own +x end: A runs from 270 to 165, B from 165 to 125, and so on
    // down to -270.
    const CBandedPart bar(17, 21, 540, 15);
    const CCylinderPart a(17, nullptr, 105, 15);
    const CCylinderPart b(21, nullptr, 40, 15);
    const CPlacements recorder = Placed([&](CGraphics* g) { bar.Draw(g); });
    const std::vector<CVector3> atA = recorder.PlacementsOf(a);
    const std::vector<CVector3> atB = recorder.PlacementsOf(b);
    ASSERT_EQ(atA.size(), 4u);
    ASSERT_EQ(atB.size(), 3u);
    // From the +x end: A at 270, 125, -20, -165; B at 165, 20, -125.
    EXPECT_EQ(atA[1].x, 125);
    EXPECT_EQ(atB[2].x, -125);
    EXPECT_EQ(atA[0].z, -7.5f);
    const CBox extent = ExtentOf(Faced(bar));
    EXPECT_NEAR(extent.xmin, -270, 0.01f);
    EXPECT_NEAR(extent.xmax, 270, 0.01f);
    EXPECT_NEAR(extent.zmax, 0, 0.01f);
}

TEST(BandedPartTest, BarShorterThanItsBandsIsOnePieceOfTheFirstColour)
{
    const CBandedPart bar(17, 21, 100, 15);
    const CCylinderPart whole(17, nullptr, 100, 15);
    const CPlacements recorder = Placed([&](CGraphics* g) { bar.Draw(g); });
    // Three bands of 40 need 120, more than the 100 there is, so the bar is a single pipe; the
    // full list shows that nothing else is drawn beside it.
    ASSERT_EQ(recorder.all.size(), 1u);
    EXPECT_EQ(recorder.all[0].key, whole.GetKey());
}

// ---- Side frames ----

struct CWingCase {
    float width;
    size_t slats;
    // The gap between the first two slats. Slats run from 11 - width to -19, a span of width - 30
    // split evenly: 240 gives 210 / 3 = 70, 80 gives 50 / 1 and 600 gives 570 / 9.
    float spacing;
};

class WingFrameTest : public testing::TestWithParam<CWingCase> {};

TEST_P(WingFrameTest, SlatsSpreadFromTheOuterEnd)
{
    const CUprightShape wing(14, 13, 2, 17, true, GetParam().width);
    const auto& slats = wing.GetSlats();
    ASSERT_EQ(slats.size(), GetParam().slats);
    EXPECT_EQ(slats.front().y0, 11 - GetParam().width);
    EXPECT_NEAR(slats[1].y0 - slats[0].y0, GetParam().spacing, 1e-3f);
    EXPECT_FLOAT_EQ(slats.back().y0, -19);
    EXPECT_EQ(wing.GetRailStartZ(), 140);
    EXPECT_EQ(wing.GetRailEndZ(), 311.875f);
}

INSTANTIATE_TEST_SUITE_P(Widths, WingFrameTest,
                         testing::Values(CWingCase { 240, 4, 70 }, CWingCase { 80, 2, 50 },
                                         CWingCase { 600, 10, 570.0f / 9 }));

TEST(UprightShapeTest, LeaningUprightsGetAVerticalSlatUnderEachRailEnd)
{
    const CHeightMarksPart front(17, -0.25f, 1, 0);
    const CHeightMarksPart back(17, 0.25f, 1, 0);
    // Uprights go in before Finish, which closes the frame. The marks are declared ahead of the
    // frame that borrows them, so they outlive it.
    CUprightShape side(14, 13, 2, false);
    side.AddUpright(front);
    side.AddUpright(back);
    side.Finish();
    const auto& slats = side.GetSlats();
    ASSERT_EQ(slats.size(), 4u);
    // At their height of 260 the uprights lean 0.25 * 260 = 65 to either side, and the rail spans
    // the two tops.
    EXPECT_EQ(side.GetRailStartY(), -65);
    EXPECT_EQ(side.GetRailEndY(), 65);
    EXPECT_EQ(side.GetRailStartZ(), 311.875f);
    EXPECT_EQ(slats[2].y0, -65);
    EXPECT_EQ(slats[3].y0, 65);
    // The line of an upright runs from 8.125 below its foot to its top at 260.
    EXPECT_NEAR(slats[0].dy / slats[0].dz, -0.25f, 1e-5f);
    EXPECT_NEAR(slats[0].y0, -8.125f * 65 / 260, 1e-4f);
}

TEST(UprightShapeTest, FrameOfOneUprightIsAFailedCheckAndDrawsNothing)
{
    const CHeightMarksPart only(17, 0, 1, 0);
    CUprightShape side(14, 13, 2, false);
    side.AddUpright(only);
    {
        // Lives for Finish alone: the frame is drawn after this block ends, outside the
        // expectation.
        CExpectedCheck expected("UprightShape");
        side.Finish();
        EXPECT_EQ(expected.GetCount(), 1);
    }
    EXPECT_TRUE(Faced(side).empty());
}

TEST(UprightShapeTest, KeyTellsTheFramesApart)
{
    const CHeightMarksPart front(17, -0.25f, 1, 0);
    const CHeightMarksPart back(17, 0.25f, 1, 0);
    const CHeightMarksPart steeper(17, 0.5f, 1, 0);
    CUprightShape a(14, 13, 2, false);
    a.AddUpright(front);
    a.AddUpright(back);
    a.Finish();
    CUprightShape b(14, 13, 2, false);
    b.AddUpright(front);
    b.AddUpright(steeper);
    b.Finish();
    CUprightShape c(14, 13, 2, false);
    c.AddUpright(front);
    c.AddUpright(back);
    c.Finish();
    // The key has to cover each upright's slope and not just their number, as a and b differ in
    // that alone. a and c were built apart from the same parts and share one key, so a cache can
    // use one drawable for both.
    EXPECT_NE(a.GetKey(), b.GetKey());
    EXPECT_EQ(a.GetKey(), c.GetKey());
    EXPECT_NE(CUprightShape(14, 13, 240).GetKey(), CUprightShape(14, 13, 300).GetKey());
    EXPECT_NE(CUprightShape(14, 13, 240).GetKey(), CUprightShape(14, 13, 2, 17, false, 240).GetKey());
}

// ---- Jump stands and their pairs ----

TEST(JumpStandPartTest, StandsFourHundredHighWithItsCap)
{
    const CBox extent = ExtentOf(Faced(CJumpStandPart(CJumpStandPart::Foot::Cross, 17, 21)));
    // The cap reaches 1.5 above the top; the joints, 9 in radius round the legs' axes at 7.5,
    // sink 1.5 into the ground; the legs end in caps.
    EXPECT_NEAR(extent.zmax, 401.5f, 0.01f);
    EXPECT_NEAR(extent.zmin, -1.5f, 0.01f);
    EXPECT_NEAR(extent.xmax, 116.5f, 0.01f);
    EXPECT_NEAR(extent.xmin, -116.5f, 0.01f);
    EXPECT_NEAR(extent.ymax, 116.5f, 0.01f);
}

TEST(JumpStandPartTest, FootModesShortenOrDropThePlusXLeg)
{
    // The +x reach tells the feet apart: 116.5 for the cross, 65 with the short leg, and 9, the
    // joint's radius, once that leg is gone.
    EXPECT_NEAR(ExtentOf(Faced(CJumpStandPart(CJumpStandPart::Foot::ShortLeg, 17, 17))).xmax, 65, 0.01f);
    EXPECT_NEAR(ExtentOf(Faced(CJumpStandPart(CJumpStandPart::Foot::Tee, 17, 17))).xmax, 9, 0.01f);
}

TEST(JumpStandPartTest, OneColourStandHasOneUprightPipe)
{
    const CTubeJointPart cap(17, 15);
    // The upright starts on the legs' axes at 7.5, so in one piece it is 400 - 7.5 = 392.5 long.
    // With two colours the lower piece is 100 shorter and has no cap, since the upright goes on
    // above it.
    const CCylinderPart whole(17, &cap, 392.5f, 15);
    const CCylinderPart lower(17, nullptr, 292.5f, 15);
    const CPlacements plain = Placed([](CGraphics* g) { CJumpStandPart(CJumpStandPart::Foot::Cross, 17, 17).Draw(g); });
    EXPECT_EQ(plain.PlacementsOf(whole).size(), 1u);
    EXPECT_TRUE(plain.PlacementsOf(lower).empty());
    const CPlacements banded = Placed([](CGraphics* g) { CJumpStandPart(CJumpStandPart::Foot::Cross, 17, 21).Draw(g); });
    EXPECT_TRUE(banded.PlacementsOf(whole).empty());
    EXPECT_EQ(banded.PlacementsOf(lower).size(), 1u);
}

struct CStandPairCase {
    const char* name;
    float width;
    // Listed in drawing order: the test compares index by index, so drawing the stands in another
    // order breaks it even when their places are right.
    std::vector<CVector3> stands;
};

class StandPairPartTest : public testing::TestWithParam<CStandPairCase> {};

TEST_P(StandPairPartTest, PutsItsStandsAtTheCorners)
{
    const CStandPairPart pair(17, 22, GetParam().width);
    const CJumpStandPart stand(CJumpStandPart::Foot::Cross, 17, 22);
    const std::vector<CVector3> at = Placed([&](CGraphics* g) { pair.Draw(g); }).PlacementsOf(stand);
    ASSERT_EQ(at.size(), GetParam().stands.size());
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(at[i].x, GetParam().stands[i].x) << i;
        EXPECT_EQ(at[i].y, GetParam().stands[i].y) << i;
    }
}

// y is half the width plus 9: 200 gives 109 and 600 gives 309, while 100 would give 59 and is held
// at 65. Legs reach 116.5, so at 109 those of facing stands overlap in y: 2 * 116.5 = 233 over a
// distance of 218. There the two stands at either x end are set 18 apart in x, twice the joint's
// radius, which lets the legs pass side by side; at 309 no such step is needed.
INSTANTIATE_TEST_SUITE_P(
    Widths, StandPairPartTest,
    testing::Values(CStandPairCase { "Narrow", 200, { { -267, 109, 0 }, { 249, 109, 0 }, { -249, -109, 0 }, { 267, -109, 0 } } },
                    CStandPairCase { "Least", 100, { { -267, 65, 0 }, { 249, 65, 0 }, { -249, -65, 0 }, { 267, -65, 0 } } },
                    CStandPairCase { "Wide", 600, { { -249, 309, 0 }, { 249, 309, 0 }, { -249, -309, 0 }, { 249, -309, 0 } } }),
    [](const testing::TestParamInfo<CStandPairCase>& info) { return std::string(info.param.name); });

// ---- Stripes, cups and pipes ----

TEST(StripePartTest, IsTenWideAndFiveHighAlongY)
{
    const CBox extent = ExtentOf(Faced(CStripePart(300, 6)));
    EXPECT_NEAR(extent.xmin, -5, 1e-4f);
    EXPECT_NEAR(extent.xmax, 5, 1e-4f);
    EXPECT_NEAR(extent.ymin, -150, 1e-4f);
    EXPECT_NEAR(extent.ymax, 150, 1e-4f);
    EXPECT_NEAR(extent.zmax, 5, 1e-4f);
    EXPECT_NE(CStripePart(300, 6).GetKey(), CStripePart(301, 6).GetKey());
    EXPECT_NE(CStripePart(300, 6).GetKey(), CStripePart(300, 7).GetKey());
}

TEST(HeightMarkTest, CupHangsBelowItsOriginAcrossX)
{
    const CBox extent = ExtentOf(Faced(CHeightMark(17)));
    EXPECT_NEAR(extent.xmin, -2.5f, 1e-4f);
    EXPECT_NEAR(extent.xmax, 8, 1e-4f);
    // The cup curves round an axis 7.5 below its origin, which is also the axis of a 15 bar hung
    // from the same point; its underside lies 10 from that axis, at -17.5.
    EXPECT_NEAR(extent.zmin, -7.5f - 10, 1e-3f);
    // The limit comes to about -7.5 - 6.07 = -13.57, so the cup holds just the bottom of a bar
    // that fills -15 to 0.
    EXPECT_LT(extent.zmax, -7.5f - 7.5f * std::cos(0.6283f) + 0.01f);
    EXPECT_NE(CHeightMark(17).GetKey(), CHeightMark(18).GetKey());
}

TEST(CylinderPartTest, CapLeavesACollarOfAFifthOfTheDiameter)
{
    const CTubeJointPart end(17, 15);
    const CTubeJointPart elbow(17, false, false, 15);
    const CCylinderPart bare(17, nullptr, 100, 15);
    const CCylinderPart capped(17, &end, 100, 15);
    const CCylinderPart underElbow(17, &elbow, 100, 15);
    EXPECT_EQ(bare.GetBodyLength(), 100);
    EXPECT_EQ(bare.GetCollarHeight(), 0);
    // The end joint takes 15 and the collar 15 / 5 = 3, which leaves 82 of 100. Under the elbow,
    // which takes 22.5, the body is 100 - 22.5 - 3 = 74.5.
    EXPECT_EQ(capped.GetBodyLength(), 82);
    EXPECT_EQ(capped.GetCollarHeight(), 3);
    EXPECT_EQ(underElbow.GetBodyLength(), 74.5f);
    // Body 82 and collar 3 end at 85: the joint that fills the rest is not among the pipe's own
    // facets.
    EXPECT_NEAR(ExtentOf(Faced(capped)).zmax, 85, 1e-4f);
    EXPECT_NE(bare.GetKey(), capped.GetKey());
}

// Every solid drawable's faces look out: none would be culled from the side it shows.
struct CFacingCase {
    const char* name;
    // A factory in place of the drawable itself: gtest copies its parameters, which a unique_ptr
    // does not allow, and the drawable is built when its test runs.
    std::function<std::unique_ptr<CSubshape>()> make;
};

class DrawableFacingTest : public testing::TestWithParam<CFacingCase> {};

TEST_P(DrawableFacingTest, NoFacetFacesAway)
{
    const std::unique_ptr<CSubshape> drawable = GetParam().make();
    const std::vector<CFacet> facets = Faced(*drawable);
    // Without this a drawable that drew nothing would pass, as no facets means none facing away.
    EXPECT_FALSE(facets.empty());
    EXPECT_EQ(CountFacingAway(facets), 0);
}

// Parts the frames borrow live as long as the process.
const CHeightMarksPart& Front()
{
    // Built on first use and kept, because the factory lambda returns a frame that borrows this
    // part; a local in the lambda would be gone by the time the frame is drawn.
    static const CHeightMarksPart part(17, -0.25f, 1, 0);
    return part;
}

const CHeightMarksPart& Back()
{
    static const CHeightMarksPart part(17, 0.25f, 1, 0);
    return part;
}

INSTANTIATE_TEST_SUITE_P(
    Drawables, DrawableFacingTest,
    testing::Values(
        CFacingCase { "HeightMark", [] { return std::make_unique<CHeightMark>(17); } },
        CFacingCase { "HeightMarks", [] { return std::make_unique<CHeightMarksPart>(17, 0.5f, 1, 0); } },
        CFacingCase { "BandedBar", [] { return std::make_unique<CBandedPart>(17, 21, 540, 15); } },
        CFacingCase { "Stripe", [] { return std::make_unique<CStripePart>(300, 6); } },
        CFacingCase { "Stand", [] { return std::make_unique<CJumpStandPart>(CJumpStandPart::Foot::Cross, 17, 21); } },
        CFacingCase { "StandPair", [] { return std::make_unique<CStandPairPart>(17, 22, 480); } },
        CFacingCase { "WingFrame", [] { return std::make_unique<CUprightShape>(14, 13, 2, 17, true, 240); } },
        CFacingCase { "PlainWing", [] { return std::make_unique<CUprightShape>(14, 13, 300); } },
        CFacingCase { "MultiUprightFrame",
                      [] {
                          auto side = std::make_unique<CUprightShape>(14, 13, 2, true);
                          side->AddUpright(Front());
                          side->AddUpright(Back());
                          // Comes after both uprights, since finishing a frame of one is a failed
                          // check.
                          side->Finish();
                          return side;
                      } },
        CFacingCase { "CappedPipe",
                      [] {
                          // Static because the pipe is handed the cap's address and outlives this
                          // call.
                          static const CTubeJointPart cap(17, 15);
                          return std::make_unique<CCylinderPart>(17, &cap, 200, 15);
                      } }),
    [](const testing::TestParamInfo<CFacingCase>& info) { return std::string(info.param.name); });

}
