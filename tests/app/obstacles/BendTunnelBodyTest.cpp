// The bendable tunnel: its arcs from the dialog, its handle drags with their snapping, limits
// and hints, its record and the old plain-text tunnels.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "Stopwatch.h"
#include "TunnelFixtures.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShellServices.h"
#include "obstacles/ArcTunnelBody.h"
#include "obstacles/BendTunnelBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using CArcs = std::vector<std::pair<float, float>>;

CArcs ArcsOf(const CTunnel& tunnel)
{
    CArcs arcs;
    for (const CSpineArc& arc : dynamic_cast<const CBendTunnelBody&>(tunnel.GetBody()).GetSpine())
        arcs.emplace_back(arc.GetAngle(), arc.GetLength());
    return arcs;
}

CBendTunnelBody& BendOf(CTunnel& tunnel)
{
    return dynamic_cast<CBendTunnelBody&>(tunnel.GetBody());
}

// A data byte of the archive: 0x1E and 0x1F follow an escape byte 0x1E.
std::string Escaped(int byte)
{
    return byte == 0x1E || byte == 0x1F ? Bytes({ 0x1E, byte }) : Bytes({ byte });
}

// A bendable body's record from its fields, as the format lays it out.
std::string BendRecord(int length, int diameter, const CArcs& arcs)
{
    const auto i16 = [](int v) { return Escaped(v & 0xFF) + Escaped((v >> 8) & 0xFF); };
    std::string record = i16(length) + i16(diameter) + Bytes({ static_cast<int>(arcs.size()) & 0xFF });
    for (const auto& [angle, arcLength] : arcs)
        record += i16(static_cast<int>(angle)) + i16(static_cast<int>(arcLength));
    return record;
}

double g_now = 100;
double FakeTime()
{
    return g_now;
}

class BendTunnelBodyTest : public testing::Test {
protected:
    ~BendTunnelBodyTest() override { SetTimeSource(nullptr); }

    std::unique_ptr<CTunnel> ReadBend(const std::string& body)
    {
        return ReadTunnel(m_course, body + Bytes({ 0 }), 4);
    }

    CCourse m_course;
};

TEST_F(BendTunnelBodyTest, NewTunnelSharesItsLengthAmongItsSections)
{
    EXPECT_EQ(ArcsOf(*MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 3 })),
              (CArcs { { 0, 600 }, { 0, 600 }, { 0, 600 } }));
    EXPECT_EQ(ArcsOf(*MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1000, 3 })),
              (CArcs { { 0, 333 }, { 0, 333 }, { 0, 334 } }));
}

// A mixed section count on a body without arcs takes the style's default of 2.
TEST_F(BendTunnelBodyTest, MixedSectionsOnANewBodyTakeTheDefault)
{
    CTunnel tunnel;
    tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), CTransform(), DisplayState::Normal);
    tunnel.SetBodyKind(TunnelBodyKind::Bend, true);
    CPipeTunnelDlg dialog(&m_course);
    dialog.SetStyle(CPipeTunnelDlg::kBendStyle);
    dialog.SetLength(1800);
    dialog.SetSections(3);
    dialog.SetSections(5);
    ASSERT_EQ(dialog.GetRawSections(), 0);
    tunnel.PropertiesFromDialog(&dialog);
    EXPECT_EQ(ArcsOf(tunnel), (CArcs { { 0, 900 }, { 0, 900 } }));
}

// The bytes of the format: f16 length, f16 diameter, i8 count, then angle and length of each
// arc in turn; read back and written again they are the same.
TEST_F(BendTunnelBodyTest, RecordIsLengthDiameterCountAndEachArcsAngleAndLength)
{
    const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1000, 3 });
    EXPECT_EQ(Hex(TunnelRecord(*tunnel, 4)), Hex(BendRecord(1000, 240, { { 0, 333 }, { 0, 333 }, { 0, 334 } }) + Bytes({ 0 })));

    const std::string bent = BendRecord(1800, 240, { { -45, 600 }, { 30, 700 }, { 0, 500 } }) + Bytes({ 0 });
    const auto read = ReadTunnel(m_course, bent, 4);
    EXPECT_EQ(ArcsOf(*read), (CArcs { { -45, 600 }, { 30, 700 }, { 0, 500 } }));
    EXPECT_EQ(Hex(TunnelRecord(*read, 4)), Hex(bent));
}

