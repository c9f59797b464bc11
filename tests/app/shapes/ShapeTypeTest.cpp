/*
 * Checks the registry of shape kinds and the ways shapes and dialogs are made from it. A table of
 * expected values drives the parameterised tests, which look each kind up by its id and compare
 * names, parts, defaults, stored ids and shape creation with the row. Separate tests cover what a
 * row can't express: keys registered twice, a type without an id, the stored edit-on-create
 * preference, the dialog class a kind opens and its display name. The last group creates a test
 * shape at a place, from an archive and from a text line, and looks at what each route left in the
 * shape. Types and preferences are shared by the whole process, so a test type needs an id and
 * name ids that no other type uses.
 */
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "Preferences.h"
#include "TestShape.h"
#include "course/Course.h"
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
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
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
    // Has to be unique in the table and not 0: it is the lookup key, the preference prefix and the
    // end of the generated test name, and 0 stands for a type without an id.
    uint32_t id;
    // Many kinds may share a family, so this is not a lookup key by itself. Kind 260 has
    // FamilyJump here and FamilySingleBarJump as its display name, yet is looked up by its
    // wingless and winged names. For kind 10 all three are the same id.
    CStringTable::Id familyId;
    CStringTable::Id displayId;
    // Every name id the kind is found under.
    std::vector<CStringTable::Id> nameIds;
    // Several names may lead to one kind, as the six A-frame names do for kind 10. An empty list
    // means that no file name is checked for the kind.
    std::vector<std::string> fileNames;
    // After part 10.
    std::vector<int32_t> parts;
    // Expected answer of IsStandardKind.
    bool standard;
    // Expected default only. What GetEditOnCreate answers may differ once a preference has been
    // stored.
    bool editOnCreate;
    // The id given for an archive of version 3. It equals id for most kinds, but a few borrow the
    // id of another kind: 353 and 357 are both stored as 210, and 400 as 380. Such a stored id
    // alone no longer tells the kinds apart.
    uint32_t version3Id;
};

