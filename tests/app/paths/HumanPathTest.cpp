#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "paths/HumanPath.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr CStringTable::Id kDragHint = UiText::TipDragDrawShape;

const CShapeType& PathType()
{
    return *FindShapeType(CHumanPath::kTypeId);
}

std::vector<CPoint> Points(std::initializer_list<CPoint> points)
{
    return points;
}

class HumanPathTest : public testing::Test {
protected:
    CHumanPath& Create(CPoint at)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        auto* path = dynamic_cast<CHumanPath*>(CreateShapeAt(PathType(), &m_course, placement, nullptr).release());
        EXPECT_NE(path, nullptr);
        m_course.InsertIntoShapeSet(path);
        return *path;
    }

    // A path drawn through the points, pressed at the first and released at the last.
    CHumanPath& Draw(const std::vector<CPoint>& stroke)
    {
        CHumanPath& path = Create(stroke.front());
        path.MoveTo(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i)
            path.DragTo(stroke[i]);
        path.EndMove();
        path.Rebuild();
        return path;
    }

    // A record of the path's kind, as a writer may have written it.
    static std::string MakeRecord(const std::vector<CPoint>& points, bool show = false, int32_t units = 4,
                                  int32_t pen = 1, int32_t count = -1)
    {
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        if (count < 0)
            count = static_cast<int32_t>(points.size());
        writer.Serialize(show);
        writer.SerializeInt8(units);
        writer.SerializeInt8(pen);
        writer.SerializeInt16(count);
        for (CPoint point : points)
            writer.SerializePoint(point);
        return writer.GetData();
    }

    // A path at the origin with the points given, its length not shown.
    CHumanPath& WithPoints(const std::vector<CPoint>& points)
    {
        CHumanPath& path = Create({});
        Read(path, MakeRecord(points));
        path.Rebuild();
        return path;
    }

    static void Read(CHumanPath& path, const std::string& record)
    {
        CArchiveReader reader(record);
        reader.SetVersion(4, 34);
        path.SerializeExtra(reader);
    }

    static std::string Record(CHumanPath& path)
    {
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        path.SerializeExtra(writer);
        return writer.GetData();
    }

    static int HintCount() { return GetHintCounts()[kDragHint]; }

    CCourse m_course;
};

TEST_F(HumanPathTest, TheKindIsRegisteredUnderItsNames)
{
    EXPECT_EQ(FindShapeTypeByFileName("HandlerPath"), &PathType());
    EXPECT_EQ(FindShapeTypeByFileName("JudgePath"), &PathType());
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindHandlerJudgePath), &PathType());
    CHumanPath& path = Create({});
    EXPECT_EQ(path.GetEditLevel(), EditLevel::Handles);
    EXPECT_EQ(path.GetCategory(), ShapeCategory::Path);
    EXPECT_TRUE(path.GetShowLength());
    EXPECT_EQ(path.GetUnits(), 4);
    EXPECT_EQ(path.GetPen(), 1);
    EXPECT_EQ(path.GetFitTolerance(), 120);
}

// A click: the path runs 240 to the right, and the hint is shown once.
TEST_F(HumanPathTest, AClickGivesAShortPathAndTheHint)
{
    const int hints = HintCount();
    CHumanPath& path = Draw({ { 1000, 1000 } });
    EXPECT_EQ(path.GetPoints(), Points({ { 0, 0 }, { 240, 0 } }));
    EXPECT_EQ(HintCount(), hints + 1);
    EXPECT_TRUE(path.GetSamples().empty());
}

TEST_F(HumanPathTest, ADragThatStaysNearItsStartShowsTheHint)
{
    const int hints = HintCount();
    CHumanPath& path = Draw({ { 1000, 1000 }, { 1050, 1000 }, { 1100, 1040 }, { 1020, 1090 } });
    EXPECT_GE(path.GetHandleCount(), 2);
    EXPECT_EQ(HintCount(), hints + 1);
}

