// The dog walk: its ends, record, old text and dialog, and its drawings with contact zones
// and approach zones.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "ArchiveWriter.h"
#include "ObstacleFixtures.h"
#include "dialogs/AFrameDlg.h"
#include "dialogs/DogWalkDlg.h"
#include "obstacles/DogWalk.h"
#include "obstacles/RampPart.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// 720 + sqrt(1440^2 - 480^2).
constexpr float kHalfLength = 2077.645f;

class DogWalkTest : public testing::Test {
protected:
    // Rebuild() comes after SetSize(), so that whatever it derives follows the requested sizes and
    // not those MakeObstacle() left behind.
    std::unique_ptr<CDogWalk> Make(float plankLength = 1440, float height = 480)
    {
        auto dogWalk = MakeObstacle<CDogWalk>(m_course, Kind::DogWalk.typeId);
        dogWalk->SetSize(plankLength, height);
        dogWalk->Rebuild();
        return dogWalk;
    }

    CCourse m_course;
};

// The top plank is as long as a ramp plank, so half of it is 720, and each ramp adds its run of
// 1357.645. Every end carries two portals, one of each kind, which makes four.
TEST_F(DogWalkTest, EndsLieARampsRunBeyondTheTopPlank)
{
    auto dogWalk = Make();
    EXPECT_EQ(dogWalk->GetCategory(), ShapeCategory::Contact);
    EXPECT_NEAR(dogWalk->GetHalfLength(), kHalfLength, 1e-2);
    ASSERT_EQ(dogWalk->GetHandleCount(), 2);
    EXPECT_NEAR(dogWalk->GetHandle(0).x, -kHalfLength, 1e-2);
    EXPECT_NEAR(dogWalk->GetHandle(1).x, kHalfLength, 1e-2);
    ASSERT_EQ(dogWalk->GetPortals().size(), 4u);
    for (const CPortal* portal : dogWalk->GetPortals()) {
        const bool plusEnd = portal->GetPosition().x > 0;
        EXPECT_NEAR(std::abs(portal->GetPosition().x), kHalfLength, 1e-2);
        // The line portal points out of its end, the reverse portal in.
        const bool outwards = (portal->GetDirection().x > 0) == plusEnd;
        // Compares two truth values, so it fails both for a line portal that points inwards and
        // for a reverse portal that points outwards.
        EXPECT_EQ(outwards, portal->GetKindBits() == CPortal::kLine);
        EXPECT_EQ(portal->GetHalfWidth(), 0);
    }
}

// The name and the text after it as the old format gives them, then the plank length and height
// expected from reading them.
struct CLegacyRow {
    const char* fileName;
    const char* rest;
    float plankLength;
    float height;
};

class DogWalkLegacyTest : public DogWalkTest, public testing::WithParamInterface<CLegacyRow> {};

// The walk starts at 200 by 100, a pair that no row expects, so each result has to come from the
// reading.
TEST_P(DogWalkLegacyTest, ConvertsTheOldNumberToPlankAndHeight)
{
    auto dogWalk = Make(200, 100);
    ReadTextInto(*dogWalk, GetParam().fileName, GetParam().rest);
    EXPECT_EQ(dogWalk->GetPlankLength(), GetParam().plankLength);
    EXPECT_EQ(dogWalk->GetHeight(), GetParam().height);
}

// A readable number decides whatever the name says: "DogWalk36Feet" with 274 gives 960 by 360.
// Without one the name chooses, and only "DogWalk24Feet" gives the shorter walk; "DogWalk36Feet"
// with "x" gives 1440 by 480. The number of eleven digits ends at the upper limits and -10 at the
// lower ones.
INSTANTIATE_TEST_SUITE_P(Lines, DogWalkLegacyTest,
                         testing::Values(CLegacyRow { "DogWalk", "416", 1440, 480 },
                                         CLegacyRow { "DogWalk36Feet", "274", 960, 360 },
                                         // Without a number: the walks of 416 and of 274, not
                                         // planks ten times as long.
                                         CLegacyRow { "DogWalk", "", 1440, 480 },
                                         CLegacyRow { "DogWalk36Feet", "x", 1440, 480 },
                                         CLegacyRow { "DogWalk24Feet", "", 960, 360 },
                                         // Numbers no walk has are held to the dialog's sizes.
                                         CLegacyRow { "DogWalk", "99999999999", 1920, 720 },
                                         CLegacyRow { "DogWalk", "-10", 480, 120 }));