struct CDamagedCase {
    const char* name;
    std::string record;
    CArcs arcs;
};

class BendTunnelDamagedTest : public testing::TestWithParam<CDamagedCase> {};

// A damaged record reads as a sound tunnel: no failed check, no NaN, and what it reads writes
// back to the same.
TEST_P(BendTunnelDamagedTest, ReadsAsASoundTunnel)
{
    CCourse course;
    const auto tunnel = ReadTunnel(course, GetParam().record, 4);
    EXPECT_EQ(ArcsOf(*tunnel), GetParam().arcs);
    for (const CPoint& p : dynamic_cast<const CBendTunnelBody&>(tunnel->GetBody()).GetWallA())
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    const std::string written = TunnelRecord(*tunnel, 4);
    EXPECT_EQ(Hex(TunnelRecord(*ReadTunnel(course, written, 4), 4)), Hex(written));
}

INSTANTIATE_TEST_SUITE_P(
    Records, BendTunnelDamagedTest,
    testing::Values(CDamagedCase { "NoArcs", BendRecord(1800, 240, {}) + Bytes({ 0 }), { { 0, 1800 } } },
                    CDamagedCase { "NegativeCount", BendRecord(1200, 240, {}).substr(0, 4) + Bytes({ 0xFF, 0 }),
                                   { { 0, 1200 } } },
                    CDamagedCase { "ZeroLengths", BendRecord(0, 0, { { 0, 0 } }) + Bytes({ 0 }), { { 0, 360 } } },
                    CDamagedCase { "NegativeLength", BendRecord(1800, 240, { { 30, -50 }, { 0, 900 } }) + Bytes({ 0 }),
                                   { { 0, 1 }, { 0, 900 } } },
                    CDamagedCase { "TooTight", BendRecord(1800, 240, { { 120, 300 } }) + Bytes({ 0 }), { { 59, 300 } } },
                    CDamagedCase { "TooMany",
                                   BendRecord(1800, 240, CArcs(10, { 0, 180 })) + Bytes({ 0 }), CArcs(8, { 0, 180 }) },
                    CDamagedCase { "UnknownKind", BendRecord(1800, 240, { { 0, 1800 } }) + Bytes({ 7 }),
                                   { { 0, 1800 } } },
                    CDamagedCase { "Cut", BendRecord(1800, 240, { { 0, 900 } }).substr(0, 5), { { 0, 1800 } } }),
    [](const auto& info) { return std::string(info.param.name); });

// An old text record: codes 0 and 4 with 180 feet; codes 2 and 2 with 500 feet (kept to
// 300) make one straight arc; a short tunnel keeps its bends within its limit.
TEST_F(BendTunnelBodyTest, OldTextBuildsTheHalvesFromTheirCodes)
{
    struct CCase {
        const char* text;
        float length;
        CArcs arcs;
    };
    for (const CCase& c : { CCase { "0 4 180", 1800, { { -90, 900 }, { 90, 900 } } },
                            CCase { "2 2 500", 3000, { { 0, 3000 } } }, CCase { "", 1800, { { 0, 1800 } } },
                            CCase { "4 0 60", 600, { { 59, 300 }, { -59, 300 } } } }) {
        CTunnel tunnel;
        tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), CTransform(), DisplayState::Normal);
        std::istringstream line(c.text);
        tunnel.ReadLegacyText("Tunnel", line);
        EXPECT_EQ(tunnel.GetBody().GetKind(), TunnelBodyKind::Bend) << c.text;
        EXPECT_EQ(tunnel.GetBody().GetLength(), c.length) << c.text;
        EXPECT_EQ(ArcsOf(tunnel), c.arcs) << c.text;
    }
}