// The table is built on the first call, so it is ready whenever the test framework asks for the
// parameters, whatever the order in which static objects are initialised.
const std::vector<CKind>& Kinds()
{
    // Values follow the field order of CKind. Family and display id have the same type, as have
    // the two flags, so swapping them still compiles and shows only as a failing test. A new row
    // adds one run of each ShapeKindTest test, and its id must also go into the set in
    // CreatesShapes if its shape can be created.
    static const std::vector<CKind> kinds {
        { 10, UiText::KindAFrame, UiText::KindAFrame, { UiText::KindAFrame }, { "AFrame", "AFrameAKC9Feet", "AFrameAKC8Feet", "AFrameFCI", "AFrameUKC", "AFrameUSDAA" }, { 16, 2, 6, 4 }, true, false, 10 },
        { 20, UiText::FamilyJump, UiText::FamilyAscendingDoubleJump, { UiText::KindWinglessAscendingDouble, UiText::KindWingedAscendingDouble }, { "NonWingedDoubleJump", "SpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, 20 },
        { 25, UiText::KindBarrel, UiText::KindBarrel, { UiText::KindBarrel }, {}, { 0 }, false, false, 190 },
        { 30, UiText::FamilyJump, UiText::KindBarrelJump, { UiText::KindBarrelJump }, {}, { 17, 21, 0 }, false, false, 30 },
        { 40, UiText::FamilyJump, UiText::KindBrushJump, { UiText::KindBrushJump }, { "BrushJump" }, { 17, 21, 14, 13, 2 }, true, true, 40 },
        { 50, UiText::KindCollapsedTunnel, UiText::KindCollapsedTunnel, { UiText::KindCollapsedTunnel }, { "CollapsedTunnel" }, { 30, 31, 2, 7 }, true, false, 50 },
        { 60, UiText::KindCrawlTunnel, UiText::KindCrawlTunnel, { UiText::KindCrawlTunnel }, { "CrawlTunnel" }, { 8, 17 }, false, false, 60 },
        { 70, UiText::KindCrossover, UiText::KindCrossover, { UiText::KindCrossover }, { "Crossover", "Crossover3Planks", "Crossover4Planks" }, { 16, 2, 6 }, false, true, 70 },
        { 80, UiText::KindDogFigure, UiText::KindDogFigure, { UiText::KindDogFigure }, {}, { 5 }, true, true, 80 },
        { 90, UiText::KindDogPath, UiText::KindDogPath, { UiText::KindDogPath }, { "DogPath" }, { 15, 25, 26 }, true, true, 90 },
        { 100, UiText::KindDogWalk, UiText::KindDogWalk, { UiText::KindDogWalk }, { "DogWalk", "DogWalk36Feet", "DogWalk24Feet" }, { 16, 2, 6, 4 }, true, false, 100 },
        { 110, UiText::KindStartFinishLine, UiText::KindStartFinishLine, { UiText::KindStartFinishLine }, { "StartLine", "FinishLine", "StartFinishLine" }, { 15, 25, 26 }, true, true, 110 },
        { 113, UiText::KindGate, UiText::KindGate, { UiText::KindGate }, {}, { 17, 14 }, false, false, 350 },
        { 115, UiText::FamilyJump, UiText::KindHoop, { UiText::KindHoop }, {}, { 17, 12 }, false, false, 320 },
        { 120, UiText::KindHoopTunnel, UiText::KindHoopTunnel, { UiText::KindHoopTunnel }, { "HoopTunnel" }, { 12, 17 }, false, false, 120 },
        { 130, UiText::KindHumanFigure, UiText::KindHumanFigure, { UiText::KindHumanFigure }, {}, { 5 }, true, true, 130 },
        { 140, UiText::KindHandlerJudgePath, UiText::KindHandlerJudgePath, { UiText::KindHandlerJudgePath }, { "HandlerPath", "JudgePath" }, { 15, 25, 26 }, true, true, 140 },
        { 150, UiText::FamilyJump, UiText::FamilyLevelDoubleJump, { UiText::KindWinglessLevelDouble, UiText::KindWingedLevelDouble }, {}, { 17, 21, 14, 13, 2 }, true, false, 150 },
        { 160, UiText::FamilyJump, UiText::FamilyTripleJump, {}, {}, { 17, 21, 14, 13, 2 }, true, false, 160 },
        { 170, UiText::FamilyJump, UiText::KindLogJump, { UiText::KindLogJump }, { "LogJump" }, { 17, 21, 14, 13, 2 }, false, true, 170 },
        { 180, UiText::FamilyJump, UiText::KindLongJump, { UiText::KindLongJump }, { "LongJump" }, { 17, 18, 21, 22 }, true, false, 180 },
        { 190, UiText::KindObstacleNumber, UiText::KindObstacleNumber, { UiText::KindObstacleNumber }, { "ObstacleNumber", "CircledText" }, { 15, 25, 26 }, true, true, 190 },
        { 200, UiText::FamilyJump, UiText::FamilyOneBarJump, { UiText::KindWinglessOneBar, UiText::KindWingedOneBar }, { "NonWingedOneJump", "WingedOneJump" }, { 17, 21, 14, 13, 2 }, true, false, 200 },
        { 210, UiText::FamilyJump, UiText::KindPanelJump, { UiText::KindPanelJump }, { "PanelJump" }, { 17, 21, 14, 13, 2 }, true, true, 210 },
        { 220, UiText::KindPauseBox, UiText::KindPauseBox, { UiText::KindPauseBox }, { "PauseBox" }, { 21, 22, 23, 24, 17 }, false, false, 220 },
        { 230, UiText::FamilyJump, UiText::KindPicketFenceJump, { UiText::KindPicketFenceJump }, { "PicketFenceJump" }, { 17, 14, 13, 2, 18 }, false, false, 230 },
        { 240, UiText::KindPlatformJump, UiText::KindPlatformJump, { UiText::KindPlatformJump }, { "PlatformJump" }, { 6, 16, 17, 21 }, false, false, 240 },
        { 250, UiText::KindSeesaw, UiText::KindSeesaw, { UiText::KindSeesaw }, { "SeeSaw" }, { 16, 2, 6 }, true, false, 250 },
        { 260, UiText::FamilyJump, UiText::FamilySingleBarJump, { UiText::KindWinglessSingleBar, UiText::KindWingedSingleBar }, { "NonWingedSingleJump", "WingedJump" }, { 17, 21, 14, 13, 2 }, true, false, 260 },
        { 270, UiText::KindStraightLine, UiText::KindStraightLine, { UiText::KindStraightLine }, { "HandlerArea" }, { 15, 25, 26 }, true, true, 270 },
        { 280, UiText::KindSwayBridge, UiText::KindSwayBridge, { UiText::KindSwayBridge }, { "SwayBridge" }, { 16, 2, 6, 4 }, false, false, 280 },
        { 290, UiText::KindSwingPlank, UiText::KindSwingPlank, { UiText::KindSwingPlank }, { "SwingPlank" }, { 16, 2, 4 }, false, false, 290 },
        { 300, UiText::KindTable, UiText::KindTable, { UiText::KindTable }, { "Table" }, { 16, 6, 17 }, true, false, 300 },
        { 310, UiText::KindText, UiText::KindText, { UiText::KindText }, { "Text" }, { 25, 26, 15 }, true, true, 310 },
        { 320, UiText::FamilyJump, UiText::KindTireJump, { UiText::KindTireJump }, { "TireJump" }, { 28, 29, 3, 19, 17 }, true, false, 320 },
        { 330, UiText::FamilyJump, UiText::FamilyTripleJump, { UiText::KindWinglessTripleJump, UiText::KindWingedTripleJump }, { "NonWingedTripleJump", "ExtendedSpreadJump" }, { 17, 21, 14, 13, 2 }, true, false, 330 },
        { 340, UiText::KindPipeTunnel, UiText::KindPipeTunnel, { UiText::KindPipeTunnel }, { "Tunnel" }, { 30, 31 }, true, true, 340 },
        { 350, UiText::KindUnusableArea, UiText::KindUnusableArea, { UiText::KindUnusableArea }, { "UnusableArea" }, { 15 }, true, true, 350 },
        { 353, UiText::FamilyJump, UiText::KindViaduct, { UiText::KindViaduct }, { "Viaduct" }, { 1 }, true, false, 210 },
        { 357, UiText::FamilyJump, UiText::KindWall, { UiText::KindWall }, { "WallJump" }, { 1 }, true, false, 210 },
        { 360, UiText::FamilyJump, UiText::KindWaterJump, { UiText::KindWaterJump }, { "WaterJump" }, { 17, 18, 21 }, false, false, 360 },
        { 370, UiText::KindWeavePoles, UiText::KindWeavePoles, { UiText::KindWeavePoles }, { "WeavePoles" }, { 21, 2, 17, 4 }, true, true, 370 },
        { 380, UiText::FamilyJump, UiText::KindWindowJump, { UiText::KindWindowJump }, { "WindowJump" }, { 8, 9, 17 }, false, false, 380 },
        { 390, UiText::FamilyJump, UiText::KindWishingWellJump, { UiText::KindWishingWellJump }, { "WishingWellJump" }, { 17, 21, 1 }, false, false, 390 },
        { 400, UiText::KindMiniChute, UiText::KindMiniChute, { UiText::KindMiniChute }, {}, { 8 }, false, false, 380 },
        { 410, UiText::KindTangoMat, UiText::KindTangoMat, { UiText::KindTangoMat }, { "TangoMat" }, { 16, 17, 21 }, false, false, 220 },
    };
    return kinds;
}

// GoogleTest finds this function through the namespace of CKind, so it must stay beside the
// struct. Without it a failing test would show the parameter as raw bytes.
void PrintTo(const CKind& kind, std::ostream* out)
{
    *out << "kind " << kind.id;
}

// Keeps the order in which the colours list their parts and drops the colour indexes, so that
// comparing the result also checks the order.
std::vector<int32_t> PartIds(const CPartColours& colours)
{
    std::vector<int32_t> ids;
    for (const auto& [part, index] : colours.GetParts())
        ids.push_back(part);
    return ids;
}

// The parameter is a whole row, so a test reads its expectations from GetParam and holds no
// numbers of its own for a kind.
class ShapeKindTest : public testing::TestWithParam<CKind> {};

TEST_P(ShapeKindTest, IsFoundByIdNameAndFileName)
{
    const CKind& kind = GetParam();
    // The assertion after this ends the test for an unknown id, since the later lines dereference
    // the pointer.
    const CShapeType* type = FindShapeType(kind.id);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetTypeId(nullptr), kind.id);
    EXPECT_EQ(type->GetFamilyNameId(), kind.familyId);
    EXPECT_EQ(type->GetDisplayNameId(), kind.displayId);
    // Compares pointers, so each name must lead to the very same type object as the id and not
    // merely to an equal one. A kind without name ids, such as 160, skips the loop.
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
    // Part 10 comes first in every kind and is therefore left out of the rows. For kind 60 the row
    // { 8, 17 } becomes { 10, 8, 17 }, and the same parts in another order would fail.
    std::vector<int32_t> parts { 10 };
    parts.insert(parts.end(), kind.parts.begin(), kind.parts.end());
    EXPECT_EQ(PartIds(type->GetPartColours()), parts);
    EXPECT_EQ(type->IsStandardKind(), kind.standard);
    // Asks for the default and not for GetEditOnCreate, whose answer depends on what other tests
    // have stored in the preferences.
    EXPECT_EQ(type->GetEditOnCreateDefault(), kind.editOnCreate);
    // The prefix is the plain decimal id. With it, kind 340 keeps its choice under the key
    // 340EditOnCreate, which a later test reads directly.
    EXPECT_EQ(type->GetPrefPrefix(), std::to_wstring(kind.id));
}

TEST_P(ShapeKindTest, StoresItsOlderIdOnlyInVersion3)
{
    const CKind& kind = GetParam();
    const CShapeType* type = FindShapeType(kind.id);
    ASSERT_NE(type, nullptr);
    // The two writers only carry a version here; nothing is written to them. GetTypeId picks the
    // id from that version, so kind 25 gives 190 for the first writer and 25 for the second.
    CArchiveWriter previous;
    previous.SetVersion(3, 84);
    CArchiveWriter current;
    current.SetVersion(4, 34);
    EXPECT_EQ(type->GetTypeId(&previous), kind.version3Id);
    EXPECT_EQ(type->GetTypeId(&current), kind.id);
    // Without an archive the current id is returned, which is what lookups and preferences work
    // with.
    EXPECT_EQ(type->GetTypeId(nullptr), kind.id);
}

// The kinds whose shape class is built; every other kind reports and gives null.
bool CreatesShapes(uint32_t id)
{
    // An id missing from this set makes the creation test expect one report and a null shape, so
    // the set has to change together with the kinds that can be created.
    static const std::set<uint32_t> built { 10,  20,  25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 113, 115, 120, 130, 140, 150,
                                           160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 280, 290, 300, 320,
                                           270, 310, 330, 340, 350, 353, 357, 360, 370, 380, 390, 400, 410 };
    return built.contains(id);
}

TEST_P(ShapeKindTest, CreatesAShapeOnlyWhenItsClassIsBuilt)
{
    const CShapeType* type = FindShapeType(GetParam().id);
    ASSERT_NE(type, nullptr);
    // Declared before the shape, so that it is destroyed after it; a shape keeps a pointer to its
    // course.
    CCourse course;
    if (CreatesShapes(GetParam().id)) {
        // A null dialog means creation without a template, which must work for each kind in the
        // set.
        const std::unique_ptr<CShape> shape = CreateShapeAt(*type, &course, CTransform(), nullptr);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetType(), type);
        return;
    }
    // Has to exist before the failing call, because its count is compared with exactly one report
    // from that call.
    CExpectedCheck expected("ShapeType");
    EXPECT_EQ(CreateShapeAt(*type, &course, CTransform(), nullptr), nullptr);
    EXPECT_EQ(expected.GetCount(), 1);
}

