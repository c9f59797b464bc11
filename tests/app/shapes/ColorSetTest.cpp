/*
 * Checks how a colour set merges the colours of several shapes into the parts and colours it
 * offers, and how choices become committed. Small test kinds with overlapping parts feed it
 * through Add, which decides the reference kind and so the parts on offer. Choices go to the
 * working colours first; Commit carries them over to the committed ones and Revert drops them.
 * Rows shows what is offered, PartsOf what would reach the shapes.
 */
#include "shapes/ColorSet.h"

#include "ExpectedCheck.h"
#include "Preferences.h"
#include "TestShape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Kinds of one, two and three parts; the three-part kind's parts include the two-part one's.
const CTestShapeType& LineKind()
{
    // Static, because the set hands back pointers to kinds and the tests compare addresses. Being
    // local to the function, it also exists in time for the table of cases, which is built before
    // main runs. Without further parts, this kind has part 10 alone.
    static const CTestShapeType kind(981);
    return kind;
}

const CTestShapeType& PostKind()
{
    static const CTestShapeType kind(982, CShapeType::kUnsetNameId, { 17 });
    return kind;
}

const CTestShapeType& WingKind()
{
    static const CTestShapeType kind(983, CShapeType::kUnsetNameId, { 17, 21 });
    return kind;
}

// A kind whose second part is not the post kind's.
const CTestShapeType& BarKind()
{
    // It has as many parts as the post kind, but neither covers the other: 10 and 21 against 10
    // and 17.
    static const CTestShapeType kind(984, CShapeType::kUnsetNameId, { 21 });
    return kind;
}

// A shape's colours: each of the kind's parts, part 10 first, with the colours given.
CPartColours Colours(const CShapeType& kind, const std::vector<int32_t>& indices)
{
    // For the wing kind, { 0, 44, 100 } gives colour 0 to part 10, 44 to part 17 and 100 to part
    // 21. Too few colours make at() throw.
    CPartColours colours = kind.GetPartColours();
    size_t i = 0;
    for (const auto& [part, unused] : kind.GetPartColours().GetParts())
        colours.SetColourIndex(part, indices.at(i++));
    return colours;
}

// Every offered part's colours, read through the set's own interface.
std::vector<std::vector<int32_t>> Rows(const CColorSet& set)
{
    // Builds one row for each offered part, so a row number here is the one that GetColour and
    // SetColour take, not a part number.
    std::vector<std::vector<int32_t>> rows;
    for (int32_t row = 0; row < set.GetShownCount(); ++row) {
        rows.emplace_back();
        for (int32_t i = 0; i < set.GetColourCount(row); ++i)
            rows.back().push_back(set.GetColour(row, i));
    }
    return rows;
}

using Parts = std::vector<std::pair<int32_t, int32_t>>;

Parts PartsOf(const CPartColours& colours)
{
    // Kept in a variable so that begin and end belong to the same container. The pairs are copied
    // in order, so the tests compare the order of parts too.
    const auto parts = colours.GetParts();
    return { parts.begin(), parts.end() };
}

TEST(CColorSet, APartTheShapesDisagreeOnIsOfferedWithEachColourAndLeftOutOfTheResult)
{
    CColorSet set(true);
    set.Add(&WingKind(), 0, Colours(WingKind(), { 0, 44, 100 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 5, 44, 100 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 0, 20, 100 }));
    // Part 10 came in as 0, 5 and 0: a colour is listed once, in the order first met.
    EXPECT_EQ(Rows(set), (std::vector<std::vector<int32_t>> { { 0, 5 }, { 44, 20 }, { 100 } }));
    // Only the part they agree on reaches the shapes: the others keep their own colours.
    EXPECT_EQ(PartsOf(set.GetCommittedColours()), (Parts { { 21, 100 } }));
    EXPECT_EQ(set.GetShapeCount(), 3);
}

