// The named parts of the jump kinds' drawings, recorded as the faces draw them, at the places
// and sizes they are built to; and the faces' keys, which must tell apart any two drawings
// that differ, so that a changed setting redraws the jump.

#include "ObstacleFixtures.h"
#include "RecordedPaths.h"
#include "course/Course.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"
#include "obstacles/AscendingJumpData.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "obstacles/TireJumpData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Many expected numbers below are worked out by hand from these settings (300 is half of
// kLongLength, 217.5 is kHeight less 22.5), so a change here means reworking them.
constexpr float kHeight = 240;
constexpr float kLongLength = 600;
constexpr int32_t kPlanks = 5;
// An absolute allowance for float rounding, used alike for coordinates and for the components of
// normals.
constexpr float kNear = 0.01f;

// An unknown name adds a non-fatal failure and gives list 0, so the test runs on to its end but is
// still marked as failed.
int32_t ListIndex(const std::wstring& shortName)
{
    for (int32_t i = 0; i < CSpecList::kCount; ++i)
        if (GetSpecList(i).GetShortName() == shortName)
            return i;
    ADD_FAILURE() << "no list";
    return 0;
}

// For jumps whose data is CWingData: the casts are to references, so another kind of shape or data
// throws std::bad_cast rather than being passed over.
void SetWings(CShape& jump, float postWidth, float wingWidth)
{
    dynamic_cast<CWingData&>(*dynamic_cast<CJump&>(jump).GetJumpData()).SetSizes(postWidth, wingWidth);
    // The shape is built again after its data changes, as after the other setters in these tests,
    // so that the next drawing is made from the new sizes.
    jump.Rebuild();
}

// Facets are picked by the part's colour, not by the part itself, so whatever else is drawn in
// that colour comes back too. Callers that want one piece narrow the result by position with
// Where.
std::vector<CFacet> PartFacets(const CShape& shape, int32_t part)
{
    CColouredFacets recorder;
    DrawModel(shape, recorder);
    return recorder.FacetsIn(shape.GetPartColour(part));
}

template <typename Keep>
std::vector<CFacet> Where(const std::vector<CFacet>& facets, Keep keep)
{
    std::vector<CFacet> kept;
    for (const CFacet& facet : facets)
        if (keep(facet))
            kept.push_back(facet);
    return kept;
}

// A facet that crosses the limit of the test fails as a whole, since one corner outside is enough.
// This lets callers cut a piece out of a larger set without taking in facets that merely touch its
// region.
bool AllCorners(const CFacet& facet, const std::function<bool(const CVector3&)>& test)
{
    for (const CFacetCorner& corner : facet)
        if (!test(corner.position))
            return false;
    return true;
}

// Whether the facets' spans along one axis leave no gap in [from, to].
testing::AssertionResult Covers(const std::vector<CFacet>& facets, float CVector3::*axis, float from, float to)
{
    std::vector<std::pair<float, float>> spans;
    for (const CFacet& facet : facets) {
        // Start values beyond any coordinate drawn here, so that the first corner replaces both.
        float low = 1e9f;
        float high = -1e9f;
        for (const CFacetCorner& corner : facet) {
            low = std::min(low, corner.position.*axis);
            high = std::max(high, corner.position.*axis);
        }
        spans.push_back({ low, high });
    }
    // Pairs sort by their low end first, which the single sweep below relies on: once a gap is
    // met, no later span can start before it.
    std::ranges::sort(spans);
    // The sweep carries the end of the unbroken stretch. Spans 0..10, 8..20 and 25..30 asked for 0
    // to 30 move it to 10 and then 20; 25 lies past 20.01, so it stays there and the failure
    // reports 20. Parts of spans outside the range do no harm, so overshoot has to be tested
    // apart.
    float reached = from;
    for (const auto& [low, high] : spans)
        if (low <= reached + kNear)
            reached = std::max(reached, high);
    if (reached + kNear >= to)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "covered only up to " << reached << " of " << from << " to " << to;
}