// Runs each ShapeKindTest test once per row and names the run after the id, for example Kind340.
// GoogleTest requires these names to be unique and made of letters, digits and underscores, which
// is why the id is used and not a display text.
INSTANTIATE_TEST_SUITE_P(AllKinds, ShapeKindTest, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<CKind>& info) { return "Kind" + std::to_string(info.param.id); });

// A type registered under a key already taken leaves the first one found.
TEST(ShapeTypeRegistryTest, KeepsTheFirstTypeOfAKey)
{
    const CShapeType* tunnel = FindShapeType(Kind::Tunnel.typeId);
    // Takes the id of the pipe tunnel, and the next two lines claim its name id and file name, so
    // all three lookups meet a key that is already taken. Static, because a registered type has to
    // outlive the test.
    static CTestShapeType second(340);
    second.RegisterNameId(UiText::KindPipeTunnel);
    second.RegisterFileName("Tunnel");
    EXPECT_EQ(FindShapeType(Kind::Tunnel.typeId), tunnel);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindPipeTunnel), tunnel);
    EXPECT_EQ(FindShapeTypeByFileName("Tunnel"), tunnel);
}

// Name ids for the test-only kinds below. No real kind is found under them (their texts are
// no kind names), so the registries give them to the test kinds alone.
constexpr CStringTable::Id kTestFamilyNameId = 2700;
// Registered as the second name of type 991, to show that it becomes a lookup key without
// replacing the first.
constexpr CStringTable::Id kTestOtherNameId = 2701;
// Used only for the attempt to register a name on the type without an id.
constexpr CStringTable::Id kNamelessKindNameId = 2702;
// Shared by CreationType and the template dialog, which must name the same kind.
constexpr CStringTable::Id kCreationKindNameId = 2703;

