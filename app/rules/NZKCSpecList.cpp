/*
 * Gives the measurements, jump heights, exclusions and obstacle names of one rule set. The A-frame
 * has four sizes and its own fallback, while chute and dog walk have one size each. Long jumps are
 * given in centimetres and converted to tenths of an inch when the table is built, once, on first
 * use. This list excludes kinds but adds no included ones.
 */
#include "rules/NZKCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1084, 648 }, { 1104, 660 }, { 1123, 672 }, { 1140, 684 } };
constexpr float kChuteLengths[] = { 1380 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1180, 430 } };

}

int32_t CNZKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

// Valid indexes run from 0, 1084 by 648, to 3, 1140 by 684. Index 4 yields the fallback of 1080 by
// 684, which has the height of the last entry but a shorter plank, so the result alone does not
// reveal a bad index.
void CNZKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // An index beyond them falls back to a size that is none of them.
    const CPlankSize size = SizeAt(kAFrameSizes, index, CPlankSize { 1080, 684 });
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CNZKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CNZKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CNZKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CNZKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CNZKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        heights.AddHeight(10, 2, 45, Unit::Centimetres);
        // 10 and 12 inches share 45 cm, stored as 177, so heights between them keep that length
        // and 2 planks.
        heights.AddHeight(12, 2, 45, Unit::Centimetres);
        heights.AddHeight(14, 3, 70, Unit::Centimetres);
        // The gap from 14 to 20 inches is filled by Lookup. A height of 160 lies a third of the
        // way from 276 to 374, about 308.7, which rounds to 300 with 3 planks.
        heights.AddHeight(20, 4, 95, Unit::Centimetres);
        heights.AddHeight(24, 5, 130, Unit::Centimetres);
        return heights;
    }();
    return table;
}

// The wall, wishing-well jump and crossover are excluded here but not in CKCSpecList, which even
// includes the wishing-well jump.
void CNZKCSpecList::FillKindSets()
{
    // level double jump, water jump, viaduct, wall, wishing-well jump, collapsed tunnel, crossover
    for (uint32_t type : { 150, 360, 353, 357, 390, 50, 70 })
        AddExcludedType(type);
}

void CNZKCSpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Collapsible Tunnel/Tube");
    AddNameOverride(2623, L"See-Saw");
    AddNameOverride(2637, L"Hoop");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2649, L"Weaving Poles");
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2603, L"Wingless Hurdle");
    AddNameOverride(2607, L"Wingless Asymetrical Spread Jump");
    AddNameOverride(2609, L"Wingless Multiple Bar Ascending Spread Jump");
    // Winged, wingless and plain forms have separate ids, so one wording is entered for each:
    // 2603, 2655 and 2666 make up the hurdle group.
    AddNameOverride(2655, L"Winged Hurdle");
    AddNameOverride(2659, L"Winged Asymetrical Spread Jump");
    AddNameOverride(2661, L"Winged Multiple Bar Ascending Spread Jump");
    AddNameOverride(2666, L"Hurdle");
    AddNameOverride(2668, L"Asymetrical Spread Jump");
    AddNameOverride(2669, L"Multiple Bar Ascending Spread Jump");
}
