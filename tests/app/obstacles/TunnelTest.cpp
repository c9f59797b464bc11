// The pipe tunnel shape: its body kinds, portals, dialog exchange, flip and its record in
// both formats, alone and in a course body.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "MeasureGraphics.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "TunnelFixtures.h"
#include "course/CourseBody.h"
#include "measure/AppTexts.h"
#include "measure/Length.h"
#include "obstacles/ArcTunnelBody.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/SectionTunnelBody.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using CPortalRow = std::tuple<uint32_t, CPoint, CPoint>;

std::vector<CPortalRow> PortalsOf(const CShape& shape)
{
    std::vector<CPortalRow> rows;
    for (const CPortal* portal : shape.GetPortals())
        rows.emplace_back(portal->GetKindBits(), portal->GetPosition(), portal->GetDirection());
    return rows;
}

CTransform Placed(CPoint at, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(at);
    placement.SetRotationZ(degrees);
    return placement;
}

class TunnelTest : public testing::Test {
protected:
    TunnelTest()
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = false;
        m_course.SetSettings(settings);
    }

    CCourse m_course;
};

// A new tunnel has an arc body not yet bent, and its four portals in their order: line
// portals out of the start and the end, reverse portals into them.
TEST_F(TunnelTest, NewTunnelIsAnArcTunnelWithItsPortals)
{
    std::unique_ptr<CShape> shape = FindShapeType(Kind::Tunnel.typeId)->CreateShape();
    auto& tunnel = dynamic_cast<CTunnel&>(*shape);
    EXPECT_EQ(tunnel.GetBody().GetKind(), TunnelBodyKind::Arc);
    EXPECT_EQ(tunnel.GetBody().GetLength(), 1800);
    EXPECT_EQ(tunnel.GetBody().GetDiameter(), 240);
    EXPECT_EQ(tunnel.GetCategory(), ShapeCategory::Obstacle);
    EXPECT_EQ(PortalsOf(tunnel), (std::vector<CPortalRow> { { CPortal::kLine, {}, { -10000, 0 } },
                                                            { CPortal::kLine, {}, { 10000, 0 } },
                                                            { CPortal::kReverse, {}, { 10000, 0 } },
                                                            { CPortal::kReverse, {}, { -10000, 0 } } }));
    EXPECT_NE(dynamic_cast<CPipeTunnelDlg*>(FindShapeType(Kind::Tunnel.typeId)->CreatePropertiesDialog(&m_course, UiText::KindPipeTunnel).get()), nullptr);
}

TEST_F(TunnelTest, ExitPortalsFollowTheBody)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 });
    CPoint position;
    CPoint direction;
    tunnel->GetBody().GetExit(position, direction);
    EXPECT_EQ(tunnel->GetEndLine().GetPosition(), position);
    EXPECT_EQ(tunnel->GetEndLine().GetDirection(), direction);
    EXPECT_EQ(tunnel->GetEndReverse().GetPosition(), position);
    EXPECT_EQ(tunnel->GetEndReverse().GetDirection(), direction * -1);
    EXPECT_EQ(tunnel->GetStartLine().GetPosition(), CPoint {});
    EXPECT_NEAR(Length2D(direction), 10000, 1);
}

TEST_F(TunnelTest, LegLengthIsTheCentreLineWhateverThePoints)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    const float length = tunnel->LegLength({}, {});
    EXPECT_EQ(tunnel->LegLength({ 500, 900 }, { -3000, 12 }), length);
    EXPECT_EQ(length, tunnel->GetBody().GetCentrelineLength());
}

TEST_F(TunnelTest, DetailIsTheLengthInFeetAndInchesOrCentimetres)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Section, 1800, 4 });
    EXPECT_EQ(tunnel->GetDetailText(), GetString(UiText::SummaryLong2, FormatLength(LengthUnit::kFeetInches, true, 1800)));
    CCourseSettings settings = m_course.GetSettings();
    settings.metric = true;
    m_course.SetSettings(settings);
    EXPECT_EQ(tunnel->GetDetailText(), GetString(UiText::SummaryLong2, FormatLength(LengthUnit::kCentimetres, true, 1800)));
}

