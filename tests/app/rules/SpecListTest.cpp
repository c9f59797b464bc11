/*
 * Checks the list of rules that GetSpecList gives for each index: its names, the kinds it offers,
 * its sizes, safety zones, jump heights and rule links. The index constants tie the tests to
 * tables of expected values, which are laid out in index order. Small helpers turn the getters
 * that write through reference parameters into values that can be compared whole. Where a bad
 * index should fail a check, a CExpectedCheck is put in scope before the call and its count is
 * compared afterwards. The tests of the region and of the rule links first write the settings that
 * the lists then read.
 */
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "measure/RegionSettings.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"
#include "shapes/ShapeType.h"

#include "ExpectedCheck.h"
#include "LocaleInfo.h"
#include "Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Indexes into GetSpecList, and also positions in the tables of names, kinds and default heights
// below, so a new list needs its entry at the same position in each. The list called kRestricted
// here has the short name "Extras".
constexpr int32_t kGeneric = 0, kAKC = 1, kUSDAA = 2, kNADAC = 3, kAAC = 4, kUKC = 5, kFCI = 6, kKennelClub = 7,
                  kCKC = 8, kRestricted = 9, kASCA = 10, kCPE = 11, kNZKC = 12, kTDAA = 13, kADAA = 14, kUKI = 15,
                  kCHUK = 16, kHoopers = 17, kANKC = 18;

TEST(SpecList, EachListSitsAtItsIndexUnderItsShortName)
{
    // The array takes its length from these names while the loop runs to kCount, so there must be
    // a name for each list or the loop reads past the end.
    const wchar_t* const names[] = { L"Generic", L"AKC",  L"USDAA", L"NADAC", L"AAC",  L"UKC",  L"FCI",
                                     L"Kennel Club", L"CKC", L"Extras", L"ASCA", L"CPE", L"NZKC", L"TDAA",
                                     L"ADAA", L"UKI", L"CHUK", L"Hoopers", L"ANKC" };
    for (int32_t index = 0; index < CSpecList::kCount; ++index) {
        EXPECT_EQ(GetSpecList(index).GetIndex(), index);
        EXPECT_EQ(GetSpecList(index).GetShortName(), names[index]) << index;
    }
}

TEST(SpecList, AnIndexAbove18GivesTheGenericList)
{
    // Comparing addresses shows that the very same list comes back, not an equal copy. 19 is the
    // first index past the last list.
    EXPECT_EQ(&GetSpecList(19), &GetSpecList(kGeneric));
    EXPECT_EQ(&GetSpecList(1000), &GetSpecList(kGeneric));
}

