// The jumps without a bar jump's uprights and bars, or with something in their place: panel,
// long, window, water, wishing-well, barrel, brush, log and picket-fence jumps; and the fence
// round the ring.

#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "FacingRecorder.h"
#include "PlacementRecorder.h"
#include "Preferences.h"
#include "RecordedPaths.h"
#include "course/Course.h"
#include "obstacles/BandedPart.h"
#include "obstacles/Jump.h"
#include "obstacles/LogJumpType.h"
#include "obstacles/LongJumpType.h"
#include "obstacles/PicketFenceJumpType.h"
#include "obstacles/RingFencePart.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/TireFramePart.h"
#include "obstacles/WaterJumpType.h"
#include "obstacles/WindowJumpType.h"
#include "obstacles/WingData.h"
#include "obstacles/AscendingJumpData.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives each test a course with height 240, length 480 and 4 planks, and helpers that make a jump
// on it, change its data and record its map symbol or its model. Tests needing another size call
// SetJumpSettings again, before Make when they look at portals.
class SpecialJumpTest : public testing::Test {
protected:
    SpecialJumpTest()
    {
        m_course.RestoreSpecList(0);
        m_course.SetJumpSettings(240, 480, 4);
    }

    // Goes through CreateShape and Init itself so that a display state can be passed in.
    // RebuildDerived comes last, once the jump knows its course and type, because the portals that
    // the tests read are derived from them.
    std::unique_ptr<CJump> Make(uint32_t typeId, DisplayState state = DisplayState::Normal)
    {
        const CShapeType* type = FindShapeType(typeId);
        std::unique_ptr<CShape> shape = type->CreateShape();
        std::unique_ptr<CJump> jump(dynamic_cast<CJump*>(shape.release()));
        EXPECT_NE(jump, nullptr) << typeId;
        jump->Init(&m_course, type, CTransform(), state);
        jump->RebuildDerived();
        return jump;
    }

    // Fits kinds whose jump data is a CWingData. The cast is to a reference, so for another kind
    // it throws std::bad_cast instead of giving null.
    void SetWings(CJump& jump, float postWidth, float wingWidth)
    {
        dynamic_cast<CWingData&>(*jump.GetJumpData()).SetSizes(postWidth, wingWidth);
    }

    // Portals aren't rebuilt here, so a test that needs them to follow the new value must call
    // RebuildDerived afterwards. As in SetWings, data of another class throws.
    void SetAscending(CJump& jump, bool ascending)
    {
        dynamic_cast<CAscendingJumpData&>(*jump.GetJumpData()).SetAscending(ascending);
    }

    // Uses a new recorder for each call, so results of two calls can be compared. The paths come
    // back in drawing order, which lets tests pick one by its index.
    std::vector<CLoggedPath> MapOf(const CJump& jump)
    {
        CRecordingGraphics graphics;
        jump.PrepareDrawingStyle(&graphics);
        jump.Describe2D(&graphics);
        return RecordedPaths(graphics);
    }

    std::vector<CFacet> FacetsOf(const CJump& jump)
    {
        CFacingRecorder recorder;
        jump.Describe3D(&recorder);
        return recorder.m_facets;
    }

    // Jumps go on reading this course after Make: several tests change its settings and then draw
    // the same jump again.
    CCourse m_course;
};

// ---- Panel jump ----

struct CRailCase {
    float height;
    std::vector<float> rails;
};

class PanelRailTest : public SpecialJumpTest, public testing::WithParamInterface<CRailCase> {};

// The top rail stands at the jump's height and the others follow at steps of 40 while they are
// above 30. From 120 that gives 120, 80 and 40, as the next would be 0. A height of 20 still gets
// its top rail.
TEST_P(PanelRailTest, RailsEvery40DownWhileAbove30)
{
    m_course.SetJumpSettings(GetParam().height, 480, 4);
    const auto panel = Make(Kind::PanelJump.typeId);
    SetWings(*panel, 540, 0);
    // This is a new object, not the one the panel draws, so PlacementsOf has to match parts by
    // what they are made of. Colours, length and thickness must therefore equal the drawn rail's
    // exactly.
    const CBandedPart rail(panel->GetPartColourIndex(17), panel->GetPartColourIndex(17), 540, 15);
    const std::vector<CVector3> at = Placed([&](CGraphics* g) { panel->Describe3D(g); }).PlacementsOf(rail);
    ASSERT_EQ(at.size(), GetParam().rails.size());
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_EQ(at[i].z, GetParam().rails[i]);
}