TEST_F(TunnelTest, PositionIsTheCentreOfItsBounds)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 1 }, Placed({ 1000, 2000 }, 0));
    const CRect bounds = tunnel->GetBounds();
    EXPECT_EQ(tunnel->GetPosition(), (CPoint { std::floor((bounds.x0 + bounds.x1) / 2 + 0.5f),
                                               std::floor((bounds.y0 + bounds.y1) / 2 + 0.5f) }));
    EXPECT_NEAR(tunnel->GetPosition().x, 1900, 20);
}

// Another style converts the outline and keeps length and diameter; with a mixed style each
// tunnel keeps its kind and still takes the fields that are not mixed.
TEST_F(TunnelTest, DialogStyleConvertsTheOutline)
{
    auto bend = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1500, 2, 300 });
    auto arc = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 2000, 90 });
    CPipeTunnelDlg shown(&m_course);
    bend->AddToPropertiesDialog(&shown);
    arc->AddToPropertiesDialog(&shown);
    EXPECT_TRUE(shown.IsStyleMixed());
    EXPECT_EQ(shown.GetRawLength(), 0);
    EXPECT_EQ(shown.GetRawDiameter(), 0);
    shown.SetDiameter(0);

    CPipeTunnelDlg mixed(&m_course);
    mixed.AddShape(nullptr, 0, {});
    mixed.SetStyle(0);
    mixed.AddShape(nullptr, 0, {});
    mixed.SetStyle(1);
    mixed.SetLength(0);
    mixed.SetDiameter(0);
    mixed.SetDiameter(360);
    ASSERT_TRUE(mixed.IsStyleMixed());
    for (CTunnel* tunnel : { bend.get(), arc.get() })
        tunnel->PropertiesFromDialog(&mixed);
    EXPECT_EQ(bend->GetBody().GetKind(), TunnelBodyKind::Bend);
    EXPECT_EQ(arc->GetBody().GetKind(), TunnelBodyKind::Arc);
    EXPECT_EQ(bend->GetBody().GetLength(), 1500);

    CPipeTunnelDlg sections(&m_course);
    sections.SetStyle(CPipeTunnelDlg::kSectionStyle);
    sections.SetLength(0);
    sections.SetDiameter(0);
    sections.SetSections(0);
    arc->PropertiesFromDialog(&sections);
    EXPECT_EQ(arc->GetBody().GetKind(), TunnelBodyKind::Section);
    EXPECT_EQ(arc->GetBody().GetLength(), 2000);
    EXPECT_EQ(dynamic_cast<const CSectionTunnelBody&>(arc->GetBody()).GetSpinePoints().size(), 5u);
}

// A dialog fed by the tunnel and accepted as it is changes nothing, whatever the style: not
// the record and not the placement of a bent tunnel, an arc of an odd angle or dragged
// sections.
TEST_F(TunnelTest, UnchangedDialogLeavesTheTunnelAsItWas)
{
    auto bend = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 3 }, Placed({ 4000, 3000 }, 30));
    dynamic_cast<CBendTunnelBody&>(bend->GetBody()).BendTo(1, { 1300, 500 });
    auto arc = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 135 }, Placed({ 4000, 3000 }, 13));
    auto wide = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 2400, 225 }, Placed({ 4000, 3000 }, 0));
    auto sections = MakePipeTunnel(m_course, { TunnelBodyKind::Section, 1800, 3 }, Placed({ 4000, 3000 }, 30));
    sections->Bend(1, sections->GetPlacement().Apply2D({ 400, 200 }));
    for (CTunnel* tunnel : { bend.get(), arc.get(), wide.get(), sections.get() }) {
        tunnel->Rebuild();
        const std::string record = TunnelRecord(*tunnel, 4);
        const CTransform placement = tunnel->GetPlacement();
        CPipeTunnelDlg dialog(&m_course);
        tunnel->AddToPropertiesDialog(&dialog);
        tunnel->ApplyPropertiesDialog(&dialog);
        EXPECT_EQ(Hex(TunnelRecord(*tunnel, 4)), Hex(record)) << static_cast<int>(tunnel->GetBody().GetKind());
        EXPECT_EQ(tunnel->GetPlacement().GetTranslation2D(), placement.GetTranslation2D());
        EXPECT_EQ(tunnel->GetPlacement().GetRotation(), placement.GetRotation());
    }
}

