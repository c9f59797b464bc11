#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "GeometryPrint.h"
#include "RecordedPaths.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "dialogs/StraightLineDlg.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "paths/StraightLine.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <sstream>
#include <string>

namespace {

constexpr CStringTable::Id kDragHint = UiText::TipDragDrawShape;
// A bar jump: two portals, one each way through its bars.
constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr uint32_t kWaterJumpTypeId = Kind::WaterJump.typeId;

const CShapeType& LineType()
{
    return *FindShapeType(CStraightLine::kTypeId);
}

class StraightLineTest : public testing::Test {
protected:
    StraightLineTest() { m_course.RestoreRingSize(12000, 9600); }

    // Drawn as a user draws it: press, drag, release, then the course's hook.
    CStraightLine& Draw(CPoint from, CPoint to)
    {
        auto* line = dynamic_cast<CStraightLine*>(CreateShapeAt(LineType(), &m_course, CTransform(), nullptr).release());
        EXPECT_NE(line, nullptr);
        m_course.InsertIntoShapeSet(line);
        line->MoveTo(from);
        line->DragTo(to);
        line->EndMove();
        line->AfterShapeAdded();
        line->Rebuild();
        return *line;
    }

    // A line of no length placed at a point and turned, as joining the course leaves it.
    CStraightLine& PointLine(CPoint at, float degrees)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        placement.SetRotationZ(degrees);
        auto* line = dynamic_cast<CStraightLine*>(CreateShapeAt(LineType(), &m_course, placement, nullptr).release());
        EXPECT_NE(line, nullptr);
        m_course.InsertIntoShapeSet(line);
        line->SetEnd(0, {});
        line->SetEnd(1, {});
        line->AfterShapeAdded();
        line->Rebuild();
        return *line;
    }

    CShape& Jump(CPoint at, float degrees = 0) { return PlaceShape(m_course, *FindShapeType(kJumpTypeId), at, degrees); }

    static CPoint WorldEnd(const CStraightLine& line, int i) { return line.GetPlacement().Apply2D(line.GetEnd(i)); }

    // The record as the archive of that version writes it, read back into a new line.
    CStraightLine& RoundTrip(CStraightLine& line, uint32_t version, std::string* bytes = nullptr)
    {
        CArchiveWriter writer;
        writer.SetVersion(version, 0);
        line.SerializeExtra(writer);
        if (bytes)
            *bytes = writer.GetData();
        CArchiveReader reader(writer.GetData());
        reader.SetVersion(version, 0);
        auto* read = dynamic_cast<CStraightLine*>(
            CreateShapeFromArchive(LineType(), &m_course, line.GetPlacement(), reader, false).release());
        m_course.InsertIntoShapeSet(read);
        return *read;
    }

    CCourse m_course;
};

TEST_F(StraightLineTest, ADraggedLineIsCentredOnWholeUnits)
{
    CStraightLine& line = Draw({ 1000.4f, 2000 }, { 3001, 2600 });
    EXPECT_EQ(line.GetPosition(), (CPoint { 2000, 2300 }));
    EXPECT_EQ(line.GetPlacement().GetRotation(), 0);
    EXPECT_EQ(line.GetEnd(0), (CPoint { -1000, -300 }));
    EXPECT_EQ(line.GetEnd(1), (CPoint { 1001, 300 }));
    EXPECT_EQ(line.GetPen(), 1);
    EXPECT_EQ(line.GetArrowHeads(), 0);
}

TEST_F(StraightLineTest, AClickLeavesAHorizontalLineAndShowsTheHint)
{
    const int hints = GetHintCounts()[kDragHint];
    CStraightLine& line = Draw({ 5000, 5000 }, { 5000, 5000 });
    EXPECT_EQ(WorldEnd(line, 0), (CPoint { 4880, 5000 }));
    EXPECT_EQ(WorldEnd(line, 1), (CPoint { 5120, 5000 }));
    EXPECT_EQ(GetHintCounts()[kDragHint], hints + 1);
}

