/*
 * Checks CScrollBar against the QScrollBar it creates: state flows from the control to the widget,
 * and the user's actions flow back as events of the control. The tests place a bar, set its range,
 * create it in m_window and then find its widget by its frame. CEventLog records which events came
 * and from which bar. The last two tests use the vertical bar of a CScrollView, so that a click or
 * a wheel turn runs the whole way to the transform of the scene.
 */
#include "ScrollBar.h"

#include "Panel.h"
#include "QtWindow.h"
#include "Scene.h"
#include "ScrollView.h"
#include "ToolkitLook.h"
#include "Window.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the scroll bar's events told, in order.
class CEventLog {
public:
    // The handlers are bound to this object's address, so the log must stay in place for as long
    // as the bar may fire. It replaces the five events of the bar, which is why a test that needs
    // handlers of its own does not use it.
    explicit CEventLog(CScrollBar& bar)
    {
        bar.m_pageBackEvent = MakeMemberEvent<CScrollBar*>(this, &CEventLog::OnPageBack);
        bar.m_pageForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CEventLog::OnPageForward);
        bar.m_lineBackEvent = MakeMemberEvent<CScrollBar*>(this, &CEventLog::OnLineBack);
        bar.m_lineForwardEvent = MakeMemberEvent<CScrollBar*>(this, &CEventLog::OnLineForward);
        bar.m_thumbMovedEvent = MakeMemberEvent<CScrollBar*>(this, &CEventLog::OnThumbMoved);
    }

    std::vector<std::string> m_events;
    CScrollBar* m_sender { nullptr };

private:
    void Log(const char* name, CScrollBar* bar)
    {
        m_events.emplace_back(name);
        m_sender = bar;
    }
    void OnPageBack(CScrollBar* bar) { Log("page back", bar); }
    void OnPageForward(CScrollBar* bar) { Log("page forward", bar); }
    void OnLineBack(CScrollBar* bar) { Log("line back", bar); }
    void OnLineForward(CScrollBar* bar) { Log("line forward", bar); }
    void OnThumbMoved(CScrollBar* bar) { Log("thumb moved", bar); }
};

class QtScrollBarTest : public testing::Test {
protected:
    // Runs before the test body, so the look is settled before a bar is sized or created.
    QtScrollBarTest() { PinToolkitLook(); }

    // The widget in the window's content at the bar's frame; null when there is none.
    QScrollBar* Widget(const CScrollBar& bar)
    {
        // The match is on the exact geometry, in whole pixels, so the bar needs its frame before
        // it is created. Of two widgets with the same geometry the first one found is returned.
        const CRect& f = bar.GetFrame();
        const QRect frame(static_cast<int>(f.x0), static_cast<int>(f.y0), static_cast<int>(f.x1 - f.x0),
                          static_cast<int>(f.y1 - f.y0));
        for (QScrollBar* widget : Content()->findChildren<QScrollBar*>())
            if (widget->geometry() == frame)
                return widget;
        return nullptr;
    }
    QWidget* Content() { return GetContentWidget(m_window); }
    // A bar with its sizes, at the origin, as long as asked and as thick as it is.
    static void Place(CScrollBar& bar, float length)
    {
        // The thickness comes from the range across the bar, which has to be computed first. A
        // vertical bar of length 200 gets the frame { 0, 0, thickness, 200 }, a horizontal one {
        // 0, 0, 200, thickness }.
        bar.ComputeSizes();
        const auto thickness = static_cast<float>(bar.IsVertical() ? bar.GetHorizontalRange().pref
                                                                   : bar.GetVerticalRange().pref);
        bar.SetFrame(bar.IsVertical() ? CRect { 0, 0, thickness, length } : CRect { 0, 0, length, thickness });
    }
    void Show()
    {
        // The window is 400 by 400, enough for the 300 by 300 scroll views placed at its origin.
        // Waiting for the exposure lets the tests send input to, and ask the visibility of,
        // widgets that are really on screen.
        m_window.SetFrameRect({ 100, 100, 500, 500 });
        m_window.GetNative()->ShowActive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Content()->window()));
    }

    CWindow m_window { NativeWindowKind::Dialog, true };
};