// A straight drag of many samples: its two ends, and no hint.
TEST_F(HumanPathTest, AStraightDragGivesItsEnds)
{
    const int hints = HintCount();
    std::vector<CPoint> stroke;
    for (int i = 0; i <= 40; ++i)
        stroke.push_back({ 500.0f + 50 * static_cast<float>(i), 700 });
    CHumanPath& path = Draw(stroke);
    EXPECT_EQ(path.GetPoints(), Points({ { 0, 0 }, { 2000, 0 } }));
    EXPECT_EQ(HintCount(), hints);
    EXPECT_NEAR(path.GetLength(), 2000, 1);
    EXPECT_NEAR(path.GetLabelPosition().x, 1000, 1);
}

TEST_F(HumanPathTest, TheRecordKeepsUnitsPenAndPoints)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 300 }, { 2500, -400 } });
    path.SetUnits(7);
    path.SetPen(0);
    path.SetShowLength(true);
    const std::string record = Record(path);
    CHumanPath& read = Create({ 100, 100 });
    Read(read, record);
    EXPECT_EQ(read.GetUnits(), 7);
    EXPECT_EQ(read.GetPen(), 0);
    EXPECT_TRUE(read.GetShowLength());
    EXPECT_EQ(read.GetPoints(), Points({ { 0, 0 }, { 1000, 300 }, { 2500, -400 } }));
}

struct CDamagedRow {
    const char* name;
    int32_t units;
    int32_t pen;
    std::vector<CPoint> points;
    int32_t readUnits;
    int32_t readPen;
    std::vector<CPoint> readPoints;
};

class HumanPathDamagedTest : public HumanPathTest, public testing::WithParamInterface<CDamagedRow> {};

