#pragma once
// The grid: layout items in columns and rows, each column and row (a track) sized from the
// ranges of the items in it. Every dialog, panel strip and window content is a tree of grids
// whose leaves are controls and shared spacers; there are no margins or gaps other than spacer
// cells and no alignment other than stretch weights and fixed track values. The grid does not
// own its cells and has no native view of its own.

#include "Control.h"

#include <cstdint>
#include <span>
#include <vector>

// One column or row of a grid.
struct CGridTrack {
    int32_t min { 0 };
    int32_t pref { 0 };
    // 0 means unbounded.
    int32_t max { 0 };
    int32_t stretch { 0 };
    // Set by SetColumnStretch / SetRowStretch: `stretch` is not taken from the cells.
    bool stretchFixed { false };
    // Set by SetColumnPreferred / SetRowPreferred: `pref` is neither taken from the cells nor
    // clamped.
    bool preferredFixed { false };
    // What the last distribution gave the track.
    int32_t size { 0 };
    // A cell was merged in since the last reset.
    bool hasCells { false };

    // min, max, size and hasCells become 0; pref and stretch too unless fixed.
    void Reset();
    // Takes one item's range of the track's axis: the largest min, the smallest bounded max, the
    // largest pref kept within them, the smallest stretch. A min above a bounded max fails a check.
    void Merge(const CSizeRange& range);
};

// Which way a grid made empty grows by Append.
enum class GridGrowth {
    // One column, a row per item.
    Down,
    // One row, a column per item.
    Right,
};

class CGrid : public CControl {
public:
    // A grid of that shape, every cell the empty stretchable spacer. It grows downwards, so a
    // one-column grid made this way also takes Append.
    CGrid(int32_t columns, int32_t rows);
    // An empty grid that grows by Append.
    explicit CGrid(GridGrowth growth);

    // Only on a grid without cells, with both counts at least 1 (failed checks otherwise, and
    // the grid stays as it was).
    void Init(int32_t columns, int32_t rows);
    // Adds a row (growing down, while the grid has fewer than 2 columns) or a column (growing
    // right, fewer than 2 rows) holding the item. Any other shape fails a check and the item is
    // appended as a column all the same.
    void Append(CLayoutItem* item);
    void AppendSpacer() { Append(&CSpacer::Fill); }
    // A position outside the grid, or a grid without cells, fails a check and changes nothing;
    // a null item fails one at the next layout.
    void SetCell(int32_t column, int32_t row, CLayoutItem* item);
    // Cell number `index` of a grid of one column or one row; any other grid, or an index
    // outside, fails a check and changes nothing.
    void SetCellAt(int32_t index, CLayoutItem* item);
    // Null after a failed check for a position outside the grid or a null cell.
    CLayoutItem* GetCell(int32_t column, int32_t row) const;

    // Fixed track values, kept through every layout. An index outside fails a check.
    void SetColumnStretch(int32_t column, int32_t stretch);
    void SetRowStretch(int32_t row, int32_t stretch);
    void SetColumnPreferred(int32_t column, int32_t pref);
    void SetRowPreferred(int32_t row, int32_t pref);

    int32_t GetColumnCount() const { return static_cast<int32_t>(m_columns.size()); }
    int32_t GetRowCount() const { return static_cast<int32_t>(m_rows.size()); }
    const std::vector<CGridTrack>& GetColumns() const { return m_columns; }
    const std::vector<CGridTrack>& GetRows() const { return m_rows; }

    // CControl.
    // ComputeSizesFor with (0, 0).
    void ComputeSizes() override;
    // True when exactly one child control is; a second one fails a check (and counts as true).
    bool IsSizeDependent() const override;
    // Children first, bottom-up. A size-dependent child is offered what the other cells of the
    // grid leave of the offered size.
    void ComputeSizesFor(CSize offered) override;
    // The grid fills the rectangle: it takes it as its own preferred size, distributes the
    // width over the columns and the height over the rows, and frames each child control in its
    // cell. A grid without cells fails a check and places nothing.
    void SetFrame(const CRect& frame) override;
    // Every child control first, then the grid itself.
    void SetVisible(bool visible) override;
    // Every child control, in cell order.
    void CollectLabels(std::vector<CLabelText*>& labels) override;
    // Every child control not yet created, row by row.
    void Create(CWindow* window) override;
    bool IsCreated() const override { return m_created; }
    // Every child control not yet detached, then the grid.
    void Detach() override;
    // No native view of its own.
    void ApplyFrame() override {}
    void ApplyVisible() override {}

    // Shares `total` pixels among the tracks: each starts at its preferred size; the difference
    // goes to the stretching tracks by their weights (else by preferred size, else equally), a
    // track that reaches its bounded maximum (or, shrinking, its minimum) is frozen there and the
    // rest is shared again among the others. When every track is frozen the sizes do not add up
    // to the total (a failed check when there is still some left to share).
    static void DistributeTracks(std::span<CGridTrack> tracks, int32_t total);

private:
    std::vector<CGridTrack>& Tracks(Axis axis) { return axis == Axis::Horizontal ? m_columns : m_rows; }
    CLayoutItem* CellAt(int32_t column, int32_t row) const;
    // Track `index` of the axis afresh from its cells, leaving out `skipped`.
    void MergeTrack(Axis axis, int32_t index, const CLayoutItem* skipped);
    // Fails a check on a grid without cells.
    bool CheckHasCells() const;
    template <typename Visit>
    void ForEachChildControl(Visit visit) const;

    GridGrowth m_growth { GridGrowth::Down };
    // Row by row: the cell of column c and row r is at r * columns + c.
    std::vector<CLayoutItem*> m_cells;
    std::vector<CGridTrack> m_columns;
    std::vector<CGridTrack> m_rows;
    bool m_created { false };
};
