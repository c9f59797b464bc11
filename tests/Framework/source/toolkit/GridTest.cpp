/*
 * Checks how a grid measures its cells, shares out its space and passes container calls to its
 * children. Size ranges travel upwards: ComputeSizes, or ComputeSizesFor when a child's height
 * depends on its width, merges the cells of each track and adds the tracks into the grid's own
 * range. SetFrame then sends pixels back down, so it comes after the measuring. Ranges are written
 * as minimum, preferred, maximum and stretch, and a maximum of 0 means no bound. The fakes record
 * what they are offered and how often they are called, while CExpectedCheck counts the failed
 * checks that misuse should cause.
 */
#include "Grid.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "LabelText.h"
#include "LayoutFakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// For the axis a test does not care about: no minimum, no preference, no bound, and free to
// stretch.
constexpr CSizeRange kFree { 0, 0, 0, 1 };

// A track as the distribution reads it.
CGridTrack Track(int32_t min, int32_t pref, int32_t max, int32_t stretch)
{
    CGridTrack track;
    track.min = min;
    track.pref = pref;
    track.max = max;
    track.stretch = stretch;
    return track;
}

// One row of the distribution table: the tracks, the pixels to share, and the expected sizes in
// track order.
struct CDistributionCase {
    const char* name;
    std::vector<CGridTrack> tracks;
    int32_t total;
    std::vector<int32_t> sizes;
};

void PrintTo(const CDistributionCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridDistributionTest : public testing::TestWithParam<CDistributionCase> {};

TEST_P(GridDistributionTest, SharesTheTotal)
{
    // A copy, because the parameter is const and DistributeTracks writes each result into its
    // track's size.
    std::vector<CGridTrack> tracks = GetParam().tracks;
    CGrid::DistributeTracks(tracks, GetParam().total);
    std::vector<int32_t> sizes;
    for (const CGridTrack& track : tracks)
        sizes.push_back(track.size);
    EXPECT_EQ(sizes, GetParam().sizes);
}

// Tracks start at their preferred sizes and the difference to the total is shared by stretch. A
// track that reaches a limit is frozen there, and another pass shares what it could not take.
// Within a pass each share is cut from what remains, so no pixel is lost to rounding: in
// ShrinkRemainders -10 x 1 / 3 gives -3, then -7 x 2 / 2 gives -7, hence 7 and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridDistributionTest,
    testing::Values(
        // The 60 extra pixels to the stretching tracks, 30 each.
        CDistributionCase { "ByStretch",
                            { Track(0, 100, 0, 1), Track(0, 50, 0, 0), Track(0, 50, 0, 1) },
                            260,
                            { 130, 50, 80 } },
        // The first track stops at 110; the second pass gives the third the other 50.
        CDistributionCase { "ClampedAtMaximum",
                            { Track(0, 100, 110, 1), Track(0, 50, 0, 0), Track(0, 50, 0, 1) },
                            260,
                            { 110, 50, 100 } },
        // 3 = 10 / 3, 3 = 7 / 2, 4 = 4 / 1.
        CDistributionCase { "Remainders", { Track(0, 0, 0, 1), Track(0, 0, 0, 1), Track(0, 0, 0, 1) }, 10, { 3, 3, 4 } },
        // -40 each, the first stops at 80; the second pass gives the second -60.
        CDistributionCase { "ShrinkClampedAtMinimum", { Track(80, 100, 0, 1), Track(0, 100, 0, 1) }, 120, { 80, 40 } },
        // By preferred size: 15 and 5.
        CDistributionCase { "NoStretch", { Track(0, 30, 0, 0), Track(0, 10, 0, 0) }, 60, { 45, 15 } },
        CDistributionCase { "NothingPreferred", { Track(0, 0, 0, 0), Track(0, 0, 0, 0), Track(0, 0, 0, 0) }, 9, { 3, 3, 3 } },
        // Once the stretching track is frozen, the other grows by its preferred size.
        CDistributionCase { "StretchingTrackFull", { Track(0, 20, 30, 1), Track(0, 40, 0, 0) }, 100, { 30, 70 } },
        CDistributionCase { "ExactFit", { Track(0, 20, 0, 1), Track(0, 40, 0, 0) }, 60, { 20, 40 } },
        // Shrinking by stretch also shares by running remainder.
        CDistributionCase { "ShrinkRemainders", { Track(0, 10, 0, 1), Track(0, 10, 0, 2) }, 10, { 7, 3 } }),
    [](const testing::TestParamInfo<CDistributionCase>& info) { return info.param.name; });