// Test types live for the process, as the registries expect of every type.
TEST(ShapeTypeTest, RegisteringANameSetsOnlyUnsetIds)
{
    // The constructor alone makes the type findable by its id. The first name registered then
    // fills both the family and the display id, while the second only adds another way to find the
    // type.
    static CTestShapeType type(991);
    type.RegisterNameId(kTestFamilyNameId);
    type.RegisterNameId(kTestOtherNameId);
    EXPECT_EQ(type.GetFamilyNameId(), kTestFamilyNameId);
    EXPECT_EQ(type.GetDisplayNameId(), kTestFamilyNameId);
    EXPECT_EQ(FindShapeTypeByNameId(kTestOtherNameId), &type);
    EXPECT_EQ(FindShapeType(991), &type);
}

TEST(ShapeTypeTest, TypeWithoutIdReports)
{
    // An id of 0 means no id. The type can be constructed, but a lookup of 0 still finds nothing.
    static CTestShapeType none(0);
    EXPECT_FALSE(none.HasTypeId());
    EXPECT_FALSE(none.HasEditOnCreateChoice());
    EXPECT_EQ(FindShapeType(0), nullptr);
    // Created after the calls above, so that only the four calls below count. They are expected to
    // give four reports in total, and a GetTypeId without an id still returns 0.
    CExpectedCheck expected("ShapeType");
    EXPECT_EQ(none.GetTypeId(nullptr), 0u);
    EXPECT_EQ(none.GetFamilyNameId(), CShapeType::kUnsetNameId);
    none.GetPrefPrefix();
    none.RegisterNameId(kNamelessKindNameId);
    EXPECT_EQ(expected.GetCount(), 4);
}

