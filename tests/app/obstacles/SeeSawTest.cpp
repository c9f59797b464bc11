// The seesaw: its modes with their gates, record, old text and dialog, and its drawings.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "ObstacleFixtures.h"
#include "dialogs/SeeSawDlg.h"
#include "obstacles/SeeSaw.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/StraightLine.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Mode = CSeeSaw::Mode;

// The course is a member, so it outlives the seesaws, which the tests hold as locals and which are
// made with a reference to it.
class SeeSawTest : public testing::Test {
protected:
    // Length and mode are both set before the one Rebuild, so that the handles, gates and drawings
    // the tests look at belong to the final pair of values. Tests that change the mode later call
    // Rebuild again.
    std::unique_ptr<CSeeSaw> Make(float plankLength = 1440, Mode mode = Mode::Tilted)
    {
        auto seeSaw = MakeObstacle<CSeeSaw>(m_course, Kind::SeeSaw.typeId);
        seeSaw->SetPlankLength(plankLength);
        seeSaw->SetMode(mode);
        seeSaw->Rebuild();
        return seeSaw;
    }

    CCourse m_course;
};

// A gate: its kind, where it lies along x and which way it points.
using CGate = std::tuple<uint32_t, float, float>;

std::vector<CGate> GatesOf(const CShape& shape)
{
    std::vector<CGate> gates;
    for (const CPortal* portal : shape.GetPortals()) {
        EXPECT_EQ(portal->GetPosition().y, 0);
        gates.emplace_back(portal->GetKindBits(), std::round(portal->GetPosition().x * 10) / 10,
                           portal->GetDirection().x);
    }
    std::ranges::sort(gates);
    return gates;
}

TEST_F(SeeSawTest, TiltedItIsCrossedFromMinusXToPlusXOnly)
{
    // Half of the 1440 plank is 720. Leaned by about 19.5 degrees it covers only 678.8 along the
    // ground, which is where the handles and gates stand.
    auto seeSaw = Make();
    EXPECT_NEAR(seeSaw->GetHandle(0).x, -678.8, 0.05);
    EXPECT_NEAR(seeSaw->GetHandle(1).x, 678.8, 0.05);
    EXPECT_EQ(seeSaw->GetCategory(), ShapeCategory::Contact);
    // Both gates point the way of travel.
    EXPECT_EQ(GatesOf(*seeSaw),
              (std::vector<CGate> { { CPortal::kReverse, -678.8f, 10000 }, { CPortal::kLine, 678.8f, 10000 } }));
    // Without a lean both ends can be entered and left, so each has a reverse gate pointing in and
    // a line gate pointing out. The gates stay at 678.8 in these modes too, even for the flat
    // plank, whose drawing reaches 720.
    for (Mode mode : { Mode::Level, Mode::Flat }) {
        seeSaw->SetMode(mode);
        seeSaw->Rebuild();
        EXPECT_EQ(GatesOf(*seeSaw), (std::vector<CGate> { { CPortal::kReverse, -678.8f, 10000 },
                                                          { CPortal::kReverse, 678.8f, -10000 },
                                                          { CPortal::kLine, -678.8f, -10000 },
                                                          { CPortal::kLine, 678.8f, 10000 } }));
    }
}

TEST_F(SeeSawTest, MirroredItIsTurnedRound)
{
    CTransform placement;
    placement.SetRotationZ(30);
    auto seeSaw = MakeObstacle<CSeeSaw>(m_course, Kind::SeeSaw.typeId, placement);
    EXPECT_EQ(seeSaw->GetRotationOffset(), 180);
    seeSaw->ApplyRotationOffset();
    // 30 + 180 is 210, which the placement reports as -150.
    EXPECT_NEAR(seeSaw->GetPlacement().GetRotation(), -150, 1e-3);
}

// One mode and what the map must show for it: reach is the largest distance from the middle along
// x of the drawn points, and the two flags say whether the arrow and the fulcrum appear.
struct CMapRow {
    const char* name;
    Mode mode;
    float reach;
    bool arrow;
    bool fulcrum;
};

class SeeSawMapTest : public SeeSawTest, public testing::WithParamInterface<CMapRow> {};

