// The A-frame: its feet, width, record, old text and dialog, and its drawings.

#include "ByteText.h"
#include "ArchiveWriter.h"
#include "MeasureGraphics.h"
#include "ObstacleFixtures.h"
#include "dialogs/AFrameDlg.h"
#include "obstacles/AFrame.h"
#include "obstacles/StripePart.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each test gets its own course. It is a member, so it outlives the frames a test holds in local
// variables.
class AFrameTest : public testing::Test {
protected:
    // Rebuild follows SetSize so that what is derived from the sizes, such as the feet and the
    // portals, is up to date before a test reads it. SetSize takes sizes that a record would not
    // keep: tests use 200 by 100 and 180 by 100.
    std::unique_ptr<CAFrame> Make(float plankLength = 1080, float height = 660)
    {
        auto aFrame = MakeObstacle<CAFrame>(m_course, Kind::AFrame.typeId);
        aFrame->SetSize(plankLength, height);
        aFrame->Rebuild();
        return aFrame;
    }

    CCourse m_course;
};

TEST_F(AFrameTest, FeetLieTheRampsRunFromTheApex)
{
    auto aFrame = Make();
    // sqrt(1080^2 - 660^2).
    const float e = 854.8684f;
    EXPECT_NEAR(aFrame->GetHalfLength(), e, 1e-2);
    EXPECT_NEAR(aFrame->GetHandle(0).x, -e, 1e-2);
    EXPECT_NEAR(aFrame->GetHandle(1).x, e, 1e-2);
    EXPECT_EQ(aFrame->GetCategory(), ShapeCategory::Contact);
    ASSERT_EQ(aFrame->GetPortals().size(), 4u);
    for (const CPortal* portal : aFrame->GetPortals()) {
        EXPECT_NEAR(std::abs(portal->GetPosition().x), e, 1e-2);
        EXPECT_EQ(portal->GetHalfWidth(), 180);
    }

    // The map's contact zones run from each foot to 0.566 of the way out.
    CRecordingGraphics map;
    DrawMap(*aFrame, map);
    ASSERT_GE(map.m_calls.size(), 4u);
    std::vector<CPoint> zones;
    // The contact zones are the first path of the map, so the points are gathered up to the first
    // EndPath and the later paths are left out.
    for (const std::string& call : map.m_calls) {
        if (call == "EndPath")
            break;
        if (call.starts_with("MoveTo") || call.starts_with("LineTo"))
            zones.push_back(LoggedPoint(call));
    }
    // Two zones of four corners each. Corners 0 and 2 lie at the outer and inner ends of the left
    // zone, 4 and 6 at the inner and outer ends of the right one; the inner ends are at 0.566 *
    // 854.87 = 483.9.
    ASSERT_EQ(zones.size(), 8u);
    EXPECT_NEAR(zones[0].x, -e, 0.05);
    EXPECT_NEAR(zones[2].x, -483.9, 0.1);
    EXPECT_NEAR(zones[4].x, 483.9, 0.1);
    EXPECT_NEAR(zones[6].x, e, 0.05);
}

TEST_F(AFrameTest, PlanksOfExactly800AreNarrower)
{
    // The narrow width belongs to the one length of 800, not to short planks in general: 799 gets
    // 360 just as 801 does.
    for (const auto& [length, width] : { std::pair { 800.0f, 300.0f }, std::pair { 799.0f, 360.0f },
                                         std::pair { 801.0f, 360.0f }, std::pair { 1080.0f, 360.0f } }) {
        auto aFrame = Make(length, 500);
        EXPECT_EQ(aFrame->GetWidth(), width) << length;
    }
    // Read from a record, too.
    auto aFrame = Make();
    // Little-endian words: 0x0320 is 800 and 0x01F4 is 500. The record holds no width, so 300 has
    // to be derived again from the plank length after reading.
    ReadRecordInto(*aFrame, Bytes({ 0x20, 0x03, 0xF4, 0x01 }), 3);
    EXPECT_EQ(aFrame->GetPlankLength(), 800);
    EXPECT_EQ(aFrame->GetHeight(), 500);
    EXPECT_EQ(aFrame->GetWidth(), 300);
    EXPECT_EQ(RecordOf(*aFrame, 4), Bytes({ 0x20, 0x03, 0xF4, 0x01 }));
}

// One old text line, as the obstacle's name and what follows it, with the sizes it should give.
struct CLegacyRow {
    const char* fileName;
    const char* rest;
    float plankLength;
    float height;
    float width;
};

class AFrameLegacyTest : public AFrameTest, public testing::WithParamInterface<CLegacyRow> {};

TEST_P(AFrameLegacyTest, TakesTheSizeFromTheWordOrTheName)
{
    // Starts from a size that no row expects, so each value checked must have come from the line.
    auto aFrame = Make(200, 100);
    ReadTextInto(*aFrame, GetParam().fileName, GetParam().rest);
    EXPECT_EQ(aFrame->GetPlankLength(), GetParam().plankLength);
    EXPECT_EQ(aFrame->GetHeight(), GetParam().height);
    EXPECT_EQ(aFrame->GetWidth(), GetParam().width);
}

