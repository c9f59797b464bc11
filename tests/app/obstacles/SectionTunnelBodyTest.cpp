// The tunnel of sections: its points from the dialog, their drag with spacing and length
// kept, the re-anchoring, the conversions and the record.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "TunnelFixtures.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "obstacles/ArcTunnelBody.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/SectionTunnelBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const CSectionTunnelBody& SectionsOf(const CTunnel& tunnel)
{
    return dynamic_cast<const CSectionTunnelBody&>(tunnel.GetBody());
}

std::vector<CPoint> PointsOf(const CTunnel& tunnel)
{
    const std::vector<CPoint>& points = SectionsOf(tunnel).GetSpinePoints();
    return { points.begin(), points.end() };
}

void ExpectPoints(const std::vector<CPoint>& actual, const std::vector<CPoint>& expected, float tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << i;
    }
}

std::string I16(int v)
{
    return Bytes({ v & 0xFF, (v >> 8) & 0xFF });
}

// The vertices of a 3D tube, in drawing order.
template <class Drawn>
std::vector<CVertex> TubeOf(const Drawn& drawn)
{
    CRecordingGraphics scene;
    drawn.Describe3D(&scene);
    std::vector<CVertex> vertices;
    for (const CRecordingGraphics::CPrimitive& primitive : scene.m_primitives)
        vertices.insert(vertices.end(), primitive.vertices.begin(), primitive.vertices.end());
    return vertices;
}

// What the body writes in a version-4 record.
std::string RecordOf(CBendTunnelBody& body)
{
    CArchiveWriter record;
    record.SetVersion(4, 34);
    body.Serialize(record);
    return record.GetData();
}

void FillSections(CPipeTunnelDlg& dialog, int32_t sections)
{
    dialog.SetStyle(CPipeTunnelDlg::kSectionStyle);
    dialog.SetSections(sections);
    dialog.SetLength(1800);
}

class SectionTunnelBodyTest : public testing::Test {
protected:
    SectionTunnelBodyTest()
    {
        CTransform placement;
        placement.SetTranslation2D({ 3000, 2000 });
        placement.SetRotationZ(15);
        m_tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Section, 1800, 4 }, placement);
    }

    // Handle i dragged to a point given in the tunnel's frame at the start of the drag.
    void Drag(int handle, CPoint local)
    {
        const CPoint course = m_tunnel->GetPlacement().Apply2D(local);
        m_tunnel->BeginHandleDrag(handle);
        EXPECT_EQ(m_tunnel->Bend(handle, course), handle);
        m_tunnel->Rebuild();
        m_tunnel->EndHandleDrag();
    }

    CCourse m_course;
    std::unique_ptr<CTunnel> m_tunnel;
};

TEST_F(SectionTunnelBodyTest, NewTunnelIsEqualStraightSections)
{
    ExpectPoints(PointsOf(*m_tunnel), { { 0, 0 }, { 450, 0 }, { 900, 0 }, { 1350, 0 }, { 1800, 0 } }, 0);
    EXPECT_EQ(m_tunnel->GetEditLevel(), EditLevel::Handles);
    EXPECT_EQ(m_tunnel->GetHandleKind(0), 3);
    EXPECT_EQ(m_tunnel->GetHandleCount(), 5);
    EXPECT_NEAR(m_tunnel->LegLength({}, { 9, 9 }), 1800, 0.5);
}

TEST_F(SectionTunnelBodyTest, FewerSectionsResampleTheCurve)
{
    CPipeTunnelDlg dialog(&m_course);
    FillSections(dialog, 2);
    m_tunnel->PropertiesFromDialog(&dialog);
    ExpectPoints(PointsOf(*m_tunnel), { { 0, 0 }, { 900, 0 }, { 1800, 0 } }, 0.01f);
}