TEST_F(TunnelTest, OtherDialogsFailACheckAndChangeNothing)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1500, 2 });
    CShapePropertiesDlg other(&m_course, UiText::KindCollapsedTunnel);
    CExpectedCheck expected("Tunnel");
    tunnel->AddToPropertiesDialog(&other);
    tunnel->PropertiesFromDialog(&other);
    EXPECT_EQ(expected.GetCount(), 2);
    EXPECT_EQ(tunnel->GetBody().GetKind(), TunnelBodyKind::Bend);
}

// The map's picture follows the length label's preference and the course's units.
TEST_F(TunnelTest, FaceKeyFollowsTheLabelPreferenceAndTheUnits)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    std::set<std::string> keys;
    for (const auto& [label, metric] : { std::pair { false, false }, std::pair { true, false }, std::pair { true, true } }) {
        SetPrefInt(L"PrefShowTunnelLength", label ? 1 : 0);
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = metric;
        m_course.SetSettings(settings);
        tunnel->UpdateFaceKey(CShape::FaceMode::Map);
        keys.insert(tunnel->GetFace2D().GetKey());
    }
    EXPECT_EQ(keys.size(), 3u);
}

// A flipped tunnel mirrors its body and keeps its four portal objects; each is its own
// counterpart.
TEST_F(TunnelTest, FlipMirrorsTheBodyAndKeepsThePortals)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 }, Placed({ 2000, 2000 }, 0));
    dynamic_cast<CBendTunnelBody&>(tunnel->GetBody()).BendTo(0, { 800, 200 });
    tunnel->Rebuild();
    const std::vector<CPortal*> portals = tunnel->GetPortals();
    const float angle = dynamic_cast<const CBendTunnelBody&>(tunnel->GetBody()).GetSpine()[0].GetAngle();
    tunnel->ApplyRotationOffset();
    tunnel->Rebuild();
    EXPECT_EQ(tunnel->GetPortals(), portals);
    EXPECT_EQ(dynamic_cast<const CBendTunnelBody&>(tunnel->GetBody()).GetSpine()[0].GetAngle(), -angle);
    for (CPortal* portal : portals) {
        bool reversed = true;
        EXPECT_EQ(tunnel->FindPortal(portal, reversed), portal);
        EXPECT_FALSE(reversed);
    }
}

// The current format holds the bendable record and the kind: an arc tunnel comes back an arc
// converted from that record, a section tunnel with its own points.
TEST_F(TunnelTest, CurrentRecordHoldsTheBendRecordAndTheKind)
{
    auto arc = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 });
    const std::string record = TunnelRecord(*arc, 4);
    EXPECT_EQ(Hex(record), Hex(Bytes({ 0x08, 0x07, 0xF0, 0x00, 0x01, 0xA6, 0xFF, 0x08, 0x07, 0x01 })));
    const auto read = ReadTunnel(m_course, record, 4);
    ASSERT_EQ(read->GetBody().GetKind(), TunnelBodyKind::Arc);
    EXPECT_EQ(dynamic_cast<const CArcTunnelBody&>(read->GetBody()).GetSpine().front().GetAngle(), -90);

    auto sections = MakePipeTunnel(m_course, { TunnelBodyKind::Section, 1800, 2 });
    const std::string sectionRecord = TunnelRecord(*sections, 4);
    EXPECT_EQ(Hex(sectionRecord.substr(sectionRecord.size() - 14)),
              Hex(Bytes({ 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x84, 0x03, 0x00, 0x00, 0x84, 0x03, 0x00, 0x00 })));
    const auto readSections = ReadTunnel(m_course, sectionRecord, 4);
    EXPECT_EQ(dynamic_cast<const CSectionTunnelBody&>(readSections->GetBody()).GetSpinePoints(),
              (std::vector<CPoint> { { 0, 0 }, { 900, 0 }, { 1800, 0 } }));
}