// The six sides are compared one by one, and the first one out of tolerance reports the whole box,
// so that a shifted part can be told from a resized one. The hoop and the barrels, being round,
// pass a wider tolerance.
testing::AssertionResult BoxIs(const CBox& box, const CBox& expected, float tolerance = kNear)
{
    const float got[] = { box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax };
    const float want[] = { expected.xmin, expected.xmax, expected.ymin, expected.ymax, expected.zmin, expected.zmax };
    for (int i = 0; i < 6; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return testing::AssertionFailure()
                   << "x " << box.xmin << ".." << box.xmax << " y " << box.ymin << ".." << box.ymax << " z " << box.zmin
                   << ".." << box.zmax;
    return testing::AssertionSuccess();
}

std::vector<CLoggedPath> MapOf(const CShape& shape)
{
    CRecordingGraphics recorder;
    DrawMap(shape, recorder);
    return RecordedPaths(recorder);
}

// ---- A row per named part ----

struct CPartCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    uint32_t typeId;
    // The organisation list, by short name.
    const wchar_t* list;
    // Changes the shape before it is drawn; null leaves it as the course settings make it.
    std::function<void(CShape&)> setUp;
    // Holds the expectations. A fatal assertion in it ends just this function, which is enough
    // because the test does nothing after calling it.
    std::function<void(const CShape&)> check;
};

class JumpPartTest : public testing::TestWithParam<CPartCase> {
protected:
    // A member of the fixture, so it outlives the shape that the test body makes on it; the checks
    // reach it through GetCourse.
    CCourse m_course;
};

TEST_P(JumpPartTest, StandsWhereItIsBuilt)
{
    const CPartCase& c = GetParam();
    // The list and the settings are in place before the shape is made, because no Rebuild follows
    // unless setUp calls one.
    m_course.RestoreSpecList(ListIndex(c.list));
    m_course.SetJumpSettings(kHeight, kLongLength, kPlanks);
    const auto shape = MakeObstacle<CShape>(m_course, c.typeId);
    ASSERT_TRUE(shape);
    if (c.setUp)
        c.setUp(*shape);
    c.check(*shape);
}

// The approach zones on the map: two hatched bands, as (x0, y0, x1, y1) each.
void ExpectZones(const CShape& shape, const CRect& first, const CRect& second)
{
    // Must stay alive while MapOf draws: the zones are shown for as long as such an object exists.
    CApproachZonesShown shown;
    std::vector<CRect> zones;
    // Zones are known by their hatched brush, and subpaths are counted rather than paths, so two
    // bands in one path or in two give the same result. Their order is the drawing order, with the
    // band on the negative side expected first.
    for (const CLoggedPath& path : MapOf(shape))
        if (path.state.m_brushType == kHatchBrush)
            for (size_t i = 0; i < path.subpaths.size(); ++i)
                zones.push_back(path.Bounds(static_cast<int>(i)));
    // Guards the two indexed reads below; on failure it leaves this helper and the caller goes on.
    ASSERT_EQ(zones.size(), 2u);
    for (const auto& [got, want] : { std::pair { zones[0], first }, std::pair { zones[1], second } }) {
        EXPECT_NEAR(got.x0, want.x0, kNear);
        EXPECT_NEAR(got.y0, want.y0, kNear);
        EXPECT_NEAR(got.x1, want.x1, kNear);
        EXPECT_NEAR(got.y1, want.y1, kNear);
    }
}

// Band facets lower than any level bar: a bar laid from the ground up to a cup.
size_t DiagonalBandFacets(const CShape& jump)
{
    // The limit of 100 lies well under the level bars of a jump set to 240. Callers use the count
    // to tell whether there is such a bar at all, not how many facets it takes.
    return Where(PartFacets(jump, 21), [](const CFacet& f) { return AllCorners(f, [](const CVector3& p) { return p.z < 100; }); })
        .size();
}

