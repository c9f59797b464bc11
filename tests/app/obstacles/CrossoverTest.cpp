// The crossover: its plank layouts with their handles and gates, its record and old text, its
// dialog, its drawings and the ramp part its planks are drawn with.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "ObstacleFixtures.h"
#include "colours/Palette.h"
#include "dialogs/CrossoverDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "obstacles/Crossover.h"
#include "obstacles/RampPart.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Layout = CCrossover::Layout;

// sqrt(1440^2 - 480^2) and 160 more, from the defaults.
constexpr float kRun = 1357.6450f;
// Half the default table width of 320 added to the run. It holds only for 320 by 1440 by 480, so a
// test that sets other sizes has to work out its own reach.
constexpr float kReach = 1517.6450f;

// Googletest builds a new fixture object for each test, so every test starts from a fresh course.
// The crossovers are locals of the test body and are destroyed before m_course, the course they
// were made with.
class CrossoverTest : public testing::Test {
protected:
    std::unique_ptr<CCrossover> Make() { return MakeObstacle<CCrossover>(m_course, Kind::Crossover.typeId); }

    CCourse m_course;
};

// Pins the defaults that the other tests lean on. The run is the plank's ground length,
// sqrt(1440^2 - 480^2) = 1357.645, and the reach adds the 160 from the table's centre to its edge.
TEST_F(CrossoverTest, DefaultsReachTheirPlankEndsAtRunPlusHalfTheTable)
{
    const auto crossover = Make();
    ASSERT_NE(crossover, nullptr);
    EXPECT_EQ(crossover->GetPlatformWidth(), 320);
    EXPECT_EQ(crossover->GetPlankLength(), 1440);
    EXPECT_EQ(crossover->GetHeight(), 480);
    EXPECT_NEAR(crossover->GetRun(), kRun, 1e-3);
    EXPECT_NEAR(crossover->GetReach(), kReach, 1e-3);
    EXPECT_EQ(crossover->GetCategory(), ShapeCategory::Contact);
    EXPECT_EQ(crossover->GetEditLevel(), EditLevel::MoveAndRotate);
}

// The order of handles matters, since they are compared index by index. The order of gates does
// not, because both lists of portals are sorted before they are compared.
struct CLayoutRow {
    const char* name;
    Layout layout;
    // Handles in units of the reach.
    std::vector<CPoint> handles;
    // The gates' directions, each a line and a reverse portal at the reach.
    std::vector<CPoint> gates;
    float rotationOffset;
};

class CrossoverLayoutTest : public CrossoverTest, public testing::WithParamInterface<CLayoutRow> {};

// Make() gives four planks, so Rebuild() follows SetLayout() before the portals are looked at. A
// row checks positions against the reach and directions against vectors of length 10000.
TEST_P(CrossoverLayoutTest, HandlesGatesAndTurn)
{
    const CLayoutRow& row = GetParam();
    auto crossover = Make();
    crossover->SetLayout(row.layout);
    crossover->Rebuild();

    ASSERT_EQ(crossover->GetHandleCount(), static_cast<int>(row.handles.size()));
    for (size_t i = 0; i < row.handles.size(); ++i) {
        const CPoint handle = crossover->GetHandle(static_cast<int>(i));
        EXPECT_NEAR(handle.x, row.handles[i].x * kReach, 1e-2) << i;
        EXPECT_NEAR(handle.y, row.handles[i].y * kReach, 1e-2) << i;
        // Coordinate points are the handles moved up by one, because point 0 is the centre.
        // TwoAtRightAngle, for example, has two handles and three coordinate points.
        const CPoint point = crossover->GetCoordinatePoint(static_cast<int>(i) + 1);
        EXPECT_EQ(point.x, handle.x);
        EXPECT_EQ(point.y, handle.y);
    }
    EXPECT_EQ(crossover->GetCoordinatePointCount(), static_cast<int>(row.handles.size()) + 1);
    EXPECT_EQ(crossover->GetCoordinatePoint(0).x, 0);
    EXPECT_EQ(crossover->GetRotationOffset(), row.rotationOffset);

    // Each gate direction stands for two portals: a line portal pointing that way and a reverse
    // portal pointing the opposite way. Four gates therefore expect eight portals. Negating a 0
    // gives -0, which compares equal to 0, so the result still matches.
    std::vector<std::pair<uint32_t, CPoint>> expected;
    for (CPoint direction : row.gates) {
        expected.push_back({ CPortal::kLine, direction });
        expected.push_back({ CPortal::kReverse, direction * -1 });
    }
    std::vector<std::pair<uint32_t, CPoint>> actual;
    for (const CPortal* portal : crossover->GetPortals()) {
        const CPoint at = portal->GetPosition();
        // Turning a reverse portal's direction round gives the outward direction for both kinds.
        // The reverse portal on the -x plank points along { 10000, 0 }, which becomes { -10000, 0
        // }; divided by 10000 and multiplied by the reach, that puts it at x = -1517.645.
        const CPoint line = portal->GetKindBits() == CPortal::kLine ? portal->GetDirection() : portal->GetDirection() * -1;
        // Each gate at the plank end its line portal points out of.
        EXPECT_NEAR(at.x, line.x / 10000 * kReach, 1e-2);
        EXPECT_NEAR(at.y, line.y / 10000 * kReach, 1e-2);
        EXPECT_EQ(portal->GetHalfWidth(), 0);
        actual.push_back({ portal->GetKindBits(), portal->GetDirection() });
    }
    // Sorts by kind bits, then x, then y, so the comparison does not depend on the order in which
    // GetPortals() lists the gates. Both lists must be sorted with the same order.
    auto order = [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
    };
    std::ranges::sort(expected, order);
    std::ranges::sort(actual, order);
    EXPECT_EQ(actual, expected);
}

