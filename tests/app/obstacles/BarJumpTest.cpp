// The bar jumps of one to three bars, and the wall and viaduct: their registration, portals,
// handles, old text lines, map symbols and the bars of their models.

#include "ExpectedCheck.h"
#include "FacingRecorder.h"
#include "PlacementRecorder.h"
#include "Preferences.h"
#include "RecordedPaths.h"
#include "course/Course.h"
#include "dialogs/JumpDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/BandedPart.h"
#include "obstacles/BarJumpBaseType.h"
#include "obstacles/Jump.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/WallJumpType.h"
#include "obstacles/WingData.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Looks a list up by its short name, so the tests do not depend on the order of the lists. An
// unknown name is recorded as a failure without stopping the test, and 0 is returned so that the
// caller still has a valid index.
int32_t ListIndex(const std::wstring& shortName)
{
    for (int32_t i = 0; i < CSpecList::kCount; ++i)
        if (GetSpecList(i).GetShortName() == shortName)
            return i;
    ADD_FAILURE() << "no list";
    return 0;
}

class BarJumpTest : public testing::Test {
protected:
    // Every test starts from list 0 and a jump height of 240, the first argument of
    // SetJumpSettings; tests that need another list or height set it before they make a jump.
    BarJumpTest()
    {
        m_course.RestoreSpecList(0);
        m_course.SetJumpSettings(240, 480, 4);
    }

    // Creates the jump through its registered type, as CreateShape gives it, then sets the widths
    // on its wing data. These are changed after Init, so RebuildDerived has to run last, or
    // portals and handles would not follow the widths asked for. A wing width of 0 makes a
    // wingless jump.
    std::unique_ptr<CJump> Make(uint32_t typeId, float postWidth = 540, float wingWidth = 0,
                                DisplayState state = DisplayState::Normal)
    {
        const CShapeType* type = FindShapeType(typeId);
        EXPECT_NE(type, nullptr) << typeId;
        std::unique_ptr<CShape> shape = type->CreateShape();
        auto* jump = dynamic_cast<CJump*>(shape.release());
        EXPECT_NE(jump, nullptr) << typeId;
        std::unique_ptr<CJump> result(jump);
        result->Init(&m_course, type, CTransform(), state);
        auto& wings = dynamic_cast<CWingData&>(*result->GetJumpData());
        wings.SetPostWidth(postWidth);
        wings.SetWingWidth(wingWidth);
        result->RebuildDerived();
        return result;
    }

    // Where the model put the bar of the jump's colours and width.
    std::vector<CVector3> BarsOf(const CJump& jump, float postWidth = 540)
    {
        // A part made with the same colours, width and thickness stands for the bar and is matched
        // against what the model placed. The width must be the jump's own post width: with another
        // one no bar would be found.
        const CBandedPart bar(jump.GetPartColourIndex(17), jump.GetPartColourIndex(21), postWidth, 15);
        return Placed([&](CGraphics* g) { jump.Describe3D(g); }).PlacementsOf(bar);
    }

    // Returns the paths in the order they are drawn, and the tests pick them by index. The style
    // is prepared first so that each path carries the pen and brush state it is drawn with.
    std::vector<CLoggedPath> MapOf(const CJump& jump)
    {
        CRecordingGraphics graphics;
        jump.PrepareDrawingStyle(&graphics);
        jump.Describe2D(&graphics);
        return RecordedPaths(graphics);
    }

    CCourse m_course;
};