TEST_F(QtScrollBarTest, WidgetShowsTheStateSetBeforeAndAfterCreation)
{
    CScrollBar bar(true);
    Place(bar, 200);
    // The arguments are minimum, maximum, value and page, as the checks below read them back from
    // the widget.
    bar.SetRange(0, 600, 100, 400);
    bar.Create(&m_window);
    QScrollBar* widget = Widget(bar);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->orientation(), Qt::Vertical);
    EXPECT_EQ(widget->minimum(), 0);
    EXPECT_EQ(widget->maximum(), 600);
    EXPECT_EQ(widget->value(), 100);
    EXPECT_EQ(widget->pageStep(), 400);
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(widget->height(), 200);

    bar.SetValue(250);
    EXPECT_EQ(widget->value(), 250);
    // Nothing to scroll: disabled, the knob at the start.
    bar.SetRange(7, 7, 7, 0);
    // Minimum and maximum are both 7, which disables the widget. The page of 0 reaches Qt as a
    // page step of 1.
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_EQ(widget->sliderPosition(), 7);
    EXPECT_EQ(widget->pageStep(), 1);
}

TEST_F(QtScrollBarTest, HiddenBeforeCreationStaysHidden)
{
    CScrollBar bar(false);
    Place(bar, 200);
    bar.SetVisible(false);
    bar.Create(&m_window);
    Show();
    ASSERT_NE(Widget(bar), nullptr);
    // Qt shows the children of a window along with it unless they were hidden explicitly, so the
    // hidden state has to reach the widget when it is created.
    EXPECT_FALSE(Widget(bar)->isVisible());
    bar.SetVisible(true);
    EXPECT_TRUE(Widget(bar)->isVisible());
}

// Pairs an action of Qt's slider with the name CEventLog records for the event it must cause.
struct CActionCase {
    const char* name;
    QAbstractSlider::SliderAction action;
    const char* event;
};