// The last argument names each test after its row. Googletest accepts only unique, non-empty names
// here, so a new row needs a name of its own made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CrossoverLayoutTest,
    testing::Values(
        CLayoutRow { "FourPlanks", Layout::FourPlanks, { { -1, 0 }, { 1, 0 }, { 0, 1 }, { 0, -1 } },
                     { { -10000, 0 }, { 10000, 0 }, { 0, -10000 }, { 0, 10000 } }, 0 },
        CLayoutRow { "ThreePlanks", Layout::ThreePlanks, { { -1, 0 }, { 1, 0 }, { 0, 1 } },
                     { { -10000, 0 }, { 10000, 0 }, { 0, 10000 } }, 0 },
        CLayoutRow { "TwoInLine", Layout::TwoInLine, { { -1, 0 }, { 1, 0 } }, { { -10000, 0 }, { 10000, 0 } }, 0 },
        // Pairs 1 and 4 only, and a quarter turn.
        CLayoutRow { "TwoAtRightAngle", Layout::TwoAtRightAngle, { { -1, 0 }, { 0, 1 } },
                     { { -10000, 0 }, { 0, 10000 } }, 90 }),
    [](const auto& info) { return std::string(info.param.name); });

// Two planks in line have handles 0 and 1, so index 2 is the first one outside. The call still
// returns a point, with x at 0, and reports exactly one check. The counter is created before the
// call so that it sees that check.
TEST_F(CrossoverTest, AHandleBeyondTheLayoutsFailsACheck)
{
    auto crossover = Make();
    crossover->SetLayout(Layout::TwoInLine);
    CExpectedCheck expected("Crossover");
    EXPECT_EQ(crossover->GetHandle(2).x, 0);
    EXPECT_EQ(expected.GetCount(), 1);
}

// fileName is the shape's name in the old text, rest is what follows it, and layout is the result
// expected. DogWalkTest.cpp has a different struct of this name; the unnamed namespaces keep the
// two definitions apart.
struct CLegacyRow {
    const char* fileName;
    const char* rest;
    Layout layout;
};

class CrossoverLegacyTest : public CrossoverTest, public testing::WithParamInterface<CLegacyRow> {};

// Starting from TwoInLine instead of the default lets the rows that expect FourPlanks show that
// reading really sets the layout and does not merely leave it alone.
TEST_P(CrossoverLegacyTest, TakesTheLayoutFromTheNameOrTheNumber)
{
    auto crossover = Make();
    crossover->SetLayout(Layout::TwoInLine);
    ReadTextInto(*crossover, GetParam().fileName, GetParam().rest);
    EXPECT_EQ(crossover->GetLayout(), GetParam().layout) << GetParam().fileName << " " << GetParam().rest;
    // The sizes stay the defaults.
    EXPECT_EQ(crossover->GetPlankLength(), 1440);
}