TEST(GridDistributionTest, EveryTrackFrozenLeavesTheRestUnsharedWithAFailedCheck)
{
    std::vector<CGridTrack> tracks { Track(0, 5, 10, 1), Track(0, 5, 10, 1) };
    CExpectedCheck expected("Grid");
    CGrid::DistributeTracks(tracks, 50);
    // Each track can grow only from 5 to 10, so 30 of the 50 pixels find no taker. That fails one
    // check instead of looping or pushing a track past its maximum.
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(tracks[0].size, 10);
    EXPECT_EQ(tracks[1].size, 10);
}

// The row takes the height of the taller control beside the button.
TEST(GridTest, ButtonInATallerRowIsCentred)
{
    CFixedControl button({ 80, 80, 0, 0 }, { 24, 24, 0, 0 });
    CFixedControl tall({ 10, 10, 0, 0 }, { 40, 40, 40, 0 });
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &button);
    grid.SetCell(1, 0, &tall);
    grid.ComputeSizes();
    grid.SetFrame({ 0, 10, 90, 50 });
    EXPECT_EQ(grid.GetRows()[0].size, 40);
    // The button has no maximum height, but it does not stretch either, so it keeps its 24. Of the
    // row's 40 pixels 16 are spare, 8 above and 8 below: 10 + 8 = 18 to 42.
    EXPECT_EQ(button.GetFrame(), (CRect { 0, 18, 80, 42 }));
    EXPECT_EQ(tall.GetFrame(), (CRect { 80, 10, 90, 50 }));
}

// Columns: a 100 and a 50 pixel label that do not stretch, and a field that does; rows: a
// fixed 20 and one that stretches. The grid in a rectangle with fractional corners.
TEST(GridTest, PlacesEachControlInItsCellFromTheTruncatedCorner)
{
    CFixedControl label({ 100, 100, 100, 0 }, { 20, 20, 20, 0 });
    CFixedControl small({ 50, 50, 50, 0 }, { 20, 20, 20, 0 });
    CFixedControl field({ 30, 60, 0, 1 }, { 20, 20, 0, 1 });
    CGrid grid(3, 2);
    grid.SetCell(0, 0, &label);
    grid.SetCell(1, 0, &small);
    grid.SetCell(2, 1, &field);
    grid.ComputeSizes();
    // Minimum 100 + 50 + 30 and preferred 100 + 50 + 60. The field has no maximum, so the total
    // has none.
    EXPECT_EQ(grid.GetHorizontalRange(), (CSizeRange { 180, 210, 0, 1 }));

    grid.SetFrame({ 10.75f, 5.5f, 310.75f, 105.5f });
    // Only the corner is truncated, 10.75 to 10 and 5.5 to 5. The size stays 300 x 100, so the far
    // corner falls on 310, 105.
    EXPECT_EQ(label.GetFrame(), (CRect { 10, 5, 110, 25 }));
    EXPECT_EQ(small.GetFrame(), (CRect { 110, 5, 160, 25 }));
    // 90 extra pixels across, all to the field's column (the label columns hold their maxima);
    // 60 extra down, to the stretching second row.
    EXPECT_EQ(field.GetFrame(), (CRect { 160, 25, 310, 105 }));
}

TEST(GridTest, MergesTheCellsOfATrack)
{
    CFixedControl a({ 10, 50, 0, 1 }, kFree);
    CFixedControl b({ 20, 30, 100, 0 }, kFree);
    CFixedControl c({ 15, 120, 200, 2 }, kFree);
    CGrid grid(1, 3);
    grid.SetCell(0, 0, &a);
    grid.SetCell(0, 1, &b);
    grid.SetCell(0, 2, &c);
    // Minimum: 20 of 10, 20, 15. Maximum: 100 of 100 and 200, as the 0 of a is no bound.
    // Preferred: 120 held to 100. Stretch: 0, so one control that does not stretch stops the whole
    // column.
    grid.ComputeSizes();
    // The largest minimum, the smallest bounded maximum, the largest preference held to it,
    // the smallest stretch.
    EXPECT_EQ(grid.GetHorizontalRange(), (CSizeRange { 20, 100, 100, 0 }));
}

