// The weave poles: the row and its gates by the count's parity and the wires, the record in
// both versions, the old text, the dialog, and the drawings.

#include "ByteText.h"
#include "ExpectedCheck.h"
#include "ObstacleFixtures.h"
#include "dialogs/WeavePolesDlg.h"
#include "obstacles/WeavePoles.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <cmath>

namespace {

// Checks a weave pole row through its public results: portals, record bytes, old text, map calls,
// 3D facets and dialog values. Tests mostly build a row with Make on the shared course, pass it to
// a helper that records or reads, then compare exact numbers. Lengths are in units of a tenth of
// an inch, and the row is centred on its origin, so positions follow from count and spacing. Gate
// checks run once per table row, through a fixture derived from this one.
class WeavePolesTest : public testing::Test {
protected:
    std::unique_ptr<CWeavePoles> Make(int32_t count = 12, float spacing = 240, float channel = 0, bool wires = false,
                                      const CTransform& placement = {})
    {
        auto weave = MakeObstacle<CWeavePoles>(m_course, Kind::WeavePoles.typeId, placement);
        weave->SetPoleCount(count);
        weave->SetSpacing(spacing);
        weave->SetChannel(channel);
        weave->SetGuideWires(wires);
        // Comes after the setters, so that what is rebuilt reflects the requested count, spacing,
        // channel and wires.
        weave->Rebuild();
        return weave;
    }

