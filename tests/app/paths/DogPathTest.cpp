#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "MeasureGraphics.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "TunnelFixtures.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "course/CourseBody.h"
#include "measure/AppTexts.h"
#include "measure/DisplayPreferences.h"
#include "measure/LineLength.h"
#include "paths/NumberStyle.h"
#include "paths/DogPath.h"
#include "paths/EndLine.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/NumberedPathMode.h"
#include "paths/SpacingArcShape.h"
#include "paths/TextLabel.h"
#include "rules/SpecList.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr uint32_t kNumberTypeId = Kind::ObstacleNumber.typeId;
constexpr uint32_t kEndLineTypeId = Kind::EndLine.typeId;

int32_t IndexInOwner(const CPortal& portal)
{
    const std::vector<CPortal*>& portals = portal.GetOwner()->GetPortals();
    return static_cast<int32_t>(std::find(portals.begin(), portals.end(), &portal) - portals.begin());
}

// A portal of the shape of the kind; the first one when there are several.
const CPortal& PortalOf(const CShape& shape, uint32_t kind)
{
    for (const CPortal* portal : shape.GetPortals()) {
        if (portal->GetKindBits() == kind)
            return *portal;
    }
    ADD_FAILURE() << "no portal of kind " << kind;
    return *shape.GetPortals().front();
}

struct CLink {
    size_t point;
    int32_t portal;
};

// A dog path record of the current version as a writer of it stores one: fitted, its
// length shown in yards.
std::string MakeRecord(const std::vector<CPoint>& points, const std::vector<CLink>& links, int32_t mode = 1,
                       int32_t arrowFreq = 0)
{
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    bool showLength = true;
    int32_t units = 4;
    int32_t discrim = 0;
    writer.SerializeInt8(arrowFreq);
    writer.Serialize(showLength);
    writer.SerializeInt8(units);
    writer.SerializeInt8(discrim);
    writer.SerializeInt8(mode);
    int32_t count = static_cast<int32_t>(points.size());
    writer.SerializeInt16(count);
    for (CPoint point : points)
        writer.SerializePoint(point);
    size_t next = 0;
    for (CLink link : links) {
        int32_t skip = static_cast<int32_t>(link.point - next);
        int32_t index = link.portal;
        writer.SerializeInt16(skip);
        writer.SerializeInt8(index);
        next = link.point + 1;
    }
    if (next < points.size()) {
        int32_t rest = static_cast<int32_t>(points.size() - next);
        writer.SerializeInt16(rest);
    }
    return writer.GetData();
}

class DogPathTest : public testing::Test {
protected:
    void TearDown() override
    {
        SetPrefInt(L"PrefAutoPathFit", 1);
        SetPrefInt(L"PrefIncludeStartFinInPath", 1);
        SetPrefInt(L"PrefShowLightColorGrid", 0);
    }

    CDogPath& NewPath(CCourse& course)
    {
        return dynamic_cast<CDogPath&>(PlaceShape(course, *FindShapeTypeByFileName("DogPath"), {}, 0));
    }
    CDogPath& NewPath() { return NewPath(m_course); }

    // A path pressed at the first point, dragged through the others and released.
    CDogPath& Draw(const std::vector<CPoint>& stroke, const CDogPathMode& mode)
    {
        CDogPath& path = NewPath();
        path.SetMode(mode);
        CTransform placement;
        placement.SetTranslation2D(stroke.front());
        path.SetPlacement(placement);
        path.MoveTo(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i)
            path.DragTo(stroke[i]);
        path.EndMove();
        path.Rebuild();
        return path;
    }

    // A fine stroke along the straight legs through the corners.
    static std::vector<CPoint> Stroke(const std::vector<CPoint>& corners)
    {
        std::vector<CPoint> stroke { corners.front() };
        for (size_t i = 1; i < corners.size(); ++i) {
            const CPoint leg = corners[i] - corners[i - 1];
            const int steps = std::max(1, static_cast<int>(Length2D(leg) / 30));
            for (int k = 1; k <= steps; ++k)
                stroke.push_back(corners[i - 1] + leg * (static_cast<float>(k) / static_cast<float>(steps)));
        }
        return stroke;
    }

    CShape& Jump(CPoint at) { return PlaceShape(m_course, *FindShapeType(kJumpTypeId), at, 0); }

    // A path read from a record and joined to the course, as reading a file does.
    CDogPath& ReadPath(const std::string& record) { return ReadPath(m_course, record); }
    CDogPath& ReadPath(CCourse& course, const std::string& record)
    {
        CDogPath& path = NewPath(course);
        CArchiveReader reader(record);
        reader.SetVersion(4, 34);
        path.SerializeExtra(reader);
        EXPECT_FALSE(path.AfterShapeAdded());
        return path;
    }

    static std::string Record(CDogPath& path, uint32_t major = 4)
    {
        CArchiveWriter writer;
        writer.SetVersion(major, major == 4 ? 34 : 0);
        path.SerializeExtra(writer);
        return writer.GetData();
    }

    static std::vector<const CPortal*> Links(const CDogPath& path)
    {
        std::vector<const CPortal*> links;
        for (const CDogPathPoint& point : path.GetPoints())
            links.push_back(point.portal);
        return links;
    }

    // A path linked through two jumps, the first moved 600 down: its link goes with it.
    void ExpectTheLinkFollowsAMovedJump()
    {
        CShape& first = Jump({ 3000, 3000 });
        const CShape& second = Jump({ 6000, 3000 });
        const CPortal& a = PortalOf(first, CPortal::kJump);
        CDogPath& path = ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 } },
                                             { { 1, IndexInOwner(a) }, { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
        path.SetSelected(false);
        first.SetSelected(true);
        m_course.MoveSelectionBy({ 0, 600 });
        const auto linked = std::find_if(path.GetPoints().begin(), path.GetPoints().end(),
                                         [&](const CDogPathPoint& p) { return p.portal == &a; });
        ASSERT_NE(linked, path.GetPoints().end());
        EXPECT_NEAR(linked->position.y, 3600, 1);
    }

    CCourse m_course;
};

TEST_F(DogPathTest, TheKindIsRegisteredAndAStrokeOnTheMapMakesAPath)
{
    const CShapeType* type = FindShapeTypeByFileName("DogPath");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindDogPath), type);
    EXPECT_TRUE(type->GetEditOnCreateDefault());
    CDogPath& path = Draw(Stroke({ { 1000, 1000 }, { 4000, 1000 }, { 4000, 3000 } }), GetFreePathMode());
    EXPECT_EQ(path.GetEditLevel(), EditLevel::Handles);
    EXPECT_EQ(path.GetPlacement(), CTransform());
    ASSERT_GE(path.GetHandleCount(), 3);
    // The points stand in course coordinates.
    EXPECT_EQ(path.GetHandle(0), (CPoint { 1000, 1000 }));
    EXPECT_EQ(path.GetHandle(path.GetHandleCount() - 1), (CPoint { 4000, 3000 }));
    EXPECT_TRUE(path.GetShowLength());
    EXPECT_EQ(path.GetUnits(), 4);
}

// The palette's Dog Path button: the course places a path and the drag draws it.
TEST_F(DogPathTest, TheCoursePlacesAPathOfTheDogPathKind)
{
    const CShapeType& type = *FindShapeTypeByNameId(UiText::KindDogPath);
    type.SetEditOnCreate(false);
    EXPECT_FALSE(m_course.BeginCreateShape(UiText::KindDogPath));
    m_course.PlaceNewShape({ 1000, 2000 });
    const auto* path = dynamic_cast<const CDogPath*>(m_course.GetShapeBeingPlaced());
    ASSERT_NE(path, nullptr);
    for (const CPoint point : Stroke({ { 1000, 2000 }, { 5000, 2000 } }))
        m_course.DragNewShape(point);
    m_course.FinishNewShape({ 5000, 2000 });
    ASSERT_EQ(path->GetHandleCount(), 2);
    EXPECT_EQ(path->GetHandle(0), (CPoint { 1000, 2000 }));
    EXPECT_EQ(path->GetHandle(1), (CPoint { 5000, 2000 }));
    EXPECT_EQ(path->GetPlacement(), CTransform());
    type.SetEditOnCreate(true);
}

