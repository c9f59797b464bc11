#include "rules/RestrictedSpecList.h"

#include "rules/JumpHeightTable.h"

#include "StringTable.h"

namespace {

using Unit = CJumpHeightTable::Unit;

}

std::wstring CRestrictedSpecList::GetShortName() const
{
    return GetString(2676);
}

int32_t CRestrictedSpecList::GetAFrameSizeCount() const
{
    return 0;
}

void CRestrictedSpecList::GetAFrameSize(int32_t, float&, float&) const
{
    ReportBadSizeIndex();
}

int32_t CRestrictedSpecList::GetChuteLengthCount() const
{
    return 0;
}

void CRestrictedSpecList::GetChuteLength(int32_t, float&) const
{
    ReportBadSizeIndex();
}

int32_t CRestrictedSpecList::GetDogWalkSizeCount() const
{
    return 0;
}

void CRestrictedSpecList::GetDogWalkSize(int32_t, float&, float&) const
{
    ReportBadSizeIndex();
}

const CJumpHeightTable& CRestrictedSpecList::GetJumpHeights() const
{
    // Height in inches, planks (0: as the length needs), long-jump length (0: twice the height).
    static const CJumpHeightTable table = [] {
        CJumpHeightTable heights;
        heights.AddHeight(24, 0, 0, Unit::Inches);
        return heights;
    }();
    return table;
}

void CRestrictedSpecList::FillKindSets()
{
    // text, obstacle number, dog path, handler and judge paths, start and finish lines, straight
    // line, human figure, dog figure, unusable area, seesaw, A-frame, dog walk, weave poles,
    // table, pipe tunnel, collapsed tunnel, tire jump, long jump, panel jump, wall, viaduct, brush
    // jump, water jump, one-bar jump, single bar jump, level double jump, ascending double jump,
    // triple jump
    for (uint32_t type : { 310, 190, 90, 140, 110, 270, 130, 80, 350, 250, 10, 100, 370, 300, 340,
                           50, 320, 180, 210, 357, 353, 40, 360, 200, 260, 150, 20, 330 })
        AddExcludedType(type);
    // barrel jump, crawl tunnel, crossover, platform jump, window jump
    for (uint32_t type : { 30, 60, 70, 240, 380 })
        AddIncludedType(type);
}

void CRestrictedSpecList::FillNameOverrides()
{
}
