// Start-up to the first painted untitled course window, once the application object exists:
// the launch's untitled window with its menu bar, toolbar, context menu and map, until the
// window has shown its map's first OpenGL frame (the surface's first frameSwapped: Qt has
// swapped it to the screen). Floor: a bare QMainWindow of the same size with a menu bar of the
// same menus (the same titles and as many items) and a QOpenGLWindow in a container of the
// map's size and place, a native child window as the map's surface is, that clears itself,
// until its first frameSwapped.
// Each side first opens one window untimed, so that neither pays the process's one-time costs
// (loading the OpenGL driver, the first fonts) in its figure.
//
// The cold pair times a new process from its start to that first frame: this program run
// again as the real start-up (the application's start with its about box, the launch's
// untitled window), against a bare QApplication showing the floor's window. Both are this
// program, so both load the same libraries.

#include "DocWindow.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "QtPanelView.h"
#include "window/AppStartup.h"
#include "window/CourseWindow.h"
#include "window/RunApplication.h"

#include "BenchReporter.h"
#include "qt/FrameSwaps.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Runs the loop until a surface of the widget, or one that a child of it gains later, has
// swapped its first frame, at most 10 s.
class CFirstFrame final : public QObject {
public:
    explicit CFirstFrame(QWidget* widget)
    {
        Watch(widget);
        for (QWidget* child : widget->findChildren<QWidget*>())
            Watch(child);
        widget->installEventFilter(this);
    }
    explicit CFirstFrame(QOpenGLWindow* surface) { Watch(surface); }

    bool Wait()
    {
        if (!m_swapped) {
            QTimer::singleShot(10000, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_swapped;
    }

protected:
    // A child is polished when it is first shown, by then made in full.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            Watch(static_cast<QChildEvent*>(event)->child());
        }
        return false;
    }

private:
    void Watch(QObject* surface)
    {
        OnFrameSwapped(surface, this, [this] {
            m_swapped = true;
            m_loop.quit();
        });
    }

    QEventLoop m_loop;
    bool m_swapped { false };
};

class CClearingView final : public QOpenGLWindow, protected QOpenGLFunctions {
public:
    // In a container over that part of the parent.
    CClearingView(QWidget* parent, const QRect& rect)
    {
        QWidget::createWindowContainer(this, parent)->setGeometry(rect);
    }

protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

void FlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the floor copies of the course window: its size, where its map lies in the content, and
// its menus.
struct CCourseWindowLook {
    QSize windowSize { 900, 700 };
    QRect mapRect { 0, 0, 900, 640 };
    std::vector<std::pair<QString, int>> menus;
};

CCourseWindowLook g_look;

// Opens the launch's untitled window and waits for its map's first frame; null when no frame
// came.
CCourseWindow* ShowUntitledWindow()
{
    OnLaunchFinished({});
    int visible = 0;
    auto* window = dynamic_cast<CCourseWindow*>(CDocWindow::GetWindowList(visible).front());
    QWidget* map = GetPanelWidget(window->GetView());
    CFirstFrame frame(map);
    return frame.Wait() ? window : nullptr;
}

void NoteLook(CCourseWindow& window)
{
    QWidget* map = GetPanelWidget(window.GetView());
    QWidget* top = map->window();
    g_look.windowSize = top->size();
    g_look.mapRect = QRect(map->mapTo(top, QPoint()), map->size());
    g_look.menus.clear();
    if (auto* mainWindow = qobject_cast<QMainWindow*>(top)) {
        g_look.mapRect.translate(-mainWindow->centralWidget()->mapTo(top, QPoint()));
        for (QAction* action : mainWindow->menuBar()->actions()) {
            if (action->menu())
                g_look.menus.emplace_back(action->text(), int(action->menu()->actions().size()));
        }
    }
}

void CloseCourseWindows()
{
    int visible = 0;
    for (CDocWindow* window : CDocWindow::GetWindowList(visible)) {
        if (auto* courseWindow = dynamic_cast<CCourseWindow*>(window))
            courseWindow->CloseWindow();
    }
    FlushDeletions();
}

// The floor's window, not yet shown, and its surface.
QMainWindow* MakeBareWindow(CClearingView** surface = nullptr)
{
    auto* window = new QMainWindow;
    for (const auto& [title, items] : g_look.menus) {
        QMenu* menu = window->menuBar()->addMenu(title);
        for (int item = 0; item < items; ++item)
            menu->addAction(QStringLiteral("Item"));
    }
    auto* content = new QWidget;
    window->setCentralWidget(content);
    auto* view = new CClearingView(content, g_look.mapRect);
    if (surface)
        *surface = view;
    window->resize(g_look.windowSize);
    return window;
}

// The floor's window, shown; null when it showed no frame.
QMainWindow* ShowBareWindow()
{
    CClearingView* surface = nullptr;
    QMainWindow* window = MakeBareWindow(&surface);
    CFirstFrame frame(surface);
    window->show();
    if (frame.Wait())
        return window;
    delete window;
    return nullptr;
}

void CloseBareWindow(QMainWindow* window)
{
    delete window;
    FlushDeletions();
}

CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

// In a child process: writes one line to the parent and ends the process at the first frame
// that an OpenGL surface of a main window swaps.
class CFirstFrameSignal final : public QObject {
public:
    CFirstFrameSignal() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QObject* surface = SurfaceMadeBy(watched, event);
        auto* widget = qobject_cast<QWidget*>(surface);
        if (surface && (!widget || qobject_cast<QMainWindow*>(widget->window()))) {
            OnFrameSwapped(surface, this, [] {
                const char line[] = "frame\n";
                [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line, sizeof line - 1);
                _exit(0);
            });
        }
        return false;
    }
};

