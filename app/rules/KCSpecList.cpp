/*
 * Describes one rule set with a single size each for A-frame, chute and dog walk, and long jumps
 * measured in centimetres. Callers go through count and index as with the other lists, so a
 * further size can be added to an array without touching the methods. The jump table is built at
 * the first request, and the reference returned stays good for later calls.
 */
#include "rules/KCSpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 670 } };
constexpr float kChuteLengths[] = { 1560 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 } };

}

int32_t CKCSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CKCSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // With one entry, 0 is the sole index that names a real size: 1080 by 670.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CKCSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CKCSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CKCSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CKCSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CKCSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The lowest height also sets the scale below it: 60 cm is stored as 236, so at a height
        // of 80 Lookup scales to about 157 and rounds to 160, with 2 planks.
        heights.AddHeight(12, 2, 60, Unit::Centimetres);
        heights.AddHeight(16, 3, 90, Unit::Centimetres);
        heights.AddHeight(20, 4, 120, Unit::Centimetres);
        // 150 cm is stored as 591. Above this height the length grows by twice the excess, so a
        // height of 260 gives 631.
        heights.AddHeight(24, 5, 150, Unit::Centimetres);
        return heights;
    }();
    return table;
}

// The included water jump, 360, is one that CCKCSpecList and CNZKCSpecList exclude, so these
// groups differ between lists that otherwise look alike.
void CKCSpecList::FillKindSets()
{
    // level double jump, triple jump, viaduct
    for (uint32_t type : { 150, 330, 353 })
        AddExcludedType(type);
    // pause box, water jump, wishing-well jump
    for (uint32_t type : { 220, 360, 390 })
        AddIncludedType(type);
}

void CKCSpecList::FillNameOverrides()
{
    // The escaped quotes are part of the name itself, which reads "A" Ramp with the marks around
    // the letter.
    AddNameOverride(2561, L"\"A\" Ramp");
    AddNameOverride(2569, L"Collapsible Tunnel");
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2623, L"See-Saw");
    AddNameOverride(2637, L"Hoop Jump");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2649, L"Weaving Poles");
    AddNameOverride(2567, L"Brush Fence");
    AddNameOverride(2601, L"Wingless One-Bar Hurdle");
    AddNameOverride(2603, L"Wingless Hurdle");
    AddNameOverride(2607, L"Wingless Rising Spread Jump");
    AddNameOverride(2653, L"Winged One-Bar Hurdle");
    AddNameOverride(2655, L"Winged Hurdle");
    AddNameOverride(2659, L"Winged Rising Spread Jump");
    AddNameOverride(2665, L"One-Bar Hurdle");
    AddNameOverride(2666, L"Hurdle");
    AddNameOverride(2668, L"Rising Spread Jump");
}