// An arc comes back from the current record with its whole bend and its exit where it was,
// however far it turns either way and whatever its length: the record holds it as one arc.
// An older writer's two halves still read as their sum.
TEST_F(TunnelTest, CurrentRecordKeepsTheArcsWholeBend)
{
    for (float length : { 1800.0f, 911.0f, 1201.0f }) {
        auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, length, 0 }, Placed({ 4000, 3000 }, 30));
        auto& body = dynamic_cast<CArcTunnelBody&>(tunnel->GetBody());
        const auto limit = static_cast<int32_t>(body.GetBendLimit(length));
        std::vector<int32_t> changed;
        for (int32_t angle = -limit; angle <= limit; ++angle) {
            body.RebuildArc(angle, false);
            tunnel->Rebuild();
            const auto read = ReadTunnel(m_course, TunnelRecord(*tunnel, 4), 4, tunnel->GetPlacement());
            const auto& spine = dynamic_cast<const CArcTunnelBody&>(read->GetBody()).GetSpine();
            if (spine.size() != 1 || spine.front().GetAngle() != -static_cast<float>(angle)
                || Length2D(read->GetCoordinatePoint(1) - tunnel->GetCoordinatePoint(1)) > 0.01f)
                changed.push_back(angle);
        }
        EXPECT_EQ(changed, std::vector<int32_t> {}) << length;
    }

    auto wide = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 225 });
    EXPECT_EQ(Hex(TunnelRecord(*wide, 4)),
              Hex(Bytes({ 0x08, 0x07, 0xF0, 0x00, 0x01, 0x1E, 0x1F, 0xFF, 0x08, 0x07, 0x01 })));
    const std::string halves =
        Bytes({ 0x08, 0x07, 0xF0, 0x00, 0x02, 0x8F, 0xFF, 0x84, 0x03, 0x8F, 0xFF, 0x84, 0x03, 0x01 });
    const auto older = ReadTunnel(m_course, halves, 4);
    EXPECT_EQ(dynamic_cast<const CArcTunnelBody&>(older->GetBody()).GetSpine().front().GetAngle(), -226);
}

// A tunnel not yet given its outline is the straight arc of its length in both formats: the
// previous one holds that arc's five points, as it holds any other arc's.
TEST_F(TunnelTest, TunnelWithoutItsOutlineIsStraightInBothFormats)
{
    CTunnel tunnel;
    tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), CTransform(), DisplayState::Normal);
    const auto current = ReadTunnel(m_course, TunnelRecord(tunnel, 4), 4);
    EXPECT_EQ(current->GetCoordinatePoint(1), (CPoint { 1800, 0 }));
    const auto previous = ReadTunnel(m_course, TunnelRecord(tunnel, 3), 3);
    EXPECT_EQ(dynamic_cast<const CSectionTunnelBody&>(previous->GetBody()).GetSpinePoints(),
              (std::vector<CPoint> { { 0, 0 }, { 450, 0 }, { 900, 0 }, { 1350, 0 }, { 1800, 0 } }));
    EXPECT_EQ(Hex(TunnelRecord(tunnel, 3)), Hex(TunnelRecord(*current, 3)));
}