constexpr const char* kChildCourse = "--first-frame-of=course";
constexpr const char* kChildBare = "--first-frame-of=bare";

// The program's own start-up, its application object watched from the moment it is made.
bool g_courseChild = false;

void WatchCourseChild()
{
    if (g_courseChild)
        new CFirstFrameSignal;
}

int RunCourseChild(int argc, char** argv)
{
    g_courseChild = true;
    // Without the child's flag: no path to open.
    argv[1] = argv[0];
    --argc;
    return RunApplication(argc, argv + 1);
}

// The floor's look comes as "W H X Y MW MH" and then one "count title" per menu.
int RunBareChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    CFirstFrameSignal signal;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        const QStringList figures = arguments[2].split(u' ');
        if (figures.size() == 6) {
            g_look.windowSize = QSize(figures[0].toInt(), figures[1].toInt());
            g_look.mapRect = QRect(figures[2].toInt(), figures[3].toInt(), figures[4].toInt(), figures[5].toInt());
        }
    }
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const qsizetype space = arguments[i].indexOf(u' ');
        g_look.menus.emplace_back(arguments[i].mid(space + 1), arguments[i].left(space).toInt());
    }
    MakeBareWindow()->show();
    return QApplication::exec();
}

QStringList BareChildArguments()
{
    QStringList arguments { QString::fromLatin1(kChildBare) };
    const QRect& map = g_look.mapRect;
    arguments << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(g_look.windowSize.width())
                     .arg(g_look.windowSize.height())
                     .arg(map.x())
                     .arg(map.y())
                     .arg(map.width())
                     .arg(map.height());
    for (const auto& [title, items] : g_look.menus)
        arguments << QStringLiteral("%1 %2").arg(items).arg(title);
    return arguments;
}

// Seconds from starting this program with those arguments to its first frame; below 0 when it
// showed none within 10 s.
double TimeChildToFirstFrame(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    while (child.canReadLine() || child.waitForReadyRead(10000)) {
        if (child.canReadLine())
            break;
    }
    const bool framed = child.readLine() == "frame\n";
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!child.waitForFinished(5000))
        child.kill();
    child.waitForFinished(5000);
    return framed ? seconds : -1;
}

