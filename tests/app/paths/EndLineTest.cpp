#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "MeasureGraphics.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "StringTable.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "paths/EndLine.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr CStringTable::Id kDragHint = UiText::TipDragDrawShape;

const CShapeType& LineType()
{
    return *FindShapeType(CEndLine::kTypeId);
}

class EndLineTest : public testing::Test {
protected:
    // A line drawn as a user draws it: press at `from`, drag to `to`, release there.
    CEndLine& Draw(CPoint from, CPoint to)
    {
        CTransform placement;
        placement.SetTranslation2D(from);
        auto* line = dynamic_cast<CEndLine*>(CreateShapeAt(LineType(), &m_course, placement, nullptr).release());
        EXPECT_NE(line, nullptr);
        m_course.InsertIntoShapeSet(line);
        line->MoveTo(from);
        line->Rebuild();
        EXPECT_TRUE(line->IsCreating());
        if (to.x != from.x || to.y != from.y)
            line->DragTo(to);
        line->EndMove();
        line->Rebuild();
        return *line;
    }

    CEndLine& FromText(const std::string& fields)
    {
        std::istringstream text(fields);
        auto* line = dynamic_cast<CEndLine*>(
            CreateShapeFromText(LineType(), &m_course, CTransform(), "StartLine", text).release());
        m_course.InsertIntoShapeSet(line);
        line->Rebuild();
        return *line;
    }

    // The portals attached, by kind bits, each with its half-width and free parameters.
    static std::vector<std::tuple<uint32_t, float, int>> Portals(const CEndLine& line)
    {
        std::vector<std::tuple<uint32_t, float, int>> portals;
        for (const CPortal* portal : line.GetPortals())
            portals.emplace_back(portal->GetKindBits(), portal->GetHalfWidth(), portal->GetParamCount());
        std::sort(portals.begin(), portals.end());
        return portals;
    }

    static int HintCount() { return GetHintCounts()[kDragHint]; }

    // The ends of the stroked line the line's picture draws.
    static std::pair<CPoint, CPoint> StrokedLine(const CEndLine& line)
    {
        CRecordingGraphics graphics;
        line.Describe2D(&graphics);
        const auto stroke = std::find(graphics.m_calls.begin(), graphics.m_calls.end(), "BeginPath(1,0)");
        if (stroke == graphics.m_calls.end() || std::distance(stroke, graphics.m_calls.end()) < 3)
            return {};
        const CPoint from = LoggedPoint(*std::next(stroke));
        const CPoint to = LoggedPoint(*std::next(stroke, 2));
        return { from, to };
    }

    CCourse m_course;
};

// Dragged from (0, 0) to (2000, 0): centred on (1000, 0), stored 200 beyond both dragged
// ends, drawn between them, and passed through 800 either side of the centre.
TEST_F(EndLineTest, ADraggedLineIsCentredAndStoredBeyondItsEnds)
{
    const int hints = HintCount();
    CEndLine& line = Draw({ 0, 0 }, { 2000, 0 });
    EXPECT_FALSE(line.IsCreating());
    EXPECT_EQ(line.GetPosition(), (CPoint { 1000, 0 }));
    EXPECT_EQ(line.GetPlacement().GetRotation(), 0);
    EXPECT_EQ(line.GetEndA(), (CPoint { -1200, 0 }));
    EXPECT_EQ(line.GetEndB(), (CPoint { 1200, 0 }));
    EXPECT_EQ(line.GetHandle(0), line.GetEndA());
    EXPECT_EQ(line.GetHandle(1), line.GetEndB());
    EXPECT_EQ(line.GetPlacement().Apply2D(line.GetDrawnEndA()), (CPoint { 0, 0 }));
    EXPECT_EQ(line.GetPlacement().Apply2D(line.GetDrawnEndB()), (CPoint { 2000, 0 }));
    using Portal = std::tuple<uint32_t, float, int>;
    EXPECT_EQ(Portals(line), (std::vector<Portal> { { CPortal::kStartLine, 800, 2 }, { CPortal::kStartLine, 800, 2 } }));
    // Each of the pair faces one way across the line.
    EXPECT_EQ(line.GetPortals()[0]->GetDirection().x, 0);
    EXPECT_EQ(line.GetPortals()[0]->GetDirection().y, -line.GetPortals()[1]->GetDirection().y);
    EXPECT_EQ(HintCount(), hints);
}

TEST_F(EndLineTest, AShortLineHasNoFreeParameters)
{
    CEndLine& line = Draw({ 500, 500 }, { 500, 1200 });
    for (const CPortal* portal : line.GetPortals()) {
        EXPECT_EQ(portal->GetHalfWidth(), 150);
        EXPECT_EQ(portal->GetParamCount(), 0);
    }
}