// What no writer of this program writes reads as a path it can draw: the usual units and
// pen, and a path of one point gets the second point a click gives. One of none is a path
// still being drawn, which draws its drag sample.
TEST_P(HumanPathDamagedTest, ReadsAsAPathThatDraws)
{
    const CDamagedRow& row = GetParam();
    const int32_t count = row.points.empty() ? -3 : static_cast<int32_t>(row.points.size());
    CHumanPath& path = Create({});
    Read(path, MakeRecord(row.points, true, row.units, row.pen, count));
    EXPECT_EQ(path.GetUnits(), row.readUnits);
    EXPECT_EQ(path.GetPen(), row.readPen);
    EXPECT_EQ(path.GetPoints(), row.readPoints);
    path.Rebuild();
    EXPECT_EQ(path.GetLength() > 0, row.readPoints.size() >= 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HumanPathDamagedTest,
    testing::Values(CDamagedRow { "NegativeCount", 2, 2, {}, 2, 2, {} },
                    CDamagedRow { "OnePoint", 5, 1, { { 30, 40 } }, 5, 1, { { 30, 40 }, { 270, 40 } } },
                    CDamagedRow { "UnknownUnitsAndPen", 9, 3, { { 0, 0 }, { 50, 0 } }, 4, 1, { { 0, 0 }, { 50, 0 } } },
                    CDamagedRow { "NegativeUnitsAndPen", -1, -1, { { 0, 0 }, { 50, 0 } }, 4, 1, { { 0, 0 }, { 50, 0 } } }),
    [](const auto& info) { return std::string(info.param.name); });

struct CLegacyRow {
    const char* name;
    const char* fields;
    int32_t pen;
    std::vector<CPoint> points;
};

class HumanPathLegacyTest : public HumanPathTest, public testing::WithParamInterface<CLegacyRow> {};

TEST_P(HumanPathLegacyTest, ReadsTheOldTextFields)
{
    std::istringstream line(GetParam().fields);
    auto shape = CreateShapeFromText(PathType(), &m_course, CTransform(), "JudgePath", line);
    auto& path = dynamic_cast<CHumanPath&>(*shape);
    EXPECT_FALSE(path.GetShowLength());
    EXPECT_EQ(path.GetPen(), GetParam().pen);
    ASSERT_EQ(path.GetPoints().size(), GetParam().points.size());
    for (size_t i = 0; i < GetParam().points.size(); ++i) {
        EXPECT_NEAR(path.GetPoints()[i].x, GetParam().points[i].x, 0.01f) << i;
        EXPECT_NEAR(path.GetPoints()[i].y, GetParam().points[i].y, 0.01f) << i;
    }
}

// A curve from (0, 0) by the controls (30, 0) and (60, 30) to (90, 30), in inches (300 to
// 900 units): the points at a third and two thirds of it, and its end.
INSTANTIATE_TEST_SUITE_P(
    Rows, HumanPathLegacyTest,
    testing::Values(CLegacyRow { "OneCurve", "4 0 2 0 0 30 0 60 30 90 30", 2,
                                 { { 0, 0 }, { 300, 2100.0f / 27 }, { 600, 6000.0f / 27 }, { 900, 300 } } },
                    CLegacyRow { "CountTooSmall", "1 0 0 5 5 9 9 9 9 9 9", 0, { { 50, 50 }, { 290, 50 } } },
                    CLegacyRow { "UnknownPen", "4 0 7 0 0 0 0 0 0 10 0", 1,
                                 { { 0, 0 }, { 100.0f / 27, 0 }, { 800.0f / 27, 0 }, { 100, 0 } } },
                    CLegacyRow { "PenMissing", "0 0", 1, {} },
                    CLegacyRow { "CutShort", "7 0 1 0 0 1 1 2 2 3 3 4", 1,
                                 { { 0, 0 }, { 10, 10 }, { 20, 20 }, { 30, 30 } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Bending the last point near the one before it merges them; far from it, the middle of the
// curve becomes a point.
TEST_F(HumanPathTest, BendingMergesNearPointsAndSplitsLongCurves)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 0 } });
    EXPECT_EQ(path.Bend(2, { 1100, 50 }), 1);
    EXPECT_EQ(path.GetPoints(), Points({ { 0, 0 }, { 1100, 50 } }));
    // With two points left nothing merges.
    EXPECT_EQ(path.Bend(1, { 100, 0 }), 1);
    EXPECT_EQ(path.GetHandleCount(), 2);
    EXPECT_EQ(path.Bend(1, { 3000, 0 }), 2);
    ASSERT_EQ(path.GetHandleCount(), 3);
    EXPECT_EQ(path.GetPoints()[1], (CPoint { 1500, 0 }));
    EXPECT_EQ(path.GetPoints()[2], (CPoint { 3000, 0 }));
    EXPECT_NEAR(path.GetLength(), 3000, 30);
}

TEST_F(HumanPathTest, BendingAPointInTheMiddleWorksOnBothSides)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 0 }, { 3000, 0 } });
    // Near the point after it: that one goes.
    EXPECT_EQ(path.Bend(1, { 1900, 0 }), 1);
    EXPECT_EQ(path.GetPoints(), Points({ { 0, 0 }, { 1900, 0 }, { 3000, 0 } }));
    // Far from both: the middle of each curve becomes a point.
    EXPECT_EQ(path.Bend(1, { 2500, 2500 }), 2);
    EXPECT_EQ(path.GetHandleCount(), 5);
}

class HumanPathLongTest;
class HumanPathEdgeTest;

struct CLongPathRow {
    const char* name;
    // Gives the course's one path, built to take more points than a record counts.
    CHumanPath& (HumanPathLongTest::*make)();
};

class HumanPathLongTest : public HumanPathTest, public testing::WithParamInterface<CLongPathRow> {
public:
    // A zigzag of 10 across and 1000 up and down, in rows, of which every sample is a knot.
    CHumanPath& DrawnPastTheMost()
    {
        std::vector<CPoint> stroke;
        for (int i = 0; i < static_cast<int>(CHumanPath::kMostPoints) + 100; ++i)
            stroke.push_back({ 10.0f * static_cast<float>(i % 3000),
                               1000.0f * static_cast<float>(i % 2) + 2000.0f * static_cast<float>(i / 3000) });
        return Draw(stroke);
    }

