// The course window as the user meets it: files opened, saved and closed with the save
// prompt (one window or all of them), the flags a file leaves on its course, the titles and
// the window list, the clipboard, the scroll bars, the map and 3D view, and what the screen
// shows of each window.

#include "ShellTestSupport.h"

#include "KeptFrame.h"
#include "ModalTestSupport.h"

#include "CourseSamples.h"
#include "CourseSnapshot.h"
#include "Menu.h"
#include "MessageBox.h"
#include "Pasteboard.h"
#include "PrivateHome.h"
#include "QtMenu.h"
#include "RecentFiles.h"
#include "UnreadableFiles.h"
#include "course/Course.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "window/AppStartup.h"
#include "window/CameraBar.h"
#include "window/CourseClipboard.h"
#include "window/OpenPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

std::string Contents(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// A change that leaves the course modified, as an edit would.
void Modify(CCourse& course, float width)
{
    course.SetRingSize({ width, 15000 });
    course.CheckpointUndo(L"Course Size");
}

// The share of the window's own pixels, black ones aside, that the screen shows black: a
// window whose OpenGL composition fails is black on the screen, while QWidget::grab, which
// draws it anew, sees nothing wrong.
double ShareShownBlack(QWidget* window)
{
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(0, origin.x(), origin.y(), window->width(), window->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(own.size());
    const QRgb black = qRgb(0, 0, 0);
    qint64 drawn = 0;
    qint64 lost = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) == black)
                continue;
            ++drawn;
            lost += shown.pixel(x, y) == black;
        }
    }
    return drawn == 0 ? 1 : static_cast<double>(lost) / static_cast<double>(drawn);
}

class CourseWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_shownBoxes.clear();
        g_plannedAnswers.clear();
        CMessageBox::SetPresenter(AnswerAsPlanned);
        m_folder = MakeTemporaryFolder("trevalle-window");
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        std::error_code ignored;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::wstring PathOf(const std::string& name) const { return std::filesystem::path(m_folder + "/" + name).wstring(); }

    // A course file of a ring of that width.
    std::wstring WriteCourse(const std::string& name, float width)
    {
        const std::wstring path = PathOf(name);
        CCourse course;
        course.SetRingSize({ width, 12000 });
        EXPECT_TRUE(WriteCourseFile(course, path, {}));
        return path;
    }

    static CCourseWindow* Front() { return CourseWindows().empty() ? nullptr : CourseWindows().front(); }

    // Windows of the tests running beside this one may lie over the window for a while: the
    // least share of a few looks, the window raised before each.
    static double LeastShownBlack(QWidget* window)
    {
        double least = 1;
        for (int look = 0; look < 5 && least > 0.01; ++look) {
            window->raise();
            Settle(100);
            least = std::min(least, ShareShownBlack(window));
        }
        return least;
    }

    // Opens the file as the File menu does, into a new window.
    static CCourseWindow* OpenFile(const std::wstring& path)
    {
        if (!OpenCourseFile(path, Front()))
            return nullptr;
        return Front();
    }

    std::string m_folder;
};

// Quit with three windows, the middle one modified: the front window closes silently and the
// prompt asks for the middle one; its answer decides what happens to it and to the last.
struct CQuitRow {
    const char* name;
    CMessageBox::Button answer;
    bool quits;
    // The width the middle course's file holds afterwards.
    float savedWidth;
};

class CourseWindowQuitTest : public CourseWindowTest, public testing::WithParamInterface<CQuitRow> {};

TEST_P(CourseWindowQuitTest, EachAnswerHasItsOutcomeAndNoCourseIsLost)
{
    const CQuitRow& row = GetParam();
    CCourseWindow* last = OpenFile(WriteCourse("Last.agl", 14000));
    CCourseWindow* middle = OpenFile(WriteCourse("Middle.agl", 15000));
    CCourseWindow* front = OpenFile(WriteCourse("Front.agl", 16000));
    ASSERT_TRUE(last && middle && front);
    const std::wstring middlePath = middle->GetCourse()->GetPath();
    Modify(*middle->GetCourse(), 20000);

    g_plannedAnswers = { row.answer };
    OnQuit(UiText::FileMenuQuit);
    FlushDeletions();

    ASSERT_EQ(g_shownBoxes.size(), 1u);
    EXPECT_NE(g_shownBoxes.front().find(L"Middle.agl"), std::wstring::npos);
    if (row.quits) {
        EXPECT_TRUE(CourseWindows().empty());
        EXPECT_EQ(s_terminations, 1);
    } else {
        // The modified course is still there, with its change, and so is the last one.
        EXPECT_EQ(CourseWindows(), (std::vector<CCourseWindow*> { middle, last }));
        EXPECT_TRUE(middle->GetCourse()->IsModified());
        EXPECT_EQ(middle->GetCourse()->GetWidth(), 20000);
        EXPECT_EQ(s_terminations, 0);
    }
    CCourse reread;
    std::ifstream in(std::filesystem::path(middlePath), std::ios::binary);
    ASSERT_TRUE(ReadCourseText(reread, in, {}));
    EXPECT_EQ(reread.GetWidth(), row.savedWidth);
}