    // The rows are locals of each test body, so they are destroyed before the course they were
    // made with.
    CCourse m_course;
};

TEST_F(WeavePolesTest, DefaultsAndHandlesAtTheEndPoles)
{
    auto weave = MakeObstacle<CWeavePoles>(m_course, Kind::WeavePoles.typeId);
    EXPECT_EQ(weave->GetPoleCount(), 20);
    EXPECT_EQ(weave->GetSpacing(), 100);
    EXPECT_EQ(weave->GetChannel(), 0);
    EXPECT_FALSE(weave->HasGuideWires());
    EXPECT_EQ(weave->GetCategory(), ShapeCategory::Obstacle);
    // Twenty poles leave 19 gaps of 100, a row 1900 long, so the end poles stand 950 either side
    // of the origin.
    EXPECT_EQ(weave->GetHandle(0).x, -950);
    EXPECT_EQ(weave->GetHandle(1).x, 950);
}

// Which of the six gates are attached, by their number.
std::set<int> AttachedGates(const CWeavePoles& weave, float a)
{
    struct CGate {
        int number;
        uint32_t kind;
        float x;
        CPoint direction;
    };
    // Gates 4 and 5 share kind and direction and differ only in the sign of x, so the numbers are
    // unambiguous only while a is not zero. A two-pole row would give zero.
    const CGate gates[] = {
        { 1, CPortal::kLine, -a, { -5000, -10000 } }, { 2, CPortal::kLine, -a, { -5000, 10000 } },
        { 3, CPortal::kLine, a, { 5000, 10000 } },    { 4, CPortal::kLine, a, { 5000, -10000 } },
        { 5, CPortal::kLine, -a, { 5000, -10000 } },  { 6, CPortal::kReverse, a, { -5000, 10000 } },
    };
    std::set<int> attached;
    for (const CPortal* portal : weave.GetPortals()) {
        for (const CGate& gate : gates)
            if (portal->GetKindBits() == gate.kind && portal->GetPosition().x == gate.x
                && portal->GetPosition().y == 0 && portal->GetDirection() == gate.direction)
                attached.insert(gate.number);
        EXPECT_EQ(portal->GetHalfWidth(), 0);
    }
    // A portal that matches no gate, or repeats one already found, leaves the set smaller than the
    // portal list and fails here.
    EXPECT_EQ(attached.size(), weave.GetPortals().size());
    return attached;
}

struct CGateRow {
    int32_t count;
    bool wires;
    std::set<int> gates;
};

class WeavePolesGateTest : public WeavePolesTest, public testing::WithParamInterface<CGateRow> {};

TEST_P(WeavePolesGateTest, AttachesTheGatesOfItsParityAndWires)
{
    const CGateRow& row = GetParam();
    auto weave = Make(row.count, 240, 0, row.wires);
    // The middles of the first and the last gap.
    const float a = static_cast<float>(row.count - 2) * 240 / 2;
    // For 12 poles the first two stand at -1320 and -1080, so the gap's middle is -1200, which is
    // 10 * 240 / 2.
    EXPECT_EQ(AttachedGates(*weave, a), row.gates);
}

// Wires change nothing for an even row, but take gates 1 and 6 from an odd one. Three poles is the
// shortest row here, with a at 120.
INSTANTIATE_TEST_SUITE_P(Rows, WeavePolesGateTest,
                         testing::Values(CGateRow { 12, false, { 2, 4, 5, 6 } }, CGateRow { 12, true, { 2, 4, 5, 6 } },
                                         CGateRow { 11, false, { 1, 3, 5, 6 } }, CGateRow { 11, true, { 3, 5 } },
                                         CGateRow { 6, true, { 2, 4, 5, 6 } }, CGateRow { 3, true, { 3, 5 } }),
                         [](const auto& info) {
                             // The suffix keeps the names distinct where one count appears both
                             // with and without wires, as googletest requires.
                             return std::to_string(info.param.count) + (info.param.wires ? "WithWires" : "");
                         });

TEST_F(WeavePolesTest, RecordHoldsTheChannelFromVersion4On)
{
    auto weave = Make(12, 240, 50, true);
    // The bytes are the count, the spacing with its low byte first (0x00F0 is 240), the wires
    // flag, then the channel (0x0032 is 50). Version 3 ends after the flag.
    EXPECT_EQ(Hex(RecordOf(*weave, 4)), Hex(Bytes({ 12, 0xF0, 0x00, 1, 0x32, 0x00 })));
    EXPECT_EQ(Hex(RecordOf(*weave, 3)), Hex(Bytes({ 12, 0xF0, 0x00, 1 })));

    // Starts with other values in each field, so a field the reader skipped would show.
    auto current = Make(20, 100, 0, false);
    ReadRecordInto(*current, Bytes({ 12, 0xF0, 0x00, 1, 0x32, 0x00 }), 4);
    EXPECT_EQ(current->GetPoleCount(), 12);
    EXPECT_EQ(current->GetSpacing(), 240);
    EXPECT_TRUE(current->HasGuideWires());
    EXPECT_EQ(current->GetChannel(), 50);

    auto previous = MakeObstacle<CWeavePoles>(m_course, Kind::WeavePoles.typeId);
    // 0x012C is 300. With no channel bytes in the record, the channel stays at its default of 0.
    ReadRecordInto(*previous, Bytes({ 11, 0x2C, 0x01, 0 }), 3);
    EXPECT_EQ(previous->GetPoleCount(), 11);
    EXPECT_EQ(previous->GetSpacing(), 300);
    EXPECT_FALSE(previous->HasGuideWires());
    EXPECT_EQ(previous->GetChannel(), 0);
}

TEST_F(WeavePolesTest, ACountOfNoPolesReadsAsOne)
{
    // As signed bytes 0x80 and 0xFF are -128 and -1, and they become one pole just as 0 does; 127
    // is the largest count that survives.
    for (const auto& [stored, count] : { std::pair { 0, 1 }, std::pair { 0x80, 1 }, std::pair { 0xFF, 1 },
                                         std::pair { 70, 70 }, std::pair { 127, 127 } }) {
        auto weave = Make();
        ReadRecordInto(*weave, Bytes({ stored, 0x64, 0x00, 0, 0, 0 }), 4);
        EXPECT_EQ(weave->GetPoleCount(), count) << stored;
        // Writing the row again stores the corrected count, not the byte that was read.
        EXPECT_EQ(RecordOf(*weave, 4)[0], static_cast<char>(count));
    }
}

TEST_F(WeavePolesTest, OldTextMovesAnEvenRowHalfASpacing)
{
    CTransform turned;
    turned.SetTranslation2D({ 1000, 2000 });
    turned.RotateZ(90);
    // The text's 24 becomes a spacing of 240. An even row moves half of that, 120, along its own
    // axis, which after the turn runs towards smaller y: 2000 becomes 1880. An odd row stays put.
    for (const auto& [rest, moved] : { std::pair { "12 24", CPoint { 1000, 1880 } }, std::pair { "11 24", CPoint { 1000, 2000 } } }) {
        auto weave = Make(20, 100, 0, false, turned);
        ReadTextInto(*weave, "WeavePoles", rest);
        EXPECT_EQ(weave->GetSpacing(), 240) << rest;
        EXPECT_EQ(weave->GetPosition(), moved) << rest;
    }
    // Unturned, the same shift of 120 goes into x instead.
    CTransform straight;
    straight.SetTranslation2D({ 1000, 2000 });
    auto weave = Make(20, 100, 0, false, straight);
    ReadTextInto(*weave, "WeavePoles", "12 24");
    EXPECT_EQ(weave->GetPoleCount(), 12);
    EXPECT_EQ(weave->GetPosition(), (CPoint { 1120, 2000 }));
    // A count no record holds.
    auto many = Make();
    ReadTextInto(*many, "WeavePoles", "100000 24");
    EXPECT_EQ(many->GetPoleCount(), CWeavePoles::kMaxPoleCount);
}

TEST_F(WeavePolesTest, OnePoleStandsAtTheOriginInItsRectangle)
{
    auto weave = Make(1, 240, 60, true);
    EXPECT_EQ(weave->GetHandle(0).x, 0);
    EXPECT_EQ(weave->GetHandle(1).x, 0);
    CRecordingGraphics map;
    DrawMap(*weave, map);
    // Stops the test on a mismatch, because the lines below index both paths. Guide wires were
    // asked for, yet one pole gets no third path.
    ASSERT_EQ(map.m_pathStates.size(), 2u);
    // The rectangle's corner, then the one circle.
    EXPECT_EQ(map.m_calls[1], "MoveTo(-30,-90)");
    EXPECT_EQ(map.m_pathStates[1].m_fillColor, weave->GetForegroundColour());
    EXPECT_EQ(map.m_pathStates[0].m_fillZ, 0);
    // The pole's fill lies above the rectangle's, which is at 0.
    EXPECT_EQ(map.m_pathStates[1].m_fillZ, 0.2f);
}

TEST_F(WeavePolesTest, WiresNeedThreePoles)
{
    // Only inner poles get a wire, so there are count - 2 of them: none for 2 poles, one for 3,
    // four for 6. With no wires their path is left out altogether.
    for (const auto& [count, paths, wires] : { std::tuple { 2, 2u, 0 }, std::tuple { 3, 3u, 1 }, std::tuple { 6, 3u, 4 } }) {
        auto weave = Make(count, 240, 0, true);
        CRecordingGraphics map;
        DrawMap(*weave, map);
        EXPECT_EQ(map.m_pathStates.size(), paths) << count;
        int subpaths = 0;
        int path = 0;
        // Two EndPath calls have passed once path is 2, so only MoveTo calls in the third path
        // count, one for each wire.
        for (const std::string& call : map.m_calls) {
            if (call == "EndPath")
                ++path;
            else if (path == 2 && call.starts_with("MoveTo"))
                ++subpaths;
        }
        EXPECT_EQ(subpaths, wires) << count;
        EXPECT_FALSE(HasNonFinite(map.m_calls));
    }
}

TEST_F(WeavePolesTest, ModelHasAPoleForEachAndAWireBetweenNeighbours)
{
    auto weave = Make(6, 240, 40, true);
    CColouredFacets model;
    DrawModel(*weave, model);
    ASSERT_TRUE(model.AllFinite());
    const CBox all = ExtentOf(model.m_facets);
    EXPECT_NEAR(all.zmax, 401, 0.01);
    // The first pole stands at -600, half of five gaps of 240; the model reaches another 120
    // beyond it.
    EXPECT_NEAR(all.xmin, -720, 0.01);
    // Poles at alternate sides of the channel: the even ones at 3D y +20.
    const CBox bands = ExtentOf(model.FacetsIn(weave->GetPartColour(21)));
    // The poles' centres are at y -20 and +20, half the channel of 40, and the bands extend 5
    // further.
    EXPECT_NEAR(bands.ymin, -25, 0.01);
    EXPECT_NEAR(bands.ymax, 25, 0.01);
    // Four wires round the inner poles at 0.8 of the jump height.
    const std::vector<CFacet> wires = model.FacetsIn(weave->GetPartColour(4));
    const CBox wireBox = ExtentOf(wires);
    const float height = 0.8f * m_course.GetJumpHeight();
    EXPECT_NEAR(wireBox.zmin, height - 11, 0.5);
    EXPECT_NEAR(wireBox.zmax, height + 11, 0.5);
    std::map<std::string, int> drawn;
    for (const std::string& key : model.m_keys)
        ++drawn[key];
    // Keeps only how often each key was drawn. Six poles sharing a key give a 6, and the four
    // wires sharing theirs give the single 4.
    std::vector<int> counts;
    for (const auto& [key, count] : drawn)
        counts.push_back(count);
    std::ranges::sort(counts);
    // Per pole its stack of parts; one drawable per pole, one per wire.
    EXPECT_TRUE(std::ranges::count(counts, 6) >= 1);
    EXPECT_TRUE(std::ranges::count(counts, 4) == 1);
}

TEST_F(WeavePolesTest, DialogKeepsWhatIsMixed)
{
    auto twelve = Make(12, 240, 0, false);
    auto six = Make(6, 240, 30, true);
    CWeavePolesDlg dialog(&m_course);
    twelve->AddToPropertiesDialog(&dialog);
    six->AddToPropertiesDialog(&dialog);
    // Differing values show as markers: 0 for the count, which no row can have, and -1 for the
    // channel, where 0 is a real value. The equal spacing shows as itself.
    EXPECT_EQ(dialog.GetRawPoleCount(), 0);
    EXPECT_EQ(dialog.GetRawSpacing(), 240);
    EXPECT_EQ(dialog.GetRawChannel(), -1);
    EXPECT_TRUE(dialog.IsExtraMarksMixed());
    // Applying the mixed dialog must leave each row its own count, channel and wires.
    twelve->ApplyPropertiesDialog(&dialog);
    six->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(twelve->GetPoleCount(), 12);
    EXPECT_EQ(six->GetPoleCount(), 6);
    EXPECT_EQ(six->GetChannel(), 30);
    EXPECT_TRUE(six->HasGuideWires());
    EXPECT_FALSE(twelve->HasGuideWires());
    // A dialog showing one row's values gives them to both.
    auto ten = Make(10, 300, 0, true);
    CWeavePolesDlg single(&m_course);
    ten->AddToPropertiesDialog(&single);
    twelve->ApplyPropertiesDialog(&single);
    six->ApplyPropertiesDialog(&single);
    for (const CWeavePoles* weave : { twelve.get(), six.get() }) {
        EXPECT_EQ(weave->GetPoleCount(), 10);
        EXPECT_EQ(weave->GetSpacing(), 300);
        EXPECT_EQ(weave->GetChannel(), 0);
        EXPECT_TRUE(weave->HasGuideWires());
    }
    // The first dialog still holds mixed values, so asking it for a definite channel and definite
    // marks raises one check each.
    CExpectedCheck expected("WeavePolesDlg");
    dialog.GetChannel();
    dialog.GetExtraMarks();
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(WeavePolesTest, ANewRowTakesTheOrganisationsCountAndSpacing)
{
    // No row has been added to this dialog, so it supplies the course's defaults. The row starts
    // with a channel and wires to show that both are cleared.
    CWeavePolesDlg dialog(&m_course);
    auto weave = Make(3, 100, 50, true);
    weave->ApplyPropertiesDialog(&dialog);
    EXPECT_EQ(weave->GetPoleCount(), m_course.GetSpecList().GetWeavePoleCount());
    // A fraction in the listed spacing is dropped on its way into the row.
    EXPECT_EQ(weave->GetSpacing(), std::trunc(m_course.GetSpecList().GetWeaveSpacing()));
    EXPECT_EQ(weave->GetChannel(), 0);
    EXPECT_FALSE(weave->HasGuideWires());
}

TEST_F(WeavePolesTest, DetailTextGivesCountAndSpacing)
{
    auto weave = Make(12, 240);
    // Set before the text is built, so that 240 units read as 24 inches.
    m_course.SetMetric(false);
    const std::wstring detail = weave->GetDetailText();
    EXPECT_NE(detail.find(L"12"), std::wstring::npos);
    EXPECT_NE(detail.find(L"24\""), std::wstring::npos);
}

}