// A mixed section count on a new body gives the style's default of 4.
TEST_F(SectionTunnelBodyTest, MixedSectionsOnANewBodyTakeTheDefault)
{
    CTunnel tunnel;
    tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), CTransform(), DisplayState::Normal);
    CPipeTunnelDlg dialog(&m_course);
    FillSections(dialog, 3);
    dialog.SetSections(6);
    ASSERT_EQ(dialog.GetRawSections(), 0);
    tunnel.PropertiesFromDialog(&dialog);
    EXPECT_EQ(PointsOf(tunnel).size(), 5u);
}

// A point dragged onto its neighbour stops half a diameter away; one dragged onto a point
// further along, a whole diameter.
TEST_F(SectionTunnelBodyTest, DraggedPointsKeepTheirDistance)
{
    Drag(2, { 460, 0 });
    std::vector<CPoint> points = PointsOf(*m_tunnel);
    EXPECT_NEAR(Length2D(points[2] - points[1]), 120, 1);

    Drag(3, PointsOf(*m_tunnel)[1] + CPoint { 5, 5 });
    points = PointsOf(*m_tunnel);
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            EXPECT_GE(Length2D(points[b] - points[a]), (b == a + 1 ? 120 : 240) - 1) << a << " " << b;
}

// Dragged outward, the tunnel grows no longer than its length (and half a unit).
TEST_F(SectionTunnelBodyTest, DraggedEndKeepsTheLength)
{
    Drag(4, { 2600, 300 });
    EXPECT_LE(SectionsOf(*m_tunnel).GetOutlineLength(), 1800.5f);
    Drag(2, { 900, 700 });
    EXPECT_LE(SectionsOf(*m_tunnel).GetOutlineLength(), 1800.5f);
}

// After a drag the first point is the origin and the tunnel leaves it along +x, turned by
// whole degrees.
TEST_F(SectionTunnelBodyTest, DragReanchorsAtTheFirstPoint)
{
    const CPoint target = m_tunnel->GetPlacement().Apply2D({ -200, 150 });
    Drag(0, { -200, 150 });
    const std::vector<CPoint> points = PointsOf(*m_tunnel);
    EXPECT_NEAR(points[0].x, 0, 0.5);
    EXPECT_NEAR(points[0].y, 0, 0.5);
    CBezier first;
    CTunnelBody::MakeSegmentCurve(SectionsOf(*m_tunnel).GetSpinePoints(), 0, first);
    const CPoint tangent = first.GetTangent(0);
    EXPECT_NEAR(std::atan2(tangent.y, tangent.x) * 57.29578, 0, 0.5);
    const float rotation = m_tunnel->GetPlacement().GetRotation();
    EXPECT_EQ(rotation, std::floor(rotation));
    // The dragged point is the new origin, in whole units.
    EXPECT_EQ(m_tunnel->GetPlacement().GetTranslation2D(),
              (CPoint { std::floor(target.x + 0.5f), std::floor(target.y + 0.5f) }));
}

TEST_F(SectionTunnelBodyTest, CoordinatePointsAreTheEnds)
{
    Drag(4, { 1500, 600 });
    const std::vector<CPoint> points = PointsOf(*m_tunnel);
    EXPECT_EQ(m_tunnel->GetCoordinatePointCount(), 2);
    EXPECT_EQ(m_tunnel->GetCoordinatePoint(0), points.front());
    EXPECT_EQ(m_tunnel->GetCoordinatePoint(1), points.back());
    EXPECT_EQ(m_tunnel->GetCoordinatePoint(7), points.back());
    // The exit's portals stand at the last point.
    EXPECT_EQ(m_tunnel->GetEndLine().GetPosition(), points.back());
    EXPECT_EQ(m_tunnel->GetEndReverse().GetPosition(), points.back());
}

TEST_F(SectionTunnelBodyTest, BendOutsideThePointsFailsACheck)
{
    const std::vector<CPoint> before = PointsOf(*m_tunnel);
    CExpectedCheck expected("SectionTunnelBody");
    EXPECT_EQ(m_tunnel->Bend(5, { 0, 0 }), 5);
    EXPECT_EQ(expected.GetCount(), 1);
    ExpectPoints(PointsOf(*m_tunnel), before, 0);
}

