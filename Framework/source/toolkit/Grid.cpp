#include "Grid.h"

#include "Check.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// The sum of tracks as one range: bounded only while every track with cells is.
class CTrackTotal {
public:
    void Add(const CGridTrack& track)
    {
        m_range.min += track.min;
        m_range.pref += track.pref;
        m_range.stretch += track.stretch;
        if (!track.hasCells)
            return;
        if (track.max == 0)
            m_unbounded = true;
        else
            m_range.max += track.max;
    }
    const CSizeRange& GetRange() const { return m_range; }
    CSizeRange GetResult() const
    {
        CSizeRange result = m_range;
        if (m_unbounded)
            result.max = 0;
        return result;
    }

private:
    CSizeRange m_range;
    bool m_unbounded { false };
};

// Room along one axis for the size-dependent child: what the other tracks leave, at their
// minimum when they stretch, else at their preferred size.
int32_t RoomLeft(float offered, const CSizeRange& others)
{
    const int32_t taken = others.stretch > 0 ? others.min : others.pref;
    return std::max(static_cast<int32_t>(offered) - taken, 0);
}

int32_t Truncate(float value)
{
    return static_cast<int32_t>(value);
}
}

void CGridTrack::Reset()
{
    min = 0;
    max = 0;
    size = 0;
    hasCells = false;
    if (!preferredFixed)
        pref = 0;
    if (!stretchFixed)
        stretch = 0;
}

void CGridTrack::Merge(const CSizeRange& range)
{
    // The largest minimum.
    min = std::max(min, range.min);
    // The smallest bounded maximum.
    if (range.max > 0 && (max == 0 || max > range.max))
        max = range.max;
    // The largest preference, kept within the bounds.
    if (!preferredFixed) {
        pref = std::max(pref, range.pref);
        if (pref < min)
            pref = min;
        else if (max >= 1 && pref > max)
            pref = max;
    }
    // The smallest stretch: one item that does not stretch holds the whole track.
    if (!stretchFixed && (!hasCells || range.stretch < stretch))
        stretch = range.stretch;
    hasCells = true;
    ZCHECK(max == 0 || min <= max);
}

CGrid::CGrid(int32_t columns, int32_t rows)
{
    Init(columns, rows);
}

CGrid::CGrid(GridGrowth growth) : m_growth(growth) {}

void CGrid::Init(int32_t columns, int32_t rows)
{
    if (!ZCHECK(m_cells.empty() && columns >= 1 && rows >= 1))
        return;
    m_cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), &CSpacer::Fill);
    m_columns.assign(static_cast<size_t>(columns), {});
    m_rows.assign(static_cast<size_t>(rows), {});
}

void CGrid::Append(CLayoutItem* item)
{
    // A row more at the bottom of one column.
    if (m_growth == GridGrowth::Down && GetColumnCount() < 2) {
        m_rows.emplace_back();
        if (m_columns.empty())
            m_columns.emplace_back();
        m_cells.push_back(item);
        return;
    }

    // A column more at the right of one row. A grid of several rows gets the item in its top
    // row and empty cells below, so that every row keeps its full count of cells.
    ZCHECK(m_growth == GridGrowth::Right && GetRowCount() < 2);
    if (m_rows.empty())
        m_rows.emplace_back();
    const size_t columns = m_columns.size();
    for (size_t row = m_rows.size(); row-- > 0;) {
        const auto rowEnd = m_cells.begin() + static_cast<ptrdiff_t>((row + 1) * columns);
        m_cells.insert(rowEnd, row == 0 ? item : &CSpacer::Fill);
    }
    m_columns.emplace_back();
}

void CGrid::SetCell(int32_t column, int32_t row, CLayoutItem* item)
{
    if (!ZCHECK(!m_cells.empty() && column >= 0 && column < GetColumnCount() && row >= 0 && row < GetRowCount()))
        return;
    m_cells[static_cast<size_t>(row * GetColumnCount() + column)] = item;
}

void CGrid::SetCellAt(int32_t index, CLayoutItem* item)
{
    const bool line = GetColumnCount() == 1 || GetRowCount() == 1;
    if (!ZCHECK(line && index >= 0 && index < static_cast<int32_t>(m_cells.size())))
        return;
    m_cells[static_cast<size_t>(index)] = item;
}

CLayoutItem* CGrid::GetCell(int32_t column, int32_t row) const
{
    if (!ZCHECK(!m_cells.empty() && column >= 0 && column < GetColumnCount() && row >= 0 && row < GetRowCount()))
        return nullptr;
    CLayoutItem* item = CellAt(column, row);
    ZCHECK(item);
    return item;
}