TEST(GridTest, TotalIsBoundedOnlyWhenEveryTrackIs)
{
    CFixedControl a({ 10, 10, 10, 0 }, { 5, 5, 5, 0 });
    CFixedControl b({ 20, 20, 30, 0 }, { 5, 5, 0, 1 });
    CGrid bounded(2, 1);
    bounded.SetCell(0, 0, &a);
    bounded.SetCell(1, 0, &b);
    bounded.ComputeSizes();
    // Tracks side by side add up: maxima 10 + 30 = 40.
    EXPECT_EQ(bounded.GetHorizontalRange(), (CSizeRange { 30, 30, 40, 0 }));
    // Both controls share the one row, so here the ranges are merged, not added, and the 5 of a
    // bounds the row.
    EXPECT_EQ(bounded.GetVerticalRange(), (CSizeRange { 5, 5, 5, 0 }));

    CFixedControl c({ 0, 10, 0, 0 }, { 5, 5, 5, 0 });
    CFixedControl d({ 0, 10, 0, 0 }, { 5, 5, 0, 1 });
    CGrid unbounded(1, 2);
    unbounded.SetCell(0, 0, &c);
    unbounded.SetCell(0, 1, &d);
    unbounded.ComputeSizes();
    // Now the two are in separate rows. The second row has no maximum, and a sum with an unbounded
    // part is itself unbounded, hence 0 and not 5.
    EXPECT_EQ(unbounded.GetVerticalRange(), (CSizeRange { 10, 10, 0, 1 }));
}

TEST(GridTest, FixedTrackValuesOutlastTheCells)
{
    CFixedControl a({ 10, 50, 60, 0 }, kFree);
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &a);
    grid.SetColumnPreferred(0, 77);
    grid.SetColumnStretch(0, 3);
    // Column 1 holds no control of the test; with its stretch at 0, the total's stretch of 3 can
    // only be column 0's.
    grid.SetColumnStretch(1, 0);
    grid.ComputeSizes();
    // The second pass merges the cells again and must not wipe the values fixed by the setters.
    grid.ComputeSizes();
    const CGridTrack& column = grid.GetColumns()[0];
    // The fixed preference is not clamped to the cell's maximum.
    EXPECT_EQ(column.pref, 77);
    EXPECT_EQ(column.stretch, 3);
    EXPECT_EQ(column.max, 60);
    // The preference of 77 passes into the total even though column 0 stops at 60. The total has
    // no maximum because column 1 has none.
    EXPECT_EQ(grid.GetHorizontalRange(), (CSizeRange { 10, 77, 0, 3 }));
}

// A wrapping label beside one neighbour: besideRange is the neighbour's width range, offeredWidth
// the whole grid's width, expectedWidth what is left for the label.
struct CDependentCase {
    const char* name;
    CSizeRange besideRange;
    float offeredWidth;
    float expectedWidth;
};