// Five points of which the second and the fourth pass a jump: the links are written as the
// free points before each, its portal's index, and the free points after the last.
TEST_F(DogPathTest, TheRecordCountsTheFreePointsBetweenTheLinks)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    const CPortal& a = PortalOf(first, CPortal::kJump);
    const CPortal& b = PortalOf(second, CPortal::kJump);
    const std::vector<CPoint> points { { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } };
    const std::string record = MakeRecord(points, { { 1, IndexInOwner(a) }, { 3, IndexInOwner(b) } });
    CArchiveWriter tail;
    for (int32_t value : { 1, IndexInOwner(a), 1, IndexInOwner(b), 1 }) {
        if (value == IndexInOwner(a) || value == IndexInOwner(b))
            tail.SerializeInt8(value);
        else
            tail.SerializeInt16(value);
    }
    ASSERT_TRUE(record.ends_with(tail.GetData()));

    CDogPath& path = ReadPath(record);
    EXPECT_EQ(Links(path), (std::vector<const CPortal*> { nullptr, &a, nullptr, &b, nullptr }));
    EXPECT_EQ(Record(path), record);
}

struct CDamagedRow {
    const char* name;
    std::vector<CPoint> points;
    std::vector<CLink> links;
    int32_t arrowFreq;
    size_t readPoints;
    int32_t readArrowFreq;
};

class DogPathDamagedTest : public DogPathTest, public testing::WithParamInterface<CDamagedRow> {};