// The straight tunnel such a record holds draws otherwise than the tunnel without its outline,
// whichever of the two was measured first.
TEST_F(TunnelTest, TunnelWithoutItsOutlineKeepsItsOwnBoundsBesideTheTunnelItsRecordHolds)
{
    CTunnel tunnel;
    tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), CTransform(), DisplayState::Normal);
    const auto read = ReadTunnel(m_course, TunnelRecord(tunnel, 4), 4);
    read->Rebuild();
    ASSERT_FALSE(read->GetBounds2D().IsEmpty());
    tunnel.Rebuild();
    EXPECT_TRUE(tunnel.GetBounds2D().IsEmpty());
    EXPECT_TRUE(tunnel.GetBounds3D().IsEmpty());
}

std::string I16(int v)
{
    return Bytes({ v & 0xFF, (v >> 8) & 0xFF });
}

// The tunnel's map bounds are those its map face draws.
void ExpectMeasuredAsDrawn(const CTunnel& tunnel)
{
    const CBoundingBox drawn = CMeasureGraphics::GetObject().MeasureAfresh(&tunnel.GetFace2D());
    ASSERT_FALSE(drawn.IsEmpty());
    ASSERT_FALSE(tunnel.GetBounds2D().IsEmpty());
    const CBox measured = tunnel.GetBounds2D().GetFixed();
    EXPECT_FLOAT_EQ(measured.xmin, drawn.GetFixed().xmin);
    EXPECT_FLOAT_EQ(measured.xmax, drawn.GetFixed().xmax);
    EXPECT_FLOAT_EQ(measured.ymin, drawn.GetFixed().ymin);
    EXPECT_FLOAT_EQ(measured.ymax, drawn.GetFixed().ymax);
}

// A comparison shape starts its read in the comparison state, which the move a previous-format
// arc record asks of the tunnel leaves: the tunnel is measured there, under the key of the arc
// it is becoming. A tunnel read whole from the same arc then keeps the bounds it draws.
TEST_F(TunnelTest, TunnelReadAsAComparisonShapeLeavesNoMeasureOfAHalfBuiltArc)
{
    CMeasureGraphics::ForgetCachedExtents();
    CTunnel comparison;
    comparison.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), Placed({ 5000, 2500 }, 30), DisplayState::Comparison);
    CArchiveReader reader(I16(1234) + I16(77));
    reader.SetVersion(3, 84);
    reader.SetContinuousPoints(true);
    comparison.SerializeExtra(reader);

    const auto read = ReadTunnel(m_course, TunnelRecord(comparison, 4), 4);
    ExpectMeasuredAsDrawn(*read);
}

// A section record's points as the running differences a record holds.
std::string SectionRecord(int length, const std::vector<CPoint>& points)
{
    std::string record = I16(length) + I16(-1) + Bytes({ static_cast<int>(points.size()) });
    CPoint running;
    for (const CPoint& p : points) {
        record += I16(static_cast<int>(p.x - running.x)) + I16(static_cast<int>(p.y - running.y));
        running = p;
    }
    return record;
}

// A comparison section tunnel whose record starts off its origin moves to its first point
// while it is read, and may be measured in the comparison state that move leaves, before its
// outlines are rebuilt. Its points then stand in course coordinates, here (0, 0) to
// (1200, 100), bit for bit those of a course tunnel dragged there: that tunnel is measured as
// it draws, not as the half-read one did.
TEST_F(TunnelTest, SectionTunnelReadAsAComparisonShapeLeavesNoMeasureOfAHalfBuiltCurve)
{
    CMeasureGraphics::ForgetCachedExtents();
    CTunnel comparison;
    comparison.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), Placed({ 5000, 2500 }, 0), DisplayState::Comparison);
    CArchiveReader reader(SectionRecord(1800, { { -5000, -2500 }, { -4600, -2500 }, { -4200, -2500 }, { -3800, -2400 } }));
    reader.SetVersion(3, 84);
    reader.SetContinuousPoints(true);
    comparison.SerializeExtra(reader);

    const auto dragged = ReadTunnel(m_course, SectionRecord(1800, { { 0, 0 }, { 400, 0 }, { 800, 0 }, { 1200, 0 } }), 3,
                                    Placed({ 7000, 3000 }, 0));
    dragged->Bend(3, { 8200, 3100 });
    dragged->Rebuild();
    ExpectMeasuredAsDrawn(*dragged);
}

