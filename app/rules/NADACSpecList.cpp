#include "rules/NADACSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 960, 560 }, { 1080, 600 } };
constexpr float kChuteLengths[] = { 1200 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 } };

}

int32_t CNADACSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CNADACSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CNADACSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CNADACSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CNADACSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CNADACSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CNADACSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        for (int32_t inches : { 4, 8, 12, 16, 20 })
            heights.AddHeight(inches, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

void CNADACSpecList::FillKindSets()
{
    // table, one-bar jump, level double jump, triple jump, panel jump, long jump, water jump,
    // brush jump, wall, viaduct, ascending double jump, seesaw, collapsed tunnel
    for (uint32_t type : { 300, 200, 150, 330, 210, 180, 360, 40, 357, 353, 20, 250, 50 })
        AddExcludedType(type);
    // hoop, barrel
    for (uint32_t type : { 115, 25 })
        AddIncludedType(type);
}

void CNADACSpecList::FillNameOverrides()
{
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Open Tunnel");
    AddNameOverride(2603, L"Wingless Jump");
    AddNameOverride(2655, L"Winged Jump");
    AddNameOverride(2666, L"Jump");
}