// A zero-length line keeps the direction it last had in a version-4 record, and a
// version-3 record has the axis flag instead, which reading skips.
TEST_F(StraightLineTest, RecordsHoldTheirVersionsExtras)
{
    CStraightLine& line = Draw({ 1000, 1000 }, { 1000, 3000 });
    line.Bend(1, { 1000, 1000 });
    line.Normalize();
    ASSERT_EQ(line.GetEnd(0), line.GetEnd(1));
    EXPECT_EQ(line.GetDirection(), (CPoint { 3, 0 }));
    // The stored direction is what orients the stub; give it one of its own first.
    line.SetEnd(1, { 0, 10 });
    line.Normalize();
    line.SetEnd(1, line.GetEnd(0));
    line.SetPen(2);
    line.SetArrowHeads(1);
    line.SetShowLength(true);
    line.SetUnits(5);

    std::string current;
    CStraightLine& read4 = RoundTrip(line, 4, &current);
    EXPECT_EQ(read4.GetDirection(), line.GetDirection());
    EXPECT_EQ(read4.GetPen(), 2);
    EXPECT_EQ(read4.GetArrowHeads(), 1);
    EXPECT_TRUE(read4.GetShowLength());
    EXPECT_EQ(read4.GetUnits(), 5);

    std::string previous;
    CStraightLine& read3 = RoundTrip(line, 3, &previous);
    EXPECT_EQ(read3.GetEnd(0), line.GetEnd(0));
    EXPECT_EQ(read3.GetUnits(), 5);
    // Version 3: one bool more than the fields; version 4 two 16-bit floats.
    CArchiveWriter fields;
    fields.SetVersion(2, 0);
    line.SerializeExtra(fields);
    EXPECT_EQ(previous.size(), fields.GetData().size() + 1);
    EXPECT_EQ(current.size(), fields.GetData().size() + 4);
}

TEST_F(StraightLineTest, AnEndDroppedNearAJumpLinksAndFollowsIt)
{
    CShape& jump = Jump({ 6000, 4000 });
    CStraightLine& line = Draw({ 2000, 4000 }, { 5950, 4100 });
    ASSERT_NE(line.GetLink(1), nullptr);
    EXPECT_EQ(line.GetLink(1)->GetOwner(), &jump);
    EXPECT_EQ(line.GetLink(0), nullptr);
    // On the opening, across the jump's axis.
    EXPECT_EQ(WorldEnd(line, 1).y, 4000);
    EXPECT_EQ(WorldEnd(line, 0), (CPoint { 2000, 4000 }));

    jump.SetSelected(true);
    CTransform moved = jump.GetPlacement();
    moved.SetTranslation2D({ 7000, 4500 });
    jump.SetPlacement(moved);
    line.AfterSelectionMoved();
    EXPECT_EQ(WorldEnd(line, 1), line.GetLink(1)->GetWorldPosition());
    EXPECT_EQ(WorldEnd(line, 1), (CPoint { 7000, 4500 }));
    EXPECT_EQ(WorldEnd(line, 0), (CPoint { 2000, 4000 }));

    // Deleting the jump clears the link first.
    line.BeforeSelectionDeleted();
    EXPECT_EQ(line.GetLink(1), nullptr);
}

TEST_F(StraightLineTest, BothEndsOnOnePortalLeaveTheSecondUnlinked)
{
    Jump({ 6000, 4000 });
    CStraightLine& line = Draw({ 6000, 4050 }, { 6000, 3950 });
    EXPECT_NE(line.GetLink(0), nullptr);
    EXPECT_EQ(line.GetLink(1), nullptr);
}

TEST_F(StraightLineTest, OldTextGivesTheEndsInInches)
{
    std::istringstream text("10 20 130 20");
    auto* line = dynamic_cast<CStraightLine*>(
        CreateShapeFromText(LineType(), &m_course, CTransform(), "HandlerArea", text).release());
    ASSERT_NE(line, nullptr);
    m_course.InsertIntoShapeSet(line);
    EXPECT_EQ(line->GetPosition(), (CPoint { 700, 200 }));
    EXPECT_EQ(WorldEnd(*line, 0), (CPoint { 100, 200 }));
    EXPECT_EQ(WorldEnd(*line, 1), (CPoint { 1300, 200 }));
}