    // At the most points, its last bent far from the one before it.
    CHumanPath& BentAtTheMost()
    {
        std::vector<CPoint> points;
        for (size_t i = 0; i < CHumanPath::kMostPoints; ++i)
            points.push_back({ static_cast<float>(i), 0 });
        CHumanPath& path = WithPoints(points);
        path.Bend(path.GetHandleCount() - 1, { points.back().x, 5000 });
        return path;
    }

    CHumanPath& OnlyPathOfTheCourse()
    {
        EXPECT_EQ(m_course.GetShapes().size(), 1u);
        return dynamic_cast<CHumanPath&>(**m_course.GetShapes().begin());
    }
};

// However the points come, the path saved, and undone to, holds the points it shows.
TEST_P(HumanPathLongTest, KeepsEveryPointItShows)
{
    CHumanPath& path = (this->*GetParam().make)();
    const std::vector<CPoint> shown = path.GetPoints();
    EXPECT_EQ(shown.size(), CHumanPath::kMostPoints);

    const auto loose = std::unique_ptr<CShape>(PathType().CreateShape());
    auto& read = dynamic_cast<CHumanPath&>(*loose);
    read.Init(&m_course, &PathType(), CTransform(), DisplayState::Normal);
    Read(read, Record(path));
    EXPECT_EQ(read.GetPoints(), shown);

    m_course.CheckpointUndo(L"Draw");
    path.ReverseDirection();
    m_course.CheckpointUndo(L"Reverse");
    m_course.Undo();
    EXPECT_EQ(OnlyPathOfTheCourse().GetPoints(), shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, HumanPathLongTest,
                         testing::Values(CLongPathRow { "Drawn", &HumanPathLongTest::DrawnPastTheMost },
                                         CLongPathRow { "Bent", &HumanPathLongTest::BentAtTheMost }),
                         [](const auto& info) { return std::string(info.param.name); });

struct CEdgeRow {
    const char* name;
    // Gives a path with a point that came past the coordinates a record holds.
    CHumanPath& (HumanPathEdgeTest::*make)();
    size_t index;
    CPoint edge;
};

class HumanPathEdgeTest : public HumanPathTest, public testing::WithParamInterface<CEdgeRow> {
public:
    CHumanPath& DrawnPast() { return Draw({ { 0, 0 }, { 20000, 0 }, { 40000, 0 } }); }
    CHumanPath& BentPast()
    {
        CHumanPath& path = WithPoints({ { 0, 0 }, { 30000, 0 } });
        path.Bend(1, { 30000, -40000 });
        return path;
    }
    CHumanPath& MirroredPast()
    {
        CHumanPath& path = WithPoints({ { -32768, 0 }, { 0, 0 } });
        path.ApplyRotationOffset();
        return path;
    }
    CHumanPath& CompletedPast() { return WithPoints({ { 32700, 10 } }); }
};

// The point stands at the record's edge, and the path saved holds it there.
TEST_P(HumanPathEdgeTest, APointPastTheRecordsCoordinatesStandsAtTheirEdge)
{
    CHumanPath& path = (this->*GetParam().make)();
    const std::vector<CPoint> shown = path.GetPoints();
    ASSERT_GT(shown.size(), GetParam().index);
    EXPECT_EQ(shown[GetParam().index], GetParam().edge);
    CHumanPath& read = Create({});
    Read(read, Record(path));
    EXPECT_EQ(read.GetPoints(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HumanPathEdgeTest,
    testing::Values(CEdgeRow { "Drawn", &HumanPathEdgeTest::DrawnPast, 1, { 32767, 0 } },
                    CEdgeRow { "Bent", &HumanPathEdgeTest::BentPast, 2, { 30000, -32768 } },
                    CEdgeRow { "Mirrored", &HumanPathEdgeTest::MirroredPast, 0, { 32767, 0 } },
                    CEdgeRow { "Completed", &HumanPathEdgeTest::CompletedPast, 1, { 32767, 10 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HumanPathTest, IndicesOutsideThePointsAreReported)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 500 } });
    CExpectedCheck expected("HumanPath");
    EXPECT_EQ(path.GetHandle(7), (CPoint { 2000, 500 }));
    EXPECT_EQ(path.GetBez(2).p0, (CPoint { 1000, 0 }));
    EXPECT_EQ(path.GetBez(-1).p0, (CPoint { 0, 0 }));
    EXPECT_EQ(path.Bend(3, { 0, 0 }), 3);
    EXPECT_EQ(path.GetHandleCount(), 3);
    EXPECT_EQ(expected.GetCount(), 4);
}

// One arrow head, at the last point, along the last curve.
TEST_F(HumanPathTest, APathHasOneArrowHeadAtItsEnd)
{
    for (const std::vector<CPoint>& points :
         { std::vector<CPoint> { { 0, 0 }, { 1000, 0 } }, std::vector<CPoint> { { 0, 0 }, { 1000, 500 }, { 2000, 0 }, { 3000, 800 } } }) {
        CHumanPath& path = WithPoints(points);
        CRecordingGraphics graphics;
        path.Describe2D(&graphics);
        const auto heads = std::count(graphics.m_calls.begin(), graphics.m_calls.end(), "BeginPath(0,1)");
        EXPECT_EQ(heads, 1) << points.size();
        const auto head = std::find(graphics.m_calls.begin(), graphics.m_calls.end(), "BeginPath(0,1)");
        ASSERT_NE(head, graphics.m_calls.end());
        const CPoint tip = LoggedPoint(*std::next(head));
        EXPECT_EQ(tip.x, points.back().x);
        EXPECT_EQ(tip.y, points.back().y);
    }
}

TEST_F(HumanPathTest, TheLengthStandsAtTheMiddleAndFollowsAFlip)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 3000 } });
    const CPoint label = path.GetLabelPosition();
    // Half the length is reached in the second curve.
    EXPECT_GT(label.y, 0);
    path.ApplyRotationOffset();
    EXPECT_EQ(path.GetPoints()[2], (CPoint { -1000, 3000 }));
    EXPECT_EQ(path.GetLabelPosition(), (CPoint { -label.x, label.y }));
    CRecordingGraphics graphics;
    path.SetShowLength(true);
    path.Describe2D(&graphics);
    ASSERT_EQ(graphics.m_texts.size(), 1u);
    EXPECT_FALSE(graphics.m_texts[0].empty());
}