// An arc body converts to exactly five points along it; a body without arcs leaves the points
// and gives only its length and diameter.
TEST_F(SectionTunnelBodyTest, ConversionFromArcsGivesFivePoints)
{
    auto arc = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 });
    const CPoint exit = arc->GetHandle(1);
    arc->SetBodyKind(TunnelBodyKind::Section, true);
    const std::vector<CPoint> points = PointsOf(*arc);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points.front().x, 0, 0.01);
    EXPECT_NEAR(points.back().x, exit.x, 0.5);
    EXPECT_NEAR(points.back().y, exit.y, 0.5);

    CSectionTunnelBody body(m_tunnel.get());
    CArcTunnelBody empty(m_tunnel.get());
    body.CopyFrom(empty);
    EXPECT_EQ(body.GetSpinePoints().size(), 0u);
    EXPECT_EQ(body.GetLength(), CTunnelBody::kDefaultLength);
    EXPECT_EQ(body.GetDiameter(), CTunnelBody::kDefaultDiameter);
}

// A record of fewer than two points gives a straight tunnel of the length.
TEST_F(SectionTunnelBodyTest, RecordOfFewerThanTwoPointsGivesAStraightTunnel)
{
    for (int count : { 0, 1, -3 }) {
        std::string record = I16(1500) + I16(-1) + Bytes({ count & 0xFF });
        if (count == 1)
            record += I16(700) + I16(700);
        const auto tunnel = ReadTunnel(m_course, record, 3);
        ASSERT_EQ(tunnel->GetBody().GetKind(), TunnelBodyKind::Section);
        ExpectPoints(PointsOf(*tunnel), { { 0, 0 }, { 1500, 0 } }, 0.01f);
        EXPECT_FALSE(SectionsOf(*tunnel).GetFirstOutline().empty());
    }
}

// A record that does not start at the tunnel's origin is anchored there, in the whole units a
// record holds; what it then writes reads back the same, however far off it lay.
TEST_F(SectionTunnelBodyTest, RecordAwayFromTheOriginIsAnchoredInWholeUnits)
{
    CTransform placement;
    placement.SetTranslation2D({ 30000, 20000 });
    placement.SetRotationZ(-37);
    for (const int far : { 500, 32000 }) {
        std::string record = I16(1500) + I16(-1) + Bytes({ 4 });
        for (const auto& [x, y] : { std::pair { far, 300 }, std::pair { far + 450, 350 }, std::pair { far + 900, 500 },
                                    std::pair { far + 1300, 800 } })
            record += I16(x) + I16(y);
        const auto tunnel = ReadTunnel(m_course, record, 3, placement);
        const std::vector<CPoint> points = PointsOf(*tunnel);
        EXPECT_EQ(points.front(), CPoint {});
        for (const CPoint& p : points) {
            EXPECT_EQ(p.x, std::floor(p.x)) << far;
            EXPECT_EQ(p.y, std::floor(p.y)) << far;
            EXPECT_LE(std::abs(p.x), 32768) << far;
        }
        const float rotation = tunnel->GetPlacement().GetRotation();
        EXPECT_EQ(rotation, std::floor(rotation));
        const std::string written = TunnelRecord(*tunnel, 4);
        const auto again = ReadTunnel(m_course, written, 4, tunnel->GetPlacement());
        EXPECT_EQ(Hex(TunnelRecord(*again, 4)), Hex(written)) << far;
        EXPECT_EQ(again->GetPlacement().GetTranslation2D(), tunnel->GetPlacement().GetTranslation2D()) << far;
    }
}

