/*
 * Tests three ways of finding a shape type: by type id, by the text id of its name and by file
 * name. A lookup answers with a pointer, null when nothing matches, so the tests compare addresses
 * to show that different keys reach the same object. The last test runs in fresh processes,
 * because lookups made by earlier tests would already have filled the tables.
 */
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"

#include "FreshProcess.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>

TEST(ShapeTypeLookupTest, KnowsNoOtherId)
{
    for (uint32_t id : { 0u, 5u, 15u, 155u, 355u, 420u, 1000u })
        EXPECT_EQ(FindShapeType(id), nullptr) << id;
}

TEST(ShapeTypeLookupTest, FindsBarJumpsOnlyUnderTheirWinglessAndWingedNames)
{
    EXPECT_EQ(FindShapeTypeByNameId(UiText::FamilyAscendingDoubleJump), nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::FamilyTripleJump), nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::FamilyOneBarJump), nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::FamilyJump), nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::Trevalle), nullptr);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindWinglessTripleJump), FindShapeType(Kind::TripleJump.typeId));
}

TEST(ShapeTypeLookupTest, FileNamesAreCaseSensitive)
{
    EXPECT_EQ(FindShapeTypeByFileName("table"), nullptr);
    EXPECT_EQ(FindShapeTypeByFileName("TABLE"), nullptr);
    EXPECT_EQ(FindShapeTypeByFileName(""), nullptr);
    EXPECT_EQ(FindShapeTypeByFileName("Table"), FindShapeType(Kind::Table.typeId));
}

TEST(ShapeTypeLookupTest, WallAndViaductAreTwoObjectsOfOneClass)
{
    const CShapeType* wall = FindShapeType(Kind::WallJump.typeId);
    const CShapeType* viaduct = FindShapeTypeByFileName("Viaduct");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(viaduct, nullptr);
    EXPECT_NE(wall, viaduct);
    // On a dereferenced pointer typeid gives the run-time class, so two distinct objects can be
    // equal here.
    EXPECT_EQ(typeid(*wall), typeid(*viaduct));
    EXPECT_EQ(viaduct->GetTypeId(nullptr), 353u);
}

TEST(ShapeTypeLookupTest, FirstLookupOfAnyKindFillsAllThree)
{
    // This block begins with a file name, the next with a name id, so the tables must be ready
    // whichever lookup comes first.
    EXPECT_IN_FRESH_PROCESS({
        ASSERT_NE(FindShapeTypeByFileName("Tunnel"), nullptr);
        EXPECT_EQ(FindShapeTypeByNameId(UiText::KindPipeTunnel), FindShapeTypeByFileName("Tunnel"));
        EXPECT_EQ(FindShapeType(Kind::Tunnel.typeId), FindShapeTypeByFileName("Tunnel"));
    });
    EXPECT_IN_FRESH_PROCESS({
        ASSERT_NE(FindShapeTypeByNameId(UiText::KindTangoMat), nullptr);
        EXPECT_EQ(FindShapeTypeByFileName("TangoMat"), FindShapeTypeByNameId(UiText::KindTangoMat));
    });
}