INSTANTIATE_TEST_SUITE_P(Heights, PanelRailTest,
                         testing::Values(CRailCase { 120, { 120, 80, 40 } },
                                         CRailCase { 240, { 240, 200, 160, 120, 80, 40 } }, CRailCase { 20, { 20 } }));

// ---- Old text lines ----

struct COldLineCase {
    const char* fileName;
    float postWidth;
    float wingWidth;
};

class OldLineSizesTest : public SpecialJumpTest, public testing::WithParamInterface<COldLineCase> {};

TEST_P(OldLineSizesTest, SetsTheKindsOldSizes)
{
    const CShapeType* type = FindShapeTypeByFileName(GetParam().fileName);
    ASSERT_NE(type, nullptr);
    // Neither 12 nor 34 turns up in the expected sizes: the post and wing widths come from the
    // kind, whatever numbers the old line holds.
    std::istringstream line("12 34");
    const auto shape = CreateShapeFromText(*type, &m_course, CTransform(), GetParam().fileName, line);
    const auto& wings = dynamic_cast<const CWingData&>(*dynamic_cast<CJump&>(*shape).GetJumpData());
    EXPECT_EQ(wings.GetPostWidth(), GetParam().postWidth);
    EXPECT_EQ(wings.GetWingWidth(), GetParam().wingWidth);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OldLineSizesTest,
                         testing::Values(COldLineCase { "PanelJump", 540, 300 }, COldLineCase { "BrushJump", 540, 300 },
                                         COldLineCase { "LogJump", 480, 0 }, COldLineCase { "PicketFenceJump", 540, 0 }),
                         [](const testing::TestParamInfo<COldLineCase>& info) { return std::string(info.param.fileName); });

TEST_F(SpecialJumpTest, OldLongJumpIsAscendingOnlyWithT)
{
    const CShapeType* type = FindShapeTypeByFileName("LongJump");
    // The empty text covers an old line that ends after the name; it must read like "F" and leave
    // the jump not ascending.
    for (const auto& [rest, ascending] : { std::pair { "T", true }, std::pair { "F", false }, std::pair { "", false } }) {
        std::istringstream line(rest);
        auto shape = CreateShapeFromText(*type, &m_course, CTransform(), "LongJump", line);
        auto& jump = dynamic_cast<CJump&>(*shape);
        EXPECT_EQ(dynamic_cast<const CAscendingJumpData&>(*jump.GetJumpData()).IsAscending(), ascending) << rest;
        // The jump must be rebuilt before its portals are asked for. An ascending long jump
        // doesn't count its exit portal among its portals, a flat one does.
        jump.RebuildDerived();
        EXPECT_EQ(jump.HasPortal(&jump.GetExitPortal()), !ascending) << rest;
    }
}

// ---- Long jump ----

TEST_F(SpecialJumpTest, LongJumpPlanksAreTwiceAsDeepAsTheirGaps)
{
    // Planks start 139.09 apart and are 62.73 deep, so 4 planks and 3 gaps of 76.36 fill the
    // length of 480. The two-to-one ratio appears once 30 is added to each plank and taken from
    // each gap: 510 / 5.5 = 92.73 against 46.36, and 92.73 - 30 = 62.73.
    const auto jump = Make(Kind::LongJump.typeId);
    SetAscending(*jump, false);
    const auto paths = MapOf(*jump);
    // The background, then the planks.
    ASSERT_GE(paths.size(), 2u);
    const CLoggedPath& planks = paths[1];
    ASSERT_EQ(planks.subpaths.size(), 4u);
    const float starts[] = { -240, -100.91f, 38.18f, 177.27f };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(planks.Bounds(i).y0, starts[i], 0.01f) << i;
        EXPECT_NEAR(planks.Bounds(i).y1 - planks.Bounds(i).y0, 62.73f, 0.01f) << i;
    }
    EXPECT_NEAR(planks.Bounds(3).y1, 240, 0.01f);
}

