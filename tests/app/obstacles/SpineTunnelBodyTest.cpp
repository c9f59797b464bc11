// The walls, handles, exit and drawings that the bendable and the arc bodies share.

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "Preferences.h"
#include "RecordingGraphics.h"
#include "TunnelFixtures.h"
#include "obstacles/BendTunnelBody.h"
#include "obstacles/SpineTunnelBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const CSpineTunnelBody& SpineOf(const CTunnel& tunnel)
{
    return dynamic_cast<const CSpineTunnelBody&>(tunnel.GetBody());
}

// A device that keeps every shade set while lighting is on.
class CShadeRecorder final : public CRecordingGraphics {
public:
    CShadeRecorder() { ResetDrawingState({ 0, 0, 1 }); }

    void SetShade(float shade) override
    {
        m_shades.push_back(shade);
        CRecordingGraphics::SetShade(shade);
    }

    std::vector<float> m_shades;
};

// A device that keeps where each sub-shape is drawn.
class CPlaceRecorder final : public CRecordingGraphics {
public:
    void Subshape(const CSubshape* drawable, SubshapeTransform mode, int tag) override
    {
        m_places.push_back(GetTransform().GetTranslation2D());
        CRecordingGraphics::Subshape(drawable, mode, tag);
    }

    std::vector<CPoint> m_places;
};

class SpineTunnelBodyTest : public testing::Test {
protected:
    SpineTunnelBodyTest() { SetMetric(false); }

    void SetMetric(bool metric)
    {
        CCourseSettings settings = m_course.GetSettings();
        settings.metric = metric;
        m_course.SetSettings(settings);
    }

    CCourse m_course;
};

// A straight spine of 1800 and diameter 240: floor(1800 / 60 + 1.0001) = 31 rings, 60 apart,
// each a diameter across.
TEST_F(SpineTunnelBodyTest, StraightSpineHasRingsAQuarterDiameterApart)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 1 });
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    ASSERT_EQ(body.GetWallA().size(), 31u);
    ASSERT_EQ(body.GetWallB().size(), 31u);
    for (size_t i = 0; i < 31; ++i) {
        EXPECT_NEAR(body.GetWallA()[i].x, 60.0f * static_cast<float>(i), 0.01) << i;
        EXPECT_NEAR(body.GetWallA()[i].y, -120, 0.01) << i;
        EXPECT_NEAR(body.GetWallB()[i].y, 120, 0.01) << i;
    }
}

// Shorter than one ring pitch: still the entry and the exit.
TEST_F(SpineTunnelBodyTest, ShortSpineHasTheEntryAndTheExit)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 50, 1 });
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    ASSERT_EQ(body.GetWallA().size(), 2u);
    EXPECT_NEAR(body.GetWallA()[1].x, 50, 0.01);
}

// Arcs of 1800 in a tunnel lengthened to 2000: the rings follow the blended measure, 2000 in
// all while it lies between the outer and the inner total, so floor(2000 / 60 + 1.0001) = 34
// rings, evenly along the straight arcs.
TEST_F(SpineTunnelBodyTest, ShortArcsSpaceTheRingsByTheBlendedMeasure)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    CPipeTunnelDlg dialog(&m_course);
    dialog.SetStyle(CPipeTunnelDlg::kBendStyle);
    dialog.SetLength(2000);
    dialog.SetSections(2);
    tunnel->PropertiesFromDialog(&dialog);
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    ASSERT_EQ(body.GetSpine().size(), 2u);
    EXPECT_EQ(body.GetSpine()[0].GetLength() + body.GetSpine()[1].GetLength(), 1800);
    ASSERT_EQ(body.GetWallA().size(), 34u);
    for (size_t i = 0; i < 34; ++i)
        EXPECT_NEAR(body.GetWallA()[i].x, 1800.0f / 33 * static_cast<float>(i), 0.05) << i;
}

TEST_F(SpineTunnelBodyTest, RadiiFollowTheDiameter)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 1, 300 });
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    EXPECT_EQ(body.GetRadius(), 150);
    EXPECT_EQ(body.GetRingPitch(), 75);
    EXPECT_EQ(body.GetInnerPitch(), 12.5f);
    EXPECT_NEAR(body.GetMinBendRadius(), 360, 0.001);
    EXPECT_NEAR(body.GetMinInnerRadius(), 210, 0.001);
}

// Handles at the ends of the arcs; the exit at the last, leaving along the last arc's end.
TEST_F(SpineTunnelBodyTest, HandlesAndExitFollowTheArcs)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 });
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    ASSERT_EQ(body.GetHandleCount(), 2);
    const CSpineArc& arc = body.GetSpine().front();
    // Stored as -90: the arc turns towards -y on the map, up the screen.
    EXPECT_EQ(arc.GetAngle(), -90);
    const double rho = arc.GetCentrelineLength() / (std::numbers::pi / 2);
    EXPECT_NEAR(body.GetHandle(1).x, rho, 0.05);
    EXPECT_NEAR(body.GetHandle(1).y, -rho, 0.05);
    CPoint position;
    CPoint direction;
    body.GetExit(position, direction);
    EXPECT_NEAR(position.x, rho, 0.05);
    EXPECT_NEAR(direction.x, 0, 0.05);
    EXPECT_NEAR(direction.y, -10000, 0.05);
    EXPECT_EQ(body.GetCoordinatePoint(0), CPoint {});
    EXPECT_NEAR(body.GetCoordinatePoint(5).y, -rho, 0.05);
    EXPECT_NEAR(body.GetCentrelineLength(), 1800 - std::numbers::pi / 2 * 120, 0.05);
}