// What a damaged record may hold gives a path of at least two points and a frequency of
// arrows in range, with no failed check.
TEST_P(DogPathDamagedTest, ADamagedRecordGivesAPathInRange)
{
    Jump({ 3000, 3000 });
    const CDamagedRow& row = GetParam();
    CDogPath& path = ReadPath(MakeRecord(row.points, row.links, 1, row.arrowFreq));
    EXPECT_EQ(path.GetPoints().size(), row.readPoints);
    EXPECT_EQ(path.GetArrowFreq(), row.readArrowFreq);
    for (const CDogPathPoint& point : path.GetPoints())
        EXPECT_EQ(point.pendingPortal, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DogPathDamagedTest,
    testing::Values(CDamagedRow { "NoPoints", {}, {}, 0, 2, 0 },
                    CDamagedRow { "OnePoint", { { 100, 100 } }, {}, 1, 2, 1 },
                    CDamagedRow { "SkipBeyondThePoints", { { 0, 0 }, { 3000, 3000 }, { 5000, 3000 } }, { { 40, 0 } }, 2, 3, 2 },
                    CDamagedRow { "PortalIndexBeyondTheOwner", { { 0, 0 }, { 3000, 3000 }, { 5000, 3000 } },
                                  { { 1, 90 } }, 0, 2, 0 },
                    CDamagedRow { "ArrowFrequencyOutOfRange", { { 0, 0 }, { 900, 0 } }, {}, 7, 2, 0 },
                    CDamagedRow { "NegativeArrowFrequency", { { 0, 0 }, { 900, 0 } }, {}, -1, 2, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// A path of the previous version carries the jump height it was drawn for, in steps of 20.
TEST_F(DogPathTest, AVersion3RecordGivesTheCourseItsJumpHeight)
{
    CArchiveWriter writer;
    writer.SetVersion(3, 0);
    writer.SetContinuousPoints(true);
    float height = 250;
    writer.SerializeFloat16(height);
    int32_t arrowFreq = 0;
    bool showLength = true;
    int32_t units = 4;
    int32_t mode = 0;
    writer.SerializeInt8(arrowFreq);
    writer.Serialize(showLength);
    writer.SerializeInt8(units);
    writer.SerializeInt8(mode);
    int32_t count = 2;
    writer.SerializeInt16(count);
    CPoint a { 100, 100 };
    CPoint b { 900, 100 };
    writer.SerializePoint(a);
    writer.SerializePoint(b);
    writer.SerializeInt16(count);

    CDogPath& path = NewPath();
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(3, 0);
    reader.SetContinuousPoints(true);
    path.SerializeExtra(reader);
    EXPECT_EQ(m_course.GetSavedJumpHeight(), 240);
    EXPECT_EQ(path.GetHandleCount(), 2);
}

// A path that keeps the placement of its record, as a comparison shape does, written in the
// previous version, whose records hold a path's points where they stand on the course.
TEST_F(DogPathTest, APlacedPathWrittenInThePreviousVersionReadsBackWhereItStood)
{
    CDogPath& placed = NewPath();
    CTransform placement;
    placement.SetRotationZ(90);
    placement.SetTranslation2D({ 5000, 3000 });
    placed.SetPlacement(placement);
    CArchiveReader current(MakeRecord({ { 0, 0 }, { 1200, 300 }, { 2500, -700 } }, {}));
    current.SetVersion(4, 34);
    placed.SerializeExtra(current);

    CArchiveWriter writer;
    writer.SetVersion(3, 0);
    writer.SetContinuousPoints(true);
    placed.SerializeExtra(writer);
    CDogPath& read = NewPath();
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(3, 0);
    reader.SetContinuousPoints(true);
    read.SerializeExtra(reader);
    ASSERT_EQ(read.GetPoints().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const CPoint stood = placement.Apply2D(placed.GetPoints()[i].position);
        const CPoint stands = read.GetPlacement().Apply2D(read.GetPoints()[i].position);
        EXPECT_NEAR(stands.x, stood.x, 1) << i;
        EXPECT_NEAR(stands.y, stood.y, 1) << i;
    }
}

// A path run out past the coordinates a record holds, as one linked to the far portal of an
// obstacle at the edge is: the point written comes back at the edge, not on the other side of
// the course.
TEST_F(DogPathTest, APointBeyondWhatARecordHoldsReadsBackAtTheEdge)
{
    const std::vector<CPoint> stood { { 32000, 3000 }, { 33403.4f, 2363.6f }, { -34000, -40000 } };
    const std::vector<CPoint> edge { { 32000, 3000 }, { 32767, 2364 }, { -32768, -32768 } };
    for (uint32_t major : { 4u, 3u }) {
        CDogPath& path = NewPath();
        path.GetPoints().clear();
        for (CPoint point : stood)
            path.GetPoints().push_back({ point });
        CArchiveWriter writer;
        writer.SetVersion(major, major == 4 ? 34 : 0);
        writer.SetContinuousPoints(major == 3);
        path.SerializeExtra(writer);

        CDogPath& read = NewPath();
        CArchiveReader reader(writer.GetData());
        reader.SetVersion(major, major == 4 ? 34 : 0);
        reader.SetContinuousPoints(major == 3);
        read.SerializeExtra(reader);
        ASSERT_EQ(read.GetPoints().size(), edge.size()) << major;
        for (size_t i = 0; i < edge.size(); ++i)
            EXPECT_EQ(read.GetPoints()[i].position, edge[i]) << major << ' ' << i;
    }
}

TEST_F(DogPathTest, ACourseOfThePreviousVersionTakesTheJumpHeightOfItsDogPath)
{
    m_course.SetJumpSettings(260, m_course.GetLongJumpLength(), m_course.GetLongJumpPlanks());
    Jump({ 3000, 3000 });
    GiveData(NewPath(), { 1000, 3000 });
    CCourse read;
    read.SetJumpSettings(100, read.GetLongJumpLength(), read.GetLongJumpPlanks());
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(m_course, { .previousVersion = true }), {}));
    EXPECT_EQ(read.GetJumpHeight(), 260);
}

// A record placed at a turn between whole units: the path stands where a read of the record it
// writes puts it, so that an undo to a state of the course finds the path as it was.
TEST_F(DogPathTest, APathReadAtATurnStandsWhereAReadOfItsOwnRecordPutsIt)
{
    CDogPath& turned = NewPath();
    CTransform placement;
    placement.SetRotationZ(15);
    placement.SetTranslation2D({ 2000.25f, 1500.5f });
    turned.SetPlacement(placement);
    CArchiveReader reader(MakeRecord({ { 0, 0 }, { 1200, 300 }, { 2500, -700 } }, {}));
    reader.SetVersion(4, 34);
    turned.SerializeExtra(reader);
    EXPECT_FALSE(turned.AfterShapeAdded());
    ASSERT_EQ(turned.GetPoints().size(), 3u);
    EXPECT_NE(turned.GetPoints()[1].position, (CPoint { 1200, 300 }));

    const CDogPath& reread = ReadPath(Record(turned));
    ASSERT_EQ(reread.GetPoints().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(turned.GetPoints()[i].position, reread.GetPoints()[i].position) << i;
}

TEST_F(DogPathTest, ACourseWithALinkedPathReadsBackToTheSameBytes)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                        { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                          { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    for (bool previous : { false, true }) {
        const std::string body = WriteCourseBody(m_course, { .previousVersion = previous });
        CCourse read;
        ASSERT_TRUE(ReadCourseBody(read, body, {}));
        EXPECT_EQ(WriteCourseBody(read, { .previousVersion = previous }), body) << previous;
        size_t linked = 0;
        for (const CShape* shape : read.GetShapes()) {
            if (const auto* path = dynamic_cast<const CDogPath*>(shape))
                linked = static_cast<size_t>(std::count_if(path->GetPoints().begin(), path->GetPoints().end(),
                                                           [](const CDogPathPoint& p) { return p.portal; }));
        }
        EXPECT_EQ(linked, 2u) << previous;
    }
}

// A point's record names its portal by its index in the owner nearest the point: where an
// obstacle with fewer portals stands nearer, the link is the one of that index nearest the point.
// A read whose links are not all found fits the runs again: the path then stands measured and
// keyed as a rebuild of it leaves it, for a run fitted and one left as read.
TEST_F(DogPathTest, APathRefittedAfterItsReadStandsAsARebuildLeavesIt)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    const int32_t a = IndexInOwner(PortalOf(first, CPortal::kJump));
    const int32_t b = IndexInOwner(PortalOf(second, CPortal::kJump));
    const std::vector<CPoint> points { { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } };
    struct CRow {
        const char* name;
        std::vector<CPoint> points;
        std::vector<CLink> links;
    };
    const std::vector<CRow> rows {
        { "a link far from every jump", { { 1500, 3000 }, { 3000, 3000 }, { 4500, 6300 } }, { { 1, a }, { 2, b } } },
        { "a link of a portal no jump has", points, { { 1, a }, { 3, 40 } } },
        { "no link", points, {} },
    };
    for (const CRow& row : rows) {
        CDogPath& path = ReadPath(MakeRecord(row.points, row.links));
        const std::string key = path.GetFace2D().GetKey();
        const CBox bounds = path.GetBounds2D().GetFixed();
        const std::string record = Record(path);
        const std::vector<CDogPathPoint> read = path.GetPoints();
        path.Rebuild();
        EXPECT_EQ(path.GetFace2D().GetKey(), key) << row.name;
        const CBox rebuilt = path.GetBounds2D().GetFixed();
        EXPECT_TRUE(rebuilt.xmin == bounds.xmin && rebuilt.xmax == bounds.xmax && rebuilt.ymin == bounds.ymin
                    && rebuilt.ymax == bounds.ymax)
            << row.name;
        EXPECT_EQ(Record(path), record) << row.name;
        EXPECT_EQ(path.GetPoints().size(), read.size()) << row.name;
    }
}

// Points read at one place, one after another, each find the portal of their own index there,
// and a point at another place between them its own.
TEST_F(DogPathTest, LinksReadAtOnePlaceEachFindTheirOwnPortal)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    ASSERT_EQ(first.GetPortals().size(), 2u);
    const CPoint a { 3000, 3000 };
    const CPoint b { 6000, 3000 };
    struct CRead {
        CPoint at;
        const CShape* owner;
        int32_t index;
    };
    const std::vector<CRead> reads { { a, &first, 0 }, { a, &first, 1 }, { a, &first, 1 }, { b, &second, 1 },
                                     { a, &first, 1 }, { a, &first, 0 }, { b, &second, 0 } };
    std::vector<CPoint> points;
    std::vector<CLink> links;
    for (const CRead& read : reads) {
        links.push_back({ points.size(), read.index });
        points.push_back(read.at);
    }
    const CDogPath& path = ReadPath(MakeRecord(points, links));
    ASSERT_EQ(path.GetPoints().size(), reads.size());
    for (size_t i = 0; i < reads.size(); ++i)
        EXPECT_EQ(path.GetPoints()[i].portal, reads[i].owner->GetPortals()[static_cast<size_t>(reads[i].index)]) << i;
}

// A record that counts more points than it holds reads the rest at its last point, each
// linked to the portal of index 0 there.
TEST_F(DogPathTest, PointsCountedPastTheRecordReadLinkedAtItsLastPoint)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    const std::vector<CPoint> held { { 3000, 3000 }, { 6000, 3000 }, { 3000, 3000 } };
    constexpr int32_t kCounted = 50;
    // The record of the held points without its tail of unlinked points, counting 50.
    std::string record = MakeRecord(held, {});
    record.resize(record.size() - 2);
    record[5] = static_cast<char>(kCounted);
    ASSERT_EQ(record[6], 0);
    const CDogPath& path = ReadPath(record);
    ASSERT_EQ(path.GetPoints().size(), static_cast<size_t>(kCounted));
    for (size_t i = 0; i < path.GetPoints().size(); ++i) {
        const CDogPathPoint& point = path.GetPoints()[i];
        const CShape& owner = i == 1 ? second : first;
        EXPECT_EQ(point.position, owner.GetPlacement().Apply2D({})) << i;
        EXPECT_EQ(point.portal, owner.GetPortals()[0]) << i;
    }
}

TEST_F(DogPathTest, ALinkReadWhereAnObstacleWithFewerPortalsStandsNearerFindsItsOwnPortal)
{
    const CShape& jump = Jump({ 3100, 3100 });
    // The jump's last portal: a one-portal obstacle has none of that index.
    const CPortal& crossed = *jump.GetPortals().back();
    const size_t index = jump.GetPortals().size() - 1;
    const CPoint at { 3000, 3000 };
    const std::vector<const CShapeType*> kinds = BuiltKinds();
    const auto fewer = std::ranges::find_if(kinds, [index](const CShapeType* type) {
        CCourse scratch;
        const CShape& shape = PlaceShape(scratch, *type, {}, 0);
        return !shape.GetPortals().empty() && shape.GetPortals().size() <= index;
    });
    ASSERT_NE(fewer, kinds.end());
    CShape& nearer = PlaceShape(m_course, **fewer, at, 0);
    CTransform placement = nearer.GetPlacement();
    placement.SetTranslation2D(at + (at - nearer.GetPortals().front()->GetWorldPosition()));
    nearer.SetPlacement(placement);
    nearer.Rebuild();
    ASSERT_LT(nearer.GetPortals().front()->DistanceFromOpening(at), crossed.DistanceFromOpening(at) - 10);
    ASSERT_LE(crossed.DistanceFromOpening(at), 180);

    const CDogPath& path = ReadPath(MakeRecord({ { 1500, 3000 }, at, { 4500, 3000 } },
                                               { { 1, static_cast<int32_t>(index) } }));
    ASSERT_EQ(path.GetPoints().size(), 3u);
    EXPECT_EQ(path.GetPoints()[1].portal, &crossed);
}

TEST_F(DogPathTest, ReversingTheCourseTwiceRestoresTheLinks)
{
    const CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    CDogPath& path =
        ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                            { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                              { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    const std::vector<const CPortal*> before = Links(path);
    m_course.ReverseCourse();
    const std::vector<const CPortal*> reversed = Links(path);
    ASSERT_EQ(std::count(reversed.begin(), reversed.end(), nullptr), std::count(before.begin(), before.end(), nullptr));
    // The second jump comes first now, crossed the other way.
    const auto firstLink = std::find_if(reversed.begin(), reversed.end(), [](const CPortal* p) { return p; });
    ASSERT_NE(firstLink, reversed.end());
    EXPECT_EQ((*firstLink)->GetOwner(), &second);
    EXPECT_NE(*firstLink, before[3]);
    m_course.ReverseCourse();
    std::vector<const CPortal*> linkedBefore;
    std::vector<const CPortal*> linkedAfter;
    std::copy_if(before.begin(), before.end(), std::back_inserter(linkedBefore), [](const CPortal* p) { return p; });
    for (const CPortal* p : Links(path)) {
        if (p)
            linkedAfter.push_back(p);
    }
    EXPECT_EQ(linkedAfter, linkedBefore);
}

// Into the tunnel at its reverse portal, out of it at its line portal: two linked points
// with no curve and nothing between, the way through being the tunnel's own length.
TEST_F(DogPathTest, AStrokeThroughATunnelLinksItsEntryAndExitOnly)
{
    CTransform placement;
    placement.SetTranslation2D({ 5000, 4000 });
    CTunnel* made = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 0 }, placement).release();
    ASSERT_NE(made, nullptr);
    m_course.InsertIntoShapeSet(made);
    const CShape& tunnel = *made;
    const CPortal* entry = nullptr;
    const CPortal* exit = nullptr;
    for (const CPortal* portal : tunnel.GetPortals()) {
        if (portal->GetKindBits() == CPortal::kReverse && !entry)
            entry = portal;
    }
    ASSERT_NE(entry, nullptr);
    for (const CPortal* portal : tunnel.GetPortals()) {
        if (portal->GetKindBits() == CPortal::kLine && portal->GetPosition() != entry->GetPosition())
            exit = portal;
    }
    ASSERT_NE(exit, nullptr);
    const CPoint in = entry->GetWorldPosition();
    const CPoint out = exit->GetWorldPosition();
    const CPoint way = (out - in) * (1 / Length2D(out - in));
    CDogPath& path = Draw(Stroke({ in - way * 1500, in, out, out + way * 1500 }), GetFittedPathMode());

    const CDogPath::Points& points = path.GetPoints();
    const auto at = std::find_if(points.begin(), points.end(), [&](const CDogPathPoint& p) { return p.portal; });
    ASSERT_NE(at, points.end());
    ASSERT_NE(at + 1, points.end());
    EXPECT_EQ(at->portal->GetOwner(), &tunnel);
    EXPECT_EQ(at->portal->GetKindBits(), CPortal::kReverse);
    EXPECT_EQ((at + 1)->portal->GetKindBits(), CPortal::kLine);
    EXPECT_EQ((at + 1)->portal->GetOwner(), &tunnel);
    const size_t i = static_cast<size_t>(at - points.begin());
    EXPECT_FALSE(path.CurveExists(i));
    EXPECT_EQ(path.GetLength(i), tunnel.LegLength(at->position, (at + 1)->position));
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const CDogPathPoint& p) { return p.portal; }), 2);
}