void PrintTo(const CDependentCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridSizeDependentTest : public testing::TestWithParam<CDependentCase> {};

TEST_P(GridSizeDependentTest, OffersTheRoomTheOtherColumnsLeave)
{
    const CDependentCase& c = GetParam();
    CWrappingControl label(100);
    CFixedControl beside(c.besideRange, kFree);
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &label);
    grid.SetCell(1, 0, &beside);
    EXPECT_TRUE(grid.IsSizeDependent());
    grid.ComputeSizesFor({ c.offeredWidth, 500 });
    // 400 - 100 = 300 beside a fixed neighbour, 400 - 40 = 360 beside a stretching one. 60 - 100
    // would be -40, so the offer is held at 0.
    EXPECT_EQ(label.m_offered.width, c.expectedWidth);
    // The row holds the label alone, so it has all the height.
    EXPECT_EQ(label.m_offered.height, 500);
    // The label must not be measured without a width. The neighbour is measured by the plain call,
    // once, because the room left over depends on its range.
    EXPECT_EQ(label.m_computeCalls, 0);
    EXPECT_EQ(beside.m_computeCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSizeDependentTest,
    testing::Values(CDependentCase { "FixedNeighbourTakesItsPreferredWidth", { 100, 100, 100, 0 }, 400, 300 },
                    CDependentCase { "StretchingNeighbourTakesItsMinimum", { 40, 100, 0, 1 }, 400, 360 },
                    CDependentCase { "NoRoomLeft", { 100, 100, 100, 0 }, 60, 0 }),
    [](const testing::TestParamInfo<CDependentCase>& info) { return info.param.name; });

TEST(GridTest, SizeDependentChildIsCappedByItsColumnsMaximum)
{
    CWrappingControl label(100);
    CFixedControl below({ 0, 50, 120, 1 }, { 10, 10, 10, 0 });
    CGrid grid(1, 2);
    grid.SetCell(0, 0, &label);
    grid.SetCell(0, 1, &below);
    grid.ComputeSizesFor({ 400, 300 });
    // The column is 400 wide at most, but the control below bounds it to 120, and the label must
    // wrap to the width it will really get.
    EXPECT_EQ(label.m_offered.width, 120);
    // The other row takes its 10.
    EXPECT_EQ(label.m_offered.height, 290);
    // 100 characters of 7 pixels in 120: 6 lines of 17; the column keeps the maximum of 120.
    EXPECT_EQ(grid.GetVerticalRange().pref, 6 * 17 + 10);
    EXPECT_EQ(grid.GetHorizontalRange().max, 120);
}

TEST(GridTest, InnerGridWithSizeDependentChildGetsTheRoomOfItsCell)
{
    CWrappingControl label(100);
    CGrid inner(1, 1);
    inner.SetCell(0, 0, &label);
    CGrid outer(3, 1);
    outer.SetCell(0, 0, &CSpacer::HGap20);
    outer.SetCell(1, 0, &inner);
    outer.SetCell(2, 0, &CSpacer::HGap20);
    EXPECT_TRUE(outer.IsSizeDependent());
    outer.ComputeSizesFor({ 400, 100 });
    // The outer grid takes off its two gaps, 400 - 20 - 20, and the inner grid hands the 360 on to
    // its only cell.
    EXPECT_EQ(label.m_offered.width, 360);
}

TEST(GridTest, TwoSizeDependentChildrenFail)
{
    CWrappingControl first(10);
    CWrappingControl second(10);
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &first);
    grid.SetCell(1, 0, &second);
    CExpectedCheck expected("Grid");
    // Two such children break the rule of one per grid, since the room of each would depend on the
    // other. The check fails, yet the answer is still true.
    EXPECT_TRUE(grid.IsSizeDependent());
}

TEST(GridTest, AppendGrowsOneColumnDownwards)
{
    CFixedControl a({ 10, 10, 0, 0 }, { 20, 20, 20, 0 });
    CFixedControl b({ 30, 30, 0, 0 }, { 25, 25, 25, 0 });
    CGrid grid(GridGrowth::Down);
    grid.Append(&a);
    grid.AppendSpacer();
    grid.Append(&b);
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.GetRowCount(), 3);
    // Cells are addressed as column, then row, so 0, 2 is the third cell down.
    EXPECT_EQ(grid.GetCell(0, 2), &b);
    grid.ComputeSizes();
    EXPECT_EQ(grid.GetHorizontalRange().pref, 30);
    // The appended spacer adds no preferred height: 20 + 0 + 25. The width above is the larger of
    // 10 and 30.
    EXPECT_EQ(grid.GetVerticalRange().pref, 45);
}

TEST(GridTest, AppendGrowsOneRowRightwards)
{
    CFixedControl a({ 10, 10, 0, 0 }, kFree);
    CGrid grid(GridGrowth::Right);
    grid.Append(&a);
    grid.Append(&CSpacer::HGap8);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetRowCount(), 1);
    // The cell holds the shared spacer itself, compared by address.
    EXPECT_EQ(grid.GetCell(1, 0), &CSpacer::HGap8);
}

TEST(GridTest, AppendToAFullGridFailsAndKeepsEveryRowWhole)
{
    CFixedControl a(kFree, kFree);
    CFixedControl b(kFree, kFree);
    CGrid grid(2, 2);
    grid.SetCell(1, 1, &b);
    {
        CExpectedCheck expected("Grid");
        // Growth has no direction in a grid of two rows and two columns, so the check fails, but
        // the control is still added, in a new column.
        grid.Append(&a);
    }
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCell(2, 0), &a);
    // The new column's other cell is filled, so each row has the same number of cells and none is
    // left null.
    EXPECT_EQ(grid.GetCell(2, 1), &CSpacer::Fill);
    // Widening the grid must leave the cells already set at their column and row.
    EXPECT_EQ(grid.GetCell(1, 1), &b);
}