// A number outweighs the name: "Crossover3Planks" with 3 gives the right angle, not three planks.
// The name decides only when no number follows. A number that is no layout, such as 4, 12 or -1,
// gives four planks even after the name with 3Planks.
INSTANTIATE_TEST_SUITE_P(Lines, CrossoverLegacyTest,
                         testing::Values(CLegacyRow { "Crossover", "", Layout::FourPlanks },
                                         CLegacyRow { "Crossover3Planks", "", Layout::ThreePlanks },
                                         CLegacyRow { "Crossover4Planks", "", Layout::FourPlanks },
                                         CLegacyRow { "Crossover", "2", Layout::TwoInLine },
                                         CLegacyRow { "Crossover3Planks", "3", Layout::TwoAtRightAngle },
                                         CLegacyRow { "Crossover3Planks", "4", Layout::FourPlanks },
                                         CLegacyRow { "Crossover", "12", Layout::FourPlanks },
                                         // Below 0 is no layout either.
                                         CLegacyRow { "Crossover", "-1", Layout::FourPlanks }));

// The record has seven bytes: one for the layout and two for each size, low byte first. 0x2F 0x01
// is 303, 0x38 0x04 is 1080 and 0xAE 0x01 is 430. Major versions 3 and 4 write the same bytes, and
// writing again what was read must give the same record.
TEST_F(CrossoverTest, RecordIsTheLayoutThenWidthPlankLengthAndHeight)
{
    auto crossover = Make();
    crossover->SetLayout(Layout::TwoInLine);
    crossover->SetSize(303, 1080, 430);
    const std::string record = Bytes({ 2, 0x2F, 0x01, 0x38, 0x04, 0xAE, 0x01 });
    for (int32_t major : { 3, 4 }) {
        EXPECT_EQ(Hex(RecordOf(*crossover, major)), Hex(record)) << major;
        auto read = Make();
        ReadRecordInto(*read, record, major);
        EXPECT_EQ(read->GetLayout(), Layout::TwoInLine);
        EXPECT_EQ(read->GetPlatformWidth(), 303);
        EXPECT_EQ(read->GetPlankLength(), 1080);
        EXPECT_EQ(read->GetHeight(), 430);
        EXPECT_EQ(RecordOf(*read, major), record);
    }
}

// The record holds 303 and 1080 with a height of 0. That height rejects all three sizes together,
// so the width and plank length stay at 320 and 1440, yet the layout byte 3 is still used.
TEST_F(CrossoverTest, AHeightOfZeroKeepsTheLengthsAndTakesTheLayout)
{
    auto crossover = Make();
    ReadRecordInto(*crossover, Bytes({ 3, 0x2F, 0x01, 0x38, 0x04, 0, 0 }), 4);
    EXPECT_EQ(crossover->GetLayout(), Layout::TwoAtRightAngle);
    EXPECT_EQ(crossover->GetPlatformWidth(), 320);
    EXPECT_EQ(crossover->GetPlankLength(), 1440);
    EXPECT_EQ(crossover->GetHeight(), 480);
}

// The sizes in this record are the defaults 320, 1440 and 480, so only the layout byte 9 is out of
// the ordinary. The crossover starts with two planks, so the four handles can only come from the
// reading.
TEST_F(CrossoverTest, ALayoutOutsideTheFourReadsAsFourPlanks)
{
    auto crossover = Make();
    crossover->SetLayout(Layout::TwoInLine);
    ReadRecordInto(*crossover, Bytes({ 9, 0x40, 0x01, 0xA0, 0x05, 0xE0, 0x01 }), 4);
    EXPECT_EQ(crossover->GetLayout(), Layout::FourPlanks);
    EXPECT_EQ(crossover->GetHandleCount(), 4);
}

// A table higher than its planks are long had no run: its plank ends, gates and model were
// not numbers.
TEST_F(CrossoverTest, AHeightOfThePlankLengthOrMoreStandsThePlanksUpright)
{
    auto crossover = Make();
    // W 320, P 600, H 900.
    ReadRecordInto(*crossover, Bytes({ 0, 0x40, 0x01, 0x58, 0x02, 0x84, 0x03 }), 4);
    // The height is lowered to the plank length, not the plank lengthened: 900 becomes 600. The
    // run is then sqrt(600^2 - 600^2) = 0, and the plank ends lie at the table's edge, 320 / 2 =
    // 160 from the centre.
    EXPECT_EQ(crossover->GetHeight(), 600);
    EXPECT_EQ(crossover->GetRun(), 0);
    EXPECT_EQ(crossover->GetHandle(0).x, -160);
    for (const CPortal* portal : crossover->GetPortals())
        EXPECT_TRUE(std::isfinite(portal->GetPosition().x) && std::isfinite(portal->GetPosition().y));
    CRecordingGraphics map;
    DrawMap(*crossover, map);
    EXPECT_FALSE(HasNonFinite(map.m_calls));
    CColouredFacets model;
    DrawModel(*crossover, model);
    EXPECT_FALSE(model.m_facets.empty());
    EXPECT_TRUE(model.AllFinite());
}