TEST_F(BarJumpTest, DoubleSpreadIsFoundUnderBothItsNames)
{
    const auto* type = dynamic_cast<const CBarJumpBaseType*>(FindShapeType(Kind::AscendingDoubleJump.typeId));
    ASSERT_NE(type, nullptr);
    // One type is registered under two names, so the type alone cannot tell whether wings are
    // wanted; GetWingMode gets that from the name.
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindWinglessAscendingDouble), type);
    EXPECT_EQ(FindShapeTypeByNameId(UiText::KindWingedAscendingDouble), type);
    EXPECT_EQ(type->GetWingMode(UiText::KindWinglessAscendingDouble), CBarJumpType::WingMode::Wingless);
    EXPECT_EQ(type->GetWingMode(UiText::KindWingedAscendingDouble), CBarJumpType::WingMode::Winged);
    {
        CExpectedCheck expected("BarJumpBaseType");
        // The name belongs to another type. Asking for it fails a check and falls back to Winged.
        EXPECT_EQ(type->GetWingMode(UiText::KindWinglessLevelDouble), CBarJumpType::WingMode::Winged);
        EXPECT_EQ(expected.GetCount(), 1);
    }
    // The creation dialog of the wingless name clears the winged box.
    const auto dialog = type->CreatePropertiesDialog(&m_course, UiText::KindWinglessAscendingDouble);
    const auto& jumpDialog = dynamic_cast<const CJumpDlg&>(*dialog);
    EXPECT_FALSE(jumpDialog.GetWingPanel().GetWinged());
    EXPECT_EQ(jumpDialog.GetJumpType(), type);
}

// The entry depth a kind should have and whether it has an exit portal too.
struct CPortalCase {
    uint32_t typeId;
    float depth;
    bool exit;
};

class BarJumpPortalTest : public BarJumpTest, public testing::WithParamInterface<CPortalCase> {};

TEST_P(BarJumpPortalTest, PortalIs60DeepPerBarAndSpreadsHaveNoExit)
{
    const auto jump = Make(GetParam().typeId);
    EXPECT_EQ(jump->GetEntryPortal().GetDepth(), GetParam().depth);
    EXPECT_EQ(jump->HasPortal(&jump->GetExitPortal()), GetParam().exit);
    // The half width depends on neither the number of bars nor the exit: at 540 between the posts
    // it is 210 for each kind.
    EXPECT_EQ(jump->GetEntryPortal().GetHalfWidth(), 210);
}

// One bar gives 60, two give 120 and three give 180. The ascending double and the triple spread
// can be entered from one side only, while the level double and the three-bar jump keep their
// exit.
INSTANTIATE_TEST_SUITE_P(Kinds, BarJumpPortalTest,
                         testing::Values(CPortalCase { Kind::SingleBarJump.typeId, 60, true },
                                         CPortalCase { Kind::OneBarJump.typeId, 60, true },
                                         CPortalCase { Kind::AscendingDoubleJump.typeId, 120, false },
                                         CPortalCase { Kind::LevelDoubleJump.typeId, 120, true },
                                         CPortalCase { Kind::TripleJump.typeId, 180, false },
                                         CPortalCase { Kind::TripleBarJump.typeId, 180, true }),
                         [](const testing::TestParamInfo<CPortalCase>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the type's number is used.
                             return "Type" + std::to_string(info.param.typeId);
                         });

TEST_F(BarJumpTest, HandlesStandAtTheWingsEndsBeyondTheMargin)
{
    // The end of the wing is half the post width plus the wing: 270 + 240 = 510. The double
    // spread's handles stand 7 further out, at 517.
    EXPECT_EQ(Make(Kind::SingleBarJump.typeId, 540, 0)->GetHandle(0).x, -270);
    EXPECT_EQ(Make(Kind::SingleBarJump.typeId, 540, 240)->GetHandle(1).x, 510);
    EXPECT_EQ(Make(Kind::AscendingDoubleJump.typeId, 540, 240)->GetHandle(0).x, -517);
    EXPECT_EQ(Make(Kind::AscendingDoubleJump.typeId, 540, 240)->GetHandle(1).x, 517);
}