TEST(CColorSet, AChosenColourCountsAsTheOnlyOneAndIsCommitted)
{
    CColorSet set(true);
    set.Add(&WingKind(), 0, Colours(WingKind(), { 0, 44, 100 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 5, 44, 100 }));
    // Row 0 is part 10. The shapes disagreed on it, so it was missing from the working colours and
    // now joins them at the end.
    set.SetColour(0, 77);
    EXPECT_EQ(set.GetColourCount(0), 1);
    EXPECT_EQ(set.GetColour(0, 0), 77);
    // Chosen, not yet committed.
    EXPECT_EQ(PartsOf(set.GetWorkingColours()), (Parts { { 17, 44 }, { 21, 100 }, { 10, 77 } }));
    EXPECT_EQ(PartsOf(set.GetCommittedColours()), (Parts { { 17, 44 }, { 21, 100 } }));
    set.Commit();
    EXPECT_EQ(set.GetCommittedColours().GetColourIndex(10), 77);
    EXPECT_EQ(Rows(set), (std::vector<std::vector<int32_t>> { { 77 }, { 44 }, { 100 } }));
}

TEST(CColorSet, RevertForgetsTheChoicesSinceTheLastCommit)
{
    CColorSet set(true);
    set.Add(&WingKind(), 0, Colours(WingKind(), { 0, 44, 100 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 5, 44, 100 }));
    set.SetColour(1, 60);
    set.Commit();
    set.SetColour(0, 77);
    set.SetColour(1, 61);
    // The choices 77 and 61 go, but the committed 60 stays. Row 0 offers 0 and 5 again, so a
    // choice must not erase the colours that came from the shapes.
    set.Revert();
    EXPECT_EQ(set.GetWorkingColours(), set.GetCommittedColours());
    EXPECT_EQ(PartsOf(set.GetCommittedColours()), (Parts { { 17, 60 }, { 21, 100 } }));
    EXPECT_EQ(Rows(set), (std::vector<std::vector<int32_t>> { { 0, 5 }, { 60 }, { 100 } }));
}

// The kinds to add, in order, with the parts and the reference kind expected. The name becomes
// part of the test's name, so it must be unique and free of spaces.
struct KindsCase {
    const char* name;
    std::vector<const CTestShapeType*> kinds;
    std::vector<int32_t> offeredParts;
    const CTestShapeType* reference;
};

class CColorSetKindsTest : public testing::TestWithParam<KindsCase> {};

// Offered parts follow the reference kind: the kind of most parts when they cover every part
// met, else the kind of fewest, whose parts must then be on every shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CColorSetKindsTest,
    testing::Values(KindsCase { "OneKind", { &PostKind(), &PostKind() }, { 10, 17 }, &PostKind() },
                    KindsCase { "LargerKindCoversTheOther", { &PostKind(), &WingKind() }, { 10, 17, 21 }, &WingKind() },
                    KindsCase { "LargerKindFirst", { &WingKind(), &LineKind() }, { 10, 17, 21 }, &WingKind() },
                    KindsCase { "NeitherCoversTheOther", { &PostKind(), &BarKind() }, { 10 }, &PostKind() },
                    KindsCase { "LargestCoversTheOthers", { &WingKind(), &PostKind(), &BarKind() }, { 10, 17, 21 }, &WingKind() },
                    KindsCase { "SmallestSpeaks", { &PostKind(), &BarKind(), &LineKind() }, { 10 }, &LineKind() }),
    [](const testing::TestParamInfo<KindsCase>& info) { return std::string(info.param.name); });

TEST_P(CColorSetKindsTest, OfferTheReferenceKindsParts)
{
    CColorSet set(true);
    for (const CTestShapeType* kind : GetParam().kinds)
        set.Add(kind, 0, kind->GetPartColours());
    std::vector<int32_t> offered;
    for (const auto& [part, unused] : set.GetWorkingColours().GetParts())
        offered.push_back(part);
    EXPECT_EQ(set.GetShownCount(), static_cast<int32_t>(GetParam().offeredParts.size()));
    // Take "NeitherCoversTheOther": each kind has two of the three parts met, so neither covers
    // them all. The post kind, added first, is the reference, and its part 17 drops out because
    // the bar kind lacks it.
    EXPECT_EQ(offered, GetParam().offeredParts);
    EXPECT_EQ(set.GetReferenceKind(), GetParam().reference);
    EXPECT_EQ(set.IsAllOfOneKind(), GetParam().name == std::string("OneKind"));
}

TEST(CColorSet, WithoutSolidPartsOnlyTheLinePartIsOffered)
{
    // False limits the offer to part 10, and the committed colours shrink with it.
    CColorSet set(false);
    set.Add(&WingKind(), 0, Colours(WingKind(), { 3, 44, 100 }));
    EXPECT_EQ(Rows(set), (std::vector<std::vector<int32_t>> { { 3 } }));
    EXPECT_EQ(PartsOf(set.GetCommittedColours()), (Parts { { 10, 3 } }));
}