// The two crossovers differ in layout, plank length (1440 and 1200) and height (480 and 430) but
// share the width of 320. A size that differs shows as a raw 0, and applying the dialog must leave
// such a field alone.
TEST_F(CrossoverTest, DialogTakesEveryFieldThatIsNotMixed)
{
    auto first = Make();
    auto second = Make();
    second->SetSize(320, 1200, 430);
    second->SetLayout(Layout::TwoInLine);
    CCrossoverDlg dialog(&m_course);
    first->AddToPropertiesDialog(&dialog);
    second->AddToPropertiesDialog(&dialog);
    EXPECT_TRUE(dialog.IsWhichPlanksMixed());
    EXPECT_EQ(dialog.GetRawPlankLength(), 0);
    EXPECT_EQ(dialog.GetRawHeight(), 0);
    EXPECT_EQ(dialog.GetRawPlatformWidth(), 320);

    // The common width for both; each keeps its own planks and layout.
    first->SetSize(303, 1440, 480);
    first->ApplyPropertiesDialog(&dialog);
    second->ApplyPropertiesDialog(&dialog);
    // The first width was changed to 303 after the dialog had collected 320, so finding 320 here
    // proves that the common value was written back.
    EXPECT_EQ(first->GetPlatformWidth(), 320);
    EXPECT_EQ(second->GetPlatformWidth(), 320);
    EXPECT_EQ(first->GetPlankLength(), 1440);
    EXPECT_EQ(second->GetPlankLength(), 1200);
    EXPECT_EQ(first->GetHeight(), 480);
    EXPECT_EQ(second->GetHeight(), 430);
    EXPECT_EQ(first->GetLayout(), Layout::FourPlanks);
    EXPECT_EQ(second->GetLayout(), Layout::TwoInLine);
}

// The height is limited by the plank length from the same dialog, 720, and not by the 1440 the
// crossover had before, under which 900 would have been allowed.
TEST_F(CrossoverTest, ADialogHeightAboveThePlankLengthIsKeptToIt)
{
    auto crossover = Make();
    CCrossoverDlg dialog(&m_course);
    dialog.SetPlankLength(720);
    dialog.SetHeight(900);
    crossover->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(crossover->GetPlankLength(), 720);
    EXPECT_EQ(crossover->GetHeight(), 720);
    // The creation template: the standard sizes, four planks.
    auto created = Make();
    // No crossover was added to this dialog, so it still holds its own starting values. They
    // differ from the 1440, 480 and 320 of Make(), which shows that each size was taken over.
    CCrossoverDlg standard(&m_course);
    created->ApplyPropertiesDialog(&standard);
    EXPECT_EQ(created->GetPlankLength(), 1080);
    EXPECT_EQ(created->GetHeight(), 430);
    EXPECT_EQ(created->GetPlatformWidth(), 303);
}

// Both directions, filling the dialog and reading from it, must notice the wrong dialog. Each
// reports one check, hence the count of 2.
TEST_F(CrossoverTest, ADialogOfAnotherKindFailsACheckAndChangesNothing)
{
    auto crossover = Make();
    CShapePropertiesDlg other(&m_course, CShapeType::kUnsetNameId);
    CExpectedCheck expected("Crossover");
    crossover->PropertiesToDialog(&other);
    crossover->PropertiesFromDialog(&other);
    EXPECT_EQ(expected.GetCount(), 2);
    EXPECT_EQ(crossover->GetPlankLength(), 1440);
}

TEST_F(CrossoverTest, MapShowsTheContactZonesOverTheLast360AlongTheSlope)
{
    auto crossover = Make();
    crossover->SetLayout(Layout::TwoInLine);
    CRecordingGraphics map;
    DrawMap(*crossover, map);
    // The zone on the -x plank, in the second path: from -R to -R + 360 run / P.
    const float zoneEnd = -kReach + 360 * kRun / 1440;
    // Finds the path that starts at the foot of the -x plank. LoggedPoint runs on each logged call
    // before its kind is tested, so it has to cope with calls that carry no point.
    const auto zone = std::ranges::find_if(map.m_calls, [&](const std::string& call) {
        const CPoint p = LoggedPoint(call);
        return call.starts_with("MoveTo") && std::abs(p.x + kReach) < 0.05f;
    });
    ASSERT_NE(zone, map.m_calls.end());
    bool reachesZoneEnd = false;
    // Looks only as far as the end of that path, so that a point of another shape cannot match.
    // The 360 along the slope cover 360 * 1357.645 / 1440 = 339.41 on the map, which puts the
    // zone's end at x = -1178.23.
    for (auto call = zone; call != map.m_calls.end() && *call != "EndPath"; ++call)
        reachesZoneEnd = reachesZoneEnd || std::abs(LoggedPoint(*call).x - zoneEnd) < 0.05f;
    EXPECT_TRUE(reachesZoneEnd);
    EXPECT_FALSE(HasNonFinite(map.m_calls));
}