TEST_F(SpecialJumpTest, LongJumpWithoutPlanksDrawsItsBackgroundPostsAndArrow)
{
    // With 0 planks there is no plank path at all, so the posts move to index 3 behind the arrow's
    // shaft and head. The arrow is there because the jump is ascending.
    m_course.SetJumpSettings(240, 480, 0);
    const auto jump = Make(Kind::LongJump.typeId);
    SetAscending(*jump, true);
    const auto paths = MapOf(*jump);
    // Background, arrow shaft, arrow head, posts.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[3].subpaths.size(), 4u);
    // A circle is two curves from its left to its right: the posts' centres at y = +-300.
    EXPECT_NEAR(paths[3].Bounds().x1, 300 + 30, 0.1f);
    EXPECT_NEAR(paths[3].Bounds().y1, 240 + 60, 0.1f);
    m_course.SetJumpSettings(240, 480, 4);
    SetAscending(*jump, false);
    // The same jump drawn flat with 4 planks loses the two arrow paths and gains one for the
    // planks: 4 - 2 + 1 = 3.
    EXPECT_EQ(MapOf(*jump).size(), 3u);
}

struct CPlankHeightsCase {
    const char* name;
    bool ascending;
    int planks;
    std::vector<float> heights;
};

// Cases set the plank count through the course and the ascending flag through the jump's data,
// since the heights depend on both. A flat jump of five rises to the middle, 40, 60, 80, and falls
// again; an ascending one climbs by 15 from 30 to 90.
class LongJumpPlankTest : public SpecialJumpTest, public testing::WithParamInterface<CPlankHeightsCase> {};

