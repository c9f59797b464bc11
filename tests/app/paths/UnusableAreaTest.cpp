/*
 * Checks a quadrilateral area drawn on a course: how a drag places it, how it is read from old
 * text and from a binary record, how its corners move, when it can be edited and what outline it
 * draws. The fixture owns one course, and its helpers create areas through the shape factories and
 * put them into that course. Corners are stored relative to the area's placement, so the tests
 * either compare them directly or carry them through the placement to course coordinates first.
 * Ten units make an inch, so the fixture's ring of 12000 by 9600 is 100 by 80 feet.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "RecordedPaths.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/UnusableArea.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

const CShapeType& AreaType()
{
    return *FindShapeType(CUnusableArea::kTypeId);
}

class UnusableAreaTest : public testing::Test {
protected:
    UnusableAreaTest() { m_course.RestoreRingSize(12000, 9600); }
    // The preference is global and outlives the fixture, so it is reset here even when a test
    // stops early; otherwise areas in later tests would be pinned.
    ~UnusableAreaTest() override { SetPrefInt(L"PrefPinInPlace", 0); }

    // The factory's pointer is released into the course's shape set, and the fixture itself never
    // deletes the area.
    CUnusableArea& NewArea()
    {
        auto* area = dynamic_cast<CUnusableArea*>(CreateShapeAt(AreaType(), &m_course, CTransform(), nullptr).release());
        EXPECT_NE(area, nullptr);
        m_course.InsertIntoShapeSet(area);
        return *area;
    }

    // Plays a whole mouse gesture, in the order press, drag, release, rebuild. Corner 0 is where
    // the drag starts and corner 2 where it ends; corner 1 shares its y with corner 0, and corner
    // 3 its x.
    CUnusableArea& Drag(CPoint from, CPoint to)
    {
        CUnusableArea& area = NewArea();
        area.MoveTo(from);
        area.DragTo(to);
        area.EndMove();
        area.Rebuild();
        return area;
    }

    // The identity placement makes the corners read from the text equal to their course
    // coordinates.
    CUnusableArea& FromText(const std::string& fields)
    {
        std::istringstream text(fields);
        auto* area = dynamic_cast<CUnusableArea*>(
            CreateShapeFromText(AreaType(), &m_course, CTransform(), "UnusableArea", text).release());
        m_course.InsertIntoShapeSet(area);
        return *area;
    }

    static CPoint World(const CUnusableArea& area, int i) { return area.GetPlacement().Apply2D(area.GetCorner(i)); }

    CCourse m_course;
};

TEST_F(UnusableAreaTest, APressNearAnEdgeStartsOnIt)
{
    // The press is 170 from the left edge and 100 from the bottom one at 9600, so both coordinates
    // snap and the area starts in the ring's corner.
    CUnusableArea& area = Drag({ 170, 9500 }, { 2000, 6000 });
    EXPECT_EQ(World(area, 0), (CPoint { 0, 9600 }));
    // The rectangle's other corners share the edges.
    EXPECT_EQ(World(area, 1).y, 9600);
    EXPECT_EQ(World(area, 3).x, 0);
    EXPECT_EQ(World(area, 1).x, World(area, 2).x);
    EXPECT_EQ(World(area, 3).y, World(area, 2).y);
    EXPECT_EQ(area.GetPlacement().GetRotation(), 0);
}

TEST_F(UnusableAreaTest, APressAwayFromTheEdgesStaysWhereItIs)
{
    // The start is rounded to whole units, 3000.4 to 3000. The placement lies in the middle of the
    // rectangle, at (3500, 4500), which makes corner 0 (-500, -500).
    CUnusableArea& area = Drag({ 3000.4f, 4000 }, { 4000, 5000 });
    EXPECT_EQ(World(area, 0), (CPoint { 3000, 4000 }));
    EXPECT_EQ(area.GetCorner(0), (CPoint { -500, -500 }));
}

TEST_F(UnusableAreaTest, AClickGivesTheDefaultSquare)
{
    // A drag of 10 units each way counts as a click and gives a square of side 240 around the
    // placement.
    CUnusableArea& area = Drag({ 5000, 5000 }, { 5010, 5010 });
    EXPECT_EQ(area.GetCorner(0), (CPoint { -120, -120 }));
    EXPECT_EQ(area.GetCorner(2), (CPoint { 120, 120 }));
}

// The last field of the old text, e, selects a rounding of 0, 50 or 100 percent; x0 and x1 are the
// x expected of corners 0 and 1 after the inset.
struct CLegacyCase {
    const char* name;
    int e;
    int32_t percent;
    float x0;
    float x1;
};

class UnusableAreaLegacyTest : public UnusableAreaTest, public testing::WithParamInterface<CLegacyCase> {};

// The rectangle (10, 20) to (110, 70) inches, its first corner at (c, d): not rounded it
// stays; fully rounded each side comes in by 14.64 % of the width (1000) and the height (500).
TEST_P(UnusableAreaLegacyTest, OldTextPullsRoundedRectanglesIn)
{
    CUnusableArea& area = FromText("10 20 110 70 " + std::to_string(GetParam().e));
    EXPECT_EQ(area.GetPercentRounded(), GetParam().percent);
    EXPECT_EQ(area.GetCorner(0).x, GetParam().x0);
    EXPECT_EQ(area.GetCorner(1).x, GetParam().x1);
    // The inset is rounded to whole units: at 50 percent 36.6 becomes 37, so the corners' y are
    // 663 and 237. Across the width, 73.2 becomes 73, which gives the 1027 and 173 of the table.
    const float inset = std::floor(500 * 0.1464466f * static_cast<float>(GetParam().percent) / 100 + 0.5f);
    EXPECT_EQ(area.GetCorner(0).y, 700 - inset);
    EXPECT_EQ(area.GetCorner(2).y, 200 + inset);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableAreaLegacyTest,
                         testing::Values(CLegacyCase { "Square", 0, 0, 1100, 100 },
                                         CLegacyCase { "Half", 1, 50, 1027, 173 },
                                         CLegacyCase { "Round", 2, 100, 954, 246 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnusableAreaTest, ACornerMovesAloneAndABadIndexIsRefused)
{
    CUnusableArea& area = Drag({ 3000, 3000 }, { 5000, 4000 });
    area.BeginHandleDrag(2);
    area.Bend(2, { 6000, 6003 });
    area.EndHandleDrag();
    // Compared in course coordinates, so the test holds whether or not the drag's end moves the
    // placement.
    EXPECT_EQ(World(area, 2), (CPoint { 6000, 6003 }));
    EXPECT_EQ(World(area, 0), (CPoint { 3000, 3000 }));
    EXPECT_EQ(World(area, 1), (CPoint { 5000, 3000 }));
    EXPECT_EQ(World(area, 3), (CPoint { 3000, 4000 }));
    {
        CExpectedCheck expected("UnusableArea");
        // Valid corners are 0 to 3. A refused index comes back unchanged and no corner moves.
        EXPECT_EQ(area.Bend(4, { 0, 0 }), 4);
    }
    EXPECT_EQ(World(area, 0), (CPoint { 3000, 3000 }));
}

TEST_F(UnusableAreaTest, APinnedAreaIsFixedUnlessSelected)
{
    CUnusableArea& area = Drag({ 3000, 3000 }, { 5000, 4000 });
    EXPECT_EQ(area.GetEditLevel(), EditLevel::Handles);
    // The preference takes effect on an existing area without a rebuild.
    SetPrefInt(L"PrefPinInPlace", 1);
    EXPECT_EQ(area.GetEditLevel(), EditLevel::Fixed);
    area.SetSelected(true);
    EXPECT_EQ(area.GetEditLevel(), EditLevel::Handles);
}

TEST_F(UnusableAreaTest, TheRecordHoldsTheCornersAndTheRounding)
{
    CUnusableArea& area = Drag({ 3000, 3000 }, { 5000, 4000 });
    area.SetPercentRounded(35);
    CArchiveWriter writer;
    writer.SetVersion(4, 0);
    area.SerializeExtra(writer);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 0);
    // The placement is passed in separately, and the reader is set to the writer's version so that
    // both use the same layout.
    auto read = CreateShapeFromArchive(AreaType(), &m_course, area.GetPlacement(), reader, false);
    const auto& copy = dynamic_cast<const CUnusableArea&>(*read);
    for (int i = 0; i < CUnusableArea::kCorners; ++i)
        EXPECT_EQ(copy.GetCorner(i), area.GetCorner(i)) << i;
    EXPECT_EQ(copy.GetPercentRounded(), 35);
}

// Fully rounded, the outline passes through the middles of the ellipse's quarter arcs; at 0
// it is the quadrilateral itself.
TEST_F(UnusableAreaTest, TheOutlineRunsFromTheCornersToTheEllipse)
{
    CUnusableArea& area = Drag({ 3000, 3000 }, { 5000, 4000 });
    for (const int32_t percent : { 0, 100 }) {
        area.SetPercentRounded(percent);
        CRecordingGraphics graphics;
        area.Describe2D(&graphics);
        const std::vector<CLoggedPath> paths = RecordedPaths(graphics);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_TRUE(paths[0].fill);
        EXPECT_FALSE(paths[0].stroke);
        EXPECT_EQ(paths[0].state.m_brushType, kHatchBrush);
        const CRect bounds = paths[0].Bounds();
        if (percent == 0) {
            EXPECT_EQ(bounds.x0, -1000);
            EXPECT_EQ(bounds.y1, 500);
        } else {
            // Every start point lies on the ellipse through the corners (half axes 1000 and 500
    // times the square root of 2).
            for (const CPoint& p : paths[0].subpaths[0]) {
                // Corner (1000, 500) gives 1 + 1 = 2, and so does the ellipse's end on the x axis,
                // (1414, 0), as 2 + 0.
                const float r = (p.x / 1000) * (p.x / 1000) + (p.y / 500) * (p.y / 500);
                // Squared radius 2 in units of the rectangle's half sides.
                EXPECT_NEAR(r, 2, 0.01) << p.x << "," << p.y;
            }
        }
    }
}

}
