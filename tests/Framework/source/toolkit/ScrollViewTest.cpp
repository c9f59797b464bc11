#include "ScrollView.h"

#include "ExpectedCheck.h"
#include "GeometryPrint.h"
#include "Panel.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() { m_panel.SetScene(&m_scene); }

    // Both passes, as a window lays its content out.
    void LayOut(CScrollView& view, const CRect& frame)
    {
        view.ComputeSizesFor({ frame.x1 - frame.x0, frame.y1 - frame.y0 });
        view.SetFrame(frame);
    }

    // The document point the panel shows at a pixel of its own.
    CPoint Shown(CPoint pixel) const { return m_scene.m_viewTransform.Apply2D(pixel); }

    CScene m_scene { true, 1 };
    CPanel m_panel { false, false };
    // The platform's scroller thickness is an input of every layout here.
    const float m_bar { GetScrollBarThickness() };
};

// A document 1000 high at scale 1 in a view 400 high, wide enough for its 300 beside the bar.
class ScrollExampleTest : public ScrollViewTest {
protected:
    ScrollExampleTest()
    {
        m_view.SetDocumentRect({ 0, 0, 300, 1000 });
        LayOut(m_view, { 0, 0, 300 + m_bar, 400 });
    }

    CScrollBar& Vertical() { return m_view.GetScrollBar(Axis::Vertical); }

    CScrollView m_view { m_panel };
};

TEST_F(ScrollExampleTest, RangeAndPageShowTheVisibleFraction)
{
    EXPECT_EQ(Vertical().GetMin(), 0);
    EXPECT_EQ(Vertical().GetMax(), 600);
    EXPECT_EQ(Vertical().GetPage(), 400);
    EXPECT_EQ(Vertical().GetValue(), 0);
    EXPECT_TRUE(Vertical().IsVisible());
    EXPECT_TRUE(m_view.GetScrollBar(Axis::Horizontal).IsRangeEmpty());
    EXPECT_FALSE(m_view.GetScrollBar(Axis::Horizontal).IsVisible());
    EXPECT_EQ(m_panel.GetFrame(), (CRect { 0, 0, 300, 400 }));
    EXPECT_EQ(Vertical().GetFrame(), (CRect { 300, 0, 300 + m_bar, 400 }));
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 0 }));
}

TEST_F(ScrollExampleTest, PageForwardStopsAtTheLastPosition)
{
    Vertical().m_pageForwardEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 400);
    EXPECT_EQ(Shown({ 10, 0 }), (CPoint { 10, 400 }));
    Vertical().m_pageForwardEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 600);
    EXPECT_EQ(Shown({ 0, 400 }), (CPoint { 0, 1000 }));
    Vertical().m_pageBackEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 200);
    Vertical().m_pageBackEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 0);
}

// One position is one pixel, too little to see: a line moves an eighth of the page.
TEST_F(ScrollExampleTest, LineMovesAnEighthOfThePageWhenAPositionIsTooSmall)
{
    Vertical().m_lineForwardEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 50);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 50 }));
    Vertical().m_lineForwardEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 100);
    Vertical().m_lineBackEvent.Fire(&Vertical());
    Vertical().m_lineBackEvent.Fire(&Vertical());
    Vertical().m_lineBackEvent.Fire(&Vertical());
    EXPECT_EQ(Vertical().GetValue(), 0);
}

TEST_F(ScrollExampleTest, ThumbShowsWhereTheBarStands)
{
    Vertical().SetValue(123);
    Vertical().m_thumbMovedEvent.Fire(&Vertical());
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 123 }));
}

TEST_F(ScrollExampleTest, LaterLayoutKeepsThePosition)
{
    Vertical().m_pageForwardEvent.Fire(&Vertical());
    LayOut(m_view, { 0, 0, 300 + m_bar, 500 });
    EXPECT_EQ(Vertical().GetMax(), 500);
    EXPECT_EQ(Vertical().GetValue(), 400);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 400 }));
}

TEST_F(ScrollExampleTest, ScrollToVisibleMovesTheLeastDistance)
{
    // Below the view: its bottom edge comes to the view's bottom.
    m_view.ScrollToVisible({ 10, 700, 20, 750 });
    EXPECT_EQ(Vertical().GetValue(), 350);
    // Above: its top comes to the view's top.
    m_view.ScrollToVisible({ 10, 100, 20, 150 });
    EXPECT_EQ(Vertical().GetValue(), 100);
    // In view already: nothing moves.
    m_view.ScrollToVisible({ 10, 200, 20, 300 });
    EXPECT_EQ(Vertical().GetValue(), 100);
    // Taller than the view: its middle, 550, in the middle.
    m_view.ScrollToVisible({ 10, 300, 20, 801 });
    EXPECT_EQ(Vertical().GetValue(), 350);
    EXPECT_EQ(Shown({ 0, 200 }), (CPoint { 0, 550 }));
}