const std::vector<CPartCase>& PartCases()
{
    // Built on the first call and kept, so that the reference handed back stays valid.
    static const std::vector<CPartCase> cases {
        { "PicketFenceTopRail", Kind::PicketFenceJump.typeId, L"Generic", nullptr,
          [](const CShape& fence) {
              // The rail is the part of the boards' colour above H - 22.5 in front of the pickets.
              const auto rail = Where(PartFacets(fence, 18), [](const CFacet& f) {
                  // Pickets share the colour and may reach the same top, but their long faces also
                  // have corners below 217.5 and so drop out. The front is the side of negative y.
                  return AllCorners(f, [](const CVector3& p) { return p.z >= kHeight - 22.5f - kNear && p.y <= kNear; });
              });
              ASSERT_FALSE(rail.empty());
              EXPECT_TRUE(BoxIs(ExtentOf(rail), { -270, 270, -7.5f, 0, kHeight - 22.5f, kHeight }));
          } },
        { "DoubleSpreadDiagonalBarUnderUSDAA", Kind::AscendingDoubleJump.typeId, L"USDAA", nullptr,
          [](const CShape& jump) { EXPECT_GT(DiagonalBandFacets(jump), 0u); } },
        { "DoubleSpreadDiagonalBarUnderAKC", Kind::AscendingDoubleJump.typeId, L"AKC", nullptr,
          [](const CShape& jump) { EXPECT_GT(DiagonalBandFacets(jump), 0u); } },
        { "DoubleSpreadWithoutDiagonalBarElsewhere", Kind::AscendingDoubleJump.typeId, L"Generic", nullptr,
          [](const CShape& jump) { EXPECT_EQ(DiagonalBandFacets(jump), 0u); } },
        { "WindowOpeningOnTheMap", Kind::WindowJump.typeId, L"Generic", nullptr,
          [](const CShape& window) {
              const auto map = MapOf(window);
              ASSERT_EQ(map.size(), 3u);
              // The last of the three paths is the opening: an outline without a fill, 240 each
              // way about the centre.
              EXPECT_TRUE(map[2].stroke);
              EXPECT_FALSE(map[2].fill);
              EXPECT_EQ(map[2].Bounds(), CRect(-120, -120, 120, 120));
          } },
        { "JumpStandLegs", Kind::SingleBarJump.typeId, L"Generic", [](CShape& jump) { SetWings(jump, 540, 0); },
          [](const CShape& jump) {
              // The stand at -(270 + 7.5): its long leg out to -115, its short one in to 65,
              // and its cross foot 115 each way, all on the ground.
              const auto low = Where(PartFacets(jump, 17), [](const CFacet& f) {
                  // Keeping negative x leaves one of the two stands, and the limit of 15 in height
                  // leaves its foot without the upright.
                  return AllCorners(f, [](const CVector3& p) { return p.z <= 15 + kNear && p.x < 0; });
              });
              // The legs lie in a strip 7.5 each side of y = 0, and the cross foot in a like strip
              // about x = -277.5. Splitting them keeps one from filling a gap in the other.
              const auto along = Where(low, [](const CFacet& f) {
                  return AllCorners(f, [](const CVector3& p) { return std::abs(p.y) <= 7.5f + kNear; });
              });
              const auto across = Where(low, [](const CFacet& f) {
                  return AllCorners(f, [](const CVector3& p) { return std::abs(p.x + 277.5f) <= 7.5f + kNear; });
              });
              // The legs must run without a gap from -392.5 to -212.5.
              EXPECT_TRUE(Covers(along, &CVector3::x, -277.5f - 115, -277.5f + 65));
              // Covers does not notice a leg that is too long. The limit is -197.5, so an inner
              // leg as long as the outer one, ending at -162.5, would fail here.
              EXPECT_LT(ExtentOf(along).xmax, -277.5f + 65 + 15);
              EXPECT_TRUE(Covers(across, &CVector3::y, -115, 115));
          } },
        { "TireCords", Kind::TireJump.typeId, L"Generic", nullptr,
          [](const CShape& tire) {
              // W 500, D 240 at H 240: the frame is 580 high; each side's cords run from the
              // ring's side at 161.5 to the frame's inside at 242.5, up to 540 and down to 47.5.
              const auto cords = PartFacets(tire, 3);
              for (const float side : { -1.0f, 1.0f }) {
                  // Multiplying by the side turns both halves into the positive one, so a single
                  // test serves left and right.
                  const auto half = Where(cords, [&](const CFacet& f) {
                      return AllCorners(f, [&](const CVector3& p) { return p.x * side > 0; });
                  });
                  EXPECT_TRUE(Covers(half, &CVector3::z, 47.5f, 540)) << side;
                  const CBox box = ExtentOf(half);
                  // On the left half the edge nearest the middle is xmax, so it is negated: an
                  // xmax of -161.5 reads as 161.5. The outer edge below is mirrored in the same
                  // way.
                  EXPECT_NEAR(side > 0 ? box.xmin : -box.xmax, 161.5f, 1.5f + kNear) << side;
                  EXPECT_NEAR(side > 0 ? box.xmax : -box.xmin, 242.5f, 1.5f + kNear) << side;
                  EXPECT_NEAR(box.zmin, 47.5f, 1.5f + kNear) << side;
                  EXPECT_NEAR(box.zmax, 540, 1.5f + kNear) << side;
              }
          } },
        // Under CPE's list each kind's zone has sizes of its own.
        { "WallApproachZones", Kind::WallJump.typeId, L"CPE", nullptr,
          [](const CShape& wall) {
              float d = 0;
              float w = 0;
              // The sizes are read from the course's own list, so the expectation follows the
              // list. The outer edge lies at d + 40 and the band is 120 deep: were d 600, the
              // first band would run from -640 to -520.
              wall.GetCourse()->GetSpecList().GetWallSafetyZone(d, w);
              ExpectZones(wall, { -w / 2, -(d + 40), w / 2, -(d + 40 - 120) }, { -w / 2, d + 40 - 120, w / 2, d + 40 });
          } },
        { "TireApproachZones", Kind::TireJump.typeId, L"CPE", nullptr,
          [](const CShape& tire) {
              float d = 0;
              float w = 0;
              tire.GetCourse()->GetSpecList().GetTireSafetyZone(d, w);
              // Here the outer edge lies at d itself, without the 40 that the wall adds.
              ExpectZones(tire, { -w / 2, -d, w / 2, -(d - 120) }, { -w / 2, d - 120, w / 2, d });
          } },
        { "PlatformJumpApproachZones", Kind::PlatformJump.typeId, L"CPE", nullptr,
          [](const CShape& platform) {
              float d = 0;
              float w = 0;
              platform.GetCourse()->GetSpecList().GetSpreadJumpSafetyZone(d, w);
              // This kind is approached along x, so the bands' depth is in x and their width in y.
              // They are again 120 deep, from d + 440 to d + 560.
              ExpectZones(platform, { -(d + 560), -w / 2, -(d + 440), w / 2 }, { d + 440, -w / 2, d + 560, w / 2 });
          } },
        // The long jump's zones lie 720 beyond its ends, 840 wide, under most lists, and 960
        // wide under CPE's.
        { "LongJumpApproachZones", Kind::LongJump.typeId, L"Generic", nullptr,
          [](const CShape& jump) {
              // Half the length of 600 puts the jump's end at 300, so the bands lie from 900 to
              // 1020 on either side; 420 is half of 840.
              ExpectZones(jump, { -420, -(300 + 720), 420, -(300 + 600) }, { -420, 300 + 600, 420, 300 + 720 });
          } },
        { "LongJumpApproachZonesUnderCPE", Kind::LongJump.typeId, L"CPE", nullptr,
          [](const CShape& jump) {
              ExpectZones(jump, { -480, -(300 + 720), 480, -(300 + 600) }, { -480, 300 + 600, 480, 300 + 720 });
          } },
        // The arch: a half ring of radius 170 on the leg tops at 177.5, its pipe 6 thick.
        { "HoopArch", Kind::Hoop.typeId, L"Generic", nullptr,
          [](const CShape& hoop) {
              // Half the pipe's thickness is taken as 6 here: 170 + 6 gives 176 to each side, and
              // 177.5 + 176 gives the top at 353.5.
              EXPECT_TRUE(BoxIs(ExtentOf(PartFacets(hoop, 12)), { -176, 176, -6, 6, 177.5f, 353.5f }, 0.5f));
          } },
        // The pool's edging: 15 high round 480 by the long-jump length.
        { "WaterEdging", Kind::WaterJump.typeId, L"Generic", nullptr,
          [](const CShape& water) {
              EXPECT_TRUE(BoxIs(ExtentOf(PartFacets(water, 18)), { -240, 240, -300, 300, 0, 15 }));
          } },
        // Two barrels 335 high of radius 120 at 390 each side, their hoops 5 proud.
        { "BarrelJumpBarrels", Kind::BarrelJump.typeId, L"Generic", nullptr,
          [](const CShape& jump) {
              const auto barrels = PartFacets(jump, 0);
              for (const float side : { -1.0f, 1.0f }) {
                  const auto one = Where(barrels, [&](const CFacet& f) {
                      return AllCorners(f, [&](const CVector3& p) { return p.x * side > 0; });
                  });
                  const CBox box = ExtentOf(one);
                  // The left barrel's box is mirrored, its two x limits negated and swapped, so
                  // that both meet one expected box. That box is 390 less and plus 125, the radius
                  // with its hoop: 265 to 515.
                  EXPECT_TRUE(BoxIs(side > 0 ? box : CBox { -box.xmax, -box.xmin, box.ymin, box.ymax, box.zmin, box.zmax },
                                    { 265, 515, -125, 125, 0, 335 }, 0.5f))
                      << side;
              }
          } },
        // Lit from above on both sides, and seen from both.
        { "BrushPanelFacesUpBothWays", Kind::BrushJump.typeId, L"Generic", nullptr,
          [](const CShape& brush) {
              CColouredFacets recorder;
              DrawModel(brush, recorder);
              // The panel is found by its opaque white colour instead of by a part number.
              const auto panel = recorder.FacetsIn(0xFFFFFFFF);
              ASSERT_FALSE(panel.empty());
              int towardsMinusY = 0;
              int towardsPlusY = 0;
              for (const CFacet& f : panel) {
                  // The panel stands upright in the plane y = 0, yet its normals must point
                  // straight up, so that both sides take the same light.
                  for (const CFacetCorner& corner : f) {
                      EXPECT_NEAR(corner.normal.x, 0, kNear);
                      EXPECT_NEAR(corner.normal.y, 0, kNear);
                      EXPECT_NEAR(corner.normal.z, 1, kNear);
                  }
                  // As the normals say nothing about which way a facet faces, the winding is used:
                  // the cross product of two edges points along y to one side or the other. Facets
                  // of both windings must be there.
                  const CVector3 g =
                      Cross(Minus(f[1].position, f[0].position), Minus(f[2].position, f[0].position));
                  (g.y < 0 ? towardsMinusY : towardsPlusY) += 1;
              }
              EXPECT_GT(towardsMinusY, 0);
              EXPECT_GT(towardsPlusY, 0);
              // Flat in y, and 30 short of the jump's height: its top is at 210.
              EXPECT_TRUE(BoxIs(ExtentOf(panel), { -260, 260, 0, 0, 0, kHeight - 30 }));
          } },
        // The well's wall, roof slopes and gables each face away from its axis.
        { "WishingWellFacesOutwards", Kind::WishingWell.typeId, L"Generic", nullptr,
          [](const CShape& well) {
              const auto brick = PartFacets(well, 1);
              ASSERT_FALSE(brick.empty());
              int outwards = 0;
              for (const CFacet& f : brick)
                  for (const CFacetCorner& corner : f) {
                      // The normal's share pointing away from the upright axis, scaled by the
                      // distance from it. A normal of (1, 0, 0) at x = 100 gives 100; one turned
                      // inwards gives -100, and one straight up gives 0.
                      const float along = corner.normal.x * corner.position.x + corner.normal.y * corner.position.y;
                      EXPECT_GE(along, -kNear) << corner.position.x << "," << corner.position.y << "," << corner.position.z;
                      // Zero passes the test above, so normals that all pointed up would pass as
                      // well. Counting those clearly above zero makes sure that some really face
                      // outwards.
                      outwards += along > 1 ? 1 : 0;
                  }
              EXPECT_GT(outwards, 0);
          } },
        // A leaning upright's slat stops at the vertical slat under its end of the top rail
        // (the rail runs from y = -65 to 65; those slats from 50 to 80 each side).
        { "LeaningSlatsStopAtTheEndSlats", Kind::LevelDoubleJump.typeId, L"Generic", [](CShape& jump) { SetWings(jump, 540, 0); },
          [](const CShape& jump) {
              const auto slats = PartFacets(jump, 13);
              ASSERT_FALSE(slats.empty());
              for (const CFacet& f : slats)
                  for (const CFacetCorner& corner : f) {
                      const float y = std::abs(corner.position.y);
                      // A leaning slat that ran on into the vertical one would have corners
                      // strictly between 50 and 80. The rail ends at 65, and the vertical slat
                      // spans 15 to each side of that.
                      EXPECT_TRUE(y <= 50 + kNear || y >= 80 - kNear) << corner.position.y << " at " << corner.position.z;
                  }
              // The vertical slat must itself be there across the whole of 50 to 80; without this,
              // a drawing that lacked it would pass the loop above.
              EXPECT_TRUE(Covers(Where(slats, [](const CFacet& f) {
                                     return AllCorners(f, [](const CVector3& p) { return p.y >= 50 - kNear; });
                                 }),
                                 &CVector3::y, 50, 80));
          } },
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Parts, JumpPartTest, testing::ValuesIn(PartCases()),
                         [](const testing::TestParamInfo<CPartCase>& info) { return std::string(info.param.name); });

// ---- Face keys ----

std::string Rounded(float value)
{
    // Whole hundredths, so that float noise does not make two prints differ: 12.344 gives "1234".
    // Names of variations use it too, so a height of 120 reads "height 12000".
    return std::to_string(std::lround(value * 100));
}

// What a 3D drawing looks like: each triangle's corners, normals and colour, and the key and
// placement of each drawable it drew; beside it, what each of those drawables looks like in
// its own frame, by key.
class CModelPrint : public CColouredFacets {
public:
    // The map belongs to the test and is shared by the prints of all variations, so a key used for
    // two different drawables is found even when they come from different shapes.
    explicit CModelPrint(std::map<std::string, std::string>& drawables) : m_drawables(drawables) {}

    // The drawable is drawn into a print of its own, so its facets do not join this one's. This
    // print holds just its key and placement, and a difference inside the drawable shows up as a
    // clash of its key instead.
    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        if (!drawable)
            return;
        CModelPrint alone(m_drawables);
        drawable->Draw(&alone);
        const std::string print = alone.Print();
        // The first print seen under a key is kept, and later ones are held against it.
        const auto [at, added] = m_drawables.insert({ drawable->GetKey(), print });
        if (!added && at->second != print)
            m_clashes.push_back(drawable->GetKey());
        // The nested print is dropped on return, so clashes found deeper down are passed up here.
        m_clashes.insert(m_clashes.end(), alone.m_clashes.begin(), alone.m_clashes.end());
        m_placed += drawable->GetKey() + " at";
        // The images of the origin and the three unit points fix the whole placement, turn and
        // scale included. A plain shift by 10 along x prints the origin as "1000 0 0" and the
        // first unit point as "1100 0 0".
        for (const CVector3& p : { CVector3 { 0, 0, 0 }, CVector3 { 1, 0, 0 }, CVector3 { 0, 1, 0 }, CVector3 { 0, 0, 1 } }) {
            const CVector3 q = GetTransform().Apply(p);
            m_placed += " " + Rounded(q.x) + " " + Rounded(q.y) + " " + Rounded(q.z);
        }
        m_placed += ";";
    }

    // Facets are printed in drawing order, so the same facets in another order count as another
    // drawing. The placed drawables come first, wherever they were drawn among the facets.
    std::string Print() const
    {
        std::string print = m_placed;
        for (size_t i = 0; i < m_facets.size(); ++i) {
            print += std::to_string(m_colours[i]);
            for (const CFacetCorner& corner : m_facets[i])
                for (const float v : { corner.position.x, corner.position.y, corner.position.z, corner.normal.x,
                                       corner.normal.y, corner.normal.z })
                    print += " " + Rounded(v);
            print += ";";
        }
        return print;
    }

    std::vector<std::string> m_clashes;

private:
    std::map<std::string, std::string>& m_drawables;
    std::string m_placed;
};

