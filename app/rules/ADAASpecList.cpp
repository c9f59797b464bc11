/*
 * Supplies the figures and wording of the ADAA rule list. Sizes sit in constant tables, each read
 * through a count and an indexed getter, so the rows can change without touching the methods. Jump
 * heights come as one shared table, while exclusions and names are registered entry by entry.
 */
#include "rules/ADAASpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 690 }, { 1080, 660 }, { 1080, 630 } };
// In tenths of an inch: 12 feet.
constexpr float kChuteLengths[] = { 1440 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 520 } };

}

int32_t CADAASpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CADAASpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // The rows run from the highest apex down, 690 at index 0 to 630 at index 2, all with the same
    // planks.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CADAASpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CADAASpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CADAASpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CADAASpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    // The table has a single row, so 0 is its only index.
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CADAASpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The lengths are written out, though each is twice its height, from 6 and 12 up to 26 and
        // 52.
        heights.AddHeight(6, 2, 12, Unit::Inches);
        heights.AddHeight(10, 3, 20, Unit::Inches);
        heights.AddHeight(16, 4, 32, Unit::Inches);
        heights.AddHeight(22, 4, 44, Unit::Inches);
        heights.AddHeight(26, 5, 52, Unit::Inches);
        return heights;
    }();
    return table;
}

// Type 160 is the old triple jump only. Type 330, the triple jump that some other lists exclude,
// is not in this set.
void CADAASpecList::FillKindSets()
{
    // water jump, level double jump, old triple jump, one-bar jump
    for (uint32_t type : { 360, 150, 160, 200 })
        AddExcludedType(type);
}

void CADAASpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Collapsible Tunnel");
    AddNameOverride(2623, L"See-Saw");
    AddNameOverride(2637, L"Tyre");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2567, L"Brush Hurdle");
    // Each hurdle needs a wingless, a winged and a plain name: 2603, 2655 and 2666 for the single,
    // 2607, 2659 and 2668 for the double, 2609, 2661 and 2669 for the triple. Change the three
    // together to keep the wording alike.
    AddNameOverride(2603, L"Wingless Hurdle");
    AddNameOverride(2607, L"Wingless Double Spread Hurdle");
    AddNameOverride(2609, L"Wingless Triple Spread Hurdle");
    AddNameOverride(2655, L"Wing Hurdle");
    AddNameOverride(2659, L"Winged Double Spread Hurdle");
    AddNameOverride(2661, L"Winged Triple Spread Hurdle");
    AddNameOverride(2666, L"Single Hurdle");
    AddNameOverride(2668, L"Double Spread Hurdle");
    AddNameOverride(2669, L"Triple Spread Hurdle");
}