// The stride through a portal grows with the jump height: a course that has none (a damaged
// file's) still fits its runs through its jumps.
TEST_F(DogPathTest, ACourseWithoutAJumpHeightStillFitsTheRunsThroughItsJumps)
{
    m_course.SetJumpSettings(0, m_course.GetLongJumpLength(), m_course.GetLongJumpPlanks());
    ExpectTheLinkFollowsAMovedJump();
}

// A numbered path names its group by the first number of its series; a name that starts no
// series (a damaged record's) names none, and the path is kept as drawn.
TEST_F(DogPathTest, ANumberedRecordWhoseGroupNameStartsNoSeriesReadsAsAFittedPath)
{
    std::string record = MakeRecord({ { 1000, 1000 }, { 3000, 1000 } }, {}, 2);
    CArchiveWriter group;
    group.SetVersion(4, 34);
    int32_t style = 0;
    bool flag = false;
    std::wstring name = L"?";
    SerializeNumberStyle(group, style);
    group.Serialize(flag);
    group.Serialize(name);
    const size_t pointsAt = record.size() - (2 + 2 * 4 + 2);
    record.insert(pointsAt, group.GetData());
    const size_t groups = m_course.GetObsNumGroups().size();

    CDogPath& path = ReadPath(record);

    EXPECT_EQ(path.GetMode().GetIndex(), CFittedPathMode::kIndex);
    EXPECT_EQ(path.GetHandleCount(), 2);
    EXPECT_EQ(m_course.GetObsNumGroups().size(), groups);
    EXPECT_EQ(Record(path), MakeRecord({ { 1000, 1000 }, { 3000, 1000 } }, {}, 1));
}

// Weave poles are entered at one end only; their ends hold several line portals each. A
// stroke the right way links the entry and the exit, one the wrong way passes them by, and
// neither fails a check.
TEST_F(DogPathTest, AStrokeThroughWeavePolesLinksThemOnlyTheRightWay)
{
    constexpr uint32_t kWeavePolesTypeId = Kind::WeavePoles.typeId;
    const CShape& weaves = PlaceShape(m_course, *FindShapeType(kWeavePolesTypeId), { 5000, 3000 }, 0);
    for (const auto& [from, to] : { std::pair { CPoint { 1000, 3000 }, CPoint { 9000, 3000 } },
                                    std::pair { CPoint { 9000, 3000 }, CPoint { 1000, 3000 } } }) {
        CDogPath& path = Draw(Stroke({ from, to }), GetFittedPathMode());
        std::vector<const CPortal*> linked;
        for (const CDogPathPoint& point : path.GetPoints())
            if (point.portal)
                linked.push_back(point.portal);
        // Their entry is the reverse portal at the end of +x.
        if (from.x > to.x) {
            ASSERT_EQ(linked.size(), 2u);
            EXPECT_EQ(linked[0]->GetKindBits(), CPortal::kReverse);
            EXPECT_EQ(linked[1]->GetKindBits(), CPortal::kLine);
            EXPECT_GT(linked[0]->GetWorldPosition().x, linked[1]->GetWorldPosition().x);
            EXPECT_TRUE(std::ranges::all_of(linked, [&](const CPortal* portal) { return portal->GetOwner() == &weaves; }));
        } else {
            EXPECT_TRUE(linked.empty());
        }
    }
}

TEST_F(DogPathTest, AStrokeFarFromEveryPortalGivesFreePointsOnly)
{
    Jump({ 3000, 6000 });
    CDogPath& path = Draw(Stroke({ { 1000, 1000 }, { 5000, 1500 }, { 8000, 1000 } }), GetFittedPathMode());
    ASSERT_GE(path.GetHandleCount(), 2);
    const std::vector<const CPortal*> links = Links(path);
    EXPECT_EQ(std::count(links.begin(), links.end(), nullptr), path.GetHandleCount());
}