std::string MapPrint(const CShape& shape)
{
    CRecordingGraphics recorder;
    DrawMap(shape, recorder);
    // The record is grouped by sort: first the calls, then the state of each path, then the texts.
    std::string print;
    for (const std::string& call : recorder.m_calls)
        print += call + ";";
    for (const CDrawingState& state : recorder.m_pathStates)
        print += std::to_string(state.m_strokeColor) + " " + std::to_string(state.m_fillColor) + " "
                 + std::to_string(static_cast<int>(state.m_brushType)) + " " + Rounded(state.m_lineWidth) + ";";
    for (const std::wstring& text : recorder.m_texts)
        print += std::string(text.begin(), text.end()) + ";";
    return print;
}

// One change from the standard course and jump.
struct CVariation {
    std::string name;
    // Applied before the shape is made; null leaves the standard course.
    std::function<void(CCourse&)> course;
    // Applied to the finished shape, and so has to rebuild it; null leaves it as made.
    std::function<void(CShape&)> shape;
};

// The probe is read just for its type, its parts and its kind of data. The functions returned hold
// plain values and do not refer to it, so they can be applied to fresh shapes.
std::vector<CVariation> Variations(const CShape& probe)
{
    // Comes first, so that later variations which share its key are compared with the standard
    // drawing.
    std::vector<CVariation> variations { { "standard", nullptr, nullptr } };
    // SetJumpSettings takes all three values at once, so the other two are passed again at their
    // standard values.
    for (const float height : { 120.0f, 300.0f })
        variations.push_back({ "height " + Rounded(height),
                               [height](CCourse& c) { c.SetJumpSettings(height, kLongLength, kPlanks); }, nullptr });
    for (const float length : { 480.0f, 900.0f })
        variations.push_back({ "length " + Rounded(length),
                               [length](CCourse& c) { c.SetJumpSettings(kHeight, length, kPlanks); }, nullptr });
    for (const int32_t planks : { 3, 7 })
        variations.push_back({ "planks " + std::to_string(planks),
                               [planks](CCourse& c) { c.SetJumpSettings(kHeight, kLongLength, planks); }, nullptr });
    // Starts at 1 because list 0 is the standard one that the test restores beforehand.
    for (int32_t list = 1; list < CSpecList::kCount; ++list)
        variations.push_back({ "list " + std::to_string(list), [list](CCourse& c) { c.RestoreSpecList(list); }, nullptr });
    for (const auto& [part, unused] : probe.GetType()->GetPartColours().GetParts()) {
        const int32_t p = part;
        variations.push_back({ "colour of part " + std::to_string(p), nullptr, [p](CShape& s) {
                                  // One index serves for all parts. Where a part already has that
                                  // colour the drawing stays the same, and sharing the standard
                                  // key is then right.
                                  s.GetPartColours().SetColourIndex(p, 3);
                                  s.Rebuild();
                              } });
    }
    const auto* jump = dynamic_cast<const CJump*>(&probe);
    // Null for a kind that is not a CJump; the casts below then give null as well, and no
    // variation of its data is added.
    const CJumpData* data = jump ? jump->GetJumpData() : nullptr;
    if (dynamic_cast<const CWingData*>(data)) {
        for (const auto& [post, wing] : { std::pair { 600.0f, 240.0f }, std::pair { 540.0f, 0.0f }, std::pair { 540.0f, 120.0f } })
            variations.push_back({ "wings " + Rounded(post) + " " + Rounded(wing), nullptr,
                                   [post, wing](CShape& s) { SetWings(s, post, wing); } });
    } else if (dynamic_cast<const CTireJumpData*>(data)) {
        for (const auto& [width, diameter] : { std::pair { 600.0f, 240.0f }, std::pair { 500.0f, 300.0f } })
            variations.push_back({ "tire " + Rounded(width) + " " + Rounded(diameter), nullptr, [width, diameter](CShape& s) {
                                      dynamic_cast<CTireJumpData&>(*dynamic_cast<CJump&>(s).GetJumpData()).SetSizes(width, diameter);
                                      s.Rebuild();
                                  } });
    } else if (dynamic_cast<const CAscendingJumpData*>(data)) {
        variations.push_back({ "ascending", nullptr, [](CShape& s) {
                                  dynamic_cast<CAscendingJumpData&>(*dynamic_cast<CJump&>(s).GetJumpData()).SetAscending(true);
                                  s.Rebuild();
                              } });
    }
    return variations;
}

