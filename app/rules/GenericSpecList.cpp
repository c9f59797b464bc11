/*
 * Provides the rule set with the widest choice of chute lengths and the finest steps of jump
 * height among the lists. Sizes are looked up by index in constant arrays, and the jump table is
 * filled by a loop on first use. It excludes no kinds and renames nothing, but adds eight included
 * kinds.
 */
#include "rules/GenericSpecList.h"

#include "rules/JumpHeightTable.h"

#include "StringTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 660 }, { 960, 540 } };
constexpr float kChuteLengths[] = { 1080, 1200, 1320, 1440, 1560 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 480 }, { 960, 360 } };

}

std::wstring CGenericSpecList::GetShortName() const
{
    // The name comes from the string table, where other lists such as CFCISpecList return a fixed
    // literal.
    return GetString(2675);
}

int32_t CGenericSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CGenericSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CGenericSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CGenericSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CGenericSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CGenericSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CGenericSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The step must stay even, since AddHeight checks for that. Planks and length are both
        // derived: 6 inches gives a length of 120 and 2 planks. The loop ends at 26, the highest
        // height accepted, but the default stays at 24 inches because 260 is above the limit of
        // 240.
        for (int32_t inches = 4; inches <= 26; inches += 2)
            heights.AddHeight(inches, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

void CGenericSpecList::FillKindSets()
{
    // pause box, water jump, wishing-well jump, hoop, barrel, gate, tango mat, mini chute
    for (uint32_t type : { 220, 360, 390, 115, 25, 113, 410, 400 })
        AddIncludedType(type);
}

// Left empty, so this list puts no wording of its own in place of the usual names.
void CGenericSpecList::FillNameOverrides()
{
}