// Points on top of each other have no outline: nothing to draw, nothing to divide by.
TEST_F(SectionTunnelBodyTest, PointsOnTopOfEachOtherDrawNothing)
{
    const auto tunnel = ReadTunnel(m_course, I16(1500) + I16(-1) + Bytes({ 3 }) + I16(50) + I16(50) + I16(0)
                                                 + I16(0) + I16(0) + I16(0),
                                   3);
    EXPECT_TRUE(SectionsOf(*tunnel).GetFirstOutline().empty());
    CRecordingGraphics graphics;
    tunnel->Describe2D(&graphics);
    EXPECT_TRUE(graphics.m_calls.empty());
    CPipeTunnelDlg dialog(&m_course);
    FillSections(dialog, 3);
    tunnel->PropertiesFromDialog(&dialog);
    for (const CPoint& p : PointsOf(*tunnel))
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(SectionTunnelBodyTest, MirrorNegatesX)
{
    Drag(2, { 900, 300 });
    const std::vector<CPoint> before = PointsOf(*m_tunnel);
    m_tunnel->ApplyRotationOffset();
    const std::vector<CPoint> after = PointsOf(*m_tunnel);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], (CPoint { -before[i].x, before[i].y }));
}

TEST_F(SectionTunnelBodyTest, StraighteningSpacesThePointsEvenly)
{
    Drag(2, { 900, 300 });
    m_tunnel->PrepareForSetUp();
    ExpectPoints(PointsOf(*m_tunnel), { { 0, 0 }, { 450, 0 }, { 900, 0 }, { 1350, 0 }, { 1800, 0 } }, 0);
}

// The 3D view rounds the curve: the hint after a drag, only while the 3D view shows.
TEST_F(SectionTunnelBodyTest, DragEndShowsThe3DHintWhile3DShows)
{
    const int32_t before = GetHintCounts()[UiText::Tip3DViewTunnel];
    Drag(1, { 450, 100 });
    EXPECT_EQ(GetHintCounts()[UiText::Tip3DViewTunnel], before);
    CCourseSettings settings = m_course.GetSettings();
    settings.show3D = true;
    m_course.SetSettings(settings);
    Drag(1, { 450, 200 });
    EXPECT_EQ(GetHintCounts()[UiText::Tip3DViewTunnel], before + 1);
}

// The tube, the two openings as ovals across the mouths, the label only with the preference.
TEST_F(SectionTunnelBodyTest, DrawsTubeOpeningsAndLabel)
{
    for (bool label : { false, true }) {
        SetPrefInt(L"PrefShowTunnelLength", label ? 1 : 0);
        CRecordingGraphics graphics;
        m_tunnel->PrepareDrawingStyle(&graphics);
        m_tunnel->Describe2D(&graphics);
        int paths = 0;
        int labels = 0;
        for (const std::string& call : graphics.m_calls) {
            paths += call == "EndPath" ? 1 : 0;
            labels += call.rfind("Subshape", 0) == 0 ? 1 : 0;
        }
        // The label draws its clear box as a path of its own.
        EXPECT_EQ(paths, label ? 3 : 2) << label;
        EXPECT_EQ(labels, label ? 1 : 0);
    }
    CRecordingGraphics scene;
    m_tunnel->Describe3D(&scene);
    EXPECT_EQ(scene.m_primitives.size(), 2u);
}

// The record and the 3D tube go through a bendable body fitted to the curve: after every
// change of the points, the length or the diameter both are those of a body fitted afresh,
// never those of the curve before.
TEST_F(SectionTunnelBodyTest, RecordAndTubeFollowEveryChangeOfTheCurve)
{
    const auto fromDialog = [this](float length, float diameter) {
        CPipeTunnelDlg dialog(&m_course);
        FillSections(dialog, 4);
        dialog.SetLength(length);
        dialog.SetDiameter(diameter);
        m_tunnel->PropertiesFromDialog(&dialog);
        m_tunnel->Rebuild();
    };
    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Edit> edits { { "a point dragged", [this] { Drag(2, { 900, 500 }); } },
                                    { "mirrored", [this] { m_tunnel->ApplyRotationOffset(); } },
                                    { "longer", [&] { fromDialog(2400, 240); } },
                                    { "wider", [&] { fromDialog(2400, 480); } },
                                    { "straightened", [this] { m_tunnel->PrepareForSetUp(); } } };
    for (const Edit& edit : edits) {
        const std::string before = TunnelRecord(*m_tunnel, 4);
        const std::vector<CVertex> tubeBefore = TubeOf(*m_tunnel);
        edit.apply();
        CBendTunnelBody fitted(m_tunnel.get());
        fitted.CopyFrom(SectionsOf(*m_tunnel));
        const std::string fittedRecord = RecordOf(fitted);
        const std::string record = TunnelRecord(*m_tunnel, 4);
        EXPECT_NE(Hex(record), Hex(before)) << edit.name;
        EXPECT_EQ(Hex(record.substr(0, fittedRecord.size())), Hex(fittedRecord)) << edit.name;
        const std::vector<CVertex> tube = TubeOf(*m_tunnel);
        EXPECT_NE(tube, tubeBefore) << edit.name;
        EXPECT_EQ(tube, TubeOf(fitted)) << edit.name;
    }
}

}