struct CDrawCase {
    const char* name;
    CPoint b;
    int32_t heads;
    // The stroked segment's ends.
    CPoint strokeA;
    CPoint strokeB;
    size_t filledHeads;
};

class StraightLineDrawTest : public StraightLineTest, public testing::WithParamInterface<CDrawCase> {};

// Arrow heads take their length off a long line's stroke at each end that has one; a line of
// 80 or less keeps its whole stroke; a zero-length line is a stub of the line width.
TEST_P(StraightLineDrawTest, StrokeAndHeads)
{
    CStraightLine& line = Draw({ 0, 0 }, { 1000, 1000 });
    line.SetEnd(0, { 0, 0 });
    line.SetEnd(1, GetParam().b);
    line.SetArrowHeads(GetParam().heads);
    // Solid: a dashed pen splits the stroke.
    line.SetPen(0);
    CRecordingGraphics graphics;
    line.Describe2D(&graphics);
    const std::vector<CLoggedPath> paths = RecordedPaths(graphics);
    size_t heads = 0;
    const CLoggedPath* stroke = nullptr;
    for (const CLoggedPath& path : paths) {
        if (path.fill && !path.stroke)
            ++heads;
        if (path.stroke)
            stroke = &path;
    }
    EXPECT_EQ(heads, GetParam().filledHeads);
    ASSERT_NE(stroke, nullptr);
    ASSERT_EQ(stroke->subpaths.size(), 1u);
    EXPECT_EQ(stroke->subpaths[0].front(), GetParam().strokeA);
    EXPECT_EQ(stroke->subpaths[0].back(), GetParam().strokeB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StraightLineDrawTest,
    testing::Values(CDrawCase { "LongBothHeads", { 1000, 0 }, 2, { 75, 0 }, { 925, 0 }, 2 },
                    CDrawCase { "LongOneHead", { 1000, 0 }, 1, { 0, 0 }, { 925, 0 }, 1 },
                    CDrawCase { "ShortKeepsItsStroke", { 80, 0 }, 2, { 0, 0 }, { 80, 0 }, 2 },
                    CDrawCase { "ZeroLengthStub", { 0, 0 }, 0, { -15, 0 }, { 15, 0 }, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

}

namespace {

// A record from outside with codes no dialog gives reads as codes the drawing knows.
TEST_F(StraightLineTest, ARecordsUnknownCodesAreHeldToKnownOnes)
{
    CArchiveWriter writer;
    writer.SetVersion(4, 0);
    CPoint a { -100, 0 };
    CPoint b { 100, 0 };
    int32_t pen = 9;
    int32_t heads = 7;
    bool show = true;
    int32_t units = 99;
    writer.SerializePoint(a);
    writer.SerializePoint(b);
    writer.SerializeInt8(pen);
    writer.SerializeInt8(heads);
    writer.Serialize(show);
    writer.SerializeInt8(units);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 0);
    auto read = CreateShapeFromArchive(LineType(), &m_course, CTransform(), reader, false);
    const auto& line = dynamic_cast<const CStraightLine&>(*read);
    EXPECT_EQ(line.GetPen(), 2);
    EXPECT_EQ(line.GetArrowHeads(), 2);
    EXPECT_EQ(line.GetUnits(), 3);
    CRecordingGraphics graphics;
    line.Describe2D(&graphics);
}

// Drawn over a jump it is not linked to, the line shows hint UiText::TipPathLineRuns once per run.
TEST_F(StraightLineTest, ALineOverAnUnlinkedJumpShowsTheHint)
{
    constexpr CStringTable::Id kCrossingHint = UiText::TipPathLineRuns;
    Jump({ 6000, 4000 });
    const int hints = GetHintCounts()[kCrossingHint];
    Draw({ 5000, 4000 }, { 7000, 4000 });
    EXPECT_GT(GetHintCounts()[kCrossingHint], hints);
}

}

namespace {

// Beside a jump turned 30 degrees, the nearest whole point to the opening from a drop at
// (5963, 4022) is (5972, 4038); taken onto the opening once more, that point rounds to
// (5972, 4039).
constexpr CPoint kTurnedJumpAt { 6039, 4000 };
constexpr float kTurnedJumpDegrees = 30;
constexpr CPoint kDropBesideIt { 5963, 4022 };
constexpr CPoint kOnItsOpening { 5972, 4038 };

class StraightLineLinkTest : public StraightLineTest {
protected:
    // Joining the course as a new line does: its ends link to the portals within reach.
    CStraightLine& Line(CPoint a, CPoint b)
    {
        auto* line = dynamic_cast<CStraightLine*>(CreateShapeAt(LineType(), &m_course, CTransform(), nullptr).release());
        EXPECT_NE(line, nullptr);
        m_course.InsertIntoShapeSet(line);
        line->SetEnd(0, a);
        line->SetEnd(1, b);
        line->AfterShapeAdded();
        line->Rebuild();
        return *line;
    }

    // The course written in the version asked for and read into a new one.
    const CCourse& WrittenAndRead(bool previousVersion)
    {
        std::istringstream text(CourseText(m_course, { .previousVersion = previousVersion }));
        CCourse& read = m_reads.emplace_back();
        EXPECT_TRUE(ReadCourseText(read, text, {}));
        return read;
    }

    static const CStraightLine* LineOf(const CCourse& course)
    {
        for (const CShape* shape : course.GetShapes())
            if (const auto* line = dynamic_cast<const CStraightLine*>(shape))
                return line;
        return nullptr;
    }

    std::list<CCourse> m_reads;
};

// A linked end written on the opening reads back there, and linked: taking it onto the
// opening again moved it by the rounding.
// A line read from a file stands at its record's place until it joins the course, which
// centres it on its middle: its drawing's key and its bounds go with it.
TEST_F(StraightLineTest, JoiningTheCourseCentresTheLineAndItsBoundsGoWithIt)
{
    auto* line = dynamic_cast<CStraightLine*>(CreateShapeAt(LineType(), &m_course, CTransform(), nullptr).release());
    ASSERT_NE(line, nullptr);
    m_course.InsertIntoShapeSet(line);
    line->SetEnd(0, { 0, 2000 });
    line->SetEnd(1, { 1000, 2000 });
    line->Rebuild();

    line->AfterShapeAdded();

    EXPECT_EQ(line->GetPlacement().GetTranslation2D(), (CPoint { 500, 2000 }));
    const CRect bounds = line->GetBounds();
    EXPECT_LT(bounds.x0, 0);
    EXPECT_GT(bounds.x1, 1000);
    EXPECT_LT(bounds.x1, 1100);
}

// Two lines of no length that point different ways draw differently, so their drawings
// measure apart.
TEST_F(StraightLineTest, LinesOfNoLengthPointingApartMeasureApart)
{
    const CBox a = PointLine({ 5000, 5000 }, 0).GetBounds2D().Evaluate(0);
    const CBox b = PointLine({ 7000, 5000 }, 90).GetBounds2D().Evaluate(0);
    EXPECT_NEAR(a.xmax - a.xmin, b.ymax - b.ymin, 1);
    EXPECT_NEAR(a.ymax - a.ymin, b.xmax - b.xmin, 1);
    EXPECT_GT(std::abs((a.xmax - a.xmin) - (a.ymax - a.ymin)), 1);
}

// The record keeps a direction in whole numbers, but the drawing follows the exact one: a line
// turned a few degrees from another measures apart from it even where both round alike.
TEST_F(StraightLineTest, LinesOfNoLengthAFewDegreesApartMeasureApart)
{
    const CBox a = PointLine({ 5000, 5000 }, 0).GetBounds2D().Evaluate(0);
    const CBox b = PointLine({ 5000, 5000 }, 5).GetBounds2D().Evaluate(0);
    EXPECT_GT(std::abs((b.ymax - b.ymin) - (a.ymax - a.ymin)), 1);
}

TEST_F(StraightLineLinkTest, ALinkedEndReadsBackWhereItWasWritten)
{
    Jump(kTurnedJumpAt, kTurnedJumpDegrees);
    CStraightLine& line = Line({ 2000, 4000 }, kDropBesideIt);
    ASSERT_NE(line.GetLink(1), nullptr);
    ASSERT_EQ(WorldEnd(line, 1), kOnItsOpening);
    for (bool previousVersion : { false, true }) {
        const CStraightLine* read = LineOf(WrittenAndRead(previousVersion));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(WorldEnd(*read, 1), kOnItsOpening) << previousVersion;
        EXPECT_EQ(WorldEnd(*read, 0), (CPoint { 2000, 4000 })) << previousVersion;
        EXPECT_NE(read->GetLink(1), nullptr) << previousVersion;
    }
}

// The dialog's OK links both ends again; one on its opening already stays.
TEST_F(StraightLineLinkTest, ApplyingTheDialogLeavesALinkedEndWhereItIs)
{
    Jump(kTurnedJumpAt, kTurnedJumpDegrees);
    CStraightLine& line = Line({ 2000, 4000 }, kDropBesideIt);
    ASSERT_EQ(WorldEnd(line, 1), kOnItsOpening);
    CStraightLineDlg dialog(&m_course);
    line.AddToPropertiesDialog(&dialog);
    line.ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(WorldEnd(line, 1), kOnItsOpening);
    EXPECT_NE(line.GetLink(1), nullptr);
    EXPECT_FALSE(line.LinkEnd(1));
}

// An end stored within reach of a portal but off its opening was not linked when it was
// written: it reads back where it was, unlinked.
TEST_F(StraightLineLinkTest, AnUnlinkedEndNearAPortalReadsBackWhereItWas)
{
    CStraightLine& line = Line({ 2000, 4000 }, kDropBesideIt);
    Jump(kTurnedJumpAt, kTurnedJumpDegrees);
    ASSERT_EQ(line.GetLink(1), nullptr);
    for (bool previousVersion : { false, true }) {
        const CStraightLine* read = LineOf(WrittenAndRead(previousVersion));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(WorldEnd(*read, 1), kDropBesideIt) << previousVersion;
        EXPECT_EQ(read->GetLink(1), nullptr) << previousVersion;
    }
}

// The previous version keeps no long-jump length: a water jump read from it takes the new
// course's, whose deeper gate reaches an end that the written one did not.
TEST_F(StraightLineLinkTest, AWaterJumpDeepenedByThePreviousVersionLeavesAnEndWhereItWas)
{
    m_course.SetJumpSettings(m_course.GetJumpHeight(), 60, m_course.GetLongJumpPlanks());
    PlaceShape(m_course, *FindShapeType(kWaterJumpTypeId), { 6000, 4000 }, 0);
    constexpr CPoint kEnd { 5959, 4253 };
    CStraightLine& line = Line({ 2000, 2000 }, kEnd);
    ASSERT_EQ(line.GetLink(1), nullptr);
    const CCourse& read = WrittenAndRead(true);
    // The read water jump's gate reaches the end.
    CPoint direction;
    ASSERT_NE(read.FindPortalNear(kEnd, CPortal::kJump, PortalDirection::TowardPoint, direction,
                                  CStraightLine::kLinkRadius),
              nullptr);
    const CStraightLine* readLine = LineOf(read);
    ASSERT_NE(readLine, nullptr);
    EXPECT_EQ(WorldEnd(*readLine, 1), kEnd);
    EXPECT_EQ(WorldEnd(*readLine, 0), (CPoint { 2000, 2000 }));
}

}