void CGrid::SetColumnStretch(int32_t column, int32_t stretch)
{
    if (!ZCHECK(column >= 0 && column < GetColumnCount()))
        return;
    CGridTrack& track = m_columns[static_cast<size_t>(column)];
    track.stretch = stretch;
    track.stretchFixed = true;
}

void CGrid::SetRowStretch(int32_t row, int32_t stretch)
{
    if (!ZCHECK(row >= 0 && row < GetRowCount()))
        return;
    CGridTrack& track = m_rows[static_cast<size_t>(row)];
    track.stretch = stretch;
    track.stretchFixed = true;
}

void CGrid::SetColumnPreferred(int32_t column, int32_t pref)
{
    if (!ZCHECK(column >= 0 && column < GetColumnCount()))
        return;
    CGridTrack& track = m_columns[static_cast<size_t>(column)];
    track.pref = pref;
    track.preferredFixed = true;
}

void CGrid::SetRowPreferred(int32_t row, int32_t pref)
{
    if (!ZCHECK(row >= 0 && row < GetRowCount()))
        return;
    CGridTrack& track = m_rows[static_cast<size_t>(row)];
    track.pref = pref;
    track.preferredFixed = true;
}

CLayoutItem* CGrid::CellAt(int32_t column, int32_t row) const
{
    return m_cells[static_cast<size_t>(row * GetColumnCount() + column)];
}

bool CGrid::CheckHasCells() const
{
    return ZCHECK(!m_cells.empty());
}

template <typename Visit>
void CGrid::ForEachChildControl(Visit visit) const
{
    for (CLayoutItem* item : m_cells)
        if (auto* control = dynamic_cast<CControl*>(item))
            visit(*control);
}

void CGrid::ComputeSizes()
{
    ComputeSizesFor({ 0, 0 });
}

bool CGrid::IsSizeDependent() const
{
    int count = 0;
    ForEachChildControl([&count](const CControl& child) { count += child.IsSizeDependent() ? 1 : 0; });
    ZCHECK(count < 2);
    return count > 0;
}

void CGrid::MergeTrack(Axis axis, int32_t index, const CLayoutItem* skipped)
{
    CGridTrack& track = Tracks(axis)[static_cast<size_t>(index)];
    track.Reset();
    const bool column = axis == Axis::Horizontal;
    const int32_t count = column ? GetRowCount() : GetColumnCount();
    for (int32_t i = 0; i < count; ++i) {
        const CLayoutItem* item = column ? CellAt(index, i) : CellAt(i, index);
        if (!ZCHECK(item) || item == skipped)
            continue;
        track.Merge(item->GetRange(axis));
    }
}

void CGrid::ComputeSizesFor(CSize offered)
{
    // Every child computes its sizes, except the one whose sizes depend on the room it gets.
    CControl* dependent = nullptr;
    int32_t dependentColumn = -1;
    int32_t dependentRow = -1;
    for (int32_t column = 0; column < GetColumnCount(); ++column) {
        for (int32_t row = 0; row < GetRowCount(); ++row) {
            auto* child = dynamic_cast<CControl*>(CellAt(column, row));
            if (!child)
                continue;
            if (!child->IsSizeDependent()) {
                child->ComputeSizes();
                continue;
            }
            ZCHECK(!dependent);
            dependent = child;
            dependentColumn = column;
            dependentRow = row;
        }
    }

    // 2, 3. Every other column and row from its cells.
    CTrackTotal columnTotal;
    CTrackTotal rowTotal;
    for (int32_t column = 0; column < GetColumnCount(); ++column) {
        if (column == dependentColumn)
            continue;
        MergeTrack(Axis::Horizontal, column, nullptr);
        columnTotal.Add(m_columns[static_cast<size_t>(column)]);
    }
    for (int32_t row = 0; row < GetRowCount(); ++row) {
        if (row == dependentRow)
            continue;
        MergeTrack(Axis::Vertical, row, nullptr);
        rowTotal.Add(m_rows[static_cast<size_t>(row)]);
    }

    if (dependent) {
        // The room the other tracks leave.
        int32_t width = RoomLeft(offered.width, columnTotal.GetRange());
        int32_t height = RoomLeft(offered.height, rowTotal.GetRange());

        // Its own column and row from the other cells in them, whose bounds may cap the room.
        CGridTrack& column = m_columns[static_cast<size_t>(dependentColumn)];
        CGridTrack& row = m_rows[static_cast<size_t>(dependentRow)];
        MergeTrack(Axis::Horizontal, dependentColumn, dependent);
        if (column.max > 0 && column.max < width)
            width = column.max;
        MergeTrack(Axis::Vertical, dependentRow, dependent);
        if (row.max > 0 && row.max < height)
            height = row.max;

        // The child in the room, and its column and row with it.
        dependent->ComputeSizesFor({ static_cast<float>(width), static_cast<float>(height) });
        column.Merge(dependent->GetHorizontalRange());
        columnTotal.Add(column);
        row.Merge(dependent->GetVerticalRange());
        rowTotal.Add(row);
    }

    // 4, 8.
    m_horizontal = columnTotal.GetResult();
    m_vertical = rowTotal.GetResult();
}