INSTANTIATE_TEST_SUITE_P(Answers, CourseWindowQuitTest,
                         testing::Values(CQuitRow { "Save", CMessageBox::FirstChoice, true, 20000 },
                                         CQuitRow { "DontSave", CMessageBox::SecondChoice, true, 15000 },
                                         CQuitRow { "Cancel", CMessageBox::Cancel, false, 15000 }),
                         [](const testing::TestParamInfo<CQuitRow>& info) { return std::string(info.param.name); });

// A save that cannot finish leaves the old file whole and the window open with its changes.
// A read-only folder refuses the file beside the target (not to the superuser, who is refused
// by a file-size limit instead: the write stops in the middle).
TEST_F(CourseWindowTest, AFailedSaveKeepsTheOldFileAndTheWindow)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    const std::string before = Contents(path);
    CCourseWindow* window = OpenFile(path);
    ASSERT_TRUE(window);
    CCourse& course = *window->GetCourse();
    // Enough shapes that the text outgrows the limit below.
    for (const CShapeType* type : BuiltKinds())
        PlaceShape(course, *type, { 3000, 3000 }, 0);
    Modify(course, 20000);

    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool superuser = geteuid() == 0;
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (superuser) {
        rlimit small = saved;
        small.rlim_cur = before.size();
        setrlimit(RLIMIT_FSIZE, &small);
    }
    g_plannedAnswers = { CMessageBox::FirstChoice };
    window->OnCloseRequest();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    FlushDeletions();

    // The prompt, then the failure naming the file.
    ASSERT_EQ(g_shownBoxes.size(), 2u);
    EXPECT_NE(g_shownBoxes.back().find(path), std::wstring::npos);
    EXPECT_EQ(CourseWindows(), std::vector<CCourseWindow*> { window });
    EXPECT_TRUE(course.IsModified());
    EXPECT_EQ(Contents(path), before);
    // Nothing was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);

    // The close was cancelled: a later Save works and closes nothing.
    window->OnSave(UiText::FileMenuSave);
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(CourseWindows().size(), 1u);
}

// A save killed before its move leaves its new file beside the course, named after it: the
// course still opens and saves as if it were not there, and the stray stays as it was.
TEST_F(CourseWindowTest, AStrayFromAKilledSaveTripsNeitherOpenNorSave)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    const std::string half = Contents(path).substr(0, 40);
    const std::wstring stray = PathOf("Ring.agl.k3J9xQ");
    std::ofstream(std::filesystem::path(stray), std::ios::binary) << half;

    CCourseWindow* window = OpenFile(path);
    ASSERT_TRUE(window);
    EXPECT_TRUE(g_shownBoxes.empty());
    EXPECT_EQ(window->GetCourse()->GetWidth(), 16000);
    Modify(*window->GetCourse(), 20000);
    window->OnSave(UiText::FileMenuSave);
    EXPECT_TRUE(g_shownBoxes.empty());
    EXPECT_FALSE(window->GetCourse()->IsModified());
    CloseCourseWindows();

    window = OpenFile(path);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetCourse()->GetWidth(), 20000);
    EXPECT_EQ(Contents(stray), half);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 2);
}

