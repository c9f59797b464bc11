/*
 * Checks how a collapsed tunnel takes its length and diameter from a binary record, a line of old
 * text or a dialog, and what it then writes, exposes and draws. The fixture makes a tunnel tied to
 * its own course; Read feeds it hand-built bytes under a chosen major version and rebuilds it. The
 * entry cases send several ways of setting the length through one test body, which also writes the
 * tunnel and reads it back in both versions. The other tests mostly start from a known record and
 * compare portals, dialog values and recorded drawing calls with figures worked out from it.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ByteText.h"
#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "dialogs/TunnelDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/CollapsedTunnel.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Gives a 16-bit value as two bytes, low byte first: 960 is 0x03C0 and becomes C0 03. The masks
// also turn a negative value into its two's complement bytes, so -20000 becomes E0 B1.
std::string I16(int v)
{
    return Bytes({ v & 0xFF, (v >> 8) & 0xFF });
}

class CollapsedTunnelTest : public testing::Test {
protected:
    // The tunnel gets the course by address, so the course must outlive it. A tunnel held in a
    // test body is destroyed before the fixture's members, which keeps that order.
    std::unique_ptr<CCollapsedTunnel> Make()
    {
        auto tunnel = std::make_unique<CCollapsedTunnel>();
        tunnel->Init(&m_course, FindShapeType(Kind::CollapsedTunnel.typeId), CTransform(), DisplayState::Normal);
        return tunnel;
    }

    std::unique_ptr<CCollapsedTunnel> Read(const std::string& record, int major)
    {
        auto tunnel = Make();
        CArchiveReader reader(record);
        // The version has to be set before the record is read, because it decides whether a
        // diameter follows the length. Rebuild comes last so that what is derived from the sizes
        // follows the ones just read.
        reader.SetVersion(static_cast<uint32_t>(major), 0);
        tunnel->SerializeExtra(reader);
        tunnel->Rebuild();
        return tunnel;
    }

    CCourse m_course;
};

// Stored lengths below 960 read as 960; the previous format holds the length only.
TEST_F(CollapsedTunnelTest, RecordKeepsTheLengthAtLeast960)
{
    const auto short4 = Read(I16(800) + I16(300), 4);
    EXPECT_EQ(short4->GetLength(), 960);
    EXPECT_EQ(short4->GetDiameter(), 300);
    // A major 3 record is two bytes long, so nothing sets the diameter and the tunnel keeps the
    // 240 it was made with.
    const auto previous = Read(I16(1500), 3);
    EXPECT_EQ(previous->GetLength(), 1500);
    EXPECT_EQ(previous->GetDiameter(), 240);

    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    short4->SerializeExtra(writer);
    EXPECT_EQ(Hex(writer.GetData()), Hex(I16(960) + I16(300)));
    writer.Clear();
    writer.SetVersion(3, 84);
    previous->SerializeExtra(writer);
    EXPECT_EQ(Hex(writer.GetData()), Hex(I16(1500)));
}

TEST_F(CollapsedTunnelTest, DamagedRecordIsKeptSound)
{
    // Both ends of the length are bounded: -20000 comes up to 960, and 32000, which still fits 16
    // bits, comes down to 30000. A stored diameter of 0 must give way to some positive value.
    const auto tunnel = Read(I16(-20000) + I16(0), 4);
    EXPECT_EQ(tunnel->GetLength(), 960);
    EXPECT_GT(tunnel->GetDiameter(), 0);
    EXPECT_EQ(Read(I16(32000) + I16(240), 4)->GetLength(), 30000);
}

// Within 60 to 180 tens, and never below what a record keeps.
TEST_F(CollapsedTunnelTest, OldTextGivesTheChuteInTensOfUnits)
{
    // The number is held to 60..180, multiplied by ten and added to the barrel's 300: 70 gives 700
    // + 300 = 1000, and 200 counts as 180 and gives 2100. 50 counts as 60 and gives 900, which the
    // record's minimum lifts to 960. An empty line gives 1260, and a second number changes
    // nothing.
    for (const auto& [text, length] : { std::pair { "50", 960.0f }, std::pair { "70", 1000.0f },
                                        std::pair { "200", 2100.0f }, std::pair { "", 1260.0f },
                                        std::pair { "120 9", 1500.0f } }) {
        auto tunnel = Make();
        std::istringstream line(text);
        tunnel->ReadLegacyText("CollapsedTunnel", line);
        EXPECT_EQ(tunnel->GetLength(), length) << text;
    }
}

// One way of setting the length, with the length the tunnel must hold afterwards.
struct CEntryCase {
    const char* name;
    std::function<void(CCollapsedTunnel&)> enter;
    float length;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CEntryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CEntryCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time, beside the one the fixture already has.
class CollapsedTunnelEntryTest : public CollapsedTunnelTest, public testing::WithParamInterface<CEntryCase> {};

void FromDialog(CCollapsedTunnel& tunnel, float length)
{
    CTunnelDlg dialog(static_cast<CCourse*>(tunnel.GetCourse()));
    dialog.SetLength(length);
    tunnel.PropertiesFromDialog(&dialog);
}

// However the length enters, the tunnel holds it as its record keeps it, in whole units and
// at least 960: its portals stand at its ends, saving it changes nothing and it reads back
// the same.
TEST_P(CollapsedTunnelEntryTest, LengthIsWhatTheRecordKeeps)
{
    auto tunnel = Make();
    GetParam().enter(*tunnel);
    const float length = GetParam().length;
    EXPECT_EQ(tunnel->GetLength(), length);
    tunnel->Rebuild();
    // Half the length before the middle: 1235 puts the entry portal at x = -617.5.
    EXPECT_EQ(tunnel->GetEntryPortal().GetPosition(), (CPoint { -length / 2, 0 }));
    // The same tunnel is written in both versions, so a length altered by the first write would
    // also show in the second.
    for (int major : { 4, 3 }) {
        CArchiveWriter writer;
        writer.SetVersion(static_cast<uint32_t>(major), major == 4 ? 34 : 84);
        tunnel->SerializeExtra(writer);
        EXPECT_EQ(tunnel->GetLength(), length) << major;
        EXPECT_EQ(Read(writer.GetData(), major)->GetLength(), length) << major;
    }
}

// 1234.6 must become 1235, which tells rounding to the nearest unit from cutting off the fraction.
// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Entries, CollapsedTunnelEntryTest,
    testing::Values(CEntryCase { "Placed", [](CCollapsedTunnel&) {}, 960 },
                    CEntryCase { "ShortDialog", [](CCollapsedTunnel& t) { FromDialog(t, 500); }, 960 },
                    CEntryCase { "PartDialog", [](CCollapsedTunnel& t) { FromDialog(t, 1234.6f); }, 1235 },
                    CEntryCase { "ShortOldText",
                                 [](CCollapsedTunnel& t) {
                                     std::istringstream line("50");
                                     t.ReadLegacyText("CollapsedTunnel", line);
                                 },
                                 960 }),
    [](const testing::TestParamInfo<CEntryCase>& info) { return std::string(info.param.name); });

// At 960: the mouth at -480, the handles at the ends, the reverse portal into the mouth and
// the line portal out of the chute, both along +x.
TEST_F(CollapsedTunnelTest, PassedOneWayFromTheMouth)
{
    const auto tunnel = Read(I16(960) + I16(240), 4);
    EXPECT_EQ(tunnel->GetHandle(0), (CPoint { -480, 0 }));
    EXPECT_EQ(tunnel->GetHandle(1), (CPoint { 480, 0 }));
    EXPECT_EQ(tunnel->GetEntryPortal().GetKindBits(), CPortal::kReverse);
    EXPECT_EQ(tunnel->GetEntryPortal().GetPosition(), (CPoint { -480, 0 }));
    EXPECT_EQ(tunnel->GetEntryPortal().GetDirection(), (CPoint { 10000, 0 }));
    EXPECT_EQ(tunnel->GetExitPortal().GetPosition(), (CPoint { 480, 0 }));
    EXPECT_EQ(tunnel->GetExitPortal().GetDirection(), (CPoint { 10000, 0 }));
    EXPECT_EQ(tunnel->GetRotationOffset(), 180);
    EXPECT_EQ(tunnel->GetCoordinatePointCount(), 2);

    // The barrel from the mouth to -180, the chute widening to twice its width at 480.
    CRecordingGraphics graphics;
    tunnel->PrepareDrawingStyle(&graphics);
    tunnel->Describe2D(&graphics);
    const std::vector<std::string> start(graphics.m_calls.begin(), graphics.m_calls.begin() + 8);
    // The diameter of 240 puts the barrel's sides at y = -120 and 120, and the barrel is 300 long,
    // from -480 to -180. At the far end the chute's side is at y = 240, half of a width of 480.
    EXPECT_EQ(start, (std::vector<std::string> { "BeginPath(1,1)", "MoveTo(-480,-120)", "LineTo(-480,120)",
                                                 "LineTo(-180,120)", "LineTo(-180,-120)", "ClosePath",
                                                 "MoveTo(-180,120)", "LineTo(480,240)" }));
}

TEST_F(CollapsedTunnelTest, DialogExchangesLengthAndDiameter)
{
    auto tunnel = Read(I16(1200) + I16(240), 4);
    CTunnelDlg dialog(&m_course);
    tunnel->AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetRawLength(), 1200);
    EXPECT_EQ(dialog.GetRawDiameter(), 240);
    CTunnelDlg changed(&m_course);
    // A length of 0 from the dialog leaves the tunnel's 1200 alone, while the diameter beside it
    // is still taken over.
    changed.SetLength(0);
    changed.SetDiameter(300);
    tunnel->PropertiesFromDialog(&changed);
    EXPECT_EQ(tunnel->GetLength(), 1200);
    EXPECT_EQ(tunnel->GetDiameter(), 300);
    CShapePropertiesDlg other(&m_course, UiText::KindPipeTunnel);
    // Set up before the call, because handing over a dialog of another class is meant to raise one
    // check.
    CExpectedCheck expected("CollapsedTunnel");
    tunnel->PropertiesFromDialog(&other);
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_NE(dynamic_cast<CTunnelDlg*>(FindShapeType(Kind::CollapsedTunnel.typeId)->CreatePropertiesDialog(&m_course, UiText::KindCollapsedTunnel).get()), nullptr);
}

// The stand is one cached drawing, drawn twice; the chute is one strip of 21 rings of 49.
TEST_F(CollapsedTunnelTest, ModelIsStandChuteAndBarrel)
{
    const auto tunnel = Read(I16(1200) + I16(240), 4);
    CRecordingGraphics graphics;
    tunnel->Describe3D(&graphics);
    int stands = 0;
    for (const std::string& call : graphics.m_calls)
        stands += call.rfind("Subshape", 0) == 0 ? 1 : 0;
    EXPECT_EQ(stands, 2);
    bool chute = false;
    // 21 rings leave 20 gaps and 49 points leave 48 steps. Each of these cells is two triangles of
    // three indices, 5760 in all.
    for (const auto& primitive : graphics.m_primitives)
        chute = chute || primitive.indices.size() == 20 * 48 * 2 * 3;
    EXPECT_TRUE(chute);
}

}