class JumpFaceKeyTest : public testing::TestWithParam<uint32_t> {};

// Renderers keep one picture per key: two settings that draw a face differently must give it
// different keys, and a drawable of one key must always draw the same.
TEST_P(JumpFaceKeyTest, EveryChangedDrawingHasAKeyOfItsOwn)
{
    const uint32_t typeId = GetParam();
    // Declared before the probe, so that it is destroyed after it.
    CCourse probeCourse;
    probeCourse.RestoreSpecList(0);
    const auto probe = MakeObstacle<CShape>(probeCourse, typeId);
    ASSERT_TRUE(probe);
    // From a key to the first print made under it and the name of the variation that made it, for
    // the failure message. The tables span both passes, so showing the zones must change the key
    // wherever it changes the drawing.
    std::map<std::string, std::pair<std::string, std::string>> maps;
    std::map<std::string, std::pair<std::string, std::string>> models;
    std::map<std::string, std::string> drawables;
    int distinctModels = 0;
    for (const bool zones : { false, true }) {
        // Held for the whole pass, so the zones count both when the keys are made and when the
        // faces are drawn.
        std::unique_ptr<CApproachZonesShown> shown = zones ? std::make_unique<CApproachZonesShown>() : nullptr;
        for (const CVariation& variation : Variations(*probe)) {
            const std::string name = variation.name + (zones ? " with zones" : "");
            CCourse course;
            course.RestoreSpecList(0);
            course.SetJumpSettings(kHeight, kLongLength, kPlanks);
            if (variation.course)
                variation.course(course);
            const auto shape = MakeObstacle<CShape>(course, typeId);
            ASSERT_TRUE(shape);
            if (variation.shape)
                variation.shape(*shape);
            // Both keys are brought up to date after the last change to the shape and before they
            // are read below.
            shape->UpdateFaceKey(CShape::FaceMode::Map);
            shape->UpdateFaceKey(CShape::FaceMode::Scene3D);

            // insert leaves an existing entry alone, so newMap is false when the key was met
            // before, and the map is then drawn again to compare it with the stored print. One
            // drawing under two keys is not an error here.
            const auto [map, newMap] = maps.insert({ shape->GetFace2D().GetKey(), { MapPrint(*shape), name } });
            EXPECT_TRUE(newMap || map->second.first == MapPrint(*shape))
                << "the map of " << name << " differs from that of " << map->second.second << " under one key";

            CModelPrint print(drawables);
            DrawModel(*shape, print);
            const auto [model, newModel] = models.insert({ shape->GetFace3D().GetKey(), { print.Print(), name } });
            EXPECT_TRUE(newModel || model->second.first == print.Print())
                << "the model of " << name << " differs from that of " << model->second.second << " under one key";
            // Counts different 3D keys. At least two are needed at the end, so that a kind whose
            // key never changed could not pass by comparing nothing new.
            distinctModels += newModel ? 1 : 0;
            EXPECT_TRUE(print.m_clashes.empty()) << print.m_clashes.size() << " drawables of " << name
                                                 << " draw otherwise than before under one key";
        }
    }
    EXPECT_GT(distinctModels, 1);
}

// The kinds are listed by hand, so a new one has to be added here to be covered.
INSTANTIATE_TEST_SUITE_P(Kinds, JumpFaceKeyTest,
                         testing::Values(200u, 260u, 20u, 150u, 160u, 330u, 357u, 353u, 210u, 170u, 230u, 40u, 180u,
                                         320u, 115u, 380u, 360u, 390u, 30u, 240u));

}