// What opening and saving a file of the previous version leaves on the course and its title.
TEST_F(CourseWindowTest, APreviousVersionFileIsMarkedUntilItIsSaved)
{
    const std::wstring path = PathOf("Old.agl");
    std::filesystem::copy_file(TREVALLE_TEST_INPUTS "/courses/five-obstacles-v3.agl", std::filesystem::path(path));
    CCourseWindow* window = OpenFile(path);
    ASSERT_TRUE(window);
    CCourse& course = *window->GetCourse();
    EXPECT_TRUE(course.IsReadFromFile());
    EXPECT_TRUE(course.ReadPreviousVersion());
    EXPECT_FALSE(course.WritesPreviousVersion());
    EXPECT_FALSE(course.HasMoved());
    EXPECT_EQ(window->GetTitle(), L"Old.agl (3)");
    EXPECT_FALSE(window->IsDocumentEdited());
    const size_t shapes = course.GetShapes().size();

    window->OnSave(UiText::FileMenuSave);
    EXPECT_FALSE(course.ReadPreviousVersion());
    EXPECT_FALSE(course.WritesPreviousVersion());
    EXPECT_TRUE(course.IsReadFromFile());
    EXPECT_EQ(window->GetTitle(), L"Old.agl");
    EXPECT_NE(Contents(path).find("Version 4"), std::string::npos);

    // Opened again from another window, the course moves into a new window.
    CCourseWindow* other = OpenUntitled();
    ASSERT_TRUE(OpenCourseFile(path, other));
    FlushDeletions();
    CCourseWindow* moved = Front();
    ASSERT_NE(moved, window);
    EXPECT_EQ(moved->GetCourse(), &course);
    EXPECT_TRUE(course.HasMoved());
    EXPECT_TRUE(course.IsReadFromFile());
    EXPECT_EQ(course.GetShapes().size(), shapes);
    EXPECT_EQ(CourseWindows().size(), 2u);
}

TEST_F(CourseWindowTest, TitlesAndListLabelsShowTheCourseState)
{
    CCourseWindow* window = OpenFile(WriteCourse("Ring.agl", 16000));
    ASSERT_TRUE(window);
    EXPECT_EQ(GetWindowListLabel(*window), L"Ring.agl");
    EXPECT_EQ(WindowWidget(*window)->windowTitle(), QStringLiteral("Ring.agl[*]"));
    EXPECT_FALSE(WindowWidget(*window)->isWindowModified());
    Modify(*window->GetCourse(), 20000);
    window->GetCourse()->StateChanged();
    EXPECT_EQ(GetWindowListLabel(*window), L"Ring.agl *");
    EXPECT_TRUE(WindowWidget(*window)->isWindowModified());
    window->OnSave(UiText::FileMenuSave);
    EXPECT_EQ(GetWindowListLabel(*window), L"Ring.agl");
    EXPECT_FALSE(WindowWidget(*window)->isWindowModified());
}

// File names differ in case on Linux: two such files are two courses.
TEST_F(CourseWindowTest, PathsDifferingOnlyInCaseOpenInTwoWindows)
{
    const std::wstring lower = WriteCourse("ring.agl", 14000);
    const std::wstring upper = WriteCourse("Ring.agl", 16000);
    ASSERT_TRUE(OpenFile(lower));
    ASSERT_TRUE(OpenFile(upper));
    ASSERT_EQ(CourseWindows().size(), 2u);
    EXPECT_EQ(CourseWindows()[0]->GetCourse()->GetWidth(), 16000);
    EXPECT_EQ(CourseWindows()[1]->GetCourse()->GetWidth(), 14000);
    // The same file by another spelling of its path is the one already open.
    ASSERT_TRUE(OpenFile(std::filesystem::path(m_folder + "/./ring.agl").wstring()));
    EXPECT_EQ(CourseWindows().size(), 2u);
    EXPECT_EQ(Front()->GetCourse()->GetWidth(), 14000);
}

// A second hard link or a symbolic link names the file already open: its window shows, with
// the course as it stands, and no second window reads the file.
TEST_F(CourseWindowTest, OtherNamesOfAnOpenFileShowItsWindow)
{
    const std::wstring path = WriteCourse("Ring.agl", 16000);
    const std::filesystem::path hard = m_folder + "/Hard.agl";
    const std::filesystem::path symbolic = m_folder + "/Link.agl";
    std::filesystem::create_hard_link(std::filesystem::path(path), hard);
    std::filesystem::create_symlink(std::filesystem::path(path), symbolic);
    CCourseWindow* window = OpenFile(path);
    ASSERT_TRUE(window);
    Modify(*window->GetCourse(), 20000);
    for (const std::filesystem::path& name : { hard, symbolic }) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenFile(name.wstring()));
        EXPECT_EQ(CourseWindows(), std::vector<CCourseWindow*> { window });
        EXPECT_EQ(window->GetCourse()->GetWidth(), 20000);
        EXPECT_TRUE(window->GetCourse()->IsModified());
        EXPECT_EQ(GetRecentFiles().GetPath(0), name.wstring());
    }
}