// The drag snaps end B level with end A, either way.
TEST_F(EndLineTest, TheDraggedEndSnapsLevelWithTheFirst)
{
    CEndLine& line = Draw({ 1000, 1000 }, { 3000, 1030 });
    EXPECT_EQ(line.GetEndA().y, 0);
    EXPECT_EQ(line.GetEndB().y, 0);
    EXPECT_EQ(line.GetPosition(), (CPoint { 2000, 1000 }));
}

TEST_F(EndLineTest, AClickShowsTheHintAndLeavesAShortLine)
{
    const int hints = HintCount();
    CEndLine& line = Draw({ 300, 300 }, { 300, 300 });
    EXPECT_EQ(HintCount(), hints + 1);
    EXPECT_EQ(line.GetEndA(), (CPoint { -200, 0 }));
    EXPECT_EQ(line.GetEndB(), (CPoint { 200, 0 }));
    for (const CPortal* portal : line.GetPortals())
        EXPECT_EQ(portal->GetHalfWidth(), 0);
}

struct CKindRow {
    const char* name;
    const char* words;
    CEndLine::LineKind kind;
    std::vector<uint32_t> portals;
    CEndLine::LineKind reversed;
    std::vector<std::wstring> letters;
};

class EndLineKindTest : public EndLineTest, public testing::WithParamInterface<CKindRow> {};

// The old text's words give the kind, the kind the portals and the letters; reversing the
// course turns start and finish round.
TEST_P(EndLineKindTest, KindGivesPortalsLettersAndReverse)
{
    CEndLine& line = FromText(std::string(GetParam().words) + " 0 0 200 0");
    EXPECT_EQ(line.GetLineKind(), static_cast<int32_t>(GetParam().kind));
    // 200 beyond the ends given in inches.
    EXPECT_EQ(line.GetEndA(), (CPoint { -200, 0 }));
    EXPECT_EQ(line.GetEndB(), (CPoint { 2200, 0 }));
    std::vector<uint32_t> kinds;
    for (const CPortal* portal : line.GetPortals())
        kinds.push_back(portal->GetKindBits());
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, GetParam().portals);

    CRecordingGraphics graphics;
    line.Describe2D(&graphics);
    EXPECT_EQ(graphics.m_texts, GetParam().letters);

    m_course.ReverseCourse();
    EXPECT_EQ(line.GetLineKind(), static_cast<int32_t>(GetParam().reversed));
}

const std::wstring kS = GetString(UiText::LetterS);
const std::wstring kF = GetString(UiText::LetterF);

INSTANTIATE_TEST_SUITE_P(
    Rows, EndLineKindTest,
    testing::Values(CKindRow { "Start", "S S", CEndLine::LineKind::Start, { 8, 8 }, CEndLine::LineKind::Finish, { kS, kS } },
                    CKindRow { "Finish", "F F", CEndLine::LineKind::Finish, { 16, 16 }, CEndLine::LineKind::Start, { kF, kF } },
                    CKindRow { "StartFinish", "S F", CEndLine::LineKind::StartFinish, { 8, 8, 16, 16 },
                               CEndLine::LineKind::StartFinish, { kS, kF } },
                    CKindRow { "AnyOtherWords", "x y", CEndLine::LineKind::StartFinish, { 8, 8, 16, 16 },
                               CEndLine::LineKind::StartFinish, { kS, kF } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndLineTest, TheRecordRoundTrips)
{
    CEndLine& line = Draw({ 1000, 2000 }, { 1000, 5000 });
    line.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Finish));
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    line.SerializeExtra(writer);

    auto read = std::unique_ptr<CShape>(LineType().CreateShape());
    auto& copy = dynamic_cast<CEndLine&>(*read);
    copy.Init(&m_course, &LineType(), line.GetPlacement(), DisplayState::Normal);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    copy.SerializeExtra(reader);
    EXPECT_EQ(copy.GetLineKind(), line.GetLineKind());
    EXPECT_EQ(copy.GetEndA(), (CPoint { 0, -1700 }));
    EXPECT_EQ(copy.GetEndB(), (CPoint { 0, 1700 }));
    EXPECT_FALSE(copy.IsCreating());
}