TEST_F(BarJumpTest, DefaultPostWidthFollowsTheOrganisationAndTheBars)
{
    const auto* triple = dynamic_cast<const CBarJumpType*>(FindShapeType(Kind::TripleJump.typeId));
    const auto* single = dynamic_cast<const CBarJumpType*>(FindShapeType(Kind::SingleBarJump.typeId));
    ASSERT_TRUE(triple && single);
    // Under these four lists a triple is 60 wider than a single bar. The lists checked below have
    // values of their own.
    for (const wchar_t* name : { L"AKC", L"USDAA", L"UKI", L"ANKC" }) {
        EXPECT_EQ(triple->GetDefaultPostWidth(GetSpecList(ListIndex(name))), 600) << name;
        EXPECT_EQ(single->GetDefaultPostWidth(GetSpecList(ListIndex(name))), 540) << name;
    }
    EXPECT_EQ(triple->GetDefaultPostWidth(GetSpecList(ListIndex(L"UKC"))), 480);
    EXPECT_EQ(single->GetDefaultPostWidth(GetSpecList(ListIndex(L"TDAA"))), 300);
}

// ---- Old text lines ----

struct COldTextCase {
    const char* name;
    const char* fileName;
    // The text after the name: for some names a letter, then the post width and the wing width in
    // inches. A width of 48 becomes 480 units.
    const char* rest;
    uint32_t typeId;
    float postWidth;
    float wingWidth;
    // How far the origin moved along the jump's -y.
    float shift;
};

class BarJumpOldTextTest : public BarJumpTest, public testing::WithParamInterface<COldTextCase> {};

TEST_P(BarJumpOldTextTest, ReadsTheKindTheWidthsAndTheShift)
{
    const COldTextCase& c = GetParam();
    const CShapeType* type = FindShapeTypeByFileName(c.fileName);
    ASSERT_NE(type, nullptr);
    // Turned a quarter: the jump's -y is the map's -x.
    CTransform placement;
    // With the jump turned, a shift made along the map's axes instead of the jump's would show up
    // in y. A shift of 60 has to give x = 940 and leave y at 2000.
    placement.SetRotationZ(90);
    placement.SetTranslation2D({ 1000, 2000 });
    std::istringstream line(c.rest);
    const std::unique_ptr<CShape> shape = CreateShapeFromText(*type, &m_course, placement, c.fileName, line);
    ASSERT_NE(shape, nullptr);
    // The kind is not settled by the name alone: the same file name can give two types, depending
    // on the letter after it.
    EXPECT_EQ(shape->GetType()->GetTypeId(nullptr), c.typeId);
    const auto& wings = dynamic_cast<const CWingData&>(*dynamic_cast<CJump&>(*shape).GetJumpData());
    EXPECT_EQ(wings.GetPostWidth(), c.postWidth);
    EXPECT_EQ(wings.GetWingWidth(), c.wingWidth);
    const CPoint at = shape->GetPlacement().GetTranslation2D();
    EXPECT_NEAR(at.x, 1000 - c.shift, 1e-3f);
    EXPECT_NEAR(at.y, 2000, 1e-3f);
}

// With T, NonWingedDoubleJump becomes type 20 and moves by 60; with F it becomes type 150 and
// stays. NonWingedTripleJump does the same with types 330 and 160 and a shift of 120. Missing
// widths give posts of 540, with wings of 300 for a winged name and 0 for a wingless one. A width
// of 1000 inches would be 10000 units and is held to 2400.
INSTANTIATE_TEST_SUITE_P(
    Lines, BarJumpOldTextTest,
    testing::Values(COldTextCase { "DoubleWithT", "NonWingedDoubleJump", "T 48", 20, 480, 0, 60 },
                    COldTextCase { "DoubleWithoutT", "NonWingedDoubleJump", "F 48", 150, 480, 0, 0 },
                    COldTextCase { "Spread", "SpreadJump", "54 30", 20, 540, 300, 0 },
                    COldTextCase { "ExtendedSpread", "ExtendedSpreadJump", "60 24", 330, 600, 240, 120 },
                    COldTextCase { "TripleWithT", "NonWingedTripleJump", "T 60", 330, 600, 0, 120 },
                    COldTextCase { "TripleWithoutT", "NonWingedTripleJump", "X 60", 160, 600, 0, 0 },
                    COldTextCase { "WingedWithoutWidths", "WingedJump", "", 260, 540, 300, 0 },
                    COldTextCase { "WinglessWithoutWidth", "NonWingedSingleJump", "", 260, 540, 0, 0 },
                    COldTextCase { "OneBar", "WingedOneJump", "48 20", 200, 480, 200, 0 },
                    COldTextCase { "TooWideIsKeptWithinTheSizes", "NonWingedSingleJump", "1000", 260, 2400, 0, 0 }),
    [](const testing::TestParamInfo<COldTextCase>& info) { return std::string(info.param.name); });