TEST_F(CourseWindowTest, CloseByShortcutAsksAndStopsOnCancel)
{
    CCourseWindow* window = OpenFile(WriteCourse("Ring.agl", 16000));
    ASSERT_TRUE(window);
    Modify(*window->GetCourse(), 20000);
    QWidget* widget = WindowWidget(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    // The File menu's item with Ctrl+W.
    QAction* close = nullptr;
    for (QAction* title : GetQMenuBar(window->GetMenuBar())->actions())
        for (QAction* action : title->menu() ? title->menu()->actions() : QList<QAction*>())
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_W))
                close = action;
    ASSERT_TRUE(close);
    g_plannedAnswers = { CMessageBox::Cancel };
    close->trigger();
    FlushDeletions();
    EXPECT_EQ(g_shownBoxes.size(), 1u);
    EXPECT_EQ(CourseWindows().size(), 1u);
    g_plannedAnswers = { CMessageBox::SecondChoice };
    close->trigger();
    FlushDeletions();
    EXPECT_TRUE(CourseWindows().empty());
}

// Save As asks for a name in the save panel; the course then stands for that file.
TEST_F(CourseWindowTest, SaveAsWritesTheCourseUnderTheChosenName)
{
    CCourseWindow* window = OpenUntitled();
    CCourse& course = *window->GetCourse();
    Modify(course, 20000);
    const std::wstring path = PathOf("Chosen.agl");
    WhenModalShows([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->setDirectory(QString::fromStdString(m_folder));
        dialog->selectFile(QStringLiteral("Chosen"));
        static_cast<QDialog*>(dialog)->accept();
    });
    window->OnSaveAs(UiText::FileMenuSave2);
    EXPECT_EQ(course.GetPath(), path);
    EXPECT_EQ(course.GetTitle(), L"Chosen.agl");
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(window->GetTitle(), L"Chosen.agl");
    EXPECT_EQ(GetRecentFiles().GetPath(0), path);
    CCourse reread;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    ASSERT_TRUE(ReadCourseText(reread, in, {}));
    EXPECT_EQ(reread.GetWidth(), 20000);
}

// Save As from its shortcut, answered in the panel with the keys, then an edit saved with
// Ctrl+S: whatever the course was and whichever course format was chosen, the window stands
// for the new file, so the Ctrl+S writes there and the old file stays as it was.
enum class SaveAsStart { File, EditedFile, Untitled, PreviousVersionFile };

struct CSaveAsRow {
    const char* name;
    SaveAsStart start;
    bool previousFormat;
    // What the Save As leaves: the window's title, and whether the course is still modified
    // (the previous format cannot hold all of a changed course).
    const wchar_t* title;
    bool modified;
};

void PrintTo(const CSaveAsRow& row, std::ostream* out)
{
    *out << row.name;
}

class CourseWindowSaveAsTest : public CourseWindowTest, public testing::WithParamInterface<CSaveAsRow> {
protected:
    // The window on the course the row starts from; the old file when it has one.
    CCourseWindow* OpenStart(std::wstring& oldPath)
    {
        switch (GetParam().start) {
        case SaveAsStart::Untitled: {
            CCourseWindow* window = OpenUntitled();
            Modify(*window->GetCourse(), 17000);
            return window;
        }
        case SaveAsStart::PreviousVersionFile:
            oldPath = PathOf("Old.agl");
            std::filesystem::copy_file(TREVALLE_TEST_INPUTS "/courses/five-obstacles-v3.agl", std::filesystem::path(oldPath));
            return OpenFile(oldPath);
        case SaveAsStart::File:
        case SaveAsStart::EditedFile:
            break;
        }
        oldPath = WriteCourse("Old.agl", 16000);
        CCourseWindow* window = OpenFile(oldPath);
        if (window && GetParam().start == SaveAsStart::EditedFile)
            Modify(*window->GetCourse(), 17000);
        return window;
    }