// Fits are kept across tunnels by what they were fitted to: a tunnel of another's record
// takes its fit, and one that shares the points but not the length or the diameter gets a
// fit of its own. Each record and tube is that of a body fitted afresh.
TEST_F(SectionTunnelBodyTest, EveryTunnelGetsTheFitOfItsOwnCurveLengthAndDiameter)
{
    const auto resized = [this](float length, float diameter) {
        std::unique_ptr<CTunnel> tunnel = ReadTunnel(m_course, TunnelRecord(*m_tunnel, 4), 4);
        CPipeTunnelDlg dialog(&m_course);
        FillSections(dialog, 4);
        dialog.SetLength(length);
        dialog.SetDiameter(diameter);
        tunnel->PropertiesFromDialog(&dialog);
        tunnel->Rebuild();
        return tunnel;
    };
    Drag(2, { 900, 500 });
    const std::vector<CPoint> points = PointsOf(*ReadTunnel(m_course, TunnelRecord(*m_tunnel, 4), 4));
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CTunnel>()> make;
    };
    const std::vector<Case> cases {
        { "read from the record", [this] { return ReadTunnel(m_course, TunnelRecord(*m_tunnel, 4), 4); } },
        { "longer", [&] { return resized(2400, 240); } },
        { "wider", [&] { return resized(2400, 480); } },
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTunnel> tunnel = c.make();
        ASSERT_EQ(PointsOf(*tunnel), points) << c.name;
        CBendTunnelBody fitted(tunnel.get());
        fitted.CopyFrom(SectionsOf(*tunnel));
        const std::string fittedRecord = RecordOf(fitted);
        const std::string record = TunnelRecord(*tunnel, 4);
        EXPECT_EQ(Hex(record.substr(0, fittedRecord.size())), Hex(fittedRecord)) << c.name;
        EXPECT_EQ(TubeOf(*tunnel), TubeOf(fitted)) << c.name;
    }
}

// A record may bring more points than the dialog makes. Tunnels of two such records that differ
// only in their last point each get the fit of their own curve, however recent fits are kept:
// the first again after the second, too.
TEST_F(SectionTunnelBodyTest, TunnelsOfManyPointsDifferingAtTheEndGetTheFitsOfTheirOwnCurves)
{
    constexpr int kPoints = 20;
    const auto record = [](int lastY) {
        std::string bytes = I16(3000) + I16(-1) + Bytes({ kPoints });
        for (int i = 0; i < kPoints; ++i)
            bytes += I16(150 * i) + I16(i + 1 == kPoints ? lastY : (i % 2) * 60);
        return bytes;
    };
    for (const int lastY : { 60, 400, 60 }) {
        const auto tunnel = ReadTunnel(m_course, record(lastY), 3);
        ASSERT_EQ(PointsOf(*tunnel).size(), static_cast<size_t>(kPoints));
        CBendTunnelBody fitted(tunnel.get());
        fitted.CopyFrom(SectionsOf(*tunnel));
        const std::string fittedRecord = RecordOf(fitted);
        const std::string written = TunnelRecord(*tunnel, 4);
        EXPECT_EQ(Hex(written.substr(0, fittedRecord.size())), Hex(fittedRecord)) << lastY;
        EXPECT_EQ(TubeOf(*tunnel), TubeOf(fitted)) << lastY;
    }
}