// ---- The map symbol ----

TEST_F(BarJumpTest, DoubleSpreadIsAnOutlinedRectangleBehindTheOrigin)
{
    const auto paths = MapOf(*Make(Kind::AscendingDoubleJump.typeId));
    ASSERT_FALSE(paths.empty());
    const CLoggedPath& background = paths[0];
    EXPECT_TRUE(background.stroke && background.fill);
    // The whole depth of 120 lies on one side of the origin, which is at the edge of the rectangle
    // and not at its middle.
    EXPECT_EQ(background.Bounds().y0, 0);
    EXPECT_EQ(background.Bounds().y1, 120);
    EXPECT_EQ(background.Bounds().x0, -270);
    EXPECT_EQ(background.state.m_fillZ, 0);
    // The polyline holds only the four stubs of the wingless posts: no inner bar.
    const CLoggedPath& lines = paths[1];
    // Four subpaths are the two ends of two posts' rows; an inner bar would add a fifth.
    ASSERT_EQ(lines.subpaths.size(), 4u);
    for (const auto& stub : lines.subpaths)
        EXPECT_EQ(std::abs(stub[0].y - stub[1].y), 60);
}

TEST_F(BarJumpTest, TripleSpreadHasOneInnerBarAndItsArrow)
{
    // With wings the symbol starts with two wing paths, so the indexes below are two higher than
    // they would be for the background and bar alone.
    const auto paths = MapOf(*Make(Kind::TripleJump.typeId, 540, 240));
    ASSERT_GE(paths.size(), 4u);
    // The wings come first, then the background, the inner bar and the arrow.
    const CLoggedPath& lines = paths[2];
    ASSERT_EQ(lines.subpaths.size(), 1u);
    EXPECT_EQ(lines.subpaths[0][0].y, 120);
    EXPECT_EQ(lines.subpaths[0][1].y, 120);
    const CLoggedPath& arrow = paths[3];
    // Half the posts, the wing and a gap of 150 put the arrow at x = 660, clear of the handles at
    // the wing's end; its first point is 200 beyond the inner bar, at y = 320.
    EXPECT_EQ(arrow.subpaths[0][0].x, 270 + 240 + 150);
    EXPECT_EQ(arrow.subpaths[0][0].y, 120 + 200);
}

TEST_F(BarJumpTest, LevelDoubleIsCentredOnTheOrigin)
{
    const auto paths = MapOf(*Make(Kind::LevelDoubleJump.typeId));
    // The depth of 120 is split evenly, 60 to each side, unlike the ascending double, whose symbol
    // starts at the origin.
    EXPECT_EQ(paths[0].Bounds().y0, -60);
    EXPECT_EQ(paths[0].Bounds().y1, 60);
}

TEST_F(BarJumpTest, OneBarIsALineWithABackgroundOnlyWhenCompared)
{
    const auto normal = MapOf(*Make(Kind::SingleBarJump.typeId, 540, 240));
    // The wings, then the bar alone.
    ASSERT_EQ(normal.size(), 2u);
    ASSERT_EQ(normal[1].subpaths.size(), 1u);
    EXPECT_EQ(normal[1].subpaths[0][0].x, -270);
    EXPECT_EQ(normal[1].subpaths[0][1].x, 270);
    // The comparison state adds a path between the wings and the bar: an area filled without an
    // outline, 60 deep to each side, so that a single line has something to colour.
    const auto compared = MapOf(*Make(Kind::SingleBarJump.typeId, 540, 240, DisplayState::Comparison));
    ASSERT_EQ(compared.size(), 3u);
    EXPECT_FALSE(compared[1].stroke);
    EXPECT_EQ(compared[1].Bounds().y0, -60);
    EXPECT_EQ(compared[1].Bounds().y1, 60);
}

