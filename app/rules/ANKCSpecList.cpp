/*
 * Carries the ANKC rule list: obstacle sizes in small tables, one shared table of jump heights,
 * and the kinds and names in which the list departs from the common set. The size getters write
 * their results into the caller's variables.
 */
#include "rules/ANKCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 670 }, { 1080, 630 } };
// 13 feet 6 inches, in tenths of an inch.
constexpr float kChuteLengths[] = { 1620 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1380, 480 } };

}

int32_t CANKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CANKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // Only the apex differs between the rows: 670 at index 0, 630 at index 1.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CANKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CANKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CANKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CANKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CANKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The first number is still in inches although the unit is centimetres. The lengths fit
        // twice the height at 2.5 centimetres to the inch: 8 inches is 20, giving 40, and 24
        // inches is 60, giving 120.
        heights.AddHeight(8, 2, 40, Unit::Centimetres);
        heights.AddHeight(12, 2, 60, Unit::Centimetres);
        heights.AddHeight(16, 3, 80, Unit::Centimetres);
        heights.AddHeight(20, 4, 100, Unit::Centimetres);
        heights.AddHeight(24, 4, 120, Unit::Centimetres);
        return heights;
    }();
    return table;
}

// The comment below names the types in the order of the numbers, so a change to one must be made
// at the same place in the other. Exclusions and names are independent: type 200, the one-bar
// jump, is excluded here while One-Bar Hurdle names are set below.
void CANKCSpecList::FillKindSets()
{
    // collapsed tunnel, one-bar jump, panel jump, water jump, brush jump, level double jump,
    // triple jump, table, viaduct, wall
    for (uint32_t type : { 50, 200, 210, 360, 40, 150, 330, 300, 353, 357 })
        AddExcludedType(type);
}

void CANKCSpecList::FillNameOverrides()
{
    AddNameOverride(2561, L"Scramble");
    AddNameOverride(2597, L"Broad Jump");
    AddNameOverride(2623, L"Seesaw");
    AddNameOverride(2637, L"Hoop");
    AddNameOverride(2639, L"Flexible Tunnel");
    AddNameOverride(2649, L"Weaving Poles");
    AddNameOverride(2601, L"Wingless One-Bar Hurdle");
    AddNameOverride(2603, L"Wingless Hurdle");
    // The spread hurdle uses 2607, 2659 and 2668 only. The ids 2605 and 2609, double and triple
    // bar in the AKC list, get no name here, in line with the level double and triple jump being
    // excluded above.
    AddNameOverride(2607, L"Wingless Spread Hurdle");
    AddNameOverride(2653, L"Winged One-Bar Hurdle");
    AddNameOverride(2655, L"Winged Hurdle");
    AddNameOverride(2659, L"Winged Spread Hurdle");
    AddNameOverride(2665, L"One-Bar Hurdle");
    AddNameOverride(2666, L"Hurdle");
    AddNameOverride(2668, L"Spread Hurdle");
}