// Deleting a jump drops its links; the path stays, fitted through what is left.
TEST_F(DogPathTest, DeletingAnObstacleDropsItsLinks)
{
    CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    CDogPath& path =
        ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                            { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                              { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    path.SetSelected(false);
    first.SetSelected(true);
    m_course.DeleteSelected(false);
    ASSERT_EQ(m_course.GetShapes().count(&path), 1u);
    for (const CDogPathPoint& point : path.GetPoints())
        EXPECT_TRUE(!point.portal || point.portal->GetOwner() == &second);
    EXPECT_EQ(std::count_if(path.GetPoints().begin(), path.GetPoints().end(),
                            [](const CDogPathPoint& p) { return p.portal; }),
              1);
}

// Flipping the whole course mirrors the path with it, each link going to the portal its
// jump's flip makes of it.
TEST_F(DogPathTest, FlippingTheCourseMirrorsThePathAndKeepsItsLinks)
{
    m_course.RestoreRingSize(12000, 9600);
    CShape& first = Jump({ 3000, 3000 });
    CShape& second = Jump({ 6000, 3000 });
    CDogPath& path =
        ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                            { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                              { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    m_course.DeselectAll({});
    m_course.FlipSelection(true);
    EXPECT_EQ(path.GetPlacement(), CTransform());
    const CDogPath::Points& points = path.GetPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front().position, (CPoint { 12000 - 1500, 3000 }));
    EXPECT_EQ(points.back().position, (CPoint { 12000 - 7500, 3000 }));
    ASSERT_NE(points[1].portal, nullptr);
    ASSERT_NE(points[3].portal, nullptr);
    EXPECT_EQ(points[1].portal->GetOwner(), &first);
    EXPECT_EQ(points[3].portal->GetOwner(), &second);
    EXPECT_NEAR(points[1].position.x, first.GetPlacement().GetTranslation2D().x, 1);
}

// A jump flipped alone turns over without the path: the run through it is fitted again.
TEST_F(DogPathTest, FlippingASelectedObstacleRefitsTheRunThroughIt)
{
    m_course.RestoreRingSize(12000, 9600);
    CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    CDogPath& path =
        ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                            { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                              { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    m_course.DeselectAll({});
    first.SetSelected(true);
    m_course.FlipSelection(true);
    EXPECT_EQ(path.GetPlacement(), CTransform());
    EXPECT_EQ(first.GetPlacement().GetTranslation2D().x, 3000);
    const auto linked = std::find_if(path.GetPoints().begin(), path.GetPoints().end(),
                                     [&](const CDogPathPoint& p) { return p.portal && p.portal->GetOwner() == &first; });
    ASSERT_NE(linked, path.GetPoints().end());
    // On the jump's opening, 540 wide.
    EXPECT_NEAR(linked->position.x, 3000, 270);
    EXPECT_NEAR(linked->position.y, 3000, 1);
    EXPECT_EQ(std::count_if(path.GetPoints().begin(), path.GetPoints().end(),
                            [](const CDogPathPoint& p) { return p.portal; }),
              2);
}

// With fitting off a moved jump no longer holds the run: the points inside it go, and the
// run keeps its ends.
TEST_F(DogPathTest, WithAutoFitOffMovingAnObstacleDropsTheRunsInnerPoints)
{
    CShape& first = Jump({ 3000, 3000 });
    const CShape& second = Jump({ 6000, 3000 });
    CDogPath& path =
        ReadPath(MakeRecord({ { 1500, 3000 }, { 3000, 3000 }, { 4500, 3300 }, { 6000, 3000 }, { 7500, 3000 } },
                            { { 1, IndexInOwner(PortalOf(first, CPortal::kJump)) },
                              { 3, IndexInOwner(PortalOf(second, CPortal::kJump)) } }));
    SetPrefInt(L"PrefAutoPathFit", 0);
    path.SetSelected(false);
    first.SetSelected(true);
    m_course.MoveSelectionBy({ 0, 600 });
    ASSERT_EQ(path.GetHandleCount(), 2);
    EXPECT_EQ(path.GetHandle(0), (CPoint { 1500, 3000 }));
    EXPECT_EQ(path.GetHandle(1), (CPoint { 7500, 3000 }));
}

// A jump moved with fitting on takes the run with it.
TEST_F(DogPathTest, WithAutoFitOnMovingAnObstacleRefitsTheRunThroughIt)
{
    ExpectTheLinkFollowsAMovedJump();
}

class DogPathNumberedTest : public DogPathTest {
protected:
    CShape& Number(CPoint at, const wchar_t* text)
    {
        auto& number = dynamic_cast<CObstacleNumber&>(PlaceShape(m_course, *FindShapeType(kNumberTypeId), at, 0));
        number.SetNumberText(text);
        number.JoinGroup(false);
        number.Rebuild();
        return number;
    }

    CDogPath& NumberedPath(CObstacleNumber& number)
    {
        CDogPath& path = NewPath();
        path.GetPoints().clear();
        path.SetObsNumGroup(number.GetGroup());
        path.SetMode(GetNumberedPathMode());
        return path;
    }
};

TEST_F(DogPathNumberedTest, OneNumberWithoutAnEndLineDeletesThePath)
{
    Jump({ 3000, 3000 });
    auto& number = dynamic_cast<CObstacleNumber&>(Number({ 3000, 3600 }, L"1"));
    CDogPath& path = NumberedPath(number);
    EXPECT_TRUE(path.OnLinksChanged());
}

// With the start and finish left out (the preference's default), one jump's number makes a
// path of one point, which is no path; joined by the start line it is one.
TEST_F(DogPathNumberedTest, OneNumberWithItsEndLinesLeftOutDeletesThePath)
{
    Jump({ 3000, 3000 });
    auto& start = dynamic_cast<CEndLine&>(PlaceShape(m_course, *FindShapeType(kEndLineTypeId), { 1500, 3000 }, 0));
    start.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Start));
    start.Rebuild();
    auto& number = dynamic_cast<CObstacleNumber&>(Number({ 3000, 3600 }, L"1"));
    for (int32_t pref : { 1, 0 }) {
        SetPrefInt(L"PrefIncludeStartFinInPath", pref);
        CDogPath& path = NumberedPath(number);
        EXPECT_EQ(path.OnLinksChanged(), pref == 1) << pref;
        if (pref == 0) {
            ASSERT_GE(path.GetHandleCount(), 2);
            ASSERT_NE(path.GetPoints().front().portal, nullptr);
            EXPECT_EQ(path.GetPoints().front().portal->GetOwner(), &start);
        }
    }
}

// Start and finish join the numbered path only when the preference reads 0.
TEST_F(DogPathNumberedTest, ThePreferenceDecidesWhetherStartAndFinishJoin)
{
    Jump({ 3000, 3000 });
    Jump({ 6000, 3000 });
    auto& one = dynamic_cast<CObstacleNumber&>(Number({ 3000, 3600 }, L"1"));
    Number({ 6000, 3600 }, L"2");
    auto& start = dynamic_cast<CEndLine&>(PlaceShape(m_course, *FindShapeType(kEndLineTypeId), { 1500, 3000 }, 0));
    auto& finish = dynamic_cast<CEndLine&>(PlaceShape(m_course, *FindShapeType(kEndLineTypeId), { 7500, 3000 }, 0));
    start.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Start));
    finish.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Finish));
    start.Rebuild();
    finish.Rebuild();
    const auto owners = [](const CDogPath& path) {
        std::vector<const CShape*> shapes;
        for (const CDogPathPoint& point : path.GetPoints())
            shapes.push_back(point.portal ? point.portal->GetOwner() : nullptr);
        return shapes;
    };
    for (int32_t pref : { 1, 0 }) {
        SetPrefInt(L"PrefIncludeStartFinInPath", pref);
        CDogPath& path = NumberedPath(one);
        ASSERT_FALSE(path.OnLinksChanged());
        const std::vector<const CShape*> shapes = owners(path);
        ASSERT_FALSE(shapes.empty());
        const bool joined = shapes.front() == &start && shapes.back() == &finish;
        EXPECT_EQ(joined, pref == 0) << pref;
        EXPECT_EQ(std::count(shapes.begin(), shapes.end(), &start), pref == 0 ? 1 : 0) << pref;
    }
}

// What the course holds once a numbered path was made through jumps 1 and 2 and the file it
// is read from was written: a file says where the path runs, whatever its numbers find now.
struct CNumberedReadRow {
    const char* name;
    std::function<void(CCourse&, CObstacleNumber& second)> change;
};

void PrintTo(const CNumberedReadRow& row, std::ostream* out)
{
    *out << row.name;
}

class DogPathNumberedReadTest : public DogPathNumberedTest, public testing::WithParamInterface<CNumberedReadRow> {};

TEST_P(DogPathNumberedReadTest, APathReadWithEveryLinkFoundKeepsItsRecord)
{
    Jump({ 3000, 3000 });
    Jump({ 6000, 3000 });
    Jump({ 9000, 3000 });
    auto& one = dynamic_cast<CObstacleNumber&>(Number({ 3000, 3600 }, L"1"));
    auto& two = dynamic_cast<CObstacleNumber&>(Number({ 6000, 3600 }, L"2"));
    CDogPath& path = NumberedPath(one);
    ASSERT_FALSE(path.OnLinksChanged());
    GetParam().change(m_course, two);
    for (uint32_t major : { 4u, 3u }) {
        const std::string record = Record(path, major);
        CCourse read;
        ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(m_course, { .previousVersion = major == 3 }), {}));
        CDogPath* readPath = nullptr;
        for (CShape* shape : read.GetShapes())
            readPath = readPath ? readPath : dynamic_cast<CDogPath*>(shape);
        ASSERT_NE(readPath, nullptr) << major;
        EXPECT_EQ(Record(*readPath, major), record) << major;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DogPathNumberedReadTest,
    testing::Values(
        // Its second number now stands by the third jump.
        CNumberedReadRow { "ANumberMovedToAnotherJump",
                           [](CCourse&, CObstacleNumber& second) {
                               CTransform moved = second.GetPlacement();
                               moved.SetTranslation2D({ 9000, 3600 });
                               second.SetPlacement(moved);
                           } },
        // No jump lies in the drawing area, where a numbered path looks for one.
        CNumberedReadRow { "TheRingShrunkAwayFromEveryJump",
                           [](CCourse& course, CObstacleNumber&) { course.RestoreRingSize(12000, 1200); } }),
    [](const testing::TestParamInfo<CNumberedReadRow>& info) { return info.param.name; });

// The calls of each stroked path a recording holds, the arrow heads apart.
std::vector<std::vector<std::string>> StrokedPaths(const CRecordingGraphics& graphics)
{
    std::vector<std::vector<std::string>> paths;
    bool inside = false;
    for (const std::string& call : graphics.m_calls) {
        if (call == "BeginPath(1,0)") {
            paths.emplace_back();
            inside = true;
        } else if (call == "EndPath") {
            inside = false;
        } else if (inside) {
            paths.back().push_back(call);
        }
    }
    std::erase_if(paths, [](const std::vector<std::string>& calls) {
        return std::none_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("CurveTo"); });
    });
    return paths;
}

// Where each arrow head's tip lies, the length labels left out (their boxes are filled too).
std::vector<CPoint> ArrowTips(CDogPath& path)
{
    path.SetShowLength(false);
    path.Rebuild();
    CRecordingGraphics graphics;
    path.Describe2D(&graphics);
    std::vector<CPoint> tips;
    for (auto call = graphics.m_calls.begin(); call != graphics.m_calls.end(); ++call) {
        if (*call == "BeginPath(0,1)" && std::next(call) != graphics.m_calls.end())
            tips.push_back(LoggedPoint(*std::next(call)));
    }
    return tips;
}

// A recording that keeps where the spacing arcs were placed.
class CArcRecorder : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        if (dynamic_cast<const CSpacingArcShape*>(drawable))
            m_arcs.push_back(GetTransform());
        CRecordingGraphics::Subshape(drawable, mode, tag);
    }

    // Where the spacing arcs were placed.
    std::vector<CTransform> m_arcs;
};