// A drawn line's ends lie off whole units (pushed out beyond the dragged ends) and its record
// holds them rounded: the line read back draws a hair apart and must not be measured as the
// drawn one was.
TEST_F(EndLineTest, ALineReadBackFromItsRecordIsMeasuredByItsOwnEnds)
{
    CEndLine& drawn = Draw({ 0, 0 }, { 1786, 1320 });
    ASSERT_NE(drawn.GetEndA().x, std::round(drawn.GetEndA().x));
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    drawn.SerializeExtra(writer);

    auto read = std::unique_ptr<CShape>(LineType().CreateShape());
    read->Init(&m_course, &LineType(), drawn.GetPlacement(), DisplayState::Normal);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    read->SerializeExtra(reader);
    read->Rebuild();

    const CBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&read->GetFace2D()).GetFixed();
    const CBox measured = read->GetBounds2D().GetFixed();
    EXPECT_FLOAT_EQ(measured.xmax, fresh.xmax);
    EXPECT_FLOAT_EQ(measured.ymax, fresh.ymax);
    EXPECT_NE(measured.xmax, drawn.GetBounds2D().GetFixed().xmax);
}

// The end circles take their size from the preference of the light grid when the line is
// made, not from its record: two lines of one record made on either side of a change of it
// are each measured by their own circles.
TEST_F(EndLineTest, LinesMadeOnEitherSideOfTheLightGridAreMeasuredByTheirOwnCircles)
{
    SetPrefInt(L"PrefShowLightColorGrid", 1);
    CEndLine& light = Draw({ 0, 0 }, { 0, 3000 });
    SetPrefInt(L"PrefShowLightColorGrid", 0);
    CEndLine& plain = Draw({ 0, 0 }, { 0, 3000 });
    const auto record = [](CEndLine& line) {
        CArchiveWriter writer;
        writer.SetVersion(4, 34);
        line.SerializeExtra(writer);
        return writer.GetData();
    };
    ASSERT_EQ(record(light), record(plain));
    for (CEndLine* line : { &light, &plain }) {
        const CBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&line->GetFace2D()).GetFixed();
        const CBox measured = line->GetBounds2D().GetFixed();
        EXPECT_FLOAT_EQ(measured.xmin, fresh.xmin) << (line == &light ? "light" : "plain");
        EXPECT_FLOAT_EQ(measured.xmax, fresh.xmax) << (line == &light ? "light" : "plain");
    }
    EXPECT_NE(light.GetBounds2D().GetFixed().xmax, plain.GetBounds2D().GetFixed().xmax);
}

// In 3D the end circles face the view and shrink near the eye by their depth in the course's
// view. Measured under its key, the 3D face measures as it draws after the eye comes nearer,
// after the ring grows (which raises the view's fit height), and for a line of the same record
// elsewhere.
TEST_F(EndLineTest, TheThreeDFaceIsMeasuredAsItDrawsInTheCoursesView)
{
    m_course.RestoreRingSize(24000, 24000);
    CCourseSettings settings = m_course.GetSettings();
    settings.camera3D = true;
    m_course.SetSettings(settings);
    // Looking north at 45 degrees from the south of the lines.
    CViewCamera camera;
    camera.Init(false);
    camera.SetPosition({ 2000, -12000, 8000.2f });
    m_course.GetCamera3D() = camera;
    CEndLine& line = Draw({ 2000, 2000 }, { 2000, 4000 });
    const auto expectMeasuredAsDrawn = [](CEndLine& measured, const CBox& before, const char* what) {
        measured.Rebuild();
        const CBox fresh = CMeasureGraphics::GetObject().MeasureAfresh(&measured.GetFace3D()).GetFixed();
        ASSERT_NE(fresh.xmax, before.xmax) << what;
        EXPECT_FLOAT_EQ(measured.GetBounds3D().GetFixed().xmax, fresh.xmax) << what;
        EXPECT_FLOAT_EQ(measured.GetBounds3D().GetFixed().zmax, fresh.zmax) << what;
    };

    CBox before = line.GetBounds3D().GetFixed();
    camera.SetPosition({ 2000, -8000, 4000.2f });
    m_course.GetCamera3D() = camera;
    expectMeasuredAsDrawn(line, before, "nearer eye");

    before = line.GetBounds3D().GetFixed();
    m_course.SetRingSize({ 48000, 48000 });
    expectMeasuredAsDrawn(line, before, "larger ring");

    expectMeasuredAsDrawn(Draw({ 2000, 8000 }, { 2000, 10000 }), line.GetBounds3D().GetFixed(), "another place");
}

