/*
 * Checks the base behaviour of a control: it keeps its frame and visibility itself and passes them
 * to a native view once it has one. SetFrame centres a control that does not stretch vertically at
 * its preferred height, checks the result against the ranges, and tells the view only if the
 * stored frame changed. State set before Create is kept without a view call, and Detach leaves it
 * intact. Misuse, such as connecting an action without a view, fails a check that the tests count.
 */
#include "Control.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "LayoutFakes.h"

#include <gtest/gtest.h>

namespace {

// No minimum, no preference, no upper bound, and stretching, so this axis takes whatever it is
// offered.
constexpr CSizeRange kFree { 0, 0, 0, 1 };

struct CFrameCase {
    const char* name;
    CSizeRange vertical;
    CRect offered;
    CRect expected;
};

// Lets GoogleTest print the name of a failing case instead of its bytes.
void PrintTo(const CFrameCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlFrameTest : public testing::TestWithParam<CFrameCase> {};

TEST_P(ControlFrameTest, CentresAtThePreferredHeightUnlessItStretches)
{
    const CFrameCase& c = GetParam();
    // The horizontal range is free, so x0 and x1 must come through unchanged and just the vertical
    // rule is tested.
    CFixedControl control(kFree, c.vertical);
    control.SetFrame(c.offered);
    EXPECT_EQ(control.GetFrame(), c.expected);
}

// Centring works in whole pixels. In FractionalHeight the row of 30.75 counts as 30, so (30 - 22)
// / 2 = 4 and the control starts at 104. Without the rounding down it would land between pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlFrameTest,
    testing::Values(
        // Half of the 8 extra pixels above.
        CFrameCase { "TallerRow", { 0, 22, 0, 0 }, { 10, 100, 90, 130 }, { 10, 104, 90, 126 } },
        // Half of 1 is 0.
        CFrameCase { "OneExtraPixel", { 0, 22, 0, 0 }, { 10, 100, 90, 123 }, { 10, 100, 90, 122 } },
        // The fraction of a row's height does not count.
        CFrameCase { "FractionalHeight", { 0, 22, 0, 0 }, { 0, 100, 5, 130.75f }, { 0, 104, 5, 126 } },
        // Centred at its preferred height, a control bounded to it is within its ranges.
        CFrameCase { "BoundedInTallerRow", { 24, 24, 24, 0 }, { 0, 100, 5, 140 }, { 0, 108, 5, 132 } },
        CFrameCase { "ExactHeight", { 0, 22, 0, 0 }, { 0, 100, 5, 122 }, { 0, 100, 5, 122 } },
        CFrameCase { "Stretches", { 0, 22, 0, 1 }, { 0, 100, 5, 130 }, { 0, 100, 5, 130 } }),
    [](const testing::TestParamInfo<CFrameCase>& info) { return info.param.name; });

TEST(ControlTest, UnchangedFrameReachesTheNativeViewOnce)
{
    CFixedControl control(kFree, { 0, 22, 0, 0 });
    control.Create(nullptr);
    control.SetFrame({ 0, 100, 50, 130 });
    // Another rectangle that centres to the same frame.
    control.SetFrame({ 0, 100, 50, 130 });
    // 28 high leaves 6 extra pixels: 101 + 3 = 104, the frame the control already has. The
    // comparison must therefore follow the centring, or the view would be called again.
    control.SetFrame({ 0, 101, 50, 129 });
    EXPECT_EQ(control.m_view->m_frameCalls, 1);
    EXPECT_EQ(control.m_view->m_frame, (CRect { 0, 104, 50, 126 }));

    control.SetFrame({ 0, 0, 50, 22 });
    EXPECT_EQ(control.m_view->m_frameCalls, 2);
}

TEST(ControlTest, FrameBeforeCreationIsOnlyStored)
{
    CFixedControl control(kFree, kFree);
    control.SetFrame({ 1, 2, 3, 4 });
    control.Create(nullptr);
    // Create makes the view but does not replay the stored frame as a call.
    EXPECT_EQ(control.m_view->m_frameCalls, 0);
    EXPECT_EQ(control.GetFrame(), (CRect { 1, 2, 3, 4 }));
}

// A frame that breaks at least one limit of the ranges in the test below.
struct COutsideCase {
    const char* name;
    CRect frame;
};

class ControlOutsideRangesTest : public testing::TestWithParam<COutsideCase> {};

// Ranges 40..100 wide and 20..30 high.
TEST_P(ControlOutsideRangesTest, ReportsOnceAndTakesTheFrame)
{
    CFixedControl control({ 40, 50, 100, 1 }, { 20, 25, 30, 1 });
    CExpectedCheck expected("Control");
    control.SetFrame(GetParam().frame);
    // A frame outside on both axes, as in NarrowAndLow, still gives one report and not two.
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(control.GetFrame(), GetParam().frame);
}

// The first four cases miss a limit by a single pixel: 39 against 40, 101 against 100, 19 against
// 20 and 31 against 30.
INSTANTIATE_TEST_SUITE_P(Cases, ControlOutsideRangesTest,
                         testing::Values(COutsideCase { "Narrow", { 0, 0, 39, 25 } },
                                         COutsideCase { "Wide", { 0, 0, 101, 25 } },
                                         COutsideCase { "Low", { 0, 0, 50, 19 } },
                                         COutsideCase { "High", { 0, 0, 50, 31 } },
                                         COutsideCase { "NarrowAndLow", { 0, 0, 10, 10 } }),
                         [](const testing::TestParamInfo<COutsideCase>& info) { return info.param.name; });

TEST(ControlTest, UnboundedMaximumTakesAnyWidth)
{
    // A maximum of 0 means no limit, so 5000 passes without a failed check.
    CFixedControl control({ 40, 50, 0, 1 }, kFree);
    control.SetFrame({ 0, 0, 5000, 10 });
    EXPECT_EQ(control.GetFrame(), (CRect { 0, 0, 5000, 10 }));
}

TEST(ControlTest, VisibilityReachesTheNativeViewOnlyWhenItChanges)
{
    CFixedControl control(kFree, kFree);
    control.SetVisible(false);
    EXPECT_FALSE(control.IsVisible());
    control.Create(nullptr);
    control.SetVisible(false);
    // The control was already hidden before it had a view, so hiding it again is no change and the
    // view hears nothing.
    EXPECT_EQ(control.m_view->m_visibleCalls, 0);
    control.SetVisible(true);
    control.SetVisible(true);
    EXPECT_EQ(control.m_view->m_visibleCalls, 1);
    EXPECT_TRUE(control.m_view->m_visible);
}

TEST(ControlTest, DetachKeepsTheState)
{
    CFixedControl control(kFree, kFree);
    control.Create(nullptr);
    control.SetFrame({ 1, 2, 3, 4 });
    control.Detach();
    EXPECT_TRUE(control.IsDetached());
    // Detached does not undo created: both flags are true from here on.
    EXPECT_TRUE(control.IsCreated());
    EXPECT_EQ(control.GetFrame(), (CRect { 1, 2, 3, 4 }));
}

TEST(ControlTest, ConnectsTheActionToItself)
{
    CFixedControl control(kFree, kFree);
    control.Create(nullptr);
    control.ConnectAction();
    EXPECT_EQ(control.m_view->m_connected, &control);
}

TEST(ControlTest, ConnectingWithoutNativeViewFails)
{
    CFixedControl control(kFree, kFree);
    // Create was never called, so there is no view to connect to.
    CExpectedCheck expected("Control");
    control.ConnectAction();
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST(ControlTest, SecondNativeViewFailsAndReplacesTheFirst)
{
    CFixedControl control(kFree, kFree);
    control.Create(nullptr);
    auto second = std::make_unique<CCountingView>();
    // Taken before the move below, which leaves the unique_ptr empty.
    CCountingView* replacement = second.get();
    {
        CExpectedCheck expected("Control");
        control.SetNativeView(std::move(second));
    }
    // The check fails, but the control still takes the new view, and the first one is gone.
    EXPECT_EQ(control.GetNativeView(), replacement);
    {
        CExpectedCheck expected("Control");
        control.SetNativeView(nullptr);
    }
}

// A control that neither computes its sizes nor depends on the space it gets.
class CSizelessControl : public CControl {
public:
    // Four different values, so that a range overwritten by mistake would be noticed.
    CSizelessControl() { m_horizontal = { 1, 2, 3, 4 }; }
    void Create(CWindow*) override {}
};

TEST(ControlTest, SizesNotComputedFailAndStayAsTheyWere)
{
    CSizelessControl control;
    CExpectedCheck expected("Control");
    // Nothing computes the sizes for the offered space, so one check fails and the old range
    // stays.
    control.ComputeSizesFor({ 100, 100 });
    EXPECT_EQ(expected.GetCount(), 1);
    EXPECT_EQ(control.GetHorizontalRange(), (CSizeRange { 1, 2, 3, 4 }));
}

}
