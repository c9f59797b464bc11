#include "rules/HoopersSpecList.h"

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

int32_t CHoopersSpecList::GetAFrameSizeCount() const
{
    return static_cast<int32_t>(std::size(kAFrameSizes));
}

void CHoopersSpecList::GetAFrameSize(int32_t index, float& plankLength, float& apexHeight) const
{
    const CPlankSize size = SizeAt(kAFrameSizes, index);
    plankLength = size.length;
    apexHeight = size.height;
}

int32_t CHoopersSpecList::GetChuteLengthCount() const
{
    return static_cast<int32_t>(std::size(kChuteLengths));
}

void CHoopersSpecList::GetChuteLength(int32_t index, float& length) const
{
    length = SizeAt(kChuteLengths, index);
}

int32_t CHoopersSpecList::GetDogWalkSizeCount() const
{
    return static_cast<int32_t>(std::size(kDogWalkSizes));
}

void CHoopersSpecList::GetDogWalkSize(int32_t index, float& plankLength, float& height) const
{
    const CPlankSize size = SizeAt(kDogWalkSizes, index);
    plankLength = size.length;
    height = size.height;
}

const CJumpHeightTable& CHoopersSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        heights.AddHeight(4, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

void CHoopersSpecList::FillKindSets()
{
    // A-frame, ascending double jump, barrel jump, brush jump, collapsed tunnel, crawl tunnel,
    // crossover, dog walk, hoop tunnel, level double jump, old triple jump, log jump, long jump,
    // one-bar jump, panel jump, pause box, picket-fence jump, platform jump, seesaw, single bar
    // jump, sway bridge, swing plank, table, tire jump, triple jump, viaduct, wall, water jump,
    // window jump, wishing-well jump
    for (uint32_t type : { 10, 20, 30, 40, 50, 60, 70, 100, 120, 150, 160, 170, 180, 200, 210, 220,
                           230, 240, 250, 260, 280, 290, 300, 320, 330, 353, 357, 360, 380, 390 })
        AddExcludedType(type);
    // hoop, barrel, gate, tango mat
    for (uint32_t type : { 115, 25, 113, 410 })
        AddIncludedType(type);
}

void CHoopersSpecList::FillNameOverrides()
{
}