TEST(CColorSet, TheVariantIsTheReferenceKindsWhileItsShapesAgree)
{
    CColorSet set(true);
    set.Add(&PostKind(), 2, PostKind().GetPartColours());
    set.Add(&WingKind(), 3, WingKind().GetPartColours());
    // The wing kind covers the post kind, so its variant 3 counts and the post's 2 doesn't.
    EXPECT_EQ(set.GetVariant(), 3);
    set.Add(&WingKind(), 4, WingKind().GetPartColours());
    // Two wing shapes now disagree, 3 against 4, which gives 0.
    EXPECT_EQ(set.GetVariant(), 0);
    set.SetVariantOverride(1);
    EXPECT_EQ(set.GetVariant(), 1);
    // A negative override lifts the earlier one, and the shapes' own answer returns.
    set.SetVariantOverride(-1);
    EXPECT_EQ(set.GetVariant(), 0);
}

TEST(CColorSet, DefaultsOfOneKindAreItsColoursOverlaidWithTheWorkingOnes)
{
    SetPrefString(L"983Color", "");
    CColorSet set(true);
    set.Add(&WingKind(), 0, Colours(WingKind(), { 0, 44, 100 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 5, 44, 100 }));
    set.SetColour(1, 60);
    set.StoreAsDefaults();
    // Starts from the kind's own colours, so a part that was not stored keeps its default after
    // loading.
    CPartColours stored = WingKind().GetPartColours();
    stored.LoadFromPrefs(L"983");
    // Part 10, which the shapes disagree on, keeps the kind's default.
    EXPECT_EQ(stored.GetColourIndex(10), WingKind().GetPartColours().GetColourIndex(10));
    EXPECT_EQ(stored.GetColourIndex(17), 60);
    EXPECT_EQ(stored.GetColourIndex(21), 100);
}

TEST(CColorSet, DefaultsOfSeveralKindsAreNotStored)
{
    CColorSet set(true);
    set.Add(&PostKind(), 0, Colours(PostKind(), { 5, 44 }));
    set.Add(&WingKind(), 0, Colours(WingKind(), { 5, 44, 100 }));
    set.StoreAsDefaults();
    // The fallback "none" comes back only if nothing is stored under the key, which is named after
    // the kind's id.
    EXPECT_EQ(GetPrefString(L"982Color", "none"), "none");
    EXPECT_EQ(GetPrefString(L"983Color", "none"), "none");
}

TEST(CColorSet, ResetEmptiesTheSet)
{
    CColorSet set(true);
    set.Add(&WingKind(), 2, Colours(WingKind(), { 5, 44, 100 }));
    set.SetVariantOverride(3);
    set.Reset();
    EXPECT_EQ(set.GetShownCount(), 0);
    EXPECT_EQ(set.GetShapeCount(), 0);
    EXPECT_EQ(set.GetReferenceKind(), nullptr);
    // The override of 3 must go as well, or it would carry over to the next shapes.
    EXPECT_EQ(set.GetVariant(), 0);
    EXPECT_TRUE(set.GetCommittedColours().GetParts().empty());
}

TEST(CColorSet, APartOrColourOutsideTheSetFailsACheckAndGivesZero)
{
    CColorSet set(true);
    set.Add(&LineKind(), 0, Colours(LineKind(), { 3 }));
    set.Add(&LineKind(), 0, Colours(LineKind(), { 5 }));
    CExpectedCheck expected("ColorSet");
    // The line kind has one part with two colours, so row 1 and colour 2 are the first positions
    // out of range.
    EXPECT_EQ(set.GetColourCount(1), 0);
    EXPECT_EQ(set.GetColourCount(-1), 0);
    EXPECT_EQ(set.GetColour(1, 0), 0);
    EXPECT_EQ(set.GetColour(0, 2), 0);
    set.SetColour(1, 9);
    // A null kind fails a check and is not added, so the shape count stays at 2.
    set.Add(nullptr, 0, Colours(LineKind(), { 7 }));
    EXPECT_EQ(expected.GetCount(), 6);
    EXPECT_EQ(set.GetShapeCount(), 2);
}

}