// A record may hold ends off the line's origin, as no edit leaves them: the line is drawn
// about its ends and its gate stands at the origin, away from the drawing. A path point on
// the gate finds it all the same.
TEST_F(EndLineTest, AGateAwayFromTheDrawnLineIsFoundWhereItStands)
{
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    int32_t kind = static_cast<int32_t>(CEndLine::LineKind::Start);
    CPoint a { 768, 999 };
    CPoint b { 767, 998 };
    writer.SerializeInt8(kind);
    writer.SerializePoint(a);
    writer.SerializePoint(b);

    CTransform placement;
    placement.SetTranslation2D({ 800, 1000 });
    auto* line = dynamic_cast<CEndLine*>(LineType().CreateShape().release());
    ASSERT_NE(line, nullptr);
    line->Init(&m_course, &LineType(), placement, DisplayState::Normal);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    line->SerializeExtra(reader);
    m_course.InsertIntoShapeSet(line);
    line->Rebuild();
    ASSERT_EQ(line->GetEndA(), a);

    CPoint direction;
    const CPortal* found
        = m_course.FindPortalNear({ 800, 1000 }, CPortal::kStartLine, PortalDirection::FromPoint, direction, 180);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetOwner(), line);
}

TEST_F(EndLineTest, EachPortalFindsTheOtherOfItsPair)
{
    CEndLine& line = FromText("S F 0 0 300 0");
    ASSERT_EQ(line.GetPortals().size(), 4u);
    for (const CPortal* portal : line.GetPortals()) {
        bool reversed = true;
        const CPortal* other = line.FindPortal(portal, reversed);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, portal);
        EXPECT_FALSE(reversed);
        EXPECT_EQ(other->GetKindBits(), portal->GetKindBits());
        EXPECT_EQ(line.FindPortal(other, reversed), portal);
    }
    CEndLine& stranger = FromText("S S 0 0 300 0");
    CExpectedCheck expected("EndLine");
    bool reversed = false;
    EXPECT_EQ(line.FindPortal(stranger.GetPortals()[0], reversed), nullptr);
}

// A dragged end snaps level with the other end; the line stays centred on its ends.
TEST_F(EndLineTest, HandleDragsSnapToTheOtherEnd)
{
    CEndLine& line = Draw({ 0, 1000 }, { 2000, 1000 });
    line.BeginHandleDrag(1);
    EXPECT_EQ(line.Bend(1, { 2600, 1025 }), 1);
    line.EndHandleDrag();
    EXPECT_EQ(line.GetPlacement().Apply2D(line.GetEndB()), (CPoint { 2600, 1000 }));
    EXPECT_EQ(line.GetPlacement().Apply2D(line.GetEndA()), (CPoint { -200, 1000 }));
    EXPECT_EQ(line.GetPosition(), (CPoint { 1200, 1000 }));
}

TEST_F(EndLineTest, AFlipMirrorsTheEnds)
{
    CEndLine& line = Draw({ 0, 0 }, { 2000, 1000 });
    const CPoint a = line.GetEndA();
    line.ApplyRotationOffset();
    EXPECT_EQ(line.GetEndA(), (CPoint { -a.x, a.y }));
}

// While it is being drawn the line runs between the ends as they are; once drawn, between
// the ends drawn; on a comparison map a band lies under it.
TEST_F(EndLineTest, DrawsTheLineBetweenItsDrawnEnds)
{
    CTransform placement;
    auto* creating = dynamic_cast<CEndLine*>(CreateShapeAt(LineType(), &m_course, placement, nullptr).release());
    m_course.InsertIntoShapeSet(creating);
    creating->MoveTo({});
    creating->DragTo({ 1000, 0 });
    EXPECT_EQ(StrokedLine(*creating), (std::pair<CPoint, CPoint> { { 0, 0 }, { 1000, 0 } }));
    EXPECT_EQ(StrokedLine(FromText("S S 0 0 200 0")), (std::pair<CPoint, CPoint> { { 0, 0 }, { 2000, 0 } }));

    auto compared = std::unique_ptr<CShape>(LineType().CreateShape());
    compared->Init(&m_course, &LineType(), CTransform(), DisplayState::Comparison);
    std::istringstream text("S S 0 0 200 0");
    compared->ReadLegacyText("StartLine", text);
    compared->RebuildDerived();
    CRecordingGraphics band;
    compared->Describe2D(&band);
    // The band, filled, before the stroke.
    ASSERT_GE(band.m_calls.size(), 4u);
    EXPECT_EQ(band.m_calls[1], "BeginPath(0,1)");
    EXPECT_EQ(LoggedPoint(band.m_calls[2]), (CPoint { 0, 75 }));
    EXPECT_EQ(StrokedLine(dynamic_cast<CEndLine&>(*compared)), (std::pair<CPoint, CPoint> { { 0, 0 }, { 2000, 0 } }));
}

}
