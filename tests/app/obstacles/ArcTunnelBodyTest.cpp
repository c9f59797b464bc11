// The curved tunnel: one bend within its limit, kept about its middle by the dialog, read
// from previous-format records and converted from the bendable style.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "TunnelFixtures.h"
#include "obstacles/ArcTunnelBody.h"
#include "obstacles/BendTunnelBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CSpineArc& ArcOf(const CTunnel& tunnel)
{
    const auto& body = dynamic_cast<const CArcTunnelBody&>(tunnel.GetBody());
    EXPECT_EQ(body.GetSpine().size(), 1u);
    return body.GetSpine().front();
}

// The middle of the arc and the direction there, in course coordinates.
std::pair<CPoint, CPoint> MiddleOf(const CTunnel& tunnel)
{
    const CSpineArc& arc = ArcOf(tunnel);
    const CTransform middle(tunnel.GetPlacement(), arc.GetFrameAt(0.5f));
    return { middle.GetTranslation2D(), middle.ApplyToVector2D({ 1, 0 }) };
}

std::string I16(int v)
{
    return Bytes({ v & 0xFF, (v >> 8) & 0xFF });
}

class ArcTunnelBodyTest : public testing::Test {
protected:
    CTransform Placed(CPoint at, float degrees)
    {
        CTransform placement;
        placement.SetTranslation2D(at);
        placement.SetRotationZ(degrees);
        return placement;
    }

    CCourse m_course;
};

// The bend is at most the angle of a centre line 1.2 diameters round: 358 degrees for 1800,
// 119 for 600, either way.
TEST_F(ArcTunnelBodyTest, BendIsKeptWithinItsLimit)
{
    struct CCase {
        float length;
        int32_t requested;
        float stored;
    };
    for (const CCase& c : { CCase { 1800, 270, -270 }, CCase { 600, 180, -119 }, CCase { 1800, 400, -358 } }) {
        const auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, c.length, c.requested });
        EXPECT_EQ(ArcOf(*tunnel).GetAngle(), c.stored) << c.length;
        EXPECT_EQ(ArcOf(*tunnel).GetLength(), c.length);
    }
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 600, 0 });
    auto& body = dynamic_cast<CArcTunnelBody&>(tunnel->GetBody());
    EXPECT_EQ(body.GetBendLimit(1800), 358);
    EXPECT_EQ(body.GetBendLimit(600), 119);
    body.RebuildArc(-500, false);
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), 119);
}

// A new length or angle keeps the middle of the arc and the direction there; both ends move.
TEST_F(ArcTunnelBodyTest, DialogKeepsTheMiddleOfTheArc)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 }, Placed({ 4000, 3000 }, 20));
    const auto [middle, direction] = MiddleOf(*tunnel);
    const CPoint entry = tunnel->GetPlacement().GetTranslation2D();
    for (const auto& [length, angle] : { std::pair { 2400.0f, 90 }, std::pair { 2400.0f, 180 } }) {
        CPipeTunnelDlg dialog(&m_course);
        dialog.SetStyle(CPipeTunnelDlg::kArcStyle);
        dialog.SetLength(length);
        dialog.SetAngle(angle);
        tunnel->PropertiesFromDialog(&dialog);
        const auto [newMiddle, newDirection] = MiddleOf(*tunnel);
        EXPECT_NEAR(newMiddle.x, middle.x, 1.5) << angle;
        EXPECT_NEAR(newMiddle.y, middle.y, 1.5) << angle;
        EXPECT_NEAR(newDirection.x, direction.x, 0.02) << angle;
        EXPECT_NEAR(newDirection.y, direction.y, 0.02) << angle;
        EXPECT_GT(Length2D(tunnel->GetPlacement().GetTranslation2D() - entry), 100) << angle;
    }
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), -180);
    EXPECT_EQ(ArcOf(*tunnel).GetLength(), 2400);
}

