// Start-up as the desktop meets it: what opens for the command line, requests refused, the
// closing of all windows with the save prompt, and the untitled window as the user sees it.

#include "ShellTestSupport.h"

#include "ModalTestSupport.h"

#include "MessageBox.h"
#include "PrivateHome.h"
#include "RecentFiles.h"
#include "Toolbar.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/AppStartup.h"

#include <QFileDialog>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test calls what the desktop would call at launch, on an open request or on quit, then
// checks the windows, message boxes and terminations that follow. Boxes go to a presenter
// installed before each test: the test queues its answers in g_plannedAnswers, and the box texts
// are read back from g_shownBoxes. Both lists are global, so they are emptied first. Course files
// live in a temporary folder, and their ring width shows which file, or which state of it, was
// read. A closed window is deleted late, so tests flush deletions before they go on.
class AppStartupTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_shownBoxes.clear();
        g_plannedAnswers.clear();
        CMessageBox::SetPresenter(AnswerAsPlanned);
        m_folder = MakeTemporaryFolder("trevalle-startup");
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        // The error_code overload reports a failed removal here instead of throwing, so a leftover
        // file cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A course file of a ring of that width.
    std::wstring WriteCourse(const std::string& name, float width)
    {
        const std::wstring path = std::filesystem::path(m_folder + "/" + name).wstring();
        CCourse course;
        course.SetRingSize({ width, 12000 });
        // A failed write marks the test as failed but does not end it, so the path is returned
        // either way.
        EXPECT_TRUE(WriteCourseFile(course, path, {}));
        return path;
    }

    std::string m_folder;
};

TEST_F(AppStartupTest, NoArgumentsGiveOneUntitledWindow)
{
    OnLaunchFinished({});
    const std::vector<CCourseWindow*> windows = CourseWindows();
    ASSERT_EQ(windows.size(), 1u);
    CCourse& course = *windows.front()->GetCourse();
    EXPECT_TRUE(course.GetPath().empty());
    // rfind with position 0 can match only at the very start, so this is a "starts with" check
    // that leaves the rest of the title open.
    EXPECT_EQ(course.GetTitle().rfind(L"Untitled ", 0), 0u);
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(windows.front()->GetTitle(), course.GetTitle());
}

TEST_F(AppStartupTest, AFileArgumentGivesOnlyThatWindow)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    OnLaunchFinished({ path });
    const std::vector<CCourseWindow*> windows = CourseWindows();
    ASSERT_EQ(windows.size(), 1u);
    const CCourse& course = *windows.front()->GetCourse();
    EXPECT_EQ(course.GetPath(), path);
    EXPECT_EQ(course.GetTitle(), L"Ring.agl");
    EXPECT_EQ(course.GetWidth(), 16000);
    EXPECT_TRUE(course.IsReadFromFile());
    EXPECT_EQ(GetRecentFiles().GetPath(0), path);
}

TEST_F(AppStartupTest, TheSameFileTwiceGivesOneWindow)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    const std::wstring other = WriteCourse("Other.agl", 14000);
    OnLaunchFinished({ path, other, path });
    EXPECT_EQ(CourseWindows().size(), 2u);
    // The repeated argument opens no window but still counts as a use: after the first two,
    // Other.agl would head the list, and the second request for Ring.agl puts it back on top.
    EXPECT_EQ(GetRecentFiles().GetPath(0), path);
}

TEST_F(AppStartupTest, AFileThatCannotBeReadShowsWhyAndTheUntitledWindowOpens)
{
    const std::wstring missing = std::filesystem::path(m_folder + "/Missing.agl").wstring();
    // The list is the process's: the tests before this one may have left their files in it.
    while (GetRecentFiles().GetCount() > 0)
        GetRecentFiles().Remove(GetRecentFiles().GetPath(0));
    // The path is entered by hand so that the final count of 0 proves that the failed open took it
    // out again.
    GetRecentFiles().Add(missing);
    OnLaunchFinished({ missing });
    ASSERT_EQ(g_shownBoxes.size(), 1u);
    EXPECT_NE(g_shownBoxes.front().find(missing), std::wstring::npos);
    ASSERT_EQ(CourseWindows().size(), 1u);
    EXPECT_TRUE(CourseWindows().front()->GetCourse()->GetPath().empty());
    EXPECT_EQ(GetRecentFiles().GetCount(), 0);
}

TEST_F(AppStartupTest, RequestsWaitForNoModalLoop)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    // Raising the depth by hand stands for a running modal loop. Only EXPECT checks lie between
    // the two changes, so a failure cannot leave the global raised for later tests.
    ++g_modalDepth;
    EXPECT_FALSE(OpenFileRequest(path));
    --g_modalDepth;
    EXPECT_TRUE(CourseWindows().empty());
    EXPECT_TRUE(OpenFileRequest(path));
    EXPECT_EQ(CourseWindows().size(), 1u);
}