// Mirroring twice gives the spine back; the placement turns -180 degrees each time.
TEST_F(SpineTunnelBodyTest, MirroringTwiceRestoresTheSpine)
{
    CTransform placement;
    placement.SetTranslation2D({ 2000, 1500 });
    placement.SetRotationZ(30);
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 60 }, placement);
    const CSpineArc before = SpineOf(*tunnel).GetSpine().front();
    const float rotation = tunnel->GetPlacement().GetRotation();
    tunnel->ApplyRotationOffset();
    EXPECT_EQ(SpineOf(*tunnel).GetSpine().front().GetAngle(), -before.GetAngle());
    EXPECT_NEAR(std::remainder(tunnel->GetPlacement().GetRotation() - (rotation - 180), 360.0f), 0, 0.001);
    tunnel->ApplyRotationOffset();
    EXPECT_EQ(SpineOf(*tunnel).GetSpine().front().GetAngle(), before.GetAngle());
    EXPECT_EQ(SpineOf(*tunnel).GetSpine().front().GetLength(), before.GetLength());
    EXPECT_NEAR(std::remainder(tunnel->GetPlacement().GetRotation() - rotation, 360.0f), 0, 0.001);
}

TEST_F(SpineTunnelBodyTest, StraighteningKeepsTheLengths)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 120 });
    tunnel->PrepareForSetUp();
    const CSpineTunnelBody& body = SpineOf(*tunnel);
    EXPECT_EQ(body.GetSpine().front().GetAngle(), 0);
    EXPECT_EQ(body.GetSpine().front().GetLength(), 1800);
    EXPECT_NEAR(body.GetHandle(1).x, 1800, 0.01);
}

// The label over ring 5 of a long tunnel, ring 3 of a short one, and none without the
// preference; a wall of fewer rings puts it over its last.
TEST_F(SpineTunnelBodyTest, LengthLabelStandsOverARingNearTheEntry)
{
    struct CCase {
        float length;
        bool preference;
        float labelX;
    };
    for (const CCase& c : { CCase { 1800, true, 300 }, CCase { 960, true, 180 }, CCase { 1800, false, 0 },
                            CCase { 100, true, 100 } }) {
        SetPrefInt(L"PrefShowTunnelLength", c.preference ? 1 : 0);
        const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, c.length, 1 });
        CPlaceRecorder graphics;
        tunnel->PrepareDrawingStyle(&graphics);
        tunnel->Describe2D(&graphics);
        ASSERT_EQ(graphics.m_places.size(), c.preference ? 1u : 0u) << c.length;
        if (c.preference) {
            EXPECT_NEAR(graphics.m_places[0].x, c.labelX, 0.01) << c.length;
            EXPECT_NEAR(graphics.m_places[0].y, -120, 0.01) << c.length;
            ASSERT_EQ(graphics.m_texts.size(), 1u);
            EXPECT_EQ(graphics.m_texts[0], c.length == 1800 ? L"15'" : c.length == 960 ? L"8'" : L"1'") << c.length;
        }
    }
}

// On a metric course the label shows metres with one decimal and no unit word.
TEST_F(SpineTunnelBodyTest, MetricLengthLabelIsInMetres)
{
    SetMetric(true);
    SetPrefInt(L"PrefShowTunnelLength", 1);
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 1 });
    CRecordingGraphics graphics;
    tunnel->Describe2D(&graphics);
    ASSERT_EQ(graphics.m_texts.size(), 1u);
    EXPECT_EQ(graphics.m_texts[0], L"4.6");
}

// The inside darkens away from the openings: about 0.55 at the entry of a long tunnel, about
// 0.1 in its middle.
TEST_F(SpineTunnelBodyTest, InsideIsShadedByTheDistanceFromTheOpenings)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 6000, 1 });
    CShadeRecorder graphics;
    tunnel->Describe3D(&graphics);
    std::vector<float> inside;
    for (float shade : graphics.m_shades)
        if (shade != 1)
            inside.push_back(shade);
    ASSERT_FALSE(inside.empty());
    EXPECT_NEAR(inside.front(), 0.55, 0.01);
    EXPECT_NEAR(inside[inside.size() / 2], 0.1, 0.01);
    for (float shade : inside) {
        EXPECT_GE(shade, 0.1f);
        EXPECT_LE(shade, 1.0f);
    }
}

// Two strips of rows of 33: outside, then inside; the outside carries a rib band round each
// inner ring.
TEST_F(SpineTunnelBodyTest, TubeIsTwoStripsOfRings)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 180, 1 });
    CRecordingGraphics graphics;
    tunnel->Describe3D(&graphics);
    ASSERT_EQ(graphics.m_primitives.size(), 2u);
    // 4 rings, 3 segments: outside rows 1 + 2 + 4 + 3 - 1 ... counted from the vertices added.
    const int rows = graphics.m_addedVertices / 33;
    EXPECT_EQ(graphics.m_addedVertices % 33, 0);
    // Outside: P0, then P2 and P2 for segment 0; P1, P1, P2, P2 for segment 1; P1, P1, P3 for
    // segment 2. Inside: two rows per segment.
    EXPECT_EQ(rows, (1 + 2) + 4 + 3 + 2 * 3);
}

}