// Two numbers of two bytes each, low byte first: 0xA0 0x05 is 1440 and 0xE0 0x01 is 480. The bytes
// are the same for major versions 3 and 4. The end is checked too, since it must follow the sizes
// that were read.
TEST_F(DogWalkTest, RecordIsThePlankLengthAndTheHeight)
{
    auto dogWalk = Make();
    const std::string record = Bytes({ 0xA0, 0x05, 0xE0, 0x01 });
    for (int32_t major : { 3, 4 }) {
        EXPECT_EQ(Hex(RecordOf(*dogWalk, major)), Hex(record));
        auto read = Make(200, 100);
        ReadRecordInto(*read, record, major);
        EXPECT_EQ(read->GetPlankLength(), 1440);
        EXPECT_EQ(read->GetHeight(), 480);
        EXPECT_NEAR(read->GetHandle(1).x, kHalfLength, 1e-2);
    }
}

// A height above the plank length had no run: the ends, gates and drawings were not numbers.
TEST_F(DogWalkTest, AHeightAboveThePlankIsKeptToItsLength)
{
    // Collects the walks from both records and from the dialog, so that the loop at the end puts
    // all three through the same checks on portals, map and model.
    std::vector<std::unique_ptr<CDogWalk>> walks;
    // The first record is 600 by 900, the second 0 by 900. Reading a record leaves the height
    // strictly below the plank length, so some run remains.
    for (const std::string& record : { Bytes({ 0x58, 0x02, 0x84, 0x03 }), Bytes({ 0, 0, 0x84, 0x03 }) }) {
        walks.push_back(Make());
        ReadRecordInto(*walks.back(), record, 4);
        EXPECT_LT(walks.back()->GetHeight(), walks.back()->GetPlankLength());
    }
    CDogWalkDlg dialog(&m_course);
    dialog.SetPlankLength(600);
    dialog.SetHeight(900);
    walks.push_back(Make());
    walks.back()->ApplyPropertiesDialog(&dialog);
    walks.back()->Rebuild();
    // The dialog route allows more than the record route: the height may equal the plank length.
    // The run is then 0, and the half length is just half the top plank, 600 / 2 = 300.
    EXPECT_EQ(walks.back()->GetHeight(), 600);
    EXPECT_EQ(walks.back()->GetHalfLength(), 300);
    for (const auto& dogWalk : walks) {
        for (const CPortal* portal : dogWalk->GetPortals())
            EXPECT_TRUE(std::isfinite(portal->GetPosition().x));
        CRecordingGraphics map;
        DrawMap(*dogWalk, map);
        EXPECT_FALSE(HasNonFinite(map.m_calls));
        CColouredFacets model;
        DrawModel(*dogWalk, model);
        EXPECT_TRUE(model.AllFinite());
    }
}

// The first pair is what the record holds, the second what the walk must have after reading it.
struct CFileSizeRow {
    const char* name;
    float plankLength;
    float height;
    float heldPlankLength;
    float heldHeight;
};

class DogWalkFileSizeTest : public DogWalkTest, public testing::WithParamInterface<CFileSizeRow> {};

// A record's sizes are held to the dialog's ranges and to its rule that the planks be longer
// than 2 (0.577 H + 40); sizes the dialog gives read as they are.
TEST_P(DogWalkFileSizeTest, AreHeldToTheDialogs)
{
    // The record is written by hand and not by a CDogWalk, so sizes outside a walk's limits, such
    // as -500 or 30000, reach the reader unchanged. The plank length has to come first, as in the
    // walk's own record.
    CArchiveWriter record;
    float plankLength = GetParam().plankLength;
    float height = GetParam().height;
    record.SerializeFloat16(plankLength);
    record.SerializeFloat16(height);
    auto dogWalk = Make();
    ReadRecordInto(*dogWalk, record.GetData(), 4);
    EXPECT_EQ(dogWalk->GetPlankLength(), GetParam().heldPlankLength);
    EXPECT_EQ(dogWalk->GetHeight(), GetParam().heldHeight);
    // Holds for every row, whatever its sizes. At 1920 by 720 the limit is 2 (0.577 * 720 + 40) =
    // 910.88, so the steepness rule matters only for short planks with high walks.
    EXPECT_GT(dogWalk->GetPlankLength(), 2 * (0.577 * dogWalk->GetHeight() + 40));
}