// The wheel over the panel: a line per notch, fine wheels' fractions adding up, a touchpad's
// pixels as they come; nothing across, where there is nothing to scroll.
TEST_F(ScrollExampleTest, WheelTurnsOverThePanelScrollByLinesOrPixels)
{
    const auto turn = [this](CPoint notches, CPoint pixels = {}) {
        return m_panel.NativeScrollWheel({ { 10, 10 }, {}, { notches, pixels } });
    };
    EXPECT_TRUE(turn({ 0, -1 }));
    EXPECT_EQ(Vertical().GetValue(), 50);
    turn({ 0, -2 });
    EXPECT_EQ(Vertical().GetValue(), 150);
    turn({ 0, 1 });
    EXPECT_EQ(Vertical().GetValue(), 100);
    turn({ 0, -0.5f });
    EXPECT_EQ(Vertical().GetValue(), 100);
    turn({ 0, -0.5f });
    EXPECT_EQ(Vertical().GetValue(), 150);
    // Half a notch down, then one up: the half is forgotten when the turn reverses.
    turn({ 0, -0.5f });
    turn({ 0, 1 });
    EXPECT_EQ(Vertical().GetValue(), 100);
    turn({}, { 0, -30 });
    EXPECT_EQ(Vertical().GetValue(), 130);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 130 }));
    turn({}, { 0, 200 });
    EXPECT_EQ(Vertical().GetValue(), 0);
    EXPECT_FALSE(turn({ 1, 0 }));
    EXPECT_EQ(Vertical().GetValue(), 0);
}

// Rows 17 high: one row is 17 pixels, enough to see.
TEST_F(ScrollViewTest, ListLineMovesOneRow)
{
    CListScrollView view(m_panel, 17);
    view.SetDocumentRect({ 0, 0, 200, 17 * 100 });
    view.SetScrollBarAllowed(Axis::Horizontal, false);
    LayOut(view, { 0, 0, 200 + m_bar, 170 });
    CScrollBar& bar = view.GetScrollBar(Axis::Vertical);
    EXPECT_EQ(bar.GetMax(), 90);
    bar.m_lineForwardEvent.Fire(&bar);
    EXPECT_EQ(bar.GetValue(), 1);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 17 }));
    bar.m_pageForwardEvent.Fire(&bar);
    EXPECT_EQ(bar.GetValue(), 11);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 187 }));
}

// A notch over a list is a row; a touchpad's pixels move whole rows as they add up.
TEST_F(ScrollViewTest, WheelOverAListMovesWholeRows)
{
    CListScrollView view(m_panel, 17);
    view.SetDocumentRect({ 0, 0, 200, 17 * 100 });
    view.SetScrollBarAllowed(Axis::Horizontal, false);
    LayOut(view, { 0, 0, 200 + m_bar, 170 });
    CScrollBar& bar = view.GetScrollBar(Axis::Vertical);
    const auto swipe = [this](CPoint notches, CPoint pixels) {
        m_panel.NativeScrollWheel({ { 10, 10 }, {}, { notches, pixels } });
    };
    swipe({ 0, -1 }, {});
    EXPECT_EQ(bar.GetValue(), 1);
    swipe({}, { 0, -10 });
    EXPECT_EQ(bar.GetValue(), 1);
    swipe({}, { 0, -10 });
    EXPECT_EQ(bar.GetValue(), 2);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { 0, 34 }));
    // 3 pixels of the 20 are left over: 14 more make the next row.
    swipe({}, { 0, -13 });
    EXPECT_EQ(bar.GetValue(), 2);
    swipe({}, { 0, -1 });
    EXPECT_EQ(bar.GetValue(), 3);
}

TEST_F(ScrollViewTest, FirstLayoutShowsTheOrigin)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ -50, -20, 1000, 1000 });
    view.GetScrollBar(Axis::Vertical).SetRange(0, 900, 700, 10);
    LayOut(view, { 0, 0, 200, 200 });
    EXPECT_EQ(view.GetScrollBar(Axis::Horizontal).GetMin(), -50);
    EXPECT_EQ(view.GetScrollBar(Axis::Vertical).GetValue(), -20);
    EXPECT_EQ(Shown({ 0, 0 }), (CPoint { -50, -20 }));
}