// The word T decides before the name does: AFrameUKC alone gives 800 by 500, but with T it gives
// 1000 by 710. With F or no word the name chooses, and a plain AFrame gives 960 by 590.
INSTANTIATE_TEST_SUITE_P(Lines, AFrameLegacyTest,
                         testing::Values(CLegacyRow { "AFrame", "T", 1000, 710, 360 },
                                         CLegacyRow { "AFrameFCI", "", 1000, 710, 360 },
                                         CLegacyRow { "AFrameAKC9Feet", "F", 1080, 660, 360 },
                                         CLegacyRow { "AFrameUSDAA", "", 1080, 750, 360 },
                                         CLegacyRow { "AFrameUKC", "", 800, 500, 300 },
                                         CLegacyRow { "AFrameUKC", "T", 1000, 710, 360 },
                                         CLegacyRow { "AFrameAKC8Feet", "", 960, 590, 360 },
                                         CLegacyRow { "AFrame", "", 960, 590, 360 }));

// A height above the plank length had no run and no slope.
TEST_F(AFrameTest, AHeightAboveThePlankIsKeptToItsLength)
{
    auto read = Make();
    // The words are 600 and 900, a height half as long again as the plank. The sine of the slope
    // would be above 1, and its angle not a number.
    ReadRecordInto(*read, Bytes({ 0x58, 0x02, 0x84, 0x03 }), 4);
    EXPECT_LT(read->GetHeight(), read->GetPlankLength());
    CAFrameDlg dialog(&m_course);
    dialog.SetPlankLength(700);
    dialog.SetHeight(800);
    auto given = Make();
    given->ApplyPropertiesDialog(&dialog);
    given->Rebuild();
    EXPECT_EQ(given->GetPlankLength(), 700);
    // The dialog's height may equal the plank length, which leaves both feet at the middle.
    // Reading a record is stricter and keeps the height below it.
    EXPECT_EQ(given->GetHeight(), 700);
    EXPECT_EQ(given->GetHalfLength(), 0);
    for (const CAFrame* aFrame : { read.get(), given.get() }) {
        EXPECT_TRUE(std::isfinite(aFrame->GetSlope()));
        CRecordingGraphics map;
        DrawMap(*aFrame, map);
        EXPECT_FALSE(HasNonFinite(map.m_calls));
        CColouredFacets model;
        DrawModel(*aFrame, model);
        EXPECT_FALSE(model.m_facets.empty());
        EXPECT_TRUE(model.AllFinite());
    }
}

// The sizes written to a record and those the frame should hold after reading it.
struct CFileSizeRow {
    const char* name;
    float plankLength;
    float height;
    float heldPlankLength;
    float heldHeight;
};

class AFrameFileSizeTest : public AFrameTest, public testing::WithParamInterface<CFileSizeRow> {};

// A record's sizes are held to the dialog's ranges and below the plank length, as its rule
// asks: an apex as high as the planks are long stood both feet, and both gates, at the middle.
TEST_P(AFrameFileSizeTest, AreHeldToTheDialogs)
{
    CArchiveWriter record;
    float plankLength = GetParam().plankLength;
    float height = GetParam().height;
    // The writer encodes the sizes as a record stores them, so negative ones can be tested without
    // spelling out their bytes.
    record.SerializeFloat16(plankLength);
    record.SerializeFloat16(height);
    auto aFrame = Make();
    ReadRecordInto(*aFrame, record.GetData(), 4);
    EXPECT_EQ(aFrame->GetPlankLength(), GetParam().heldPlankLength);
    EXPECT_EQ(aFrame->GetHeight(), GetParam().heldHeight);
    EXPECT_GT(aFrame->GetHalfLength(), 0);
}

// Each size is first held to its own range, 480 to 1440 for the plank and 240 to 960 for the
// height; then the height is held to one unit below the plank. 800 by 800 becomes 800 by 799,
// which leaves a half length of sqrt(1599), about 40, and so a run above zero.
INSTANTIATE_TEST_SUITE_P(Records, AFrameFileSizeTest,
                         testing::Values(CFileSizeRow { "Standard", 1080, 660, 1080, 660 },
                                         CFileSizeRow { "Narrow", 800, 500, 800, 500 },
                                         CFileSizeRow { "OneUnit", 1, 1, 480, 240 },
                                         CFileSizeRow { "Nothing", 0, 0, 480, 240 },
                                         CFileSizeRow { "Negative", -500, -500, 480, 240 },
                                         CFileSizeRow { "Huge", 30000, 30000, 1440, 960 },
                                         CFileSizeRow { "ShortestAndLowest", 480, 240, 480, 240 },
                                         CFileSizeRow { "LongestAndHighest", 1440, 960, 1440, 960 },
                                         CFileSizeRow { "AsHighAsLong", 800, 800, 800, 799 },
                                         CFileSizeRow { "HigherThanLong", 480, 960, 480, 479 }),
                         [](const auto& info) { return std::string(info.param.name); });