class DogPathDrawingTest : public DogPathTest {
protected:
    CShape& Tunnel(CPoint at)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        CTunnel* made = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 0 }, placement).release();
        m_course.InsertIntoShapeSet(made);
        return *made;
    }

    // The line portal out of the tunnel's far end.
    static const CPortal* ExitOf(const CShape& tunnel, const CPortal& entry)
    {
        for (const CPortal* portal : tunnel.GetPortals()) {
            if (portal->GetKindBits() == CPortal::kLine && portal->GetPosition() != entry.GetPosition())
                return portal;
        }
        return nullptr;
    }

    // A run from (500, 3000) over jumps at x 2000, 4000 and 6000, through a tunnel placed at
    // `tunnelAt` and 1500 on from its exit, linked at each jump and at both tunnel ends.
    struct CLinkedRun {
        std::vector<CPoint> points { { 500, 3000 } };
        std::vector<CLink> links;
        const CPortal* entry { nullptr };
        const CPortal* exit { nullptr };
    };
    CLinkedRun JumpsThenTunnel(CPoint tunnelAt)
    {
        CLinkedRun run;
        for (float x : { 2000.0f, 4000.0f, 6000.0f }) {
            const CShape& jump = Jump({ x, 3000 });
            run.links.push_back({ run.points.size(), IndexInOwner(PortalOf(jump, CPortal::kJump)) });
            run.points.push_back({ x, 3000 });
        }
        const CShape& tunnel = Tunnel(tunnelAt);
        run.entry = &PortalOf(tunnel, CPortal::kReverse);
        run.exit = ExitOf(tunnel, *run.entry);
        if (!run.exit)
            return run;
        run.links.push_back({ run.points.size(), IndexInOwner(*run.entry) });
        run.points.push_back(run.entry->GetWorldPosition());
        run.links.push_back({ run.points.size(), IndexInOwner(*run.exit) });
        run.points.push_back(run.exit->GetWorldPosition());
        run.points.push_back(run.exit->GetWorldPosition() + CPoint { 1500, 0 });
        return run;
    }

    // A path through the points, linked where given, as read from a file and not fitted.
    CDogPath& Linked(const std::vector<CPoint>& points, const std::vector<CLink>& links, int32_t arrowFreq = 0)
    {
        return ReadPath(MakeRecord(points, links, 1, arrowFreq));
    }
};

TEST_F(DogPathDrawingTest, APathThroughATunnelIsTwoStrokedPathsAndItsLegCountsTheWayThrough)
{
    const CShape& tunnel = Tunnel({ 4000, 3000 });
    const CPortal& entry = PortalOf(tunnel, CPortal::kReverse);
    const CPortal* exit = ExitOf(tunnel, entry);
    ASSERT_NE(exit, nullptr);
    const CPoint in = entry.GetWorldPosition();
    const CPoint out = exit->GetWorldPosition();
    CDogPath& path = Linked({ in - CPoint { 2000, 0 }, in, out, out + CPoint { 2000, 0 } },
                            { { 1, IndexInOwner(entry) }, { 2, IndexInOwner(*exit) } });
    ASSERT_FALSE(path.CurveExists(1));

    CRecordingGraphics graphics;
    path.Describe2D(&graphics);

    EXPECT_EQ(StrokedPaths(graphics).size(), 2u);
    const float whole = path.GetLength(0) + tunnel.LegLength(in, out) + path.GetLength(2);
    ASSERT_EQ(graphics.m_texts.size(), 1u);
    EXPECT_EQ(graphics.m_texts[0], FormatLineLength(m_course.IsMetric(), CDogPath::kDefaultUnits, whole));
    EXPECT_EQ(ArrowTips(path), (std::vector<CPoint> { out + CPoint { 2000, 0 } }));
}

// Frequency 2 gives a head at every linked point but the jumps'; none is drawn where no curve
// arrives (the tunnel's exit).
TEST_F(DogPathDrawingTest, EveryOtherThanJumpsGivesHeadsAtTheTunnelAndTheEnd)
{
    const CLinkedRun run = JumpsThenTunnel({ 8000, 3500 });
    ASSERT_NE(run.exit, nullptr);
    const std::vector<CPoint>& points = run.points;
    const CPortal& entry = *run.entry;
    CDogPath& path = Linked(points, run.links, 2);

    CRecordingGraphics graphics;
    path.Describe2D(&graphics);

    // Two legs, each with its label.
    EXPECT_EQ(graphics.m_texts.size(), 2u);
    EXPECT_EQ(ArrowTips(path), (std::vector<CPoint> { entry.GetWorldPosition(), points.back() }));
}

TEST_F(DogPathDrawingTest, ALongLegsLabelStandsOnItsSecondCurveAShortLegsOnItsThird)
{
    for (const auto& [count, anchor] : { std::pair<size_t, size_t> { 6, 1 }, { 5, 2 } }) {
        std::vector<CPoint> points;
        for (size_t i = 0; i < count; ++i)
            points.push_back({ 1000 + 1500 * static_cast<float>(i), i % 2 == 0 ? 3000.0f : 3800.0f });
        CDogPath& path = Linked(points, {});
        const std::optional<CPoint> at = path.LegLabelPosition(0, count - 1);
        ASSERT_TRUE(at) << count;
        const CPoint expected = path.GetBez(anchor).GetPoint(0.2f);
        EXPECT_NEAR(at->x, expected.x, 0.01) << count;
        EXPECT_NEAR(at->y, expected.y, 0.01) << count;
    }
}

// The length label counts the way through the tunnel, which the tunnel's body decides: a
// drawing kept under the path's key must not outlive another body.
TEST_F(DogPathDrawingTest, TheMapKeyChangesWithTheLengthOfTheWayThroughATunnel)
{
    auto& tunnel = dynamic_cast<CTunnel&>(Tunnel({ 4000, 3000 }));
    const CPortal& entry = PortalOf(tunnel, CPortal::kReverse);
    const CPortal* exit = ExitOf(tunnel, entry);
    ASSERT_NE(exit, nullptr);
    const CPoint in = entry.GetWorldPosition();
    const CPoint out = exit->GetWorldPosition();
    CDogPath& path = Linked({ in - CPoint { 2000, 0 }, in, out, out + CPoint { 2000, 0 } },
                            { { 1, IndexInOwner(entry) }, { 2, IndexInOwner(*exit) } });
    const auto mapKey = [&path] {
        path.UpdateFaceKey(CShape::FaceMode::Map);
        return path.GetFace2D().GetKey();
    };
    const std::string arcKey = mapKey();
    const float arcLength = path.GetLength(1);
    const std::string record = Record(path);

    // The tunnel reads the record of a longer one.
    CTransform placement = tunnel.GetPlacement();
    const std::unique_ptr<CTunnel> longer = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 3000, 0 }, placement);
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    longer->SerializeExtra(writer);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    tunnel.SerializeExtra(reader);
    ASSERT_NE(path.GetLength(1), arcLength);
    ASSERT_EQ(Record(path), record);
    EXPECT_NE(mapKey(), arcKey);
}

// The map face's key and what the face draws, its sub-shapes drawn in: equal keys must draw
// the same.
std::pair<std::string, std::vector<std::string>> KeyAndDrawing(CDogPath& path)
{
    path.UpdateFaceKey(CShape::FaceMode::Map);
    CRecordingGraphics graphics;
    path.GetFace2D().Draw(&graphics);
    return { path.GetFace2D().GetKey(), graphics.m_calls };
}

// A device that keeps every drawable's key with what the drawable draws in its own
// coordinates, the drawables in it drawn in.
class CKeyedRecordingGraphics final : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        const size_t first = m_calls.size() + 1;
        CRecordingGraphics::Subshape(drawable, mode, tag);
        if (drawable)
            m_drawings.push_back({ drawable->GetKey(), { m_calls.begin() + static_cast<long>(first), m_calls.end() } });
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> m_drawings;
};

// The map face's drawing under its key, last, after every drawable's in it.
std::vector<std::pair<std::string, std::vector<std::string>>> KeyedDrawings(CDogPath& path)
{
    path.UpdateFaceKey(CShape::FaceMode::Map);
    CKeyedRecordingGraphics graphics;
    path.GetFace2D().Draw(&graphics);
    graphics.m_drawings.push_back({ path.GetFace2D().GetKey(), graphics.m_calls });
    return graphics.m_drawings;
}

// The two paths' faces draw apart, and wherever a drawable of one has the key of one of the
// other, the two draw alike: a cache of drawings or extents by key would hand one the other's.
void ExpectKeysTellTheDrawingsApart(CDogPath& a, CDogPath& b, const std::string& name = {})
{
    const auto first = KeyedDrawings(a);
    const auto second = KeyedDrawings(b);
    ASSERT_NE(first.back().second, second.back().second) << name;
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t k = 0; k < second.size(); ++k) {
            if (first[i].first == second[k].first) {
                EXPECT_TRUE(first[i].second == second[k].second) << name << ": drawable " << i << " and " << k;
            }
        }
    }
}

