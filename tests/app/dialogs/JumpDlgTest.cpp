// The jump dialog's type pop-up and panels as the jumps feed them, on every organisation.

#include "dialogs/JumpDlg.h"

#include "Preferences.h"
#include "course/Course.h"
#include "obstacles/Jump.h"
#include "obstacles/JumpType.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Holds the order the pop-up must keep, which is not ascending: 260 comes before 150 and 20. The
// tests filter this list without sorting it, so a dialog that sorted by id would fail.
constexpr std::array<uint32_t, 17> kTypeOrder { 200, 260, 150, 20, 330, 30, 40, 170, 180,
                                                210, 230, 320, 353, 357, 360, 380, 390 };

std::vector<uint32_t> IdsOf(const CJumpDlg& dialog)
{
    std::vector<uint32_t> ids;
    for (const CJumpType* type : dialog.GetJumpTypes())
        ids.push_back(type->GetTypeId(nullptr));
    return ids;
}

// Needs a type id that FindShapeType knows and whose shape is a CJump. The shape is initialised
// before ownership passes through release to the returned pointer.
std::unique_ptr<CJump> MakeJump(CCourse& course, uint32_t typeId)
{
    std::unique_ptr<CShape> shape = FindShapeType(typeId)->CreateShape();
    shape->Init(&course, FindShapeType(typeId), {}, DisplayState::Normal);
    return std::unique_ptr<CJump>(dynamic_cast<CJump*>(shape.release()));
}

class JumpDlgTest : public testing::TestWithParam<int32_t> {};

TEST_P(JumpDlgTest, OffersTheOrganisationsTypesInTheirOrder)
{
    CCourse course;
    course.SetSpecList(GetParam());
    CJumpDlg dialog(&course);
    std::vector<uint32_t> expected;
    // Walking the fixed order and skipping what the current list leaves out gives both the
    // expected members and their sequence.
    for (uint32_t id : kTypeOrder) {
        if (IsTypeAllowed(course.GetSpecList(), id))
            expected.push_back(id);
    }
    EXPECT_EQ(IdsOf(dialog), expected);
    // Stops the test before the loop indexes the dialog's types past their end.
    ASSERT_EQ(dialog.GetJumpTypes().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(dialog.GetTypePopup().GetItems()[i], dialog.GetJumpTypes()[i]->GetDisplayName(course));
}

// Range leaves out its end, so the lists tried are 0 to 18, the same 19 that the search for an
// excluded type goes through.
INSTANTIATE_TEST_SUITE_P(EveryOrganisation, JumpDlgTest, testing::Range(0, 19));

TEST(JumpDlgFeedTest, AnOlderTripleJumpShowsAsTheTripleJump)
{
    CCourse course;
    const auto jump = MakeJump(course, Kind::TripleBarJump.typeId);
    CJumpDlg dialog(&course);
    jump->AddToPropertiesDialog(&dialog);
    EXPECT_EQ(dialog.GetJumpType(), FindShapeType(Kind::TripleJump.typeId));
    // A negative selection turns into a huge size_t here, so the bound check below catches a
    // pop-up with nothing selected as well.
    const auto shown = static_cast<size_t>(dialog.GetTypePopup().GetSelection());
    ASSERT_LT(shown, dialog.GetJumpTypes().size());
    EXPECT_EQ(dialog.GetJumpTypes()[shown], FindShapeType(Kind::TripleJump.typeId));
}

TEST(JumpDlgFeedTest, AJumpOfAKindTheOrganisationLeavesOutIsStillShown)
{
    CCourse course;
    std::optional<uint32_t> excluded;
    // The condition is tested before the next SetSpecList, so the course keeps the very list that
    // leaves the type out.
    for (int32_t list = 0; list < 19 && !excluded; ++list) {
        course.SetSpecList(list);
        for (uint32_t id : kTypeOrder) {
            if (!IsTypeAllowed(course.GetSpecList(), id)) {
                excluded = id;
                break;
            }
        }
    }
    ASSERT_TRUE(excluded.has_value());
    const CJumpDlg offered(&course);
    const std::vector<uint32_t> offeredIds = IdsOf(offered);
    EXPECT_EQ(std::ranges::find(offeredIds, *excluded), offeredIds.end());
    // A second dialog is fed, so the first still shows what is offered without a jump.
    CJumpDlg fed(&course);
    MakeJump(course, *excluded)->AddToPropertiesDialog(&fed);
    const std::vector<uint32_t> ids = IdsOf(fed);
    // The first match being the last entry shows that the type was appended, and only once.
    EXPECT_EQ(std::ranges::find(ids, *excluded), ids.end() - 1);
    EXPECT_EQ(fed.GetTypePopup().GetSelection(), static_cast<int32_t>(ids.size()) - 1);
}

TEST(JumpDlgFeedTest, ATemplateLoadsTheRememberedWingsOfItsTypeAndOrganisation)
{
    CCourse course;
    // The keys join a type id to the organisation's short name, and must be written before
    // SetJumpData reads them.
    const std::wstring prefix = L"200" + course.GetSpecList().GetShortName();
    SetPrefInt(prefix + L"PostWidth", 600);
    SetPrefInt(prefix + L"WingWidth", 300);
    SetPrefInt(prefix + L"Winged", 1);
    CJumpDlg dialog(&course);
    dialog.SetJumpData(dynamic_cast<const CJumpType*>(FindShapeType(Kind::OneBarJump.typeId)));
    const CWingPanel& panel = dialog.GetWingPanel();
    EXPECT_EQ(panel.GetPostWidth(), 600);
    EXPECT_EQ(panel.GetWingWidth(), 300);
    EXPECT_TRUE(panel.GetWinged());
    // In house-style mode the wings are always 240 wide.
    SetPrefInt(L"QuillfenMode", 1);
    CJumpDlg house(&course);
    house.SetJumpData(dynamic_cast<const CJumpType*>(FindShapeType(Kind::OneBarJump.typeId)));
    EXPECT_EQ(house.GetWingPanel().GetWingWidth(), 240);
    // Preferences outlive the dialogs, so the mode is switched off again for whatever runs next.
    SetPrefInt(L"QuillfenMode", 0);
}

}
