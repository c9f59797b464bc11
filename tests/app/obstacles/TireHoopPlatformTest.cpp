// The tire jump, its frame, the hoop and the platform jump.

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "FacingRecorder.h"
#include "PlacementRecorder.h"
#include "course/Course.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HoopType.h"
#include "obstacles/Jump.h"
#include "obstacles/PlatformJump.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/TireFramePart.h"
#include "obstacles/TireJumpType.h"
#include "obstacles/TireJumpData.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets its own course, so a test may change the jump settings without restoring them.
// The shapes are made with a pointer to that course and follow its later changes.
class TireHoopPlatformTest : public testing::Test {
protected:
    TireHoopPlatformTest()
    {
        m_course.RestoreSpecList(0);
        // The first value is the jump height that the expected numbers below start from, such as
        // the ring centre at 360 and the platform's bar at 280.
        m_course.SetJumpSettings(240, 480, 4);
    }

    std::unique_ptr<CShape> Make(uint32_t typeId)
    {
        std::unique_ptr<CShape> shape = CreateShapeAt(*FindShapeType(typeId), &m_course, CTransform(), nullptr);
        EXPECT_NE(shape, nullptr);
        shape->RebuildDerived();
        return shape;
    }

    // A tire jump of that frame width and tire diameter, read from its record.
    std::unique_ptr<CShape> MakeTire(int32_t width, int32_t diameter)
    {
        // The record is two 16-bit values, width first and then diameter. Writer and reader are
        // both set to 4.34, since the layout of a record depends on the version of its archive.
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        writer.SerializeInt16(width);
        writer.SerializeInt16(diameter);
        CArchiveReader reader(writer.GetData());
        reader.SetVersion(4, 34);
        std::unique_ptr<CShape> shape =
            CreateShapeFromArchive(*FindShapeType(Kind::TireJump.typeId), &m_course, CTransform(), reader, false);
        shape->RebuildDerived();
        return shape;
    }

    CCourse m_course;
};

// ---- Tire jump ----