struct CStyleCase {
    const char* name;
    CPipeTunnelSpec spec;
};

class TunnelRoundTripTest : public testing::TestWithParam<std::tuple<CStyleCase, int>> {};

// Every style in both formats: its ends stand where they stood, and what was read writes the
// same record again (the previous format turns every style into sections, re-anchored).
TEST_P(TunnelRoundTripTest, ReadsBackToTheSameTunnel)
{
    const auto& [style, major] = GetParam();
    CCourse course;
    auto tunnel = MakePipeTunnel(course, style.spec, Placed({ 4000, 3000 }, 30));
    if (style.spec.style == TunnelBodyKind::Bend) {
        dynamic_cast<CBendTunnelBody&>(tunnel->GetBody()).BendTo(1, { 1300, 500 });
        tunnel->Rebuild();
    }
    const std::string first = TunnelRecord(*tunnel, major);
    const auto read = ReadTunnel(course, first, major, tunnel->GetPlacement());
    EXPECT_EQ(read->GetBody().GetKind(), major == 3 ? TunnelBodyKind::Section : style.spec.style);
    if (major == 4) {
        EXPECT_EQ(Hex(TunnelRecord(*read, major)), Hex(first));
    }
    const std::string second = TunnelRecord(*read, major);
    const auto again = ReadTunnel(course, second, major, read->GetPlacement());
    EXPECT_EQ(Hex(TunnelRecord(*again, major)), Hex(second));
    EXPECT_EQ(again->GetPlacement().GetTranslation2D(), read->GetPlacement().GetTranslation2D());
    EXPECT_EQ(again->GetPlacement().GetRotation(), read->GetPlacement().GetRotation());
    for (int end : { 0, 1 }) {
        const CPoint was = tunnel->GetPlacement().Apply2D(tunnel->GetCoordinatePoint(end));
        const CPoint is = read->GetPlacement().Apply2D(read->GetCoordinatePoint(end));
        EXPECT_NEAR(is.x, was.x, major == 3 ? 2 : 0.5) << end;
        EXPECT_NEAR(is.y, was.y, major == 3 ? 2 : 0.5) << end;
    }
    EXPECT_EQ(read->GetBody().GetLength(), tunnel->GetBody().GetLength());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TunnelRoundTripTest,
    testing::Combine(testing::Values(CStyleCase { "Bend", { TunnelBodyKind::Bend, 1800, 3 } },
                                     CStyleCase { "Arc", { TunnelBodyKind::Arc, 2400, 120 } },
                                     CStyleCase { "Sections", { TunnelBodyKind::Section, 1500, 4 } }),
                     testing::Values(4, 3)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "V" + std::to_string(std::get<1>(info.param));
    });

// Everything a tunnel's drawing and measure give, exactly: the walls or the outlines, the map's
// calls, the 3D tube's vertices, both faces' bounds and keys, the lengths and the portals.
struct CTunnelModel {
    std::vector<CPoint> first;
    std::vector<CPoint> second;
    std::vector<std::string> map;
    std::vector<std::vector<CVertex>> tube;
    std::vector<float> bounds;
    std::string mapKey;
    std::string sceneKey;
    std::vector<float> lengths;
    std::vector<CPortalRow> portals;
};

void ExpectSameModel(const CTunnelModel& is, const CTunnelModel& was)
{
    EXPECT_EQ(is.first, was.first);
    EXPECT_EQ(is.second, was.second);
    EXPECT_EQ(is.map, was.map);
    EXPECT_TRUE(is.tube == was.tube);
    EXPECT_EQ(is.bounds, was.bounds);
    EXPECT_EQ(Hex(is.mapKey), Hex(was.mapKey));
    EXPECT_EQ(Hex(is.sceneKey), Hex(was.sceneKey));
    EXPECT_EQ(is.lengths, was.lengths);
    EXPECT_EQ(is.portals, was.portals);
}