TEST(GridTest, EmptyGridGivenAFramePlacesNothingWithOneFailedCheck)
{
    CGrid grid(GridGrowth::Down);
    grid.ComputeSizes();
    // Created after ComputeSizes, so the single failure counted below is SetFrame's.
    CExpectedCheck expected("Grid");
    grid.SetFrame({ 0, 0, 100, 100 });
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(GridTest, EmptyGridFailsEachContainerOperation)
{
    CGrid grid(GridGrowth::Right);
    std::vector<CLabelText*> labels;
    CExpectedCheck expected("Grid");
    grid.SetVisible(false);
    grid.CollectLabels(labels);
    grid.Create(nullptr);
    grid.Detach();
    // One failure each from SetVisible, CollectLabels, Create and Detach; none of them passes
    // silently over a grid without cells.
    EXPECT_EQ(expected.GetCount(), 4);
}

TEST(GridTest, CellOutsideTheGridFailsAndChangesNothing)
{
    CFixedControl a(kFree, kFree);
    CGrid grid(2, 2);
    CExpectedCheck expected("Grid");
    grid.SetCell(2, 0, &a);
    grid.SetCell(0, -1, &a);
    // A single index has a meaning only in a grid of one row or one column, so even 0 is refused
    // here.
    grid.SetCellAt(0, &a);
    // Reading outside the grid gives null and is the fourth failed check.
    EXPECT_EQ(grid.GetCell(5, 5), nullptr);
    EXPECT_EQ(expected.GetCount(), 4);
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 2; ++column)
            EXPECT_EQ(grid.GetCell(column, row), &CSpacer::Fill);
}

TEST(GridTest, SetCellAtIndexesALine)
{
    CFixedControl a(kFree, kFree);
    CGrid grid(1, 3);
    // In a single column the index counts rows, from 0 to 2.
    grid.SetCellAt(2, &a);
    EXPECT_EQ(grid.GetCell(0, 2), &a);
    CExpectedCheck expected("Grid");
    grid.SetCellAt(3, &a);
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(GridTest, InitOnlyOnce)
{
    CGrid grid(2, 2);
    CExpectedCheck expected("Grid");
    grid.Init(3, 3);
    CGrid empty(GridGrowth::Down);
    // A size with a zero in it is refused as well, and the grid stays empty. The first failure was
    // the second Init of a grid that already had its size.
    empty.Init(0, 1);
    EXPECT_EQ(expected.GetCount(), 2);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(empty.GetColumnCount(), 0);
}

TEST(GridTest, NullCellFailsAtLayout)
{
    CGrid grid(1, 2);
    // SetCell takes the null without complaint; the failure comes only when ComputeSizes measures
    // the cell.
    grid.SetCell(0, 1, nullptr);
    CExpectedCheck expected("Grid");
    grid.ComputeSizes();
    // At least one, because the number of checks a null cell fails is not fixed.
    EXPECT_GE(expected.GetCount(), 1);
}

// The same spacer in the cells of two grids, one inside the other, laid out twice.
TEST(GridTest, SharedSpacerIsOnlyMeasured)
{
    CFixedControl a({ 10, 10, 0, 1 }, kFree);
    CGrid inner(3, 1);
    inner.SetCell(0, 0, &CSpacer::HGap8);
    inner.SetCell(1, 0, &a);
    inner.SetCell(2, 0, &CSpacer::HGap8);
    CGrid outer(3, 1);
    outer.SetCell(0, 0, &CSpacer::HGap8);
    outer.SetCell(1, 0, &inner);
    outer.SetCell(2, 0, &CSpacer::HGap8);
    // The second width makes sure that nothing left over from the first pass affects the result.
    for (float width : { 100.0f, 300.0f }) {
        outer.ComputeSizes();
        outer.SetFrame({ 0, 0, width, 50 });
    }
    // Frame of the second pass: two gaps of 8 on each side leave 16 to 300 - 16 = 284.
    EXPECT_EQ(a.GetFrame(), (CRect { 16, 0, 284, 50 }));
    // The spacers are shared objects, here in four cells at once. A layout that changed one would
    // change it for each grid using it, so the range must be as before.
    EXPECT_EQ(CSpacer::HGap8.GetHorizontalRange(), (CSizeRange { 8, 8, 8, 0 }));
    EXPECT_EQ(CSpacer::HGap8.GetVerticalRange(), (CSizeRange { 0, 0, 0, 1 }));
}

TEST(GridTest, RepeatedLayoutOfAnUnchangedWindowMakesNoNativeCalls)
{
    CFixedControl a({ 10, 40, 0, 1 }, { 20, 20, 20, 0 });
    CFixedControl b({ 10, 40, 0, 1 }, { 20, 20, 20, 0 });
    CGrid grid(GridGrowth::Down);
    grid.Append(&a);
    grid.Append(&CSpacer::VGap6);
    grid.Append(&b);
    // Created before the layout, so that the frames reach native views, which count the calls.
    grid.Create(nullptr);
    for (int pass = 0; pass < 3; ++pass) {
        grid.ComputeSizes();
        grid.SetFrame({ 0, 0, 200, 46 });
    }
    // Three passes with the same frame cost one native call: a frame equal to the current one must
    // not be sent again.
    EXPECT_EQ(a.m_view->m_frameCalls, 1);
    EXPECT_EQ(b.m_view->m_frameCalls, 1);
    // 20 for the first control and 6 for the gap put b at 26, and the 46 pixels of height are used
    // up.
    EXPECT_EQ(b.GetFrame(), (CRect { 0, 26, 200, 46 }));
}

TEST(GridTest, CreatesAndDetachesOnlyWhatIsNotYet)
{
    CFixedControl a(kFree, kFree);
    CFixedControl b(kFree, kFree);
    CGrid inner(1, 1);
    inner.SetCell(0, 0, &b);
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &a);
    grid.SetCell(1, 0, &inner);
    // Created ahead of the grid, whose Create must then skip it: a second call would show as a
    // count of 2.
    a.Create(nullptr);
    grid.Create(nullptr);
    EXPECT_EQ(a.m_createCalls, 1);
    EXPECT_EQ(b.m_createCalls, 1);
    EXPECT_TRUE(grid.IsCreated());
    EXPECT_TRUE(inner.IsCreated());

    // The same the other way round: b is already detached, and the grid must pass over it yet
    // still mark the inner grid detached.
    b.Detach();
    grid.Detach();
    EXPECT_EQ(a.m_detachCalls, 1);
    EXPECT_EQ(b.m_detachCalls, 1);
    EXPECT_TRUE(inner.IsDetached());
    EXPECT_TRUE(grid.IsDetached());
}

