// Peak resident memory of a new process at its first painted window: the launch's untitled
// course window, and the windows of courses of 1,000 and 10,000 shapes of the built kinds
// (files written beforehand), beside a bare window: a QMainWindow with a QOpenGLWindow in a
// container that clears itself. Each child is this program run again; it reports its peak (getrusage) at the
// first frame that a main window's OpenGL surface swaps, so that all four load the same
// libraries. A figure is the median of five children.

#include "DocWindow.h"
#include "MessageBox.h"
#include "PlatformApp.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "window/AppStartup.h"
#include "window/CourseWindow.h"

#include "BenchReporter.h"
#include "app/course/HundredShapeCourse.h"
#include "qt/FrameSwaps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kChildFlag = "--peak-of";
constexpr int kChildren = 5;

// In a child: at the first frame a main window's OpenGL surface swaps, writes the process's
// peak resident size in KiB to the parent and ends the process.
class CPeakAtFirstFrame final : public QObject {
public:
    CPeakAtFirstFrame() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QObject* surface = SurfaceMadeBy(watched, event);
        auto* widget = qobject_cast<QWidget*>(surface);
        if (surface && (!widget || qobject_cast<QMainWindow*>(widget->window()))) {
            OnFrameSwapped(surface, this, [] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                char line[64];
                const int length = std::snprintf(line, sizeof line, "peak %ld\n", usage.ru_maxrss);
                [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line, static_cast<size_t>(length));
                _exit(0);
            });
        }
        return false;
    }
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

CMessageBox::Button PrintBox(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    std::fprintf(stderr, "error box: %ls\n", text.c_str());
    return CMessageBox::OK;
}

// "bare", "untitled" or the path of a course file.
int RunChild(int argc, char** argv)
{
    const std::string what = argv[2];
    argc = 1;
    if (what == "bare") {
        QApplication application(argc, argv);
        CPeakAtFirstFrame peak;
        QMainWindow window;
        auto* content = new QWidget;
        window.setCentralWidget(content);
        new CClearingView(content, QRect(0, 0, 900, 640));
        window.resize(900, 700);
        window.show();
        return QApplication::exec();
    }
    CMessageBox::SetPresenter(PrintBox);
    PlatformInit(argc, argv);
    CPeakAtFirstFrame peak;
    CDocWindow::SetTerminator([] {});
    CDocWindow::SetWindowlessMenuBar(&GetWindowlessMenuBar());
    if (what == "untitled")
        OnLaunchFinished({});
    else if (!OpenCourseFile(std::filesystem::path(what).wstring(), nullptr))
        return 1;
    QTimer::singleShot(120000, [] { _exit(1); });
    return QApplication::exec();
}

// The child's peak in MiB; below 0 when it reported none.
double ChildPeakMiB(const QString& what)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kChildFlag), what });
    child.waitForFinished(180000);
    const QByteArray line = child.readLine().trimmed();
    if (!line.startsWith("peak "))
        return -1;
    return line.mid(5).toDouble() / 1024;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const std::filesystem::path& BenchFolder()
{
    static const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("trevalle-memory-bench-" + std::to_string(getpid()));
    return folder;
}

// A course file of that many shapes, written once.
QString CourseFileOf(int shapes)
{
    const std::filesystem::path path = BenchFolder() / ("Shapes" + std::to_string(shapes) + ".agl");
    if (!std::filesystem::exists(path)) {
        std::filesystem::create_directories(BenchFolder());
        const std::unique_ptr<CCourse> course = MakeBenchCourse({ .shapeCount = shapes });
        WriteCourseFile(*course, path.wstring(), {});
    }
    return QString::fromStdString(path.string());
}

void PeakOf(benchmark::State& state, const QString& what)
{
    std::vector<double> peaks;
    for (auto _ : state) {
        for (int child = 0; child < kChildren; ++child) {
            const double peak = ChildPeakMiB(what);
            if (peak < 0) {
                state.SkipWithError("a child showed no frame");
                return;
            }
            peaks.push_back(peak);
        }
    }
    state.counters["peak_mib"] = Median(peaks);
}

void PeakUntitledWindow(benchmark::State& state)
{
    PeakOf(state, QStringLiteral("untitled"));
}

void PeakThousandShapes(benchmark::State& state)
{
    PeakOf(state, CourseFileOf(1000));
}

void PeakTenThousandShapes(benchmark::State& state)
{
    PeakOf(state, CourseFileOf(10000));
}

void PeakBareWindow(benchmark::State& state)
{
    PeakOf(state, QStringLiteral("bare"));
}

BENCHMARK(PeakUntitledWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PeakThousandShapes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PeakTenThousandShapes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PeakBareWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void PrintSummary(const CRecordingReporter& reporter)
{
    const auto peak = [&reporter](const char* name) {
        const CRecordingReporter::Run* run = reporter.Find(std::string(name) + "/iterations:1");
        return run && run->counters.contains("peak_mib") ? static_cast<double>(run->counters.at("peak_mib")) : 0.0;
    };
    const double bare = peak("PeakBareWindow");
    std::printf("Peak resident memory at the first painted window (median of %d processes):\n", kChildren);
    std::printf("  untitled window: %.0f MiB, ratio %.2f\n", peak("PeakUntitledWindow"),
                Ratio(peak("PeakUntitledWindow"), bare));
    std::printf("  1,000 shapes: %.0f MiB, ratio %.2f\n", peak("PeakThousandShapes"), Ratio(peak("PeakThousandShapes"), bare));
    std::printf("  10,000 shapes: %.0f MiB, ratio %.2f\n", peak("PeakTenThousandShapes"),
                Ratio(peak("PeakTenThousandShapes"), bare));
    std::printf("  floor, a bare QMainWindow with a QOpenGLWindow: %.0f MiB\n", bare);
}

}

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv);
    // The courses are written with the application's own writer.
    PlatformInit(argc, argv);
    const int result = RunBenchmarks(argc, argv, PrintSummary);
    std::error_code ignored;
    std::filesystem::remove_all(BenchFolder(), ignored);
    return result;
}
