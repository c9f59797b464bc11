/*
 * Supplies the UKC list's sizes, jump heights, kinds and obstacle names. The size getters read the
 * arrays at the top by position, and the counts come from the same arrays, so the two agree.
 * Unlike a list that only drops kinds, this one also adds some, so FillKindSets fills both sets.
 */
#include "rules/UKCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 960, 480 }, { 800, 420 }, { 1080, 500 } };
// 132 inches, kept although the collapsed tunnel is among the excluded kinds.
constexpr float kChuteLengths[] = { 1320 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 960, 360 }, { 1440, 480 } };

}

int32_t CUKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CUKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // The array is not sorted by size: index 0 is the 96-inch plank, 1 the 80-inch and 2 the
    // 108-inch. Sorting it would change what an index means.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CUKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CUKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CUKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CUKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

// Built once, on the first call, and shared by later ones.
const CJumpHeightTable& CUKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The planks are fixed here and only the length is derived, as twice the height: 4, 8, 14
        // and 20 inches give long jumps of 8, 16, 28 and 40.
        heights.AddHeight(4, 1, 0, Unit::Inches);
        heights.AddHeight(8, 2, 0, Unit::Inches);
        heights.AddHeight(14, 3, 0, Unit::Inches);
        heights.AddHeight(20, 4, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

// UsesKind consults the excluded set for standard kinds and the included set for the others, so an
// id put in the wrong set has no effect.
void CUKCSpecList::FillKindSets()
{
    // level double jump, ascending double jump, collapsed tunnel, water jump, wall, viaduct,
    // window jump, platform jump
    for (uint32_t type : { 150, 20, 50, 360, 357, 353, 380, 240 })
        AddExcludedType(type);
    // log jump, picket-fence jump, hoop tunnel, sway bridge, swing plank, pause box, barrel
    for (uint32_t type : { 170, 230, 120, 280, 290, 220, 25 })
        AddIncludedType(type);
}

// Keyed by display-name id. The wingless, winged and plain forms of a hurdle have separate ids,
// such as 2601, 2653 and 2665 for the single bar, so a change of wording has to be made in all
// three.
void CUKCSpecList::FillNameOverrides()
{
    AddNameOverride(2567, L"Bush Fence Hurdle");
    AddNameOverride(2569, L"Closed Tunnel");
    AddNameOverride(2633, L"Pause Table");
    AddNameOverride(2597, L"Long Hurdle");
    AddNameOverride(2615, L"High Hurdle");
    AddNameOverride(2623, L"Teeter-Totter");
    AddNameOverride(2637, L"Tire/Hoop Jump");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2647, L"Water Hurdle");
    AddNameOverride(2601, L"Wingless Single Bar Hurdle");
    AddNameOverride(2603, L"Wingless Rail Fence Hurdle");
    AddNameOverride(2609, L"Wingless Spread Hurdle");
    AddNameOverride(2653, L"Winged Single Bar Hurdle");
    AddNameOverride(2655, L"Winged Rail Fence Hurdle");
    AddNameOverride(2661, L"Winged Spread Hurdle");
    AddNameOverride(2665, L"Single Bar Hurdle");
    AddNameOverride(2666, L"Rail Fence Hurdle");
    AddNameOverride(2669, L"Spread Hurdle");
}