TEST_P(LongJumpPlankTest, PlanksStandAtTheirHeights)
{
    m_course.SetJumpSettings(240, 600, GetParam().planks);
    const auto jump = Make(Kind::LongJump.typeId);
    SetAscending(*jump, GetParam().ascending);
    std::vector<float> heights;
    std::vector<float> ys;
    for (const auto& placement : Placed([&](CGraphics* g) { jump->Describe3D(g); }).all)
        // The planks; the stands' pieces stand at 7.5 and from 300 up.
        if (placement.at.x == 0 && placement.at.z > 20 && placement.at.z < 200) {
            heights.push_back(placement.at.z);
            ys.push_back(placement.at.y);
        }
    // Heights are compared in drawing order, so the planks must also be drawn from the front of
    // the jump to its back.
    EXPECT_EQ(heights, GetParam().heights);
    // The first plank at the jump's start, the last ending at its end.
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(ys.front(), -300);
    // A single plank stands at the front, at -300, and has no partner at the far end. With two or
    // more, the last one starts at 240 and, being 60 deep, ends at 300.
    if (GetParam().planks >= 2) {
        EXPECT_NEAR(ys.back(), 300 - 60, 1e-3f);
    }
    EXPECT_EQ(CountFacingAway(FacetsOf(*jump)), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LongJumpPlankTest,
                         testing::Values(CPlankHeightsCase { "Flat", false, 5, { 40, 60, 80, 60, 40 } },
                                         CPlankHeightsCase { "Ascending", true, 5, { 30, 45, 60, 75, 90 } },
                                         CPlankHeightsCase { "OnePlank", false, 1, { 40 } }),
                         [](const testing::TestParamInfo<CPlankHeightsCase>& info) { return std::string(info.param.name); });

// Lengths are tenths of an inch: a 600 long jump (5 feet) is 5 units deep, 300, half itself.
struct CDepthCase {
    uint32_t typeId;
    float length;
    float depth;
};

class LongDepthTest : public SpecialJumpTest, public testing::WithParamInterface<CDepthCase> {};

// The depths are multiples of 60 and at least 60. A length of 600 gives its half, 300; lengths of
// 5, 59 and 60 give 60; a water jump of 180 gives 120, not its half of 90. The length is set
// before Make, which builds the portals.
TEST_P(LongDepthTest, PortalCoversTheJumpsLength)
{
    m_course.SetJumpSettings(240, GetParam().length, 4);
    const auto jump = Make(GetParam().typeId);
    EXPECT_EQ(jump->GetEntryPortal().GetDepth(), GetParam().depth);
    EXPECT_EQ(jump->GetEntryPortal().GetHalfWidth(), GetParam().typeId == Kind::LongJump.typeId ? 180 : 60);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongDepthTest,
                         testing::Values(CDepthCase { Kind::LongJump.typeId, 600, 300 }, CDepthCase { Kind::LongJump.typeId, 5, 60 },
                                         CDepthCase { Kind::LongJump.typeId, 1800, 900 },
                                         CDepthCase { Kind::WaterJump.typeId, 600, 300 }, CDepthCase { Kind::WaterJump.typeId, 59, 60 },
                                         CDepthCase { Kind::WaterJump.typeId, 60, 60 }, CDepthCase { Kind::WaterJump.typeId, 180, 120 }));

// ---- Window and water ----

TEST_F(SpecialJumpTest, WindowFrameStays620WhileTheOpeningFollowsTheHeight)
{
    // These values fit the larger of 620 and the height plus 380: 100 would give 480 and stays at
    // 620, 240 just reaches 620, and 260 gives 640.
    EXPECT_EQ(CWindowJumpType::FrameHeight(100), 620);
    EXPECT_EQ(CWindowJumpType::FrameHeight(240), 620);
    EXPECT_EQ(CWindowJumpType::FrameHeight(260), 640);
    m_course.SetJumpSettings(100, 480, 4);
    const auto window = Make(Kind::WindowJump.typeId);
    // The frame is looked for at 620 although the jump is at 100. If the frame followed the
    // height, no placement would match this part.
    const CTireFramePart frame(window->GetPartColourIndex(17), 480, 620);
    EXPECT_EQ(Placed([&](CGraphics* g) { window->Describe3D(g); }).PlacementsOf(frame).size(), 1u);
    EXPECT_EQ(window->GetHandle(0).x, -240);
    EXPECT_EQ(window->GetEntryPortal().GetHalfWidth(), 60);
    EXPECT_EQ(CountFacingAway(FacetsOf(*window)), 0);
}

TEST_F(SpecialJumpTest, WaterIsTranslucentBlueOrTheComparedEdging)
{
    EXPECT_EQ(CWaterJumpType::kWaterColour, 0x40FF0000u);
    const auto water = Make(Kind::WaterJump.typeId);
    EXPECT_EQ(CWaterJumpType::WaterColour(*water), 0x40FF0000u);
    const auto compared = Make(Kind::WaterJump.typeId, DisplayState::Comparison);
    // The compared colour keeps the low three bytes of part colour 18 and takes 0x40 as its top
    // byte, the same top byte as the normal water, so both are equally translucent.
    EXPECT_EQ(CWaterJumpType::WaterColour(*compared), (compared->GetPartColour(18) & 0x00FFFFFFu) | 0x40000000u);
    EXPECT_EQ(CountFacingAway(FacetsOf(*water)), 0);
    // A pool shorter than its edging keeps a pool inside.
    m_course.SetJumpSettings(240, 10, 4);
    // The jump was made at length 480 and is drawn again at 10, so the pool's size is worked out
    // anew. A division by a vanished size would show up as a y that isn't finite.
    for (const auto& facet : FacetsOf(*water))
        for (const auto& corner : facet)
            ASSERT_TRUE(std::isfinite(corner.position.y));
}

// ---- Wishing well ----

TEST_F(SpecialJumpTest, WishingWellDepthAndRoofFollowTheHeightNotItsWidth)
{
    // The roof is at 2.5 times the height and the depth is half of it to each side: 120 gives 300
    // and 60, 240 gives 600 and 120. The width stays near 180 both times.
    for (const float height : { 120.0f, 240.0f }) {
        m_course.SetJumpSettings(height, 480, 4);
        const auto well = Make(Kind::WishingWell.typeId);
        const CBox extent = ExtentOf(FacetsOf(*well));
        EXPECT_NEAR(extent.zmax, 2.5f * height, 0.01f) << height;
        EXPECT_NEAR(extent.ymax, height / 2, 0.01f) << height;
        EXPECT_NEAR(extent.xmax, 180 + 0.5f, 1) << height;
    }
    // The course still has the loop's last height, 240, when this well is made.
    const auto well = Make(Kind::WishingWell.typeId);
    EXPECT_EQ(well->GetHandle(1).x, 180);
    EXPECT_EQ(well->GetEntryPortal().GetDepth(), 120);
    EXPECT_EQ(CountFacingAway(FacetsOf(*well)), 0);
}

TEST_F(SpecialJumpTest, WishingWellWithoutHeightDrawsFinitely)
{
    // Heights of the model are multiples of the jump's height, so here they shrink to nothing. A
    // ratio or direction computed from them could become infinite or NaN, which the corners must
    // not show.
    m_course.SetJumpSettings(0, 480, 4);
    const auto well = Make(Kind::WishingWell.typeId);
    for (const auto& facet : FacetsOf(*well))
        for (const auto& corner : facet)
            ASSERT_TRUE(std::isfinite(corner.position.x) && std::isfinite(corner.position.z));
}

// ---- Barrel, brush, log and picket fence ----

TEST_F(SpecialJumpTest, BarrelJumpCarriesASecondBarAtHalfTheHeight)
{
    // The bar at the jump's height is drawn first and the one at half of it second, 240 then 120.
    // At 30 the lower bar is still there, at 15.
    for (const auto& [height, second] : { std::pair { 240.0f, 120.0f }, std::pair { 30.0f, 15.0f } }) {
        m_course.SetJumpSettings(height, 480, 4);
        const auto jump = Make(Kind::BarrelJump.typeId);
        const CBandedPart bar(jump->GetPartColourIndex(17), jump->GetPartColourIndex(21), 540, 15);
        const std::vector<CVector3> at = Placed([&](CGraphics* g) { jump->Describe3D(g); }).PlacementsOf(bar);
        ASSERT_EQ(at.size(), 2u);
        EXPECT_EQ(at[0].z, height);
        EXPECT_EQ(at[1].z, second);
    }
    const auto jump = Make(Kind::BarrelJump.typeId);
    // The handle lies 240 beyond the end of the 540 bar: 540 / 2 + 240 = 510. The entry portal is
    // narrower than the bar, 210 to each side against 270.
    EXPECT_EQ(jump->GetHandle(0).x, -510);
    EXPECT_EQ(jump->GetEntryPortal().GetHalfWidth(), 210);
    EXPECT_EQ(CountFacingAway(FacetsOf(*jump)), 0);
}

TEST_F(SpecialJumpTest, BrushPanelRepeatsItsImageEvery240)
{
    const auto jump = Make(Kind::BrushJump.typeId);
    SetWings(*jump, 540, 240);
    float mostU = 0;
    float mostV = 0;
    CFacingRecorder recorder;
    jump->Describe3D(&recorder);
    // The model is described twice because each recorder keeps something different: one the facets
    // for the facing check, the other the texture coordinates and the image in force.
    CRecordingGraphics graphics;
    jump->Describe3D(&graphics);
    for (const auto& primitive : graphics.m_primitives)
        if (primitive.state.m_image)
            for (const CVertex& v : primitive.vertices) {
                mostU = std::max(mostU, v.u);
                mostV = std::max(mostV, v.v);
            }
    // 520 across and 210 up.
    EXPECT_NEAR(mostU, 520.0f / 240, 1e-4f);
    EXPECT_NEAR(mostV, 210.0f / 240, 1e-4f);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

TEST_F(SpecialJumpTest, LogPileRisesInCloselyPackedRows)
{
    // A pile has one more log in its bottom row than it has upper rows. At 240 there are 4 upper
    // rows, hence 5 logs at the bottom; at 57 there are none and a single log remains.
    EXPECT_EQ(CLogJumpType::UpperRows(57), 0);
    EXPECT_EQ(CLogJumpType::UpperRows(240), 4);
    m_course.SetJumpSettings(240, 480, 4);
    const auto jump = Make(Kind::LogJump.typeId);
    SetWings(*jump, 480, 0);
    const CBandedPart log(jump->GetPartColourIndex(17), jump->GetPartColourIndex(21), 480, 40);
    const std::vector<CVector3> at = Placed([&](CGraphics* g) { jump->Describe3D(g); }).PlacementsOf(log);
    // Rows of 5, 4, 3, 2 and 1 logs.
    ASSERT_EQ(at.size(), 15u);
    // Logs are placed from the bottom row up. The first is at y = -80 because five logs 40 apart,
    // centred on 0, run from -80 to 80. Each row is 40 * sqrt(3) / 2 = 34.641 above the one
    // before, so the top log is at about 178.56.
    EXPECT_EQ(at[0].z, 40);
    EXPECT_EQ(at[0].y, -80);
    EXPECT_NEAR(at[14].z, 4 * 34.641014f + 40, 1e-3f);
    EXPECT_EQ(at[14].y, 0);
    m_course.SetJumpSettings(50, 480, 4);
    const std::vector<CVector3> low = Placed([&](CGraphics* g) { jump->Describe3D(g); }).PlacementsOf(log);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].z, 40);
    EXPECT_EQ(CountFacingAway(FacetsOf(*jump)), 0);
}