TEST(ShapeTypeTest, EditOnCreateIsAPreferenceOfTheKind)
{
    const CShapeType* tunnel = FindShapeType(Kind::Tunnel.typeId);
    ASSERT_NE(tunnel, nullptr);
    // Relies on no 0 being stored for this kind yet, since the answer then comes from the default,
    // which is true for kind 340.
    EXPECT_TRUE(tunnel->GetEditOnCreate());
    tunnel->SetEditOnCreate(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GetPrefInt(L"340EditOnCreate", -1), 0);
    EXPECT_FALSE(tunnel->GetEditOnCreate());
    // Writes past the type to show that the preference is read again on each question and not
    // remembered. It also leaves the choice switched on for whatever runs next.
    SetPrefInt(L"340EditOnCreate", 1);
    EXPECT_TRUE(tunnel->GetEditOnCreate());
}

TEST(ShapeTypeTest, TextAlwaysOpensItsDialog)
{
    const CShapeType* text = FindShapeType(Kind::Text.typeId);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->HasEditOnCreateChoice());
    // Stores the opposite of the expected answer, which proves that this kind ignores the
    // preference: it has no choice to offer and answers true both before and after the attempt to
    // set it.
    SetPrefInt(L"310EditOnCreate", 0);
    EXPECT_TRUE(text->GetEditOnCreate());
    {
        // The block limits the expected report to the SetEditOnCreate call; a kind without a
        // choice reports when one is set.
        CExpectedCheck expected("ShapeType");
        text->SetEditOnCreate(false);
    }
    EXPECT_EQ(GetPrefInt(L"310EditOnCreate", -1), 0);
    EXPECT_TRUE(text->GetEditOnCreate());
}