    // The name typed into the panel in the test's folder, the format chosen in its pop-up
    // (the current format first, the previous one last), and Return.
    void AnswerThePanel(const QString& name, bool previousFormat)
    {
        WhenModalShows([this, name, previousFormat](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_TRUE(dialog);
            dialog->setDirectory(QString::fromStdString(m_folder));
            auto* formats = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(formats && field);
            QTest::keyClick(formats, previousFormat ? Qt::Key_End : Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
};

TEST_P(CourseWindowSaveAsTest, TheWindowMovesToTheNewFileAndCtrlSWritesThere)
{
    const CSaveAsRow& row = GetParam();
    std::wstring oldPath;
    CCourseWindow* window = OpenStart(oldPath);
    ASSERT_TRUE(window);
    CCourse& course = *window->GetCourse();
    const std::string oldFile = oldPath.empty() ? std::string() : Contents(oldPath);
    QWidget* widget = WindowWidget(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QWidget* view = GetPanelWidget(window->GetView());
    const auto shortcut = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(widget);
        QTest::keyClick(view, key, modifiers);
    };

    const std::wstring newPath = PathOf("Moved.agl");
    AnswerThePanel(QStringLiteral("Moved"), row.previousFormat);
    shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(Contents(newPath).find(row.previousFormat ? "Version 3" : "Version 4"), std::string::npos);
    EXPECT_EQ(course.GetPath(), newPath);
    EXPECT_EQ(widget->windowTitle().toStdWString(), std::wstring(row.title) + L"[*]");
    EXPECT_EQ(widget->isWindowModified(), row.modified);

    Modify(course, 18000);
    course.StateChanged();
    shortcut(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(course.IsModified());
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("Moved.agl[*]"));
    if (!oldPath.empty()) {
        EXPECT_EQ(Contents(oldPath), oldFile);
    }
    CCourse reread;
    ASSERT_TRUE(ReadCourseFile(reread, newPath, {}));
    EXPECT_EQ(reread.GetWidth(), 18000);
}

INSTANTIATE_TEST_SUITE_P(
    FormatsAndStates, CourseWindowSaveAsTest,
    testing::Values(CSaveAsRow { "CurrentUnmodified", SaveAsStart::File, false, L"Moved.agl", false },
                    CSaveAsRow { "CurrentModified", SaveAsStart::EditedFile, false, L"Moved.agl", false },
                    CSaveAsRow { "CurrentUntitled", SaveAsStart::Untitled, false, L"Moved.agl", false },
                    CSaveAsRow { "CurrentFromPreviousVersion", SaveAsStart::PreviousVersionFile, false, L"Moved.agl", false },
                    CSaveAsRow { "PreviousUnmodified", SaveAsStart::File, true, L"Moved.agl", false },
                    CSaveAsRow { "PreviousModified", SaveAsStart::EditedFile, true, L"Moved.agl", true },
                    CSaveAsRow { "PreviousUntitled", SaveAsStart::Untitled, true, L"Moved.agl", true },
                    CSaveAsRow { "PreviousFromPreviousVersion", SaveAsStart::PreviousVersionFile, true,
                                 L"Moved.agl (3)", false }),
    [](const testing::TestParamInfo<CSaveAsRow>& info) { return std::string(info.param.name); });

std::vector<std::wstring> g_chosenFiles;

bool ChooseThePlannedFiles(const std::wstring& fileType, std::vector<std::wstring>& paths)
{
    EXPECT_EQ(fileType, L"agl");
    paths = g_chosenFiles;
    return true;
}

// Three files chosen in the open panel while 39 windows are open: only the first opens.
TEST_F(CourseWindowTest, TheOpenPanelOpensChosenFilesUpToTheWindowLimit)
{
    g_chosenFiles = { WriteCourse("A.agl", 14000), WriteCourse("B.agl", 15000), WriteCourse("C.agl", 16000) };
    SetOpenPanelRunner(ChooseThePlannedFiles);
    for (int i = 0; i < 39; ++i)
        OpenUntitled();
    Front()->OnOpen(UiText::FileMenuOpen);
    SetOpenPanelRunner(nullptr);
    ASSERT_EQ(CourseWindows().size(), 40u);
    EXPECT_EQ(Front()->GetCourse()->GetPath(), g_chosenFiles[0]);
}

// The roads by which a file comes to be opened.
enum class OpenRoad { OpenPanel, OpenRecent, CommandLine };

const char* NameOf(OpenRoad road)
{
    switch (road) {
    case OpenRoad::OpenPanel:
        return "OpenPanel";
    case OpenRoad::OpenRecent:
        return "OpenRecent";
    case OpenRoad::CommandLine:
        return "CommandLine";
    }
    return "";
}

class CourseWindowUnreadableTest : public CourseWindowTest,
                                   public testing::WithParamInterface<std::tuple<CUnreadableFile, OpenRoad>> {};

// A file that holds nothing to read, by each road, with a modified course open: the message
// says why, and the program goes on with the open course and its changes.
TEST_P(CourseWindowUnreadableTest, ShowsWhyAndKeepsTheOpenCourse)
{
    const auto& [file, road] = GetParam();
    CCourseWindow* window = OpenFile(WriteCourse("Ring.agl", 16000));
    ASSERT_TRUE(window);
    Modify(*window->GetCourse(), 20000);
    const std::wstring path = file.make(m_folder).wstring();

    switch (road) {
    case OpenRoad::OpenPanel:
        g_chosenFiles = { path };
        SetOpenPanelRunner(ChooseThePlannedFiles);
        window->OnOpen(UiText::FileMenuOpen);
        SetOpenPanelRunner(nullptr);
        break;
    case OpenRoad::OpenRecent:
        GetRecentFiles().Add(path);
        window->OnOpenRecent(UiText::FileMenuRecentCourse1);
        break;
    case OpenRoad::CommandLine:
        OnLaunchFinished({ path });
        break;
    }
    FlushDeletions();

    EXPECT_EQ(g_shownBoxes, std::vector { GetString(UiText::MessageCouldOpenedError, path, std::to_wstring(file.reason)) });
    EXPECT_EQ(CourseWindows(), std::vector<CCourseWindow*> { window });
    EXPECT_TRUE(window->GetCourse()->IsModified());
    EXPECT_EQ(window->GetCourse()->GetWidth(), 20000);
    const CRecentFiles& recent = GetRecentFiles();
    for (int32_t i = 0; i < recent.GetCount(); ++i)
        EXPECT_NE(recent.GetPath(i), path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CourseWindowUnreadableTest,
    testing::Combine(testing::ValuesIn(UnreadableFiles()),
                     testing::Values(OpenRoad::OpenPanel, OpenRoad::OpenRecent, OpenRoad::CommandLine)),
    [](const testing::TestParamInfo<std::tuple<CUnreadableFile, OpenRoad>>& info) {
        return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
    });

class CourseClipboardTest : public CourseWindowTest {};

// The clipboard holds a course text whose lines end in a carriage return alone, with only the
// selected shapes; pasted into another window it gives them back where they stood.
TEST_F(CourseClipboardTest, TwoCopiedShapesPasteBack)
{
    CCourseWindow* source = OpenUntitled();
    CCourse& course = *source->GetCourse();
    const std::vector<const CShapeType*> kinds = BuiltKinds();
    ASSERT_GE(kinds.size(), 3u);
    PlaceShape(course, *kinds[0], { 2000, 3000 }, 0).SetSelected(true);
    PlaceShape(course, *kinds[1], { 5000, 4000 }, 0);
    PlaceShape(course, *kinds[2], { 8000, 5000 }, 0).SetSelected(true);
    source->OnCopy(UiText::EditMenuCut);
    const std::wstring copied = GetPasteboardString();
    EXPECT_EQ(copied.find(L'\n'), std::wstring::npos);
    EXPECT_NE(copied.find(L'\r'), std::wstring::npos);

    auto untouched = std::make_unique<CCourse>();
    untouched->RestoreRingSize(13000, 9000);
    CCourseWindow* target = CCourseWindow::Open(std::move(untouched));
    CCourse& pastedInto = *target->GetCourse();
    const CCourseSnapshot before = SnapshotOf(pastedInto);
    target->GetMenuBar().UpdateEnabled();
    auto* paste = dynamic_cast<CMenuItem*>(target->GetMenuBar().FindCommand(UiText::EditMenuPaste));
    ASSERT_TRUE(paste && paste->IsEnabled());
    paste->DoCommand();
    std::vector<CPoint> positions;
    for (const CShape* shape : pastedInto.GetShapes())
        positions.push_back(shape->GetPlacement().GetTranslation2D());
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].x, 2000);
    EXPECT_EQ(positions[1].x, 8000);

    // One step under the command's name, and undo gives the course back as it was.
    EXPECT_TRUE(pastedInto.IsModified());
    EXPECT_EQ(pastedInto.GetUndoLabel(), L"Paste");
    pastedInto.Undo();
    EXPECT_FALSE(pastedInto.CanUndo());
    EXPECT_EQ(SnapshotOf(pastedInto), before);
}

TEST_F(CourseClipboardTest, PastedCharactersBeyondAsciiBecomeBlanks)
{
    EXPECT_EQ(CourseTextFromPasted(L"Caf\u00e9 \u00fcber\r\u20ac1"), "Caf   ber\r 1");
    PutPasteboardString(L"r\u00e9sum\u00e9");
    EXPECT_EQ(GetClipboardCourseText(), "r sum ");
    EXPECT_TRUE(CourseTextFromPasted(std::wstring(kMaxPastedCourseText + 1, L'a')).empty());
}

// Zoomed in by 2 on a drawing area 1200 wide: a line is 75, a page 600; a step past the end
// of the range leaves the view record as it was.
TEST_F(CourseWindowTest, TheScrollBarsStepByTheZoom)
{
    auto made = std::make_unique<CCourse>();
    made->SetMargins({});
    made->RestoreRingSize(1180, 900);
    CCourseWindow* window = CCourseWindow::Open(std::move(made));
    CCourse& course = *window->GetCourse();
    CViewCamera record = course.GetViewSettings();
    const CVector3 whole = record.GetPosition();
    record.SetPosition({ whole.x, whole.y, whole.z / 2 });
    course.SetViewSettings(record);
    course.SetMotion(Motion::None);
    course.StateChanged();
    CCourseScroller& scroller = window->GetScroller();
    EXPECT_EQ(scroller.GetLineStep(), 75);
    EXPECT_EQ(scroller.GetPageStep(), 600);

    QWidget* widget = WindowWidget(*window);
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* bar : widget->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            horizontal = bar;
    ASSERT_TRUE(horizontal);
    const float x = course.GetViewSettings().GetPosition().x;
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(course.GetViewSettings().GetPosition().x, x + 75);
    EXPECT_EQ(course.GetMotion(), Motion::ViewSettings);
    course.SetMotion(Motion::None);

    // At the end of the range a step moves nothing and opens no motion.
    for (int i = 0; i < 40; ++i)
        horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    course.SetMotion(Motion::None);
    const CVector3 end = course.GetViewSettings().GetPosition();
    EXPECT_EQ(scroller.GetHorizontalBar().GetValue(), scroller.GetHorizontalBar().GetMax());
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(course.GetViewSettings().GetPosition().x, end.x);
    EXPECT_EQ(course.GetMotion(), Motion::None);
}

// Qt composes a window that holds an OpenGL surface through OpenGL, each top level in a context
// of its own: the second window, over the first, and the first, raised again, show on the
// screen what they draw.
TEST_F(CourseWindowTest, TheScreenShowsEveryWindowAsItDrawsItself)
{
    std::vector<QWidget*> widgets;
    for (int i = 0; i < 2; ++i) {
        CCourseWindow* window = OpenUntitled();
        QWidget* widget = WindowWidget(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        SettlePaints(GetPanelWidget(window->GetView()));
        widgets.push_back(widget);
    }
    EXPECT_LT(LeastShownBlack(widgets[1]), 0.05);
    EXPECT_LT(LeastShownBlack(widgets[0]), 0.05);
}

// The map's OpenGL surface shows through a native window of its own inside the course window,
// and the window itself is flushed as a raster window: a menu opened over the map still shows
// on the screen as it draws itself.
TEST_F(CourseWindowTest, TheScreenShowsAMenuOpenedOverTheMap)
{
    CCourseWindow* window = OpenUntitled();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowWidget(*window)));
    QWidget* map = GetPanelWidget(window->GetView());
    ASSERT_TRUE(WaitForSurface(map));
    SettlePaints(map);
    auto* edit = dynamic_cast<CMenu*>(window->GetMenuBar().FindCommand(UiText::EditMenuEdit));
    ASSERT_TRUE(edit);
    QMenu* menu = GetQMenu(*edit);
    menu->popup(map->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    SettlePaints(menu);
    EXPECT_LT(LeastShownBlack(menu), 0.05);
    menu->hide();
}

// A course of every built kind, with the grid and its numbers, as the window shows it: the
// map with its scroll bars, then the 3D view under its sky.
TEST_F(CourseWindowTest, ScreenshotsOfTheMapAndThe3DView)
{
    auto made = std::make_unique<CCourse>();
    made->RestoreRingSize(12000, 9600);
    made->SetMargins({ 240, 240, 240, 240 });
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        PlaceShape(*made, *type, { 1500.0f + 2000 * static_cast<float>(i % 5), 1500.0f + 1500 * static_cast<float>(i / 5) },
                   static_cast<float>(20 * i));
        ++i;
    }
    CCourseSettings settings = made->GetSettings();
    settings.background = 3;
    made->SetSettings(settings);
    CCourseWindow* window = CCourseWindow::Open(std::move(made));
    QWidget* widget = WindowWidget(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    SettlePaints(GetPanelWidget(window->GetView()));
    const QImage map = widget->grab().toImage();
    EXPECT_TRUE(map.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/course-window-map.png")));
    EXPECT_EQ(widget->findChildren<QScrollBar*>().size(), 2);

    CCourse& course = *window->GetCourse();
    settings = course.GetSettings();
    settings.show3D = true;
    settings.camera3D = true;
    course.SetSettings(settings);
    // Looking across the ring, the sky above it, in a view of the map's size.
    CViewCamera record = course.GetViewSettings();
    record.SetViewportSize(course.GetMapView().GetViewportSize());
    record.SetEyeLevelView(false);
    course.SetViewSettings(record);
    EXPECT_EQ(&window->GetCurrentScene(), &window->GetPerspectiveScene());
    SettlePaints(GetPanelWidget(window->GetView()));
    const QImage view = widget->grab().toImage();
    EXPECT_TRUE(view.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/course-window-3d.png")));
    // The sky at the top of the view.
    QWidget* panel = GetPanelWidget(window->GetView());
    const QPoint top = panel->mapTo(widget, QPoint(panel->width() / 2, 3));
    EXPECT_EQ(view.pixelColor(top), QColor(137, 168, 253));
}


// The eye-level presets as the user reaches them: the 3D view chosen, then each preset's
// button of the camera bar. Each looks from the near edge across the ring: the middle of the
// view falls inside it.
TEST_F(CourseWindowTest, ScreenshotsOfTheEyeLevelViews)
{
    const bool had3D = Is3DAvailable();
    Note3DAvailable(true);
    auto made = std::make_unique<CCourse>();
    made->RestoreRingSize(12000, 9600);
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        PlaceShape(*made, *type, { 1500.0f + 2000 * static_cast<float>(i % 5), 1500.0f + 1500 * static_cast<float>(i / 5) },
                   static_cast<float>(20 * i));
        ++i;
    }
    CCourseWindow* window = CCourseWindow::Open(std::move(made));
    QWidget* widget = WindowWidget(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    window->GetMenuBar().UpdateEnabled();
    dynamic_cast<CMenuItem*>(window->GetMenuBar().FindCommand(UiText::ViewMenu3DView))->DoCommand();
    CCourse& course = *window->GetCourse();
    for (const auto& [button, name] : { std::pair { 2707u, "human" }, std::pair { 2705u, "dog" } }) {
        SCOPED_TRACE(name);
        window->GetCameraBar().FindButton(button)->DoCommand();
        SettlePaints(GetPanelWidget(window->GetView()));
        const CViewCamera& record = course.GetViewSettings();
        EXPECT_TRUE(record.IsEyeLevelView(button == 2705u));
        const CVector3 eye = record.GetPosition();
        const CVector3 middle = record.GetScreenRay(0.5f, 0.5f);
        const float across = eye.x - middle.x * eye.z / middle.z;
        const float down = -(eye.y - middle.y * eye.z / middle.z);
        EXPECT_GT(across, 0);
        EXPECT_LT(across, course.GetWidth());
        EXPECT_GT(down, 0);
        EXPECT_LT(down, course.GetHeight());
        const QImage view = widget->grab().toImage();
        EXPECT_TRUE(view.save(QStringLiteral(TREVALLE_TEST_OUTPUT "/course-window-eye-") + QString::fromLatin1(name) +
                              QStringLiteral(".png")));
    }
    Note3DAvailable(had3D);
}

}
