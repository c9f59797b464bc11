/*
 * Answers questions about one rule set from constants: sizes by index, the long jump for each
 * height, and the kinds and names that differ. The count methods measure the arrays themselves, so
 * adding a size needs no second edit. The jump table is created once, inside the first
 * GetJumpHeights call, and handed out by reference.
 */
#include "rules/CPESpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 600 } };
constexpr float kChuteLengths[] = { 1320 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 960, 360 }, { 1440, 480 } };

}

int32_t CCPESpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CCPESpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CCPESpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CCPESpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CCPESpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CCPESpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    // Index 0 is the 960 by 360 plank here, while CCKCSpecList has 1440 by 480 first, so an index
    // must not be carried from one list to another.
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CCPESpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The lengths are spelled out but equal what 0 would give, twice the height: 4 inches goes
        // with 8, stored as 80 tenths.
        heights.AddHeight(4, 1, 8, Unit::Inches);
        heights.AddHeight(8, 2, 16, Unit::Inches);
        // Four planks just pass the check in AddHeight, as 4 times 6 equals the length of 24. Left
        // at 0, the count would come out as 3 for the stored 240.
        heights.AddHeight(12, 4, 24, Unit::Inches);
        heights.AddHeight(16, 4, 32, Unit::Inches);
        heights.AddHeight(20, 5, 40, Unit::Inches);
        heights.AddHeight(24, 5, 48, Unit::Inches);
        return heights;
    }();
    return table;
}

// Excluded and included kinds go in through separate calls, and no type stands in both groups.
void CCPESpecList::FillKindSets()
{
    // level double jump, brush jump, viaduct, collapsed tunnel
    for (uint32_t type : { 150, 40, 353, 50 })
        AddExcludedType(type);
    // hoop, barrel
    for (uint32_t type : { 115, 25 })
        AddIncludedType(type);
}

void CCPESpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Closed Tunnel");
    AddNameOverride(2623, L"Teeter-Totter");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2633, L"Pause Table");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2597, L"Broad Jump");
    AddNameOverride(2665, L"Single Bar Jump");
    AddNameOverride(2603, L"Wingless Vertical Bar Jump");
    // The double jumps renamed here are 2607, 2659 and 2668. CCKCSpecList renames 2605, 2657 and
    // 2667 instead, so its entries cannot simply be copied over.
    AddNameOverride(2607, L"Wingless Double Jump");
    AddNameOverride(2609, L"Wingless Triple Spread Jump");
    AddNameOverride(2655, L"Winged Vertical Bar Jump");
    AddNameOverride(2659, L"Winged Double Jump");
    AddNameOverride(2661, L"Winged Triple Spread Jump");
    AddNameOverride(2666, L"Jump");
    AddNameOverride(2668, L"Double Jump");
    AddNameOverride(2669, L"Triple Spread Jump");
}
