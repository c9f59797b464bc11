// The course window and the start-up about box on a desktop with a window manager, which frames
// a window only after it shows and keeps a window asked to stay above on top. These run on a
// screen of their own with one (tools/run-under-wm, a test of its own under CTest) and are
// skipped on a bare display.

#include "ShellTestSupport.h"

#include "StringTable.h"
#include "measure/AppTexts.h"
#include "window/AboutDlg.h"
#include "window/AppStartup.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr CStringTable::Id kAboutTitle = UiText::AboutAboutTrevalle;

class UnderWindowManagerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!getenv("TREVALLE_WINDOW_MANAGER"))
            GTEST_SKIP() << "needs a window manager: run under tools/run-under-wm";
    }

    // Shown, framed by the window manager, and laid out again after it.
    static bool WaitFramed(QWidget* window)
    {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        const bool framed = QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 5000);
        QTest::qWait(300);
        return framed;
    }

    static QWidget* ShownWindowTitled(const QString& title)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle().startsWith(title))
                return widget;
        }
        return nullptr;
    }

    // The share of the window's own pixels that the screen shows where it lies.
    static double ShareShownOnScreen(QWidget* window)
    {
        const QRect area = window->geometry();
        const QImage screen = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                  .toImage().convertToFormat(QImage::Format_RGB32);
        const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(screen.size());
        qint64 same = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                same += screen.pixel(x, y) == own.pixel(x, y);
        }
        return screen.isNull() ? 0 : double(same) / (double(screen.width()) * screen.height());
    }
};

// Placed before the window manager's frame is known, the first window still ends up within the
// screen, title bar included, and the fit is no edit of its course.
TEST_F(UnderWindowManagerTest, TheFirstCourseWindowLiesWithinTheScreenFrameIncluded)
{
    OnLaunchFinished({});
    ASSERT_EQ(CourseWindows().size(), 1u);
    CCourseWindow& window = *CourseWindows().front();
    QWidget* widget = WindowWidget(window);
    ASSERT_TRUE(WaitFramed(widget));
    const QRect area = widget->screen()->availableGeometry();
    const QRect frame = widget->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " on " << area.width() << "x" << area.height();
    EXPECT_FALSE(window.GetCourse()->IsModified());

    // A window opened later cascades within the screen too.
    CCourseWindow* second = OpenUntitled();
    ASSERT_TRUE(second);
    QWidget* secondWidget = WindowWidget(*second);
    ASSERT_TRUE(WaitFramed(secondWidget));
    EXPECT_TRUE(area.contains(secondWidget->frameGeometry()));
}

// The about box of the start-up shows in front of the course window that opens after it.
TEST_F(UnderWindowManagerTest, TheStartupAboutBoxShowsAboveTheFirstCourseWindow)
{
    ShowStartupAbout();
    OnLaunchFinished({});
    ASSERT_EQ(CourseWindows().size(), 1u);
    ASSERT_TRUE(WaitFramed(WindowWidget(*CourseWindows().front())));
    QWidget* about = ShownWindowTitled(QString::fromStdWString(GetString(kAboutTitle)));
    ASSERT_TRUE(about);
    ASSERT_TRUE(WaitFramed(about));
    EXPECT_GT(ShareShownOnScreen(about), 0.9);

    // It still goes by itself.
    Settle(CAboutDlg::kStartupCloseMs + 200);
    EXPECT_FALSE(ShownWindowTitled(QString::fromStdWString(GetString(kAboutTitle))));
}

}