// Two paths of one record, one linked to a jump and one to a tunnel at the same place: with
// heads at all but jumps, only the tunnel's gets a head there, and its keys tell it apart.
TEST_F(DogPathDrawingTest, TheMapKeyHoldsTheKindOfWhatAPointLinksTo)
{
    CCourse other;
    CTransform placement;
    placement.SetTranslation2D({ 4000, 3000 });
    CTunnel* tunnel = MakePipeTunnel(other, { TunnelBodyKind::Arc, 1800, 0 }, placement).release();
    other.InsertIntoShapeSet(tunnel);
    const CPoint at = PortalOf(*tunnel, CPortal::kReverse).GetWorldPosition();
    const CShape& jump = Jump(at);
    const int32_t index = IndexInOwner(PortalOf(jump, CPortal::kJump));
    ASSERT_LT(static_cast<size_t>(index), tunnel->GetPortals().size());
    ASSERT_NE(tunnel->GetPortals()[static_cast<size_t>(index)]->GetKindBits(), CPortal::kJump);
    const std::string record = MakeRecord({ at - CPoint { 1500, 0 }, at, at + CPoint { 0, 1500 } }, { { 1, index } }, 1, 2);
    CDogPath& overJump = ReadPath(record);
    CDogPath& intoTunnel = ReadPath(other, record);
    ASSERT_EQ(Record(overJump), Record(intoTunnel));

    ExpectKeysTellTheDrawingsApart(overJump, intoTunnel);
}

// Pairs of paths of one record that draw where their points stand: past the coordinates a
// record holds, which it writes at its edge, or past the most points it holds, which it leaves
// out.
TEST_F(DogPathDrawingTest, TheMapKeyHoldsThePointsBeyondWhatARecordHolds)
{
    const auto stroked = [this](std::vector<CPoint> corners) -> CDogPath& {
        return Draw(Stroke(corners), GetFreePathMode());
    };
    // One point more than a record holds, on a line of points it holds.
    const auto overlong = [this](CPoint last) -> CDogPath& {
        CDogPath& path = NewPath();
        CDogPath::Points& points = path.GetPoints();
        points.clear();
        for (int i = 0; i < std::numeric_limits<int16_t>::max(); ++i)
            points.push_back({ { static_cast<float>(i), 3000 } });
        points.push_back({ last });
        return path;
    };
    const std::vector<std::pair<const char*, std::function<std::pair<CDogPath*, CDogPath*>()>>> pairs {
        { "past the greatest x",
          [&] {
              return std::pair { &stroked({ { 30000, 3000 }, { 32800, 3000 } }),
                                 &stroked({ { 30000, 3000 }, { 32900, 3000 } }) };
          } },
        { "past the least y",
          [&] {
              return std::pair { &stroked({ { 3000, -30000 }, { 3000, -32800 } }),
                                 &stroked({ { 3000, -30000 }, { 3000, -32900 } }) };
          } },
        { "past the most points",
          [&] { return std::pair { &overlong({ 32000, 5000 }), &overlong({ 32000, 6000 }) }; } },
    };
    for (const auto& [name, make] : pairs) {
        const auto [a, b] = make();
        ASSERT_EQ(Record(*a), Record(*b)) << name;
        ExpectKeysTellTheDrawingsApart(*a, *b, name);
    }
}

// The course's organisation list gives the spacing arcs their outer arc, and the preference
// of the light grid gives the length labels their size: neither is in the path's record, and
// the map face's key follows both.
TEST_F(DogPathDrawingTest, TheMapKeyFollowsTheOrganisationListAndTheLightGrid)
{
    // A list without the outer arc, whatever list new courses take from the preferences.
    const int32_t list = 0;
    const int32_t outerArcList = 1;
    m_course.SetSpecList(list);
    const CShape& from = Jump({ 2000, 3000 });
    const CShape& to = Jump({ 6000, 3000 });
    Jump({ 4000, 3800 }).Rebuild();
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes {
        { "organisation list", [&](bool on) { m_course.SetSpecList(on ? outerArcList : list); } },
        { "light grid", [](bool on) { SetPrefInt(L"PrefShowLightColorGrid", on ? 1 : 0); } },
    };
    for (const auto& [name, change] : changes) {
        CDogPath& path = Linked({ { 500, 3000 }, { 2000, 3000 }, { 6000, 3000 }, { 7500, 3000 } },
                                { { 1, IndexInOwner(PortalOf(from, CPortal::kJump)) },
                                  { 2, IndexInOwner(PortalOf(to, CPortal::kJump)) } });
        path.SetDiscrim(true);
        path.UpdateMarks();
        ASSERT_TRUE(path.GetPoints()[1].entryAhead);
        const std::string record = Record(path);
        const auto before = KeyAndDrawing(path);
        change(true);
        const auto after = KeyAndDrawing(path);
        change(false);
        ASSERT_EQ(Record(path), record) << name;
        ASSERT_NE(after.second, before.second) << name;
        EXPECT_NE(after.first, before.first) << name;
    }
}

// Measured under its key, a path measures as its drawing does once the light grid changes
// the size of its labels.
TEST_F(DogPathDrawingTest, ALightGridPathIsMeasuredByItsSmallerLabels)
{
    CDogPath& path = Linked({ { 500, 3000 }, { 4000, 3000 } }, {});
    path.Rebuild();
    const CBox plain = path.GetBounds2D().GetFixed();
    SetPrefInt(L"PrefShowLightColorGrid", 1);
    path.Rebuild();
    const CBox measured = path.GetBounds2D().GetFixed();
    const CBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&path.GetFace2D()).GetFixed();
    ASSERT_NE(fresh.ymax, plain.ymax);
    EXPECT_FLOAT_EQ(measured.ymin, fresh.ymin);
    EXPECT_FLOAT_EQ(measured.ymax, fresh.ymax);
}

// A recording that keeps each length label's key, where it was placed and what it drew.
class CLabelRecorder : public CRecordingGraphics {
public:
    struct CLabelDrawing {
        std::string key;
        CTransform placed;
        std::vector<std::string> calls;
        bool operator==(const CLabelDrawing&) const = default;
    };

    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        const size_t first = m_calls.size();
        const CTransform placed = GetTransform();
        CRecordingGraphics::Subshape(drawable, mode, tag);
        if (dynamic_cast<const CTextLabel*>(drawable))
            m_labels.push_back({ drawable->GetKey(), placed, { m_calls.begin() + static_cast<long>(first), m_calls.end() } });
    }

    std::vector<CLabelDrawing> m_labels;
};

// Each leg's label made afresh, as a label of its own.
std::vector<CLabelRecorder::CLabelDrawing> FreshLabels(const CDogPath& path, const CCourse& course)
{
    CLabelRecorder graphics;
    const size_t count = path.GetPoints().size();
    for (size_t first = 0; first + 1 < count;) {
        size_t end = first + 1;
        while (!path.ArrowHeadPoint(end))
            ++end;
        float length = 0;
        for (size_t i = first; i < end; ++i)
            length += path.GetLength(i);
        if (const std::optional<CPoint> at = path.LegLabelPosition(first, end)) {
            CTextLabel label(false);
            label.SetText(FormatLineLength(course.IsMetric(), static_cast<LengthUnit>(path.GetUnits()), length));
            label.SetFace(CTextLabel::Face::Map);
            label.SetFromShape(path, false);
            label.SetFontSize(ShowLightColorGrid() ? 180 : 240);
            label.SetPosition(*at);
            label.DrawInto(&graphics, 1.0f);
        }
        first = end;
    }
    return graphics.m_labels;
}

// The map's length labels are the ones a label made afresh for each leg draws: the same keys,
// places and drawings, on paths linked and free, long, through an obstacle whose inner points
// do not draw, with heads at every point, at all but jumps or only at the end.
TEST_F(DogPathDrawingTest, TheLengthLabelsDrawAsALabelMadeForEachLegDoes)
{
    const CLinkedRun run = JumpsThenTunnel({ 9000, 3000 });
    ASSERT_NE(run.exit, nullptr);
    const std::vector<CPoint>& linkedPoints = run.points;
    const std::vector<CLink>& links = run.links;
    std::vector<CPoint> longPoints;
    for (int i = 0; i < 300; ++i)
        longPoints.push_back({ 500 + 90.0f * static_cast<float>(i), i % 2 == 0 ? 5000.0f : 5400.0f });

    struct CRow {
        const char* name;
        std::vector<CPoint> points;
        std::vector<CLink> links;
        int32_t arrowFreq;
        bool lightGrid;
    };
    const std::vector<CRow> rows {
        { "free", { { 500, 1000 }, { 2500, 1400 }, { 4500, 1000 } }, {}, 1, false },
        { "linked, heads everywhere", linkedPoints, links, 1, false },
        { "linked, heads but at jumps", linkedPoints, links, 2, false },
        { "linked, a head at the end", linkedPoints, links, 0, false },
        { "linked, light grid", linkedPoints, links, 1, true },
        { "long", longPoints, {}, 0, false },
    };
    for (const CRow& row : rows) {
        SetPrefInt(L"PrefShowLightColorGrid", row.lightGrid ? 1 : 0);
        CDogPath& path = Linked(row.points, row.links, row.arrowFreq);
        CLabelRecorder graphics;
        path.Describe2D(&graphics);
        ASSERT_FALSE(graphics.m_labels.empty()) << row.name;
        EXPECT_TRUE(graphics.m_labels == FreshLabels(path, m_course)) << row.name;
    }
}

