/*
 * Supplies the UKI list's sizes, jump heights, excluded kinds and obstacle names. Counts and
 * lookups read the same arrays, so an index below the count names an entry. The jump heights spell
 * out both planks and lengths instead of leaving them to be derived.
 */
#include "rules/UKISpecList.h"

#include "rules/JumpHeightTable.h"

#include <iterator>

namespace {

using CPlankSize = CSpecList::CPlankSize;
using Unit = CJumpHeightTable::Unit;

// Plank length and apex height.
constexpr CPlankSize kAFrameSizes[] = { { 1080, 670 }, { 1080, 630 } };
// 162 inches, kept although FillKindSets excludes the collapsed tunnel.
constexpr float kChuteLengths[] = { 1620 };
// Plank length and height.
constexpr CPlankSize kDogWalkSizes[] = { { 1440, 510 } };

}

int32_t CUKISpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CUKISpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    // Both entries have a 108-inch plank and differ only in apex height, 67 or 63 inches, so the
    // index cannot be told from the plank length alone.
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CUKISpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CUKISpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CUKISpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CUKISpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

// Built on the first call and kept until exit, so callers may hold the reference.
const CJumpHeightTable& CUKISpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        // The one length here that is not twice the height: 6 inches, where a 0 would give 8.
        // Replacing it with 0 would therefore change the long jump.
        heights.AddHeight(4, 1, 6, Unit::Inches);
        heights.AddHeight(8, 1, 16, Unit::Inches);
        heights.AddHeight(12, 2, 24, Unit::Inches);
        heights.AddHeight(16, 3, 32, Unit::Inches);
        heights.AddHeight(20, 4, 40, Unit::Inches);
        // 22 and 24 inches both take five planks, so the plank count does not identify the height.
        heights.AddHeight(22, 5, 44, Unit::Inches);
        heights.AddHeight(24, 5, 48, Unit::Inches);
        return heights;
    }();
    return table;
}

// These are type ids, whereas the overrides below use display-name ids; the two number ranges must
// not be mixed.
void CUKISpecList::FillKindSets()
{
    // collapsed tunnel, one-bar jump, panel jump, water jump, brush jump, level double jump,
    // triple jump
    for (uint32_t type : { 50, 200, 210, 360, 40, 150, 330 })
        AddExcludedType(type);
}

// A name id without an entry here falls back to the UI string in GetObstacleName.
void CUKISpecList::FillNameOverrides()
{
    AddNameOverride(2597, L"Long Jump");
    AddNameOverride(2623, L"Teeter");
    AddNameOverride(2637, L"Tire Jump");
    AddNameOverride(2639, L"Pipe Tunnel");
    AddNameOverride(2603, L"Wingless Jump");
    AddNameOverride(2607, L"Wingless Ascending Spread Jump");
    AddNameOverride(2655, L"Winged Jump");
    AddNameOverride(2659, L"Winged Ascending Spread Jump");
    AddNameOverride(2666, L"Jump");
    AddNameOverride(2668, L"Ascending Spread Jump");
}