TEST_F(BarJumpTest, OneBarKindShowsItsDigitUprightOnTheScreen)
{
    CRecordingGraphics graphics;
    Make(Kind::OneBarJump.typeId)->Describe2D(&graphics);
    // The digit is the only text in the symbol.
    EXPECT_EQ(graphics.m_texts, std::vector<std::wstring> { L"1" });
    EXPECT_NE(std::ranges::find(graphics.m_calls, "Subshape3/0()"), graphics.m_calls.end());
}

TEST_F(BarJumpTest, ZonesShowOnlyWithThePreferenceAndSeveralBars)
{
    const auto before = MapOf(*Make(Kind::AscendingDoubleJump.typeId));
    SetPrefInt(L"PrefShowApproachSafetyZone", 1);
    const auto after = MapOf(*Make(Kind::AscendingDoubleJump.typeId));
    // The zones are one more path, drawn after all the others, so back() finds them and the
    // indexes of the earlier paths stay the same.
    ASSERT_EQ(after.size(), before.size() + 1);
    const CLoggedPath& zones = after.back();
    ASSERT_EQ(zones.subpaths.size(), 2u);
    // Each zone is 120 deep and the two mirror each other about the origin. They reach x = -420,
    // which is 150 past the bar's end at -270.
    EXPECT_EQ(zones.Bounds(0).y0, -840);
    EXPECT_EQ(zones.Bounds(0).y1, -720);
    EXPECT_EQ(zones.Bounds(1).y0, 720);
    EXPECT_EQ(zones.Bounds(1).y1, 840);
    EXPECT_EQ(zones.Bounds().x0, -420);
    EXPECT_EQ(zones.state.m_brushType, kHatchBrush);
    EXPECT_EQ(zones.state.m_hatchScale, 5);
    // One bar has none.
    EXPECT_EQ(MapOf(*Make(Kind::SingleBarJump.typeId)).size(), 1u);
}

// The preference and the zone values are part of the face key, so turning the zones on
// redraws the symbols.
TEST_F(BarJumpTest, ZonePreferenceRenewsTheFaceKey)
{
    const auto jump = Make(Kind::AscendingDoubleJump.typeId);
    jump->UpdateFaceKey(CShape::FaceMode::Map);
    const std::string before = jump->GetFace2D().GetKey();
    SetPrefInt(L"PrefShowApproachSafetyZone", 1);
    // The key is worked out on request, so it has to be updated again after the preference changes
    // before the two can be compared.
    jump->UpdateFaceKey(CShape::FaceMode::Map);
    EXPECT_NE(jump->GetFace2D().GetKey(), before);
}

TEST_F(BarJumpTest, EqualJumpsShareOneFaceKey)
{
    const auto a = Make(Kind::TripleJump.typeId, 540, 240);
    const auto b = Make(Kind::TripleJump.typeId, 540, 240);
    const auto c = Make(Kind::TripleJump.typeId, 600, 240);
    for (CJump* jump : { a.get(), b.get(), c.get() })
        jump->UpdateFaceKey(CShape::FaceMode::Scene3D);
    // Jumps with the same kind, widths and settings share a key, so one recorded face can serve
    // them both. The third differs only in its post width, 600, and must not share it.
    EXPECT_EQ(a->GetFace3D().GetKey(), b->GetFace3D().GetKey());
    EXPECT_NE(a->GetFace3D().GetKey(), c->GetFace3D().GetKey());
}

// ---- The bars of the models ----

struct CBarsCase {
    const char* name;
    const wchar_t* list;
    uint32_t typeId;
    float height;
    // (y, height) of each bar placed, in order.
    std::vector<std::pair<float, float>> bars;
};

class BarPositionTest : public BarJumpTest, public testing::WithParamInterface<CBarsCase> {};