TEST_F(SpecialJumpTest, LogZonesShowOnlyWithThePreference)
{
    const auto jump = Make(Kind::LogJump.typeId);
    // Counted before the preference is set, as the test compares the two drawings of one jump. The
    // zone must come as one extra path at the very end, since it is read from back().
    const size_t without = MapOf(*jump).size();
    SetPrefInt(L"PrefShowApproachSafetyZone", 1);
    const auto paths = MapOf(*jump);
    ASSERT_EQ(paths.size(), without + 1);
    EXPECT_EQ(paths.back().Bounds(0).y0, -(720 + 110));
    EXPECT_EQ(paths.back().Bounds(0).y1, -(720 - 10));
}

struct CBoardCase {
    const char* name;
    float postWidth;
    std::vector<float> starts;
};

// BoardStarts needs no jump and no course, so this fixture doesn't build on SpecialJumpTest.
class PicketBoardTest : public testing::TestWithParam<CBoardCase> {};

TEST_P(PicketBoardTest, BoardsSpreadFromPostToPost)
{
    // Boards are 22.5 wide, and the cases fit one board for each whole 42.5 of post width: 85
    // gives 2, 84 gives 1, 42 gives none. Two or more reach from post to post, so for 85 the last
    // starts at 20 and ends at 42.5. A single board is centred, at -11.25.
    const std::vector<float> starts = CPicketFenceJumpType::BoardStarts(GetParam().postWidth);
    ASSERT_EQ(starts.size(), GetParam().starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i], GetParam().starts[i], 1e-3f) << i;
}

