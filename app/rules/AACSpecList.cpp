/*
 * Holds the obstacle sizes, jump heights, kind sets and names of the AAC rule list. A caller asks
 * for a count, then for each row by index, and gets the figures through reference parameters. The
 * two Fill methods pass their entries on through inherited Add methods.
 */
#include "rules/AACSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 600 }, { 1080, 660 } };
// Lengths are in tenths of an inch, so 1260 is 10 feet 6 inches.
constexpr float kChuteLengths[] = { 1260 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 } };

}

int32_t CAACSpecList::GetAFrameSizeCount() const
{
    // Counted from the table, so a new row needs no change here.
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CAACSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // The index is the row's place in the table: 0 gives an apex of 600, 1 gives 660. Reordering
    // the rows changes what an index means.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CAACSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CAACSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CAACSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CAACSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CAACSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        // Runs on the first call only. All objects of the class then share the table, and the
        // returned reference stays valid while the program runs.
        CJumpHeightTable heights;
        // With the length left at 0, the 4-inch height gets a long jump of 8 inches and the
        // 24-inch height one of 48.
        heights.AddHeight(4, 1, 0, Unit::Inches);
        heights.AddHeight(8, 2, 0, Unit::Inches);
        heights.AddHeight(12, 3, 0, Unit::Inches);
        heights.AddHeight(16, 3, 0, Unit::Inches);
        heights.AddHeight(20, 4, 0, Unit::Inches);
        heights.AddHeight(24, 5, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

// These type numbers and the ids in FillNameOverrides() are two separate numberings.
void CAACSpecList::FillKindSets()
{
    // ascending double jump, water jump, collapsed tunnel
    for (uint32_t type : { 20, 360, 50 })
        AddExcludedType(type);
    // pause box
    for (uint32_t type : { 220 })
        AddIncludedType(type);
}

void CAACSpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Collapsible Tunnel");
    AddNameOverride(2597, L"Broad Jump");
    AddNameOverride(2623, L"Teeter");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Flexible Tunnel");
    // The three forms of a jump have linked ids: winged is wingless plus 52, plain is 2665 plus
    // half the distance from 2601. So 2609 goes with 2661 and 2669, and a new wording belongs in
    // all three.
    AddNameOverride(2601, L"Wingless One-Bar Jump");
    AddNameOverride(2603, L"Wingless Bar Jump");
    AddNameOverride(2605, L"Wingless Double Bar Jump");
    AddNameOverride(2609, L"Wingless Ascending Spread Jump");
    AddNameOverride(2653, L"Winged One-Bar Jump");
    AddNameOverride(2655, L"Winged Bar Jump");
    AddNameOverride(2657, L"Winged Double Bar Jump");
    AddNameOverride(2661, L"Winged Ascending Spread Jump");
    AddNameOverride(2665, L"One-Bar Jump");
    AddNameOverride(2666, L"Bar Jump");
    AddNameOverride(2667, L"Double Bar Jump");
    AddNameOverride(2669, L"Ascending Spread Jump");
}