TEST_P(BarPositionTest, BarsStandWhereTheOrganisationPutsThem)
{
    const CBarsCase& c = GetParam();
    // The list and the height are set before the jump is made, so that its model is described
    // under the organisation being tested.
    m_course.RestoreSpecList(ListIndex(c.list));
    m_course.SetJumpSettings(c.height, 480, 4);
    const std::vector<CVector3> bars = BarsOf(*Make(c.typeId, 540, 240));
    // The model may place more bars than the row lists. Only the first ones are compared, in the
    // order in which they were placed.
    ASSERT_GE(bars.size(), c.bars.size());
    for (size_t i = 0; i < c.bars.size(); ++i) {
        EXPECT_NEAR(bars[i].y, c.bars[i].first, 1e-3f) << i;
        EXPECT_NEAR(bars[i].z, c.bars[i].second, 1e-3f) << i;
    }
}

// The triple's bars stand at a half, three quarters and the whole of the height, half the height
// apart: 120, 180 and 240 at 240, but 15, 22.5 and 30 at 30. The double's lower bar is at 200 or
// 160 depending on the list, and its distance varies from 120 to 204. Under AKC the higher bar is
// the one at 120 and the lower one is at the origin, the reverse of the other doubles.
INSTANTIATE_TEST_SUITE_P(
    Models, BarPositionTest,
    testing::Values(CBarsCase { "DoubleGeneric", L"Generic", Kind::AscendingDoubleJump.typeId, 240, { { -180, 200 }, { 0, 240 } } },
                    CBarsCase { "DoubleFCI", L"FCI", Kind::AscendingDoubleJump.typeId, 240, { { -180, 160 }, { 0, 240 } } },
                    CBarsCase { "DoubleKennelClub", L"Kennel Club", Kind::AscendingDoubleJump.typeId, 240, { { -204, 160 }, { 0, 240 } } },
                    CBarsCase { "DoubleCPE", L"CPE", Kind::AscendingDoubleJump.typeId, 240, { { -120, 200 }, { 0, 240 } } },
                    CBarsCase { "DoubleAKC", L"AKC", Kind::AscendingDoubleJump.typeId, 240, { { 120, 240 }, { 0, 200 } } },
                    CBarsCase { "TripleSpread", L"Generic", Kind::TripleJump.typeId, 240, { { -240, 120 }, { -120, 180 }, { 0, 240 } } },
                    CBarsCase { "TripleSpreadLow", L"Generic", Kind::TripleJump.typeId, 30, { { -30, 15 }, { -15, 22.5f }, { 0, 30 } } },
                    CBarsCase { "ThreeBar", L"Generic", Kind::TripleBarJump.typeId, 240, { { -120, 240 }, { 0, 240 }, { 120, 240 } } },
                    CBarsCase { "LevelDouble", L"Generic", Kind::LevelDoubleJump.typeId, 240, { { -60, 240 }, { 60, 240 } } },
                    CBarsCase { "SingleHalvesItsLowerBar", L"Generic", Kind::SingleBarJump.typeId, 240, { { 0, 240 }, { 0, 120 } } },
                    CBarsCase { "SingleLowUnderUSDAA", L"USDAA", Kind::SingleBarJump.typeId, 40, { { 0, 40 }, { 0, 15 } } },
                    CBarsCase { "OneBar", L"Generic", Kind::OneBarJump.typeId, 240, { { 0, 240 } } }),
    [](const testing::TestParamInfo<CBarsCase>& info) { return std::string(info.param.name); });

TEST_F(BarJumpTest, SingleBarKindsPlaceTheirBarsAsTheyShould)
{
    // The one-bar jump has no lower bar; the single bar jump one, diagonal under USDAA.
    EXPECT_EQ(BarsOf(*Make(Kind::OneBarJump.typeId)).size(), 1u);
    EXPECT_EQ(BarsOf(*Make(Kind::SingleBarJump.typeId)).size(), 2u);
    m_course.RestoreSpecList(ListIndex(L"USDAA"));
    const std::vector<CVector3> usdaa = BarsOf(*Make(Kind::SingleBarJump.typeId));
    ASSERT_EQ(usdaa.size(), 2u);
    // The diagonal bar is held only to a range: its placement must be off the ground, yet below
    // the upper bar at 240.
    EXPECT_GT(usdaa[1].z, 15);
    EXPECT_LT(usdaa[1].z, 200);
    // A wingless jump's low lower bar lies on the ground, moved towards -y.
    m_course.RestoreSpecList(0);
    m_course.SetJumpSettings(30, 480, 4);
    const std::vector<CVector3> low = BarsOf(*Make(Kind::SingleBarJump.typeId, 540, 0));
    ASSERT_EQ(low.size(), 2u);
    // 15 is half of the height of 30. The shift of 16.5 keeps the lower bar from lying directly
    // under the upper one.
    EXPECT_EQ(low[1].z, 15);
    EXPECT_EQ(low[1].y, -16.5f);
}