TEST(ShapeTypeTest, GenericDialogIsMadeForTheFamilyName)
{
    const CShapeType* table = FindShapeType(Kind::Table.typeId);
    ASSERT_NE(table, nullptr);
    CCourse course;
    const std::unique_ptr<CShapeDialog> made = table->CreatePropertiesDialog(&course, 2000);
    // The factory returns the base class. The cast gives null for an unrelated dialog class, and
    // also if no dialog was made, so the one assertion covers both cases.
    const auto* dialog = dynamic_cast<const CShapePropertiesDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetShapeType(), table);
    EXPECT_EQ(dialog->GetCourse(), &course);
    EXPECT_TRUE(dialog->PlacesByClick());
}

// Each kind with a dialog of its own opens that one; the others the generic dialog.
TEST(ShapeTypeTest, EachKindMakesItsOwnDialog)
{
    // Holds pointers because type_info objects can't be copied; those named by typeid live until
    // the program ends. Barrel, Table and MiniChute stand for the kinds that fall back to the
    // generic dialog.
    const std::vector<std::pair<uint32_t, const std::type_info*>> cases {
        { Kind::AFrame.typeId, &typeid(CAFrameDlg) },
        { Kind::Barrel.typeId, &typeid(CShapePropertiesDlg) },
        { Kind::CollapsedTunnel.typeId, &typeid(CTunnelDlg) },
        { Kind::Crossover.typeId, &typeid(CCrossoverDlg) },
        { Kind::DogFigure.typeId, &typeid(CDogShapeDlg) },
        { Kind::DogPath.typeId, &typeid(CDogPathDlg) },
        { Kind::DogWalk.typeId, &typeid(CDogWalkDlg) },
        { Kind::EndLine.typeId, &typeid(CStartFinishDlg) },
        { Kind::HumanFigure.typeId, &typeid(CHumanShapeDlg) },
        { Kind::HumanPath.typeId, &typeid(CHumanPathDlg) },
        { Kind::ObstacleNumber.typeId, &typeid(CObstacleNumberDlg) },
        { Kind::SeeSaw.typeId, &typeid(CSeeSawDlg) },
        { Kind::StraightLine.typeId, &typeid(CStraightLineDlg) },
        { Kind::Table.typeId, &typeid(CShapePropertiesDlg) },
        { Kind::Text.typeId, &typeid(CTextDlg) },
        { Kind::Tunnel.typeId, &typeid(CPipeTunnelDlg) },
        { Kind::UnusableArea.typeId, &typeid(CUnusableAreaDlg) },
        { Kind::WeavePoles.typeId, &typeid(CWeavePolesDlg) },
        { Kind::MiniChute.typeId, &typeid(CShapePropertiesDlg) },
    };
    CCourse course;
    for (const auto& [typeId, dialogType] : cases) {
        const CShapeType* type = FindShapeType(typeId);
        ASSERT_NE(type, nullptr) << typeId;
        const std::unique_ptr<CShapeDialog> dialog =
            type->CreatePropertiesDialog(&course, CShapeType::kUnsetNameId);
        // Must come before the typeid below, which throws std::bad_typeid when it is given a
        // dereferenced null pointer.
        ASSERT_NE(dialog, nullptr) << typeId;
        // Compares the exact class. A class derived from the expected one would fail here,
        // although it would pass a dynamic_cast.
        EXPECT_EQ(typeid(*dialog), *dialogType) << typeId;
    }
}

TEST(ShapeTypeTest, DisplayNameFollowsTheOrganisation)
{
    const CShapeType* tunnel = FindShapeType(Kind::Tunnel.typeId);
    ASSERT_NE(tunnel, nullptr);
    CCourse course;
    // The display name is worked out for a given course, so the list is chosen before asking. The
    // same type may answer differently for a course with another list.
    course.RestoreSpecList(1);
    EXPECT_EQ(tunnel->GetDisplayName(course), L"Open Tunnel");
}

