/*
 * Holds the figures and wording of the FCI rules and picks the address of the rules by UI
 * language. Sizes come from constant arrays by index, and long jumps from a table built on first
 * use with lengths given in centimetres. Unlike the other lists, this one excludes obstacles by
 * name id as well as by type.
 */
#include "rules/FCISpecList.h"

#include "rules/JumpHeightTable.h"

#include "StringTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 684 } };
constexpr float kChuteLengths[] = { 1140 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 } };

}

int32_t CFCISpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CFCISpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CFCISpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CFCISpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CFCISpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CFCISpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CFCISpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // Centimetres become whole tenths of an inch: 45 / 0.254 is about 177.2, stored as 177.
        // The heights remain in inches.
        heights.AddHeight(12, 2, 45, Unit::Centimetres);
        heights.AddHeight(16, 3, 80, Unit::Centimetres);
        // This length equals the one for 16 inches, 315 once stored. For a height between the two,
        // Lookup rounds to 320 and then clamps back to 315.
        heights.AddHeight(20, 4, 80, Unit::Centimetres);
        // The stored length is 531, for which PlanksForLength would give 5 planks, so the explicit
        // 4 matters.
        heights.AddHeight(24, 4, 135, Unit::Centimetres);
        return heights;
    }();
    return table;
}

std::string CFCISpecList::GetRuleLink1() const
{
    // The comparison is exact, so a code such as "de-AT" or "DE" does not count as German and gets
    // the general address.
    const std::wstring language = GetString(2006);
    const bool hasOwn = language == L"fr" || language == L"de" || language == L"es";
    // With "de" the setting read is the key followed by "-de"; with "en" it is the key alone.
    return GetRuleLinkSetting(hasOwn ? GetRuleLinkKey(1) + L"-" + language : GetRuleLinkKey(1));
}

// A type covers an obstacle kind as a whole, while a name id singles out one form of it. The
// winged ids 2655 and 2659 are therefore not excluded along with the wingless 2603 and 2607.
void CFCISpecList::FillKindSets()
{
    // level double jump, triple jump, table, collapsed tunnel
    for (uint32_t type : { 150, 330, 300, 50 })
        AddExcludedType(type);
    // The wingless single bar, one-bar and ascending double jumps.
    for (CStringTable::Id nameId : { 2603, 2601, 2607 })
        AddExcludedNameId(nameId);
}

void CFCISpecList::FillNameOverrides()
{
    AddNameOverride(2623, L"See-saw");
    AddNameOverride(2639, L"Tube Tunnel");
    AddNameOverride(2569, L"Flat Tunnel");
    AddNameOverride(2649, L"Weaving Poles");
    AddNameOverride(2567, L"Brush Hurdle");
    AddNameOverride(2637, L"Tyre");
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2643, L"Viaduct");
    AddNameOverride(2645, L"Wall");
    AddNameOverride(2603, L"Wingless Single Jump");
    AddNameOverride(2607, L"Wingless Spread Hurdle");
    AddNameOverride(2609, L"Wingless Triple Jump");
    AddNameOverride(2655, L"Winged Single Jump");
    AddNameOverride(2659, L"Winged Spread Hurdle");
    AddNameOverride(2661, L"Winged Triple Jump");
    AddNameOverride(2668, L"Spread Hurdle");
    AddNameOverride(2665, L"Single Jump");
    AddNameOverride(2669, L"Triple Jump");
}