// The ramp part alone: from its top at the origin down to the ground, the contact colour on
// the last 420 along the slope, a slat every 120.
TEST(RampPartTest, RunsDownToTheGroundWithItsContactZoneAtTheFoot)
{
    // Three different colour indices, because the contact zone's facets are picked out below by
    // colour alone.
    const int32_t contact = 20;
    const int32_t plank = 60;
    const int32_t hinge = 100;
    const CRampPart ramp(contact, plank, hinge, 480, 1440);
    // The slope drops 480 - 15 = 465 over a plank of 1440, which gives about 0.329 radians. The
    // foot then lies at 1440 cos(theta) = 1362.86, and the leaning top edge adds about 4.84.
    const float theta = std::asin(465.0f / 1440);
    EXPECT_NEAR(ramp.GetSlope(), theta, 1e-6);

    CColouredFacets recorder;
    recorder.Subshape(&ramp, kAsDrawn, 0);
    const CBox all = ExtentOf(recorder.m_facets);
    // The plank's foot, and its top edge leaning 15 sin(theta) beyond it.
    EXPECT_NEAR(all.xmax, 1440 * std::cos(theta) + 15 * std::sin(theta), 0.5);
    EXPECT_NEAR(all.zmax, 480, 1);
    EXPECT_NEAR(all.ymin, -60, 1e-3);
    EXPECT_NEAR(all.ymax, 60, 1e-3);

    // The contact colour reaches up the slope 420 (and its slats a little higher).
    const std::vector<CFacet> zone = recorder.FacetsIn(GetPalette().GetColor(contact));
    const CBox zoneBox = ExtentOf(zone);
    EXPECT_NEAR(zoneBox.xmax, 1440 * std::cos(theta) + 15 * std::sin(theta), 0.5);
    EXPECT_NEAR(zoneBox.xmin, (1440 - 420) * std::cos(theta), 6);

    // Slats at 120, 240, ... 1320: eleven, three of them on the contact zone.
    int slats = 0;
    // Every recorded part whose key is not the ramp's own counts as a slat, so another kind of
    // part added to the ramp would change this count. The contact zone begins at 1440 - 420 =
    // 1020, so its slats are those at 1080, 1200 and 1320.
    for (const std::string& key : recorder.m_keys)
        slats += key != ramp.GetKey() ? 1 : 0;
    EXPECT_EQ(slats, 11);
    EXPECT_TRUE(recorder.AllFinite());
}

// Equal arguments must give equal keys, and a change of one size or colour must give another. Each
// unequal case alters one argument by itself, so a failure names the value that the key leaves
// out.
TEST(RampPartTest, KeyHoldsTheSizesAndColours)
{
    const CRampPart ramp(6, 16, 2, 480, 1440);
    EXPECT_EQ(ramp.GetKey(), CRampPart(6, 16, 2, 480, 1440).GetKey());
    EXPECT_NE(ramp.GetKey(), CRampPart(6, 16, 2, 481, 1440).GetKey());
    EXPECT_NE(ramp.GetKey(), CRampPart(6, 16, 2, 480, 1200).GetKey());
    EXPECT_NE(ramp.GetKey(), CRampPart(7, 16, 2, 480, 1440).GetKey());
    EXPECT_NE(ramp.GetKey(), CRampPart(6, 16, 3, 480, 1440).GetKey());
}

TEST(RampPartTest, AHeightAboveThePlankStandsItNoSteeperThanUpright)
{
    // With a plank of 600, a height of 2000 would ask for the arcsine of more than 1, which is not
    // a number. Heights of 10 and -50 are below the 15 taken off for the drop and would give a
    // negative slope.
    for (float height : { 2000.0f, 10.0f, -50.0f }) {
        const CRampPart ramp(6, 16, 2, height, 600);
        CColouredFacets recorder;
        recorder.Subshape(&ramp, kAsDrawn, 0);
        EXPECT_TRUE(recorder.AllFinite()) << height;
        EXPECT_GE(ramp.GetSlope(), 0) << height;
        // The bound 1.5708 is slightly above a quarter turn (1.570796), so a plank standing
        // exactly upright passes.
        EXPECT_LT(ramp.GetSlope(), 1.5708f) << height;
    }
}

}