// A mixed angle keeps the arc's own.
TEST_F(ArcTunnelBodyTest, MixedAngleKeepsTheBend)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 45 });
    CPipeTunnelDlg dialog(&m_course);
    dialog.SetStyle(CPipeTunnelDlg::kArcStyle);
    dialog.SetAngle(45);
    dialog.SetAngle(90);
    dialog.SetLength(2000);
    ASSERT_EQ(dialog.GetAngle(), -1);
    tunnel->PropertiesFromDialog(&dialog);
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), -45);
    EXPECT_EQ(ArcOf(*tunnel).GetLength(), 2000);

    CPipeTunnelDlg shown(&m_course);
    tunnel->AddToPropertiesDialog(&shown);
    EXPECT_EQ(shown.GetAngle(), 45);
    EXPECT_EQ(shown.GetStyle(), CPipeTunnelDlg::kArcStyle);
}

// In a previous-format file the tunnel stood at the middle of its arc.
TEST_F(ArcTunnelBodyTest, PreviousRecordPlacesTheMiddleOfTheArc)
{
    const CPoint stored { 5000, 2500 };
    const auto tunnel = ReadTunnel(m_course, I16(1200) + I16(90), 3, Placed(stored, 0));
    EXPECT_EQ(tunnel->GetBody().GetKind(), TunnelBodyKind::Arc);
    EXPECT_EQ(ArcOf(*tunnel).GetLength(), 1200);
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), -90);
    EXPECT_EQ(tunnel->GetBody().GetDiameter(), 240);
    const CPoint middle = MiddleOf(*tunnel).first;
    EXPECT_NEAR(middle.x, stored.x, 1);
    EXPECT_NEAR(middle.y, stored.y, 1);
}

// A damaged previous record: no length gives the least one, a turn beyond the limit the limit.
TEST_F(ArcTunnelBodyTest, DamagedPreviousRecordIsKeptSound)
{
    const auto empty = ReadTunnel(m_course, I16(0) + I16(0), 3);
    EXPECT_EQ(ArcOf(*empty).GetLength(), CTunnelBody::kMinLength);
    const auto tight = ReadTunnel(m_course, I16(600) + I16(30000), 3);
    EXPECT_EQ(ArcOf(*tight).GetAngle(), -119);
    EXPECT_TRUE(std::isfinite(tight->GetPlacement().GetTranslation2D().x));
}

// Bends of 30 and 60 the same way become one arc of 90 that way, the entry where it was.
TEST_F(ArcTunnelBodyTest, ConvertedBendKeepsItsEntryAndTotalTurn)
{
    const CTransform placement = Placed({ 3000, 3000 }, 45);
    auto tunnel = ReadTunnel(m_course,
                             I16(1800) + I16(240) + Bytes({ 2, 0x1E, 0x1E, 0 }) + I16(900) + I16(60) + I16(900)
                                 + Bytes({ 0 }),
                             4, placement);
    ASSERT_EQ(dynamic_cast<const CBendTunnelBody&>(tunnel->GetBody()).GetSpine().size(), 2u);
    tunnel->SetBodyKind(TunnelBodyKind::Arc, true);
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), 90);
    EXPECT_EQ(ArcOf(*tunnel).GetLength(), 1800);
    EXPECT_EQ(tunnel->GetPlacement().GetTranslation2D(), placement.GetTranslation2D());
}

TEST_F(ArcTunnelBodyTest, HandlesAreNotBent)
{
    auto tunnel = MakePipeTunnel(m_course, { TunnelBodyKind::Arc, 1800, 90 });
    EXPECT_EQ(tunnel->GetEditLevel(), EditLevel::MoveAndRotate);
    EXPECT_EQ(tunnel->GetHandleKind(1), 2);
    CExpectedCheck expected("ArcTunnelBody");
    tunnel->BeginHandleDrag(1);
    EXPECT_EQ(tunnel->Bend(1, { 100, 100 }), 0);
    tunnel->EndHandleDrag();
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    tunnel->GetBody().Serialize(writer);
    EXPECT_EQ(expected.GetCount(), 4);
    EXPECT_EQ(ArcOf(*tunnel).GetAngle(), -90);
}

}