struct CFacingKind {
    uint32_t typeId;
    float wingWidth;
};

class BarJumpFacingTest : public BarJumpTest, public testing::WithParamInterface<CFacingKind> {};

TEST_P(BarJumpFacingTest, ModelShowsNoFaceFromBehind)
{
    const auto jump = Make(GetParam().typeId, 540, GetParam().wingWidth);
    CFacingRecorder recorder;
    jump->Describe3D(&recorder);
    // A model that drew nothing would also have no face turned away, so a least number of facets
    // is asked for first.
    EXPECT_GT(recorder.m_facets.size(), 20u);
    EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
}

// Several kinds appear both with and without wings, since the two draw different side parts.
INSTANTIATE_TEST_SUITE_P(Kinds, BarJumpFacingTest,
                         testing::Values(CFacingKind { Kind::SingleBarJump.typeId, 0 }, CFacingKind { Kind::SingleBarJump.typeId, 240 },
                                         CFacingKind { Kind::OneBarJump.typeId, 240 }, CFacingKind { Kind::AscendingDoubleJump.typeId, 0 },
                                         CFacingKind { Kind::AscendingDoubleJump.typeId, 240 }, CFacingKind { Kind::LevelDoubleJump.typeId, 240 },
                                         CFacingKind { Kind::TripleJump.typeId, 240 }, CFacingKind { Kind::TripleBarJump.typeId, 0 },
                                         CFacingKind { Kind::WallJump.typeId, 120 }, CFacingKind { Kind::Viaduct.typeId, 120 },
                                         CFacingKind { Kind::Viaduct.typeId, 0 }),
                         [](const testing::TestParamInfo<CFacingKind>& info) {
                             // The wing width is part of the name because a kind may appear twice
                             // and its number alone would not be unique.
                             return "Type" + std::to_string(info.param.typeId) + "Wing"
                                    + std::to_string(static_cast<int>(info.param.wingWidth));
                         });

// ---- Wall and viaduct ----

TEST_F(BarJumpTest, ViaductShowsOneArchBelow540AndTwoFrom540)
{
    // An arch is recognised as an opaque white area without an outline, which leaves out the other
    // paths of the symbol.
    const auto archesOf = [&](float postWidth) {
        std::vector<CRect> arches;
        for (const CLoggedPath& path : MapOf(*Make(Kind::Viaduct.typeId, postWidth, 120)))
            if (path.fill && !path.stroke && path.state.m_fillColor == 0xFFFFFFFF)
                arches.push_back(path.Bounds());
        return arches;
    };
    const std::vector<CRect> one = archesOf(539);
    ASSERT_EQ(one.size(), 1u);
    // A single arch is 130 wide and centred on the origin.
    EXPECT_NEAR(one[0].x0, -65, 1e-3f);
    EXPECT_NEAR(one[0].x1, 65, 1e-3f);
    const std::vector<CRect> two = archesOf(540);
    ASSERT_EQ(two.size(), 2u);
    // Two arches of 130 leave 280 of the 540, shared as three equal gaps of 93.33. The first arch
    // therefore starts at -270 + 93.33 = -176.67, and the second mirrors it.
    EXPECT_NEAR(two[0].x0, -176.667f, 1e-2f);
    EXPECT_NEAR(two[0].x1, -46.667f, 1e-2f);
    EXPECT_NEAR(two[1].x0, 46.667f, 1e-2f);
    EXPECT_NEAR(two[1].x1, 176.667f, 1e-2f);
    EXPECT_TRUE(archesOf(539).size() == 1 && MapOf(*Make(Kind::WallJump.typeId, 540, 120)).size() == 2);
}

