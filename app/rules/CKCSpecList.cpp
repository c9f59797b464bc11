/*
 * Supplies the obstacle sizes, jump heights, excluded kinds and obstacle names of one rule set.
 * Each group of sizes sits in a constant array: a caller reads its count, then asks for indexes
 * from 0 to one below that count. The jump table is built on the first request and shared by all
 * instances from then on. The two Fill methods register their entries one at a time through Add
 * calls.
 */
#include "rules/CKCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 960, 590 }, { 1080, 660 } };
constexpr float kChuteLengths[] = { 1620 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 }, { 960, 360 } };

}

int32_t CCKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CCKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // The position in the array is the index: 0 gives 960 by 590 and 1 gives 1080 by 660.
    // Inserting a size ahead of these changes what an index already held by a caller means.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CCKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CCKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CCKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CCKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CCKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        heights.AddHeight(4, 1, 0, Unit::Inches);
        heights.AddHeight(8, 2, 0, Unit::Inches);
        heights.AddHeight(12, 3, 0, Unit::Inches);
        // The count given here replaces the derived one: 16 inches stores a length of 320, for
        // which PlanksForLength would give 3 planks, not 4.
        heights.AddHeight(16, 4, 0, Unit::Inches);
        heights.AddHeight(20, 5, 0, Unit::Inches);
        // This also becomes the default height, as its key of 240 is the highest that AddHeight
        // takes for one.
        heights.AddHeight(24, 5, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

void CCKCSpecList::FillKindSets()
{
    // ascending double jump, water jump, collapsed tunnel
    for (uint32_t type : { 20, 360, 50 })
        AddExcludedType(type);
}

void CCKCSpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Closed Tunnel");
    AddNameOverride(2615, L"Panel Jump");
    AddNameOverride(2623, L"Teeter");
    AddNameOverride(2633, L"Pause Table");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2601, L"Wingless One Bar Jump");
    AddNameOverride(2603, L"Wingless Bar Jump");
    AddNameOverride(2605, L"Wingless Double Bar Jump");
    AddNameOverride(2609, L"Wingless Ascending Spread Jump or Triple Bar Jump");
    // A winged id is its wingless id plus 52, as 2653 is to 2601, so a change to one group usually
    // has a partner in the other.
    AddNameOverride(2653, L"Winged One Bar Jump");
    AddNameOverride(2655, L"Winged Bar Jump");
    AddNameOverride(2657, L"Winged Double Bar Jump");
    AddNameOverride(2661, L"Winged Ascending Spread Jump or Triple Bar Jump");
    AddNameOverride(2665, L"One Bar Jump");
    AddNameOverride(2666, L"Bar Jump");
    AddNameOverride(2667, L"Double Bar Jump");
    AddNameOverride(2669, L"Ascending Spread Jump or Triple Bar Jump");
}