TEST_F(HumanPathTest, ReversingRunsThePointsTheOtherWay)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 3000 } });
    m_course.ReverseCourse();
    EXPECT_EQ(path.GetPoints(), Points({ { 1000, 3000 }, { 1000, 0 }, { 0, 0 } }));
}

TEST_F(HumanPathTest, PathsFollowTheShowPathsSetting)
{
    CHumanPath& path = WithPoints({ { 0, 0 }, { 1000, 0 } });
    path.UpdateFaceKey(CShape::FaceMode::Map);
    const std::string shown = path.GetFace2D().GetKey();
    m_course.SetShowPaths(false);
    EXPECT_FALSE(path.IsVisible());
    path.UpdateFaceKey(CShape::FaceMode::Map);
    EXPECT_NE(path.GetFace2D().GetKey(), shown);
}

// A path of a single point has no curve: it draws no line and no head, and its length is 0.
TEST_F(HumanPathTest, ASinglePointDrawsWithoutFault)
{
    auto lone = std::unique_ptr<CShape>(PathType().CreateShape());
    auto& single = dynamic_cast<CHumanPath&>(*lone);
    single.Init(&m_course, &PathType(), CTransform(), DisplayState::Normal);
    single.AppendPoint({ 10, 10 });
    CRecordingGraphics graphics;
    single.Describe2D(&graphics);
    EXPECT_EQ(std::count(graphics.m_calls.begin(), graphics.m_calls.end(), "BeginPath(1,0)"), 0);
    // The length's label alone.
    EXPECT_EQ(std::count(graphics.m_calls.begin(), graphics.m_calls.end(), "BeginPath(0,1)"), 1);
    EXPECT_EQ(single.GetLength(), 0);
}

}
