/*
 * Supplies the TDAA list's sizes, jump heights, excluded kinds and obstacle names. The size arrays
 * serve both the counts and the lookups, so a dialog's index is a position in them and a new entry
 * raises the count by itself.
 */
#include "rules/TDAASpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 800, 440 }, { 840, 470 }, { 960, 530 }, { 1080, 600 } };
// 120 inches. The length is still offered although FillKindSets excludes the collapsed tunnel,
// type 50.
constexpr float kChuteLengths[] = { 1200 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 960, 330 }, { 1200, 420 }, { 1440, 510 } };

}

int32_t CTDAASpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CTDAASpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // Index 2, for example, gives a plank of 96 inches with an apex at 53.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CTDAASpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CTDAASpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CTDAASpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CTDAASpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

// The table is built on the first call and kept until exit, so the returned reference stays valid
// between calls. Each height leaves its long-jump length at 0: 16 inches goes with 32.
const CJumpHeightTable& CTDAASpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        for (int32_t inches : { 2, 4, 8, 12, 16 })
            heights.AddHeight(inches, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

// Both triple jumps are listed because 330 and 160 are separate type ids under one name.
void CTDAASpecList::FillKindSets()
{
    // one-bar jump, triple jump, old triple jump, level double jump, ascending double jump, long
    // jump, wall, viaduct, collapsed tunnel
    for (uint32_t type : { 200, 330, 160, 150, 20, 180, 357, 353, 50 })
        AddExcludedType(type);
}

// The keys are display-name ids, not the type ids used above. These texts are literals, so they
// stay the same in any UI language.
void CTDAASpecList::FillNameOverrides()
{
    AddNameOverride(2569, L"Collapsed Tunnel");
    AddNameOverride(2623, L"Teeter");
    AddNameOverride(2637, L"Tire");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2603, L"Non-winged Jump");
    AddNameOverride(2655, L"Winged Jump");
    AddNameOverride(2666, L"Jump");
}