TEST_F(TireHoopPlatformTest, TireOfTheDefaultsHangsItsRingAtTheJumpHeight)
{
    const auto tire = Make(Kind::TireJump.typeId);
    EXPECT_EQ(tire->GetHandle(0).x, -250);
    EXPECT_EQ(tire->GetHandle(1).x, 250);
    // The frame 580 high, the ring's centre at 360, its quarters turned about it.
    const CTireFramePart frame(tire->GetPartColourIndex(17), 500, 580);
    const CPlacements placed = Placed([&](CGraphics* g) { tire->Describe3D(g); });
    ASSERT_EQ(placed.PlacementsOf(frame).size(), 1u);
    int quarters = 0;
    // The quarters are recognised by their place alone: the jump height of 240 plus half the
    // tire's 240 puts the centre at z = 360. Another part placed at exactly that point would be
    // counted too.
    for (const auto& placement : placed.all)
        quarters += placement.at.x == 0 && placement.at.y == 0 && placement.at.z == 360 ? 1 : 0;
    EXPECT_EQ(quarters, 4);
    // The ring's outer edge reaches 40 beyond the opening: from 240 - 40 up to 520, and the
    // hanger on to the frame's top pipe.
    CFacingRecorder recorder;
    tire->Describe3D(&recorder);
    const CBox extent = ExtentOf(recorder.m_facets);
    // The pipes reach 9 beyond the nominal frame, both above its height of 580 and outside its
    // half width of 500 / 2 = 250.
    EXPECT_NEAR(extent.zmax, 580 + 9, 0.1f);
    EXPECT_NEAR(extent.xmax, 250 + 9, 0.1f);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

struct CFrameCase {
    float jumpHeight;
    float diameter;
    float frame;
};

class TireFrameHeightTest : public testing::TestWithParam<CFrameCase> {};

TEST_P(TireFrameHeightTest, FrameDoesNotShrinkBelow260)
{
    // The expected heights fit the larger of the jump height and 260, plus the diameter, plus 80.
    // A jump height of 100 gives 260 + 240 + 80 = 580, and 300 gives 300 + 240 + 80 = 620.
    EXPECT_EQ(CTireJumpType::FrameHeight(GetParam().jumpHeight, GetParam().diameter), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Heights, TireFrameHeightTest,
                         testing::Values(CFrameCase { 240, 240, 580 }, CFrameCase { 100, 240, 580 },
                                         CFrameCase { 260, 240, 580 }, CFrameCase { 300, 240, 620 },
                                         CFrameCase { 240, 600, 940 }));

TEST_F(TireHoopPlatformTest, TirePortalAdmitsOnlyTheMiddleOfTheRing)
{
    // The portal is much narrower than the opening: a tire of 240 leaves no half width at all, and
    // one of 600 leaves 90 where its radius is 300. The temporary shape lives to the end of the
    // statement, long enough for the portal to be read.
    EXPECT_EQ(dynamic_cast<CJump&>(*MakeTire(500, 240)).GetEntryPortal().GetHalfWidth(), 0);
    EXPECT_EQ(dynamic_cast<CJump&>(*MakeTire(900, 600)).GetEntryPortal().GetHalfWidth(), 90);
}

TEST_F(TireHoopPlatformTest, TireSizesAreKeptWithinWhatCanBeDrawn)
{
    // 30000 still fits a signed 16-bit value, so it reaches the tire data unwrapped and is cut to
    // the limits there. The shape is held in a named variable because the data reference below
    // points into it.
    const auto hugeTire = MakeTire(30000, 30000);
    const auto& huge = dynamic_cast<const CTireJumpData&>(*dynamic_cast<CJump&>(*hugeTire).GetJumpData());
    EXPECT_EQ(huge.GetWidth(), CTireJumpData::kMostWidth);
    EXPECT_EQ(huge.GetTireDiameter(), CTireJumpData::kMostTireDiameter);
    // Zero and negative sizes in a record are replaced by the defaults of 500 and 240, not raised
    // to the least size. The dialog differs: its diameter of 10 becomes the least one.
    const auto noTire = MakeTire(0, -5);
    const auto& none = dynamic_cast<const CTireJumpData&>(*dynamic_cast<CJump&>(*noTire).GetJumpData());
    EXPECT_EQ(none.GetWidth(), 500);
    EXPECT_EQ(none.GetTireDiameter(), 240);
    // And from the dialog.
    CJumpDlg dialog(&m_course);
    dialog.GetTirePanel().SetWidth(99999);
    dialog.GetTirePanel().SetTireDiameter(10);
    CTireJumpData fromDialog;
    fromDialog.FromDialog(dialog, nullptr);
    EXPECT_EQ(fromDialog.GetWidth(), CTireJumpData::kMostWidth);
    EXPECT_EQ(fromDialog.GetTireDiameter(), CTireJumpData::kLeastTireDiameter);
}

TEST(TireFramePartTest, SidesShareARecordingWhateverTheWidth)
{
    // The whole frames differ with the width, their sides do not.
    const CTireFramePart narrow(17, 480, 580);
    const CTireFramePart wide(17, 500, 580);
    EXPECT_NE(narrow.GetKey(), wide.GetKey());
    EXPECT_EQ(narrow.GetKey(), CTireFramePart(17, 480, 580).GetKey());
    const auto sideKeys = [](const CTireFramePart& frame) {
        // The keys are gathered in drawing order, so comparing element 0 relies on the frame
        // drawing a side first.
        std::vector<std::string> keys;
        for (const auto& placement : Placed([&](CGraphics* g) { frame.Draw(g); }).all)
            keys.push_back(placement.key);
        return keys;
    };
    EXPECT_EQ(sideKeys(narrow)[0], sideKeys(wide)[0]);
    // The height does belong in a side's key: uprights for 580 and 620 are different shapes and
    // must not share a recording.
    EXPECT_NE(sideKeys(narrow)[0], sideKeys(CTireFramePart(17, 480, 620))[0]);
    // The inner faces of the uprights stand at +-(W/2 - 7.5); the feet reach 210 each way.
    CFacingRecorder recorder;
    recorder.Subshape(&narrow, kAsDrawn, 0);
    const CBox extent = ExtentOf(recorder.m_facets);
    // The feet end at 210 and their thickness adds 1.5, which gives 211.5.
    EXPECT_NEAR(extent.ymax, 211.5f, 0.01f);
    EXPECT_NEAR(extent.zmax, 580 + 9, 0.01f);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

// ---- Hoop ----

TEST_F(TireHoopPlatformTest, HoopIsATireJumpOf280By240InThePreviousFormat)
{
    // The archive's version decides both the type number and the extra data. Format 3.84 stores a
    // hoop under 320 with two 16-bit sizes, while 4.34 stores it under 115 with nothing further,
    // because its size is fixed.
    const auto hoop = Make(Kind::Hoop.typeId);
    CArchiveWriter previous;
    previous.SetVersion(3, 84);
    EXPECT_EQ(hoop->GetType()->GetTypeId(&previous), 320u);
    hoop->SerializeExtra(previous);
    CArchiveWriter expected;
    for (int32_t value : { 280, 240 })
        expected.SerializeInt16(value);
    EXPECT_EQ(previous.GetData(), expected.GetData());

    CArchiveWriter current;
    current.SetVersion(4, 34);
    EXPECT_EQ(hoop->GetType()->GetTypeId(&current), 115u);
    hoop->SerializeExtra(current);
    EXPECT_EQ(current.GetData(), "");

    // A damaged file of that version that holds a hoop: its tire data is read past.
    CArchiveReader reader(previous.GetData() + "\x05");
    reader.SetVersion(3, 84);
    // The reader holds the four bytes of sizes followed by a marker byte of 5. The hoop has to
    // consume exactly those four, or the next read would not return the marker and whatever
    // follows in a file would be read out of step.
    hoop->SerializeExtra(reader);
    int32_t next = 0;
    reader.SerializeInt8(next);
    EXPECT_EQ(next, 5);
}

TEST_F(TireHoopPlatformTest, HoopHasItsHandlesAtItsLegs)
{
    auto hoop = Make(Kind::Hoop.typeId);
    EXPECT_EQ(hoop->GetHandle(0).x, -170);
    EXPECT_EQ(hoop->GetHandle(1).x, 170);
    // Changing the course after the hoop is built shows that its handles do not depend on the jump
    // settings. The portal and model checks below also run with these changed settings.
    m_course.SetJumpSettings(100, 300, 3);
    EXPECT_EQ(hoop->GetHandle(1).x, 170);
    const auto& jump = dynamic_cast<CJump&>(*hoop);
    EXPECT_EQ(jump.GetEntryPortal().GetHalfWidth(), 110);
    EXPECT_EQ(jump.GetEntryPortal().GetDepth(), 60);
    // Its arch rises 170 over the legs' tops at 177.5, its tube 6 thick.
    CFacingRecorder recorder;
    hoop->Describe3D(&recorder);
    // The top is 177.5 for the legs, 170 for the arch and 6 for the tube, 353.5 in all.
    EXPECT_NEAR(ExtentOf(recorder.m_facets).zmax, 177.5f + 176, 0.1f);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

// ---- Platform jump ----

TEST_F(TireHoopPlatformTest, PlatformJumpHasTwelvePortals)
{
    const auto shape = Make(Kind::PlatformJump.typeId);
    const auto& platform = dynamic_cast<const CPlatformJump&>(*shape);
    EXPECT_EQ(shape->GetPortals().size(), 12u);
    struct CGate {
        CPoint position;
        CPoint direction;
        float halfWidth;
    };
    // In order: the two -y sides, the two +y sides, then the ends at -x and +x. A side gate
    // centred at 320 with half width 240 spans x from 80 to 560, so it stops where the end gate
    // stands. The directions are 10000 long and point outwards.
    const CGate gates[] = { { { -320, -120 }, { 0, -10000 }, 240 }, { { 320, -120 }, { 0, -10000 }, 240 },
                            { { -320, 120 }, { 0, 10000 }, 240 },   { { 320, 120 }, { 0, 10000 }, 240 },
                            { { -560, 0 }, { -10000, 0 }, 120 },    { { 560, 0 }, { 10000, 0 }, 120 } };
    for (int i = 0; i < 6; ++i) {
        const CLinePortal& line = platform.GetLinePortal(i);
        const CReversePortal& reverse = platform.GetReversePortal(i);
        EXPECT_EQ(line.GetPosition().x, gates[i].position.x) << i;
        EXPECT_EQ(line.GetPosition().y, gates[i].position.y) << i;
        EXPECT_EQ(line.GetDirection().x, gates[i].direction.x) << i;
        EXPECT_EQ(line.GetDirection().y, gates[i].direction.y) << i;
        EXPECT_EQ(line.GetHalfWidth(), gates[i].halfWidth) << i;
        EXPECT_EQ(reverse.GetPosition().x, gates[i].position.x) << i;
        // A reverse portal shares its line portal's place and points the other way. For the two
        // end gates this compares 0 with -0, which are equal, so their turned x direction is not
        // covered here.
        EXPECT_EQ(reverse.GetDirection().y, -gates[i].direction.y) << i;
        EXPECT_EQ(reverse.GetHalfWidth(), gates[i].halfWidth) << i;
    }
    // The answer is false although six of the twelve portals are reverse ones, so it cannot be
    // used to tell whether any exist.
    EXPECT_FALSE(shape->HasReversePortal());
    EXPECT_EQ(shape->GetHandle(0).x, -560);
    EXPECT_EQ(shape->GetHandle(1).x, 560);
}

struct CDifferCase {
    const char* name;
    bool aReverse;
    int a;
    bool bReverse;
    int b;
    bool differ;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class PlatformPortalsDifferTest : public TireHoopPlatformTest, public testing::WithParamInterface<CDifferCase> {};

TEST_P(PlatformPortalsDifferTest, OnlyTheMinusXPlatformsGatesCount)
{
    const auto shape = Make(Kind::PlatformJump.typeId);
    const auto& platform = dynamic_cast<const CPlatformJump&>(*shape);
    const CDifferCase& c = GetParam();
    const auto portal = [&](bool reverse, int number) -> const CPortal* {
        // The case numbers start at 1 and the accessors at 0. The cast is needed because the two
        // branches have different pointer types, and one must already be the common base for the
        // other to convert.
        return reverse ? static_cast<const CPortal*>(&platform.GetReversePortal(number - 1))
                       : &platform.GetLinePortal(number - 1);
    };
    EXPECT_EQ(shape->PortalsDiffer(portal(c.aReverse, c.a), portal(c.bReverse, c.b)), c.differ);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PlatformPortalsDifferTest,
                         testing::Values(CDifferCase { "Reverse5Line6", true, 5, false, 6, true },
                                         CDifferCase { "Reverse5Line1", true, 5, false, 1, false },
                                         CDifferCase { "Reverse6Line1", true, 6, false, 1, true },
                                         CDifferCase { "Line2Line4", false, 2, false, 4, false },
                                         CDifferCase { "Line1Line3", false, 1, false, 3, true },
                                         CDifferCase { "Reverse3Reverse1", true, 3, true, 1, true }),
                         [](const testing::TestParamInfo<CDifferCase>& info) { return std::string(info.param.name); });

TEST_F(TireHoopPlatformTest, PlatformJumpRaisesOnlyItsBarWithTheJumpHeight)
{
    const auto shape = Make(Kind::PlatformJump.typeId);
    CArchiveWriter low;
    // One key is taken on each side of the settings change. They must differ because the drawing
    // does, or a drawing kept under the key could be reused at the wrong height.
    shape->AddDrawKey(low);
    const CPlacements at240 = Placed([&](CGraphics* g) { shape->Describe3D(g); });
    m_course.SetJumpSettings(100, 480, 4);
    CArchiveWriter high;
    shape->AddDrawKey(high);
    EXPECT_NE(low.GetData(), high.GetData());
    const CPlacements at100 = Placed([&](CGraphics* g) { shape->Describe3D(g); });
    ASSERT_EQ(at240.all.size(), at100.all.size());
    // A bar built with the same colours and sizes has the same key as the one drawn, which is how
    // its placement is found. It lies 40 above the jump height: 240 gives 280 and 100 gives 140.
    const CBandedPart bar(shape->GetPartColourIndex(17), shape->GetPartColourIndex(21), 360, 15);
    ASSERT_EQ(at240.PlacementsOf(bar).size(), 1u);
    EXPECT_EQ(at240.PlacementsOf(bar)[0].z, 280);
    EXPECT_EQ(at100.PlacementsOf(bar)[0].z, 140);
    // Everything else stays where it was.
    for (size_t i = 0; i < at240.all.size(); ++i)
        if (at240.all[i].key != bar.GetKey() && at240.all[i].at.z < 200) {
            // Placements are paired by index, which the equal counts above allow. Only y is
            // compared, and only for parts that stood below 200 at the first height.
            EXPECT_EQ(at240.all[i].at.y, at100.all[i].at.y);
        }
    EXPECT_EQ(shape->GetHandle(1).x, 560);
    CFacingRecorder recorder;
    shape->Describe3D(&recorder);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

}
