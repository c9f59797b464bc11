/*
 * Gives the sizes, jump heights, excluded kinds and names of the ASCA rule list. Sizes are looked
 * up by index in constant tables, and the height table is filled by a loop on first use. The Fill
 * methods register what is left out and what is called by another name.
 */
#include "rules/ASCASpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 600 } };
// 11 and 12 feet, in tenths of an inch. The order has no link to the two dog walk rows.
constexpr float kChuteLengths[] = { 1320, 1440 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 960, 360 }, { 1440, 500 } };

}

int32_t CASCASpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CASCASpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // One row, so 0 is the only index.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CASCASpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CASCASpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CASCASpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CASCASpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    // Length and height are taken from one row: planks of 960 go with a height of 360, planks of
    // 1440 with 500.
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CASCASpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // No height has a plank count or length of its own, so a loop will do; 12 inches gets a
        // long jump of 24. A height with its own figures would need a separate call.
        for (int32_t inches : { 4, 8, 12, 16, 20, 24 })
            heights.AddHeight(inches, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

// Of the two double jumps only the ascending one, 20, is excluded. The level one, 150, stays, and
// the Double Bar Jump names below are the only double names set.
void CASCASpecList::FillKindSets()
{
    // table, one-bar jump, ascending double jump, triple jump, panel jump, long jump, water jump,
    // brush jump, wall, viaduct
    for (uint32_t type : { 300, 200, 20, 330, 210, 180, 360, 40, 357, 353 })
        AddExcludedType(type);
}

void CASCASpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Closed Tunnel");
    AddNameOverride(2623, L"Teeter-Totter");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2603, L"Wingless Jump");
    AddNameOverride(2605, L"Wingless Double Bar Jump");
    AddNameOverride(2655, L"Winged Jump");
    AddNameOverride(2657, L"Winged Double Bar Jump");
    AddNameOverride(2666, L"Jump");
    AddNameOverride(2667, L"Double Bar Jump");
}
