#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "TestShape.h"
#include "dialogs/AFrameDlg.h"
#include "dialogs/CrossoverDlg.h"
#include "dialogs/DogPathDlg.h"
#include "dialogs/DogShapeDlg.h"
#include "dialogs/DogWalkDlg.h"
#include "dialogs/HumanPathDlg.h"
#include "dialogs/HumanShapeDlg.h"
#include "dialogs/ObstacleNumberDlg.h"
#include "dialogs/PipeTunnelDlg.h"
#include "dialogs/SeeSawDlg.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "dialogs/StartFinishDlg.h"
#include "dialogs/StraightLineDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/TunnelDlg.h"
#include "dialogs/UnusableAreaDlg.h"
#include "dialogs/WeavePolesDlg.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// The shape-kind table as the course file format and the organisation lists know it.
struct CKind {
    uint32_t id;
    CStringTable::Id familyId;
    CStringTable::Id displayId;
    // Every name id the kind is found under.
    std::vector<CStringTable::Id> nameIds;
    std::vector<std::string> fileNames;
    // After part 10.
    std::vector<int32_t> parts;
    bool standard;
    bool editOnCreate;
    uint32_t version3Id;
};

const std::vector<CKind>& Kinds()
{
    static const std::vector<CKind> kinds {
        { 10, 2561, 2561, { 2561 }, { "AFrame", "AFrameAKC9Feet", "AFrameAKC8Feet", "AFrameFCI", "AFrameUKC", "AFrameUSDAA" }, { 16, 2, 6, 4 }, true, false, 10 },
        { 20, 2670, 2668, { 2607, 2659 }, { "NonWingedDoubleJump", "SpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, 20 },
        { 25, 2563, 2563, { 2563 }, {}, { 0 }, false, false, 190 },
        { 30, 2670, 2565, { 2565 }, {}, { 17, 21, 0 }, false, false, 30 },
        { 40, 2670, 2567, { 2567 }, { "BrushJump" }, { 17, 21, 14, 13, 2 }, true, true, 40 },
        { 50, 2569, 2569, { 2569 }, { "CollapsedTunnel" }, { 30, 31, 2, 7 }, true, false, 50 },
        { 60, 2575, 2575, { 2575 }, { "CrawlTunnel" }, { 8, 17 }, false, false, 60 },
        { 70, 2577, 2577, { 2577 }, { "Crossover", "Crossover3Planks", "Crossover4Planks" }, { 16, 2, 6 }, false, true, 70 },
        { 80, 2579, 2579, { 2579 }, {}, { 5 }, true, true, 80 },
        { 90, 2581, 2581, { 2581 }, { "DogPath" }, { 15, 25, 26 }, true, true, 90 },
        { 100, 2583, 2583, { 2583 }, { "DogWalk", "DogWalk36Feet", "DogWalk24Feet" }, { 16, 2, 6, 4 }, true, false, 100 },
        { 110, 2625, 2625, { 2625 }, { "StartLine", "FinishLine", "StartFinishLine" }, { 15, 25, 26 }, true, true, 110 },
        { 113, 2585, 2585, { 2585 }, {}, { 17, 14 }, false, false, 350 },
        { 115, 2670, 2587, { 2587 }, {}, { 17, 12 }, false, false, 320 },
        { 120, 2589, 2589, { 2589 }, { "HoopTunnel" }, { 12, 17 }, false, false, 120 },
        { 130, 2591, 2591, { 2591 }, {}, { 5 }, true, true, 130 },
        { 140, 2593, 2593, { 2593 }, { "HandlerPath", "JudgePath" }, { 15, 25, 26 }, true, true, 140 },
        { 150, 2670, 2667, { 2605, 2657 }, {}, { 17, 21, 14, 13, 2 }, true, false, 150 },
        { 160, 2670, 2669, {}, {}, { 17, 21, 14, 13, 2 }, true, false, 160 },
        { 170, 2670, 2595, { 2595 }, { "LogJump" }, { 17, 21, 14, 13, 2 }, false, true, 170 },
        { 180, 2670, 2597, { 2597 }, { "LongJump" }, { 17, 18, 21, 22 }, true, false, 180 },
        { 190, 2613, 2613, { 2613 }, { "ObstacleNumber", "CircledText" }, { 15, 25, 26 }, true, true, 190 },
        { 200, 2670, 2665, { 2601, 2653 }, { "NonWingedOneJump", "WingedOneJump" }, { 17, 21, 14, 13, 2 }, true, false, 200 },
        { 210, 2670, 2615, { 2615 }, { "PanelJump" }, { 17, 21, 14, 13, 2 }, true, true, 210 },
        { 220, 2617, 2617, { 2617 }, { "PauseBox" }, { 21, 22, 23, 24, 17 }, false, false, 220 },
        { 230, 2670, 2619, { 2619 }, { "PicketFenceJump" }, { 17, 14, 13, 2, 18 }, false, false, 230 },
        { 240, 2621, 2621, { 2621 }, { "PlatformJump" }, { 6, 16, 17, 21 }, false, false, 240 },
        { 250, 2623, 2623, { 2623 }, { "SeeSaw" }, { 16, 2, 6 }, true, false, 250 },
        { 260, 2670, 2666, { 2603, 2655 }, { "NonWingedSingleJump", "WingedJump" }, { 17, 21, 14, 13, 2 }, true, false, 260 },
        { 270, 2627, 2627, { 2627 }, { "HandlerArea" }, { 15, 25, 26 }, true, true, 270 },
        { 280, 2629, 2629, { 2629 }, { "SwayBridge" }, { 16, 2, 6, 4 }, false, false, 280 },
        { 290, 2631, 2631, { 2631 }, { "SwingPlank" }, { 16, 2, 4 }, false, false, 290 },
        { 300, 2633, 2633, { 2633 }, { "Table" }, { 16, 6, 17 }, true, false, 300 },
        { 310, 2635, 2635, { 2635 }, { "Text" }, { 25, 26, 15 }, true, true, 310 },
        { 320, 2670, 2637, { 2637 }, { "TireJump" }, { 28, 29, 3, 19, 17 }, true, false, 320 },
        { 330, 2670, 2669, { 2609, 2661 }, { "NonWingedTripleJump", "ExtendedSpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, 330 },
        { 340, 2639, 2639, { 2639 }, { "Tunnel" }, { 30, 31 }, true, true, 340 },
        { 350, 2641, 2641, { 2641 }, { "UnusableArea" }, { 15 }, true, true, 350 },
        { 353, 2670, 2643, { 2643 }, { "Viaduct" }, { 1 }, true, false, 210 },
        { 357, 2670, 2645, { 2645 }, { "WallJump" }, { 1 }, true, false, 210 },
        { 360, 2670, 2647, { 2647 }, { "WaterJump" }, { 17, 18, 21 }, false, false, 360 },
        { 370, 2649, 2649, { 2649 }, { "WeavePoles" }, { 21, 2, 17, 4 }, true, true, 370 },
        { 380, 2670, 2651, { 2651 }, { "WindowJump" }, { 8, 9, 17 }, false, false, 380 },
        { 390, 2670, 2663, { 2663 }, { "WishingWellJump" }, { 17, 21, 1 }, false, false, 390 },
        { 400, 2571, 2571, { 2571 }, {}, { 8 }, false, false, 380 },
        { 410, 2573, 2573, { 2573 }, { "TangoMat" }, { 16, 17, 21 }, false, false, 220 },
    };
    return kinds;
}

void PrintTo(const CKind& kind, std::ostream* out)
{
    *out << "kind " << kind.id;
}

std::vector<int32_t> PartIds(const CPartColours& colours)
{
    std::vector<int32_t> ids;
    for (const auto& [part, index] : colours.GetParts())
        ids.push_back(part);
    return ids;
}

class ShapeKindTest : public testing::TestWithParam<CKind> {};

TEST_P(ShapeKindTest, IsFoundByIdNameAndFileName)
{
    const CKind& kind = GetParam();
    const CShapeType* type = FindShapeType(kind.id);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetTypeId(nullptr), kind.id);
    EXPECT_EQ(type->GetFamilyNameId(), kind.familyId);
    EXPECT_EQ(type->GetDisplayNameId(), kind.displayId);
    for (CStringTable::Id nameId : kind.nameIds)
        EXPECT_EQ(FindShapeTypeByNameId(nameId), type) << nameId;
    for (const std::string& name : kind.fileNames)
        EXPECT_EQ(FindShapeTypeByFileName(name), type) << name;
}

TEST_P(ShapeKindTest, HasItsPartsAndAnswers)
{
    const CKind& kind = GetParam();
    const CShapeType* type = FindShapeType(kind.id);
    ASSERT_NE(type, nullptr);
    std::vector<int32_t> parts { 10 };
    parts.insert(parts.end(), kind.parts.begin(), kind.parts.end());
    EXPECT_EQ(PartIds(type->GetPartColours()), parts);
    EXPECT_EQ(type->IsStandardKind(), kind.standard);
    EXPECT_EQ(type->GetEditOnCreateDefault(), kind.editOnCreate);
    EXPECT_EQ(type->GetPrefPrefix(), std::to_wstring(kind.id));
}

TEST_P(ShapeKindTest, StoresItsOlderIdOnlyInVersion3)
{
    const CKind& kind = GetParam();
    const CShapeType* type = FindShapeType(kind.id);
    ASSERT_NE(type, nullptr);
    CArchiveWriter previous;
    previous.SetVersion(3, 84);
    CArchiveWriter current;
    current.SetVersion(4, 34);
    EXPECT_EQ(type->GetTypeId(&previous), kind.version3Id);
    EXPECT_EQ(type->GetTypeId(&current), kind.id);
    EXPECT_EQ(type->GetTypeId(nullptr), kind.id);
}

// The kinds whose shape class is built; every other kind reports and gives null.
bool CreatesShapes(uint32_t id)
{
    static const std::set<uint32_t> built { 10,  20,  25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 113, 115, 120, 130, 140, 150,
                                           160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 280, 290, 300, 320,
                                           270, 310, 330, 340, 350, 353, 357, 360, 370, 380, 390, 400, 410 };
    return built.contains(id);
}

TEST_P(ShapeKindTest, CreatesAShapeOnlyWhenItsClassIsBuilt)
{
    const CShapeType* type = FindShapeType(GetParam().id);
    ASSERT_NE(type, nullptr);
    CCourse course;
    if (CreatesShapes(GetParam().id)) {
        const std::unique_ptr<CShape> shape = CreateShapeAt(*type, &course, CTransform(), nullptr);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetType(), type);
        return;
    }
    CExpectedCheck expected("ShapeType");
    EXPECT_EQ(CreateShapeAt(*type, &course, CTransform(), nullptr), nullptr);
    EXPECT_EQ(expected.GetCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ShapeKindTest, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<CKind>& info) { return "Kind" + std::to_string(info.param.id); });

// A type registered under a key already taken leaves the first one found.
TEST(ShapeTypeRegistryTest, KeepsTheFirstTypeOfAKey)
{
    const CShapeType* tunnel = FindShapeType(340);
    static CTestShapeType second(340);
    second.RegisterNameId(2639);
    second.RegisterFileName("Tunnel");
    EXPECT_EQ(FindShapeType(340), tunnel);
    EXPECT_EQ(FindShapeTypeByNameId(2639), tunnel);
    EXPECT_EQ(FindShapeTypeByFileName("Tunnel"), tunnel);
}

// Test types live for the process, as the registries expect of every type.
TEST(ShapeTypeTest, RegisteringANameSetsOnlyUnsetIds)
{
    static CTestShapeType type(991);
    type.RegisterNameId(2700);
    type.RegisterNameId(2701);
    EXPECT_EQ(type.GetFamilyNameId(), 2700);
    EXPECT_EQ(type.GetDisplayNameId(), 2700);
    EXPECT_EQ(FindShapeTypeByNameId(2701), &type);
    EXPECT_EQ(FindShapeType(991), &type);
}

TEST(ShapeTypeTest, TypeWithoutIdReports)
{
    static CTestShapeType none(0);
    EXPECT_FALSE(none.HasTypeId());
    EXPECT_FALSE(none.HasEditOnCreateChoice());
    EXPECT_EQ(FindShapeType(0), nullptr);
    CExpectedCheck expected("ShapeType");
    EXPECT_EQ(none.GetTypeId(nullptr), 0u);
    EXPECT_EQ(none.GetFamilyNameId(), CShapeType::kUnsetNameId);
    none.GetPrefPrefix();
    none.RegisterNameId(2702);
    EXPECT_EQ(expected.GetCount(), 4);
}

TEST(ShapeTypeTest, EditOnCreateIsAPreferenceOfTheKind)
{
    const CShapeType* tunnel = FindShapeType(340);
    ASSERT_NE(tunnel, nullptr);
    EXPECT_TRUE(tunnel->GetEditOnCreate());
    tunnel->SetEditOnCreate(false);
    EXPECT_EQ(GetPrefInt(L"340EditOnCreate", -1), 0);
    EXPECT_FALSE(tunnel->GetEditOnCreate());
    SetPrefInt(L"340EditOnCreate", 1);
    EXPECT_TRUE(tunnel->GetEditOnCreate());
}

TEST(ShapeTypeTest, TextAlwaysOpensItsDialog)
{
    const CShapeType* text = FindShapeType(310);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->HasEditOnCreateChoice());
    SetPrefInt(L"310EditOnCreate", 0);
    EXPECT_TRUE(text->GetEditOnCreate());
    {
        CExpectedCheck expected("ShapeType");
        text->SetEditOnCreate(false);
    }
    EXPECT_EQ(GetPrefInt(L"310EditOnCreate", -1), 0);
    EXPECT_TRUE(text->GetEditOnCreate());
}

TEST(ShapeTypeTest, GenericDialogIsMadeForTheFamilyName)
{
    const CShapeType* table = FindShapeType(300);
    ASSERT_NE(table, nullptr);
    CCourse course;
    const std::unique_ptr<CShapeDialog> made = table->CreatePropertiesDialog(&course, 2000);
    const auto* dialog = dynamic_cast<const CShapePropertiesDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetShapeType(), table);
    EXPECT_EQ(dialog->GetCourse(), &course);
    EXPECT_TRUE(dialog->PlacesByClick());
}