std::vector<float> Extent(const CBoundingBox& box)
{
    const CBox& b = box.GetFixed();
    return { b.xmin, b.xmax, b.ymin, b.ymax, b.zmin, b.zmax };
}

// The tunnel rebuilt as a read shape is, then measured, keyed and drawn.
CTunnelModel ModelOf(CTunnel& tunnel)
{
    tunnel.Rebuild();
    CTunnelModel model;
    const CTunnelBody& body = tunnel.GetBody();
    if (const auto* spine = dynamic_cast<const CSpineTunnelBody*>(&body)) {
        model.first.assign(spine->GetWallA().begin(), spine->GetWallA().end());
        model.second.assign(spine->GetWallB().begin(), spine->GetWallB().end());
    } else if (const auto* sections = dynamic_cast<const CSectionTunnelBody*>(&body)) {
        model.first.assign(sections->GetFirstOutline().begin(), sections->GetFirstOutline().end());
        model.second.assign(sections->GetSecondOutline().begin(), sections->GetSecondOutline().end());
    }
    model.bounds = Extent(tunnel.GetBounds2D());
    for (float v : Extent(tunnel.GetBounds3D()))
        model.bounds.push_back(v);
    tunnel.UpdateFaceKey(CShape::FaceMode::Map);
    model.mapKey = tunnel.GetFace2D().GetKey();
    tunnel.UpdateFaceKey(CShape::FaceMode::Scene3D);
    model.sceneKey = tunnel.GetFace3D().GetKey();
    CRecordingGraphics map;
    tunnel.Describe2D(&map);
    model.map = map.m_calls;
    CRecordingGraphics scene;
    tunnel.Describe3D(&scene);
    for (const CRecordingGraphics::CPrimitive& primitive : scene.m_primitives)
        model.tube.push_back(primitive.vertices);
    model.lengths = { body.GetLength(), body.GetDiameter(), body.GetCentrelineLength() };
    model.portals = PortalsOf(tunnel);
    return model;
}

struct CDrawnLateCase {
    const char* name;
    std::function<std::unique_ptr<CTunnel>(CCourse&)> make;
};

class TunnelDrawnLateTest : public testing::TestWithParam<std::tuple<CDrawnLateCase, int>> {};

// A tunnel read and written before anything draws or measures it writes the bytes it was read
// from, whatever its style; measured and drawn only then, it is the tunnel drawn as soon as
// it was read, to the bit.
TEST_P(TunnelDrawnLateTest, WritesAndDrawsAsTheTunnelDrawnAtOnce)
{
    const auto& [shape, major] = GetParam();
    CCourse course;
    const std::unique_ptr<CTunnel> made = shape.make(course);
    // The record as a read tunnel writes it: a dragged one's points in the whole units a
    // record holds them in.
    const std::string record = TunnelRecord(*ReadTunnel(course, TunnelRecord(*made, major), major), major);

    const auto atOnce = ReadUnbuiltTunnel(course, record, major, made->GetPlacement());
    const CTunnelModel drawn = ModelOf(*atOnce);
    const std::string current = TunnelRecord(*atOnce, 4);
    const std::string previous = TunnelRecord(*atOnce, 3);

    const auto late = ReadUnbuiltTunnel(course, record, major, made->GetPlacement());
    EXPECT_EQ(Hex(TunnelRecord(*late, major)), Hex(record));
    EXPECT_EQ(Hex(TunnelRecord(*late, 4)), Hex(current));
    EXPECT_EQ(Hex(TunnelRecord(*late, 3)), Hex(previous));
    EXPECT_EQ(late->GetPlacement().GetTranslation2D(), atOnce->GetPlacement().GetTranslation2D());
    EXPECT_EQ(late->GetPlacement().GetRotation(), atOnce->GetPlacement().GetRotation());
    const CTunnelModel drawnLate = ModelOf(*late);
    EXPECT_FALSE(drawnLate.first.empty());
    EXPECT_FALSE(drawnLate.tube.empty());
    ExpectSameModel(drawnLate, drawn);
    // Drawing does not change what it writes.
    EXPECT_EQ(Hex(TunnelRecord(*late, 4)), Hex(current));
    EXPECT_EQ(Hex(TunnelRecord(*late, 3)), Hex(previous));
}