TEST(GridTest, VisibilityReachesEveryChild)
{
    CFixedControl a(kFree, kFree);
    CFixedControl b(kFree, kFree);
    CGrid inner(1, 1);
    inner.SetCell(0, 0, &b);
    CGrid grid(2, 1);
    grid.SetCell(0, 0, &a);
    grid.SetCell(1, 0, &inner);
    grid.SetVisible(false);
    EXPECT_FALSE(a.IsVisible());
    // b lies one grid deeper, so the call has to be passed on by the inner grid.
    EXPECT_FALSE(b.IsVisible());
    EXPECT_FALSE(grid.IsVisible());
}

// A control with one label for mnemonics.
class CLabelledControl : public CFixedControl {
public:
    explicit CLabelledControl(const wchar_t* text) : CFixedControl(kFree, kFree), m_label(text) {}
    // Adds to the list without clearing it, which lets a grid collect from one child after
    // another. The pointer is to a member, so the control must outlive the list.
    void CollectLabels(std::vector<CLabelText*>& labels) override { labels.push_back(&m_label); }
    CLabelText m_label;
};

TEST(GridTest, CollectsTheLabelsInCellOrder)
{
    CLabelledControl first(L"First");
    CLabelledControl second(L"Second");
    CLabelledControl third(L"Third");
    CGrid inner(1, 1);
    inner.SetCell(0, 0, &first);
    CGrid grid(2, 2);
    grid.SetCell(1, 0, &inner);
    grid.SetCell(0, 1, &second);
    grid.SetCell(1, 1, &third);
    std::vector<CLabelText*> labels;
    grid.CollectLabels(labels);
    // Cells are visited row by row: 1, 0 with the inner grid's label, then 0, 1 and 1, 1. Going
    // column by column would put Second in front. The cell left unset adds no label.
    EXPECT_EQ(labels, (std::vector<CLabelText*> { &first.m_label, &second.m_label, &third.m_label }));
}

}