TEST_P(SeeSawMapTest, ShowsItsEndsArrowAndFulcrum)
{
    auto seeSaw = Make(1440, GetParam().mode);
    CRecordingGraphics map;
    DrawMap(*seeSaw, map);
    float reach = 0;
    bool fulcrum = false;
    bool arrow = false;
    // The drawing is recognised from the logged points alone: a point at y = 120 counts as the
    // fulcrum and one at y = 230 as the arrow. Both are exact comparisons, so a change to either
    // figure's size has to be followed here.
    for (const std::string& call : map.m_calls) {
        const CPoint p = LoggedPoint(call);
        if (call.starts_with("MoveTo") || call.starts_with("LineTo")) {
            reach = std::max(reach, std::abs(p.x));
            fulcrum = fulcrum || p.y == 120;
            arrow = arrow || p.y == 230;
        }
    }
    EXPECT_NEAR(reach, GetParam().reach, 0.05);
    EXPECT_EQ(arrow, GetParam().arrow);
    EXPECT_EQ(fulcrum, GetParam().fulcrum);
}

// The level plank is drawn as short as the tilted one but has no arrow, being open from both ends.
// The flat one shows its full half length of 720 and has no fulcrum.
INSTANTIATE_TEST_SUITE_P(Modes, SeeSawMapTest,
                         testing::Values(CMapRow { "Tilted", Mode::Tilted, 678.8f, true, true },
                                         CMapRow { "Level", Mode::Level, 678.8f, false, true },
                                         CMapRow { "Flat", Mode::Flat, 720, false, false }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeeSawTest, ModelLeansThePlankDownTowardsMinusX)
{
    const CColor contact = Make()->GetPartColour(6);
    // low is the bottom of the minus end and high the top of the plus end. A level plank lies
    // between 225 and 240, so it is 15 thick; with one end brought down to 0 the other rises to
    // twice 225, or 450.
    for (const auto& [mode, low, high] : { std::tuple { Mode::Tilted, 0.0f, 450.0f },
                                           std::tuple { Mode::Level, 225.0f, 240.0f },
                                           std::tuple { Mode::Flat, 0.0f, 15.0f } }) {
        auto seeSaw = Make(1440, mode);
        CColouredFacets model;
        DrawModel(*seeSaw, model);
        ASSERT_TRUE(model.AllFinite());
        std::vector<CFacet> minusEnd;
        std::vector<CFacet> plusEnd;
        // The contact facets are sorted to an end by the x of their first vertex, which is enough
        // because only the extreme heights of the two groups are used.
        for (const CFacet& facet : model.FacetsIn(contact))
            (facet[0].position.x < 0 ? minusEnd : plusEnd).push_back(facet);
        EXPECT_NEAR(ExtentOf(minusEnd).zmin, low, 2) << static_cast<int>(mode);
        EXPECT_NEAR(ExtentOf(plusEnd).zmax, high, 16) << static_cast<int>(mode);
        const bool fulcrum = !model.FacetsIn(seeSaw->GetPartColour(2)).empty();
        EXPECT_EQ(fulcrum, mode != Mode::Flat);
    }
}

// A plank too short to reach the ground from the pivot had a tilt that was not a number.
TEST_F(SeeSawTest, APlankShorterThanThePivotIsHighStaysANumber)
{
    // Half of 449 is 224.5, just under the 225 at which a level plank's underside stands, so no
    // angle brings its end to the ground. The other two lengths are far below that limit.
    for (float length : { 200.0f, 449.0f, 1.0f }) {
        auto seeSaw = Make(length);
        EXPECT_TRUE(std::isfinite(seeSaw->GetTilt())) << length;
        CColouredFacets model;
        DrawModel(*seeSaw, model);
        EXPECT_TRUE(model.AllFinite()) << length;
    }
}

// A file's plank length is held to the dialog's range; one within it reads as it is.
TEST_F(SeeSawTest, AFilesPlankLengthIsHeldToTheDialogs)
{
    // The limits are taken from the dialog's own field, so the test follows the range if that
    // changes. The literal lengths below do not.
    CSeeSawDlg dialog(&m_course);
    const auto shortest = static_cast<float>(dialog.GetPlankLengthField().GetUsMin());
    const auto longest = static_cast<float>(dialog.GetPlankLengthField().GetUsMax());
    // The length is two bytes, low byte first, followed by the mode. The rows sit on both sides of
    // each limit: 0x02CF is 719 and is raised, 0x02D0 is 720 and stays; 0x0780 is 1920 and stays,
    // 0x0781 is 1921 and is lowered. 0x8000 must come out as the shortest, which holds only if the
    // length is read as signed.
    for (const auto& [record, length] : { std::pair { Bytes({ 1, 0, 1 }), shortest },
                                          std::pair { Bytes({ 0, 0, 1 }), shortest },
                                          std::pair { Bytes({ 0x00, 0x80, 1 }), shortest },
                                          std::pair { Bytes({ 0xCF, 0x02, 1 }), shortest },
                                          std::pair { Bytes({ 0xD0, 0x02, 1 }), 720.0f },
                                          std::pair { Bytes({ 0xB0, 0x04, 1 }), 1200.0f },
                                          std::pair { Bytes({ 0x80, 0x07, 1 }), 1920.0f },
                                          std::pair { Bytes({ 0x81, 0x07, 1 }), longest },
                                          std::pair { Bytes({ 0x30, 0x75, 1 }), longest } }) {
        auto seeSaw = Make();
        ReadRecordInto(*seeSaw, record, 4);
        EXPECT_EQ(seeSaw->GetPlankLength(), length) << Hex(record);
    }
    // The old text gives inches, ten units to each, so 1 means 10 units and 999 means 9990. Both
    // fall outside the range and are held to it.
    for (const auto& [rest, length] : { std::pair { "T 1", shortest }, std::pair { "T 999", longest } }) {
        auto seeSaw = Make();
        ReadTextInto(*seeSaw, "SeeSaw", rest);
        EXPECT_EQ(seeSaw->GetPlankLength(), length) << rest;
    }
}

// Read from a damaged file as 1 unit long, the seesaw had both its gates at its middle: a
// line beside it linked both ends there and was left a point.
TEST_F(SeeSawTest, ALineBesideASeesawAFileGivesAsOneUnitLongKeepsItsLength)
{
    CTransform placement;
    placement.SetTranslation2D({ 6000, 4000 });
    auto seeSaw = MakeObstacle<CSeeSaw>(m_course, Kind::SeeSaw.typeId, placement);
    ReadRecordInto(*seeSaw, Bytes({ 1, 0, 1 }), 4);
    // The course takes over the seesaw, hence the release. It has to be in the course before the
    // line is, or the line would have nothing to link to.
    m_course.InsertIntoShapeSet(seeSaw.release());
    auto line = CreateShapeAt(*FindShapeType(CStraightLine::kTypeId), &m_course, CTransform(), nullptr);
    // The reference is taken while the pointer still holds the line; after the release below, the
    // course owns it and this is the way to reach it.
    auto& drawn = dynamic_cast<CStraightLine&>(*line);
    m_course.InsertIntoShapeSet(line.release());
    drawn.SetEnd(0, { 5900, 4000 });
    drawn.SetEnd(1, { 6100, 4000 });
    // This is the step that may link the ends to gates nearby. They lie 100 to either side of the
    // seesaw's middle, where a plank 1 unit long would have had its gates.
    drawn.AfterShapeAdded();
    // Two ends linked to the same spot would give a difference of (0, 0).
    EXPECT_EQ(drawn.GetEnd(1) - drawn.GetEnd(0), (CPoint { 200, 0 }));
}

// An old text line after the shape's name, with the length in units and the mode it must give.
struct CLegacyRow {
    const char* rest;
    float plankLength;
    Mode mode;
};

class SeeSawLegacyTest : public SeeSawTest, public testing::WithParamInterface<CLegacyRow> {};

TEST_P(SeeSawLegacyTest, ReadsTheModeWordAndTheLengthInInches)
{
    // No row expects 200 or Flat, so a default in the result must have been set by the reading and
    // cannot be left over from before.
    auto seeSaw = Make(200, Mode::Flat);
    ReadTextInto(*seeSaw, "SeeSaw", GetParam().rest);
    EXPECT_EQ(seeSaw->GetPlankLength(), GetParam().plankLength) << GetParam().rest;
    EXPECT_EQ(seeSaw->GetMode(), GetParam().mode) << GetParam().rest;
}

// 144 inches make 1440 units, which is also the length when the number is missing, zero or
// negative. The word F gives Level, not Flat, and so does a line without a word.
INSTANTIATE_TEST_SUITE_P(Lines, SeeSawLegacyTest,
                         testing::Values(CLegacyRow { "T 144", 1440, Mode::Tilted },
                                         CLegacyRow { "T 120", 1200, Mode::Tilted },
                                         CLegacyRow { "T 0", 1440, Mode::Tilted },
                                         CLegacyRow { "T -3", 1440, Mode::Tilted },
                                         CLegacyRow { "F 120", 1200, Mode::Level },
                                         CLegacyRow { "T", 1440, Mode::Tilted },
                                         CLegacyRow { "", 1440, Mode::Level }));

TEST_F(SeeSawTest, RecordIsThePlankLengthThenTheMode)
{
    auto seeSaw = Make(1440, Mode::Flat);
    // 0x05A0 is 1440, stored low byte first, and 2 is the flat mode. Both versions write the same
    // three bytes.
    for (int32_t major : { 3, 4 })
        EXPECT_EQ(Hex(RecordOf(*seeSaw, major)), Hex(Bytes({ 0xA0, 0x05, 2 })));
    // A mode outside the three reads as tilted.
    for (const auto& [stored, mode] : { std::pair { 0, Mode::Level }, std::pair { 2, Mode::Flat },
                                        std::pair { 3, Mode::Tilted }, std::pair { 0xFF, Mode::Tilted },
                                        std::pair { 0x80, Mode::Tilted } }) {
        // Starting from Level shows that the unknown values are really turned into Tilted and do
        // not just leave the old mode in place.
        auto read = Make(200, Mode::Level);
        ReadRecordInto(*read, Bytes({ 0xB0, 0x04, stored }), 4);
        EXPECT_EQ(read->GetPlankLength(), 1200);
        EXPECT_EQ(read->GetMode(), mode) << stored;
    }
}

TEST_F(SeeSawTest, DialogFlatFlagAndLength)
{
    auto flat = Make(1440, Mode::Flat);
    auto tilted = Make(1200, Mode::Tilted);
    CSeeSawDlg dialog(&m_course);
    // Both seesaws are added before either is applied. They differ in flatness and in length, so
    // the dialog holds a mixed flag and reports the length as 0.
    flat->AddToPropertiesDialog(&dialog);
    tilted->AddToPropertiesDialog(&dialog);
    EXPECT_TRUE(dialog.IsFlatMixed());
    EXPECT_EQ(dialog.GetRawPlankLength(), 0);
    // Both mixed: each keeps its own.
    flat->ApplyPropertiesDialog(&dialog);
    tilted->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(flat->GetMode(), Mode::Flat);
    EXPECT_EQ(tilted->GetPlankLength(), 1200);

    CSeeSawDlg single(&m_course);
    auto level = Make(1440, Mode::Level);
    level->AddToPropertiesDialog(&single);
    EXPECT_FALSE(single.IsFlat());
    level->ApplyPropertiesDialog(&single);
    // Not flat is tilted: a level plank comes only from old texts.
    EXPECT_EQ(level->GetMode(), Mode::Tilted);
    // The same dialog is applied a second time, now with a definite flag, which replaces the mode
    // set just before.
    single.SetFlat(true);
    level->ApplyPropertiesDialog(&single);
    EXPECT_EQ(level->GetMode(), Mode::Flat);
}

TEST_F(SeeSawTest, ApproachZoneStandsBeforeTheEndItIsEnteredBy)
{
    // Kept in scope until the end of the test, so that the zones are still shown when the map is
    // drawn.
    const CApproachZonesShown shown;
    auto seeSaw = Make();
    float distance = 0;
    float width = 0;
    m_course.GetSpecList().GetSeeSawSafetyZone(distance, width);
    CRecordingGraphics map;
    DrawMap(*seeSaw, map);
    const std::vector<CRect> zones = HatchedRects(map);
    // One zone only, as the tilted plank is entered from the minus x end alone.
    ASSERT_EQ(zones.size(), 1u);
    // The zone is a strip 120 deep whose far edge lies the rules' distance beyond the plank's end.
    // The end is given here as 678.816, because 678.8 would use up part of the 0.05 tolerance.
    EXPECT_NEAR(zones[0].x0, -(678.816f + distance), 0.05);
    EXPECT_NEAR(zones[0].x1, -(678.816f + distance - 120), 0.05);
}

}