TEST_F(ScrollViewTest, DocumentThatFitsNeedsNoBarsAndThePanelIsNoLarger)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ 0, 0, 120, 80 });
    LayOut(view, { 10, 20, 310, 220 });
    EXPECT_TRUE(view.GetScrollBar(Axis::Horizontal).IsRangeEmpty());
    EXPECT_TRUE(view.GetScrollBar(Axis::Vertical).IsRangeEmpty());
    EXPECT_FALSE(view.GetScrollBar(Axis::Vertical).IsVisible());
    EXPECT_EQ(m_panel.GetFrame(), (CRect { 10, 20, 130, 100 }));

    view.SetFills(Axis::Horizontal, true);
    view.SetFills(Axis::Vertical, true);
    view.Layout();
    EXPECT_EQ(m_panel.GetFrame(), (CRect { 10, 20, 310, 220 }));
}

// Scrolled to (500, 600) in a 2000 by 2000 document, the scale doubles: the document point at
// the view's centre stays there, to within the one unit that rounding the positions down costs.
TEST_F(ScrollViewTest, ChangingTheScaleKeepsTheCentre)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ 0, 0, 2000, 2000 });
    LayOut(view, { 0, 0, 400, 300 });
    for (Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        CScrollBar& bar = view.GetScrollBar(axis);
        bar.SetValue(axis == Axis::Horizontal ? 500 : 600);
        bar.m_thumbMovedEvent.Fire(&bar);
    }
    const CRect& panel = m_panel.GetFrame();
    const CPoint middle { (panel.x1 - panel.x0) / 2, (panel.y1 - panel.y0) / 2 };
    const CPoint before = Shown(middle);
    EXPECT_EQ(before.x, 500 + middle.x);

    view.SetZoom(2);
    const CPoint after = Shown(middle);
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
    EXPECT_EQ(Shown({ 1, 0 }).x - Shown({ 0, 0 }).x, 2);
}

struct CFitCase {
    const char* name;
    CScrollView::ZoomMode mode;
    CSize document;
    CSize frame;
    // Whether the frame is as wide as the scroll bar is thick instead.
    bool frameAsWideAsTheBar;
    // The scale: a document length over a frame length, less the bar's thickness when asked.
    float length;
    float over;
    bool overLessTheBar;
};

void PrintTo(const CFitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScrollViewFitTest : public ScrollViewTest, public testing::WithParamInterface<CFitCase> {};

TEST_P(ScrollViewFitTest, FitsTheScale)
{
    const CFitCase& c = GetParam();
    CScrollView view(m_panel);
    view.SetZoomMode(c.mode);
    view.SetDocumentRect({ 0, 0, c.document.width, c.document.height });
    // A frame narrower than the view's minimum is reported, and laid out all the same.
    std::optional<CExpectedCheck> narrow;
    if (c.frameAsWideAsTheBar)
        narrow.emplace("Control");
    LayOut(view, { 0, 0, c.frameAsWideAsTheBar ? m_bar : c.frame.width, c.frame.height });
    EXPECT_FLOAT_EQ(view.GetZoom(), c.length / (c.overLessTheBar ? c.over - m_bar : c.over));
}

using ZoomMode = CScrollView::ZoomMode;

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollViewFitTest,
    testing::Values(
        // 1000 by 500 in 500 across: 2, and 250 high fits in 300.
        CFitCase { "WidthFits", ZoomMode::FitWidth, { 1000, 500 }, { 500, 300 }, false, 1000, 500, false },
        // At 2 the height overflows: the width beside the bar.
        CFitCase { "WidthBesideTheBar", ZoomMode::FitWidth, { 1000, 800 }, { 500, 300 }, false, 1000, 500, true },
        // At 2, 300 rows do not fit in 299; beside the bar they would: the whole document instead.
        CFitCase { "WidthFallsBackToWhole", ZoomMode::FitWidth, { 1000, 600 }, { 500, 299 }, false, 600, 299, false },
        // No room beside the bar: the width over one pixel, never over nothing.
        CFitCase { "WidthWithNoRoomBesideTheBar", ZoomMode::FitWidth, { 10, 10000 }, { 0, 100 }, true, 10, 1, false },
        CFitCase { "HeightBesideTheBar", ZoomMode::FitHeight, { 800, 1000 }, { 300, 500 }, false, 1000, 500, true },
        CFitCase { "WholeByHeight", ZoomMode::FitWhole, { 1000, 1000 }, { 800, 400 }, false, 1000, 400, false },
        CFitCase { "WholeByWidth", ZoomMode::FitWhole, { 1000, 100 }, { 400, 400 }, false, 1000, 400, false }),
    [](const testing::TestParamInfo<CFitCase>& info) { return info.param.name; });

