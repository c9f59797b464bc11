/*
 * Answers size, jump-height, exclusion and naming questions for one rule set from constants held
 * here. Each size group pairs a count with a getter that reads the same table, so valid indices
 * run from 0 to the count less one. The jump heights are built once and shared, while the two Fill
 * methods hand exclusions and names over through Add calls.
 */
#include "rules/USDAASpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 660 }, { 1080, 600 } };
constexpr float kChuteLengths[] = { 1620 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 510 } };

}

int32_t CUSDAASpecList::GetAFrameSizeCount() const
{
    // Counting the array itself keeps this in step with GetAFrameSize: a row added to the table is
    // offered with no edit here.
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CUSDAASpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // The row order gives an index its meaning: 0 yields 1080 and 660, 1 yields 1080 and 600, so
    // reordering the rows changes what an index selects.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CUSDAASpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CUSDAASpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CUSDAASpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CUSDAASpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

// The table is a function-local static, filled on the first call and const afterwards; callers get
// a reference to that same object, which lasts until the program ends.
const CJumpHeightTable& CUSDAASpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The rows state their long-jump length outright, and it equals what 0 would mean: 24
        // inches high gives 48.
        heights.AddHeight(4, 1, 8, Unit::Inches);
        heights.AddHeight(8, 2, 16, Unit::Inches);
        heights.AddHeight(12, 2, 24, Unit::Inches);
        heights.AddHeight(16, 3, 32, Unit::Inches);
        heights.AddHeight(20, 4, 40, Unit::Inches);
        heights.AddHeight(24, 5, 48, Unit::Inches);
        return heights;
    }();
    return table;
}

void CUSDAASpecList::FillKindSets()
{
    // brush jump, water jump, collapsed tunnel
    for (uint32_t type : { 40, 360, 50 })
        AddExcludedType(type);
}

void CUSDAASpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Collapsed Tunnel");
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2623, L"See-Saw");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2601, L"Wingless One-Bar Hurdle");
    AddNameOverride(2603, L"Wingless Hurdle");
    AddNameOverride(2605, L"Wingless Parallel Spread Hurdle");
    AddNameOverride(2607, L"Wingless Ascending Spread Hurdle");
    AddNameOverride(2609, L"Wingless Extended Spread Hurdle");
    AddNameOverride(2653, L"Winged One-Bar Hurdle");
    AddNameOverride(2655, L"Winged Hurdle");
    AddNameOverride(2657, L"Winged Parallel Spread Hurdle");
    AddNameOverride(2659, L"Winged Ascending Spread Hurdle");
    AddNameOverride(2661, L"Winged Extended Spread Hurdle");
    AddNameOverride(2665, L"One-Bar Hurdle");
    AddNameOverride(2666, L"Hurdle");
    AddNameOverride(2667, L"Parallel Spread Hurdle");
    AddNameOverride(2668, L"Ascending Spread Hurdle");
    AddNameOverride(2669, L"Extended Spread Hurdle");
}