// The old format placed a tunnel by its middle: a straight one moves back half its length
// along its direction.
TEST_F(BendTunnelBodyTest, OldTextPlacesTheTunnelAtItsEntry)
{
    CTunnel tunnel;
    CTransform placement;
    placement.SetTranslation2D({ 3000, 2000 });
    placement.SetRotationZ(90);
    tunnel.Init(&m_course, FindShapeType(Kind::Tunnel.typeId), placement, DisplayState::Normal);
    std::istringstream line("2 2 120");
    tunnel.ReadLegacyText("Tunnel", line);
    EXPECT_EQ(tunnel.GetPlacement().GetTranslation2D(), (CPoint { 3000, 2600 }));
    EXPECT_NEAR(tunnel.GetPlacement().GetRotation(), 90, 0.001);
}

// The end of a straight tunnel of 900 and 900 dragged straight ahead: no turn, and the last
// arc holds on 900 (all that the first leaves) when it comes near.
TEST_F(BendTunnelBodyTest, DraggingStraightAheadKeepsTheTunnelStraight)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    for (float x : { 1700.0f, 1800.0f, 2400.0f }) {
        tunnel->BeginHandleDrag(2);
        EXPECT_EQ(tunnel->Bend(2, { x, 0 }), 2);
        tunnel->EndHandleDrag();
        const CArcs arcs = ArcsOf(*tunnel);
        EXPECT_EQ(arcs[0], (std::pair { 0.0f, 900.0f })) << x;
        EXPECT_EQ(arcs[1], (std::pair { 0.0f, 900.0f })) << x;
    }
    // Dragged back onto the first arc's end it keeps its least share, 180.
    tunnel->BeginHandleDrag(2);
    tunnel->Bend(2, { 1000, 0 });
    EXPECT_EQ(ArcsOf(*tunnel)[1], (std::pair { 0.0f, 180.0f }));
}

// When the arcs before take more than their share, the snap onto the share never lengthens the
// dragged arc past what the length leaves it.
TEST_F(BendTunnelBodyTest, SnappingKeepsTheTunnelWithinItsLength)
{
    auto tunnel = ReadBend(BendRecord(1800, 240, { { 0, 1400 }, { 0, 300 } }));
    tunnel->BeginHandleDrag(2);
    tunnel->Bend(2, { 1900, 0 });
    tunnel->EndHandleDrag();
    EXPECT_EQ(ArcsOf(*tunnel), (CArcs { { 0, 1400 }, { 0, 400 } }));
}

// An arc of more than half a circle, either way, becomes two halves.
TEST_F(BendTunnelBodyTest, ConvertedArcOfMoreThanHalfACircleIsHalved)
{
    for (int32_t angle : { 270, -200 }) {
        auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 2400, 0 });
        dynamic_cast<CArcTunnelBody&>(tunnel->GetBody()).RebuildArc(angle, false);
        tunnel->SetBodyKind(TunnelBodyKind::Bend, true);
        const float half = static_cast<float>(-angle) / 2;
        EXPECT_EQ(ArcsOf(*tunnel), (CArcs { { half, 1200 }, { half, 1200 } })) << angle;
    }
    auto gentle = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 2400, 90 });
    gentle->SetBodyKind(TunnelBodyKind::Bend, true);
    EXPECT_EQ(ArcsOf(*gentle), (CArcs { { -90, 2400 } }));
}

// However far the handles are dragged, no arc bends tighter than 1.2 diameters.
TEST_F(BendTunnelBodyTest, NoArcBendsTighterThanTheLimit)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 3 });
    const CPoint targets[] = { { 100, 400 }, { -300, 50 }, { 600, -600 }, { 0, 10 }, { 1500, 900 } };
    for (int handle = 1; handle <= 3; ++handle) {
        for (const CPoint& target : targets) {
            tunnel->BeginHandleDrag(handle);
            tunnel->Bend(handle, target);
            tunnel->EndHandleDrag();
            for (const auto& [angle, length] : ArcsOf(*tunnel)) {
                EXPECT_LE(std::abs(angle), std::floor(length / 288 * 57.29578)) << handle;
                EXPECT_GE(length, 1);
            }
        }
    }
}