TEST(SpecList, ANegativeIndexIsAFailedCheckAndGivesTheGenericList)
{
    // Fetched before the expected check is in scope, so the count of 1 belongs to the call with -1
    // alone.
    const CSpecList* generic = &GetSpecList(kGeneric);
    CExpectedCheck expected("SpecList");
    EXPECT_EQ(&GetSpecList(-1), generic);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(SpecList, TheRegionChoosesTheDefaultList)
{
    // DE and an empty region both end at kFCI. AU gives kADAA, index 14, and not kANKC, index 18.
    struct {
        const wchar_t* country;
        int32_t index;
    } const regions[] = { { L"AU", kADAA }, { L"CA", kAAC }, { L"GB", kKennelClub }, { L"NZ", kNZKC },
                          { L"US", kAKC },  { L"DE", kFCI }, { L"", kFCI } };
    for (const auto& region : regions)
        EXPECT_EQ(DefaultSpecListIndex(CLocaleInfo(region.country, false, L'.')), region.index) << region.country;
}

TEST(SpecList, TheMachinesRegionChoosesTheDefaultList)
{
    // The overload without an argument takes its region from these settings, so they must be set
    // before it is called.
    SetRegionSettings(CLocaleInfo(L"NZ", true, L','));
    EXPECT_EQ(DefaultSpecListIndex(), kNZKC);
}

// One expected name: the index of the list, the string id asked for and the text that should come
// back.
struct CNameCase {
    int32_t list;
    CStringTable::Id nameId;
    const wchar_t* name;
};

TEST(SpecList, ObstacleNamesAreTheOrganisationsOwnElseTheUIString)
{
    // The same id can give different texts: KindPipeTunnel is "Open Tunnel" for kAKC but "Pipe
    // Tunnel" for kGeneric and kCHUK.
    const CNameCase cases[] = {
        { kGeneric, UiText::KindPipeTunnel, L"Pipe Tunnel" },
        { kAKC, UiText::KindPipeTunnel, L"Open Tunnel" },
        { kAKC, UiText::KindCollapsedTunnel, L"Closed Tunnel" },
        { kAKC, UiText::KindWeavePoles, L"Weave Poles" },
        { kUSDAA, UiText::FamilySingleBarJump, L"Hurdle" },
        { kUSDAA, UiText::FamilyTripleJump, L"Extended Spread Hurdle" },
        { kKennelClub, UiText::KindAFrame, L"\"A\" Ramp" },
        { kUKC, UiText::KindTireJump, L"Tire/Hoop Jump" },
        { kCHUK, UiText::KindPipeTunnel, L"Pipe Tunnel" },
        { kCHUK, UiText::KindTireJump, L"Tire Jump" },
        { kANKC, UiText::KindAFrame, L"Scramble" },
        { kRestricted, UiText::KindWall, L"Wall" },
    };
    for (const CNameCase& c : cases)
        EXPECT_EQ(GetObstacleName(GetSpecList(c.list), c.nameId), c.name) << c.list << " " << c.nameId;
}

// Every type id of a kind.
const std::vector<uint32_t> kAllTypeIds = { 10,  20,  25,  30,  40,  50,  60,  70,  80,  90,  100, 110,
                                            113, 115, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210,
                                            220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330,
                                            340, 350, 353, 357, 360, 370, 380, 390, 400, 410 };
// The kinds that a list must switch on.
const std::set<uint32_t> kOptionalKinds = { 25,  30,  60,  70,  113, 115, 120, 170, 220,
                                            230, 240, 280, 290, 360, 380, 390, 400, 410 };

// How a list departs from the standard offer. The excluded set counts only for kinds outside
// kOptionalKinds, the included set only for kinds in it. So 360 among the excluded of list 1 has
// no effect: being optional, it is refused already because it isn't included. A row left out of
// the table would be two empty sets, which expect all the standard kinds and none of the optional
// ones.
struct CKindSets {
    std::set<uint32_t> excluded;
    std::set<uint32_t> included;
};

// The organisations' kinds, by list index.
const CKindSets kKindSets[CSpecList::kCount] = {
    { {}, { 220, 360, 390, 115, 25, 113, 410, 400 } },
    { { 40, 360, 50 }, {} },
    { { 40, 360, 50 }, {} },
    { { 300, 200, 150, 330, 210, 180, 360, 40, 357, 353, 20, 250, 50 }, { 115, 25 } },
    { { 20, 360, 50 }, { 220 } },
    { { 150, 20, 50, 360, 357, 353, 380, 240 }, { 170, 230, 120, 280, 290, 220, 25 } },
    { { 150, 330, 300, 50 }, {} },
    { { 150, 330, 353 }, { 220, 360, 390 } },
    { { 20, 360, 50 }, {} },
    { { 10, 20, 40, 50, 80, 90, 100, 110, 130, 140, 150, 180, 190, 200, 210, 250, 260, 270, 300, 310, 320, 330, 340,
        350, 353, 357, 360, 370 },
      { 30, 60, 70, 240, 380 } },
    { { 300, 200, 20, 330, 210, 180, 360, 40, 357, 353 }, {} },
    { { 150, 40, 353, 50 }, { 115, 25 } },
    { { 150, 360, 353, 357, 390, 50, 70 }, {} },
    { { 200, 330, 160, 150, 20, 180, 357, 353, 50 }, {} },
    { { 360, 150, 160, 200 }, {} },
    { { 50, 200, 210, 360, 40, 150, 330 }, {} },
    { { 10,  20,  30,  40,  50,  60,  70,  100, 113, 120, 150, 160, 170, 180, 200, 210,
        220, 230, 240, 250, 260, 280, 290, 300, 320, 330, 353, 357, 360, 370, 380, 390 },
      { 115, 25, 400, 410 } },
    { { 10,  20,  30,  40,  50,  60,  70,  100, 120, 150, 160, 170, 180, 200, 210,
        220, 230, 240, 250, 260, 280, 290, 300, 320, 330, 353, 357, 360, 380, 390 },
      { 115, 25, 113, 410 } },
    { { 50, 200, 210, 360, 40, 150, 330, 300, 353, 357 }, {} },
};

// The parameter is a list index, so a failure names the list it belongs to.
class SpecListKinds : public testing::TestWithParam<int32_t> {};

TEST_P(SpecListKinds, StandardKindsUnlessExcludedOthersOnlyWhereIncluded)
{
    const CKindSets& sets = kKindSets[GetParam()];
    const CSpecList& list = GetSpecList(GetParam());
    for (uint32_t typeId : kAllTypeIds) {
        // For list 4, kind 10 is standard and not excluded, so it is expected; 20 is standard but
        // excluded, so it is not. Kind 220 is optional and included, so it is expected; 230 is
        // optional and not included, so it is not.
        const bool expected =
            kOptionalKinds.count(typeId) ? sets.included.count(typeId) != 0 : sets.excluded.count(typeId) == 0;
        EXPECT_EQ(IsTypeAllowed(list, typeId), expected) << "type " << typeId;
    }
}

// Range leaves out its end, so the parameters run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(Lists, SpecListKinds, testing::Range(0, CSpecList::kCount));

// Asks the list about the ids in kAllTypeIds and collects those it allows. An id missing from that
// table would not show up here, even if the list allowed it.
std::set<uint32_t> AllowedKinds(int32_t index)
{
    std::set<uint32_t> allowed;
    // The ids are in ascending order, so the end of the set is the right hint for each insertion.
    std::copy_if(kAllTypeIds.begin(), kAllTypeIds.end(), std::inserter(allowed, allowed.end()),
                 [index](uint32_t typeId) { return IsTypeAllowed(GetSpecList(index), typeId); });
    return allowed;
}

TEST(SpecList, TheBarrelIsOfferedOnlyWhereAListIncludesIt)
{
    // Kind 25 is optional, so the result must match the rows of kKindSets that include 25: 0, 3,
    // 5, 11, 16 and 17.
    std::set<int32_t> offering;
    for (int32_t index = 0; index < CSpecList::kCount; ++index)
        if (IsTypeAllowed(GetSpecList(index), 25))
            offering.insert(index);
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(offering, (std::set<int32_t> { kGeneric, kNADAC, kUKC, kCPE, kCHUK, kHoopers }));
}

TEST(SpecList, TheWaterJumpNeedsAListThatIncludesIt)
{
    // Kind 360 is optional: kAKC refuses it by not including it, while the other two lists include
    // it.
    EXPECT_FALSE(IsTypeAllowed(GetSpecList(kAKC), 360));
    EXPECT_TRUE(IsTypeAllowed(GetSpecList(kGeneric), 360));
    EXPECT_TRUE(IsTypeAllowed(GetSpecList(kKennelClub), 360));
}

TEST(SpecList, HoopersAndCHUKOfferTheirOwnFewKinds)
{
    // The lines, paths, numbers, figures, text, areas and the pipe tunnel stay in both.
    EXPECT_EQ(AllowedKinds(kCHUK),
              (std::set<uint32_t> { 25, 80, 90, 110, 115, 130, 140, 190, 270, 310, 340, 350, 400, 410 }));
    // Against kCHUK, this list gains 113 and 370 and lacks 400.
    EXPECT_EQ(AllowedKinds(kHoopers),
              (std::set<uint32_t> { 25, 80, 90, 110, 113, 115, 130, 140, 190, 270, 310, 340, 350, 370, 410 }));
    EXPECT_EQ(GetObstacleName(GetSpecList(kCHUK), UiText::KindPipeTunnel), L"Pipe Tunnel");
}

TEST(SpecList, AnUnknownKindIsNotOffered)
{
    // The ids 0 and 999 are in no set of any list, so the rule "allowed unless excluded" would let
    // them through. An id must therefore be known as a kind before that rule applies. The same
    // goes for a name id that leads to no kind.
    for (int32_t index : { kGeneric, kAKC, kRestricted }) {
        EXPECT_FALSE(IsTypeAllowed(GetSpecList(index), 0));
        EXPECT_FALSE(IsTypeAllowed(GetSpecList(index), 999));
        EXPECT_FALSE(IsNameIdAllowed(GetSpecList(index), UiText::KindMultiple));
        EXPECT_FALSE(IsNameIdAllowed(GetSpecList(index), 5000));
    }
}

TEST(SpecList, FCIRefusesThreeWinglessNamesOfKindsItKeeps)
{
    // A refusal can be finer than a kind: the wingless name is turned down while the winged name
    // of the same kind passes. So a refused name doesn't prove that its kind is refused.
    const CSpecList& fci = GetSpecList(kFCI);
    for (CStringTable::Id wingless : { UiText::KindWinglessOneBar, UiText::KindWinglessSingleBar, UiText::KindWinglessAscendingDouble })
        EXPECT_FALSE(IsNameIdAllowed(fci, wingless)) << wingless;
    for (CStringTable::Id winged : { UiText::KindWingedOneBar, UiText::KindWingedSingleBar, UiText::KindWingedAscendingDouble })
        EXPECT_TRUE(IsNameIdAllowed(fci, winged)) << winged;
    // Other lists keep the wingless names.
    EXPECT_TRUE(IsNameIdAllowed(GetSpecList(kAKC), UiText::KindWinglessSingleBar));
}

TEST(SpecList, ANameIsOfferedWhereItsKindIs)
{
    EXPECT_FALSE(IsNameIdAllowed(GetSpecList(kAKC), UiText::KindWaterJump));
    EXPECT_TRUE(IsNameIdAllowed(GetSpecList(kGeneric), UiText::KindWaterJump));
    EXPECT_TRUE(IsNameIdAllowed(GetSpecList(kAKC), UiText::KindWinglessTripleJump));
    // A winged name gets no special pass: kFCI refuses this one, though it accepts the three
    // winged names tested above.
    EXPECT_FALSE(IsNameIdAllowed(GetSpecList(kFCI), UiText::KindWingedTripleJump));
    EXPECT_TRUE(IsNameIdAllowed(GetSpecList(kCHUK), UiText::KindMiniChute));
    // The bar jumps' own names find no kind: only their wingless and winged names do.
    EXPECT_FALSE(IsNameIdAllowed(GetSpecList(kGeneric), UiText::FamilyAscendingDoubleJump));
    EXPECT_FALSE(IsNameIdAllowed(GetSpecList(kGeneric), UiText::FamilyTripleJump));
}

// A length and height pair as the size getters write it. The defaulted comparison is exact, with
// no tolerance, and also serves the comparison of whole vectors.
struct CSize {
    float length;
    float height;
    bool operator==(const CSize&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CSize. A
// failure then shows "1080 x 660" instead of raw bytes.
void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.length << " x " << size.height;
}

// Makes room for as many sizes as the list reports, then lets the getter fill each through
// references. The indexes stay below the count, so no fallback size can slip in, and a list
// without sizes gives an empty vector.
std::vector<CSize> AFrameSizes(const CSpecList& list)
{
    std::vector<CSize> sizes(static_cast<size_t>(list.GetAFrameSizeCount()));
    for (size_t i = 0; i < sizes.size(); ++i)
        list.GetAFrameSize(static_cast<int32_t>(i), sizes[i].length, sizes[i].height);
    return sizes;
}

std::vector<CSize> DogWalkSizes(const CSpecList& list)
{
    std::vector<CSize> sizes(static_cast<size_t>(list.GetDogWalkSizeCount()));
    for (size_t i = 0; i < sizes.size(); ++i)
        list.GetDogWalkSize(static_cast<int32_t>(i), sizes[i].length, sizes[i].height);
    return sizes;
}

// Gathers chute lengths in the same way, but the getter writes a single value for each index.
std::vector<float> ChuteLengths(const CSpecList& list)
{
    std::vector<float> lengths(static_cast<size_t>(list.GetChuteLengthCount()));
    for (size_t i = 0; i < lengths.size(); ++i)
        list.GetChuteLength(static_cast<int32_t>(i), lengths[i]);
    return lengths;
}

TEST(SpecList, StandardSizesComeInTheListsOrder)
{
    // Vectors compare in order, so the position of a size matters as well as its value. Index 0
    // need not be the smallest or the largest: kUKC starts with 960, then 800, then 1080.
    EXPECT_EQ(AFrameSizes(GetSpecList(kGeneric)), (std::vector<CSize> { { 1080, 660 }, { 960, 540 } }));
    EXPECT_EQ(AFrameSizes(GetSpecList(kUKC)), (std::vector<CSize> { { 960, 480 }, { 800, 420 }, { 1080, 500 } }));
    EXPECT_EQ(AFrameSizes(GetSpecList(kNZKC)),
              (std::vector<CSize> { { 1084, 648 }, { 1104, 660 }, { 1123, 672 }, { 1140, 684 } }));
    EXPECT_EQ(ChuteLengths(GetSpecList(kGeneric)), (std::vector<float> { 1080, 1200, 1320, 1440, 1560 }));
    EXPECT_EQ(ChuteLengths(GetSpecList(kASCA)), (std::vector<float> { 1320, 1440 }));
    EXPECT_EQ(DogWalkSizes(GetSpecList(kTDAA)), (std::vector<CSize> { { 960, 330 }, { 1200, 420 }, { 1440, 510 } }));
    EXPECT_EQ(DogWalkSizes(GetSpecList(kANKC)), (std::vector<CSize> { { 1380, 480 } }));
}

TEST(SpecList, AnIndexBeyondSeveralSizesIsAFailedCheckAndGivesTheFallback)
{
    CSize size { 0, 0 };
    float length = 0;
    CExpectedCheck expected("SpecList");
    // kUKC has three sizes, so 3 is the first index too high. The fallback here equals its last
    // size.
    GetSpecList(kUKC).GetAFrameSize(3, size.length, size.height);
    EXPECT_EQ(size, (CSize { 1080, 500 }));
    // The fallback is not simply the last entry: the last of the four sizes is 1140 x 684, but
    // 1080 x 684 comes back.
    GetSpecList(kNZKC).GetAFrameSize(4, size.length, size.height);
    EXPECT_EQ(size, (CSize { 1080, 684 }));
    // A negative index is treated like one too high and gives 1560, not the first length, 1080.
    GetSpecList(kGeneric).GetChuteLength(-1, length);
    EXPECT_EQ(length, 1560);
    GetSpecList(kTDAA).GetDogWalkSize(7, size.length, size.height);
    EXPECT_EQ(size, (CSize { 1440, 510 }));
    // One failed check for each of the four calls.
    EXPECT_EQ(expected.GetCount(), 4);
}

TEST(SpecList, ASingleSizeStandsForAnyIndex)
{
    CSize size { 0, 0 };
    float length = 0;
    // With a single size the index isn't looked at: 5 here and -3 below both give that size, and
    // no failed check is expected.
    GetSpecList(kFCI).GetAFrameSize(5, size.length, size.height);
    EXPECT_EQ(size, (CSize { 1080, 684 }));
    GetSpecList(kKennelClub).GetChuteLength(2, length);
    EXPECT_EQ(length, 1560);
    GetSpecList(kAKC).GetDogWalkSize(-3, size.length, size.height);
    EXPECT_EQ(size, (CSize { 1440, 480 }));
}

TEST(SpecList, TheRestrictedListHasNoSizes)
{
    const CSpecList& restricted = GetSpecList(kRestricted);
    EXPECT_EQ(restricted.GetAFrameSizeCount(), 0);
    EXPECT_EQ(restricted.GetChuteLengthCount(), 0);
    EXPECT_EQ(restricted.GetDogWalkSizeCount(), 0);
    // Start values that no size would have, each different, so that the end of the test can tell
    // whether a getter wrote anything.
    CSize size { -1, -2 };
    float length = -3;
    CExpectedCheck expected("SpecList");
    // With no size to fall back on, the getter fails a check and leaves the caller's variables as
    // they were. A caller must therefore look at the count first or set its variables beforehand.
    restricted.GetAFrameSize(0, size.length, size.height);
    restricted.GetDogWalkSize(0, size.length, size.height);
    restricted.GetChuteLength(0, length);
    EXPECT_EQ(expected.GetCount(), 3);
    EXPECT_EQ(size, (CSize { -1, -2 }));
    EXPECT_EQ(length, -3);
}

TEST(SpecList, DimensionDefaultsDifferWhereTheOrganisationSaysSo)
{
    EXPECT_EQ(GetSpecList(kGeneric).GetWidthDefault(3), 540);
    // The argument picks one of the list's widths: kAKC has 540 for 1 and 600 for 2.
    EXPECT_EQ(GetSpecList(kAKC).GetWidthDefault(1), 540);
    EXPECT_EQ(GetSpecList(kAKC).GetWidthDefault(2), 600);
    EXPECT_EQ(GetSpecList(kANKC).GetWidthDefault(3), 600);
    EXPECT_EQ(GetSpecList(kUKC).GetWidthDefault(1), 480);
    EXPECT_EQ(GetSpecList(kTDAA).GetWidthDefault(2), 300);

    EXPECT_EQ(GetSpecList(kGeneric).GetTunnelLength(), 1800);
    EXPECT_EQ(GetSpecList(kUKC).GetTunnelLength(), 1920);
    EXPECT_EQ(GetSpecList(kFCI).GetTunnelLength(), 1417);
    EXPECT_EQ(GetSpecList(kTDAA).GetTunnelDiameter(), 160);
    EXPECT_EQ(GetSpecList(kFCI).GetChuteDiameter(), 235);
    EXPECT_EQ(GetSpecList(kUKC).GetWeavePoleCount(), 9);
    EXPECT_EQ(GetSpecList(kKennelClub).GetWeaveSpacing(), 230);
    EXPECT_EQ(GetSpecList(kCPE).GetDoubleJumpMarkRatio(), 0.5f);
    // The comparison is exact, so the suffix matters: 0.85 as a double is a different number from
    // 0.85f.
    EXPECT_EQ(GetSpecList(kKennelClub).GetDoubleJumpMarkRatio(), 0.85f);
    EXPECT_EQ(GetSpecList(kADAA).GetDoubleJumpMarkDrop(), 50);
}

TEST(SpecList, OnlyAKCStartsTheSetUpReferenceFromTheOrigin)
{
    // Walking through all the lists also proves that the others answer false, which a test of kAKC
    // alone would miss.
    for (int32_t index = 0; index < CSpecList::kCount; ++index)
        EXPECT_EQ(GetSpecList(index).UsesSetUpReferenceDefault(), index == kAKC) << index;
}

TEST(SpecList, ThreeListsStartSpreadsLevel)
{
    // The default is true except for indexes 4, 5 and 12.
    for (int32_t index = 0; index < CSpecList::kCount; ++index)
        EXPECT_EQ(GetSpecList(index).GetAscendingDefault(), index != kAAC && index != kUKC && index != kNZKC)
            << index;
}

// A safety zone in the order the getters write it, depth first and then width. Swapping the fields
// would swap the values in every comparison.
struct CZone {
    float depth;
    float width;
    bool operator==(const CZone&) const = default;
};

void PrintTo(const CZone& zone, std::ostream* out)
{
    *out << zone.depth << " x " << zone.width;
}

// Calls one of the zone getters, given as a pointer to member, on the list at the index. The
// parentheses around the .* expression are needed because a call binds more tightly than .* does.
template <typename Slot>
CZone ZoneOf(int32_t index, Slot slot)
{
    CZone zone { 0, 0 };
    (GetSpecList(index).*slot)(zone.depth, zone.width);
    return zone;
}

TEST(SpecList, ApproachSafetyZones)
{
    EXPECT_EQ(ZoneOf(kGeneric, &CSpecList::GetAFrameSafetyZone), (CZone { 720, 600 }));
    EXPECT_EQ(ZoneOf(kGeneric, &CSpecList::GetWallSafetyZone), (CZone { 720, 1080 }));
    EXPECT_EQ(ZoneOf(kGeneric, &CSpecList::GetTireSafetyZone), (CZone { 1200, 720 }));
    // The depth agrees with the generic wall zone, but the width is 840 instead of 1080.
    EXPECT_EQ(ZoneOf(kAKC, &CSpecList::GetWallSafetyZone), (CZone { 720, 840 }));
    EXPECT_EQ(ZoneOf(kCPE, &CSpecList::GetAFrameSafetyZone), (CZone { 720, 1560 }));
    EXPECT_EQ(ZoneOf(kCPE, &CSpecList::GetDogWalkSafetyZone), (CZone { 720, 1200 }));
    EXPECT_EQ(ZoneOf(kCPE, &CSpecList::GetSpreadJumpSafetyZone), (CZone { 720, 1080 }));
    EXPECT_EQ(ZoneOf(kCPE, &CSpecList::GetTireSafetyZone), (CZone { 1200, 600 }));
    EXPECT_EQ(ZoneOf(kFCI, &CSpecList::GetAFrameSafetyZone), (CZone { 1200, 600 }));
    EXPECT_EQ(ZoneOf(kFCI, &CSpecList::GetLongJumpSafetyZone), (CZone { 960, 840 }));
    EXPECT_EQ(ZoneOf(kUSDAA, &CSpecList::GetSeeSawSafetyZone), (CZone { 720, 600 }));
    // The getters share one signature, which lets the braced list deduce a single pointer type. A
    // getter with other parameters could not join it.
    for (auto slot : { &CSpecList::GetAFrameSafetyZone, &CSpecList::GetDogWalkSafetyZone,
                       &CSpecList::GetSeeSawSafetyZone, &CSpecList::GetWallSafetyZone,
                       &CSpecList::GetLongJumpSafetyZone, &CSpecList::GetSpreadJumpSafetyZone,
                       &CSpecList::GetTireSafetyZone })
        EXPECT_EQ(ZoneOf(kHoopers, slot), (CZone { 720, 600 }));
}

TEST(SpecList, EachListsJumpHeightsBuildWithTheirDefaultHeight)
{
    // Expected default heights by list index. The array has kCount elements, so a list added
    // without a value here would be expected to have a default of 0.
    const float defaults[CSpecList::kCount] = { 240, 240, 240, 200, 240, 200, 240, 240, 240, 240,
                                                240, 240, 240, 160, 220, 240, 40,  40,  240 };
    for (int32_t index = 0; index < CSpecList::kCount; ++index) {
        const CJumpHeightTable& heights = GetSpecList(index).GetJumpHeights();
        // Two calls must give the same object, so a reference to the table can be kept and isn't
        // built anew for each call.
        EXPECT_EQ(&heights, &GetSpecList(index).GetJumpHeights());
        EXPECT_EQ(heights.GetDefaultHeight(), defaults[index]) << index;
    }
    EXPECT_EQ(GetSpecList(kGeneric).GetJumpHeights().GetEntries().size(), 12u);
    // These heights differ from the lists' defaults: 20 against 160 here, and 260 against 220
    // below.
    EXPECT_TRUE(GetSpecList(kTDAA).GetJumpHeights().HasHeight(20));
    EXPECT_TRUE(GetSpecList(kADAA).GetJumpHeights().HasHeight(260));
}

TEST(SpecList, KennelClubLengthsComeFromCentimetres)
{
    const auto& entries = GetSpecList(kKennelClub).GetJumpHeights().GetEntries();
    // The entries are keyed by jump height. The assertion stops the test when the key is missing,
    // before at() would throw.
    ASSERT_TRUE(entries.count(120));
    EXPECT_EQ(entries.at(120).length, 236);
    EXPECT_EQ(entries.at(120).planks, 2);
    ASSERT_TRUE(entries.count(240));
    // 150 / 2.54 is 59.06 inches, held in tenths of an inch and rounded to 591.
    EXPECT_EQ(entries.at(240).length, 591); // 150 cm
}

TEST(SpecList, RuleLinksAreSettingsOfTheLinksAListHas)
{
    const CSpecList& akc = GetSpecList(kAKC);
    // Asked before the setting is stored: a link that is not set reads as an empty string.
    EXPECT_EQ(akc.GetRuleLink1(), "");
    SetPrefString(L"AKCRuleLink1", std::wstring(L"http://127.0.0.1/akc"));
    // kAKC has no third link, so this stored value must not come through GetRuleLink3.
    SetPrefString(L"AKCRuleLink3", std::wstring(L"http://127.0.0.1/none"));
    EXPECT_TRUE(akc.HasRuleLink1());
    EXPECT_EQ(akc.GetRuleLink1(), "http://127.0.0.1/akc");
    EXPECT_FALSE(akc.HasRuleLink3());
    EXPECT_EQ(akc.GetRuleLink3(), "");
    // The UI speaks English, which has no FCI address of its own.
    SetPrefString(L"FCIRuleLink1", std::wstring(L"http://127.0.0.1/fci"));
    // Stored to show that a key with a language suffix is passed over while the interface speaks
    // another language.
    SetPrefString(L"FCIRuleLink1-fr", std::wstring(L"http://127.0.0.1/fci-fr"));
    EXPECT_EQ(GetSpecList(kFCI).GetRuleLink1(), "http://127.0.0.1/fci");
}

}