// Each kind with a dialog of its own opens that one; the others the generic dialog.
TEST(ShapeTypeTest, EachKindMakesItsOwnDialog)
{
    const std::vector<std::pair<uint32_t, const std::type_info*>> cases {
        { 10, &typeid(CAFrameDlg) },
        { 25, &typeid(CShapePropertiesDlg) },
        { 50, &typeid(CTunnelDlg) },
        { 70, &typeid(CCrossoverDlg) },
        { 80, &typeid(CDogShapeDlg) },
        { 90, &typeid(CDogPathDlg) },
        { 100, &typeid(CDogWalkDlg) },
        { 110, &typeid(CStartFinishDlg) },
        { 130, &typeid(CHumanShapeDlg) },
        { 140, &typeid(CHumanPathDlg) },
        { 190, &typeid(CObstacleNumberDlg) },
        { 250, &typeid(CSeeSawDlg) },
        { 270, &typeid(CStraightLineDlg) },
        { 300, &typeid(CShapePropertiesDlg) },
        { 310, &typeid(CTextDlg) },
        { 340, &typeid(CPipeTunnelDlg) },
        { 350, &typeid(CUnusableAreaDlg) },
        { 370, &typeid(CWeavePolesDlg) },
        { 400, &typeid(CShapePropertiesDlg) },
    };
    CCourse course;
    for (const auto& [typeId, dialogType] : cases) {
        const CShapeType* type = FindShapeType(typeId);
        ASSERT_NE(type, nullptr) << typeId;
        const std::unique_ptr<CShapeDialog> dialog =
            type->CreatePropertiesDialog(&course, CShapeType::kUnsetNameId);
        ASSERT_NE(dialog, nullptr) << typeId;
        EXPECT_EQ(typeid(*dialog), *dialogType) << typeId;
    }
}