// Seconds from opening the launch's untitled window to its first frame, below 0 without one.
double TimeUntitledWindow()
{
    QElapsedTimer timer;
    timer.start();
    const bool framed = ShowUntitledWindow() != nullptr;
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    CloseCourseWindows();
    return framed ? seconds : -1;
}

double TimeBareWindow()
{
    QElapsedTimer timer;
    timer.start();
    QMainWindow* window = ShowBareWindow();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    CloseBareWindow(window);
    return window ? seconds : -1;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration times the course side and its floor one after the other, the floor first in
// every other one, so that both meet the same load of a shared machine. The iteration's time
// is the course side's; the counters hold both medians in milliseconds.
template <typename Course, typename Floor>
void TimePair(benchmark::State& state, Course timeCourse, Floor timeFloor)
{
    std::vector<double> course;
    std::vector<double> floor;
    for (auto _ : state) {
        const bool floorFirst = course.size() % 2 == 1;
        const double floorBefore = floorFirst ? timeFloor() : 0;
        const double courseSeconds = timeCourse();
        const double floorSeconds = floorFirst ? floorBefore : timeFloor();
        if (courseSeconds < 0 || floorSeconds < 0)
            state.SkipWithError("a window showed no frame");
        course.push_back(std::max(courseSeconds, 0.0));
        floor.push_back(std::max(floorSeconds, 0.0));
        state.SetIterationTime(course.back());
    }
    state.counters["median_ms"] = Median(course) * 1e3;
    state.counters["floor_median_ms"] = Median(floor) * 1e3;
}

void UntitledCourseWindow(benchmark::State& state)
{
    CCourseWindow* warmUp = ShowUntitledWindow();
    if (warmUp)
        NoteLook(*warmUp);
    CloseCourseWindows();
    CloseBareWindow(ShowBareWindow());
    TimePair(state, TimeUntitledWindow, TimeBareWindow);
}

void NewProcessUntitledCourseWindow(benchmark::State& state)
{
    const QStringList bare = BareChildArguments();
    TimePair(
        state, [] { return TimeChildToFirstFrame({ QString::fromLatin1(kChildCourse) }); },
        [&bare] { return TimeChildToFirstFrame(bare); });
}

// The window in this process first: the floors copy its look.
BENCHMARK(UntitledCourseWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(NewProcessUntitledCourseWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// `goal`: the text after the ratio, empty where the figure has no goal.
void PrintPair(const CRecordingReporter& reporter, const char* name, const char* course, const char* floor,
               const char* goal)
{
    const CRecordingReporter::Run* run = reporter.Find(name);
    if (!run)
        return;
    // A run that failed has no medians.
    if (run->error_occurred) {
        std::printf("%s: no figure (%s)\n", course, run->error_message.c_str());
        return;
    }
    const double courseMs = run->counters.at("median_ms");
    const double floorMs = run->counters.at("floor_median_ms");
    std::printf("%s: %.1f ms (median)\n", course, courseMs);
    std::printf("  %s: %.1f ms, ratio %.2f%s\n", floor, floorMs, Ratio(courseMs, floorMs), goal);
}

void PrintSummary(const CRecordingReporter& reporter)
{
    PrintPair(reporter, "UntitledCourseWindow/iterations:20/manual_time",
              "Start-up to the first painted untitled course window", "bare QMainWindow with a menu bar and a QOpenGLWindow",
              " (goal at most 1.5)");
    PrintPair(reporter, "NewProcessUntitledCourseWindow/iterations:20/manual_time",
              "A new process to its first painted untitled course window",
              "a new bare QApplication to that floor's first frame", "");
}
}

Q_COREAPP_STARTUP_FUNCTION(WatchCourseChild)

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildCourse) == 0)
        return RunCourseChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kChildBare) == 0)
        return RunBareChild(argc, argv);
    CMessageBox::SetPresenter(PrintBox);
    PlatformInit(argc, argv);
    // The last window's close must not end the program between runs.
    CDocWindow::SetTerminator([] {});
    CDocWindow::SetWindowlessMenuBar(&GetWindowlessMenuBar());
    return RunBenchmarks(argc, argv, PrintSummary);
}