// What a file's sizes are held to is what the dialog's fields take.
TEST_F(AFrameTest, FileSizesAreHeldToTheDialogFieldsRanges)
{
    CAFrameDlg dialog(&m_course);
    // The limits exist both in CAFrame and in the dialog's fields, so a change to either has to be
    // made in both.
    EXPECT_EQ(CAFrame::kShortestPlank, static_cast<float>(dialog.GetPlankLengthField().GetUsMin()));
    EXPECT_EQ(CAFrame::kLongestPlank, static_cast<float>(dialog.GetPlankLengthField().GetUsMax()));
    EXPECT_EQ(CAFrame::kLowest, static_cast<float>(dialog.GetHeightField().GetUsMin()));
    EXPECT_EQ(CAFrame::kHighest, static_cast<float>(dialog.GetHeightField().GetUsMax()));
}

TEST_F(AFrameTest, ANewFrameTakesTheOrganisationsFirstSize)
{
    float plankLength = 0;
    float height = 0;
    m_course.GetSpecList().GetAFrameSize(0, plankLength, height);
    CAFrameDlg dialog(&m_course);
    // The size differs from the one expected, so an untouched dialog must really have set it.
    auto aFrame = Make(200, 100);
    aFrame->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(aFrame->GetPlankLength(), plankLength);
    EXPECT_EQ(aFrame->GetHeight(), height);
}

TEST_F(AFrameTest, RampsMeetAtTheApexWithSlatsEvery120)
{
    auto aFrame = Make(800, 500);
    CColouredFacets model;
    DrawModel(*aFrame, model);
    ASSERT_TRUE(model.AllFinite());
    const CBox all = ExtentOf(model.m_facets);
    EXPECT_NEAR(all.zmax, 500, 8);
    EXPECT_NEAR(all.ymax, 150, 0.01);
    // The sine is 485.86 / 800 = 0.607, so the far foot is at 635.6 and the 20 of thickness adds
    // 12.1, about 647.7 in all.
    const float alpha = std::asin((500 - 14.14f) / 800);
    EXPECT_NEAR(aFrame->GetSlope(), alpha, 1e-6);
    // The far foot, its surface 20 thick leaning out beyond it.
    EXPECT_NEAR(all.xmax, 800 * std::cos(alpha) + 20 * std::sin(alpha), 0.5);

    // Slats at 120 to 720 on each ramp, the first three on the contact zone.
    const CStripePart contactSlat(300, aFrame->GetPartColourIndex(6));
    const CStripePart surfaceSlat(300, aFrame->GetPartColourIndex(16));
    EXPECT_EQ(model.CountDrawn(contactSlat), 2 * 3);
    EXPECT_EQ(model.CountDrawn(surfaceSlat), 2 * 3);
    // The braces half way up, 18 in from the sides.
    const CBox braces = ExtentOf(model.FacetsIn(aFrame->GetPartColour(4)));
    EXPECT_NEAR(braces.ymax, 150 - 18 + 3, 0.01);
    EXPECT_NEAR((braces.zmin + braces.zmax) / 2, (500 - 14.14f) / 2, 0.01);
}

// Only planks of exactly 800 make the narrow ramps, so a ramp's key holds the width it draws:
// a frame of planks a fraction longer, measured first, leaves no wide ramp for the narrow one.
TEST_F(AFrameTest, ARampIsMeasuredAtTheWidthItDraws)
{
    // Extents kept from earlier tests would hide the order this test depends on, in which the wide
    // frame is measured before the narrow one.
    CMeasureGraphics::ForgetCachedExtents();
    auto wide = Make(800.25f, 500);
    auto narrow = Make(800, 500);
    ASSERT_EQ(wide->GetWidth(), 360);
    ASSERT_EQ(narrow->GetWidth(), 300);
    for (const CAFrame* aFrame : { wide.get(), narrow.get() }) {
        // MeasureAfresh gives an extent to compare with the one GetBounds3D returns, which may
        // come from the cache. A ramp wrongly shared between the frames would give the narrow one
        // 180 instead of 150.
        const CBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&aFrame->GetFace3D()).GetFixed();
        EXPECT_NEAR(fresh.ymax, aFrame->GetWidth() / 2, 0.01);
        EXPECT_FLOAT_EQ(aFrame->GetBounds3D().GetFixed().ymax, fresh.ymax) << aFrame->GetWidth();
        EXPECT_FLOAT_EQ(aFrame->GetBounds3D().GetFixed().ymin, fresh.ymin) << aFrame->GetWidth();
    }
}

TEST_F(AFrameTest, AShortRampHasNoSlats)
{
    auto aFrame = Make(180, 100);
    CColouredFacets model;
    DrawModel(*aFrame, model);
    EXPECT_TRUE(model.AllFinite());
    // The ramp is longer than the slat spacing of 120, yet only two keyed parts are drawn.
    EXPECT_EQ(model.m_keys.size(), 2u);
}

}