// The arches a wall of the given width and height should have. The crown is at jamb plus radius,
// so 80 + 80 = 160 is two thirds of 240.
struct CArchCase {
    const char* name;
    float postWidth;
    float height;
    int count;
    float radius;
    float jamb;
};

class ViaductArchTest : public testing::TestWithParam<CArchCase> {};

TEST_P(ViaductArchTest, CrownStandsAtTwoThirdsOfTheHeight)
{
    const CArchCase& c = GetParam();
    const CWallJumpType::CArches arches = CWallJumpType::ArchesFor(c.postWidth, c.height);
    EXPECT_EQ(arches.count, c.count);
    // Without an arch there is no first or last start to look at, so the checks below are skipped.
    if (c.count == 0)
        return;
    EXPECT_NEAR(arches.radius, c.radius, 1e-3f);
    EXPECT_NEAR(arches.jamb, c.jamb, 1e-3f);
    // Never wider than the wall, whatever the width.
    EXPECT_GE(arches.starts[0], -c.postWidth / 2);
    // A start is an arch's left edge, and twice the radius further is its right edge.
    EXPECT_LE(arches.starts[arches.count - 1] + 2 * arches.radius, c.postWidth / 2);
}

// The radius is 80 unless the crown's height or the wall's width allows less. At a height of 60
// the crown is at 40, so the radius is 40 with no jamb. A wall 120 wide brings it down to 50, and
// a jamb of 110 still lifts the crown to 160. A width of 20 or a height of 0 gives no arch at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViaductArchTest,
    testing::Values(CArchCase { "SpringFromTheGroundAt120", 540, 120, 2, 80, 0 },
                    CArchCase { "OnJambsAt240", 540, 240, 2, 80, 80 }, CArchCase { "SmallerAt60", 540, 60, 2, 40, 0 },
                    CArchCase { "OneBelow540", 480, 240, 1, 80, 80 },
                    CArchCase { "NarrowWallShrinksItsArch", 120, 240, 1, 50, 110 },
                    CArchCase { "TooNarrowForAnArch", 20, 240, 0, 0, 0 }, CArchCase { "NoHeightNoArch", 540, 0, 0, 0, 0 }),
    [](const testing::TestParamInfo<CArchCase>& info) { return std::string(info.param.name); });

TEST_F(BarJumpTest, ViaductOfAnySizeDrawsFinitely)
{
    // The heights include 0, where the wall has no arch and a division by the height would give
    // values that are not finite. Each is combined with a narrow and a very wide wall.
    for (const float height : { 0.0f, 20.0f, 260.0f }) {
        m_course.SetJumpSettings(height, 480, 4);
        for (const float postWidth : { 120.0f, 2400.0f }) {
            CFacingRecorder recorder;
            Make(Kind::Viaduct.typeId, postWidth, 120)->Describe3D(&recorder);
            for (const auto& facet : recorder.m_facets)
                for (const auto& corner : facet)
                    ASSERT_TRUE(std::isfinite(corner.position.x) && std::isfinite(corner.position.z));
            EXPECT_EQ(CountFacingAway(recorder.m_facets), 0);
        }
    }
}

// No old release wrote a wall, but its names are known to the old reader: a line that names
// one gives a wall of the defaults, and no error report.
TEST_F(BarJumpTest, OldTextLineOfAWallGivesTheDefaults)
{
    // The numbers are not taken as widths: if the first were read as inches, the posts would not
    // stay at their default of 540.
    std::istringstream line("1 2 3");
    const auto wall = CreateShapeFromText(*FindShapeTypeByFileName("WallJump"), &m_course, CTransform(), "WallJump", line);
    ASSERT_NE(wall, nullptr);
    const auto& wings = dynamic_cast<const CWingData&>(*dynamic_cast<CJump&>(*wall).GetJumpData());
    EXPECT_EQ(wings.GetPostWidth(), 540);
}

}