// A kind with part 17 found under its own name id.
const CTestShapeType& CreationType()
{
    // Constructed on the first call and then shared by the creation tests, so id 992 and its name
    // id are registered once. Its parts are 10 and 17, which gives the colour test one part to
    // change and one to leave alone.
    static const CTestShapeType type(992, kCreationKindNameId, { 17 });
    return type;
}

// GoogleTest builds a new fixture for each test, so course and placement start fresh while the
// type stays the same object. As a member, the course also outlives the shapes made inside a test
// body.
class ShapeCreationTest : public testing::Test {
protected:
    ShapeCreationTest() { m_placement.SetTranslation2D({ 600, 360 }); }

    CCourse m_course;
    // Calling CreationType here registers the kind before a test body runs, and so before a dialog
    // is opened for its name id.
    const CTestShapeType& m_type { CreationType() };
    CTransform m_placement;
};

TEST_F(ShapeCreationTest, AtAPlaceTakesDefaultsThenTheTemplate)
{
    CShapePropertiesDlg dialog(&m_course, kCreationKindNameId);
    // The template's colours: the kind's own, with the line part chosen.
    dialog.GetColourSetInUse().SetColour(0, 44);
    // The colour is committed before the shape is created, so the dialog is complete when it
    // serves as the template.
    dialog.GetColourSetInUse().Commit();
    const std::unique_ptr<CShape> shape = CreateShapeAt(m_type, &m_course, m_placement, &dialog);
    // Gives null both for a missing shape and for one of another class, so the assertion below
    // catches either.
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCourse(), &m_course);
    EXPECT_EQ(made->GetType(), &m_type);
    EXPECT_EQ(made->GetPosition().x, 600);
    EXPECT_EQ(made->GetPosition().y, 360);
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Normal);
    EXPECT_TRUE(made->m_resetToDefaults);
    EXPECT_TRUE(made->m_propertiesFromDialog);
    // Colour slot 0 of the dialog is the first part of the kind, part 10, so the 44 set above must
    // turn up there. Part 17 was not touched and must still have the colour index of the type.
    EXPECT_EQ(made->GetPartColours().GetColourIndex(10), 44);
    EXPECT_EQ(made->GetPartColours().GetColourIndex(17), m_type.GetPartColours().GetColourIndex(17));
}

TEST_F(ShapeCreationTest, FromAnArchiveKeepsWhatItRead)
{
    CArchiveWriter writer;
    // Writer and reader are given the same version, since what is stored can depend on it, as the
    // type ids show.
    writer.SetVersion(4, 34);
    float width = 70;
    float height = 30;
    // Width goes first and height second, the order in which the shape is expected to read them.
    // Two different values make a swap visible.
    writer.SerializeFloat16(width);
    writer.SerializeFloat16(height);
    CArchiveReader reader(writer.GetData());
    reader.SetVersion(4, 34);
    // The last argument is what makes this a comparison shape, as the display state below shows;
    // the other two routes give the normal state.
    const std::unique_ptr<CShape> shape = CreateShapeFromArchive(m_type, &m_course, m_placement, reader, true);
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    // A reset to defaults would belong to a new shape; here the size has to be the 70 by 30 that
    // was read.
    EXPECT_FALSE(made->m_resetToDefaults);
    EXPECT_EQ(made->m_size.width, 70);
    EXPECT_EQ(made->m_size.height, 30);
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Comparison);
}

TEST_F(ShapeCreationTest, FromTextReadsTheRestOfTheLine)
{
    // The file name is passed separately, so the stream starts after it. The shape must receive
    // all that remains, with spaces and quotes unchanged.
    std::istringstream line("12 7 \"x\"");
    const std::unique_ptr<CShape> shape = CreateShapeFromText(m_type, &m_course, m_placement, "Tester", line);
    auto* made = dynamic_cast<CTestShape*>(shape.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_legacyFileName, "Tester");
    EXPECT_EQ(made->m_legacyRest, "12 7 \"x\"");
    EXPECT_EQ(made->GetDisplayState(), DisplayState::Normal);
}

}