// Outside a drag nothing snaps: the arc bends through the point, its end there up to the
// whole units and degrees it keeps.
TEST_F(BendTunnelBodyTest, BentArcPassesThroughThePoint)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    for (const CPoint& target : { CPoint { 700, 300 }, CPoint { 500, -420 }, CPoint { 850, 20 } }) {
        BendOf(*tunnel).BendTo(0, target);
        const CPoint handle = tunnel->GetHandle(1);
        EXPECT_NEAR(handle.x, target.x, 8) << target.y;
        EXPECT_NEAR(handle.y, target.y, 8) << target.y;
        EXPECT_EQ(ArcsOf(*tunnel)[0].first > 0, target.y > 0) << target.y;
    }
}

TEST_F(BendTunnelBodyTest, OnlyTheArcEndsBend)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    EXPECT_EQ(tunnel->GetEditLevel(), EditLevel::Handles);
    EXPECT_EQ(tunnel->GetHandleKind(0), 2);
    EXPECT_EQ(tunnel->GetHandleKind(2), 3);
    CExpectedCheck expected("BendTunnelBody");
    tunnel->BeginHandleDrag(0);
    EXPECT_EQ(tunnel->Bend(3, { 0, 0 }), 3);
    EXPECT_EQ(expected.GetCount(), 2);
}

// Shortening below the arcs' total refits with as many arcs; lengthening keeps them.
TEST_F(BendTunnelBodyTest, DialogLengthRefitsOnlyWhenShorter)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    tunnel->BeginHandleDrag(2);
    tunnel->Bend(2, { 1500, 500 });
    tunnel->EndHandleDrag();
    const CArcs bent = ArcsOf(*tunnel);

    CPipeTunnelDlg longer(&m_course);
    longer.SetStyle(CPipeTunnelDlg::kBendStyle);
    longer.SetLength(2400);
    longer.SetSections(2);
    tunnel->PropertiesFromDialog(&longer);
    EXPECT_EQ(ArcsOf(*tunnel), bent);

    CPipeTunnelDlg shorter(&m_course);
    shorter.SetStyle(CPipeTunnelDlg::kBendStyle);
    shorter.SetLength(1200);
    shorter.SetSections(2);
    tunnel->PropertiesFromDialog(&shorter);
    const CArcs refitted = ArcsOf(*tunnel);
    ASSERT_EQ(refitted.size(), 2u);
    EXPECT_LE(refitted[0].second + refitted[1].second, 1200);
}

// A wider tube keeps the spine unless an arc becomes too tight for it.
TEST_F(BendTunnelBodyTest, DiameterRefitsOnlyTooTightArcs)
{
    const std::string record = BendRecord(1800, 240, { { 30, 900 }, { 100, 900 } }) + Bytes({ 0 });
    for (const auto& [diameter, keeps] : { std::pair { 300.0f, true }, std::pair { 480.0f, false } }) {
        auto tunnel = ReadTunnel(m_course, record, 4);
        CPipeTunnelDlg dialog(&m_course);
        dialog.SetStyle(CPipeTunnelDlg::kBendStyle);
        dialog.SetLength(1800);
        dialog.SetDiameter(diameter);
        dialog.SetSections(2);
        tunnel->PropertiesFromDialog(&dialog);
        EXPECT_EQ(ArcsOf(*tunnel) == (CArcs { { 30, 900 }, { 100, 900 } }), keeps) << diameter;
        const auto& body = dynamic_cast<const CBendTunnelBody&>(tunnel->GetBody());
        for (const CSpineArc& arc : body.GetSpine()) {
            EXPECT_EQ(arc.GetTubeRadius(), diameter / 2);
            EXPECT_LE(std::abs(arc.GetAngle()), body.GetBendLimit(arc.GetLength()));
        }
    }
}

struct CHintCase {
    const char* name;
    CArcs arcs;
    bool shown;
};

class BendTunnelHintTest : public testing::TestWithParam<CHintCase> {};

