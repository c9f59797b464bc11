// The sway bridge: its fixed ends, no record, and its drawings.

#include "ObstacleFixtures.h"
#include "obstacles/SwayBridge.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// sqrt(480^2 - 180^2) + 390.
constexpr float kHalfLength = 834.9722f;

// The handles and portals sit where the ramps meet the ground: a ramp 480 long that rises 180
// covers sqrt(230400 - 32400) = 444.97 along x, and a further 390 brings the end to 834.97.
TEST(SwayBridgeTest, EndsLieARampBeyondTheDeck)
{
    CCourse course;
    auto bridge = MakeObstacle<CSwayBridge>(course, Kind::SwayBridge.typeId);
    ASSERT_NE(bridge, nullptr);
    EXPECT_NEAR(CSwayBridge::GetHalfLength(), kHalfLength, 1e-3);
    EXPECT_NEAR(bridge->GetHandle(0).x, -kHalfLength, 1e-3);
    EXPECT_NEAR(bridge->GetHandle(1).x, kHalfLength, 1e-3);
    EXPECT_EQ(bridge->GetCategory(), ShapeCategory::Contact);
    EXPECT_EQ(bridge->GetDetailText(), L"");
    ASSERT_EQ(bridge->GetPortals().size(), 4u);
    // The absolute value accepts either end, so this proves that no portal lies between the ends,
    // not how the four are shared out.
    for (const CPortal* portal : bridge->GetPortals())
        EXPECT_NEAR(std::abs(portal->GetPosition().x), kHalfLength, 1e-3);
    for (int32_t major : { 3, 4 })
        EXPECT_EQ(RecordOf(*bridge, major), "");
}

TEST(SwayBridgeTest, MapShowsFourteenSlatLinesAcrossTheDeck)
{
    CCourse course;
    auto bridge = MakeObstacle<CSwayBridge>(course, Kind::SwayBridge.typeId);
    CRecordingGraphics map;
    DrawMap(*bridge, map);
    int slatLines = 0;
    // A slat line is known by a stroke that starts at exactly y = 120; LoggedPoint is reached only
    // for MoveTo calls, because && stops at the first false test.
    for (const std::string& call : map.m_calls)
        slatLines += call.starts_with("MoveTo") && LoggedPoint(call).y == 120 ? 1 : 0;
    EXPECT_EQ(slatLines, 14);
    ASSERT_GE(map.m_pathStates.size(), 2u);
    EXPECT_EQ(map.m_pathStates[0].m_fillColor, bridge->GetBackgroundColour());
}

TEST(SwayBridgeTest, DeckOf42SlatsSagsFrom180To120)
{
    CCourse course;
    auto bridge = MakeObstacle<CSwayBridge>(course, Kind::SwayBridge.typeId);
    EXPECT_EQ(CSwayBridge::GetSlatsPerHalf(), 21);
    CColouredFacets model;
    DrawModel(*bridge, model);
    ASSERT_TRUE(model.AllFinite());
    // The slats are the one drawable drawn 42 times.
    int slats = 0;
    // Keeps the count of the most repeated key, which finds the slats without knowing their key as
    // long as nothing else is drawn more often. Two halves of 21 give 42.
    for (const std::string& key : model.m_keys)
        slats = std::max(slats, static_cast<int>(std::ranges::count(model.m_keys, key)));
    EXPECT_EQ(slats, 42);
    const CBox deck = ExtentOf(model.FacetsIn(bridge->GetPartColour(16)));
    EXPECT_NEAR(deck.zmax, 180, 3);
    EXPECT_NEAR(deck.xmax, 378, 10);
    EXPECT_NEAR(deck.xmin, -378, 10);
    // The middle slats hang lowest, their tops near 120.
    float middleTop = -1e9f;
    // A facet counts as middle if its first vertex is within 20 of x = 0; the start value of -1e9
    // makes the check fail if none qualifies.
    for (const CFacet& facet : model.FacetsIn(bridge->GetPartColour(16)))
        if (std::abs(facet[0].position.x) < 20)
            middleTop = std::max({ middleTop, facet[0].position.z, facet[1].position.z, facet[2].position.z });
    EXPECT_NEAR(middleTop, 120, 1);
    // The ramps reach the ground at the ends.
    const CBox ramps = ExtentOf(model.FacetsIn(bridge->GetPartColour(6)));
    EXPECT_NEAR(ramps.xmax, kHalfLength, 10);
    EXPECT_NEAR(ramps.zmin, 0, 4);
}

}