// GoogleTest finds this overload by the argument's type and prints the case by name instead of as
// raw bytes.
void PrintTo(const CActionCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtScrollBarActionTest : public QtScrollBarTest, public testing::WithParamInterface<CActionCase> {};

// The value the handler gives is the value the widget shows afterwards; a handler that does
// not move the bar leaves the knob where it was.
TEST_P(QtScrollBarActionTest, UserActionFiresItsEventAndTheFrameworkDecidesTheValue)
{
    CScrollBar bar(true);
    Place(bar, 200);
    bar.SetRange(0, 100, 50, 10);
    bar.Create(&m_window);
    CEventLog log(bar);
    QScrollBar* widget = Widget(bar);
    ASSERT_NE(widget, nullptr);
    widget->triggerAction(GetParam().action);
    // Comparing the whole list also proves that the action fired just one event.
    EXPECT_EQ(log.m_events, std::vector<std::string> { GetParam().event });
    EXPECT_EQ(log.m_sender, &bar);
    // Qt by itself would page from 50 to 40 or 60. The log's handlers set no value, so widget and
    // control must both still be at 50.
    EXPECT_EQ(widget->value(), 50);
    EXPECT_EQ(bar.GetValue(), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtScrollBarActionTest,
    testing::Values(CActionCase { "PageBack", QAbstractSlider::SliderPageStepSub, "page back" },
                    CActionCase { "PageForward", QAbstractSlider::SliderPageStepAdd, "page forward" },
                    CActionCase { "LineBack", QAbstractSlider::SliderSingleStepSub, "line back" },
                    CActionCase { "LineForward", QAbstractSlider::SliderSingleStepAdd, "line forward" }),
    [](const testing::TestParamInfo<CActionCase>& info) { return info.param.name; });

TEST_F(QtScrollBarTest, DraggedKnobGivesTheValueWhereItStands)
{
    CScrollBar bar(false);
    Place(bar, 200);
    bar.SetRange(-10, 90, 0, 10);
    bar.Create(&m_window);
    CEventLog log(bar);
    QScrollBar* widget = Widget(bar);
    ASSERT_NE(widget, nullptr);
    // With tracking on, as it is by default, this triggers the slider's move action just as a drag
    // does. Unlike paging, the move changes the bar's value without help from a handler: 63
    // arrives although the log only records.
    widget->setSliderPosition(63);
    EXPECT_EQ(log.m_events, std::vector<std::string> { "thumb moved" });
    EXPECT_EQ(bar.GetValue(), 63);
    EXPECT_EQ(widget->value(), 63);
}

TEST_F(QtScrollBarTest, ActionsThatAreNoPartLeaveTheValue)
{
    CScrollBar bar(true);
    Place(bar, 200);
    bar.SetRange(0, 100, 40, 10);
    bar.Create(&m_window);
    CEventLog log(bar);
    QScrollBar* widget = Widget(bar);
    ASSERT_NE(widget, nullptr);
    // Qt alone would jump to 100. The bar has no event for this action, so nothing fires and the
    // widget is held at 40.
    widget->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(log.m_events.empty());
    EXPECT_EQ(widget->value(), 40);
}

// The widget stays in the window after its control has gone; its actions reach nothing.
TEST_F(QtScrollBarTest, WidgetOfAControlThatWentReachesNothing)
{
    auto bar = std::make_unique<CScrollBar>(true);
    Place(*bar, 200);
    bar->SetRange(0, 100, 40, 10);
    bar->Create(&m_window);
    QScrollBar* widget = Widget(*bar);
    ASSERT_NE(widget, nullptr);
    int fired = 0;
    // The handler captures nothing, so it reaches the counter through a static pointer. The
    // pointer is set anew on each run, because the counter is a local of that run.
    static int* s_fired = nullptr;
    s_fired = &fired;
    bar->m_pageForwardEvent = MakeStaticEvent<CScrollBar*>([](CScrollBar*) { ++*s_fired; });
    // The handler was attached before the control goes, so an action that still got through to it
    // would be counted.
    bar.reset();
    widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(fired, 0);
}

// The window's own scroll bar under a real click, below its knob: the scroll view pages its
// panel's scene down by the visible height.
TEST_F(QtScrollBarTest, ClickBelowTheKnobPagesTheScrollViewDown)
{
    CScene scene(true, 1);
    CPanel panel(true, false);
    panel.SetScene(&scene);
    CScrollView view(panel);
    view.SetDocumentRect({ 0, 0, 200, 2000 });
    view.ComputeSizesFor({ 300, 300 });
    view.SetFrame({ 0, 0, 300, 300 });
    view.Create(&m_window);
    Show();
    CScrollBar& vertical = view.GetScrollBar(Axis::Vertical);
    QScrollBar* widget = Widget(vertical);
    ASSERT_NE(widget, nullptr);
    // One bar width and 4 pixels above the lower end: clear of an end button as long as the bar is
    // thick, yet below the knob, which stands at the top. A bar 16 wide and 300 high is clicked at
    // 280.
    const QPoint nearBottom(widget->width() / 2, widget->height() - widget->width() - 4);
    QTest::mouseClick(widget, Qt::LeftButton, {}, nearBottom);
    EXPECT_EQ(vertical.GetValue(), 300);
    EXPECT_EQ(widget->value(), 300);
    EXPECT_EQ(scene.m_viewTransform.Apply2D({ 0, 0 }).y, 300);
    view.Detach();
}

// The wheel over the bar steps as the view's lines do, a notch a line: the page of 300 is too
// many positions for a line of one, so a line is an eighth of the page.
TEST_F(QtScrollBarTest, WheelOverTheBarScrollsTheViewByItsLines)
{
    CScene scene(true, 1);
    CPanel panel(true, false);
    panel.SetScene(&scene);
    CScrollView view(panel);
    view.SetDocumentRect({ 0, 0, 200, 2000 });
    view.ComputeSizesFor({ 300, 300 });
    view.SetFrame({ 0, 0, 300, 300 });
    view.Create(&m_window);
    Show();
    CScrollBar& vertical = view.GetScrollBar(Axis::Vertical);
    QScrollBar* widget = Widget(vertical);
    ASSERT_NE(widget, nullptr);
    // Qt counts wheel angles in eighths of a degree, and 120 make one notch; a negative angle
    // scrolls down. The event is sent directly, so it has been handled when turn returns.
    const auto turn = [widget](int angle) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), {}, { 0, angle }, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
    };
    turn(-120);
    // An eighth of 300 is 37.5, and the line is cut to 37.
    EXPECT_EQ(vertical.GetValue(), 37);
    EXPECT_EQ(widget->value(), 37);
    EXPECT_EQ(scene.m_viewTransform.Apply2D({ 0, 0 }).y, 37);
    // A fine wheel's eighths add up to a notch.
    for (int i = 0; i < 8; ++i)
        turn(-15);
    // Eight turns of 15 make 120, one more line: 37 + 37 is 74.
    EXPECT_EQ(vertical.GetValue(), 74);
    turn(240);
    // Two notches back take off 2 * 37 and end exactly at the start.
    EXPECT_EQ(vertical.GetValue(), 0);
    view.Detach();
}

}