// An even bend of 45 to 180 degrees one way, over at least two arcs, suggests the curved
// style.
TEST_P(BendTunnelHintTest, EvenBendShowsTheCurvedStyleHint)
{
    CCourse course;
    auto tunnel = ReadTunnel(course, BendRecord(1800, 240, GetParam().arcs) + Bytes({ 0 }), 4);
    const int32_t before = GetHintCounts()[UiText::TipEvenlyCurvedTunnel];
    tunnel->BeginHandleDrag(1);
    tunnel->EndHandleDrag();
    EXPECT_EQ(GetHintCounts()[UiText::TipEvenlyCurvedTunnel] - before, GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bends, BendTunnelHintTest,
                         testing::Values(CHintCase { "Right90", { { 45, 900 }, { 45, 900 } }, true },
                                         CHintCase { "Left90", { { -45, 900 }, { -45, 900 } }, true },
                                         CHintCase { "Only30", { { 15, 900 }, { 15, 900 } }, false },
                                         CHintCase { "BothWays", { { 45, 900 }, { -45, 900 } }, false },
                                         CHintCase { "Uneven", { { 10, 900 }, { 80, 900 } }, false },
                                         CHintCase { "OneArc", { { 90, 1800 } }, false }),
                         [](const auto& info) { return std::string(info.param.name); });

// Handle 2, then handle 1 within 5 seconds: the drag-order hint at the end of that drag,
// and at the end of every later one; later than that, none.
TEST_F(BendTunnelBodyTest, EarlierHandleSoonAfterALaterOneShowsTheOrderHint)
{
    SetTimeSource(FakeTime);
    for (const auto& [wait, shown] : { std::pair { 4.0, true }, std::pair { 6.0, false } }) {
        auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 3 });
        const int32_t before = GetHintCounts()[UiText::TipBendTunnelStarting];
        tunnel->BeginHandleDrag(2);
        tunnel->EndHandleDrag();
        EXPECT_EQ(GetHintCounts()[UiText::TipBendTunnelStarting], before);
        g_now += wait;
        tunnel->BeginHandleDrag(1);
        tunnel->EndHandleDrag();
        EXPECT_EQ(GetHintCounts()[UiText::TipBendTunnelStarting] - before, shown ? 1 : 0) << wait;
        tunnel->BeginHandleDrag(3);
        tunnel->EndHandleDrag();
        EXPECT_EQ(GetHintCounts()[UiText::TipBendTunnelStarting] - before, shown ? 2 : 0) << wait;
    }
}

// A polyline with repeated points fits as the same polyline without them; one of a single
// point leaves the spine as it was.
TEST_F(BendTunnelBodyTest, FitSpinePassesOverRepeatedPoints)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 2 });
    CBendTunnelBody& body = BendOf(*tunnel);
    const std::vector<CPoint> plain { { 0, 0 }, { 600, 100 }, { 1200, 400 }, { 1500, 900 } };
    const std::vector<CPoint> repeated { { 0, 0 }, { 0, 0 }, { 600, 100 }, { 600, 100 }, { 1200, 400 }, { 1500, 900 } };
    ASSERT_TRUE(body.FitSpine(plain, 0));
    const CArcs fromPlain = ArcsOf(*tunnel);
    ASSERT_TRUE(body.FitSpine(repeated, 0));
    EXPECT_EQ(ArcsOf(*tunnel), fromPlain);
    EXPECT_FALSE(body.FitSpine({ { 5, 5 }, { 5, 5 }, { 5, 5 } }, 0));
    EXPECT_EQ(ArcsOf(*tunnel), fromPlain);
}

// AddArc merges an arc of the same curvature into the last one.
TEST_F(BendTunnelBodyTest, AddArcMergesEqualCurvatures)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Bend, 1800, 1 });
    CBendTunnelBody& body = BendOf(*tunnel);
    body.AddArc(30, 600.4f);
    body.AddArc(60, 1200);
    body.AddArc(0, 100);
    EXPECT_EQ(ArcsOf(*tunnel), (CArcs { { 0, 1800 }, { 90, 1800 }, { 0, 100 } }));
    EXPECT_EQ(body.GetTotalLength(), 3700);
}

}
