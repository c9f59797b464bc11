/*
 * Provides the AKC rule list's sizes, jump heights, excluded kinds and names. Each size table is
 * read by position, with the count telling how far the index may go. The jump heights are built
 * once and handed out by reference.
 */
#include "rules/AKCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 660 }, { 1080, 600 } };
// 9 feet in tenths of an inch; it equals the A-frame's plank length but is a separate figure.
constexpr float kChuteLengths[] = { 1080 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 } };

}

int32_t CAKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CAKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // Index 0 is the 660 apex and 1 the 600 one, the reverse of the AAC list. An index therefore
    // has a meaning only together with its list.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CAKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CAKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CAKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CAKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CAKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        heights.AddHeight(4, 1, 8, Unit::Inches);
        heights.AddHeight(8, 2, 16, Unit::Inches);
        // The plank count does not rise with each height: 12 and 16 inches both have 3, 20 and 24
        // both have 4.
        heights.AddHeight(12, 3, 24, Unit::Inches);
        heights.AddHeight(16, 3, 32, Unit::Inches);
        heights.AddHeight(20, 4, 40, Unit::Inches);
        heights.AddHeight(24, 4, 48, Unit::Inches);
        // Twice 26 would be 52, so this length of 54 has to be written out; a 0 here would make
        // the long jump 2 inches shorter.
        heights.AddHeight(26, 5, 54, Unit::Inches);
        return heights;
    }();
    return table;
}

void CAKCSpecList::FillKindSets()
{
    // brush jump, water jump, collapsed tunnel
    for (uint32_t type : { 40, 360, 50 })
        AddExcludedType(type);
}

void CAKCSpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Closed Tunnel");
    AddNameOverride(2597, L"Broad Jump");
    AddNameOverride(2615, L"Panel Jump");
    AddNameOverride(2623, L"Seesaw");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2633, L"Pause Table");
    // In this list 2607 is the ascending spread and 2609 the triple bar, whereas the AAC list
    // calls 2609 the ascending spread. Names therefore cannot be copied from list to list by id.
    // Each wingless name has a winged partner 52 higher.
    AddNameOverride(2605, L"Wingless Double Bar Jump");
    AddNameOverride(2607, L"Wingless Ascending Spread Jump");
    AddNameOverride(2609, L"Wingless Triple Bar Jump");
    AddNameOverride(2657, L"Winged Double Bar Jump");
    AddNameOverride(2659, L"Winged Ascending Spread Jump");
    AddNameOverride(2661, L"Winged Triple Bar Jump");
    AddNameOverride(2667, L"Double Bar Jump");
    AddNameOverride(2668, L"Ascending Spread Jump");
    AddNameOverride(2669, L"Triple Bar Jump");
}