INSTANTIATE_TEST_SUITE_P(Widths, PicketBoardTest,
                         testing::Values(CBoardCase { "Two", 85, { -42.5f, 20 } },
                                         CBoardCase { "OneCentred", 84, { -11.25f } }, CBoardCase { "None", 42, {} },
                                         CBoardCase { "Three", 127.5f, { -63.75f, -11.25f, 41.25f } }),
                         [](const testing::TestParamInfo<CBoardCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialJumpTest, PicketFenceStandsAsHighAsTheJump)
{
    const auto jump = Make(Kind::PicketFenceJump.typeId);
    SetWings(*jump, 540, 0);
    const CBox extent = ExtentOf(FacetsOf(*jump));
    // The stands reach above the boards; the boards and rails end at the posts.
    EXPECT_NEAR(extent.zmax, 401.5f, 0.01f);
    EXPECT_EQ(CountFacingAway(FacetsOf(*jump)), 0);
    EXPECT_EQ(CPicketFenceJumpType::BoardStarts(540).size(), 12u);
    // 540 / 42.5 is 12.7, so 12 boards; the last one's right edge meets the post at 270.
    EXPECT_NEAR(CPicketFenceJumpType::BoardStarts(540).back() + 22.5f, 270, 1e-3f);
}

// Every kind of this file, winged where it may be, shows no face from behind.
TEST_F(SpecialJumpTest, ModelsShowNoFaceFromBehind)
{
    for (const uint32_t id : { Kind::PanelJump.typeId, Kind::LongJump.typeId, Kind::WindowJump.typeId,
                               Kind::WaterJump.typeId, Kind::WishingWell.typeId, Kind::BarrelJump.typeId,
                               Kind::BrushJump.typeId, Kind::LogJump.typeId, Kind::PicketFenceJump.typeId }) {
        const auto jump = Make(id);
        // Asks with a pointer cast, which gives null for kinds without wing data, because SetWings
        // would throw for them.
        if (dynamic_cast<CWingData*>(jump->GetJumpData()))
            SetWings(*jump, 540, 240);
        const std::vector<CFacet> facets = FacetsOf(*jump);
        // A model without facets would pass the next check with a count of 0, so it is ruled out
        // first.
        EXPECT_FALSE(facets.empty()) << id;
        EXPECT_EQ(CountFacingAway(facets), 0) << id;
    }
}

// ---- The ring's fence ----

CCourse& RingOf(CCourse& course, float width, float height, int32_t originX, int32_t originY, bool metric = false,
                int32_t metres = 3)
{
    // The settings are copied after the size is restored, so the copy can't bring an older size
    // back. Returning the same course lets the call stand directly in a fence's constructor.
    course.RestoreRingSize(width, height);
    CCourseSettings settings = course.GetSettings();
    settings.displayOriginX = originX;
    settings.displayOriginY = originY;
    settings.metric = metric;
    settings.metricGridSpacing = metres;
    course.SetSettings(settings);
    return course;
}

TEST(RingFencePartTest, SmallRingHasOnlyItsCornerPosts)
{
    CCourse course;
    const CRingFencePart fence(RingOf(course, 1200, 1200, 0, 0));
    // The posts are 1200 apart and each side is 1200 long, so the next post would already fall on
    // a corner and the sides stay empty.
    EXPECT_TRUE(fence.GetSidePosts().empty());
    EXPECT_EQ(fence.GetPostSpacing(), 1200);
    CFacingRecorder facing;
    facing.Subshape(&fence, kAsDrawn, 0);
    EXPECT_EQ(CountFacingAway(facing.m_facets), 0);
    // The fence stands within the ring, 360 high with its caps.
    const CBox extent = ExtentOf(facing.m_facets);
    EXPECT_NEAR(extent.zmax, 361, 0.01f);
    EXPECT_NEAR(extent.xmax, 1200 + 6, 0.01f);
}

TEST(RingFencePartTest, PostsFromTheMiddleStandSymmetrically)
{
    CCourse course;
    // With origin 1, 1 the posts are counted from the middle of a side. Along 3600 that is 1800
    // and 1200 to either side of it, 600 and 3000. Along 2400 the middle is -1200, and one step
    // further lies on the corners, which aren't side posts.
    const CRingFencePart fence(RingOf(course, 3600, 2400, 1, 1));
    std::vector<float> xs;
    std::vector<float> ys;
    for (const auto& post : fence.GetSidePosts()) {
        // Keeps the posts of one side in each direction, y = 0 and x = 0, so that the opposite
        // side doesn't double the values.
        if (post.turn == 0 && post.at.y == 0)
            xs.push_back(post.at.x);
        if (post.turn == 90 && post.at.x == 0)
            ys.push_back(post.at.y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    EXPECT_EQ(xs, (std::vector<float> { 600, 1800, 3000 }));
    EXPECT_EQ(ys, (std::vector<float> { -1200 }));
}

TEST(RingFencePartTest, MetricGridOutsideThreeToFiveMetresGivesFour)
{
    // A metre is 393.7008 tenths of an inch, so 3 gives 1181.1024 and 5 gives 1968.504. Both 2 and
    // 6 lie outside the range and fall back to 4 metres, 1574.8032.
    for (const auto& [metres, spacing] : { std::pair { 2, 1574.8032f }, std::pair { 6, 1574.8032f },
                                           std::pair { 3, 1181.1024f }, std::pair { 5, 1968.504f } }) {
        CCourse course;
        EXPECT_NEAR(CRingFencePart(RingOf(course, 6000, 4000, 0, 2, true, metres)).GetPostSpacing(), spacing, 0.01f)
            << metres;
    }
}

// Equal rings on two different courses must give equal keys, so the key is made from values and
// not from the course's address. Changing just the x origin from 1 to 0 must change it.
TEST(RingFencePartTest, KeyFollowsTheRingAndItsOrigin)
{
    CCourse a;
    CCourse b;
    CCourse c;
    EXPECT_EQ(CRingFencePart(RingOf(a, 3600, 2400, 1, 1)).GetKey(), CRingFencePart(RingOf(b, 3600, 2400, 1, 1)).GetKey());
    EXPECT_NE(CRingFencePart(RingOf(a, 3600, 2400, 1, 1)).GetKey(), CRingFencePart(RingOf(c, 3600, 2400, 0, 1)).GetKey());
}

}