TEST_F(AppStartupTest, QuitStopsAtACancelledPromptAndGoesOnAfterDontSave)
{
    // CourseWindows lists the front window first, so the windows close in the reverse of this
    // order: the unnamed third one, then the modified one, then `last`.
    CCourseWindow* last = OpenUntitled();
    CCourseWindow* modified = OpenUntitled();
    OpenUntitled();
    modified->GetCourse()->SetRingSize({ 20000, 15000 });
    modified->GetCourse()->CheckpointUndo(L"Course Size");
    ASSERT_TRUE(modified->GetCourse()->IsModified());

    // The front window closes silently, the prompt stops the rest.
    g_plannedAnswers = { CMessageBox::Cancel };
    EXPECT_FALSE(OnTerminateRequest());
    EXPECT_EQ(g_shownBoxes.size(), 1u);
    EXPECT_EQ(CourseWindows(), (std::vector<CCourseWindow*> { modified, last }));
    EXPECT_EQ(s_terminations, 0);

    // Don't Save closes it, and the last one closes without asking.
    FlushDeletions();
    // SecondChoice is Don't Save. The box list is not cleared between the two attempts, so the
    // total of 2 means one new prompt.
    g_plannedAnswers = { CMessageBox::SecondChoice };
    OnQuit(UiText::FileMenuQuit);
    FlushDeletions();
    EXPECT_EQ(g_shownBoxes.size(), 2u);
    EXPECT_TRUE(CourseWindows().empty());
    EXPECT_EQ(s_terminations, 1);
    // With no window left there is nothing to ask about, and the same request that was refused
    // above is now granted.
    EXPECT_TRUE(OnTerminateRequest());
}

TEST_F(AppStartupTest, SaveInThePromptWritesACourseWithAPath)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    ASSERT_TRUE(OpenFileRequest(path));
    CCourse& course = *CourseWindows().front()->GetCourse();
    course.SetRingSize({ 20000, 15000 });
    course.CheckpointUndo(L"Course Size");
    g_plannedAnswers = { CMessageBox::FirstChoice };
    CourseWindows().front()->OnCloseRequest();
    FlushDeletions();
    EXPECT_TRUE(CourseWindows().empty());

    // The file was written with a width of 16000, so reading back 20000 shows that the prompt's
    // Save reached the disk before the window went.
    ASSERT_TRUE(OpenFileRequest(path));
    EXPECT_EQ(CourseWindows().front()->GetCourse()->GetWidth(), 20000);
}

// An untitled course asks for its name; cancelling that cancels the quit.
TEST_F(AppStartupTest, SaveInThePromptOfAnUntitledCourseAsksForANameAndCancelStopsTheQuit)
{
    CCourseWindow* window = OpenUntitled();
    window->GetCourse()->SetRingSize({ 20000, 15000 });
    window->GetCourse()->CheckpointUndo(L"Course Size");
    g_plannedAnswers = { CMessageBox::FirstChoice };
    bool asked = false;
    WhenModalShows([&asked](QWidget* modal) {
        asked = qobject_cast<QFileDialog*>(modal) != nullptr;
        // Whatever modal appears is rejected, even if it is not a file dialog, so that OnQuit can
        // return and the check of `asked` can report the wrong kind.
        static_cast<QDialog*>(modal)->reject();
    });
    OnQuit(UiText::FileMenuQuit);
    EXPECT_TRUE(asked);
    EXPECT_EQ(CourseWindows().size(), 1u);
    EXPECT_EQ(s_terminations, 0);
}

TEST_F(AppStartupTest, TheUntitledWindowShowsItsMenusToolbarAndMap)
{
    SetWebFlags({ .help = true });
    OnLaunchFinished({});
    CCourseWindow& window = *CourseWindows().front();
    QWidget* widget = WindowWidget(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    SettlePaints(GetPanelWidget(window.GetView()));
    const QImage shot = widget->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/course-window.png")));

    QMenuBar* bar = widget->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    // Web and mail access are off, so the Web menu is missing and five of the six menus remain.
    EXPECT_EQ(bar->actions().size(), 5);
    EXPECT_GT(window.GetToolbar().GetItems().size(), 20u);
    // The map's white ground under the toolbar, between its grid lines, and its ring's black
    // outline.
    const QPoint centre = GetPanelWidget(window.GetView())->mapTo(widget, GetPanelWidget(window.GetView())->rect().center());
    // The loops sample 5 by 5 points, 15 pixels apart, around the map's centre. Asking for 15 of
    // the 25 leaves room for points that fall on a grid line.
    int white = 0;
    for (int dx = -30; dx <= 30; dx += 15)
        for (int dy = -30; dy <= 30; dy += 15)
            white += shot.pixelColor(centre + QPoint(dx, dy)) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GE(white, 15);
    // One pixel row through the centre crosses the ring's outline on the left and on the right,
    // hence at least two dark pixels.
    int dark = 0;
    for (int x = 0; x < shot.width(); ++x)
        dark += shot.pixelColor(x, centre.y()).value() < 60 ? 1 : 0;
    EXPECT_GE(dark, 2);
}

}