std::unique_ptr<CTunnel> Made(CCourse& course, const CPipeTunnelSpec& spec, int handle = -1, CPoint to = {})
{
    auto tunnel = MakePipeTunnel(course, spec, Placed({ 4000, 3000 }, 30));
    if (handle >= 0) {
        tunnel->Bend(handle, tunnel->GetPlacement().Apply2D(to));
        tunnel->Rebuild();
    }
    return tunnel;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TunnelDrawnLateTest,
    testing::Combine(
        testing::Values(
            CDrawnLateCase { "StraightBend", [](CCourse& c) { return Made(c, { TunnelBodyKind::Bend, 1800, 1 }); } },
            CDrawnLateCase { "BentBend",
                             [](CCourse& c) { return Made(c, { TunnelBodyKind::Bend, 1800, 3 }, 2, { 1100, 600 }); } },
            CDrawnLateCase { "Arc", [](CCourse& c) { return Made(c, { TunnelBodyKind::Arc, 2400, 120 }); } },
            CDrawnLateCase { "WideArc", [](CCourse& c) { return Made(c, { TunnelBodyKind::Arc, 3000, 250, 300 }); } },
            CDrawnLateCase { "Sections",
                             [](CCourse& c) { return Made(c, { TunnelBodyKind::Section, 1500, 4 }, 2, { 700, 300 }); } },
            CDrawnLateCase { "Unoutlined",
                             [](CCourse& c) {
                                 auto tunnel = std::make_unique<CTunnel>();
                                 tunnel->Init(&c, FindShapeType(Kind::Tunnel.typeId), Placed({ 4000, 3000 }, 30),
                                              DisplayState::Normal);
                                 return tunnel;
                             } }),
        testing::Values(4, 3)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "V" + std::to_string(std::get<1>(info.param));
    });

// A course body of tunnels: each comes back of its kind where it stood, and the body writes
// again as it was read.
TEST_F(TunnelTest, CourseBodyKeepsEveryTunnel)
{
    m_course.RestoreRingSize(12000, 9000);
    const std::vector<CPipeTunnelSpec> specs { { TunnelBodyKind::Bend, 1800, 2 },
                                               { TunnelBodyKind::Arc, 1800, 180 },
                                               { TunnelBodyKind::Section, 2400, 5 } };
    for (size_t i = 0; i < specs.size(); ++i)
        m_course.InsertIntoShapeSet(
            MakePipeTunnel(m_course, specs[i], Placed({ 2000 + 3000.0f * static_cast<float>(i), 4000 }, 10)).release());
    const std::string body = WriteCourseBody(m_course, {});
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, body, {}));
    ASSERT_EQ(read.GetShapes().size(), specs.size());
    auto was = m_course.GetShapes().begin();
    for (const CShape* shape : read.GetShapes()) {
        const auto& tunnel = dynamic_cast<const CTunnel&>(*shape);
        const auto& original = dynamic_cast<const CTunnel&>(**was++);
        EXPECT_EQ(tunnel.GetBody().GetKind(), original.GetBody().GetKind());
        EXPECT_EQ(tunnel.GetPlacement().GetTranslation2D(), original.GetPlacement().GetTranslation2D());
    }
    EXPECT_EQ(WriteCourseBody(read, {}), body);
}

}