TEST_F(ScrollViewTest, FixedScaleSizeMakesRoomForTheBarsItNeeds)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ 0, 0, 300, 1000 });
    view.ComputeSizes();
    EXPECT_EQ(view.GetHorizontalRange(), (CSizeRange { static_cast<int32_t>(2 * m_bar), 300, 0, 1 }));
    EXPECT_EQ(view.GetVerticalRange(), (CSizeRange { static_cast<int32_t>(2 * m_bar), 1000, 0, 1 }));

    // Too short for 1000: the vertical bar beside it.
    view.ComputeSizesFor({ 400, 400 });
    EXPECT_EQ(view.GetHorizontalRange().pref, 300 + static_cast<int32_t>(m_bar));
    EXPECT_EQ(view.GetVerticalRange().pref, 1000);

    // Too narrow as well: both bars.
    view.ComputeSizesFor({ 200, 400 });
    EXPECT_EQ(view.GetHorizontalRange().pref, 300 + static_cast<int32_t>(m_bar));
    EXPECT_EQ(view.GetVerticalRange().pref, 1000 + static_cast<int32_t>(m_bar));

    // The preferred document size and the scale: 50 by 40 at 0.5 units per pixel.
    view.SetPreferredDocumentSize({ 50, 40 });
    view.SetZoom(0.5f);
    view.ComputeSizes();
    EXPECT_EQ(view.GetHorizontalRange().pref, 100);
    EXPECT_EQ(view.GetVerticalRange().pref, 80);
}

TEST_F(ScrollViewTest, FittingSizeKeepsTheDocumentsAspect)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ 0, 0, 400, 200 });
    view.SetZoomMode(CScrollView::ZoomMode::FitWidth);
    EXPECT_TRUE(view.IsSizeDependent());
    view.ComputeSizesFor({ 300, 500 });
    EXPECT_EQ(view.GetHorizontalRange().pref, 300);
    EXPECT_EQ(view.GetVerticalRange().pref, 150);
    view.SetZoomMode(CScrollView::ZoomMode::FitWhole);
    view.ComputeSizesFor({ 300, 100 });
    EXPECT_EQ(view.GetHorizontalRange().pref, 200);
    EXPECT_EQ(view.GetVerticalRange().pref, 100);
}

TEST_F(ScrollViewTest, MisuseFailsAndChangesNothing)
{
    CScrollView view(m_panel);
    CExpectedCheck expected("ScrollView");
    view.SetZoom(0);
    EXPECT_EQ(view.GetZoom(), 1);
    view.SetZoomMode(CScrollView::ZoomMode::FitWhole);
    view.ComputeSizes();
    EXPECT_EQ(expected.GetCount(), 2);
}

TEST_F(ScrollViewTest, DisallowedBarStaysHiddenAndEmpty)
{
    CScrollView view(m_panel);
    view.SetDocumentRect({ 0, 0, 1000, 1000 });
    view.SetScrollBarAllowed(Axis::Horizontal, false);
    LayOut(view, { 0, 0, 200, 200 });
    EXPECT_TRUE(view.GetScrollBar(Axis::Horizontal).IsRangeEmpty());
    EXPECT_FALSE(view.GetScrollBar(Axis::Horizontal).IsVisible());
    // The vertical bar runs the full height, and the panel is as high as the frame.
    EXPECT_EQ(view.GetScrollBar(Axis::Vertical).GetFrame(), (CRect { 200 - m_bar, 0, 200, 200 }));
    EXPECT_EQ(m_panel.GetFrame(), (CRect { 0, 0, 200 - m_bar, 200 }));
}

TEST(ScrollBarTest, RangeChecksAndPage)
{
    CScrollBar bar(true);
    bar.SetRange(0, 10, 5, 0);
    EXPECT_EQ(bar.GetPage(), 1);
    CExpectedCheck expected("ScrollBar");
    bar.SetRange(5, 10, 4, 1);
    bar.SetRange(0, 10, 11, 1);
    bar.SetRange(0, 10, 5, -1);
    EXPECT_EQ(expected.GetCount(), 3);
    EXPECT_EQ(bar.GetValue(), 5);
}

TEST(ScrollBarTest, IsAsThickAsThePlatformsScroller)
{
    const auto t = static_cast<int32_t>(GetScrollBarThickness());
    CScrollBar vertical(true);
    vertical.ComputeSizes();
    EXPECT_EQ(vertical.GetHorizontalRange(), (CSizeRange { t, t, t, 0 }));
    EXPECT_EQ(vertical.GetVerticalRange(), (CSizeRange { 0, 0, 0, 1 }));
    CScrollBar horizontal(false);
    horizontal.ComputeSizes();
    EXPECT_EQ(horizontal.GetVerticalRange(), (CSizeRange { t, t, t, 0 }));
}

}