void CGrid::SetFrame(const CRect& frame)
{
    // The grid fills whatever rectangle it is given.
    const int32_t width = Truncate(frame.x1 - frame.x0);
    const int32_t height = Truncate(frame.y1 - frame.y0);
    m_horizontal.pref = width;
    m_horizontal.stretch = width == 0 ? 1 : 0;
    m_vertical.pref = height;
    m_vertical.stretch = height == 0 ? 1 : 0;

    CControl::SetFrame(frame);
    if (!CheckHasCells())
        return;

    // Columns and rows share the rectangle.
    DistributeTracks(m_columns, width);
    DistributeTracks(m_rows, height);

    // Each control in its cell, row by row.
    int32_t y = Truncate(frame.y0);
    for (int32_t row = 0; row < GetRowCount(); ++row) {
        const int32_t rowSize = m_rows[static_cast<size_t>(row)].size;
        int32_t x = Truncate(frame.x0);
        for (int32_t column = 0; column < GetColumnCount(); ++column) {
            const int32_t columnSize = m_columns[static_cast<size_t>(column)].size;
            if (auto* child = dynamic_cast<CControl*>(CellAt(column, row)))
                child->SetFrame({ static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + columnSize),
                                  static_cast<float>(y + rowSize) });
            x += columnSize;
        }
        y += rowSize;
    }
}

void CGrid::DistributeTracks(std::span<CGridTrack> tracks, int32_t total)
{
    // Every track at its preferred size.
    int64_t prefSum = 0;
    int64_t stretchSum = 0;
    for (CGridTrack& track : tracks) {
        track.size = track.pref;
        prefSum += track.pref;
        stretchSum += track.stretch;
    }
    if (prefSum == total)
        return;

    // The excess to share out, negative when the tracks must shrink.
    int64_t excess = total - prefSum;
    int64_t unclamped = static_cast<int64_t>(tracks.size());
    std::vector<bool> clamped(tracks.size(), false);

    // Passes until none freezes a track at a bound.
    for (bool clampedOne = true; clampedOne;) {
        clampedOne = false;
        if (unclamped < 1) {
            ZCHECK(excess == 0);
            return;
        }
        // By stretch, else by preferred size, else equally.
        enum class Weight { Stretch, Preferred, Equal };
        const Weight weight = stretchSum >= 1 ? Weight::Stretch : prefSum > 0 ? Weight::Preferred : Weight::Equal;
        int64_t weightLeft = weight == Weight::Stretch ? stretchSum : weight == Weight::Preferred ? prefSum : unclamped;
        int64_t excessLeft = excess;
        int64_t nextExcess = excess;
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (clamped[i])
                continue;
            CGridTrack& track = tracks[i];
            const int64_t w = weight == Weight::Stretch ? track.stretch : weight == Weight::Preferred ? track.pref : 1;
            // The running remainder makes the shares of a pass add up to the excess exactly.
            const int64_t share = weightLeft > 0 ? w * excessLeft / weightLeft : 0;
            const int64_t size = track.pref + share;
            excessLeft -= share;
            weightLeft -= w;
            int64_t bound = 0;
            if (track.max > 0 && size > track.max)
                bound = track.max;
            else if (size < track.min)
                bound = track.min;
            else {
                track.size = static_cast<int32_t>(size);
                continue;
            }
            // Frozen at the bound, out of the later passes.
            track.size = static_cast<int32_t>(bound);
            clamped[i] = true;
            clampedOne = true;
            stretchSum -= track.stretch;
            prefSum -= track.pref;
            --unclamped;
            nextExcess -= bound - track.pref;
        }
        excess = nextExcess;
    }
}

void CGrid::SetVisible(bool visible)
{
    if (!CheckHasCells())
        return;
    ForEachChildControl([visible](CControl& child) { child.SetVisible(visible); });
    CControl::SetVisible(visible);
}

void CGrid::CollectLabels(std::vector<CLabelText*>& labels)
{
    if (!CheckHasCells())
        return;
    ForEachChildControl([&labels](CControl& child) { child.CollectLabels(labels); });
}

void CGrid::Create(CWindow* window)
{
    if (!CheckHasCells())
        return;
    ForEachChildControl([window](CControl& child) {
        if (!child.IsCreated())
            child.Create(window);
    });
    m_created = true;
}

void CGrid::Detach()
{
    if (!CheckHasCells())
        return;
    ForEachChildControl([](CControl& child) {
        if (!child.IsDetached())
            child.Detach();
    });
    CControl::Detach();
}