// Each size is held to its range, and a walk that is still too steep has its height lowered while
// the plank stays. For a plank of 480, a height of 346 needs more than 479.28 and passes, whereas
// 347 would need more than 480.44.
INSTANTIATE_TEST_SUITE_P(Records, DogWalkFileSizeTest,
                         testing::Values(CFileSizeRow { "Standard", 1440, 480, 1440, 480 },
                                         CFileSizeRow { "Short", 960, 360, 960, 360 },
                                         CFileSizeRow { "OneUnit", 1, 1, 480, 120 },
                                         CFileSizeRow { "Nothing", 0, 0, 480, 120 },
                                         CFileSizeRow { "Negative", -500, -500, 480, 120 },
                                         CFileSizeRow { "Huge", 30000, 30000, 1920, 720 },
                                         CFileSizeRow { "ShortestAndLowest", 480, 120, 480, 120 },
                                         CFileSizeRow { "LongestAndHighest", 1920, 720, 1920, 720 },
                                         // 346 is the highest whole height whose 2 (0.577 H + 40)
                                         // stays below 480.
                                         CFileSizeRow { "TooSteep", 480, 720, 480, 346 },
                                         CFileSizeRow { "SteepestLeft", 480, 346, 480, 346 }),
                         [](const auto& info) { return std::string(info.param.name); });

// What a file's sizes are held to is what the dialog's fields take.
TEST_F(DogWalkTest, FileSizesAreHeldToTheDialogFieldsRanges)
{
    // The limits exist twice, as constants of CDogWalk and as ranges of the dialog's fields.
    // Changing one without the other would let the dialog give sizes that a record does not read
    // back, or the reverse.
    CDogWalkDlg dialog(&m_course);
    EXPECT_EQ(CDogWalk::kShortestPlank, static_cast<float>(dialog.GetPlankLengthField().GetUsMin()));
    EXPECT_EQ(CDogWalk::kLongestPlank, static_cast<float>(dialog.GetPlankLengthField().GetUsMax()));
    EXPECT_EQ(CDogWalk::kLowest, static_cast<float>(dialog.GetHeightField().GetUsMin()));
    EXPECT_EQ(CDogWalk::kHighest, static_cast<float>(dialog.GetHeightField().GetUsMax()));
}

TEST_F(DogWalkTest, AMixedHeightKeepsEachWalksOwn)
{
    // Only low and third are added to the dialog. Their lengths of 1200 and 960 differ and show as
    // a raw 0, while their common height of 360 is kept. high is never added, so the dialog's
    // values are new to it.
    auto low = Make(1200, 360);
    auto high = Make(1440, 480);
    auto third = Make(960, 360);
    CDogWalkDlg dialog(&m_course);
    low->AddToPropertiesDialog(&dialog);
    third->AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetRawPlankLength(), 0);
    EXPECT_EQ(dialog.GetRawHeight(), 360);
    low->ApplyPropertiesDialog(&dialog);
    third->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(low->GetPlankLength(), 1200);
    EXPECT_EQ(third->GetPlankLength(), 960);
    EXPECT_EQ(low->GetHeight(), 360);
    // The common height goes to a walk of another height.
    high->ApplyPropertiesDialog(&dialog);
    // The mixed length leaves this walk its own 1440, but the common 360 replaces its height of
    // 480.
    EXPECT_EQ(high->GetPlankLength(), 1440);
    EXPECT_EQ(high->GetHeight(), 360);
    // Asking the dialog for the mixed length fails a check.
    CExpectedCheck expected("PlankObstacleDlg");
    // GetRawPlankLength() returned 0 for the mixed length, while this getter reports a check as
    // well. Code that may meet a mixed dialog therefore has to use the raw value or test for it
    // first.
    dialog.GetPlankLength();
    EXPECT_EQ(expected.GetCount(), 1);
}