TEST_F(DogPathDrawingTest, ALegAllInsideAnObstacleHasNoLabelWithArrowHeadsAlongThePath)
{
    const CShape& tunnel = Tunnel({ 4000, 3000 });
    const CPortal& entry = PortalOf(tunnel, CPortal::kReverse);
    const CPortal* exit = ExitOf(tunnel, entry);
    ASSERT_NE(exit, nullptr);
    const std::vector<CPoint> points { entry.GetWorldPosition(), exit->GetWorldPosition() };
    const std::vector<CLink> links { { 0, IndexInOwner(entry) }, { 1, IndexInOwner(*exit) } };
    EXPECT_FALSE(Linked(points, links, 1).LegLabelPosition(0, 1));
    EXPECT_TRUE(Linked(points, links, 0).LegLabelPosition(0, 1));
}

// With marks on, another jump ahead of the dog leaving a jump towards the next one is marked,
// and the spacing arcs stand at the point, turned along the way out.
TEST_F(DogPathDrawingTest, AnEntryAheadOfTheDogIsMarkedWithTheSpacingArcs)
{
    const CShape& from = Jump({ 2000, 3000 });
    const CShape& to = Jump({ 6000, 3000 });
    const std::vector<CPoint> points { { 500, 3000 }, { 2000, 3000 }, { 6000, 3000 }, { 7500, 3000 } };
    const std::vector<CLink> links { { 1, IndexInOwner(PortalOf(from, CPortal::kJump)) },
                                     { 2, IndexInOwner(PortalOf(to, CPortal::kJump)) } };
    struct CRow {
        CPoint other;
        bool ahead;
        bool near;
    };
    for (const CRow& row : { CRow { { 4000, 3800 }, true, true }, CRow { { 4600, 3500 }, true, false },
                             CRow { { 2500, 5000 }, false, false } }) {
        CShape& other = Jump(row.other);
        other.Rebuild();
        CDogPath& path = Linked(points, links);
        path.SetDiscrim(true);
        path.UpdateMarks();
        const CDogPathPoint& marked = path.GetPoints()[1];
        EXPECT_EQ(marked.entryAhead, row.ahead) << row.other.x << "," << row.other.y;
        EXPECT_EQ(marked.entryNear, row.near) << row.other.x << "," << row.other.y;
        EXPECT_FALSE(path.GetPoints()[0].entryAhead || path.GetPoints()[2].entryAhead) << row.other.x << "," << row.other.y;

        path.SetShowLength(false);
        path.Rebuild();
        CArcRecorder graphics;
        path.Describe2D(&graphics);
        // The arc at 2520 starts with its lead-in from the point out along the quarter turn.
        ASSERT_EQ(graphics.m_arcs.size(), row.ahead ? 1u : 0u) << row.other.x << "," << row.other.y;
        EXPECT_EQ(std::ranges::count_if(graphics.m_calls, [](const std::string& call) { return call.starts_with("LineTo(1781.9"); }),
                  row.ahead ? 1 : 0);
        if (row.ahead) {
            const CTransform& placed = graphics.m_arcs.front();
            EXPECT_NEAR(placed.GetTranslation().x, 2000, 0.5);
            EXPECT_NEAR(placed.GetTranslation().y, -3000, 0.5);
            const CBezier out = path.GetBez(1);
            const CVector3 way = placed.ApplyToVector({ 1, 0, 0 });
            EXPECT_NEAR(std::atan2(-way.y, way.x), std::atan2(out.p1.y - out.p0.y, out.p1.x - out.p0.x), 0.01);
        }
        m_course.RemoveShapesWhere([&](CShape& shape) { return &shape == &other; });
    }
}

class DogPathHintTest : public DogPathDrawingTest {
protected:
    void SetUp() override
    {
        for (CStringTable::Id id : { UiText::TipTakeDogOver, UiText::TipPathLineRuns }) {
            GetShownHints().erase(id);
            GetHintCounts()[id] = 0;
        }
    }

    static bool Shown(CStringTable::Id id) { return GetShownHints().contains(id); }
};

TEST_F(DogPathHintTest, TheCrossingWarningFiresOncePerRun)
{
    const CShape& linked = Jump({ 2000, 3000 });
    Jump({ 5000, 3000 });
    CDogPath& clear = Linked({ { 500, 3000 }, { 2000, 3000 }, { 3500, 5000 } },
                             { { 1, IndexInOwner(PortalOf(linked, CPortal::kJump)) } });
    clear.CheckCrossings();
    EXPECT_FALSE(Shown(UiText::TipPathLineRuns));

    CDogPath& over = Linked({ { 500, 3000 }, { 2000, 3000 }, { 7000, 3000 } },
                            { { 1, IndexInOwner(PortalOf(linked, CPortal::kJump)) } });
    over.CheckCrossings();
    EXPECT_TRUE(Shown(UiText::TipPathLineRuns));
    EXPECT_EQ(GetHintCounts()[UiText::TipPathLineRuns], 1);
    over.CheckCrossings();
    CDogPath& again = Linked({ { 500, 3100 }, { 2000, 3000 }, { 7000, 3100 } },
                             { { 1, IndexInOwner(PortalOf(linked, CPortal::kJump)) } });
    again.CheckCrossings();
    EXPECT_EQ(GetHintCounts()[UiText::TipPathLineRuns], 1);
}


class DogPathContactHintTest : public DogPathHintTest {
protected:
    static constexpr uint32_t kAFrameTypeId = Kind::AFrame.typeId;

    void LookFromAbove(bool steep)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.camera3D = true;
        m_course.SetSettings(settings);
        m_course.GetCamera3D().SetPitch(steep ? 60 : 30);
    }

    CShape& AFrame() { return PlaceShape(m_course, *FindShapeType(kAFrameTypeId), { 5000, 3000 }, 0); }

    // The contact's way in and its way out.
    static std::pair<CPoint, CPoint> Ends(const CShape& contact)
    {
        const CPortal& entry = PortalOf(contact, CPortal::kReverse);
        for (const CPortal* portal : contact.GetPortals()) {
            if (portal->GetKindBits() == CPortal::kLine && portal->GetPosition() != entry.GetPosition())
                return { entry.GetWorldPosition(), portal->GetWorldPosition() };
        }
        ADD_FAILURE() << "no exit";
        return {};
    }

    // A stroke onto the contact's entry that turns away before its end, then one from its
    // middle out through its exit.
    void DrawOntoAndOffTheContact(const CShape& first, const CShape& second)
    {
        const auto [in, out] = Ends(first);
        const CPoint way = (out - in) * (1 / Length2D(out - in));
        Draw(Stroke({ in - way * 1500, in, in + CPoint { way.y, -way.x } * 2500 }), GetFittedPathMode());
        const auto [secondIn, secondOut] = Ends(second);
        Draw(Stroke({ (secondIn + secondOut) * 0.5f, secondOut + way * 1500 }), GetFittedPathMode());
    }
};

// Drawn in a steep 3D view, a stroke that leaves a contact by its entry and one that comes
// off it by its exit show how to draw over a contact in one stroke.
TEST_F(DogPathContactHintTest, AStrokeOffAContactsExitAfterOneOffItsEntryShowsTheHint)
{
    for (bool steep : { false, true }) {
        SetUp();
        LookFromAbove(steep);
        const CShape& contact = AFrame();
        DrawOntoAndOffTheContact(contact, contact);
        EXPECT_EQ(Shown(UiText::TipTakeDogOver), steep) << steep;
        m_course.RemoveShapesWhere([](CShape&) { return true; });
    }
}

// The contact a stroke left is known by its serial: a contact made after it was deleted is
// another, wherever it lies in memory.
TEST_F(DogPathContactHintTest, AContactMadeAfterTheOneLeftIsAnother)
{
    LookFromAbove(true);
    const CShape* left = &AFrame();
    const auto [in, out] = Ends(*left);
    const CPoint way = (out - in) * (1 / Length2D(out - in));
    Draw(Stroke({ in - way * 1500, in, in + CPoint { way.y, -way.x } * 2500 }), GetFittedPathMode());
    m_course.RemoveShapesWhere([&](CShape& shape) { return &shape == left; });
    AFrame();
    Draw(Stroke({ (in + out) * 0.5f, out + way * 1500 }), GetFittedPathMode());
    EXPECT_FALSE(Shown(UiText::TipTakeDogOver));
}

}