TEST(ShapeTypeTest, DisplayNameFollowsTheOrganisation)
{
    const CShapeType* tunnel = FindShapeType(340);
    ASSERT_NE(tunnel, nullptr);
    CCourse course;
    course.RestoreSpecList(1);
    EXPECT_EQ(tunnel->GetDisplayName(course), L"Open Tunnel");
}

// A kind with part 17 found under name id 2703.
const CTestShapeType& CreationType()
{
    static const CTestShapeType type(992, 2703, { 17 });
    return type;
}

class ShapeCreationTest : public testing::Test {
protected:
    ShapeCreationTest() { m_placement.SetTranslation2D({ 600, 360 }); }

    CCourse m_course;
    const CTestShapeType& m_type { CreationType() };
    CTransform m_placement;
};

TEST_F(ShapeCreationTest, AtAPlaceTakesDefaultsThenTheTemplate)
{
    CShapePropertiesDlg dialog(&m_course, 2703);
    // The template's colours: the kind's own, with the line part chosen.
    dialog.GetColourSetInUse().SetColour(0, 44);
    dialog.GetColourSetInUse().Commit();
    const std::unique_ptr<CShape> shape = CreateShapeAt(m_type, &m_course, m_placement, &dialog);
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCourse(), &m_course);
    EXPECT_EQ(made->GetType(), &m_type);
    EXPECT_EQ(made->GetPosition().x, 600);
    EXPECT_EQ(made->GetPosition().y, 360);
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Normal);
    EXPECT_TRUE(made->m_resetToDefaults);
    EXPECT_TRUE(made->m_propertiesFromDialog);
    EXPECT_EQ(made->GetPartColours().GetColourIndex(10), 44);
    EXPECT_EQ(made->GetPartColours().GetColourIndex(17), m_type.GetPartColours().GetColourIndex(17));
}

TEST_F(ShapeCreationTest, FromAnArchiveKeepsWhatItRead)
{
    CArchiveWriter writer;
    writer.SetVersion(4, 34);
    float width = 70;
    float height = 30;
    writer.SerializeFloat16(width);
    writer.SerializeFloat16(height);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    const std::unique_ptr<CShape> shape = CreateShapeFromArchive(m_type, &m_course, m_placement, reader, true);
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->m_resetToDefaults);
    EXPECT_EQ(made->m_size.width, 70);
    EXPECT_EQ(made->m_size.height, 30);
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Comparison);
}

TEST_F(ShapeCreationTest, FromTextReadsTheRestOfTheLine)
{
    std::istringstream line("12 7 \"x\"");
    const std::unique_ptr<CShape> shape = CreateShapeFromText(m_type, &m_course, m_placement, "Tester", line);
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_legacyFileName, "Tester");
    EXPECT_EQ(made->m_legacyRest, "12 7 \"x\"");
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Normal);
}

}