// A dialog to which no walk was added starts with size 0 of the course's spec list. The test reads
// that size from the list instead of writing numbers down, so it holds for whatever sizes the list
// has.
TEST_F(DogWalkTest, ANewWalkTakesTheOrganisationsFirstSize)
{
    const CSpecList& list = m_course.GetSpecList();
    ASSERT_GT(list.GetDogWalkSizeCount(), 0);
    float plankLength = 0;
    float height = 0;
    list.GetDogWalkSize(0, plankLength, height);
    CDogWalkDlg dialog(&m_course);
    auto dogWalk = Make(200, 100);
    dogWalk->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(dogWalk->GetPlankLength(), plankLength);
    EXPECT_EQ(dogWalk->GetHeight(), height);

    // Set up only now, so that it covers nothing but the dialog of another kind. An A-frame dialog
    // must be refused with one check.
    CExpectedCheck expected("DogWalk");
    CAFrameDlg other(&m_course);
    dogWalk->ApplyPropertiesDialog(&other);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST_F(DogWalkTest, MapShowsZonesOf370AndTheWalkBetween)
{
    auto dogWalk = Make();
    CRecordingGraphics map;
    DrawMap(*dogWalk, map);
    ASSERT_GE(map.m_pathStates.size(), 2u);
    EXPECT_EQ(map.m_pathStates[0].m_fillColor, dogWalk->GetFillColour());
    EXPECT_EQ(map.m_pathStates[1].m_fillColor, dogWalk->GetBackgroundColour());
    // The second path is the walking surface: 2 (e - 370) long.
    std::vector<CPoint> surface;
    // Counts the finished paths, so a value of 1 means the call belongs to the second one. The
    // walking surface has to stay the second path drawn, or this loop collects the points of
    // another shape.
    int path = 0;
    for (const std::string& call : map.m_calls) {
        if (call == "EndPath")
            ++path;
        else if (path == 1 && (call.starts_with("MoveTo") || call.starts_with("LineTo")))
            surface.push_back(LoggedPoint(call));
    }
    ASSERT_EQ(surface.size(), 4u);
    // Points 0 and 2 are opposite corners of the four, so their difference in x is the whole
    // length: 2 * (2077.645 - 370) = 3415.29.
    EXPECT_NEAR(surface[2].x - surface[0].x, 2 * (kHalfLength - 370), 0.05);
    // Approach zones are drawn as hatched rectangles. None may appear here, because this test has
    // not asked for them.
    EXPECT_TRUE(HatchedRects(map).empty());
}

TEST_F(DogWalkTest, ApproachZonesStandBeforeBothEndsWhenAskedFor)
{
    auto dogWalk = Make();
    // The key has to be taken before the zones are switched on. If it stayed the same afterwards,
    // the map face with zones could not be told from the one without.
    dogWalk->UpdateFaceKey(CShape::FaceMode::Map);
    const std::string hidden = dogWalk->GetFace2D().GetKey();
    const CApproachZonesShown shown;
    dogWalk->Rebuild();
    dogWalk->UpdateFaceKey(CShape::FaceMode::Map);
    EXPECT_NE(dogWalk->GetFace2D().GetKey(), hidden);

    float distance = 0;
    float width = 0;
    m_course.GetSpecList().GetDogWalkSafetyZone(distance, width);
    CRecordingGraphics map;
    DrawMap(*dogWalk, map);
    const std::vector<CRect> zones = HatchedRects(map);
    ASSERT_EQ(zones.size(), 2u);
    const float e = kHalfLength;
    // Each zone is 120 deep, and its outer edge lies the spec list's distance beyond the walk's
    // end. The first is the one before the -x end, so its limits are those of the other with the
    // sign turned.
    EXPECT_NEAR(zones[0].x0, -(distance + e), 0.05);
    EXPECT_NEAR(zones[0].x1, -(distance + e - 120), 0.05);
    EXPECT_NEAR(zones[1].x0, distance + e - 120, 0.05);
    EXPECT_NEAR(zones[1].x1, distance + e, 0.05);
    EXPECT_NEAR(zones[1].y1 - zones[1].y0, width, 0.05);
}

TEST_F(DogWalkTest, ModelRampsReachTheGroundAtTheEnds)
{
    auto dogWalk = Make();
    CColouredFacets model;
    DrawModel(*dogWalk, model);
    ASSERT_TRUE(model.AllFinite());
    const CBox all = ExtentOf(model.m_facets);
    EXPECT_NEAR(all.zmax, 480, 1);
    EXPECT_GE(all.zmin, -0.01);
    // The ramps' feet, a little short of the map's ends where the plank's slope bends.
    EXPECT_NEAR(all.xmax, kHalfLength, 20);
    EXPECT_NEAR(all.xmin, -kHalfLength, 20);
    // The drawn ramps are counted by comparison with this one, so it must have the same colours,
    // height and plank length as the walk's own. One ramp at each end makes two.
    const CRampPart ramp(dogWalk->GetPartColourIndex(6), dogWalk->GetPartColourIndex(16),
                         dogWalk->GetPartColourIndex(2), 480, 1440);
    EXPECT_EQ(model.CountDrawn(ramp), 2);
    // The braces in their own colour, on the ground.
    const CBox braces = ExtentOf(model.FacetsIn(dogWalk->GetPartColour(4)));
    EXPECT_NEAR(braces.zmin, 2, 0.01);
    EXPECT_NEAR(braces.zmax, 8, 0.01);
}

TEST_F(DogWalkTest, DetailTextGivesThePlankLength)
{
    // The course's units are switched after the walk is made, so the text must follow the current
    // setting. At ten units to the inch, 1440 is 144 inches, which is 12 feet or 365.76 cm,
    // rounded to 366.
    auto dogWalk = Make();
    m_course.SetMetric(false);
    EXPECT_NE(dogWalk->GetDetailText().find(L"12'"), std::wstring::npos);
    m_course.SetMetric(true);
    EXPECT_NE(dogWalk->GetDetailText().find(L"366"), std::wstring::npos);
}

}
